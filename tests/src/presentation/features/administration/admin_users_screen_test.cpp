/*
 * Checks the administrators' user list, from the subtitle of a row to taking over a user's session
 * and giving it back. The tests built on AdminUsersScreenTest register real accounts first, then
 * type, scroll and click, and wait for the rows, the route and the auth state to follow. Those
 * built on AdminUsersScripted fix the HTTP replies instead, to reach a failing first page and an
 * impersonation reply with no token. Both read the session from the container's authProvider, so a
 * test can tell a changed screen from a changed session.
 */
#include "admin_state_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/administration/admin_users/admin_users_screen.h"
#include "presentation/features/administration/shared/admin_users_notifier.h"
#include "presentation/features/administration/shared/recent_impersonations.h"

#include "support/wait.h"

#include "ui/buttons/icon_button.h"
#include "ui/list_tile.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace adminusersscreentest {

using adminliststest::adminPage;
using adminliststest::Json;
using adminliststest::userRow;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// A part that is not known is left out together with its separator, so the subtitle never has a
// dangling dot: the email alone, then email and company, then all three.
TEST(AdminUserSubtitle, JoinsWhatIsKnownOfTheUser)
{
    const AdminUser bare { .id = u"1"_s, .name = u"Rosa"_s, .email = u"rosa@pena.es"_s };
    AdminUser full = bare;
    full.companyName = u"Cozinhas Peña"_s;
    // The time since the last visit comes in as finished text and is joined unchanged, so the
    // expected strings depend on neither the clock nor the language.
    for (const auto &[user, ago, expected] :
        std::vector<std::tuple<AdminUser, std::optional<QString>, QString>> {
            { bare, std::nullopt, u"rosa@pena.es"_s },
            { full, std::nullopt, u"rosa@pena.es · Cozinhas Peña"_s },
            { full, u"há 2 dias"_s, u"rosa@pena.es · Cozinhas Peña · há 2 dias"_s } })
        EXPECT_EQ(AdminUsersScreen::subtitleOf(user, ago), expected);
}

class AdminUsersScreenTest : public adminliststest::AdminListsTest {
protected:
    /// Rita the operator, and sixteen users of three shops: two pages of users.
    void seedShops()
    {
        // The operator has to exist before the shops do: the list is newest first, and the paging
        // test expects Rita on its very last row. The macro is needed because a failed ASSERT
        // inside a helper leaves only that helper.
        ASSERT_NO_FATAL_FAILURE(signInAsOperator());
        rosa = registerShopUser("Rosa Peña", "rosa@cozinhaspena.es", "Cozinhas Peña");
        joao = registerShopUser("João Araújo", "joao@saojorge.com.br", "Marcenaria São Jorge");
        // Two shop owners and fourteen installers make sixteen, and Rita is the seventeenth. With
        // 15 rows to a page, the second page holds the remaining two.
        for (int i = 1; i <= 14; ++i)
            registerShopUser(
                "Instalador " + std::to_string(i), "instalador" + std::to_string(i) + "@oakco.com");
    }

    // Collects the titles of the tiles whose object name starts with the given prefix, in the
    // order shown() returns them, so that tests can compare both content and order.
    QStringList shownNames() const
    {
        QStringList names;
        for (auto *tile : shown<ui::ListTile>(u"adminUserTile_"_s))
            names.append(tile->text());
        return names;
    }

    // Clicks the button in the user's row and accepts the question that follows. The row must
    // already be on screen, so callers narrow the list with a search first. Waiting for the
    // outcome is left to the caller, because it may be a new session or a refusal.
    void impersonateFromList(const QString &userId)
    {
        auto *button = shownOne<ui::IconButton>(u"adminUserImpersonate_"_s + userId);
        ASSERT_NE(button, nullptr);
        confirm([&] { click(button); }, true);
    }

    QString rosa;
    QString joao;
};

TEST_F(AdminUsersScreenTest, SearchesPagesOnScrollAndImpersonatesUntilTheBannerSwitchesBack)
{
    ASSERT_NO_FATAL_FAILURE(seedShops());
    openAsOperator(locationOf(routeids::adminUsers));
    ASSERT_TRUE(waitUntil([&] { return shownNames().size() == 15; })) << shownNames().size();
    EXPECT_EQ(shownNames().first(), u"Instalador 14"_s); // newest first
    scrollToEnd(u"adminUsersScroll"_s);
    // The second page is added below the first instead of replacing it: 15 + 2 = 17 rows.
    ASSERT_TRUE(waitUntil([&] { return shownNames().size() == 17; })) << shownNames().size();
    EXPECT_EQ(shownNames().last(), u"Rita Operadora"_s);

    typeInto(u"adminUsersSearch"_s, u"rosa"_s);
    // Comparing the whole list, not just looking for Rosa in it, keeps the wait going until the
    // unfiltered rows are gone.
    ASSERT_TRUE(waitUntil([&] { return shownNames() == QStringList { u"Rosa Peña"_s }; }))
        << shownNames().join(u", ").toStdString();

    impersonateFromList(rosa);
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::dashboard); }));
    const AuthState &acting = container.read(authProvider);
    EXPECT_TRUE(acting.isImpersonating);
    EXPECT_EQ(acting.user->email, u"rosa@cozinhaspena.es"_s);
    // The banner pointer is tested first because there may be no banner yet while the wait is
    // polling.
    ASSERT_TRUE(waitUntil([&] { return banner && banner->isVisible(); }));
    // The list does not outlive the operator's session.
    EXPECT_TRUE(container.notifier(adminProvider)->users().isEmpty());
    // Read from the stored preferences and not from the screen, which shows that the entry was
    // saved and can outlast the change of session.
    const QList<AdminUser> recent
        = RecentImpersonations::load(*container.read(preferencesSourceProvider));
    ASSERT_EQ(recent.size(), 1);
    EXPECT_EQ(recent[0].name, u"Rosa Peña"_s);

    click(banner->findChild<QPushButton *>(u"impersonationSwitchUser"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::adminUsers); }));
    // The route and the session are waited for separately, so the email below is read only once
    // the operator's session is back.
    ASSERT_TRUE(waitUntil([&] { return !container.read(authProvider).isImpersonating; }));
    EXPECT_EQ(container.read(authProvider).user->email, u"rita@torvanel.test"_s);
    EXPECT_TRUE(waitUntil([&] { return !banner->isVisible(); }));

    // Back on the list, Rosa is one click away.
    auto *chip = shownOne<QWidget>(u"recentImpersonation_"_s + rosa);
    // The chip gives way to search results while there is text in the field and returns when the
    // field is emptied. isVisibleTo(window) asks whether anything between the chip and the window
    // is hidden, whatever the state of the window itself.
    ASSERT_NE(chip, nullptr);
    typeInto(u"adminUsersSearch"_s, u"jo"_s);
    EXPECT_FALSE(chip->isVisibleTo(window));
    typeInto(u"adminUsersSearch"_s, QString());
    EXPECT_TRUE(chip->isVisibleTo(window));
}

TEST_F(AdminUsersScreenTest, ARefusedImpersonationSaysSoAndKeepsTheOperatorsSession)
{
    ASSERT_NO_FATAL_FAILURE(seedShops());
    openAsOperator(locationOf(routeids::adminUsers));
    typeInto(u"adminUsersSearch"_s, u"Rita"_s);
    ASSERT_TRUE(waitUntil([&] { return shownNames() == QStringList { u"Rita Operadora"_s }; }));
    // Taken while Rita is signed in, since her own row is the one whose impersonation gets
    // refused.
    const QString rita = container.read(authProvider).user->id;

    // The stand-in refuses an operator's account.
    impersonateFromList(rita);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Failed to impersonate user"_s; }));
    EXPECT_EQ(location(), locationOf(routeids::adminUsers));
    EXPECT_FALSE(container.read(authProvider).isImpersonating);
    EXPECT_EQ(container.read(authProvider).user->email, u"rita@torvanel.test"_s);
    // A user joins the recent ones only after a successful impersonation; the refused attempt
    // leaves the stored list empty.
    EXPECT_TRUE(RecentImpersonations::load(*container.read(preferencesSourceProvider)).isEmpty());

    // Cancelling the question asks nothing of the backend.
    typeInto(u"adminUsersSearch"_s, u"Rosa"_s);
    ASSERT_TRUE(waitUntil([&] { return shownNames() == QStringList { u"Rosa Peña"_s }; }));
    // Rosa's account can be impersonated, as the test above shows, so an unchanged session here
    // comes from answering no and not from a refusal.
    auto *button = shownOne<ui::IconButton>(u"adminUserImpersonate_"_s + rosa);
    confirm([&] { click(button); }, false);
    EXPECT_EQ(location(), locationOf(routeids::adminUsers));
    EXPECT_FALSE(container.read(authProvider).isImpersonating);
}

// Against the scripted server: what the stand-in cannot be made to answer.
class AdminUsersScripted : public adminliststest::AdminListsTest {
protected:
    void SetUp() override
    {
        // The ordinary test user becomes an operator through is_admin, which must be set before
        // the sign-in that hands this JSON over.
        Json user = authtest::userJson(false);
        user["is_admin"] = true;
        signInScriptedAs(user, Json::object());
    }
};

TEST_F(AdminUsersScripted, AFailedFirstPageIsAnErrorWithRetryAlsoWhenRowsWereShown)
{
    server.script("GET", u"/api/v1/admin/users"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    openAsOperator(locationOf(routeids::adminUsers));
    auto *error = shownOne<QWidget>(u"adminUsersError"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(shown<ui::ListTile>(u"adminUserTile_"_s).isEmpty());

    server.script("GET", u"/api/v1/admin/users"_s,
        adminPage(Json::array({ userRow("41", "João Araújo") }), std::pair { 1, 1 }));
    auto *retry = error->findChild<QAbstractButton *>();
    ASSERT_NE(retry, nullptr);
    click(retry);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::ListTile>(u"adminUserTile_"_s).size() == 1; }));

    // The rows shown belong to the search before: a failed one says so instead of them, and
    // its retry asks for the search typed.
    server.script("GET", u"/api/v1/admin/users"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    typeInto(u"adminUsersSearch"_s, u"Ros"_s);
    // Looked up again, because the error widget found earlier belonged to the first failure and
    // need not have survived the successful load.
    error = shownOne<QWidget>(u"adminUsersError"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(shown<ui::ListTile>(u"adminUserTile_"_s).isEmpty());
    server.script("GET", u"/api/v1/admin/users"_s,
        adminPage(Json::array({ userRow("40", "Rosa Peña") }), std::pair { 1, 1 }));
    click(error->findChild<QAbstractButton *>());
    // The count alone would not do: João's list had one row as well, so the name tells the new
    // result from the old one.
    ASSERT_TRUE(waitUntil([&] {
        const auto tiles = shown<ui::ListTile>(u"adminUserTile_"_s);
        return tiles.size() == 1 && tiles.first()->text() == u"Rosa Peña"_s;
    }));
    // The retry repeats the search in the field, Ros, and not the unfiltered request that last
    // succeeded.
    EXPECT_EQ(requestsTo(u"/admin/users"_s).last().query.queryItemValue(u"search"_s), u"Ros"_s);
}

TEST_F(AdminUsersScripted, AReplyWithoutATokenChangesNoSession)
{
    server.script("GET", u"/api/v1/admin/users"_s,
        adminPage(Json::array({ userRow("41", "João Araújo") }), std::pair { 1, 1 }));
    // The status is 200 and a user is present, but there is no token to act with, so the screen
    // has to treat the reply as a failure.
    server.script("POST", u"/api/v1/admin/users/41/impersonate"_s,
        ScriptedReply::json(200, Json { { "data", { { "user", { { "id", 41 } } } } } }));
    openAsOperator(locationOf(routeids::adminUsers));
    auto *button = shownOne<ui::IconButton>(u"adminUserImpersonate_41"_s);
    ASSERT_NE(button, nullptr);
    confirm([&] { click(button); }, true);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Failed to impersonate user"_s; }));
    EXPECT_FALSE(container.read(authProvider).isImpersonating);
    EXPECT_EQ(location(), locationOf(routeids::adminUsers));
}

} // namespace adminusersscreentest
