#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// A client that a grouping suggestion would put into an account.
struct GroupingClient {
    QString id;
    QString name;
    std::optional<QString> email;

    static GroupingClient fromJson(const nlohmann::ordered_json &json);
};

// Clients the backend proposes to group: into the existing account when there is one, else into
// a new account of the suggested type and name.
struct AccountGroupingSuggestion {
    QString domain;
    QString suggestedName;
    QString suggestedType = QStringLiteral("contractor");
    std::optional<QString> existingAccountId;
    std::optional<QString> existingAccountName;
    qint64 clientCount = 0;
    QList<GroupingClient> clients;

    static AccountGroupingSuggestion fromJson(const nlohmann::ordered_json &json);
};

struct AccountGroupingResult {
    QList<AccountGroupingSuggestion> suggestions;
    qint64 groupableClients = 0;
    qint64 unassignedClients = 0;

    static AccountGroupingResult fromJson(const nlohmann::ordered_json &json);
};
