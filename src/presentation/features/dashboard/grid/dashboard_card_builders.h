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

/// Builds one dashboard card; the card reads all it shows, its folded flag included, itself.
using DashboardCardBuilder = std::function<QWidget *(state::Scope &scope)>;
using DashboardCardBuilders = std::map<DashboardCardId, DashboardCardBuilder>;

/// The cards whose views exist; the grid leaves out a card without one. The my-tasks card, whose
/// view lives with the tasks, joins here by its builder.
DashboardCardBuilders dashboardCardBuilders();

inline const auto dashboardCardBuildersProvider = state::provider(
    [](state::Ref &) {
        return std::make_shared<const DashboardCardBuilders>(dashboardCardBuilders());
    },
    state::Lifetime::KeepAlive);
