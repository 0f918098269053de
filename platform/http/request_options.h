#pragma once

#include "http/cancel_token.h"
#include "http/form_data.h"
#include "http/headers.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

namespace http {

using Milliseconds = std::chrono::milliseconds;

/// Query parameters in the order they go into the URL; a name may repeat.
using Query = QList<QPair<QString, QString>>;

/// What a request sends: nothing, JSON (written in key order), raw bytes or a multipart form.
using Body = std::variant<std::monostate, nlohmann::ordered_json, QByteArray, FormData>;

/// How the response body is decoded into `Response::data`.
enum class ResponseType { Json, Text, Bytes };

/// Called with the bytes moved so far and the total (-1 when unknown).
using ProgressCallback = std::function<void(qint64 done, qint64 total)>;

/// Everything one request is sent with. Interceptors read and change it on the way out.
///
/// A time-out left unset takes the client's; once the client composed the request, unset or
/// zero means no limit. An empty method is GET.
///
/// No member has a default initializer of class type: GCC 12 destroys such a member twice when
/// a temporary of the aggregate lives in a co_await expression.
struct RequestOptions {
    QByteArray method;
    QString baseUrl; // filled from the client when empty
    QString path; // relative to `baseUrl`, or a whole http(s) URL
    Query query;
    Headers headers;
    Body body;
    std::optional<Milliseconds> connectTimeout;
    std::optional<Milliseconds> sendTimeout;
    std::optional<Milliseconds> receiveTimeout;
    std::optional<ResponseType> responseType;
    std::function<bool(int)> validateStatus; // empty: the client's rule
    QVariantMap extra;
    std::optional<CancelToken> cancelToken;
    ProgressCallback onSendProgress;
    ProgressCallback onReceiveProgress;
    QString savePath; // when set, an accepted response's body is written to this file
    bool followRedirects
        = true; // false: a 3xx answer is the response, its Location is not followed
    std::optional<int> maxRedirects; // none: `kDefaultMaxRedirects` (50)

    /// The full URL: the base, the path and the percent-encoded query.
    [[nodiscard]] QUrl uri() const;
    [[nodiscard]] bool isMultipart() const { return std::holds_alternative<FormData>(body); }
};

} // namespace http
