#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/clients/client_requests.h"

#include <QString>

#include <memory>
#include <optional>

class ApiClient;
struct ClientFilesResponse;
struct ClientStorage;

/// Clients on the backend: lists, the client form, storage and the controls over a client.
class ClientsDataSource : public BaseDataSource {
public:
    explicit ClientsDataSource(std::shared_ptr<ApiClient> client);

    // Keep the argument records in named locals while awaiting.
    virtual QCoro::Task<QList<Client>> getClients(ClientListQuery query);
    virtual QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query);
    virtual QCoro::Task<Client> getClient(QString id);
    virtual QCoro::Task<ClientStorage> getClientStorage(QString clientId);
    virtual QCoro::Task<ClientFilesResponse> getClientFiles(QString clientId);
    virtual QCoro::Task<ClientFilterOptions> getClientFilterOptions();
    virtual QCoro::Task<Client> createClient(NewClient client);
    virtual QCoro::Task<Client> updateClient(ClientUpdate update);
    /// With `detachProjects`, the client's projects stay, without a client.
    virtual QCoro::Task<void> deleteClient(QString id, bool detachProjects);
    /// Sends `fields` as they stand.
    virtual QCoro::Task<Client> patchClient(QString id, Json fields);
    virtual QCoro::Task<Client> togglePoRequired(QString id, bool poRequired);
    virtual QCoro::Task<Client> setCreditLimit(
        QString id, double creditLimit, std::optional<QString> notes);
    virtual QCoro::Task<Client> removeCreditLimit(QString id);
    virtual QCoro::Task<Client> setPortalAccess(QString id, bool enabled);
    /// `success` and `message` of the reply.
    virtual QCoro::Task<Json> sendMagicLinkEmail(QString id);
    /// `url` and `expires_at` of the client's new sign-in link. The link signs the client in:
    /// it never goes into a log or a failure.
    virtual QCoro::Task<Json> generateMagicLink(QString id);
    virtual QCoro::Task<Client> lockClient(QString id, std::optional<QString> reason);
    virtual QCoro::Task<Client> unlockClient(QString id);
    virtual QCoro::Task<Client> deactivateClient(QString id, std::optional<QString> reason);
    virtual QCoro::Task<Client> reactivateClient(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};
