#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>

#include <memory>

class ApiClient;

/// Clients, accounts, projects, their files, quotes, orders and payments on the backend.
class CrmDataSource : public BaseDataSource {
public:
    explicit CrmDataSource(std::shared_ptr<ApiClient> client);

    // Clients and accounts

    // Projects, project types, warnings and reminders

    // Client controls, account lists, project estimates, visualizer sessions, daily summary

    // Files, folders and drawings

    // Quotes, orders, payments and search

    // Quote approval and acceptance, orders from quotes, deposit requests

private:
    std::shared_ptr<ApiClient> _client;
};
