#pragma once

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The user's tasks card on the dashboard, folded and unfolded with the dashboard's other cards.
QWidget *dashboardMyTasks(state::Scope &scope, QWidget *parent);
