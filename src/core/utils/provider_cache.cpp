/*
 * Resets the state that belongs to one user or company by handing a fixed list of names to
 * ProviderRegistry. The two entry points differ only in where the container comes from: one is
 * given it, the other takes it from a holder's reference. Which holders are actually reached
 * depends on what has been registered under these names by the time of the call.
 */
#include "core/utils/provider_cache.h"

#include "core/utils/provider_registry.h"

#include "state/ref.h"

using namespace Qt::StringLiterals;

// A new holder of user data needs two things: its name in this list and a registration under
// exactly the same name. With only one of them the sweep passes it by without any error, and it
// keeps the previous session's data.
const QStringList &userScopedProviderNames()
{
    // Built once, on the first call, and shared by reference afterwards. The position in the list
    // is the order of invalidation, so moving a name changes when its holder is reset relative to
    // the others.
    static const QStringList names {
        u"userSettingsProvider"_s,
        u"localeProvider"_s,
        u"userCompaniesProvider"_s,
        u"companyDetailsProvider"_s,
        u"companyRepositoryProvider"_s,
        u"permissionCatalogProvider"_s,
        u"accountTypesProvider"_s,
        u"accountsProvider"_s,
        u"clientsProvider"_s,
        u"paginatedClientsProvider"_s,
        u"projectTypesProvider"_s,
        u"allProjectsProvider"_s,
        u"projectsKanbanProvider"_s,
        u"projectsByKanbanStageProvider"_s,
        u"contractProvider"_s,
        u"kanbanStagesListProvider"_s,
        u"kanbanStagesProvider"_s,
        u"pendingKanbanMovesProvider"_s,
        u"optimisticKanbanProvider"_s,
        u"pricingSettingsProvider"_s,
        u"dashboardSummaryProvider"_s,
        u"sidebarCountersProvider"_s,
        u"dashboardPreferencesProvider"_s,
        u"globalSearchQueryProvider"_s,
        u"globalSearchResultsProvider"_s,
        u"todayTasksProvider"_s,
        u"requestedTasksProvider"_s,
        u"completedTasksProvider"_s,
        u"taskStatsProvider"_s,
        u"pendingTasksProvider"_s,
        u"quotesListProvider"_s,
        u"invoicesProvider"_s,
        u"paymentsProvider"_s,
        u"financialVisibilityProvider"_s,
        u"paymentActionsProvider"_s,
        u"commissionActionsProvider"_s,
        u"newMessageProvider"_s,
        u"conversationsProvider"_s,
        u"internalConversationsProvider"_s,
        u"externalConversationsProvider"_s,
        u"notificationsProvider"_s,
        u"notificationsNotifierProvider"_s,
        u"calendarDataProvider"_s,
        u"activitiesListProvider"_s,
        u"calendarActivitiesProvider"_s,
        u"dailyRoutesProvider"_s,
        u"dailyRoutesNotifierProvider"_s,
        u"ordersFilterProvider"_s,
        u"ordersListProvider"_s,
        u"orderStatsProvider"_s,
        u"facilitiesListProvider"_s,
        u"facilitiesManagerProvider"_s,
        u"selectedFacilityProvider"_s,
        u"currentFacilityFilterProvider"_s,
        u"reportsProvider"_s,
        u"commissionReportProvider"_s,
        u"salesTaxReportProvider"_s,
        u"quickBooksConnectionProvider"_s,
        u"quickBooksSyncHistoryProvider"_s,
        u"quickBooksPendingChangesProvider"_s,
        u"calendarSettingsProvider"_s,
        u"shopSettingsProvider"_s,
        u"quotePdfSettingsProvider"_s,
        u"settingsProvider"_s,
        u"emailSettingsProvider"_s,
        u"smsSettingsProvider"_s,
        u"companyColorsProvider"_s,
        u"paymentMethodsListProvider"_s,
        u"paymentMethodsProvider"_s,
        u"clientReviewActionsProvider"_s,
        u"adminProvider"_s,
        u"adminCompaniesProvider"_s,
    };
    return names;
}

void invalidateAllUserProviders(state::Scope &scope)
{
    ProviderRegistry::invalidate(userScopedProviderNames(), scope);
}

void invalidateAllUserProvidersFromRef(state::Ref &ref)
{
    // The check comes before container() is called, so a reference whose build has ended is not
    // used to reach the container. In that case nothing is invalidated.
    if (ref.mounted())
        ProviderRegistry::invalidate(userScopedProviderNames(), ref.container());
}
