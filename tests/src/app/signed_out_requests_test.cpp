// A shop's owner signs out of the whole application against the backend stand-in after a round of
// its pages, and signs in again later.
#include "stand_in_application.h"

using namespace Qt::StringLiterals;

namespace signedoutrequeststest {

class SignedOut : public apptest::StandInApplication { };

// Signed out, the program asks the stand-in nothing of the user that was signed in, however far
// its clock moves: no poll of a page or a chat, no heartbeat, between the sign-out and the next
// sign-in.
TEST_F(SignedOut, TheProgramAsksNothingOfTheSessionThatEnded)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(registerAna());
    ASSERT_NO_FATAL_FAILURE(startAndSignIn(u"ana@shop.com"_s, u"correct horse"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == u"/dashboard"_s; }))
        << where().toStdString();
    auto &router = *sequence->container().read(appRouterProvider);
    for (const QString page : { u"/projects"_s, u"/messages"_s, u"/support-tickets"_s,
             u"/notifications"_s, u"/dashboard"_s }) {
        router.go(page);
        ASSERT_TRUE(testsupport::waitUntil([&] { return where() == page; }))
            << where().toStdString();
        ASSERT_NO_FATAL_FAILURE(moveClockPastItsTimers(5'000));
    }

    testsupport::awaitTask(sequence->container().notifier(authProvider)->logout());
    ASSERT_TRUE(testsupport::waitUntil([&] { return showsSignIn(); })) << where().toStdString();
    for (int move = 1; move <= 8; ++move)
        ASSERT_NO_FATAL_FAILURE(moveClockPastItsTimers(30'000));
    ASSERT_TRUE(testsupport::awaitTask(sequence->container()
                                           .notifier(authProvider)
                                           ->login(u"ana@shop.com"_s, u"correct horse"_s)));

    const QString log = backend->log();
    const qsizetype signedOut = log.lastIndexOf(u"POST /api/v1/auth/logout"_s);
    const qsizetype signedIn
        = log.lastIndexOf(u'\n', log.lastIndexOf(u"POST /api/v1/auth/login"_s));
    ASSERT_GE(signedOut, 0);
    ASSERT_GT(signedIn, signedOut);
    const QStringList between
        = log.mid(signedOut, signedIn - signedOut).split(u'\n', Qt::SkipEmptyParts).mid(1);
    EXPECT_TRUE(between.isEmpty()) << between.join(u'\n').toStdString();
}

} // namespace signedoutrequeststest
