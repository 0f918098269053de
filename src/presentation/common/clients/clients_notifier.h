#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/client_requests.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

#include <nlohmann/json_fwd.hpp>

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
    /// Returns once stored, before the readers of clients hold the change.
    QCoro::Task<void> setNotes(QString clientId, QString notes);
    /// Lets the client sign in to the portal, or stops it.
    QCoro::Task<void> setPortalAccess(QString clientId, bool enabled);
    /// A sign-in link to the client's portal, as the backend answers it (`url`).
    QCoro::Task<nlohmann::ordered_json> generatePortalLink(QString clientId);
    /// E-mails the client a sign-in link; the answer says whether it went (`success`,
    /// `message`).
    QCoro::Task<nlohmann::ordered_json> emailPortalLink(QString clientId);
};

inline const auto clientWritesProvider
    = state::notifierProvider<ClientWritesNotifier>(state::Lifetime::KeepAlive);
