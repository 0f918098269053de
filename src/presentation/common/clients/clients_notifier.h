#pragma once

#include "data/datasources/clients/client_requests.h"
#include "data/models/clients/client.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// Every client of the signed-in company, with the client mutations.
class ClientsNotifier final : public state::AsyncNotifier<QList<Client>> {
public:
    QCoro::Task<QList<Client>> build() override;

    QCoro::Task<Client> createClient(NewClient client);
    QCoro::Task<Client> updateClient(ClientUpdate update);
    /// Removes the client at once; the list comes back and the answer is false when the
    /// backend refuses. `detachProjects` keeps the client's projects, unlinked.
    QCoro::Task<bool> deleteClient(QString clientId, bool detachProjects);
};

inline const auto clientsProvider
    = state::asyncNotifierProvider<ClientsNotifier>(state::Lifetime::KeepAlive);
