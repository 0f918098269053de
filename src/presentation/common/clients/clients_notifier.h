#pragma once

#include "data/datasources/clients/client_requests.h"
#include "data/models/clients/client.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// Every client of the signed-in company, with the delete that takes one out of it at once.
class ClientsNotifier final : public state::AsyncNotifier<QList<Client>> {
public:
    QCoro::Task<QList<Client>> build() override;

    /// Removes the client at once; the list comes back and the answer is false when the
    /// backend refuses. `detachProjects` keeps the client's projects, unlinked.
    QCoro::Task<bool> deleteClient(QString clientId, bool detachProjects);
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
};

inline const auto clientWritesProvider = state::notifierProvider<ClientWritesNotifier>();
