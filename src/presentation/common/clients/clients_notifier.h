#pragma once

#include "data/datasources/clients/client_requests.h"
#include "data/models/clients/client.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

/// Every client of the signed-in company, with the delete that takes one out of it at once.
class ClientsNotifier final : public state::AsyncNotifier<QList<Client>> {
public:
    QCoro::Task<QList<Client>> build() override;

    /// Removes the client at once; the list comes back and the refusal is thrown when the
    /// backend refuses. `detachProjects` keeps the client's projects, unlinked.
    QCoro::Task<void> deleteClient(QString clientId, bool detachProjects);
};

inline const auto clientsProvider
    = state::asyncNotifierProvider<ClientsNotifier>(state::Lifetime::KeepAlive);

/// The client writes that need no list of clients: saving one reads no list the page does not
/// show. Each throws `AppException` when it fails and returns once the watched readers of
/// clients hold the change.
class ClientWritesNotifier final : public state::Notifier<bool> {
public:
    bool build() override { return true; }

    QCoro::Task<Client> createClient(NewClient client);
    QCoro::Task<Client> updateClient(ClientUpdate update);
    QCoro::Task<void> setPoRequired(QString clientId, bool poRequired);
    QCoro::Task<void> setCreditLimit(QString clientId, std::optional<QString> notes, double limit);
    QCoro::Task<void> removeCreditLimit(QString clientId);
    QCoro::Task<void> lockClient(QString clientId, std::optional<QString> reason);
    QCoro::Task<void> unlockClient(QString clientId);
    QCoro::Task<void> deactivateClient(QString clientId, std::optional<QString> reason);
    QCoro::Task<void> reactivateClient(QString clientId);
};

inline const auto clientWritesProvider
    = state::notifierProvider<ClientWritesNotifier>(state::Lifetime::KeepAlive);
