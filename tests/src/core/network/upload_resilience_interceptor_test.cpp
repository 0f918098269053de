/*
 * Checks the interceptor that helps form uploads over poor connections: it sends a form again when
 * the connection fails and gives forms longer time limits. JSON bodies and answered requests pass
 * through without a retry. Some tests run a real client against a scripted server and count the
 * sends on the client's side; the timeout tests call the interceptor directly and look at the
 * options it hands on.
 */
#include "core/network/upload_resilience_interceptor.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/failure.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace {

/// Counts what leaves the client, retries included (the server may see more: Qt resends a
/// request on a dropped connection by itself).
class SendCounter final : public http::Interceptor {
public:
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        ++sends;
        co_return http::RequestStep::next(std::move(options));
    }

    int sends = 0;
};

http::FormData photoForm()
{
    http::FormData form;
    form.addField(u"folder"_s, u"punch"_s)
        .addFile(u"file"_s, http::FormFile::fromBytes("jpeg bytes", u"photo.jpg"_s, "image/jpeg"));
    return form;
}

// Short enough to keep the tests quick, yet long enough for the waits to be measured.
constexpr auto kDelay = 40ms;

struct UploadCase {
    const char *name;
    ScriptedReply reply;
    bool multipart;
    int expectedSends;
    std::optional<http::FailureKind> failure; // empty: the caller gets the response
};

class UploadRetry : public testing::TestWithParam<UploadCase> {
protected:
    UploadRetry()
    {
        // A retry runs through the client's interceptors again, which is how this counter sees it.
        client.addInterceptor(counter);
        client.addInterceptor(std::make_shared<UploadResilienceInterceptor>(client, kDelay));
    }

    testsupport::ScriptedServer server;
    // Built after the server because the base address holds the server's port.
    http::Client client { { .baseUrl = server.url(u"/api/v1"_s).toString() } };
    std::shared_ptr<SendCounter> counter = std::make_shared<SendCounter>();
};

TEST_P(UploadRetry, SendsAFormAgainOnlyWhenItCouldNotReachTheBackend)
{
    const UploadCase &c = GetParam();
    server.script("POST", u"/api/v1/files"_s, c.reply);
    const http::Body body
        = c.multipart ? http::Body(photoForm()) : http::Body(nlohmann::ordered_json { { "a", 1 } });
    QElapsedTimer elapsed;
    elapsed.start();
    // Stays empty when the post returns a response, which is what "formStored" expects.
    std::optional<http::FailureKind> failure;
    try {
        awaitTask(client.post(u"/files"_s, body));
    } catch (const http::Failure &caught) {
        failure = caught.kind();
    }

    EXPECT_EQ(counter->sends, c.expectedSends);
    EXPECT_EQ(failure, c.failure);
    // The retries wait one delay, then two; a timer of the event loop may end up to 5 % early.
    const auto waited = kDelay * (c.expectedSends * (c.expectedSends - 1) / 2);
    EXPECT_GE(elapsed.elapsed(), waited.count() * 95 / 100);
}

// A 500 means the backend did get the form, so it is not sent again; only a dropped connection
// leads to the three sends. The dropped JSON body goes out once, which shows that the retry is for
// forms alone.
INSTANTIATE_TEST_SUITE_P(Replies, UploadRetry,
    testing::Values(UploadCase { "formDroppedEveryTime", ScriptedReply::drop(), true, 3,
                        http::FailureKind::ConnectionError },
        UploadCase { "formAnsweredWithServerFault", ScriptedReply::json(500, {}), true, 1,
            http::FailureKind::BadResponse },
        UploadCase { "formStored", ScriptedReply::json(201, {}), true, 1, std::nullopt },
        UploadCase {
            "jsonDropped", ScriptedReply::drop(), false, 1, http::FailureKind::ConnectionError }),
    [](const auto &info) { return std::string(info.param.name); });

/// Sends retries to `target`, so that a first attempt at a closed port can be followed by one
/// that reaches the server.
class RetryRedirect final : public http::Interceptor {
public:
    explicit RetryRedirect(QString target)
        : _target(std::move(target))
    { }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        // The retry is recognised by this key in the request's extra values. The first attempt
        // lacks it and keeps the client's own address, so it fails as intended.
        if (options.extra.contains(u"upload_retry"_s))
            options.baseUrl = _target;
        co_return http::RequestStep::next(std::move(options));
    }

private:
    QString _target;
};

// Lets the system pick a free port and then gives it up, so that nothing listens there and a
// connection is refused.
QString closedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Read before closing, because a server that is not listening reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1/api/v1"_s.arg(port);
}

TEST(UploadRetryOutcome, ARetryThatGetsThroughAnswersTheFirstCaller)
{
    testsupport::ScriptedServer server;
    server.script("POST", u"/api/v1/files"_s, ScriptedReply::json(201, { { "stored", true } }));
    http::Client client { { .baseUrl = closedPortUrl() } };
    client.addInterceptor(std::make_shared<RetryRedirect>(server.url(u"/api/v1"_s).toString()));
    client.addInterceptor(std::make_shared<UploadResilienceInterceptor>(client, kDelay));

    // The first attempt meets the closed port and the second reaches the server, yet the caller
    // sees one call that returns 201.
    const http::Response response = awaitTask(client.post(u"/files"_s, photoForm()));
    EXPECT_EQ(response.statusCode, 201);
    // An assertion that stops the test, because `first()` below needs a non-empty list.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_NE(server.requests().first().part(u"file"_s), nullptr) << "the form went again whole";
}

struct UploadTimeoutCase {
    const char *name;
    bool multipart;
    // An empty value means that the request sets no limit of its own.
    std::optional<std::chrono::milliseconds> receiveBefore;
    std::optional<std::chrono::milliseconds> receiveAfter;
    std::optional<std::chrono::milliseconds> sendAfter;
};

class UploadTimeouts : public testing::TestWithParam<UploadTimeoutCase> { };

TEST_P(UploadTimeouts, GivesFormsTimeToTravel)
{
    const UploadTimeoutCase &c = GetParam();
    // Sends nothing here; the interceptor just needs a client to be constructed.
    http::Client client;
    UploadResilienceInterceptor interceptor(client);
    http::RequestOptions options;
    options.body = c.multipart ? http::Body(photoForm()) : http::Body(nlohmann::ordered_json {});
    options.receiveTimeout = c.receiveBefore;

    const http::RequestStep step = awaitTask(interceptor.onRequest(options));
    // Throws if the step is anything but a plain hand-over, so the test fails in that case too.
    const auto &next = std::get<http::RequestStep::Next>(step.action).options;
    EXPECT_EQ(next.receiveTimeout, c.receiveAfter);
    EXPECT_EQ(next.sendTimeout, c.sendAfter);
}

// For a form 60 s is a floor for receiving: no limit and 30 s both become 60 s, while 120 s is
// kept. Sending gets 180 s in each form case. The JSON request keeps its 30 s and gains no send
// limit.
INSTANTIATE_TEST_SUITE_P(Requests, UploadTimeouts,
    testing::Values(UploadTimeoutCase { "formWithoutReceiveLimit", true, std::nullopt, 60s, 180s },
        UploadTimeoutCase { "formWithShortReceiveLimit", true, 30s, 60s, 180s },
        UploadTimeoutCase { "formWithLongReceiveLimit", true, 120s, 120s, 180s },
        UploadTimeoutCase { "jsonUntouched", false, 30s, 30s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
