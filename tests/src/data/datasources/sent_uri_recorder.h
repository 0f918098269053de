#pragma once

// What the data-source tests need beyond the scripted server: the address of each request as it
// leaves the client (the server sees it decoded), the probe that sends hostile path values
// through an operation, and the collector of the automatic error tickets.

#include "core/errors/app_exception.h"
#include "core/network/unexpected_error_manager.h"

#include "support/wait.h"

#include "http/client.h"
#include "http/interceptor.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dstest {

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

/// Path values that try to leave their segment, and whether they must be refused outright.
struct HostileValue {
    QString value;
    bool refused;
};

inline const QList<HostileValue> &hostileValues()
{
    static const QList<HostileValue> values {
        { QStringLiteral("../x"), false },
        { QStringLiteral("a/b"), false },
        { QStringLiteral("?x"), false },
        { QStringLiteral("#"), false },
        { QStringLiteral("%2e"), false },
        { QString::fromUtf8("Jo\u00e3o-\u00fc"), false },
        { QString(), true },
        { QStringLiteral("null"), true },
        { QStringLiteral(".."), true },
    };
    return values;
}

/// One operation of a data source with one of its path values left to the probe.
template <typename Source> struct PathProbe {
    const char *name;
    std::function<QCoro::Task<>(Source &, QString)> call;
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
        for (const HostileValue &hostile : hostileValues()) {
            SCOPED_TRACE(hostile.value.toStdString());
            if (hostile.refused) {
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
            EXPECT_EQ(QUrl::fromPercentEncoding(segments[at].toLatin1()), hostile.value);
            segments[at] = plain;
            EXPECT_EQ(segments, baseSegments);
        }
    }
}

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
