/*
 * Builds the tasks card and ties its folding to the dashboard preferences in a loop: a toggle on
 * the card changes the preference, and the watch brings the preference back to the card.
 */
#include "presentation/features/dashboard/tasks/dashboard_my_tasks.h"

#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/tasks/my_tasks_card.h"

#include "state/widgets.h"

QWidget *dashboardMyTasks(state::Scope &scope, QWidget *parent)
{
    const bool folded = scope.read(dashboardPreferencesProvider)
                            .collapsedCards.contains(DashboardCardId::myTasks);
    auto *card = new MyTasksCard(scope, folded, parent);
    // The scope is captured by reference and must outlive the card; the connection itself ends
    // with the card, its context object.
    QObject::connect(card, &MyTasksCard::collapseToggled, card, [&scope] {
        scope.notifier(dashboardPreferencesProvider)->toggleCollapsed(DashboardCardId::myTasks);
    });
    state::keepUntilDestroyed(card,
        state::watch(
            scope, dashboardPreferencesProvider, card, [card](const DashboardPreferences &prefs) {
                card->setCollapsed(prefs.collapsedCards.contains(DashboardCardId::myTasks));
            }));
    return card;
}
