#include "backend_process.h"

#include "support/wait.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

struct BadBodyCase {
    const char *name;
    const char *method;
    const char *path;
    QByteArray body;
    int status;
};

class BadInput : public testing::TestWithParam<BadBodyCase> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        token = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
    static inline QString token;
};

TEST_P(BadInput, GetsAnErrorEnvelopeAndTheServerGoesOn)
{
    const BadBodyCase &c = GetParam();
    const Reply reply = shared->send(c.method, QString::fromUtf8(c.path), c.body, token);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.left(300).toStdString();
    ASSERT_TRUE(reply.json.is_object());
    EXPECT_EQ(reply.json["success"], false);
    EXPECT_TRUE(reply.json["message"].is_string());
    EXPECT_TRUE(reply.json["error_code"].is_string());
    EXPECT_TRUE(reply.json["errors"].is_object());
    EXPECT_EQ(shared->get(u"/system/health"_s, {}).status, 200);
}

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

QByteArray jsonOfSize(qsizetype size)
{
    QByteArray body = R"({"name":")";
    body += QByteArray(size - body.size() - 2, 'x');
    return body + "\"}";
}

INSTANTIATE_TEST_SUITE_P(Backend, BadInput,
    testing::Values(BadBodyCase { "malformedJson", "POST", "/clients", "{\"name\":", 400 },
        BadBodyCase { "notJsonAtAll", "PUT", "/clients/1", "name=x", 400 },
        BadBodyCase { "arrayWhereAnObjectIsNeeded", "POST", "/clients", "[1,2,3]", 422 },
        BadBodyCase { "textWhereAnObjectIsNeeded", "POST", "/projects", "\"x\"", 422 },
        BadBodyCase { "nestingTooDeep", "POST", "/clients", "{\"a\":" + nested(100000) + "}", 400 },
        BadBodyCase {
            "jsonOverTenMegabytes", "POST", "/clients", jsonOfSize(10 * 1024 * 1024 + 1), 413 },
        BadBodyCase { "loginFieldsOfTheWrongType", "POST", "/auth/login",
            R"({"email":["a"],"password":{"x":1}})", 422 },
        BadBodyCase { "unknownMethod", "OPTIONS", "/clients", "", 405 },
        BadBodyCase { "outsideTheApi", "GET", "/../../etc/passwd", "", 404 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BackendLimits, AJsonBodyOfTenMegabytesIsAccepted)
{
    BackendProcess backend;
    const QString token = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    // A kitchen's drawing of ten walls, each a stored document of just under a megabyte.
    const Json project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Oak" } }, token).data();
    const qsizetype size = 10 * 1024 * 1024;
    const QByteArray wallStart = R"({"name":")";
    const QByteArray wallEnd = "\"}";
    QByteArray body = R"({"walls":[)";
    qsizetype left = size - body.size() - 2 - 9;
    for (int wall = 0; wall < 10; ++wall) {
        const qsizetype fill = left / (10 - wall) - wallStart.size() - wallEnd.size();
        body += (wall ? "," : "") + wallStart + QByteArray(fill, 'x') + wallEnd;
        left -= fill + wallStart.size() + wallEnd.size();
    }
    body += "]}";
    ASSERT_EQ(body.size(), size);
    const Reply reply = backend.send("PUT",
        u"/projects/"_s + QString::fromStdString(project.value("id", "")) + u"/layout"_s, body,
        token);
    EXPECT_EQ(reply.status, 200) << reply.bytes.left(200).toStdString();
}

enum class ReadUntil { FirstBytes, Closed };

// Sends a request head and gives the first bytes of the answer, or all of it until the server
// closed the connection.
QByteArray answerToHead(
    const BackendProcess &backend, const QByteArray &head, ReadUntil until = ReadUntil::FirstBytes)
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, QUrl(backend.baseUrl()).port());
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(head);
    QByteArray answer;
    testsupport::waitUntil([&] {
        socket.waitForReadyRead(50);
        answer += socket.readAll();
        const bool closed = socket.state() != QAbstractSocket::ConnectedState;
        return closed || (until == ReadUntil::FirstBytes && !answer.isEmpty());
    });
    return answer + socket.readAll();
}

TEST(BackendLimits, AnOversizedUploadIsRefusedBeforeItsBodyIsSent)
{
    BackendProcess backend;
    const QByteArray answer = answerToHead(backend,
        "POST /api/v1/storage/upload HTTP/1.1\r\nHost: x\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\n"
        "Content-Length: 52428801\r\n\r\n");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("payload_too_large"));
    EXPECT_EQ(backend.get(u"/system/health"_s, {}).status, 200);
}

TEST(BackendLimits, AChunkedBodyIsRefusedWithoutBeingBuffered)
{
    BackendProcess backend;
    const QByteArray answer = answerToHead(backend,
        "POST /api/v1/clients HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
        "5\r\nhello\r\n");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 411")) << answer.toStdString();
}

TEST(BackendLimits, AnOversizedHeadIsRefused)
{
    BackendProcess backend;
    const QByteArray answer = answerToHead(
        backend, "GET /api/v1/system/health HTTP/1.1\r\nX-Filler: " + QByteArray(70000, 'x'));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 431")) << answer.left(100).toStdString();
}

struct MalformedHeadCase {
    const char *name;
    QByteArray head;
};

class MalformedHead : public testing::TestWithParam<MalformedHeadCase> {
protected:
    static void SetUpTestSuite() { shared = new BackendProcess(); }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
};

TEST_P(MalformedHead, IsAnsweredBadRequestAndTheConnectionClosed)
{
    const QByteArray answer = answerToHead(*shared, GetParam().head, ReadUntil::Closed);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 400 Bad Request\r\n")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nConnection: close\r\n"));
    const qsizetype body = answer.indexOf("\r\n\r\n");
    const Json envelope = Json::parse(answer.mid(body + 4).toStdString(), nullptr, false);
    ASSERT_TRUE(envelope.is_object()) << answer.toStdString();
    EXPECT_EQ(envelope.value("success", true), false);
    EXPECT_EQ(envelope.value("error_code", ""), "bad_request");
    EXPECT_TRUE(envelope.value("message", Json()).is_string());
    EXPECT_EQ(shared->get(u"/system/health"_s, {}).status, 200);
}

const QByteArray kRequestLine = "GET /api/v1/system/health HTTP/1.1\r\n";

INSTANTIATE_TEST_SUITE_P(Backend, MalformedHead,
    testing::Values(MalformedHeadCase { "aWordAlone", "HELLO\r\n\r\n" },
        MalformedHeadCase { "noVersionAndNoBlankLine", "GET /x\r\n" },
        MalformedHeadCase { "anotherProtocol", "GET /x FTP/1.0\r\n\r\n" },
        MalformedHeadCase { "anotherHttpVersion", "GET /x HTTP/2.0\r\nHost: x\r\n\r\n" },
        MalformedHeadCase { "aBlankInTheTarget", "GET /x?a=b c HTTP/1.1\r\nHost: x\r\n\r\n" },
        MalformedHeadCase { "aControlInTheTarget", "GET /a\x01b HTTP/1.1\r\nHost: x\r\n\r\n" },
        MalformedHeadCase { "twoBlanksAfterTheMethod", "GET  /x HTTP/1.1\r\nHost: x\r\n\r\n" },
        MalformedHeadCase { "aHeaderWithoutColon", kRequestLine + "Host: x\r\nNoColon\r\n\r\n" },
        MalformedHeadCase { "aBlankBeforeTheColon", kRequestLine + "Host : x\r\n\r\n" },
        MalformedHeadCase { "aHeaderWithoutName", kRequestLine + ": x\r\n\r\n" },
        MalformedHeadCase { "aFoldedHeader", kRequestLine + "X-A: a\r\n b\r\n\r\n" },
        MalformedHeadCase { "aControlInAValue", kRequestLine + "X-A: a\x01b\r\n\r\n" },
        MalformedHeadCase { "aCarriageReturnInAValue", kRequestLine + "X-A: a\rX-B: b\r\n\r\n" },
        MalformedHeadCase { "bareLineFeeds", "GET /api/v1/system/health HTTP/1.1\nHost: x\n\n" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BackendHeads, AnEmptyLineBeforeTheRequestLineIsPassedOver)
{
    BackendProcess backend;
    const QByteArray answer = answerToHead(backend, "\r\n" + kRequestLine + "Host: x\r\n\r\n");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.toStdString();
}

TEST(BackendLogs, NeverHoldPasswordsOrTokens)
{
    BackendProcess backend;
    const QString token = backend.registerUser(u"ann@example.com"_s, u"very-secret-pass"_s);
    backend.json("POST", u"/auth/login"_s,
        Json { { "email", "ann@example.com" }, { "password", "very-secret-pass" } });
    backend.get(u"/auth/user?token="_s + token, token);
    const QByteArray log = backend.log();
    EXPECT_TRUE(log.contains("POST /api/v1/auth/login 200"));
    EXPECT_FALSE(log.contains("very-secret-pass"));
    EXPECT_FALSE(log.contains(token.toUtf8()));
}

TEST(BackendStop, EndsCleanlyOnSigterm)
{
    BackendProcess backend;
    backend.stop();
    EXPECT_TRUE(backend.log().contains("stopped"));
}

} // namespace
