/*
 * Checks the scripted server over real loopback connections, with Qt's network client on the other
 * end, or a bare socket where the bytes must be malformed. Client and server live in one thread,
 * so a test waits for answers through awaitTask or waitUntil rather than by blocking. Each test
 * scripts its routes first, then sends, then looks at both the answer and what the server
 * recorded.
 */
#include "support/scripted_server.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <qcoro/qcoronetworkreply.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::RecordedRequest;
using testsupport::ScriptedReply;
using testsupport::ScriptedServer;

// Outside the anonymous namespace: in a unity batch GCC warns about the coroutine frame that
// awaits a task of a file-private type.
struct Received {
    // Stays 0 when no status line arrived, since the missing attribute converts to 0.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
    QByteArray body;
};

namespace {

// The request, method and body are taken by value because the coroutine outlives the call's
// temporaries once it suspends; the network manager is only referred to and must last until the
// task ends.
QCoro::Task<Received> send(QNetworkAccessManager &network, QNetworkRequest request,
    QByteArray method, QByteArray body = {})
{
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    // Resumes when the reply finishes, with or without an error, so failures come back in the
    // result for the test to compare.
    co_await reply.get();
    co_return Received {
        .status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        .error = reply->error(),
        .contentType = reply->rawHeader("Content-Type"),
        .body = reply->readAll(),
    };
}

// Each test gets a new fixture, so routes, reply counts and recorded requests start empty.
class ScriptedServerTest : public testing::Test {
protected:
    Received get(const QString &path)
    {
        return awaitTask(send(network, QNetworkRequest(server.url(path)), "GET"));
    }

    ScriptedServer server;
    QNetworkAccessManager network;
};

TEST_F(ScriptedServerTest, AnswersWithTheScriptedReplyAndRecordsTheRequest)
{
    server.script("POST", u"/api/v1/things"_s,
        ScriptedReply::json(201, { { "id", 7 } }).withHeader("X-Trace", "abc"));

    QUrl url = server.url(u"/api/v1/things"_s);
    // The route was scripted without a query, so this request also shows the fall-back to the bare
    // path.
    url.setQuery(u"page=2&search=oak%20door"_s);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer t0k3n");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const Received received = awaitTask(send(network, request, "POST", R"({"name":"Oak"})"));

    EXPECT_EQ(received.status, 201);
    EXPECT_EQ(received.contentType, "application/json");
    EXPECT_EQ(received.body, R"({"id":7})");

    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest &recorded = server.requests().first();
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.path, u"/api/v1/things"_s);
    EXPECT_EQ(recorded.query.queryItemValue(u"page"_s), u"2"_s);
    EXPECT_EQ(recorded.query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"oak door"_s);
    // Asked for in lower case though it was set capitalised: the lookup must ignore the case of
    // header names.
    EXPECT_EQ(recorded.header("authorization"), "Bearer t0k3n");
    EXPECT_EQ(recorded.json(), nlohmann::ordered_json({ { "name", "Oak" } }));
}

TEST_F(ScriptedServerTest, UsesRepliesInOrderAndKeepsTheLastOne)
{
    server.script("GET", u"/health"_s, ScriptedReply::json(503, {}));
    server.script("GET", u"/health"_s, ScriptedReply::json(200, {}));

    // The third request finds no third reply and gets the second again.
    EXPECT_EQ(get(u"/health"_s).status, 503);
    EXPECT_EQ(get(u"/health"_s).status, 200);
    EXPECT_EQ(get(u"/health"_s).status, 200);
}

struct RouteCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    const char *path;
    int expectedStatus;
};

class ScriptedServerRoutes : public ScriptedServerTest,
                             public testing::WithParamInterface<RouteCase> { };

// Each route has its own status, which tells which one answered. For "/projects/7/files/3" both
// patterns match, and the prefix "GET /projects/7/files" with 21 characters beats "GET /projects/"
// with 14. "/projects/9" is scripted for POST only, so a GET falls to the general pattern and gets
// 200, not 204.
TEST_P(ScriptedServerRoutes, MatchesExactPathsBeforePatterns)
{
    server.script("GET", u"/projects/*"_s, ScriptedReply::json(200, {}));
    server.script("GET", u"/projects/7/files*"_s, ScriptedReply::json(202, {}));
    server.script("GET", u"/projects/7"_s, ScriptedReply::json(201, {}));
    server.script("POST", u"/projects/9"_s, ScriptedReply::json(204, {}));

    EXPECT_EQ(get(QString::fromLatin1(GetParam().path)).status, GetParam().expectedStatus);
}

INSTANTIATE_TEST_SUITE_P(Routes, ScriptedServerRoutes,
    testing::Values(RouteCase { "exact", "/projects/7", 201 },
        RouteCase { "pattern", "/projects/8", 200 },
        RouteCase { "longestPattern", "/projects/7/files/3", 202 },
        RouteCase { "otherMethodOnly", "/projects/9", 200 },
        RouteCase { "unscripted", "/clients", 404 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScriptedServerTest, DelaysTheReply)
{
    server.script("GET", u"/slow"_s, ScriptedReply::json(200, {}).withDelay(300));

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(get(u"/slow"_s).status, 200);
    // Only a lower bound: a busy machine may make the answer later, and the timer started before
    // the request was sent.
    EXPECT_GE(timer.elapsed(), 300);
}

TEST_F(ScriptedServerTest, ClientTimeOutFiresDuringADelayedReply)
{
    server.script("GET", u"/slow"_s, ScriptedReply::json(200, {}).withDelay(2000));

    QNetworkRequest request(server.url(u"/slow"_s));
    // Far below the 2000 ms delay, so the client gives up first. The request is recorded on
    // arrival, which is why the server still counts one.
    request.setTransferTimeout(200);
    const Received received = awaitTask(send(network, request, "GET"));

    EXPECT_EQ(received.error, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ScriptedServerTest, DropsTheConnectionWithoutAnswering)
{
    server.script("GET", u"/drop"_s, ScriptedReply::drop());

    const Received received = get(u"/drop"_s);

    EXPECT_EQ(received.status, 0);
    EXPECT_EQ(received.error, QNetworkReply::RemoteHostClosedError);
}

TEST_F(ScriptedServerTest, RecordsMultipartParts)
{
    server.script("POST", u"/storage/upload"_s, ScriptedReply::json(200, {}));

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="folder")");
    field.setBody("photos");
    form->append(field);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
        R"(form-data; name="file"; filename="kitchen.png")");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    // The length is given because the data holds a NUL byte, where a plain string would end. The
    // line break and two hyphens near its end resemble the start of a boundary line, at which the
    // part must not be cut.
    const QByteArray image("\x89PNG\r\n\x1a\n\0\r\n--", 14);
    file.setBody(image);
    form->append(file);

    std::unique_ptr<QNetworkReply> reply(
        network.post(QNetworkRequest(server.url(u"/storage/upload"_s)), form));
    // The form has to live as long as the reply that sends it; as its child it is deleted along
    // with it.
    form->setParent(reply.get());
    ASSERT_TRUE(testsupport::waitUntil([&] { return reply->isFinished(); }));

    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest &recorded = server.requests().first();
    ASSERT_EQ(recorded.parts.size(), 2);
    // part() is checked for null before the lines below dereference it.
    ASSERT_NE(recorded.part(u"folder"_s), nullptr);
    EXPECT_EQ(recorded.part(u"folder"_s)->data, "photos");
    EXPECT_TRUE(recorded.part(u"folder"_s)->fileName.isEmpty());
    const auto *filePart = recorded.part(u"file"_s);
    ASSERT_NE(filePart, nullptr);
    EXPECT_EQ(filePart->fileName, u"kitchen.png"_s);
    EXPECT_EQ(filePart->contentType, "image/png");
    EXPECT_EQ(filePart->data, image);
}

TEST_F(ScriptedServerTest, AnswersMalformedBytesWithBadRequest)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    // Blocking works here because the system completes the connection for a listening port without
    // the server's event loop. The answer needs that loop, hence waitUntil below.
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("NOT A REQUEST\r\n\r\n");

    QByteArray answer;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The answer may come in pieces, so it is gathered until the blank line that ends the
        // head.
        answer += socket.readAll();
        return answer.contains("\r\n\r\n");
    }));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 400 "));
    // Bytes that never became a request leave no record.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
