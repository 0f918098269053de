/*
 * Decides who sees dashboard cards and which ones. A viewer who may see none gets an empty list;
 * otherwise the saved order is filtered by each card's permission and keeps its sequence.
 */
#include "presentation/features/dashboard/grid/dashboard_card_choice.h"

#include "data/models/identity/auth_response.h"

using namespace Qt::StringLiterals;

QString dashboardCardPermission(DashboardCardId card)
{
    // There is no default label, which lets a compiler warn when a new card has no case.
    switch (card) {
    case DashboardCardId::kpiCards:
        return u"dashboard.summary"_s;
    case DashboardCardId::pendingActions:
        return u"dashboard.pending_actions"_s;
    case DashboardCardId::kanban:
        return u"dashboard.projects"_s;
    case DashboardCardId::myTasks:
        return u"dashboard.my_tasks"_s;
    case DashboardCardId::todaysAgenda:
        return u"dashboard.todays_agenda"_s;
    case DashboardCardId::upcomingDeadlines:
        return u"dashboard.upcoming_deadlines"_s;
    case DashboardCardId::recentQuotes:
        return u"dashboard.recent_quotes"_s;
    case DashboardCardId::overdueInvoices:
        return u"dashboard.overdue_invoices"_s;
    case DashboardCardId::recentPayments:
        return u"dashboard.recent_payments"_s;
    }
    return {};
}

bool seesDashboardCards(const std::optional<AuthUser> &user)
{
    return user && user->userType == UserType::Fabricator && user->company.has_value();
}

QList<DashboardCardId> dashboardCardsShown(
    const QList<DashboardCardId> &order, const DashboardCardViewer &viewer)
{
    if (!viewer.seesCards)
        return {};
    QList<DashboardCardId> permitted;
    for (const DashboardCardId card : order) {
        if (viewer.permits(dashboardCardPermission(card)))
            permitted.append(card);
    }
    // Permissions are applied before this choice, so edit mode doesn't offer a forbidden card
    // either. It does skip the further selection that depends on gettingStarted.
    return viewer.editMode ? permitted : dashboardCardsToShow(permitted, viewer.gettingStarted);
}
