#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
}

// A project's checklist on the backend: the checklist itself and each change to it, each
// answered with the backend's reply as it stands. Failures reach the caller as they happened:
// the HTTP client's own (a 404 for a project without a checklist).
class ProjectChecklistDataSource {
public:
    using Json = nlohmann::ordered_json;

    explicit ProjectChecklistDataSource(std::shared_ptr<http::Client> client);

    QCoro::Task<Json> getChecklist(QString projectId);
    QCoro::Task<Json> initializeChecklist(QString projectId);
    // `body` holds the template's items.
    QCoro::Task<Json> applyTemplate(QString projectId, Json body);
    QCoro::Task<Json> toggleItem(QString projectId, QString key);
    QCoro::Task<Json> ignoreFixedItem(QString projectId, QString key);
    QCoro::Task<Json> addCustomItem(QString projectId, Json body);
    QCoro::Task<Json> setCustomItemOption(QString projectId, QString itemId, Json body);
    QCoro::Task<Json> toggleCustomItem(QString projectId, QString itemId);
    QCoro::Task<Json> ignoreCustomItem(QString projectId, QString itemId);
    QCoro::Task<Json> removeCustomItem(QString projectId, QString itemId);

private:
    // A null `body` is not sent.
    QCoro::Task<Json> send(QByteArray method, QString path, Json body);

    std::shared_ptr<http::Client> _client;
};
