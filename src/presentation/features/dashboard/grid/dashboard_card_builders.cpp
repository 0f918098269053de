#include "presentation/features/dashboard/grid/dashboard_card_builders.h"

#include "presentation/features/dashboard/agenda/dashboard_today_agenda.h"
#include "presentation/features/dashboard/deadlines/dashboard_deadline_projects.h"
#include "presentation/features/dashboard/kpi/dashboard_kpi_cards.h"
#include "presentation/features/dashboard/pending/dashboard_pending_actions.h"
#include "presentation/features/dashboard/pipeline/pipeline_preview.h"
#include "presentation/features/dashboard/recent_lists/dashboard_overdue_invoices.h"
#include "presentation/features/dashboard/recent_lists/dashboard_recent_payments.h"
#include "presentation/features/dashboard/recent_lists/dashboard_recent_quotes.h"
#include "presentation/features/dashboard/tasks/dashboard_my_tasks.h"

DashboardCardBuilders dashboardCardBuilders()
{
    return {
        { DashboardCardId::kpiCards,
            [](state::Scope &scope) -> QWidget * { return new DashboardKpiCards(scope); } },
        { DashboardCardId::pendingActions,
            [](state::Scope &scope) -> QWidget * { return new DashboardPendingActions(scope); } },
        { DashboardCardId::recentQuotes,
            [](state::Scope &scope) -> QWidget * { return new DashboardRecentQuotes(scope); } },
        { DashboardCardId::overdueInvoices,
            [](state::Scope &scope) -> QWidget * { return new DashboardOverdueInvoices(scope); } },
        { DashboardCardId::kanban,
            [](state::Scope &scope) -> QWidget * { return new PipelinePreview(scope); } },
        { DashboardCardId::myTasks, dashboardMyTasks },
        { DashboardCardId::todaysAgenda,
            [](state::Scope &scope) -> QWidget * { return new DashboardTodayAgenda(scope); } },
        { DashboardCardId::upcomingDeadlines,
            [](state::Scope &scope) -> QWidget * { return new DashboardDeadlineProjects(scope); } },
        { DashboardCardId::recentPayments,
            [](state::Scope &scope) -> QWidget * { return new DashboardRecentPayments(scope); } },
    };
}
