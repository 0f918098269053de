#pragma once

// What the data-source tests check of the requests the scripted server received: their shape
// (method, path, query, body keys in order, no body or a JSON body, form parts) and that a path
// value never escapes its segment.

#include "core/errors/app_exception.h"

#include "support/http_message.h"

#include "datasource_probe.h"

#include "http/request_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace dstest {

using Json = nlohmann::ordered_json;

/// One request as a test expects it. `body` is the JSON text of the whole body, compared with
/// its keys in order; none means the request has no body at all (not even `{}`). `parts` are
/// the names of a form's parts in order, for form requests.
struct Shape {
    QByteArray method;
    QString path;
    QString query;
    std::optional<std::string> body;
    QStringList parts;
};

inline void expectShape(const testsupport::RecordedRequest &request, const Shape &shape)
{
    EXPECT_EQ(request.method, shape.method);
    EXPECT_EQ(request.path, shape.path);
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), shape.query);
    if (!shape.parts.isEmpty()) {
        EXPECT_EQ(partNames(request), shape.parts);
    } else if (shape.body) {
        EXPECT_EQ(request.json().dump(), Json::parse(*shape.body).dump());
    } else {
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
    }
}

/// Values that must stay inside their one path segment.
inline const QStringList kHostileValues { QStringLiteral("../x"), QStringLiteral("a/b"),
    QStringLiteral("?x"), QStringLiteral("#"), QStringLiteral("%2e"), QStringLiteral("açã"),
    QStringLiteral("a b") };
/// Values that cannot name a record and must be refused before any request.
inline const QStringList kRefusedValues { QString(), QStringLiteral("null"), QStringLiteral("..") };

/// Checks that `build` puts its value into one encoded segment of the same path, and refuses
/// the values that cannot name a record.
inline void expectSegmentSafe(const std::function<QString(const QString &)> &build)
{
    const auto segments = [](const QString &path) {
        http::RequestOptions request;
        request.baseUrl = QStringLiteral("https://api.example.test/api/v1");
        request.path = path;
        const QUrl url = request.uri();
        EXPECT_TRUE(url.isValid());
        EXPECT_FALSE(url.hasQuery()) << path.toStdString();
        EXPECT_FALSE(url.hasFragment()) << path.toStdString();
        return url.path(QUrl::FullyEncoded).split(u'/');
    };
    const QStringList plain = segments(build(QStringLiteral("SLOT")));
    const qsizetype slot = plain.indexOf(QStringLiteral("SLOT"));
    ASSERT_GE(slot, 0);
    for (const QString &value : kHostileValues) {
        const QStringList hostile = segments(build(value));
        ASSERT_EQ(hostile.size(), plain.size()) << value.toStdString();
        EXPECT_EQ(QUrl::fromPercentEncoding(hostile[slot].toLatin1()), value);
    }
    for (const QString &value : kRefusedValues)
        EXPECT_THROW(build(value), AppException) << value.toStdString();
}

} // namespace dstest
