/*
 * Signs accounts in at a test backend and checks when the dashboard shows the demo notice and
 * where its main button leads. Each test signs in first, creates the projects it needs and only
 * then opens the dashboard. The button is expected to open the project titled Sage Shaker, or the
 * project list when there is none.
 */
#include "core/config/env_config.h"
#include "core/network/api_client.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/windows_shown.h"

using namespace Qt::StringLiterals;

namespace demoaccountnoticetest {

using authtest::Json;

/// The dashboard of an account signed in at the stand-in, with a company of its own.
class DemoNotice : public authtest::AuthScreenTest {
protected:
    void SetUp() override { ASSERT_TRUE(useBackend()); }

    // The order matters: the company is posted as the signed-in user, and the refresh comes last
    // because the user loaded at login had no company yet.
    void signInAs(const QString &email)
    {
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Dee Mo" }, { "email", email.toStdString() },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(email, u"correct horse"_s)));
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(u"/companies"_s, Json { { "name", "Sample Kitchens" } }));
        testsupport::awaitTask(notifier->refreshUserSilently());
    }

    QString project(const char *title)
    {
        const Json made = testsupport::awaitTask(
            container.read(apiClientProvider)->post(u"/projects"_s, Json { { "title", title } }))
                              .data["data"];
        // A string id is taken as it is, since dump() would keep its quotes; a number such as 7
        // becomes the text 7.
        return QString::fromStdString(
            made["id"].is_string() ? made["id"].get<std::string>() : made["id"].dump());
    }

    QWidget *notice() const { return window->findChild<QWidget *>(u"demoAccountNotice"_s); }

    static QString demoEmail() { return u"demo+visit@"_s + EnvConfig::mailDomain(); }
};

TEST_F(DemoNotice, OpensTheSampleKitchen)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(demoEmail()));
    // With another project present, the button has to find the right one rather than open
    // whichever comes first.
    project("Walnut pantry");
    const QString kitchen = project("Sage Shaker");
    open(u"/dashboard"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() && notice()->isVisible(); }));
    render(u"dashboard-demo-notice"_s);
    clickWhenEnabled("noticePrimary");
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/projects/detail/"_s + kitchen;
    })) << location().toStdString();
}

TEST_F(DemoNotice, FallsBackToTheProjectListWithoutTheSampleKitchen)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(demoEmail()));
    // Made before the dashboard opens, so that windows shown while it is being built are noted
    // too.
    const testsupport::WindowsShown windows;
    open(u"/dashboard"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() && notice()->isVisible(); }));
    // The notice shows in the dashboard, never before as a window of its own.
    EXPECT_EQ(windows.names(), QStringList { u"QWidget"_s }) << "only the test's window";
    clickWhenEnabled("noticePrimary");
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects"_s; }))
        << location().toStdString();
}

TEST_F(DemoNotice, IsNotShownToAnOrdinaryAccount)
{
    // Differs from demoEmail() only in the capital D, so the match is expected to be
    // case-sensitive.
    ASSERT_NO_FATAL_FAILURE(signInAs(u"Demo+visit@"_s + EnvConfig::mailDomain()));
    open(u"/dashboard"_s);
    // Waiting for the card grid means the dashboard is built before the notice is checked; too
    // early a look would prove nothing.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return window->findChild<QWidget *>(u"dashboardCardGrid"_s) != nullptr; }));
    // The notice is expected to be in the widget tree but hidden, so the lookup has to find it.
    EXPECT_FALSE(notice()->isVisible());
}

} // namespace demoaccountnoticetest
