#include "core/storage/secure_storage_service.h"
#include "presentation/features/auth/screens/email_verification_screen.h"
#include "presentation/features/auth/screens/email_verification_timing_provider.h"

#include "auth_screen_fixture.h"

#include "core/network/api_client.h"

#include "ui/buttons/button.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using authtest::Json;
using testsupport::ScriptedReply;

// With both intervals at an hour no timer fires during a test, so the requests it counts come from
// opening the page and from its own clicks, and a cool-down stays at its first value.
constexpr EmailVerificationTiming kNoTicks { .pollInterval = 1h, .cooldownTick = 1h };

// The address is the one the page prints in its description, so the text expected in the cool-down
// test depends on it.
Json statusReply(bool verified)
{
    return Json { { "success", true }, { "email", "ana@shop.com" }, { "email_verified", verified },
        { "email_verified_at", nullptr } };
}

class EmailVerificationScreenTest : public authtest::AuthScreenTest {
protected:
    /// The page as the route shows it, with its timers set to `timing`.
    void useTiming(EmailVerificationTiming timing)
    {
        // Called before the page is opened in each test, so that the page starts its timers with
        // these values.
        container.overrideWithValue(emailVerificationTimingProvider, timing);
    }

    // May be called again while the page is open: the newer reply answers the checks that follow,
    // which is how a test turns an address from unverified to verified.
    void scriptStatus(bool verified)
    {
        server.script("GET", u"/api/v1/email/verification-status"_s,
            ScriptedReply::json(200, statusReply(verified)));
    }

    /// Opens the page and waits until its first status check has answered.
    void openPage()
    {
        open(u"/email-verification"_s);
        auto *pages = find<QStackedWidget>("emailVerificationPages");
        // Index 0 is the spinner and index 1 the content, which also appears when the first check
        // failed. An address that is verified already leaves the page instead, so tests of that
        // case call open() directly.
        ASSERT_TRUE(testsupport::waitUntil([pages] { return pages->currentIndex() == 1; }));
    }

    [[nodiscard]] ui::Button *resend() const { return find<ui::Button>("emailVerificationResend"); }
    [[nodiscard]] bool errorShown() const
    {
        return find<QWidget>("emailVerificationErrorBox")->isVisible();
    }

    /// A user of the backend stand-in, signed in; `withCompany` gives the user a company.
    void signIn(bool withCompany)
    {
        // A failed ASSERT returns from this helper only; a caller that must stop as well wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(useBackend());
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto session = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(session->login(u"ana@shop.com"_s, u"correct horse"_s)));
        // The company decides where a verified user lands: /dashboard with one, /company/setup
        // without.
        if (withCompany) {
            const auto client = container.read(apiClientProvider);
            const Json company { { "name", "Oak & Co" } };
            testsupport::awaitTask(client->post(u"/companies"_s, company));
        }
    }

    /// Asks for a new link and follows it, as the user's mail program would.
    void followVerificationLink()
    {
        const auto client = container.read(apiClientProvider);
        const Json none = Json::object();
        // Awaited, so that the request is finished before the link is followed.
        testsupport::awaitTask(client->post(u"/email/send-verification"_s, none));
        // The class name is needed: this method hides the fixture's method of the same name, and
        // an unqualified call with an argument would not compile.
        AuthScreenTest::followVerificationLink(u"ana@shop.com"_s);
    }
};

// The page waiting for the link, and the same page when the check failed, for a person to look
// at in both themes and widths.
TEST_F(EmailVerificationScreenTest, ShowsTheWaitingPageAndItsFailure)
{
    useTiming(kNoTicks);
    scriptStatus(false);
    iconsJudged = true;
    openPage();
    renderAtWidths(u"auth-email-verification"_s);

    // Scripted only after the page has opened, so the first check succeeds and just the one made
    // by the button fails.
    server.script("GET", u"/api/v1/email/verification-status"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    QTest::mouseClick(find<ui::Button>("emailVerificationCheck"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return errorShown(); }));
    renderAtWidths(u"auth-email-verification-failed"_s);
}

TEST_F(EmailVerificationScreenTest, ASentEmailHoldsTheButtonForTheCoolDown)
{
    useTiming(kNoTicks);
    scriptStatus(false);
    server.script("POST", u"/api/v1/email/send-verification"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "already_verified", false } }));
    openPage();
    EXPECT_EQ(find<QLabel>("emailVerificationDescription")->text(),
        u"We sent a verification link to ana@shop.com. Click the link to verify your email."_s);
    EXPECT_EQ(resend()->text(), u"Resend verification email"_s);

    QTest::mouseClick(resend(), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return notice() == u"Verification email sent!"_s; }));
    // The cool-down starts at 60 and the first tick is an hour away, so the label can be compared
    // exactly without racing the countdown.
    EXPECT_EQ(resend()->text(), u"Resend in 60 s"_s);
    EXPECT_FALSE(resend()->isEnabled());
    QTest::mouseClick(resend(), Qt::LeftButton);
    // Nothing may be sent: a bounded wait, long enough for a request to reach the local server.
    EXPECT_TRUE(testsupport::holdsFor(
        [this] { return requestsFor(u"/email/send-verification"_s) == 1; }, 50ms));
}

// A company with no mail server of its own gets no mail from the stand-in: the page says nothing
// was sent, not that it was.
TEST_F(EmailVerificationScreenTest, AResendWithoutAMailServerSaysNothingWasSent)
{
    useTiming(kNoTicks);
    ASSERT_NO_FATAL_FAILURE(signIn(true));
    openPage();
    QTest::mouseClick(resend(), Qt::LeftButton);
    // Waits for any notice and compares the text afterwards, so that a wrong wording shows up as a
    // readable difference and not as a timeout.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); })) << "no notice";
    EXPECT_EQ(notice(),
        u"No email was sent: your company has no mail server set up. Ask an administrator to set "
        "one up in the email settings."_s);
}

TEST_F(EmailVerificationScreenTest, TheCoolDownEndsWithTheButtonLiveAgain)
{
    // Only the cool-down is sped up, so that it runs out within the wait; polling stays out of the
    // way.
    useTiming({ .pollInterval = 1h, .cooldownTick = 5ms });
    scriptStatus(false);
    server.script("POST", u"/api/v1/email/send-verification"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "already_verified", false } }));
    openPage();
    QTest::mouseClick(resend(), Qt::LeftButton);
    // The button is enabled before the click too, so its state alone would prove nothing; the
    // request shows first that the click led to a send.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return requestsFor(u"/email/send-verification"_s) == 1; }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return resend()->isEnabled(); }));
    EXPECT_EQ(resend()->text(), u"Resend verification email"_s);
}

// A refused send starts no cool-down: the button keeps its usual label and stays enabled next to
// the error.
TEST_F(EmailVerificationScreenTest, AFailedSendIsShownAndMayBeRepeatedAtOnce)
{
    useTiming(kNoTicks);
    scriptStatus(false);
    server.script("POST", u"/api/v1/email/send-verification"_s,
        ScriptedReply::json(422, Json { { "success", false }, { "message", "Mail is down" } }));
    openPage();
    QTest::mouseClick(resend(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return errorShown(); }));
    EXPECT_FALSE(find<QLabel>("emailVerificationError")->text().isEmpty());
    EXPECT_TRUE(resend()->isEnabled());
    EXPECT_EQ(resend()->text(), u"Resend verification email"_s);

    // Only the next status check clears the failure.
    QTest::mouseClick(find<ui::Button>("emailVerificationCheck"), Qt::LeftButton);
    // The two requests are the check on opening and the one from the button. The count rises when
    // the request arrives, before the page has handled the answer, so the wait also asks for the
    // error to be gone.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return requestsFor(u"/email/verification-status"_s) == 2 && !errorShown(); }));
}

TEST_F(EmailVerificationScreenTest, AFailedFirstCheckIsShownAndStartsNoPolling)
{
    // A short poll interval makes the absence of polls meaningful: with an hour the test would
    // pass even if polling had started.
    useTiming({ .pollInterval = 10ms, .cooldownTick = 1h });
    server.script("GET", u"/api/v1/email/verification-status"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Server error" } }));
    openPage();
    EXPECT_TRUE(errorShown());
    EXPECT_TRUE(resend()->isVisible());
    EXPECT_TRUE(find<ui::Button>("emailVerificationCheck")->isVisible());
    // No poll may start: a bounded wait of five poll intervals.
    EXPECT_TRUE(
        testsupport::holdsFor([this] { return requestsFor(u"/email/refresh"_s) == 0; }, 50ms));
}

TEST_F(EmailVerificationScreenTest, FailedPollsStaySilentAndPollingGoesOn)
{
    useTiming({ .pollInterval = 10ms, .cooldownTick = 1h });
    scriptStatus(false);
    server.script("GET", u"/api/v1/email/refresh"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Server error" } }));
    openPage();
    // Polls go to /email/refresh, apart from the status check. Waiting for three shows that
    // polling outlives a failed answer, and the comparison is >= because more may arrive between
    // two looks.
    ASSERT_TRUE(testsupport::waitUntil([this] { return requestsFor(u"/email/refresh"_s) >= 3; }));
    EXPECT_FALSE(errorShown());
    EXPECT_TRUE(notice().isEmpty());
    EXPECT_EQ(location(), u"/email-verification"_s);
}

TEST_F(EmailVerificationScreenTest, CheckingAgainShowsTheSpinnerUntilTheAnswer)
{
    useTiming(kNoTicks);
    server.script("GET", u"/api/v1/email/verification-status"_s,
        ScriptedReply::json(200, statusReply(false)));
    openPage();
    // The delay is added after the page has opened and keeps the answer away long enough for the
    // spinner to be seen.
    server.script("GET", u"/api/v1/email/verification-status"_s,
        ScriptedReply::json(200, statusReply(false)).withDelay(300));
    QTest::mouseClick(find<ui::Button>("emailVerificationCheck"), Qt::LeftButton);
    auto *pages = find<QStackedWidget>("emailVerificationPages");
    // Read straight after the click without waiting, so the page has to switch to the spinner
    // while it handles the click.
    EXPECT_EQ(pages->currentIndex(), 0);
    ASSERT_TRUE(testsupport::waitUntil([pages] { return pages->currentIndex() == 1; }));
}

// The link is opened in the mail program while the page shows; "I verified my email" right after
// the page's own check asks the backend again, not the answer it got a moment before.
TEST_F(EmailVerificationScreenTest, ACheckRightAfterTheFirstSeesTheAddressVerified)
{
    useTiming(kNoTicks);
    // With the clock stopped no time passes between the two checks, so a remembered answer cannot
    // simply have expired before the button asks again.
    clock->stop();
    scriptStatus(false);
    openPage();
    scriptStatus(true);
    QTest::mouseClick(find<ui::Button>("emailVerificationCheck"), Qt::LeftButton);
    // Nobody is signed in here, so a verified address leads to the login page.
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }))
        << location().toStdString();
    // One request from opening and one from the button; an answer taken from memory would leave
    // the count at 1.
    EXPECT_EQ(requestsFor(u"/email/verification-status"_s), 2);
}

TEST_F(EmailVerificationScreenTest, AnAddressVerifiedAlreadyLeavesAtOnceWithoutNotice)
{
    useTiming(kNoTicks);
    scriptStatus(true);
    open(u"/email-verification"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }))
        << location().toStdString();
    // The success notice belongs to a verification that happens while the page is open; when the
    // first check already finds it done, the page leaves silently.
    EXPECT_TRUE(notice().isEmpty());
}

TEST_F(EmailVerificationScreenTest, AUserWithACompanyWhoVerifiedGoesToTheDashboard)
{
    useTiming(kNoTicks);
    signIn(true);
    // Followed before the page opens, so it is the first check that finds the address verified.
    followVerificationLink();
    open(u"/email-verification"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/dashboard"_s; }))
        << location().toStdString();
}

TEST_F(EmailVerificationScreenTest, APollThatFindsTheAddressVerifiedTellsAndLeaves)
{
    useTiming({ .pollInterval = 50ms, .cooldownTick = 1h });
    signIn(false);
    openPage();
    EXPECT_EQ(find<QLabel>("emailVerificationTitle")->text(), u"Verify your email"_s);
    // Followed once the first check has answered, so only a later poll, 50 ms apart, can notice
    // the change.
    followVerificationLink();
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();
    EXPECT_EQ(notice(), u"Email verified successfully!"_s);
}

TEST_F(EmailVerificationScreenTest, ASendAnsweredAsVerifiedAlreadyTellsAndLeaves)
{
    // Polling is off, so the page can learn of the verification only from the answer to the resend
    // click.
    useTiming(kNoTicks);
    signIn(false);
    openPage();
    followVerificationLink();
    QTest::mouseClick(resend(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();
    EXPECT_EQ(notice(), u"Email verified successfully!"_s);
}

struct RefreshCase {
    // Becomes the last part of the test's name, as in OnlyARefusedTokenSignsOut/networkDown, so it
    // must be unique and hold only letters, digits and underscores.
    const char *name;
    ScriptedReply userReply; // the answer to the session refresh once the address is verified
    // Picks the branch of expectations: true for a notice on the unchanged page, false for signed
    // out at the login page.
    bool sessionKept;
};

class SessionRefreshAfterVerification : public EmailVerificationScreenTest,
                                        public testing::WithParamInterface<RefreshCase> { };

// Only a refused token ends the session; a backend out of reach is told and the page stays.
TEST_P(SessionRefreshAfterVerification, OnlyARefusedTokenSignsOut)
{
    useTiming(kNoTicks);
    connectTo(server.url(u"/api/v1"_s).toString());
    // The session is restored from a stored token and user id, with no login request; the replies
    // scripted below for the user and the settings complete it.
    testsupport::awaitTask(
        container.read(secureStorageServiceProvider)->write(u"auth_token"_s, u"tok"_s));
    testsupport::awaitTask(
        container.read(secureStorageServiceProvider)->write(u"user_id"_s, u"7"_s));
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200, authtest::envelope({ { "user", authtest::userJson(true) } })));
    server.script("GET", u"/api/v1/auth/settings"_s,
        ScriptedReply::json(200, authtest::envelope({ { "settings", Json::object() } })));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    // Replaced only once the session is authenticated. Set earlier, the case's answer would meet
    // the restore and the test would never reach the refresh it is about.
    server.script("GET", u"/api/v1/auth/user"_s, GetParam().userReply);
    scriptStatus(true);
    // Past what would hide the answer: the memory of identical reads and the grace after a
    // sign-in, in which a refused token is kept.
    clock->moveAhead(6000);

    open(u"/email-verification"_s);
    if (GetParam().sessionKept) {
        // The page stays where it is in this branch, so the notice is the sign that the refresh
        // has been answered; checking the status sooner could pass before anything had happened.
        ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
        EXPECT_EQ(container.read(authProvider).status, AuthStatus::authenticated);
        EXPECT_EQ(location(), u"/email-verification"_s);
    } else {
        ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }))
            << location().toStdString();
        EXPECT_EQ(container.read(authProvider).status, AuthStatus::unauthenticated);
    }
}

// A dropped connection and a 500 say nothing about the token, so the session is kept; only the 401
// refuses it.
INSTANTIATE_TEST_SUITE_P(Answers, SessionRefreshAfterVerification,
    testing::Values(RefreshCase { "networkDown", ScriptedReply::drop(), true },
        RefreshCase { "serverFault", ScriptedReply::json(500, Json::object()), true },
        RefreshCase { "tokenRefused",
            ScriptedReply::json(401, Json { { "message", "Unauthenticated." } }), false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
