#include "core/services/windows_update_service.h"

#include "core/utils/time/app_clock.h"

#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "http/client.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace windowsupdatetest {

using testsupport::ScriptedReply;

struct VersionCase {
    const char *name;
    const char *tag;
    const char *version;
    const char *build;
    bool newer;
};

class ReleaseVersion : public testing::TestWithParam<VersionCase> { };

TEST_P(ReleaseVersion, ComparesThreePartsThenBuilds)
{
    const VersionCase &c = GetParam();
    EXPECT_EQ(isNewerRelease(QString::fromUtf8(c.tag), QString::fromUtf8(c.version),
                  QString::fromUtf8(c.build)),
        c.newer);
}

INSTANTIATE_TEST_SUITE_P(Tags, ReleaseVersion,
    testing::Values(VersionCase { "laterBuild", "1.8.0-build212", "1.8.0", "211", true },
        VersionCase { "laterBuildWithV", "v1.8.0-build212", "1.8.0", "211", true },
        VersionCase { "sameBuild", "1.8.0-build212", "1.8.0", "212", false },
        VersionCase { "olderVersion", "1.8.0-build212", "1.8.1", "1", false },
        VersionCase { "missingPartIsZero", "1.9", "1.8.7", "0", true },
        VersionCase { "noBuildSuffixIsBuildZero", "1.8.0", "1.8.0", "5", false },
        VersionCase { "installedBuildNotANumber", "1.8.0-build1", "1.8.0", "x", true },
        VersionCase { "fourthPartIgnored", "1.8.0.9", "1.8.0", "0", false },
        VersionCase { "notComparable", "1.8.0-rc1", "1.7.0", "0", false }),
    [](const auto &info) { return std::string(info.param.name); });

struct AssetCase {
    const char *name;
    const char *assets;
    QString url;
    std::optional<qint64> size;
};

class InstallerAsset : public testing::TestWithParam<AssetCase> { };

TEST_P(InstallerAsset, PicksTheProductInstaller)
{
    const AssetCase &c = GetParam();
    const auto release = nlohmann::ordered_json::parse(
        std::string(R"({"tag_name":"v1.8.0","body":"Notes","assets":)") + c.assets + "}");
    const UpdateInfo info = UpdateInfo::fromGitHubRelease(release);
    EXPECT_EQ(info.releaseTag, u"1.8.0"_s);
    EXPECT_EQ(info.notes, u"Notes"_s);
    EXPECT_EQ(info.installerUrl, c.url);
    EXPECT_EQ(info.installerSize, c.size);
}

INSTANTIATE_TEST_SUITE_P(Releases, InstallerAsset,
    testing::Values(AssetCase { "productNameWins",
                        R"([{"name":"Other-Setup.exe","browser_download_url":"u1","size":1},
                            {"name":"Torvanel-1.8.0-Setup.exe","browser_download_url":"u2","size":2},
                            {"name":"Z-Setup.exe","browser_download_url":"u3","size":3}])",
                        u"u2"_s, 2 },
        AssetCase { "lastQualifyingOtherwise",
            R"([{"name":"A-Setup.exe","browser_download_url":"u1","size":1},
                {"name":"B-Setup.exe","browser_download_url":"u2"}])",
            u"u2"_s, std::nullopt },
        AssetCase { "onlyAZip", R"([{"name":"Torvanel.zip","browser_download_url":"u1"}])", u""_s,
            std::nullopt },
        AssetCase { "noAssets", "null", u""_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UpdateSize, MegabytesWithOneDecimal)
{
    EXPECT_EQ(fileSizeFormatted(5347737), u"5.1 MB"_s);
    EXPECT_EQ(
        fileSizeFormatted(5347737, QLocale(QLocale::Portuguese, QLocale::Brazil)), u"5,1 MB"_s);
    EXPECT_EQ(fileSizeFormatted(5347737, QLocale(QLocale::Spanish)), u"5,1 MB"_s);
    EXPECT_EQ(fileSizeFormatted(std::nullopt), u""_s);
}

class RecordingLauncher final : public InstallerLauncher {
public:
    QString program;
    QStringList arguments;
    std::optional<int> exitCode;
    bool startDetached(const QString &path, const QStringList &args) override
    {
        program = path;
        arguments = args;
        return true;
    }
    void exitApplication(int code) override { exitCode = code; }
};

class AcceptingVerifier final : public InstallerVerifier {
public:
    QStringList verified;
    void verify(const QString &filePath, const QString &) override { verified.append(filePath); }
};

/// The release feed and the installer downloads on a scripted server; the installed build is
/// 1.8.0 build 211.
class WindowsUpdateServiceTest : public testing::Test {
protected:
    testsupport::ScriptedServer server;
    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<InstallerVerifier> verifier = std::make_shared<RefusingInstallerVerifier>();
    WindowsUpdateService::Settings settings { .organisation = u"maker"_s,
        .repository = u"app"_s,
        .publisher = u"Maker Ltd"_s,
        .downloadFolder = folder.filePath(u"updates"_s),
        .installedVersion = u"1.8.0"_s,
        .installedBuildNumber = u"211"_s,
        .httpsOnly = false };

    WindowsUpdateService service(bool httpsOnly = false)
    {
        WindowsUpdateService::Settings chosen = settings;
        chosen.httpsOnly = httpsOnly;
        return { chosen,
            std::make_shared<http::Client>(
                http::BaseOptions { .baseUrl = server.url().toString() }),
            clock, verifier, launcher };
    }

    UpdateCheckResult check() { return testsupport::awaitTask(updater.checkForUpdate()); }

    UpdateInfo installer(std::optional<qint64> size)
    {
        return { u"1.9.0-build3"_s, server.url(u"/files/setup.exe"_s).toString(), std::nullopt,
            size };
    }

    QString installerPath() const
    {
        return QDir(settings.downloadFolder).filePath(u"Torvanel-1.9.0-build3-Setup.exe"_s);
    }

    void writeInstaller(const QByteArray &bytes)
    {
        QDir().mkpath(settings.downloadFolder);
        QFile file(installerPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    WindowsUpdateService updater = service();
};

const QString kLatest = u"/repos/maker/app/releases/latest"_s;

ScriptedReply release(const char *tag)
{
    return ScriptedReply::bytes(200,
        QByteArray(R"({"tag_name":")") + tag
            + R"(","assets":[{"name":"Torvanel-Setup.exe","browser_download_url":"https://x.test/s","size":9}]})",
        "application/json");
}

struct FeedCase {
    const char *name;
    ScriptedReply reply;
    UpdateCheckResult result;
};

class ReleaseFeed : public WindowsUpdateServiceTest,
                    public testing::WithParamInterface<FeedCase> { };

TEST_P(ReleaseFeed, AnswersBecomeResults)
{
    server.script("GET", kLatest, GetParam().reply);
    EXPECT_EQ(check(), GetParam().result);
    EXPECT_EQ(updater.state(), GetParam().result);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().header("Accept"), "application/vnd.github+json");
    EXPECT_EQ(server.requests().front().header("User-Agent"), "Torvanel-App");
}

INSTANTIATE_TEST_SUITE_P(Answers, ReleaseFeed,
    testing::Values(
        FeedCase { "newer", release("v1.8.0-build212"),
            UpdateAvailable { { u"1.8.0-build212"_s, u"https://x.test/s"_s, std::nullopt, 9 } } },
        FeedCase { "notNewer", release("v1.8.0-build211"), NoUpdateAvailable {} },
        FeedCase { "rateLimited", ScriptedReply::json(429, { { "m", 1 } }),
            UpdateCheckError {
                u"Update check temporarily unavailable. Please try again later."_s } },
        FeedCase { "forbidden", ScriptedReply::json(403, { { "m", 1 } }),
            UpdateCheckError {
                u"Update check temporarily unavailable. Please try again later."_s } },
        FeedCase { "noRelease", ScriptedReply::json(404, { { "m", 1 } }), NoUpdateAvailable {} },
        FeedCase { "serverError", ScriptedReply::json(502, { { "m", 1 } }),
            UpdateCheckError {
                u"Failed to check for updates (HTTP 502). Please try again later."_s } },
        FeedCase { "noInstaller",
            ScriptedReply::bytes(200, R"({"tag_name":"v9.0.0","assets":[]})", "application/json"),
            NoUpdateAvailable {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowsUpdateServiceTest, AnUnreadableReleaseIsAnError)
{
    server.script(
        "GET", kLatest, ScriptedReply::bytes(200, R"({"assets":[]})", "application/json"));
    const auto result = check();
    ASSERT_TRUE(std::holds_alternative<UpdateCheckError>(result));
    EXPECT_TRUE(
        std::get<UpdateCheckError>(result).message.startsWith(u"Error checking for updates: "_s));
}

TEST_F(WindowsUpdateServiceTest, ASilentFeedIsAnErrorAfterTenSeconds)
{
    server.script("GET", kLatest, release("v2.0.0").withDelay(60000));
    auto outcome = std::make_shared<std::optional<UpdateCheckResult>>();
    auto task = [](WindowsUpdateService &updates, auto into) -> QCoro::Task<> {
        into->emplace(co_await updates.checkForUpdate());
    }(updater, outcome);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(updater.isChecking());
    clock->advance(10000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return outcome->has_value(); }));
    EXPECT_TRUE(std::holds_alternative<UpdateCheckError>(**outcome));
    EXPECT_FALSE(updater.isChecking());
}

TEST_F(WindowsUpdateServiceTest, DownloadsIntoAPrivateFolderWithProgress)
{
    server.script("GET", u"/files/setup.exe"_s,
        ScriptedReply::bytes(200, QByteArray(4096, 'x'), "application/octet-stream"));
    QList<QPair<qint64, qint64>> progress;

    const auto path = testsupport::awaitTask(
        updater.downloadUpdate(installer(4096), [&](qint64 done, qint64 total) {
            progress.append({ done, total });
        }));

    ASSERT_EQ(path, installerPath());
    EXPECT_EQ(QFileInfo(*path).size(), 4096);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.back(), (QPair<qint64, qint64> { 4096, 4096 }));
    EXPECT_EQ(QFile::permissions(settings.downloadFolder) & 0x0077, QFileDevice::Permissions {});
}

struct ReuseCase {
    const char *name;
    QByteArray existing;
    std::optional<qint64> expectedSize;
    qsizetype requests;
};

class InstallerReuse : public WindowsUpdateServiceTest,
                       public testing::WithParamInterface<ReuseCase> { };

TEST_P(InstallerReuse, OnlyAFileOfTheExpectedSizeIsKept)
{
    const ReuseCase &c = GetParam();
    writeInstaller(c.existing);
    server.script("GET", u"/files/setup.exe"_s,
        ScriptedReply::bytes(200, QByteArray(10, 'n'), "application/octet-stream"));

    const auto path = testsupport::awaitTask(updater.downloadUpdate(installer(c.expectedSize), {}));

    EXPECT_EQ(path, installerPath());
    EXPECT_EQ(server.requests().size(), c.requests);
}

INSTANTIATE_TEST_SUITE_P(Files, InstallerReuse,
    testing::Values(ReuseCase { "completeFileReused", QByteArray(10, 'o'), 10, 0 },
        ReuseCase { "otherLengthDownloadedAgain", QByteArray(3, 'o'), 10, 1 },
        ReuseCase { "unknownSizeDownloadedAgain", QByteArray(10, 'o'), std::nullopt, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowsUpdateServiceTest, FailedDownloadsGiveNothing)
{
    server.script("GET", u"/files/setup.exe"_s, ScriptedReply::json(500, { { "m", 1 } }));
    EXPECT_EQ(testsupport::awaitTask(updater.downloadUpdate(installer(10), {})), std::nullopt);
    EXPECT_FALSE(QFile::exists(installerPath()));

    WindowsUpdateService strict = service(true);
    EXPECT_EQ(testsupport::awaitTask(strict.downloadUpdate(installer(10), {})), std::nullopt);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(WindowsUpdateServiceTest, AnInstallerStartsOnlyAfterItsSignatureIsVerified)
{
    EXPECT_FALSE(updater.installUpdate(installerPath()));
    EXPECT_TRUE(launcher->program.isEmpty());
    EXPECT_EQ(launcher->exitCode, std::nullopt);

    auto accepting = std::make_shared<AcceptingVerifier>();
    verifier = accepting;
    WindowsUpdateService verified = service();
    EXPECT_TRUE(verified.installUpdate(installerPath()));
    EXPECT_EQ(accepting->verified, QStringList { installerPath() });
    EXPECT_EQ(launcher->arguments,
        QStringList({ u"/SILENT"_s, u"/CLOSEAPPLICATIONS"_s, u"/RESTARTAPPLICATIONS"_s }));
    EXPECT_EQ(launcher->exitCode, 0);
}

} // namespace windowsupdatetest
