#include "presentation/common/shell/windows_update_dialog.h"

#include "core/services/windows_update_service_provider.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/shell/check_for_updates_button.h"

#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "http/client.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/snack_bar.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace windowsupdatedialogtest {

struct WidthCase {
    const char *name;
    int window;
    int content;
};

class ContentWidth : public testing::TestWithParam<WidthCase> { };

TEST_P(ContentWidth, FollowsTheWindow)
{
    EXPECT_EQ(WindowsUpdateDialog::contentWidthFor(GetParam().window), GetParam().content);
}

// The two widths lie on either side of the step: 599 still gets the narrow content of 400, and 600
// already gets 520.
INSTANTIATE_TEST_SUITE_P(Windows, ContentWidth,
    testing::Values(WidthCase { "narrow", 599, 400 }, WidthCase { "wide", 600, 520 }),
    [](const auto &info) { return std::string(info.param.name); });

// 0.456 is 45.6 percent and rounds up to 46. 0.996 rounds to 100, so the text can reach 100%
// shortly before the download ends.
TEST(UpdatePercent, RoundsToAWholeNumber)
{
    EXPECT_EQ(WindowsUpdateDialog::percentOf(0), 0);
    EXPECT_EQ(WindowsUpdateDialog::percentOf(0.456), 46);
    EXPECT_EQ(WindowsUpdateDialog::percentOf(0.996), 100);
}

// Notes what it is asked to start and the exit code it is given, so that no installer runs and the
// test process goes on.
class RecordingLauncher final : public InstallerLauncher {
public:
    QString program;
    // Empty until an exit is asked for, which keeps "not asked" apart from an exit with code 0.
    std::optional<int> exitCode;
    bool startDetached(const QString &path, const QStringList &) override
    {
        program = path;
        // Reports a successful start, so the service carries on to the exit.
        return true;
    }
    void exitApplication(int code) override { exitCode = code; }
};

// Accepts a file by simply returning, and keeps its path so that a test can compare it with what
// was started.
class AcceptingVerifier final : public InstallerVerifier {
public:
    QStringList verified;
    void verify(const QString &filePath, const QString &) override { verified.append(filePath); }
};

// The dialog over a window, downloading the installer from the scripted server.
class UpdateDialog : public testing::Test {
protected:
    UpdateDialog()
    {
        window.resize(900, 700);
        new LocalizationScope(&window, QLocale(QLocale::English));
        window.show();
    }

    // Builds a service on the scripted server and opens the dialog over the window. The verifier
    // decides whether a downloaded installer passes. The launcher is shared with the fixture, so
    // the test can read afterwards what reached it.
    WindowsUpdateDialog *open(std::shared_ptr<InstallerVerifier> verifier, UpdateInfo update)
    {
        WindowsUpdateService::Settings settings { .organisation = u"maker"_s,
            .repository = u"app"_s,
            .publisher = u"Maker Ltd"_s,
            .downloadFolder = folder.filePath(u"updates"_s),
            .installedVersion = u"1.8.0"_s,
            .installedBuildNumber = u"211"_s,
            .httpsOnly = false };
        auto service = std::make_shared<WindowsUpdateService>(settings,
            std::make_shared<http::Client>(
                http::BaseOptions { .baseUrl = server.url().toString() }),
            std::make_shared<const AppClock>(), std::move(verifier), launcher);
        dialog = new WindowsUpdateDialog(std::move(update), service, &window);
        dialog->open();
        return dialog;
    }

    // Without notes and size, the two fields keep their defaults and the dialog has to leave out
    // the parts that show them.
    UpdateInfo release(bool withNotesAndSize = true) const
    {
        UpdateInfo update { .releaseTag = u"1.9.0-build230"_s,
            .installerUrl = server.url(u"/download/Torvanel-Setup.exe"_s).toString() };
        if (withNotesAndSize) {
            update.notes = u"Faster quotes.\nA new calendar."_s;
            update.installerSize = 5347737;
        }
        return update;
    }

    // Has to be called before the click that starts the download. A delay keeps the download
    // running long enough for the test to look at the dialog meanwhile.
    void scriptInstaller(int status, int delayMs = 0)
    {
        server.script("GET", u"/download/Torvanel-Setup.exe"_s,
            testsupport::ScriptedReply::bytes(
                status, QByteArray(4096, 'x'), "application/octet-stream")
                .withDelay(delayMs));
    }

    // Asks for visibility relative to the dialog, so the answer depends on what the dialog hides
    // and not on whether its window is on screen. A widget that doesn't exist counts as not shown.
    [[nodiscard]] bool shown(const char *objectName) const
    {
        auto *found = dialog->findChild<QWidget *>(QString::fromLatin1(objectName));
        return found && found->isVisibleTo(dialog);
    }

    // A label of that name must exist, hidden or not.
    [[nodiscard]] QString text(const char *objectName) const
    {
        return dialog->findChild<QLabel *>(QString::fromLatin1(objectName))->text();
    }

    void click(const char *objectName)
    {
        QTest::mouseClick(
            dialog->findChild<ui::Button *>(QString::fromLatin1(objectName)), Qt::LeftButton);
    }

    // Members are destroyed from the last to the first, so the window and the dialog it owns go
    // before the folder and the server that they work with.
    testsupport::ScriptedServer server;
    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    QWidget window;
    // The window owns the dialog; this pointer turns null if the dialog is deleted earlier.
    QPointer<WindowsUpdateDialog> dialog;
};

TEST_F(UpdateDialog, WithoutNotesOrSizeShowsTheVersionAndTwoButtons)
{
    open(std::make_shared<RefusingInstallerVerifier>(), release(false));
    EXPECT_EQ(text("updateVersion"), u"Version 1.9.0-build230 is available"_s);
    EXPECT_FALSE(shown("updateReleaseNotesBox"));
    EXPECT_FALSE(shown("updateSize"));
    EXPECT_FALSE(shown("updateProgress"));
    EXPECT_TRUE(shown("updateLater"));
    EXPECT_TRUE(shown("updateDownloadAndInstall"));
    EXPECT_FALSE(shown("updateInstall"));
}

TEST_F(UpdateDialog, ADownloadShowsItsProgressThenStartsTheCheckedInstaller)
{
    auto verifier = std::make_shared<AcceptingVerifier>();
    open(verifier, release());
    // 5347737 bytes divided by 1048576 are 5.1 to one decimal place.
    EXPECT_EQ(text("updateSize"), u"Download size: 5.1 MB"_s);
    // The reply is held back for 300 ms, so the checks right after the click see a download that
    // has begun and received nothing yet.
    scriptInstaller(200, 300);
    click("updateDownloadAndInstall");
    EXPECT_TRUE(dialog->isDownloading());
    EXPECT_TRUE(shown("updateProgress"));
    EXPECT_EQ(text("updatePercent"), u"Downloading... 0%"_s);
    EXPECT_FALSE(shown("updateLater"));
    EXPECT_FALSE(shown("updateDownloadAndInstall"));
    // The exit is the last thing asked of the launcher, so by then the file has been checked and
    // started.
    ASSERT_TRUE(testsupport::waitUntil([this] { return launcher->exitCode.has_value(); }));
    EXPECT_EQ(dialog->progress(), 1.0);
    // Exactly one file was checked, and it is the same file that was started.
    EXPECT_EQ(verifier->verified, QStringList { launcher->program });
    EXPECT_EQ(*launcher->exitCode, 0);
}

TEST_F(UpdateDialog, AFailedDownloadOffersItAgain)
{
    open(std::make_shared<AcceptingVerifier>(), release());
    scriptInstaller(404);
    click("updateDownloadAndInstall");
    // The click sets the downloading state at once, so this wait can't end before the download has
    // begun.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !dialog->isDownloading(); }));
    EXPECT_EQ(text("updateError"), u"Download failed. Please try again."_s);
    EXPECT_TRUE(shown("updateLater"));
    EXPECT_TRUE(shown("updateDownloadAndInstall"));
    // Nothing was downloaded, so there is no file to offer for installation, unlike after a failed
    // check.
    EXPECT_FALSE(shown("updateInstall"));
    EXPECT_TRUE(launcher->program.isEmpty());
}

TEST_F(UpdateDialog, AnInstallerThatFailsItsCheckIsNeverStarted)
{
    open(std::make_shared<RefusingInstallerVerifier>(), release());
    scriptInstaller(200);
    click("updateDownloadAndInstall");
    // Waits for the error instead of the end of the download, because the check comes after the
    // download.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("updateError"); }));
    EXPECT_EQ(text("updateError"), u"Installation failed. Please try again."_s);
    EXPECT_TRUE(shown("updateLater"));
    EXPECT_TRUE(shown("updateDownloadAndInstall"));
    // The download itself worked, so installing is offered again next to downloading anew.
    EXPECT_TRUE(shown("updateInstall"));
    EXPECT_TRUE(launcher->program.isEmpty());
}

TEST_F(UpdateDialog, ClosingDuringTheDownloadDropsItsResult)
{
    auto verifier = std::make_shared<AcceptingVerifier>();
    open(verifier, release());
    scriptInstaller(200, 300);
    click("updateDownloadAndInstall");
    dialog->reject();
    // The request must have reached the server. Without this wait, the empty results below could
    // just mean that no download had started.
    ASSERT_TRUE(testsupport::waitUntil([this] { return server.requests().size() == 1; }));
    // 700 ms is well past the 300 ms delay of the reply, so a result that was still being handled
    // would show up in this time.
    EXPECT_TRUE(testsupport::holdsFor(
        [this, verifier] { return verifier->verified.isEmpty() && launcher->program.isEmpty(); },
        std::chrono::milliseconds(700)));
}

struct CheckCase {
    const char *name;
    testsupport::ScriptedReply feed;
    bool offered;
    QString notice; // empty: none
};

// The button finds its service through the provider, so the override has to be in place before a
// test builds the button. The service has no launcher, since these tests go no further than the
// offer.
class UpdateButton : public testing::TestWithParam<CheckCase> {
protected:
    UpdateButton()
    {
        window.resize(900, 700);
        new LocalizationScope(&window, QLocale(QLocale::English));
        WindowsUpdateService::Settings settings { .organisation = u"maker"_s,
            .repository = u"app"_s,
            .downloadFolder = folder.filePath(u"updates"_s),
            .installedVersion = u"1.8.0"_s,
            .installedBuildNumber = u"211"_s,
            .httpsOnly = false };
        container.overrideWithValue(windowsUpdateServiceProvider,
            std::make_shared<WindowsUpdateService>(settings,
                std::make_shared<http::Client>(
                    http::BaseOptions { .baseUrl = server.url().toString() }),
                std::make_shared<const AppClock>(), std::make_shared<RefusingInstallerVerifier>(),
                nullptr));
        window.show();
    }

    // Empty when no snack bar is up, so a test can wait for a text without looking for the bar
    // first.
    [[nodiscard]] QString notice()
    {
        ui::SnackBar *bar = ui::SnackBar::current(&window);
        return bar ? bar->message() : QString();
    }

    testsupport::ScriptedServer server;
    testsupport::TemporaryDataFolder folder;
    state::Container container;
    QWidget window;
};

TEST_P(UpdateButton, ChecksOnceAtATimeAndTellsTheOutcome)
{
    const CheckCase &c = GetParam();
    // The path is made of the organisation and repository in the settings. The delay of 200 ms
    // keeps the first check running while the second click arrives.
    server.script("GET", u"/repos/maker/app/releases/latest"_s, c.feed.withDelay(200));
    auto *button = new CheckForUpdatesButton(container, &window);
    button->show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecking());
    EXPECT_FALSE(button->isEnabled());
    // This click lands on a disabled button; the single request counted at the end shows that it
    // started nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    // Looked up anew at each call, because the dialog appears later and may be gone again after it
    // is rejected.
    const auto offer = [this] { return window.findChild<WindowsUpdateDialog *>(); };
    if (c.offered) {
        ASSERT_TRUE(testsupport::waitUntil([&] { return offer() && offer()->isVisible(); }));
        EXPECT_TRUE(button->isChecking()) << "checking lasts while the offer is open";
        offer()->reject();
    } else {
        // Waiting for the notice first means that the check has its outcome, so the missing offer
        // below is a result and not just early.
        ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == c.notice; }));
        EXPECT_EQ(offer(), nullptr);
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return !button->isChecking(); }));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(server.requests().size(), 1u);
}

// The tag is put between two pieces of JSON as it is, so it must not contain quotes or
// backslashes.
testsupport::ScriptedReply latestRelease(const char *tag)
{
    return testsupport::ScriptedReply::bytes(200,
        QByteArray(R"({"tag_name":")") + tag
            + R"(","assets":[{"name":"Torvanel-Setup.exe","browser_download_url":"https://x.test/s","size":9}]})",
        "application/json");
}

// The installed version is 1.8.0 with build 211. The feed with 1.9.0 and build 230 is offered, the
// one with the same version and build is reported as the latest, and a status of 500 appears in
// the message.
INSTANTIATE_TEST_SUITE_P(Feeds, UpdateButton,
    testing::Values(CheckCase { "newer", latestRelease("v1.9.0-build230"), true, {} },
        CheckCase {
            "current", latestRelease("v1.8.0-build211"), false, u"You're on the latest version"_s },
        CheckCase { "feedDown",
            testsupport::ScriptedReply::json(500, nlohmann::ordered_json { { "m", 1 } }), false,
            u"Failed to check for updates (HTTP 500). Please try again later."_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace windowsupdatedialogtest
