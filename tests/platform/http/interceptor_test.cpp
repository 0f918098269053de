#include "http/client.h"
#include "http/failure.h"
#include "http/interceptor.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::ScriptedServer;

namespace {

// Writes "<name>:<hook>" into a shared journal and passes everything on.
class Recorder : public http::Interceptor {
public:
    Recorder(QString name, QStringList &journal)
        : _name(std::move(name))
        , _journal(journal)
    { }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        _journal.append(_name + u":request"_s);
        options.headers.set("X-Seen", options.headers.value("X-Seen") + _name.toUtf8());
        co_return http::RequestStep::next(std::move(options));
    }

    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override
    {
        _journal.append(_name + u":response"_s);
        co_return http::ResponseStep::next(std::move(response));
    }

    QCoro::Task<http::FailureStep> onError(http::Failure failure) override
    {
        _journal.append(_name + u":error"_s);
        co_return http::FailureStep::next(std::move(failure));
    }

private:
    QString _name;
    QStringList &_journal;
};

// Answers or fails every request itself, without sending it.
class ShortCircuit : public http::Interceptor {
public:
    explicit ShortCircuit(bool answer)
        : _answer(answer)
    { }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        if (_answer) {
            http::Response response;
            response.statusCode = 299;
            response.request = options;
            co_return http::RequestStep::answer(std::move(response));
        }
        co_return http::RequestStep::fail(
            http::Failure(http::FailureKind::Unknown, u"refused locally"_s, options));
    }

private:
    bool _answer;
};

// Sends a request that the server found unavailable again through the same client, counting
// in `extra`.
class Retry : public http::Interceptor {
public:
    explicit Retry(http::Client &client)
        : _client(client)
    { }

    QCoro::Task<http::FailureStep> onError(http::Failure failure) override
    {
        const int count = failure.request().extra.value(u"retry"_s).toInt();
        if (!failure.response() || failure.response()->statusCode != 503 || count >= 2)
            co_return http::FailureStep::next(std::move(failure));
        http::RequestOptions copy = failure.request();
        copy.extra.insert(u"retry"_s, count + 1);
        try {
            co_return http::FailureStep::answer(co_await _client.request(std::move(copy)));
        } catch (const http::Failure &again) {
            co_return http::FailureStep::fail(again);
        }
    }

private:
    http::Client &_client;
};

// Shortens the receive time-out of every request, remembering what it found.
class ShortenReceive : public http::Interceptor {
public:
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        found = options.receiveTimeout;
        options.receiveTimeout = std::chrono::milliseconds(100);
        co_return http::RequestStep::next(std::move(options));
    }

    std::optional<std::chrono::milliseconds> found;
};

class InterceptorTest : public testing::Test {
protected:
    InterceptorTest() { client.options().baseUrl = server.url().toString(); }

    void addRecorders()
    {
        for (const QString &name : { u"A"_s, u"B"_s, u"C"_s })
            client.addInterceptor(std::make_shared<Recorder>(name, journal));
    }

    ScriptedServer server;
    http::Client client;
    QStringList journal;
};

TEST_F(InterceptorTest, RequestsAndResponsesPassTheChainInListOrder)
{
    addRecorders();
    server.script("GET", u"/ok"_s, ScriptedReply::json(200, {}));

    awaitTask(client.get(u"/ok"_s));

    EXPECT_EQ(journal,
        QStringList({ u"A:request"_s, u"B:request"_s, u"C:request"_s, u"A:response"_s,
            u"B:response"_s, u"C:response"_s }));
    EXPECT_EQ(server.requests().first().header("x-seen"), "ABC");
}

TEST_F(InterceptorTest, FailuresPassTheErrorHooksInListOrder)
{
    addRecorders();
    server.script("GET", u"/bad"_s, ScriptedReply::json(500, {}));

    EXPECT_THROW(awaitTask(client.get(u"/bad"_s)), http::Failure);

    EXPECT_EQ(journal,
        QStringList({ u"A:request"_s, u"B:request"_s, u"C:request"_s, u"A:error"_s, u"B:error"_s,
            u"C:error"_s }));
}

TEST_F(InterceptorTest, SeesTheClientsTimeOutsAndItsChangesTakeEffect)
{
    client.options().receiveTimeout = 30s;
    auto shorten = std::make_shared<ShortenReceive>();
    client.addInterceptor(shorten);
    server.script("GET", u"/slow"_s, ScriptedReply::json(200, {}).withDelay(2000));

    try {
        awaitTask(client.get(u"/slow"_s));
        FAIL() << "the request did not fail";
    } catch (const http::Failure &failure) {
        EXPECT_EQ(failure.kind(), http::FailureKind::ReceiveTimeout);
    }
    EXPECT_EQ(shorten->found, 30s);
}

TEST_F(InterceptorTest, AnAnswerOnTheWayOutSkipsTheRestAndTheServer)
{
    client.addInterceptor(std::make_shared<Recorder>(u"A"_s, journal));
    client.addInterceptor(std::make_shared<ShortCircuit>(true));
    client.addInterceptor(std::make_shared<Recorder>(u"C"_s, journal));

    EXPECT_EQ(awaitTask(client.get(u"/x"_s)).statusCode, 299);

    EXPECT_EQ(journal, QStringList({ u"A:request"_s }));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(InterceptorTest, AFailureOnTheWayOutReachesTheCallerUnsent)
{
    client.addInterceptor(std::make_shared<ShortCircuit>(false));
    client.addInterceptor(std::make_shared<Recorder>(u"B"_s, journal));

    try {
        awaitTask(client.get(u"/x"_s));
        FAIL() << "the request did not fail";
    } catch (const http::Failure &failure) {
        EXPECT_EQ(failure.message(), u"refused locally"_s);
    }
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(InterceptorTest, ARetryThroughTheSameClientAnswersTheFirstCaller)
{
    client.addInterceptor(std::make_shared<Retry>(client));
    client.addInterceptor(std::make_shared<Recorder>(u"B"_s, journal));
    server.script("POST", u"/upload"_s, ScriptedReply::json(503, {}));
    server.script("POST", u"/upload"_s, ScriptedReply::json(201, { { "url", "u" } }));

    const http::Response response = awaitTask(client.post(u"/upload"_s, QByteArray("data")));

    EXPECT_EQ(response.statusCode, 201);
    EXPECT_EQ(response.request.extra.value(u"retry"_s).toInt(), 1);
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().last().body, "data");
    // The copy went through every interceptor again; the first failure stopped at the retry.
    EXPECT_EQ(journal, QStringList({ u"B:request"_s, u"B:request"_s, u"B:response"_s }));
}

TEST_F(InterceptorTest, RetriesStopAfterTwoAndTheLastFailureReachesTheCaller)
{
    client.addInterceptor(std::make_shared<Retry>(client));
    server.script("POST", u"/upload"_s, ScriptedReply::json(503, {}));

    try {
        awaitTask(client.post(u"/upload"_s, QByteArray("data")));
        FAIL() << "the request did not fail";
    } catch (const http::Failure &failure) {
        EXPECT_EQ(failure.response()->statusCode, 503);
        EXPECT_EQ(failure.request().extra.value(u"retry"_s).toInt(), 2);
    }
    EXPECT_EQ(server.requests().size(), 3);
}

} // namespace
