/*
 * Checks how links from outside become locations inside the app, and how a second start hands its
 * link to the one already running. A link travels from `forwardToRunning` over a local socket to
 * the listening `DeepLinks`, then to the service, which maps it and moves the router. The fixture
 * builds that whole chain with a socket in a temporary folder. Some tests skip the socket and call
 * `handleDeepLink` directly. The last suite looks at the socket's own access rights.
 */
#include "core/services/deep_link_service.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "plugins/deep_links.h"
#include "router/router.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace deeplinktest {

struct TargetCase {
    const char *name;
    const char *link;
    const char *target;
};

class DeepLinkTarget : public testing::TestWithParam<TargetCase> { };

// The mapping is static and needs no router, so these cases check the address alone, not whether a
// page exists for it.
TEST_P(DeepLinkTarget, MapsTheLinkToAnInAppLocation)
{
    const TargetCase &c = GetParam();
    EXPECT_EQ(
        DeepLinkService::targetOf(QUrl(QString::fromUtf8(c.link))), QString::fromUtf8(c.target));
}

INSTANTIATE_TEST_SUITE_P(Links, DeepLinkTarget,
    testing::Values(
        TargetCase { "customHostIsFirstSegment", "torvanel://projects/42", "/projects/detail/42" },
        TargetCase { "customHostWithSlashOnly", "torvanel://dashboard/", "/dashboard" },
        TargetCase { "customWithoutHost", "torvanel:/settings", "/settings" },
        TargetCase { "bareCustomLink", "torvanel:", "/" },
        TargetCase { "webLinkKeepsQuery", "https://app.torvanel.com/invoices/7?tab=payments",
            "/invoices/detail/7?tab=payments" },
        TargetCase { "notAnId", "https://app.torvanel.com/projects/new", "/projects/new" },
        TargetCase { "doubledSlashes", "https://app.torvanel.com//quotes//9", "/quotes/detail/9" },
        TargetCase { "fragmentDropped", "torvanel://calendar/week#today", "/calendar/week" },
        // The way back from an outside service's sign-in in the browser.
        TargetCase { "serviceReturnKeepsQuery",
            "torvanel://settings/companycam?companycam_connected=true",
            "/settings/companycam?companycam_connected=true" },
        TargetCase { "webLinkWithoutPath", "https://app.torvanel.com", "/" }),
    [](const auto &info) { return std::string(info.param.name); });

/// A router whose redirect sends everything but the sign-in page there, as a signed-out
/// session's would, and a link relay on a socket of the test's own.
class DeepLinkServiceTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The socket path needs the folder,
    // and the service takes the router and the links, so it must come after both and go before
    // them.
    testsupport::TemporaryDataFolder folder;
    // Read by the redirect each time it runs, so a test can change it after the router has been
    // built.
    bool signedIn = true;
    router::Router router { routes(),
        { .initialLocation = u"/dashboard"_s,
            .redirect = [this](const router::RouteState &state) -> std::optional<QString> {
                // The sign-in page must be let through, or the redirect would send it to itself
                // again.
                if (signedIn || state.uri.path() == u"/auth/login"_s)
                    return std::nullopt;
                return u"/auth/login"_s;
            } } };
    plugins::DeepLinks links { folder.filePath(u"links"_s) };
    DeepLinkService service { router, &links };
    int navigations = 0;

    DeepLinkServiceTest()
    {
        // Connected before the service starts. Tests compare the count before and after a step
        // rather than relying on its absolute value.
        QObject::connect(&router, &router::Router::stateChanged, [this] { ++navigations; });
        // Initialised before the socket listens, so that no link can arrive ahead of the service.
        service.initialize();
        // An ASSERT cannot be used here, because it returns from the function and a constructor
        // does not allow that.
        EXPECT_TRUE(links.listen());
    }

    static std::vector<router::Route> routes()
    {
        const auto page
            = [](const router::RouteState &state) { return new QLabel(state.matchedLocation); };
        // The charge page has a route on purpose: without one, a link that fails to open it would
        // prove nothing about the refusal.
        return { { .path = u"/dashboard"_s, .builder = page },
            { .path = u"/auth/login"_s, .builder = page },
            { .path = u"/projects/detail/:id"_s, .builder = page },
            { .path = u"/payments/charge"_s, .builder = page } };
    }

    // Includes the query, so comparing it also shows that parameters survived the trip.
    QString location() const { return router.state().uri.toString(QUrl::FullyEncoded); }
};

TEST_F(DeepLinkServiceTest, ALinkFromASecondStartNavigates)
{
    // Stands for a second process: it shares the socket path but does not listen, it only
    // forwards.
    plugins::DeepLinks secondStart { folder.filePath(u"links"_s) };
    ASSERT_TRUE(secondStart.forwardToRunning(u"torvanel://projects/42?from=mail"_s));
    // The link arrives through the event loop, so the location changes some time after the forward
    // has returned.
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return location() == u"/projects/detail/42?from=mail"_s; }));
}

TEST_F(DeepLinkServiceTest, TheCurrentLocationIsNotVisitedAgain)
{
    service.handleDeepLink(QUrl(u"torvanel://projects/42"_s));
    const int before = navigations;
    // Another scheme and a trailing slash, yet it maps to the same /projects/detail/42, so the
    // router must not report a new state.
    service.handleDeepLink(QUrl(u"https://app.torvanel.com/projects/42/"_s));
    EXPECT_EQ(navigations, before);
}

// A charge page takes its amount and client from its address, so a link from outside could
// start a charge nobody confirmed.
TEST_F(DeepLinkServiceTest, ACardChargeIsNeverOpenedFromALink)
{
    // The last link names the charge page only once its doubled and trailing slashes are tidied,
    // so the refusal has to judge the mapped location and not the link's text.
    for (const QString &link : { u"torvanel://payments/charge?amount=150.0&clientId=7"_s,
             u"https://app.torvanel.com/payments/charge"_s,
             u"https://app.torvanel.com//payments//charge/?amount=1"_s }) {
        service.handleDeepLink(QUrl(link));
        EXPECT_EQ(location(), u"/dashboard"_s) << link.toStdString();
    }
    // A refused link must not stop later ones from working.
    service.handleDeepLink(QUrl(u"torvanel://projects/42"_s));
    EXPECT_EQ(location(), u"/projects/detail/42"_s);
}

TEST_F(DeepLinkServiceTest, TheRedirectDecidesWhatASignedOutUserSees)
{
    signedIn = false;
    // The link is not refused here; the router's redirect turns the navigation into the sign-in
    // page.
    service.handleDeepLink(QUrl(u"torvanel://projects/42"_s));
    EXPECT_EQ(router.state().uri.path(), u"/auth/login"_s);
}

TEST_F(DeepLinkServiceTest, NothingAnswersWhenNoStartListens)
{
    plugins::DeepLinks alone { folder.filePath(u"nobody"_s) };
    // False tells the caller that no running start took the link.
    EXPECT_FALSE(alone.forwardToRunning(u"torvanel://dashboard"_s));
}

TEST_F(DeepLinkServiceTest, AfterDisposeLinksAreIgnored)
{
    service.dispose();
    plugins::DeepLinks secondStart { folder.filePath(u"links"_s) };
    // Disposing the service leaves the socket listening, so the forward still succeeds and only
    // the navigation must stay away.
    ASSERT_TRUE(secondStart.forwardToRunning(u"torvanel://projects/42"_s));
    // That nothing happens can only be shown by watching for a while.
    EXPECT_TRUE(testsupport::holdsFor(
        [this] { return location() == u"/dashboard"_s; }, std::chrono::milliseconds(200)));
}

// A later start reaches the socket whatever the folder it lies in, and nobody else can: either
// the folder keeps others out or the socket itself does.
struct SocketFolderCase {
    const char *name;
    QFile::Permissions folder;
};

class LinkSocketFolder : public testing::TestWithParam<SocketFolderCase> { };

TEST_P(LinkSocketFolder, KeepsTheSocketTheUsersAlone)
{
    testsupport::TemporaryDataFolder root;
    const QString folder = root.filePath(u"run"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Set explicitly and before listening, as the rights a new folder gets depend on the process's
    // umask.
    ASSERT_TRUE(QFile::setPermissions(folder, GetParam().folder));
    const QString name = folder + u"/links"_s;
    plugins::DeepLinks links { name };
    ASSERT_TRUE(links.listen());
    QList<QUrl> received;
    QObject::connect(&links, &plugins::DeepLinks::linkReceived,
        [&received](const QUrl &link) { received.append(link); });

    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Read after `listen`, so the check sees the rights as they are while the socket is in use.
    const bool folderKeepsOthersOut = !(QFileInfo(folder).permissions() & others);
    const bool socketKeepsOthersOut = !(QFileInfo(name).permissions() & others);
    // One barrier is enough. A socket inside a folder closed to others may itself be open, while
    // an open folder needs a closed socket.
    EXPECT_TRUE(folderKeepsOthersOut || socketKeepsOthersOut);

    // The limits on others must not shut out the same user's next start.
    plugins::DeepLinks secondStart { name };
    ASSERT_TRUE(secondStart.forwardToRunning(u"torvanel://projects/42"_s));
    EXPECT_TRUE(testsupport::waitUntil([&received] { return !received.isEmpty(); }));
    // Stops the test before `front()`, which must not be called on an empty list, if no link came.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.front(), QUrl(u"torvanel://projects/42"_s));
}

// The first folder shuts out group and others by itself. The other two let them in, so there the
// socket's own rights have to do it.
INSTANTIATE_TEST_SUITE_P(Folders, LinkSocketFolder,
    testing::Values(
        SocketFolderCase { "theUsersOwn", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner },
        SocketFolderCase { "readableByAll",
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther },
        SocketFolderCase { "writableByAll",
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace deeplinktest
