#pragma once

// What the data-source tests share: the path values that must never reach another resource and
// the checks that they stay in their one segment, the address of each request as it leaves the
// client (the scripted server records paths decoded, where an encoded "/" and a real one look
// alike), the readings of a recorded request, the text a call fails with, and recorders of the
// debug log and of the automatic error tickets.

#include "core/errors/app_exception.h"
#include "core/network/path_ids.h"
#include "core/network/unexpected_error_manager.h"

#include "support/case_call.h"
#include "support/http_message.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "http/interceptor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace dstest {

using Json = nlohmann::ordered_json;

/// A value a caller might hand over as an id, and the one encoded segment it must become; an
/// empty segment means the value cannot name a record and no request may be sent for it.
struct HostileValue {
    QString value;
    QString segment;

    [[nodiscard]] bool refused() const { return segment.isEmpty(); }
};

inline const QList<HostileValue> kHostileSegments {
    { QStringLiteral("../x"), QStringLiteral("..%2Fx") },
    { QStringLiteral("a/b"), QStringLiteral("a%2Fb") },
    { QStringLiteral("a%2Fb"), QStringLiteral("a%252Fb") },
    { QStringLiteral("?x"), QStringLiteral("%3Fx") },
    { QStringLiteral("#"), QStringLiteral("%23") },
    { QStringLiteral("%2e"), QStringLiteral("%252e") },
    { QStringLiteral("a b"), QStringLiteral("a%20b") },
    { QString::fromUtf16(u"a\u00e7\u00e3o"), QStringLiteral("a%C3%A7%C3%A3o") },
    { QString(), QString() },
    { QStringLiteral("null"), QString() },
    { QStringLiteral(".."), QString() },
};

/// The hostile values alone, for tables of test values.
inline QStringList hostilePathValues()
{
    QStringList values;
    for (const HostileValue &hostile : kHostileSegments)
        values.append(hostile.value);
    return values;
}

/// `pattern` with every "{}" replaced by `value`, as the server sees the path once decoded.
inline QString pathWith(const QString &pattern, const QString &value)
{
    return QString(pattern).replace(QStringLiteral("{}"), value);
}

/// Every method of every path answers `reply`, so that an operation's request reaches the server.
inline void answerEverything(testsupport::ScriptedServer &server, const Json &reply)
{
    for (const QByteArray method : { "GET", "POST", "PUT", "PATCH", "DELETE" })
        server.script(
            method, QStringLiteral("/api/v1/*"), testsupport::ScriptedReply::json(200, reply));
}

/// Runs `call` (given the value, or nothing), which puts `value` into the path `pattern` ("{}"
/// marks it), against a server that answers every path: a value that cannot name a record is
/// refused with no request sent; any other reaches the server as one segment of the intended path.
template <typename Call>
void expectOneSegmentOrRefused(testsupport::ScriptedServer &server, const QString &pattern,
    const QString &value, const Call &call)
{
    server.clearRequests();
    bool refused = false;
    try {
        if constexpr (std::is_invocable_v<Call, QString>)
            call(value);
        else
            call();
    } catch (const AppException &) {
        refused = true;
    } catch (const std::exception &) {
        // The reply may not suit the operation; only the request matters here.
    }
    if (!isUsableInPath(value)) {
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
    const Json body = request.json(); // items() of a temporary would outlive it
    for (const auto &[key, value] : body.items())
        keys.push_back(key);
    return keys;
}

/// The names of a recorded multipart form's parts, in the order they were sent.
inline QStringList partNames(const testsupport::RecordedRequest &request)
{
    QStringList names;
    for (const auto &part : request.parts)
        names.append(part.name);
    return names;
}

inline QString decodedQuery(const testsupport::RecordedRequest &request)
{
    return request.query.toString(QUrl::FullyDecoded);
}

/// Records the encoded address of every request as the client sends it.
class SentUriRecorder : public http::Interceptor {
public:
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        uris.append(options.uri());
        co_return http::RequestStep::next(std::move(options));
    }

    QList<QUrl> uris;
};

/// The task of any operation, its result dropped: one type for tables of operations.
template <typename T> QCoro::Task<> discard(QCoro::Task<T> task)
{
    co_await task;
}

/// The text of the failure `call` ends in, or "no failure" when it ends well.
template <typename T> QString refusalOf(QCoro::Task<T> call)
{
    try {
        testsupport::awaitTask(std::move(call));
    } catch (const AppException &failure) {
        return failure.message();
    }
    return QStringLiteral("no failure");
}

/// One operation of a data source with one of its path values left to the probe.
template <typename Source> struct PathProbe {
    const char *name;
    testsupport::CaseCall<QCoro::Task<>(Source &, QString)> call;
};

inline constexpr auto kPlainPathValue = "plain7";

/// Sends every hostile value through every probe. A refused value sends nothing and fails with
/// an AppException; any other value travels as exactly the one segment a plain value takes, the
/// rest of the address unchanged.
template <typename Source>
void expectHostileValuesStayInTheirSegment(
    Source &source, SentUriRecorder &recorder, const std::vector<PathProbe<Source>> &probes)
{
    // A value may well meet a reply it cannot read; only the address counts, the failure's
    // text only explains a missing request.
    const auto run = [&](const PathProbe<Source> &probe, const QString &value) {
        recorder.uris.clear();
        try {
            testsupport::awaitTask(probe.call(source, value));
        } catch (const std::exception &failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    for (const PathProbe<Source> &probe : probes) {
        SCOPED_TRACE(probe.name);
        const QString plain = QString::fromLatin1(kPlainPathValue);
        const std::string plainFailure = run(probe, plain);
        ASSERT_EQ(recorder.uris.size(), 1) << plainFailure;
        const QUrl baseline = recorder.uris.first();
        const QStringList baseSegments = baseline.path(QUrl::FullyEncoded).split(u'/');
        const qsizetype at = baseSegments.indexOf(plain);
        ASSERT_GE(at, 0) << baseline.toString().toStdString();
        for (const HostileValue &hostile : kHostileSegments) {
            SCOPED_TRACE(hostile.value.toStdString());
            if (hostile.refused()) {
                recorder.uris.clear();
                EXPECT_THROW(
                    testsupport::awaitTask(probe.call(source, hostile.value)), AppException);
                EXPECT_TRUE(recorder.uris.isEmpty());
                continue;
            }
            const std::string failure = run(probe, hostile.value);
            ASSERT_EQ(recorder.uris.size(), 1) << failure;
            const QUrl sent = recorder.uris.first();
            EXPECT_FALSE(sent.hasFragment());
            EXPECT_EQ(sent.query(QUrl::FullyEncoded), baseline.query(QUrl::FullyEncoded));
            QStringList segments = sent.path(QUrl::FullyEncoded).split(u'/');
            ASSERT_EQ(segments.size(), baseSegments.size()) << sent.toString().toStdString();
            EXPECT_EQ(segments[at], hostile.segment);
            segments[at] = plain;
            EXPECT_EQ(segments, baseSegments);
        }
    }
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

/// Collects the automatic error tickets that server failures raise while it lives.
class TicketCollector {
public:
    explicit TicketCollector(std::shared_ptr<UnexpectedErrorManager> manager)
        : _manager(std::move(manager))
    {
        _manager->setOnUnexpectedError(
            [this](const UnexpectedErrorContext &ticket) { tickets.append(ticket); });
    }
    ~TicketCollector() { _manager->setOnUnexpectedError({}); }
    TicketCollector(const TicketCollector &) = delete;
    TicketCollector &operator=(const TicketCollector &) = delete;

    /// Everything a ticket would carry, as one text.
    [[nodiscard]] QString allText() const
    {
        QString text;
        for (const UnexpectedErrorContext &ticket : tickets) {
            text += ticket.method + ticket.path + ticket.message.value_or(QString());
            for (const auto &body : { ticket.requestBody, ticket.responseBody }) {
                if (body)
                    text += QString::fromStdString(body->dump());
            }
        }
        return text;
    }

    QList<UnexpectedErrorContext> tickets;

private:
    std::shared_ptr<UnexpectedErrorManager> _manager;
};

} // namespace dstest
