#pragma once

#include "presentation/common/shell/dashboard_preferences.h"

#include "state/providers.h"

#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Builds one dashboard card in `parent`; the card reads all it shows, its folded flag included,
/// itself, and shows or hides itself as it reads, so it is built where it is placed.
using DashboardCardBuilder = std::function<QWidget *(state::Scope &scope, QWidget *parent)>;
using DashboardCardBuilders = std::map<DashboardCardId, DashboardCardBuilder>;

/// The cards whose views exist; the grid leaves out a card without one. The my-tasks card, whose
/// view lives with the tasks, joins here by its builder.
DashboardCardBuilders dashboardCardBuilders();

inline const auto dashboardCardBuildersProvider = state::provider(
    [](state::Ref &) {
        return std::make_shared<const DashboardCardBuilders>(dashboardCardBuilders());
    },
    state::Lifetime::KeepAlive);
