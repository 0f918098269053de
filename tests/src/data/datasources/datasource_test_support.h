#pragma once

// What the data-source tests share: the path values that must never reach another resource,
// the keys of a request body in order, and a recorder of everything written to the debug log.

#include "core/errors/app_exception.h"
#include "core/utils/path_ids.h"

#include "support/http_message.h"
#include "support/scripted_server.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace dstest {

/// Values a caller might hand over as an id: each is either sent as one segment of the intended
/// path or refused before any request.
inline const QStringList kHostilePathValues { QStringLiteral("../x"), QStringLiteral("a/b"),
    QStringLiteral("?x"), QStringLiteral("#"), QStringLiteral("%2e"), QString(),
    QStringLiteral("null"), QStringLiteral(".."), QStringLiteral("a\u00e7\u00e3o \u6728") };

/// `pattern` with every "{}" replaced by `value`, as the server sees the path once decoded.
inline QString pathWith(const QString &pattern, const QString &value)
{
    return QString(pattern).replace(QStringLiteral("{}"), value);
}

inline bool refusedInPath(const QString &value)
{
    return !isUsableInPath(value);
}

/// Runs `call`, which puts `value` into the path `pattern` ("{}" marks it), against a server that
/// answers every path: a value that cannot name a record is refused with no request sent; any
/// other reaches the server as one segment of the intended path.
template <typename Call>
void expectOneSegmentOrRefused(testsupport::ScriptedServer &server, const QString &pattern,
    const QString &value, const Call &call)
{
    server.clearRequests();
    bool refused = false;
    try {
        call(value);
    } catch (const AppException &) {
        refused = true;
    } catch (const std::exception &) {
        // The reply may not suit the operation; only the request matters here.
    }
    if (refusedInPath(value)) {
        EXPECT_TRUE(refused);
        EXPECT_TRUE(server.requests().isEmpty()) << server.requests().first().path.toStdString();
        return;
    }
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, QStringLiteral("/api/v1") + pathWith(pattern, value));
    EXPECT_FALSE(server.requests().first().query.hasQueryItem(QStringLiteral("x")));
}

/// The keys of a request's JSON body, in the order they were sent.
inline std::vector<std::string> bodyKeys(const testsupport::RecordedRequest &request)
{
    std::vector<std::string> keys;
    for (const auto &[key, value] : request.json().items())
        keys.push_back(key);
    return keys;
}

/// Everything written through Qt's message handlers while it lives, whatever the category.
class CapturedMessages {
public:
    CapturedMessages()
        : _previous(qInstallMessageHandler(&CapturedMessages::record))
    {
        current() = this;
    }
    ~CapturedMessages()
    {
        current() = nullptr;
        qInstallMessageHandler(_previous);
    }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    [[nodiscard]] QString all() const { return _lines.join(QLatin1Char('\n')); }
    [[nodiscard]] qsizetype count() const { return _lines.size(); }

private:
    static CapturedMessages *&current()
    {
        static CapturedMessages *recorder = nullptr;
        return recorder;
    }

    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (CapturedMessages *recorder = current())
            recorder->_lines << message;
    }

    QtMessageHandler _previous;
    QStringList _lines;
};

} // namespace dstest
