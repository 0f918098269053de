/*
 * Drives an HTTP client against a scripted server and checks both ends of the exchange: what the
 * caller gets back and what reached the wire. A fixture ties the two together through the client's
 * base address. A test usually scripts an answer for a method and path, starts a request, then
 * either awaits the response or takes the failure it ends with, and last looks at the requests the
 * server recorded. Answers have to be scripted before the request goes out. Parameterised suites
 * run the same steps over tables of statuses, bodies and redirects, and the check of redirect
 * targets needs no server at all.
 */
#include "http/client.h"
#include "http/failure.h"
#include "http/redirect.h"

#include "failure_of.h"

#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using httptest::failureOf;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::ScriptedServer;

namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest()
    {
        http::BaseOptions &base = client.options();
        // The base address carries the /api/v1 prefix, so a request for "/things" arrives at
        // "/api/v1/things", which is the path a script must name. A full address given to the
        // client is used as it is.
        base.baseUrl = server.url(u"/api/v1"_s).toString();
        // Five seconds bounds a stuck request without getting in the way of the scripted delays.
        // Tests about time-outs override the receive limit on the request itself.
        base.connectTimeout = base.sendTimeout = base.receiveTimeout = 5s;
        // These are defaults a single request can replace: one that sets its own Accept still
        // sends this Content-Type.
        base.headers = { { "Accept", "application/json" }, { "Content-Type", "application/json" } };
    }

    // Declared before the client so that it is built first and destroyed last: a client never
    // outlives the server it talks to.
    ScriptedServer server;
    http::Client client;
};

// One scripted answer and how the request must end. The data is expected on both outcomes, since a
// failed status also hands over its decoded body.
struct StatusCase {
    const char *name;
    ScriptedReply reply;
    std::optional<http::FailureKind> failure; // empty: the request succeeds
    nlohmann::ordered_json data;
};

class HttpStatus : public HttpClientTest, public testing::WithParamInterface<StatusCase> { };

TEST_P(HttpStatus, SucceedsOnlyForAcceptedStatusesAndKeepsTheAnswer)
{
    const StatusCase &c = GetParam();
    server.script("GET", u"/api/v1/things"_s, c.reply);

    if (!c.failure) {
        const http::Response response = awaitTask(client.get(u"/things"_s));
        EXPECT_EQ(response.statusCode, c.reply.status);
        EXPECT_EQ(response.data, c.data);
        return;
    }
    const http::Failure failure = failureOf(client.get(u"/things"_s));
    EXPECT_EQ(failure.kind(), *c.failure) << failure.what();
    // A failure caused by the answer still carries that answer. The assertion stops the test here,
    // because the lines below dereference the optional.
    ASSERT_TRUE(failure.response().has_value());
    EXPECT_EQ(failure.response()->statusCode, c.reply.status);
    EXPECT_EQ(failure.response()->data, c.data);
    // The failure reports the path as the caller gave it, without the base address.
    EXPECT_EQ(failure.request().path, u"/things"_s);
}

// The edge cases: a 204 with an empty body gives null although its type says JSON; ordered_json
// compares keys in order, so z before a must survive decoding; a 304 without a Location is an
// ordinary bad status; and broken JSON fails as Unknown in spite of its 200, with the status kept
// and the data null.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatus,
    testing::Values(
        StatusCase { "ok", ScriptedReply::json(200, { { "id", 7 } }), {}, { { "id", 7 } } },
        StatusCase { "createdWithKeysInOrder", ScriptedReply::json(201, { { "z", 1 }, { "a", 2 } }),
            {}, { { "z", 1 }, { "a", 2 } } },
        StatusCase { "noContent", ScriptedReply::bytes(204, {}, "application/json"), {}, nullptr },
        StatusCase { "textAnswerToJsonRequest", ScriptedReply::bytes(200, "plain", "text/plain"),
            {}, "plain" },
        StatusCase { "notFound", ScriptedReply::json(404, { { "message", "gone" } }),
            http::FailureKind::BadResponse, { { "message", "gone" } } },
        StatusCase { "serverError", ScriptedReply::json(500, { { "message", "boom" } }),
            http::FailureKind::BadResponse, { { "message", "boom" } } },
        StatusCase { "redirectNotFollowable", ScriptedReply::json(304, nullptr),
            http::FailureKind::BadResponse, nullptr },
        StatusCase { "brokenJson", ScriptedReply::bytes(200, "{\"id\":", "application/json"),
            http::FailureKind::Unknown, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, SendsMethodPathQueryHeadersAndJsonBodyAsGiven)
{
    // The script names the decoded path, while the request below gives the space as %20. They meet
    // only if the client sends the escape once and does not turn % into %25.
    server.script("PATCH", u"/api/v1/projects/a b"_s, ScriptedReply::json(200, {}));

    http::RequestOptions options;
    options.headers.set("Accept", "text/plain");
    options.headers.set("X-Screen", "kanban");
    awaitTask(client.patch(u"/projects/a%20b"_s,
        nlohmann::ordered_json { { "stage", "won" }, { "at", 1 } },
        { { u"search"_s, u"oak & pine=1+2"_s }, { u"page"_s, u"2"_s } }, options));

    ASSERT_EQ(server.requests().size(), 1);
    const auto &received = server.requests().first();
    EXPECT_EQ(received.method, "PATCH");
    // Full decoding is needed because the default form may leave escapes such as %2B in place. An
    // unescaped & in the value would have split it into two query items.
    EXPECT_EQ(received.query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"oak & pine=1+2"_s);
    EXPECT_EQ(received.query.queryItemValue(u"page"_s), u"2"_s);
    EXPECT_EQ(received.header("accept"), "text/plain");
    EXPECT_EQ(received.header("x-screen"), "kanban");
    EXPECT_EQ(received.header("content-type"), "application/json");
    // Compared as exact text: compact, with keys in the order given. A sorting map would have put
    // "at" before "stage".
    EXPECT_EQ(received.body, R"({"stage":"won","at":1})");
}

TEST_F(HttpClientTest, HeaderWithALineBreakIsRefusedUnsent)
{
    http::RequestOptions options;
    // The line break would end this header and start a second one on the wire, so the request must
    // fail before anything is sent; the empty request list shows that it did.
    options.headers.set("X-Screen", "Kanban\r\nAuthorization: Bearer stolen");

    EXPECT_EQ(failureOf(client.get(u"/things"_s, {}, options)).kind(), http::FailureKind::Unknown);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, DecodesTheBodyAsTheRequestAsks)
{
    server.script("GET", u"/api/v1/doc"_s, ScriptedReply::json(200, { { "a", 1 } }));

    http::RequestOptions text;
    text.responseType = http::ResponseType::Text;
    // As text, the answer is a JSON string holding the undecoded characters, not the object they
    // describe.
    EXPECT_EQ(awaitTask(client.get(u"/doc"_s, {}, text)).data, R"({"a":1})");

    http::RequestOptions bytes;
    bytes.responseType = http::ResponseType::Bytes;
    const http::Response raw = awaitTask(client.get(u"/doc"_s, {}, bytes));
    // As bytes, nothing is decoded: data stays null and the content is found in body alone.
    EXPECT_TRUE(raw.data.is_null());
    EXPECT_EQ(raw.body, R"({"a":1})");
    EXPECT_EQ(raw.headers.value("content-type"), "application/json");
    EXPECT_EQ(raw.statusMessage, u"OK"_s);
}

struct TimeoutCase {
    const char *name;
    QByteArray method;
    // Holds nothing, JSON, raw bytes or a form, so one table covers the different ways of sending.
    http::Body body;
};

class HttpReceiveTimeout : public HttpClientTest,
                           public testing::WithParamInterface<TimeoutCase> { };

// A slow answer is a receive time-out whatever was sent: only that kind is never sent again.
TEST_P(HttpReceiveTimeout, EndsASlowAnswer)
{
    const TimeoutCase &c = GetParam();
    server.script(c.method, u"/api/v1/slow"_s, ScriptedReply::json(200, {}).withDelay(2000));
    http::RequestOptions options;
    options.method = c.method;
    options.path = u"/slow"_s;
    options.body = c.body;
    // The limit on the request wins over the client's 5 s. The answer comes after 2000 ms, so the
    // wait ends at about 150 ms.
    options.receiveTimeout = 150ms;

    const http::Failure failure = failureOf(client.request(options));

    EXPECT_EQ(failure.kind(), http::FailureKind::ReceiveTimeout) << failure.what();
    EXPECT_TRUE(failure.toString().toLower().contains(u"[receive timeout]"_s));
}

// The PUT case sends 300 * 1024 = 307,200 bytes: a larger upload must still end as a receive
// time-out, not a send time-out.
INSTANTIATE_TEST_SUITE_P(Bodies, HttpReceiveTimeout,
    testing::Values(TimeoutCase { "get", "GET", {} },
        TimeoutCase { "json", "POST", nlohmann::ordered_json { { "a", 1 } } },
        TimeoutCase { "bytes", "PUT", QByteArray(300 * 1024, 'b') },
        TimeoutCase { "multipart", "POST", http::FormData().addField(u"folder"_s, u"punch"_s) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ZeroTimeOutMeansNoLimit)
{
    server.script("GET", u"/api/v1/slow"_s, ScriptedReply::json(200, {}).withDelay(200));
    http::RequestOptions options;
    // Taken literally, a limit of zero would expire before the answer that comes after 200 ms.
    options.receiveTimeout = 0ms;

    EXPECT_EQ(awaitTask(client.get(u"/slow"_s, {}, options)).statusCode, 200);
}

TEST_F(HttpClientTest, ARedirectIsFollowedUnlessTheRequestSaysNot)
{
    server.script("POST", u"/api/v1/moved"_s,
        ScriptedReply::json(307, {}).withHeader("Location", "/api/v1/target"));
    // Scripted for POST because a 307 keeps the method of the first request.
    server.script("POST", u"/api/v1/target"_s, ScriptedReply::json(200, { { "at", "target" } }));

    EXPECT_EQ(awaitTask(client.post(u"/moved"_s, nlohmann::ordered_json { { "a", 1 } })).data,
        (nlohmann::ordered_json { { "at", "target" } }));
    ASSERT_EQ(server.requests().size(), 2);

    // Clears the recorded requests but not the scripts, so the count at the end covers the second
    // post alone and "/moved" still answers 307.
    server.clearRequests();
    http::RequestOptions options;
    // With following off, the 307 is judged like any other status and is not an accepted one.
    options.followRedirects = false;
    const auto failure
        = failureOf(client.post(u"/moved"_s, nlohmann::ordered_json { { "a", 1 } }, {}, options));
    EXPECT_EQ(failure.kind(), http::FailureKind::BadResponse);
    ASSERT_TRUE(failure.response().has_value());
    EXPECT_EQ(failure.response()->statusCode, 307);
    EXPECT_EQ(server.requests().size(), 1);
}

struct HttpRedirectCase {
    const char *name;
    int status;
    QByteArray method;
    QByteArray methodAtTarget;
    bool bodyAtTarget;
};

class HttpRedirect : public HttpClientTest,
                     public testing::WithParamInterface<HttpRedirectCase> { };

TEST_P(HttpRedirect, TheTargetIsAskedWithTheMethodAndBodyTheStatusCallsFor)
{
    const HttpRedirectCase &c = GetParam();
    // The Location is relative: resolved against /api/v1/moved it becomes
    // /api/v1/target?from=moved, and its query must arrive too.
    server.script(c.method, u"/api/v1/moved"_s,
        ScriptedReply::json(c.status, {}).withHeader("Location", "target?from=moved"));
    server.script(c.methodAtTarget, u"/api/v1/target"_s, ScriptedReply::json(200, {}));
    http::RequestOptions options;
    options.method = c.method;
    options.path = u"/moved"_s;
    options.body = nlohmann::ordered_json { { "a", 1 } };

    EXPECT_EQ(awaitTask(client.request(options)).statusCode, 200);
    ASSERT_EQ(server.requests().size(), 2);
    const testsupport::RecordedRequest &followed = server.requests().at(1);
    EXPECT_EQ(followed.method, c.methodAtTarget);
    EXPECT_EQ(followed.query.queryItemValue(u"from"_s), u"moved"_s);
    // Both sides are negated: a row that expects a body wants isEmpty() to be false.
    EXPECT_EQ(followed.body.isEmpty(), !c.bodyAtTarget);
}

// 307 and 308 keep method and body. 303 turns the POST into a GET without a body, and so do 301
// and 302, but a PUT answered with 301 stays a PUT with its body.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpRedirect,
    testing::Values(HttpRedirectCase { "permanentPutStaysAPut", 308, "PUT", "PUT", true },
        HttpRedirectCase { "temporaryPatchStaysAPatch", 307, "PATCH", "PATCH", true },
        HttpRedirectCase { "seeOtherAsksWithAGet", 303, "POST", "GET", false },
        HttpRedirectCase { "foundPostBecomesAGet", 302, "POST", "GET", false },
        HttpRedirectCase { "movedPostBecomesAGet", 301, "POST", "GET", false },
        HttpRedirectCase { "movedPutStaysAPut", 301, "PUT", "PUT", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ARedirectLoopEndsAtTheRequestsLimit)
{
    // "loop" resolves to the same path, so the redirect leads back to itself.
    server.script(
        "GET", u"/api/v1/loop"_s, ScriptedReply::json(302, {}).withHeader("Location", "loop"));
    http::RequestOptions options;
    options.maxRedirects = 3;

    EXPECT_EQ(
        failureOf(client.get(u"/loop"_s, {}, options)).kind(), http::FailureKind::ConnectionError);
    // The first request and three followed redirects make four. The redirect in the fourth answer
    // exceeds the limit and ends the call as a connection error, not as a bad response.
    EXPECT_EQ(server.requests().size(), 4);
}

TEST(HttpRedirectTarget, ARedirectToALessSafeOrAnotherKindOfAddressIsRefused)
{
    http::RequestOptions sent;
    sent.path = u"https://api.example.test/v1/a"_s;
    const QUrl from = sent.uri();
    // From an https address, a step down to http and a change to ftp or file are refused by
    // throwing, before any request exists.
    for (const QByteArray &location : { QByteArray("http://api.example.test/v1/b"),
             QByteArray("ftp://api.example.test/b"), QByteArray("file:///etc/passwd") }) {
        EXPECT_THROW(std::ignore = http::followingRequest(sent, from, 307, location), http::Failure)
            << location.toStdString();
    }
    // No redirect is not an error: a status that does not redirect, or an empty Location, gives an
    // empty optional instead of a throw.
    EXPECT_FALSE(http::followingRequest(sent, from, 200, "/elsewhere"));
    EXPECT_FALSE(http::followingRequest(sent, from, 307, ""));
    const std::optional<http::RequestOptions> next
        = http::followingRequest(sent, from, 307, "https://files.example.test/b?x=1");
    ASSERT_TRUE(next);
    // Another host is accepted as long as it is https, and the new address replaces the old one
    // whole, query included.
    EXPECT_EQ(next->uri(), QUrl(u"https://files.example.test/b?x=1"_s));
}

TEST_F(HttpClientTest, DroppedConnectionIsAConnectionError)
{
    server.script("GET", u"/api/v1/drop"_s, ScriptedReply::drop());

    const auto failure = failureOf(client.get(u"/drop"_s));
    EXPECT_EQ(failure.kind(), http::FailureKind::ConnectionError);
    EXPECT_TRUE(failure.isServerSilent()); // the network carried it; the server let it go
}

TEST_F(HttpClientTest, RefusedConnectionIsAConnectionError)
{
    QTcpServer closed;
    // Listening without a port number lets the system pick a free one. The port has to be read
    // before close(), after which the server no longer reports it and connections to it are
    // refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    const auto failure = failureOf(client.get(u"http://127.0.0.1:%1/x"_s.arg(port)));

    EXPECT_EQ(failure.kind(), http::FailureKind::ConnectionError);
    EXPECT_TRUE(failure.isServerSilent()); // the host is there, no server listens
    EXPECT_FALSE(failure.response().has_value());
}

TEST_F(HttpClientTest, CancellingAPendingRequestFailsItAsCancelled)
{
    server.script("GET", u"/api/v1/slow"_s, ScriptedReply::json(200, {}).withDelay(3000));
    http::CancelToken token;
    http::RequestOptions options;
    options.cancelToken = token;
    // The lambda cancels its own copy of the token, yet the request ends, so copies share one
    // state. The timer fires because the event loop runs while the failure is awaited.
    QTimer::singleShot(100, [token]() mutable { token.cancel(u"user left"_s); });

    QElapsedTimer elapsed;
    elapsed.start();
    const http::Failure failure = failureOf(client.get(u"/slow"_s, {}, options));

    EXPECT_EQ(failure.kind(), http::FailureKind::Cancelled);
    EXPECT_EQ(failure.message(), u"user left"_s);
    // The server holds its answer for 3000 ms, so ending below 2000 shows that the cancellation
    // ended the wait.
    EXPECT_LT(elapsed.elapsed(), 2000);
}

// A client that goes while its request waits takes the reply with it: the request's time-out
// and its cancellation, when they come later, touch nothing that is gone.
TEST_F(HttpClientTest, AClientGoneWhileItsRequestWaitsLeavesNothingToFireLater)
{
    server.script("GET", u"/api/v1/slow"_s, ScriptedReply::json(200, {}).withDelay(3000));
    auto leaving = std::make_unique<http::Client>();
    // Only the address is taken over; the time-out that matters here is set on the request.
    leaving->options().baseUrl = client.options().baseUrl;
    http::CancelToken token;
    http::RequestOptions options;
    options.receiveTimeout = 100ms;
    options.cancelToken = token;
    // The task is kept but not awaited: it starts at once and has to stay pending while its client
    // is destroyed.
    QCoro::Task<http::Response> waiting = leaving->get(u"/slow"_s, {}, options);
    // Runs the event loop until the server has the request. Destroying the client sooner would not
    // leave a reply waiting.
    ASSERT_TRUE(testsupport::waitUntil([&] { return server.requests().size() == 1; }));
    leaving.reset();
    // Well past the time-out that would have aborted the reply.
    QElapsedTimer elapsed;
    elapsed.start();
    // 400 ms is past the 100 ms time-out, and waiting this way keeps the event loop turning, so a
    // timer left behind would get its chance to fire.
    EXPECT_TRUE(testsupport::waitUntil([&] { return elapsed.elapsed() > 400; }));
    // Nothing is checked after this: the test passes by getting through the late cancellation
    // without touching a destroyed reply.
    token.cancel(u"user left"_s);
}

TEST_F(HttpClientTest, RequestWithACancelledTokenIsNeverSent)
{
    http::CancelToken token;
    // Cancelled before the request is made, so no answer is scripted: none should be asked for.
    token.cancel();
    http::RequestOptions options;
    options.cancelToken = token;

    EXPECT_EQ(
        failureOf(client.get(u"/things"_s, {}, options)).kind(), http::FailureKind::Cancelled);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, MultipartFormArrivesWithFieldsAndFiles)
{
    testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"plan.pdf"_s, "%PDF-1.4 plan");
    server.script(
        "POST", u"/api/v1/storage/upload"_s, ScriptedReply::json(201, { { "url", "u" } }));

    // The three parts cover a plain field, a file from memory and a file from disk. The one from
    // disk is given no name and takes plan.pdf from its path.
    http::FormData form;
    form.addField(u"folder"_s, u"punch"_s)
        .addFile(u"file"_s, http::FormFile::fromBytes("\x89PNG", u"a\"b.png"_s, "image/png"))
        .addFile(u"doc"_s, http::FormFile::fromPath(path, {}, "application/pdf"));
    awaitTask(client.post(u"/storage/upload"_s, form));

    ASSERT_EQ(server.requests().size(), 1);
    const auto &received = server.requests().first();
    // The form's own type, which carries the boundary between parts, must replace the JSON type
    // the fixture sets as a default.
    EXPECT_TRUE(received.header("content-type").startsWith("multipart/form-data"));
    ASSERT_EQ(received.parts.size(), 3);
    EXPECT_EQ(received.part(u"folder"_s)->data, "punch");
    EXPECT_TRUE(received.part(u"folder"_s)->fileName.isEmpty());
    const auto *image = received.part(u"file"_s);
    ASSERT_NE(image, nullptr);
    // A bare quote would end the quoted file name in the part's header, so it travels as %22.
    EXPECT_EQ(image->fileName, u"a%22b.png"_s);
    EXPECT_EQ(image->contentType, "image/png");
    EXPECT_EQ(image->data, "\x89PNG");
    const auto *doc = received.part(u"doc"_s);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->fileName, u"plan.pdf"_s);
    EXPECT_EQ(doc->contentType, "application/pdf");
    EXPECT_EQ(doc->data, "%PDF-1.4 plan");
}

TEST_F(HttpClientTest, DownloadWritesTheFileAndReportsProgress)
{
    testsupport::TemporaryDataFolder folder;
    const QByteArray content(256 * 1024, 'x');
    // This path lies outside /api/v1, which is why the download below is given a full address.
    server.script(
        "GET", u"/files/big.bin"_s, ScriptedReply::bytes(200, content, "application/octet-stream"));
    qint64 lastReceived = 0;

    const QString target = folder.filePath(u"big.bin"_s);
    // Progress has to end on the full size, 256 * 1024 = 262,144 bytes. Capturing by reference
    // works because the task is awaited before lastReceived goes out of scope.
    awaitTask(client.download(server.url(u"/files/big.bin"_s).toString(), target,
        [&](qint64 received, qint64) { lastReceived = received; }));

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    EXPECT_EQ(lastReceived, content.size());
}

TEST_F(HttpClientTest, FailedDownloadKeepsTheEarlierFile)
{
    testsupport::TemporaryDataFolder folder;
    // The target already exists, so writing the 404's body to it, or emptying it before the status
    // is known, would show in the final read.
    const QString target = folder.write(u"report.pdf"_s, "earlier");
    server.script("GET", u"/api/v1/report"_s, ScriptedReply::json(404, { { "message", "no" } }));

    const http::Failure failure = failureOf(client.download(u"/report"_s, target));

    EXPECT_EQ(failure.kind(), http::FailureKind::BadResponse);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "earlier");
}

} // namespace
