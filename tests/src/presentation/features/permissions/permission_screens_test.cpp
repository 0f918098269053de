/*
 * Drives the location and notification prompts in a window, over a fake operating-system facility,
 * and checks where each answer leads, what is stored and what the system was asked. The fixture
 * puts a signed-in session and the fake into the container; a test then opens a prompt by its
 * path, finds widgets by object name and presses them. Outcomes are read from the router's
 * location, the fake's counters, the stored flags and the notice, mostly by waiting, since they
 * arrive after the press returns. Switches on the fake and the preferences lock must be set before
 * the press they are to affect. The last two tests build the scaffold alone, with counting
 * callbacks in place of the router.
 */
#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/route_id.h"
#include "core/router/router_session.h"
#include "core/router/router_session_provider.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/permission_service.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/features/permissions/widgets/permission_request_scaffold.h"

#include "../../../core/services/fake_os_permissions.h"
#include "../auth/screens/auth_screen_fixture.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/progress/circular_progress.h"
#include "ui/snack_bar.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The starting session of each fixture test. A test needing another one copies it, changes the
// copy and sets that before opening a page.
const RouterSession kSessionWithCompany { .status = AuthStatus::authenticated,
    .hasUser = true,
    .email = u"ana@shop.com"_s,
    .hasCompany = true };

/// A prompt page in a window of its own over a fake operating-system facility.
class PermissionScreenTest : public authtest::AuthScreenTest {
protected:
    // Shared with the container, so a test flips switches and reads counters on the same object
    // the code under test uses.
    std::shared_ptr<FakeOsPermissions> os = std::make_shared<FakeOsPermissions>();
    // Held for the whole test so that the permission provider keeps a listener even when no page
    // is watching it.
    state::Subscription keepAlive;

    // The fake and the session go in before the listen, so whatever the listen builds already
    // finds them.
    PermissionScreenTest()
    {
        // The pointer is converted to the interface type the provider holds; ownership stays
        // shared with `os`.
        container.overrideWithValue(osPermissionsProvider, std::shared_ptr<OsPermissions>(os));
        container.set(routerSessionProvider, kSessionWithCompany);
        keepAlive = container.listen(permissionProvider, [](const auto &, const auto &) {});
    }

    // The destructor body runs ahead of member and base destruction, so the listener is dropped
    // while the container and the fake still exist.
    ~PermissionScreenTest() override { keepAlive = {}; }

    // Needs a prompt in the window, because the label is dereferenced as found.
    [[nodiscard]] QString continueLabel() const
    {
        return window->findChild<QLabel *>(u"permissionContinueLabel"_s)->text();
    }

    /// Whether the page on screen is a prompt.
    [[nodiscard]] bool promptShown() const
    {
        // The scaffold may be the routed page itself or sit somewhere inside it, so both are
        // tried. No current page, or a hidden one, counts as not shown.
        QWidget *page = appRouter->currentPage();
        return page && page->isVisible()
            && (qobject_cast<PermissionRequestScaffold *>(page)
                || page->findChild<PermissionRequestScaffold *>());
    }

    // A key that was never written reads as false, so false covers both "not asked yet" and "the
    // store did not succeed".
    [[nodiscard]] bool flagStored(const char *key)
    {
        return preferences().getBool(QString::fromLatin1(key)).value_or(false);
    }
};

// One way of leaving a prompt. `name` ends up in the test's name, so it must be unique and hold
// only letters, digits or underscores. `expected` is compared with the whole location, query
// included.
struct TargetCase {
    const char *name;
    const char *prompt;
    const char *query; // the prompt's query, with `next` when there is one
    bool hasCompany;
    const char *expected;
};

class PromptTarget : public PermissionScreenTest,
                     public testing::WithParamInterface<TargetCase> { };

// With a usable `next` the user lands there; otherwise on the home that fits the session, which is
// the dashboard with a company and the company setup without one.
TEST_P(PromptTarget, AnsweringGoesToNextWhenItIsAnInAppPathElseHome)
{
    const TargetCase &c = GetParam();
    RouterSession session = kSessionWithCompany;
    session.hasCompany = c.hasCompany;
    // Replaces the fixture's session before the page opens, so the choice of home is made from
    // this case's company state.
    container.set(routerSessionProvider, session);
    open(QString::fromLatin1(c.prompt) + QString::fromLatin1(c.query));
    clickWhenEnabled("permissionContinue");
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == QString::fromLatin1(c.expected);
    })) << location().toStdString();
}

// In the first case `next` decodes to /projects?tab=open&page=2. Its ampersand is encoded as %26,
// otherwise page=2 would be a parameter of the prompt and be lost from the target. The
// protocolRelative case decodes to //evil.example/x, which begins with a slash like a path but
// names another host, so it must end at /dashboard just as the full web address does.
INSTANTIATE_TEST_SUITE_P(Next, PromptTarget,
    testing::Values(
        TargetCase { "locationInAppPathWithQuery", "/location-permission",
            "?next=%2Fprojects%3Ftab%3Dopen%26page%3D2", true, "/projects?tab=open&page=2" },
        TargetCase { "notificationInAppPath", "/notification-permission", "?next=%2Fprojects", true,
            "/projects" },
        TargetCase { "protocolRelative", "/location-permission", "?next=%2F%2Fevil.example%2Fx",
            true, "/dashboard" },
        TargetCase { "webAddress", "/notification-permission",
            "?next=https%3A%2F%2Fevil.example%2F", true, "/dashboard" },
        TargetCase { "missing", "/location-permission", "", true, "/dashboard" },
        TargetCase {
            "missingWithoutCompany", "/notification-permission", "", false, "/company/setup" }),
    [](const auto &info) { return std::string(info.param.name); });

// Renders both prompts, light and dark, at a desktop's width and a phone's, for a person to look
// at: the brand's colours stay.
TEST_F(PermissionScreenTest, RendersBothPrompts)
{
    open(u"/location-permission"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return promptShown(); }));
    // The page is navy and its button gold whatever the theme, as drawn.
    for (const bool dark : { false, true }) {
        // The theme is switched under the page already open, so this also covers a live change. It
        // is global state, which is why light is put back after the loop.
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        // Lets the new theme be laid out and painted before the window is grabbed.
        testsupport::settleWindow(*window);
        const QImage page = window->grab().toImage();
        // A point near the corner shows bare page background. Widget coordinates serve as image
        // pixels here, which holds at a device pixel ratio of 1.
        EXPECT_EQ(page.pixelColor(4, 4), QColor(0x22, 0x38, 0x4F)) << "dark " << dark;
        auto *button = find<QWidget>("permissionContinue");
        EXPECT_EQ(button->height(), 56);
        // With a height of 56 this is the point (28, 4) of the button. Even a fully rounded end
        // has a radius of 28, so the point lies past the curve, and 4 pixels down it is above the
        // label's text.
        const QPoint inside = button->mapTo(window, QPoint(button->height() / 2, 4));
        EXPECT_EQ(page.pixelColor(inside), QColor(0xD8, 0xA9, 0x45)) << "dark " << dark;
    }
    ui::applyTheme(ui::Theme::light());
    renderAtWidths(u"permission-location"_s);
    appRouter->go(u"/notification-permission"_s);
    // The location is checked as well because the first prompt already satisfies promptShown,
    // which alone would let the wait end before the page changed.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return location() == u"/notification-permission"_s && promptShown(); }));
    renderAtWidths(u"permission-notification"_s);
}

// The location prompt says who sees the position and where sharing stops, in each language
// and at a phone's width too.
TEST_F(PermissionScreenTest, TheLocationPromptTellsWhoSeesThePositionInEachLanguage)
{
    struct Case {
        QLocale locale;
        const char *code;
        const char *seenBy;
    };
    // Each phrase is only the part of the sentence that names the audience, so the rest of the
    // wording can change without breaking the test.
    for (const Case &c : { Case { QLocale(QLocale::English), "en", "team map" },
             Case { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR", "mapa da equipe" },
             Case { QLocale(QLocale::Spanish), "es", "mapa del equipo" } }) {
        for (const int width : { 1280, 500 }) {
            SCOPED_TRACE(std::string(c.code) + " " + std::to_string(width));
            // Opened afresh for each pair of language and width, six times in total, so text and
            // layout are built for that pair from the start.
            open(u"/location-permission"_s, c.locale, QSize(width, 900));
            ASSERT_TRUE(testsupport::waitUntil([this] { return promptShown(); }));
            bool told = false;
            // Only visible labels count: text that exists but is hidden at the narrow width has
            // not told the user anything.
            for (const QLabel *label : window->findChildren<QLabel *>())
                told = told
                    || (label->isVisible() && label->text().contains(QString::fromUtf8(c.seenBy)));
            EXPECT_TRUE(told);
            render(u"location-consent-"_s + QString::fromLatin1(c.code) + u'-'
                + QString::number(width));
        }
    }
}

// One way of saying no, with the preference key that must be set afterwards.
struct DeclineCase {
    const char *name;
    const char *prompt;
    bool byEscape; // else by the "Maybe Later" button
    const char *askedKey;
};

class PromptDecline : public PermissionScreenTest,
                      public testing::WithParamInterface<DeclineCase> { };

// Either prompt can be answered no, by its button or by Escape: the system is not asked, the
// answer is kept and the user goes on.
TEST_P(PromptDecline, AnswersNoWithoutAskingTheSystem)
{
    const DeclineCase &c = GetParam();
    open(QString::fromLatin1(c.prompt) + u"?next=%2Fprojects"_s);
    auto *skip = find<ui::Button>("permissionSkip");
    EXPECT_EQ(skip->text(), u"Maybe Later"_s);
    if (c.byEscape) {
        // The key is sent directly, without the waiting that clickWhenEnabled does, so the prompt
        // has to be ready first. Aiming it at Continue also shows that Escape there means no and
        // is not taken as a press.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return find<QPushButton>("permissionContinue")->isEnabled(); }));
        QTest::keyClick(find<QPushButton>("permissionContinue"), Qt::Key_Escape);
    } else {
        clickWhenEnabled("permissionSkip");
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects"_s; }));
    // Summing both counters also catches a prompt that asks for the other one's permission.
    EXPECT_EQ(os->locationRequests + os->notificationRequests, 0);
    // The flag records that the question was answered, not that permission was given, so declining
    // sets it to true as well.
    EXPECT_TRUE(flagStored(c.askedKey));
}

INSTANTIATE_TEST_SUITE_P(Prompts, PromptDecline,
    testing::Values(DeclineCase { "locationByButton", "/location-permission", false,
                        PermissionNotifier::kLocationAskedKey },
        DeclineCase { "locationByEscape", "/location-permission", true,
            PermissionNotifier::kLocationAskedKey },
        DeclineCase { "notificationByEscape", "/notification-permission", true,
            PermissionNotifier::kNotificationAskedKey }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PermissionScreenTest, LocationContinueAsksOnceWhileBusy)
{
    // Holding the request keeps the prompt busy long enough to look at its loading state.
    os->holdLocationRequest = true;
    open(u"/location-permission?next=%2Fprojects"_s);
    auto *button = find<QPushButton>("permissionContinue");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return os->locationRequests == 1; }));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(continueLabel(), u"Loading..."_s);
    EXPECT_TRUE(find<ui::CircularProgress>("permissionLoader")->isVisible());
    // A second click and the space key while busy must start nothing. The count is checked again
    // only after the held request has finished, so a late second request would show too.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);

    os->holdLocationRequest = false;
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects"_s; }));
    EXPECT_EQ(os->locationRequests, 1);
    EXPECT_TRUE(flagStored(PermissionNotifier::kLocationAskedKey));
}

// With the location service off there is nothing to ask for yet: the dialog leads to the settings,
// and the question stays open for another press of Continue.
TEST_F(PermissionScreenTest, LocationServiceOffOffersTheSettingsAndStays)
{
    os->serviceEnabled = false;
    open(u"/location-permission?next=%2Fprojects"_s);
    clickWhenEnabled("permissionContinue");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<ui::Dialog *>(u"locationServicesDialog"_s) != nullptr; }));
    // The prompt remains busy for as long as the dialog is up.
    EXPECT_FALSE(find<QPushButton>("permissionContinue")->isEnabled());
    QTest::mouseClick(find<ui::Button>("locationServicesOpenSettings"), Qt::LeftButton);

    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return find<QPushButton>("permissionContinue")->isEnabled(); }));
    EXPECT_EQ(os->settingsOpened, 1);
    EXPECT_EQ(os->locationRequests, 0);
    // No flag is stored, since the user has not answered yet.
    EXPECT_FALSE(flagStored(PermissionNotifier::kLocationAskedKey));
    // Only the start is compared because the location still carries the `next` query.
    EXPECT_TRUE(location().startsWith(u"/location-permission"_s));
}

TEST_F(PermissionScreenTest, AFailingLocationRequestLeavesTheUserOnThePrompt)
{
    os->failLocationRequest = true;
    open(u"/location-permission?next=%2Fprojects"_s);
    clickWhenEnabled("permissionContinue");
    // The count is awaited first: the button was enabled before the click too, so its state alone
    // would not show that the request had run and failed.
    EXPECT_TRUE(testsupport::waitUntil([&] { return os->locationRequests == 1; }));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return find<QPushButton>("permissionContinue")->isEnabled(); }));
    EXPECT_TRUE(location().startsWith(u"/location-permission"_s));
    // This failure is silent, unlike a failed store of the answer, which raises a notice.
    EXPECT_TRUE(notice().isEmpty());
}

// The notification prompt promises each member what will reach them: an installer, who sees
// neither orders nor quotes, is told of the jobs scheduled for him, not of accepted quotes.
struct PromiseCase {
    const char *role;
    std::vector<const char *> promised;
    const char *about; // what the description says the updates are about
};

class NotificationPromises : public PermissionScreenTest,
                             public testing::WithParamInterface<PromiseCase> { };

TEST_P(NotificationPromises, AreWhatTheMemberWillGet)
{
    // The lines a prompt may promise, used as a filter so that titles, buttons and other labels
    // are left out of the comparison.
    const QStringList every { u"Know when your messages are received"_s,
        u"Track the status of your orders"_s, u"Know when a client accepts a quote"_s,
        u"Know when a job is scheduled for you or moved"_s };
    AuthCompany company;
    company.id = u"1"_s;
    company.userRole = QString::fromLatin1(GetParam().role);
    // The role must be in place before the page opens, as the prompt's text is chosen from it.
    container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
    open(locationOf(routeids::notificationPermission));
    ASSERT_TRUE(testsupport::waitUntil([this] { return promptShown(); }));
    QStringList shown;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (every.contains(label->text()))
            shown.append(label->text());
    }
    QStringList promised;
    for (const char *text : GetParam().promised)
        promised.append(QString::fromUtf8(text));
    // Lists are compared, so a missing line, an extra one from the filter or a changed order
    // fails.
    EXPECT_EQ(shown, promised);
    bool described = false;
    for (const QLabel *label : window->findChildren<QLabel *>())
        described = described
            || label->text().endsWith(
                u"updates about your "_s + QString::fromUtf8(GetParam().about));
    EXPECT_TRUE(described) << GetParam().about;
}

// The location prompt promises what the crew's position is used for, and nothing else.
TEST_F(PermissionScreenTest, TheLocationPromptPromisesWhatThePositionServes)
{
    open(locationOf(routeids::locationPermission));
    ASSERT_TRUE(testsupport::waitUntil([this] { return promptShown(); }));
    QStringList promised;
    // Unlike the notification test, this takes every non-empty text in the benefit rows, so a
    // newly added promise fails the comparison. Labels without text are skipped so that they add
    // no blank entries.
    for (const QWidget *row : window->findChildren<QWidget *>(u"permissionBenefit"_s))
        for (const QLabel *label : row->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                promised.append(label->text());
    EXPECT_EQ(promised,
        QStringList({ u"Plan routes to your jobs"_s, u"Check in and out where the job is"_s,
            u"See today's jobs on the map"_s }));
}

INSTANTIATE_TEST_SUITE_P(Roles, NotificationPromises,
    testing::Values(PromiseCase { "owner",
                        { "Know when your messages are received", "Track the status of your orders",
                            "Know when a client accepts a quote" },
                        "quotes, orders and messages." },
        PromiseCase { "fabricator",
            { "Know when your messages are received",
                "Know when a job is scheduled for you or moved" },
            "jobs and messages." }),
    [](const auto &info) { return std::string(info.param.role); });

// Continuing asks the system exactly once and sets the same key as declining, so only the request
// counter tells the two answers apart.
TEST_F(PermissionScreenTest, NotificationContinueRecordsTheAnswerEvenWithoutAMessagingClient)
{
    open(u"/notification-permission?next=%2Fprojects"_s);
    clickWhenEnabled("permissionContinue");
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects"_s; }));
    EXPECT_EQ(os->notificationRequests, 1);
    EXPECT_TRUE(flagStored(PermissionNotifier::kNotificationAskedKey));
}

// The pairing that the PromptDecline cases leave out: the notification prompt declined by its
// button.
TEST_F(PermissionScreenTest, MaybeLaterRecordsTheAnswerWithoutAsking)
{
    open(u"/notification-permission?next=%2Fprojects"_s);
    clickWhenEnabled("permissionSkip");
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects"_s; }));
    EXPECT_EQ(os->notificationRequests, 0);
    EXPECT_TRUE(flagStored(PermissionNotifier::kNotificationAskedKey));
}

// The parameter is the object name of the button to press.
class UnstoredAnswer : public PermissionScreenTest,
                       public testing::WithParamInterface<const char *> { };

// Either button stores the answer; when it cannot, the prompt stays and tells it with a retry.
TEST_P(UnstoredAnswer, StaysWithANoticeThatRetries)
{
    // Makes storing the answer fail. The user moves on only after a successful store, so the
    // location must not change.
    preferencesLocked = true;
    open(u"/notification-permission?next=%2Fprojects"_s);
    clickWhenEnabled(GetParam());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return notice() == u"Error saving settings. Please try again."_s; }));
    EXPECT_TRUE(location().startsWith(u"/notification-permission"_s));
    QWidget *pressed = find<QWidget>(GetParam());
    ASSERT_NE(pressed, nullptr);
    EXPECT_TRUE(pressed->isEnabled());

    // Unlocked before the retry, which then stores the answer and moves on by itself, with no
    // second press on the prompt.
    preferencesLocked = false;
    auto *retry = ui::SnackBar::current(window)->findChild<ui::Button *>();
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects"_s; }));
    EXPECT_TRUE(flagStored(PermissionNotifier::kNotificationAskedKey));
}

// The object names double as test names, so they too must be made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, UnstoredAnswer,
    testing::Values("permissionContinue", "permissionSkip"),
    [](const auto &info) { return std::string(info.param); });

// Here the user gets past the failure by the other button instead of the retry, so nothing on the
// notice itself was pressed that could dismiss it.
TEST_F(PermissionScreenTest, TheFailureNoticeLeavesWithThePrompt)
{
    preferencesLocked = true;
    open(u"/notification-permission?next=%2Fprojects"_s);
    clickWhenEnabled("permissionSkip");
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notice().isEmpty(); }));

    preferencesLocked = false;
    clickWhenEnabled("permissionContinue");
    ASSERT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects"_s; }));
    // Waited for separately, as the notice may outlast the change of location for a moment.
    EXPECT_TRUE(testsupport::waitUntil([&] { return notice().isEmpty(); }))
        << "the notice of the prompt stayed over the next page";
}

TEST(PermissionRequestScaffoldTest, LoadingDisablesBothButtonsAndShowsTheLoader)
{
    int continued = 0;
    int skipped = 0;
    // The first callback belongs to Continue and the second to the skip button. Both capture the
    // counters by reference, so the counters are declared first and outlive the scaffold.
    PermissionRequestScaffold scaffold(
        { .icon = u"notifications_none"_s, .title = u"T"_s }, [&] { ++continued; },
        [&] { ++skipped; });
    scaffold.resize(480, 800);
    // Shown first because isVisible is false for any child of a hidden window, which would make
    // the loader checks meaningless.
    scaffold.show();
    auto *primary = scaffold.findChild<QPushButton *>(u"permissionContinue"_s);
    auto *skip = scaffold.findChild<ui::Button *>(u"permissionSkip"_s);
    auto *label = scaffold.findChild<QLabel *>(u"permissionContinueLabel"_s);
    auto *loader = scaffold.findChild<ui::CircularProgress *>(u"permissionLoader"_s);
    EXPECT_EQ(label->text(), u"Continue"_s);
    EXPECT_FALSE(loader->isVisible());

    scaffold.setLoading(true);
    EXPECT_FALSE(primary->isEnabled());
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_TRUE(loader->isVisible());
    EXPECT_EQ(label->text(), u"Loading..."_s);
    QTest::mouseClick(primary, Qt::LeftButton);
    QTest::mouseClick(skip, Qt::LeftButton);
    EXPECT_EQ(continued + skipped, 0);

    // Exactly one call each afterwards also shows that the clicks made while loading were dropped
    // and not kept for later.
    scaffold.setLoading(false);
    QTest::mouseClick(primary, Qt::LeftButton);
    QTest::mouseClick(skip, Qt::LeftButton);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(skipped, 1);
}

TEST(PermissionRequestScaffoldTest, EnterPressesTheFocusedButtonElseThePrimary)
{
    int continued = 0;
    int skipped = 0;
    PermissionRequestScaffold scaffold(
        { .icon = u"location_on"_s, .title = u"T"_s }, [&] { ++continued; }, [&] { ++skipped; });
    scaffold.show();
    // The window has to be on screen before it can be activated, and keyboard focus depends on the
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scaffold));
    scaffold.activateWindow();
    // Sent to the scaffold itself and to neither button, so this is the fallback to the primary
    // action.
    QTest::keyClick(&scaffold, Qt::Key_Return);
    EXPECT_EQ(continued, 1);

    auto *skip = scaffold.findChild<ui::Button *>(u"permissionSkip"_s);
    skip->setFocus();
    QTest::keyClick(skip, Qt::Key_Return);
    EXPECT_EQ(skipped, 1);
    // Still 1: Return on the focused skip button must not also reach the primary one.
    EXPECT_EQ(continued, 1);
}

} // namespace
