/*
 * Checks the desktop plug-ins one by one, and the registry that hands them out by name. The
 * launcher, the file opener and the connectivity plug-in take a function in place of the system
 * call, so these tests record what would be opened, or set the network state, without touching the
 * desktop. The time zone, the secure storage and one connectivity test run against the machine
 * itself and therefore expect only what holds on any of them.
 */
#include "plugins/connectivity.h"
#include "plugins/desktop_plugins.h"
#include "plugins/local_file_opener.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/secure_storage_plugin.h"
#include "plugins/time_zone.h"
#include "plugins/url_launcher.h"

#include "secure_storage/secure_storage.h"

#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace plugins {

// GoogleTest finds this through the namespace of its argument, so it has to stay in the namespace
// of ConnectionKind. It puts the kind's number into failure messages.
void PrintTo(ConnectionKind kind, std::ostream *out)
{
    *out << "ConnectionKind(" << int(kind) << ')';
}

} // namespace plugins

namespace {

QString nameOf(const char *name)
{
    return QString::fromLatin1(name);
}

TEST(DesktopPlugins, RegistersTheBuiltOnesAndMarksMissingFacilitiesUnavailable)
{
    // Declared before the registry and so destroyed after it.
    QObject owner;
    plugins::Registry registry;
    plugins::registerDesktopPlugins(registry, &owner);

    for (const char *name :
        { plugins::names::kConnectivity, plugins::names::kSecureStorage, plugins::names::kTimeZone,
            plugins::names::kUrlLauncher, plugins::names::kLocalFileOpener })
        EXPECT_TRUE(registry.isAvailable(nameOf(name))) << name;
    // These names are registered too, but as unavailable: find() returns an entry while
    // isAvailable() says no. A name that was never registered is also answered with false, so only
    // find() tells the two apart.
    for (const char *name :
        { plugins::names::kPushMessaging, plugins::names::kAppleSignIn, plugins::names::kContacts,
            plugins::names::kInAppReview, plugins::names::kVideoPlayback }) {
        EXPECT_NE(registry.find(nameOf(name)), nullptr) << name;
        EXPECT_FALSE(registry.isAvailable(nameOf(name))) << name;
    }
    EXPECT_FALSE(registry.isAvailable(u"never_registered"_s));
    EXPECT_NE(registry.get<plugins::UrlLauncher>(nameOf(plugins::names::kUrlLauncher)), nullptr);
    // The name alone is not enough: asking for an entry as another type gives null, not a wrongly
    // cast pointer.
    EXPECT_EQ(registry.get<plugins::TimeZone>(nameOf(plugins::names::kUrlLauncher)), nullptr);
}

struct LinkCase {
    const char *name;
    const char *url;
    bool opens;
};

class UrlLauncherLinks : public testing::TestWithParam<LinkCase> { };

TEST_P(UrlLauncherLinks, OpensOnlyWebCalendarMailAndPhoneLinks)
{
    QList<QUrl> opened;
    // Stands in for the system's opener and reports success, so a refusal can only come from the
    // launcher's own check.
    plugins::UrlLauncher launcher([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    const QUrl url(QString::fromUtf8(GetParam().url));

    // Both calls must agree on a link. One opened link is expected in all, which also shows that
    // canLaunch() opens nothing itself.
    EXPECT_EQ(launcher.canLaunch(url), GetParam().opens);
    EXPECT_EQ(launcher.launch(url), GetParam().opens);
    EXPECT_EQ(opened.size(), GetParam().opens ? 1 : 0);
}

// Web and calendar links need a host. In "webcal:/api/v1/f/3b9c.ics" the single slash makes
// everything after the scheme a path, so the host is empty and the link is refused. "mailto:" and
// "tel:" links have no host by their form and still pass.
INSTANTIATE_TEST_SUITE_P(Schemes, UrlLauncherLinks,
    testing::Values(LinkCase { "https", "https://example.test/auth?redirect_to=x", true },
        LinkCase { "mail", "mailto:someone@example.test", true },
        LinkCase { "phone", "tel:+5511999999999", true },
        LinkCase { "calendarSubscription", "webcal://feeds.example.test/f/3b9c.ics", true },
        LinkCase { "calendarSubscriptionWithoutHost", "webcal:/api/v1/f/3b9c.ics", false },
        LinkCase { "localFile", "file:///etc/passwd", false },
        LinkCase { "customScheme", "torvanel://projects/1", false },
        LinkCase { "webWithoutHost", "http:/nohost", false },
        LinkCase { "script", "javascript:alert(1)", false }),
    [](const auto &info) { return std::string(info.param.name); });

struct LocalFileCase {
    const char *name;
    /// Relative to a folder holding "own/plan.pdf", "own/sub/", "own/link.pdf" (to
    /// "other/secret.txt"), "other/secret.txt" and "owner/plan.pdf"; the folder named is "own".
    const char *path;
    bool opens;
};

class LocalFileOpenerFiles : public testing::TestWithParam<LocalFileCase> { };

// Builds the same small tree for each case, so that each refused path but the missing one names
// something that exists. The refusal then comes from where it lies or what it is.
TEST_P(LocalFileOpenerFiles, OpensOnlyAFileInsideTheNamedFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(u"own/sub"_s) && dir.mkpath(u"other"_s));
    ASSERT_TRUE(dir.mkpath(u"owner"_s));
    for (const QString &name : { u"own/plan.pdf"_s, u"other/secret.txt"_s, u"owner/plan.pdf"_s }) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The link's own path lies inside "own" and only its target lies outside.
    ASSERT_TRUE(QFile::link(dir.filePath(u"other/secret.txt"_s), dir.filePath(u"own/link.pdf"_s)));
    QList<QUrl> opened;
    plugins::LocalFileOpener opener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });

    EXPECT_EQ(opener.open(dir.filePath(QString::fromUtf8(GetParam().path)), dir.filePath(u"own"_s)),
        GetParam().opens);
    // The URL is compared as well as the result: for "own/sub/../plan.pdf" the opener must pass on
    // the resolved "own/plan.pdf", not the path it was given.
    EXPECT_EQ(opened,
        GetParam().opens ? QList<QUrl> { QUrl::fromLocalFile(dir.filePath(u"own/plan.pdf"_s)) }
                         : QList<QUrl> {});
}

// "owner/plan.pdf" begins with the same letters as the folder "own", so a plain comparison of path
// beginnings would let it through; the match has to end at a separator.
INSTANTIATE_TEST_SUITE_P(Paths, LocalFileOpenerFiles,
    testing::Values(LocalFileCase { "fileInTheFolder", "own/plan.pdf", true },
        LocalFileCase { "throughParentAndBack", "own/sub/../plan.pdf", true },
        LocalFileCase { "missingFile", "own/gone.pdf", false },
        LocalFileCase { "theFolderItself", "own", false },
        LocalFileCase { "aFolderInside", "own/sub", false },
        LocalFileCase { "outsideThroughParent", "own/../other/secret.txt", false },
        LocalFileCase { "linkToOutside", "own/link.pdf", false },
        LocalFileCase { "anotherFolder", "other/secret.txt", false },
        LocalFileCase { "folderNamedLikeItsStart", "owner/plan.pdf", false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LocalFileOpener, AFileTheSystemCannotOpenIsReportedAsNotOpened)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile file(root.filePath(u"plan.pdf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file exists and lies in the folder, so the false can only come from this function, and
    // open() has to pass it on.
    plugins::LocalFileOpener opener([](const QUrl &) { return false; });
    EXPECT_FALSE(opener.open(file.fileName(), root.path()));
}

TEST(Connectivity, SignalsOnlyRealChanges)
{
    QList<plugins::ConnectionKind> now { plugins::ConnectionKind::Wifi };
    // Captures by reference, so assigning to now changes what the next look finds.
    plugins::Connectivity connectivity([&] { return now; });
    QSignalSpy changed(&connectivity, &plugins::Connectivity::changed);

    // The first look only sets the starting point and signals nothing. The second finds None in
    // place of Wifi and signals; the third finds None again and stays silent, which leaves one
    // signal.
    connectivity.refresh();
    now = { plugins::ConnectionKind::None };
    connectivity.refresh();
    connectivity.refresh();

    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().first().value<QList<plugins::ConnectionKind>>(),
        QList<plugins::ConnectionKind> { plugins::ConnectionKind::None });
    EXPECT_EQ(
        connectivity.check(), QList<plugins::ConnectionKind> { plugins::ConnectionKind::None });
}

// A reader that built its state from the first check hears of a change made before the first poll.
TEST(Connectivity, SignalsAChangeSinceTheFirstCheck)
{
    QList<plugins::ConnectionKind> now { plugins::ConnectionKind::Wifi };
    plugins::Connectivity connectivity([&] { return now; });
    QSignalSpy changed(&connectivity, &plugins::Connectivity::changed);

    // Here check() sets the starting point, not refresh(). If it did not, the refresh below would
    // count as the first look and the change would go unsignalled.
    EXPECT_EQ(connectivity.check(), now);
    now = { plugins::ConnectionKind::None };
    connectivity.refresh();

    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().first().value<QList<plugins::ConnectionKind>>(), now);
}

// The first look (the interfaces) and the looks after the first poll (the system's backend, where
// there is one) both answer.
TEST(Connectivity, ThisMachineAnswersWithAtLeastOneKind)
{
    plugins::Connectivity connectivity;
    EXPECT_FALSE(connectivity.check().isEmpty());
    connectivity.refresh();
    EXPECT_FALSE(connectivity.check().isEmpty());
}

TEST(TimeZone, LocalZoneIsAKnownIdentifier)
{
    plugins::TimeZone zone;
    const QString local = zone.localTimeZone();
    // An identifier that the time zone database does not know would give an invalid QTimeZone.
    EXPECT_TRUE(QTimeZone(local.toUtf8()).isValid()) << local.toStdString();
    EXPECT_TRUE(zone.availableTimeZones().contains(u"America/Sao_Paulo"_s));
}

// Whether or not this machine has a credential service, the plug-in keeps what it is given.
TEST(SecureStoragePlugin, KeepsValuesOnThisMachine)
{
    testsupport::TemporaryDataFolder folder;
    plugins::SecureStoragePlugin plugin(u"torvanel-tests"_s, folder.filePath(u"session.json"_s));
    // A new key for each run, since a credential service outlasts the test and a fixed key could
    // meet a value left by an earlier one.
    const QString key = u"probe-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);

    awaitTask(plugin.storage().write(key, u"token"_s));
    EXPECT_EQ(awaitTask(plugin.storage().read(key)), u"token"_s);
    // Also clears away what the test wrote. A removed key must then read as nothing, not as an
    // empty text.
    awaitTask(plugin.storage().remove(key));
    EXPECT_EQ(awaitTask(plugin.storage().read(key)), std::nullopt);
}

} // namespace
