/*
 * Wires the CRM repository together: the provider's factory collects each data source from its own
 * provider through `ref.watch`, bundles them in a CrmDataSources and passes that to one shared
 * CrmRepository, registered with the KeepAlive lifetime.
 */
#pragma once

#include "data/datasources/clients/accounts_datasource_provider.h"
#include "data/datasources/clients/clients_datasource_provider.h"
#include "data/datasources/files/project_files_datasource_provider.h"
#include "data/datasources/projects/project_types_datasource_provider.h"
#include "data/datasources/projects/projects_datasource_provider.h"
#include "data/datasources/projects/reminders_datasource_provider.h"
#include "data/datasources/projects/visualizer_sessions_datasource_provider.h"
#include "data/datasources/quotes/estimates_datasource_provider.h"
#include "data/datasources/quotes/orders_datasource_provider.h"
#include "data/datasources/quotes/quotes_datasource_provider.h"
#include "data/datasources/search/global_search_datasource_provider.h"
#include "data/repositories/projects/crm_repository.h"

#include "state/providers.h"

#include <memory>

/* `inline` gives all translation units that include this header one and the same provider object;
   a plain `const` at namespace scope would give each its own. */
inline const auto crmRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<CrmRepository> {
        /* Designated initializers must follow the order in which CrmDataSources declares its
           members. A field left out still compiles and would be value-initialized or take its
           default, so a new data source has to be added here as well. */
        return std::make_shared<CrmRepository>(CrmDataSources {
            .projects = ref.watch(projectsDataSourceProvider),
            .projectTypes = ref.watch(projectTypesDataSourceProvider),
            .reminders = ref.watch(remindersDataSourceProvider),
            .visualizerSessions = ref.watch(visualizerSessionsDataSourceProvider),
            .clients = ref.watch(clientsDataSourceProvider),
            .accounts = ref.watch(accountsDataSourceProvider),
            .files = ref.watch(projectFilesDataSourceProvider),
            .quotes = ref.watch(quotesDataSourceProvider),
            .orders = ref.watch(ordersDataSourceProvider),
            .estimates = ref.watch(estimatesDataSourceProvider),
            .search = ref.watch(globalSearchDataSourceProvider),
        });
    },
    state::Lifetime::KeepAlive);
