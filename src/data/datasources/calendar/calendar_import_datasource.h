#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
}

// Appointments read from another scheduler's screenshots or PDF prints, and their import as
// activities. Transport and HTTP failures reach the caller as the client reports them.
class CalendarImportDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit CalendarImportDatasource(std::shared_ptr<http::Client> client);

    // The backend's reading of one file: the reply's `data` object; a reply without one fails
    // with "Empty response from AI".
    QCoro::Task<Json> parse(QByteArray bytes, QString fileName, QString mediaType);
    // Creates the events of `body`; the reply's `data` object, else an empty object.
    QCoro::Task<Json> commit(Json body);

private:
    std::shared_ptr<http::Client> _client;
};
