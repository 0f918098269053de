#pragma once

// Helpers for tables of request shapes and hostile path values of the data sources.

#include "core/errors/app_exception.h"

#include "support/http_message.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace requestprobe {

using Json = nlohmann::ordered_json;

// The body keys of a request in the order they were sent.
inline std::vector<std::string> bodyKeys(const testsupport::RecordedRequest &request)
{
    std::vector<std::string> keys;
    const Json body = request.json();
    for (const auto &[key, value] : body.items())
        keys.push_back(key);
    return keys;
}

inline QString decodedQuery(const testsupport::RecordedRequest &request)
{
    return request.query.toString(QUrl::FullyDecoded);
}

// Values a screen or a stored record could hand a data source as an id.
inline const std::vector<QString> &hostileSegments()
{
    static const std::vector<QString> values { QStringLiteral("../x"), QStringLiteral("a/b"),
        QStringLiteral("a%2Fb"), QStringLiteral("?x"), QStringLiteral("#"), QStringLiteral("%2e"),
        QString(), QStringLiteral("null"), QStringLiteral(".."), QStringLiteral("ação") };
    return values;
}

// Whether a value can never name a record, so that no request may be sent for it.
inline bool isRefusedSegment(const QString &value)
{
    return value.isEmpty() || value == QStringLiteral("null") || value == QStringLiteral("..")
        || value == QStringLiteral(".");
}

// Every method of every path answers `reply`, so that an operation's request reaches the server.
inline void answerEverything(testsupport::ScriptedServer &server, const Json &reply)
{
    for (const QByteArray method : { "GET", "POST", "PUT", "PATCH", "DELETE" })
        server.script(
            method, QStringLiteral("/api/v1/*"), testsupport::ScriptedReply::json(200, reply));
}

// Runs `call` with a hostile value: a refused value throws an AppException before any request,
// any other reaches the server as one path segment, decoded back to the value itself.
inline void expectSegmentKept(testsupport::ScriptedServer &server,
    const std::function<void()> &call, const QString &value, const QString &pathPattern)
{
    if (isRefusedSegment(value)) {
        EXPECT_THROW(call(), AppException);
        EXPECT_TRUE(server.requests().isEmpty()) << "a request went out";
        return;
    }
    try {
        call();
    } catch (const std::exception &) {
        // The reply is not what the operation reads; only the request matters here.
    }
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().first().path,
        QStringLiteral("/api/v1") + QString(pathPattern).replace(QStringLiteral("{}"), value));
}

} // namespace requestprobe
