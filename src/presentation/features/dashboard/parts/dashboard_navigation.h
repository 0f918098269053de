#pragma once

#include <QString>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Pushes `location` on the router that shows `from`; nothing when none does.
void openFromDashboard(const QWidget *from, const QString &location);

/// Opens the project form over the dashboard; once it is closed, with whatever result, and
/// `from` is still shown, the pipeline is fetched again.
void openNewProjectFromDashboard(QWidget *from, state::Scope &scope);
