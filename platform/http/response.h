#pragma once

#include "http/headers.h"
#include "http/request_options.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <nlohmann/json.hpp>

namespace http {

/// A response as the server gave it, with its body decoded by the request's response type.
struct Response {
    int statusCode = 0;
    QString statusMessage;
    Headers headers;
    /// JSON: the parsed body (null when empty; a text when the server sent no JSON);
    /// text: the body as a string; bytes: null, the body is in `body`.
    nlohmann::ordered_json data;
    QByteArray body;
    RequestOptions request;
    QVariantMap extra;
};

} // namespace http
