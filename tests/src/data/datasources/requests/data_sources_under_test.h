/*
 * Hands one shared ApiClient pointer to every data source it builds and exposes the sources as
 * public members. A case takes the whole bundle by reference and calls whichever source it needs,
 * so cases for files, quotes and orders can sit in one list and run against the same client.
 */
#pragma once

#include "data/datasources/clients/accounts_datasource.h"
#include "data/datasources/clients/clients_datasource.h"
#include "data/datasources/files/project_files_datasource.h"
#include "data/datasources/projects/project_types_datasource.h"
#include "data/datasources/projects/projects_datasource.h"
#include "data/datasources/projects/reminders_datasource.h"
#include "data/datasources/projects/visualizer_sessions_datasource.h"
#include "data/datasources/quotes/estimates_datasource.h"
#include "data/datasources/quotes/orders_datasource.h"
#include "data/datasources/quotes/quotes_datasource.h"
#include "data/datasources/search/global_search_datasource.h"

#include <memory>

// Enough for the shared_ptr reference below; code that creates the client needs the full header.
class ApiClient;

/// The CRM's data sources over one client, so that a table of cases can mix their operations.
struct CrmTestSources {
    // Members are built in declaration order, so a new source goes at the same place in both
    // lists.
    explicit CrmTestSources(const std::shared_ptr<ApiClient> &client)
        : projects(client)
        , projectTypes(client)
        , reminders(client)
        , visualizerSessions(client)
        , clients(client)
        , accounts(client)
        , files(client)
        , quotes(client)
        , orders(client)
        , estimates(client)
        , search(client)
    { }

    ProjectsDataSource projects;
    ProjectTypesDataSource projectTypes;
    RemindersDataSource reminders;
    VisualizerSessionsDataSource visualizerSessions;
    ClientsDataSource clients;
    AccountsDataSource accounts;
    ProjectFilesDataSource files;
    QuotesDataSource quotes;
    OrdersDataSource orders;
    EstimatesDataSource estimates;
    GlobalSearchDataSource search;
};
