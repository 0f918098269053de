#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"

#include "state/async_value.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

/// What the client picker lists for a query: when accounts are asked for, the loaded accounts
/// whose name contains the query in any letter case, then the clients the backend found. Only
/// the client search makes the list wait or fail.
state::AsyncValue<QVariantList> accountsAndClients(const state::AsyncValue<QList<Client>> &clients,
    const std::optional<state::AsyncValue<QList<Account>>> &accounts, const QString &query);

/// The name the closed field shows without asking the backend: the remembered name, else the
/// owner's client name, else its account name.
std::optional<QString> knownClientDisplayName(const std::optional<QString> &remembered,
    const std::optional<QString> &clientName, const std::optional<QString> &accountName);

/// Whether a known name is enough, or the chosen client's record must give its name.
bool needsClientDetail(
    const std::optional<QString> &knownName, const std::optional<QString> &clientId);

/// A required field holds a client when it has a client id or shows a name.
bool holdsClient(const std::optional<QString> &clientId, const std::optional<QString> &displayName);
