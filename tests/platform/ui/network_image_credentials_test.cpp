/*
 * Checks which requests of the image loader carry the session's Authorization header, by loading
 * pictures from two scripted servers and reading back the requests they recorded. The fixture
 * registers the backend's origin with the loader, along with a callback that supplies the current
 * token. The tests then vary the server, host name, token and redirects, waiting for each load to
 * end before they look at its header.
 */
#include "ui/network_image_loader.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace networkimagecredentialstest {

// Encodes a real picture in memory, so that a load can succeed without a file on disk.
QByteArray smallPng()
{
    QImage image(QSize(4, 4), QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Two servers on the loopback: the backend, and another address on another port.
class PictureCredentials : public testing::Test {
protected:
    void SetUp() override
    {
        // Both servers offer the same picture at the same path, so a difference in the header
        // comes from the address alone.
        for (testsupport::ScriptedServer *server : { &backend, &elsewhere })
            server->script("GET", u"/p.png"_s,
                testsupport::ScriptedReply::bytes(200, smallPng(), "image/png"));
        // The callback reads the member each time it is called, so a test can sign out or in by
        // changing token after the set-up.
        loader.setCredentials(
            { .origin = backend.url(u"/api/v1"_s), .authorization = [this] { return token; } });
    }

    // Loads `url` and gives what the server saw of it.
    QByteArray authorizationSeenBy(testsupport::ScriptedServer &server, const QUrl &url)
    {
        // Counting first makes the wait below end on this load's request and not on one left by an
        // earlier call.
        const qsizetype before = server.requests().size();
        loader.load(url.toString(), url);
        EXPECT_TRUE(server.waitForRequests(before + 1));
        // Either outcome ends the wait, so no load is still running when the next one starts.
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return loader.inMemory(url.toString()) || loader.hasFailed(url.toString()); }));
        // A failed EXPECT does not leave the function, so the list may still be empty here, and
        // last() must not be called on it.
        return server.requests().isEmpty() ? QByteArray()
                                           : server.requests().last().header("Authorization");
    }

    testsupport::ScriptedServer backend;
    testsupport::ScriptedServer elsewhere;
    // Empty means signed out.
    std::optional<QByteArray> token = QByteArray("Bearer session-token");
    // Declared last and so destroyed first, while the token its callback reads still exists.
    ui::NetworkImageLoader loader { std::make_shared<http::Client>(), nullptr, QSize(64, 64) };
};

TEST_F(PictureCredentials, GoOnlyToTheBackendsOwnOrigin)
{
    EXPECT_EQ(authorizationSeenBy(backend, backend.url(u"/p.png"_s)), "Bearer session-token");
    EXPECT_TRUE(loader.inMemory(backend.url(u"/p.png"_s).toString()));
    // Another port of the same host is another origin.
    EXPECT_EQ(authorizationSeenBy(elsewhere, elsewhere.url(u"/p.png"_s)), QByteArray());
    // The same server and port under another host name: the request does reach the backend, yet it
    // counts as another origin and carries no token.
    QUrl otherHost = backend.url(u"/p.png"_s);
    otherHost.setHost(u"localhost"_s);
    EXPECT_EQ(authorizationSeenBy(backend, otherHost), QByteArray());
    for (const testsupport::RecordedRequest &request : backend.requests())
        EXPECT_FALSE(request.query.toString().contains(u"session-token"_s));
}

TEST_F(PictureCredentials, AreNotSentWhileSignedOutNorCarriedAcrossARedirect)
{
    token.reset();
    EXPECT_EQ(authorizationSeenBy(backend, backend.url(u"/p.png"_s)), QByteArray());
    token = QByteArray("Bearer session-token");
    backend.script("GET", u"/moved.png"_s,
        testsupport::ScriptedReply::json(302, {}).withHeader(
            "Location", elsewhere.url(u"/p.png"_s).toEncoded()));
    const QUrl moved = backend.url(u"/moved.png"_s);
    // Loaded directly, since the helper waits on one server and this load visits both.
    loader.load(moved.toString(), moved);
    ASSERT_TRUE(elsewhere.waitForRequests(1));
    EXPECT_EQ(backend.requests().last().header("Authorization"), "Bearer session-token");
    EXPECT_EQ(elsewhere.requests().last().header("Authorization"), QByteArray());
    // The picture is kept under the address that was asked for, not the one it was redirected to.
    EXPECT_TRUE(testsupport::waitUntil([&] { return loader.inMemory(moved.toString()); }));
}

} // namespace networkimagecredentialstest
