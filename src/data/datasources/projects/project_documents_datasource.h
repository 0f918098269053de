#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
}

// A project's quotes, orders and invoices on the backend, each kind as the `data` list of its
// reply (empty when the reply holds none). Failures reach the caller as they happened: the HTTP
// client's own (a 403 for a kind the user may not see), or the failure of a reply that is no
// object or whose `data` is no list.
class ProjectDocumentsDataSource {
public:
    using Json = nlohmann::ordered_json;

    explicit ProjectDocumentsDataSource(std::shared_ptr<http::Client> client);

    QCoro::Task<Json> getQuotes(QString projectId);
    QCoro::Task<Json> getOrders(QString projectId);
    QCoro::Task<Json> getInvoices(QString projectId);

private:
    QCoro::Task<Json> getDocuments(QString path, QString projectId);

    std::shared_ptr<http::Client> _client;
};
