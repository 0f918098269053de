#pragma once

#include <QString>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens the sample kitchen's page, or the project list when it cannot be found (a failed search
/// included); nothing once `from` is gone.
void openDemoKitchen(QWidget *from, state::Scope &scope);
