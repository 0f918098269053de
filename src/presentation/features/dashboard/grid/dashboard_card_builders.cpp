/*
 * Maps each card id to a function that creates its widget, so that the caller can build cards by
 * id without knowing their classes. Nothing is created when the table is made; a card comes into
 * being when its builder is called with a scope and a parent. The lambdas capture nothing, so one
 * table can serve any number of calls.
 */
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
    // The map sorts by id, so the order of the entries here has no effect on the order of the
    // cards. Each id may have one entry only. The my-tasks builder is stored directly, as it takes
    // the same arguments.
    return {
        { DashboardCardId::kpiCards,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                return new DashboardKpiCards(scope, parent);
            } },
        { DashboardCardId::pendingActions,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                return new DashboardPendingActions(scope, parent);
            } },
        { DashboardCardId::recentQuotes,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                return new DashboardRecentQuotes(scope, parent);
            } },
        { DashboardCardId::overdueInvoices,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                return new DashboardOverdueInvoices(scope, parent);
            } },
        { DashboardCardId::kanban,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                return new PipelinePreview(scope, parent);
            } },
        { DashboardCardId::myTasks, dashboardMyTasks },
        { DashboardCardId::todaysAgenda,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                // The card keeps a reference to the scope for its later renders, so the scope must
                // outlive it.
                return new DashboardTodayAgenda(scope, parent);
            } },
        { DashboardCardId::upcomingDeadlines,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                return new DashboardDeadlineProjects(scope, parent);
            } },
        { DashboardCardId::recentPayments,
            [](state::Scope &scope, QWidget *parent) -> QWidget * {
                return new DashboardRecentPayments(scope, parent);
            } },
    };
}
