#pragma once

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Lists the user's companies and makes the one chosen the active company; a failure to list
/// or to switch is shown where the user is.
void showCompanySwitcher(state::Scope &scope, QWidget *context);
