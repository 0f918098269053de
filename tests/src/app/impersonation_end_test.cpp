// An operator of the service acts as a shop's owner in the whole application against the backend
// stand-in, until the stand-in's clock passes the hour the impersonation lasts.
#include "stand_in_application.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/administration/shared/impersonation_sequence.h"

#include "ui/snack_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace impersonationendtest {

class ImpersonationEnd : public apptest::StandInApplication {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend({ u"--operator"_s, u"rita@torvanel.test"_s }));
        // Rita, the operator, reads the application in Portuguese and has no company of her own.
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Rita Operadora" }, { "email", "rita@torvanel.test" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" }, { "locale", "pt_BR" } }),
            300);
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(u"rita@torvanel.test"_s));
        // Ana owns Oak Kitchens, with a client on its list.
        ASSERT_NO_FATAL_FAILURE(registerAna());
        const Json client = sendElsewhere("POST", u"/clients"_s,
            Json { { "name", "Bia Lima" }, { "email", "bia.lima@example.com" } });
        ASSERT_TRUE(client.value("success", false)) << client.dump();
        const Json rita = sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", "rita@torvanel.test" }, { "password", "correct horse" } }, {});
        const Json users = sendToBackend("GET", u"/admin/users?search=Ana"_s, Json::object(),
            QString::fromStdString(rita["data"]["token"].get<std::string>()));
        ASSERT_EQ(users["data"].size(), 1U) << users.dump();
        ana = AdminUser::fromJson(users["data"][0]);
    }

    [[nodiscard]] bool shows(const QString &text) const
    {
        for (const QLabel *label : mainWindow->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().contains(text))
                return true;
        }
        return false;
    }

    [[nodiscard]] QString notice() const
    {
        const ui::SnackBar *bar = ui::SnackBar::current(mainWindow.get());
        return bar ? bar->message() : QString();
    }

    router::Router &router() { return *sequence->container().read(appRouterProvider); }

    AdminUser ana;
};

// On the next request after the hour is over, the stand-in answers it as expired: the operator
// is told so in his language and is back in his own session, on his own dashboard, with nothing
// of the user's pages left and no refusal of his own session shown.
TEST_F(ImpersonationEnd, AnExpiredImpersonationTellsTheOperatorAndReturnsHimToHisOwnSession)
{
    ASSERT_NO_FATAL_FAILURE(startAndSignIn(u"rita@torvanel.test"_s, u"correct horse"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return session().status == AuthStatus::authenticated && !showsSignIn()
            && where() != u"/splash"_s;
    })) << where().toStdString();
    ASSERT_TRUE(session().user->isAdmin);
    ASSERT_FALSE(session().user->company.has_value());

    impersonate(router().currentPage(), sequence->container(), ana);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return session().isImpersonating && where() == locationOf(routeids::dashboard);
    })) << where().toStdString();
    router().go(locationOf(routeids::clients));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows(u"Bia Lima"_s); }))
        << where().toStdString();

    // An hour and a minute later on both clocks.
    clock->moveAhead(61 * 60 * 1000);
    ASSERT_TRUE(backend->setClock(clock->now()));
    router().go(locationOf(routeids::projects));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return !session().isImpersonating && session().status == AuthStatus::authenticated;
    })) << where().toStdString()
        << "\n"
        << backend->log().right(3000).toStdString();
    EXPECT_EQ(session().user->email, u"rita@torvanel.test"_s);
    EXPECT_TRUE(session().user->isAdmin);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return notice()
            == u"O tempo para agir como este usuário terminou. Você voltou à sua própria sessão."_s;
    })) << notice().toStdString();
    EXPECT_TRUE(testsupport::waitUntil([&] { return where() == locationOf(routeids::dashboard); }))
        << where().toStdString();
    // His own dashboard: he has no company yet.
    EXPECT_TRUE(testsupport::waitUntil([&] { return shows(u"Configure Sua Empresa"_s); }));
    EXPECT_FALSE(session().user->company.has_value());
    EXPECT_FALSE(shows(u"Bia Lima"_s)) << "nothing of the user's pages stays";
    EXPECT_FALSE(shows(u"Oak Kitchens"_s));
    EXPECT_FALSE(shows(u"Set up or choose a company first."_s));
    const QWidget *banner = mainWindow->findChild<QWidget *>(u"impersonationBanner"_s);
    EXPECT_TRUE(banner == nullptr || !banner->isVisible());
    // His own settings, read again at his return, are in before the application quits.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const auto settings = sequence->container().read(userSettingsProvider);
        return settings.hasValue() && !settings.isLoading();
    }));
}

// The operator's tracked session is his own: it ends as he starts acting as the user, with his
// own token (the stand-in takes it, never refusing it as the user's), and the impersonation opens
// none, so the user is not shown online for the operator's work. Back in his own session he has
// one again.
TEST_F(ImpersonationEnd, TheOperatorsTrackedSessionEndsWithHisOwnTokenAndTheUserGetsNone)
{
    static const QRegularExpression started(u"POST \\S*/sessions/start 201"_s);
    static const QRegularExpression ended(u"POST \\S*/sessions/\\d+/end 200"_s);
    static const QRegularExpression refused(u"\\S*/sessions/\\S* 40[34]"_s);
    const auto count = [&](const QRegularExpression &line) {
        qsizetype found = 0;
        for (auto match = line.globalMatch(backend->log()); match.hasNext(); match.next())
            ++found;
        return found;
    };
    ASSERT_NO_FATAL_FAILURE(startAndSignIn(u"rita@torvanel.test"_s, u"correct horse"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return count(started) == 1; }))
        << backend->log().right(3000).toStdString();

    impersonate(router().currentPage(), sequence->container(), ana);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return session().isImpersonating && where() == locationOf(routeids::dashboard);
    })) << where().toStdString();
    EXPECT_TRUE(testsupport::waitUntil([&] { return count(ended) == 1; }))
        << backend->log().right(3000).toStdString();
    router().go(locationOf(routeids::clients));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows(u"Bia Lima"_s); }));
    EXPECT_EQ(count(started), 1) << "the impersonation opens no session of the user's";

    runForOwner(mainWindow.get(), [auth = sequence->container().notifier(authProvider)] {
        return auth->stopImpersonation();
    });
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return !session().isImpersonating && session().status == AuthStatus::authenticated;
    }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return count(started) == 2; }))
        << backend->log().right(3000).toStdString();
    EXPECT_EQ(count(refused), 0) << backend->log().right(3000).toStdString();
}

} // namespace impersonationendtest
