#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"
#include "data/models/clients/client_fields.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Which clients the client list asks for. A search always asks for one page, even with `all`.
struct ClientListQuery {
    std::optional<QString> accountId;
    bool all = true;
    bool includeInactive = false;
    std::optional<int> perPage;
    std::optional<QString> search;

    bool operator==(const ClientListQuery &) const = default;
};

// One page of the client list with its filters; empty texts and an empty tag list filter nothing
// (the status excepted: a given status is sent even when empty).
struct ClientPageQuery {
    int page = 1;
    std::optional<QString> search;
    std::optional<QString> source;
    std::optional<QString> status;
    QStringList tags;
    std::optional<QString> type;

    bool operator==(const ClientPageQuery &) const = default;
};

// A contact person of an account.
struct AccountContactFields {
    QString firstName;
    std::optional<QString> lastName;
    std::optional<QString> title;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    bool receiveQuotes = true;
    bool receiveInvoices = true;
    std::optional<QString> notes;

    bool operator==(const AccountContactFields &) const = default;
};

// Clients to group under an account: an existing one, or a new one of the given name and type.
struct ClientGrouping {
    std::optional<QString> accountId;
    QStringList clientIds;
    std::optional<QString> name;
    std::optional<QString> type;

    bool operator==(const ClientGrouping &) const = default;
};

// One page of the client list.
struct PaginatedClients {
    QList<Client> data;
    int page = 1;
    int lastPage = 1;
    int total = 0;

    bool operator==(const PaginatedClients &) const = default;
};

// The values the client list offers in its source and tag filters.
struct ClientFilterOptions {
    QStringList sources;
    QStringList tags;

    bool operator==(const ClientFilterOptions &) const = default;
};
