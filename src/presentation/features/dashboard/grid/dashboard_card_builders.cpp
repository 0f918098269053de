#include "presentation/features/dashboard/grid/dashboard_card_builders.h"

#include "presentation/features/dashboard/widgets/dashboard_kpi_cards.h"

DashboardCardBuilders dashboardCardBuilders()
{
    return {
        { DashboardCardId::kpiCards,
            [](state::Scope &scope) -> QWidget * { return new DashboardKpiCards(scope); } },
    };
}
