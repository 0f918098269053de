#pragma once

#include "data/models/clients/client.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The form in which two client names are compared: lower case, every run of characters that
/// are neither letters nor digits one blank, trimmed.
QString normalizeClientName(const QString &text);
/// 0 equal, 1 the candidate starts with the query, 2 contains it, 3 is contained in it, 4 none;
/// both names already normalised.
int clientMatchScore(const QString &candidate, const QString &query);
/// The clients whose names resemble `name`, closest first, then by name.
QList<Client> rankDuplicateClients(const QList<Client> &clients, const QString &name);
/// Of `candidates`, those whose normalised name is the normalised `name`.
QList<Client> exactDuplicateClients(const QList<Client> &candidates, const QString &name);
/// The client's e-mail, phone and city joined by " • "; none when all three are missing.
std::optional<QString> duplicateClientSubtitle(const Client &client);
/// The ranked candidates among the company's clients: the list the clients state holds, else
/// one fetched for this check. Never fails: a failed fetch finds nothing.
QCoro::Task<QList<Client>> findDuplicateClients(state::Scope &scope, QString name);
