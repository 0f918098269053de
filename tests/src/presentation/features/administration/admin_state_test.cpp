/*
 * Tests the notifiers behind the users and companies lists, without their screens, against a
 * server with scripted replies. A test scripts its replies first, takes a notifier through users()
 * or companies(), awaits its calls, and then compares the rows and paging it holds with the
 * requests the server recorded. Further cases cover the answers to an impersonation request and
 * the reading of a single user row from JSON.
 */
#include "admin_state_fixture.h"

#include "core/utils/provider_cache.h"
#include "presentation/features/administration/shared/admin_companies_notifier.h"
#include "presentation/features/administration/shared/admin_users_notifier.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;

namespace adminstatetest {

using adminliststest::adminPage;
using adminliststest::Json;
using adminliststest::userRow;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

class AdminState : public adminliststest::AdminListsTest {
protected:
    // Points the container at the scripted server and signs nobody in; the notifiers are called
    // directly, with no route check before them.
    void SetUp() override { connectTo(server.url(u"/api/v1"_s).toString()); }

    // Listens before handing out the notifier, so that the provider has a listener for as long as
    // the test runs.
    std::shared_ptr<AdminNotifier> users()
    {
        _kept.push_back(container.listen(adminProvider, [](const auto &, const auto &) {}));
        return container.notifier(adminProvider);
    }

    std::shared_ptr<AdminCompaniesNotifier> companies()
    {
        _kept.push_back(
            container.listen(adminCompaniesProvider, [](const auto &, const auto &) {}));
        return container.notifier(adminCompaniesProvider);
    }

    // Keeps the rows' order, so comparisons check the order as well as the content.
    static QStringList names(const QList<AdminUser> &rows)
    {
        QStringList found;
        for (const AdminUser &row : rows)
            found.append(row.name);
        return found;
    }

private:
    // Destroyed before the members of the base classes, so the subscriptions end while the
    // inherited container still exists.
    std::vector<state::Subscription> _kept;
};

struct ReplyShapeCase {
    const char *name;
    ScriptedReply reply;
    // What the notifier must hold after the first load: these rows and the two page numbers below.
    QStringList rows;
    int currentPage;
    int lastPage;
};

class AdminUsersReplies : public AdminState, public testing::WithParamInterface<ReplyShapeCase> { };

// Whatever the reply leaves out reads as nothing more to load, never as a failure.
TEST_P(AdminUsersReplies, GiveTheirRowsAndPaging)
{
    server.script("GET", u"/api/v1/admin/users"_s, GetParam().reply);
    const auto notifier = users();
    awaitTask(notifier->searchUsers(QString()));
    EXPECT_EQ(names(notifier->users()), GetParam().rows);
    EXPECT_FALSE(container.read(adminProvider).hasError());
    EXPECT_EQ(notifier->currentPage(), GetParam().currentPage);
    EXPECT_EQ(notifier->lastPage(), GetParam().lastPage);

    // At the last page a next page is not asked for.
    const qsizetype asked = requestsTo(u"/admin/users"_s).size();
    awaitTask(notifier->loadMore());
    // With page 1 of 1, 1 < 1 is false and the count must stay as it was; a case at page 1 of 3
    // would expect one request more.
    EXPECT_EQ(requestsTo(u"/admin/users"_s).size(),
        asked + (GetParam().currentPage < GetParam().lastPage ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdminUsersReplies,
    testing::Values(
        ReplyShapeCase { "rowsWithPaging",
            adminPage(Json::array({ userRow("41", "João Araújo"), userRow("40", "Rosa Peña") }),
                std::pair { 1, 1 }),
            { u"João Araújo"_s, u"Rosa Peña"_s }, 1, 1 },
        ReplyShapeCase {
            "withoutData", ScriptedReply::json(200, Json { { "success", true } }), {}, 1, 1 },
        ReplyShapeCase { "withoutPaging",
            adminPage(Json::array({ userRow("41", "João Araújo") }), std::nullopt),
            { u"João Araújo"_s }, 1, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AdminState, TheSearchIsSentAsTypedAndAnEmptyOneNotAtAll)
{
    // Scripted without a query, so the same reply serves both searches.
    server.script("GET", u"/api/v1/admin/users"_s, adminPage(Json::array(), std::pair { 1, 1 }));
    const auto notifier = users();
    awaitTask(notifier->searchUsers(QString()));
    awaitTask(notifier->searchUsers(u" Peña "_s));
    const auto sent = requestsTo(u"/admin/users"_s);
    ASSERT_EQ(sent.size(), 2);
    // An empty search leaves the parameter out altogether instead of sending it without a value.
    EXPECT_FALSE(sent[0].query.hasQueryItem(u"search"_s));
    EXPECT_EQ(sent[0].query.queryItemValue(u"page"_s), u"1"_s);
    // The spaces and the ñ may travel percent-encoded, so the value is decoded before comparing.
    // The outer spaces must still be there: the text is not trimmed.
    EXPECT_EQ(sent[1].query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u" Peña "_s);
}

TEST_F(AdminState, NextPagesAppendAndAPageWithoutItsNumberCountsAsTheOneAskedFor)
{
    server.script("GET", u"/api/v1/admin/users?page=1"_s,
        adminPage(Json::array({ userRow("41", "João Araújo") }), std::pair { 1, 3 }));
    // The reply carries its body as text, so it is parsed, given a `meta` with nothing but the
    // last page, and wrapped again.
    ScriptedReply second = adminPage(Json::array({ userRow("40", "Rosa Peña") }), std::nullopt);
    Json body = Json::parse(second.body.toStdString());
    body["meta"] = Json { { "last_page", 3 } };
    server.script("GET", u"/api/v1/admin/users?page=2"_s, ScriptedReply::json(200, body));
    const auto notifier = users();
    awaitTask(notifier->searchUsers(QString()));
    awaitTask(notifier->loadMore());
    EXPECT_EQ(names(notifier->users()), (QStringList { u"João Araújo"_s, u"Rosa Peña"_s }));
    // Page 2 was asked for and the reply names no page, so 2 it is. Falling back to 1 would make
    // the next loadMore ask for page 2 again and append its rows twice.
    EXPECT_EQ(notifier->currentPage(), 2);
    EXPECT_EQ(notifier->lastPage(), 3);
}

// The list always matches the latest search, whatever order the replies come in.
TEST_F(AdminState, AReplyToASupersededSearchIsDropped)
{
    // Holds back the reply to "Jo" until the gate opens, which makes the older search finish last.
    auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/admin/users?page=1&search=Jo"_s,
        adminPage(Json::array({ userRow("41", "João Araújo") }), std::pair { 1, 1 }).heldBy(gate));
    server.script("GET", u"/api/v1/admin/users?page=1&search=Rosa"_s,
        adminPage(Json::array({ userRow("40", "Rosa Peña") }), std::pair { 1, 1 }));
    const auto notifier = users();
    auto first = notifier->searchUsers(u"Jo"_s);
    // Makes sure "Jo" has reached the server before "Rosa" follows; otherwise there might be no
    // late reply to drop.
    ASSERT_TRUE(server.waitForRequests(1));
    awaitTask(notifier->searchUsers(u"Rosa"_s));
    gate->open();
    // The late reply must have been dealt with before the rows are checked, or the test could pass
    // just by looking too early.
    awaitTask(std::move(first));
    EXPECT_EQ(names(notifier->users()), QStringList { u"Rosa Peña"_s });
    EXPECT_EQ(notifier->searchQuery(), u"Rosa"_s);
}

TEST_F(AdminState, AFailedSearchKeepsTheRowsAndIsTheListsError)
{
    server.script("GET", u"/api/v1/admin/users?page=1"_s,
        adminPage(Json::array({ userRow("41", "João Araújo") }), std::pair { 1, 1 }));
    // The first load and the failing search have scripts of their own, so the second can fail
    // after the first has filled the list.
    server.script("GET", u"/api/v1/admin/users?page=1&search=x"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    const auto notifier = users();
    awaitTask(notifier->searchUsers(QString()));
    awaitTask(notifier->searchUsers(u"x"_s));
    // The provider reports the error while the notifier still has João's row from the search
    // before, and loading has ended.
    EXPECT_TRUE(container.read(adminProvider).hasError());
    EXPECT_FALSE(notifier->isLoading());
    EXPECT_EQ(names(notifier->users()), QStringList { u"João Araújo"_s });
}

// A new session never shows the operator's lists, and the reset itself asks for nothing as
// whoever is signed in by then.
TEST_F(AdminState, BothListsStartOverWithAllUserScopedState)
{
    server.script("GET", u"/api/v1/admin/users"_s,
        adminPage(Json::array({ userRow("41", "João Araújo") }), std::pair { 1, 2 }));
    server.script("GET", u"/api/v1/admin/companies"_s,
        adminPage(Json::array({ Json { { "id", 9 }, { "name", "Cozinhas Peña" } } }),
            std::pair { 1, 2 }));
    const auto userList = users();
    const auto companyList = companies();
    // Moves both lists away from their starting values: a search, a status filter, a row each and
    // a last page of 2. Without that, the checks after the reset would hold even if nothing had
    // been reset.
    awaitTask(userList->searchUsers(u"Jo"_s));
    awaitTask(companyList->loadCompanies(u"Peña"_s, u"pending"_s));
    ASSERT_EQ(userList->users().size(), 1);
    ASSERT_EQ(companyList->companies().size(), 1);
    // Counted after both loads, so that a request made by the reset would show as a difference at
    // the end.
    const qsizetype asked = server.requests().size();

    invalidateAllUserProviders(container);
    container.settle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return container.read(adminProvider).hasValue(); }));
    // These pointers were taken before the reset, so the notifiers themselves must have been
    // emptied; new ones beside them would not be enough.
    EXPECT_TRUE(userList->users().isEmpty());
    EXPECT_TRUE(companyList->companies().isEmpty());
    EXPECT_EQ(userList->searchQuery(), QString());
    EXPECT_EQ(companyList->searchQuery(), QString());
    EXPECT_EQ(companyList->statusFilter(), QString());
    EXPECT_EQ(userList->currentPage(), 1);
    EXPECT_EQ(userList->lastPage(), 1);
    EXPECT_EQ(server.requests().size(), asked);
}

// Identical reads within half a second reach the backend once, so what a reload asks for is
// read from the holder.
TEST_F(AdminState, CompaniesKeepTheirSearchAndFilterUntilGivenAnother)
{
    server.script(
        "GET", u"/api/v1/admin/companies"_s, adminPage(Json::array(), std::pair { 1, 1 }));
    const auto notifier = companies();
    awaitTask(notifier->loadCompanies(u"Peña"_s, u"verified"_s));
    // Arguments left out keep their former values. This call therefore repeats the first one and
    // causes no request of its own, so three calls leave two requests.
    awaitTask(notifier->loadCompanies());
    EXPECT_EQ(notifier->searchQuery(), u"Peña"_s);
    EXPECT_EQ(notifier->statusFilter(), u"verified"_s);
    // No value keeps the search, while an empty string clears the filter: the request still has
    // "Peña" but no status.
    awaitTask(notifier->loadCompanies(std::nullopt, QString()));
    const auto sent = requestsTo(u"/admin/companies"_s);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"Peña"_s);
    EXPECT_EQ(sent[0].query.queryItemValue(u"status"_s), u"verified"_s);
    EXPECT_EQ(sent[1].query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"Peña"_s);
    EXPECT_FALSE(sent[1].query.hasQueryItem(u"status"_s));
}

struct ImpersonationReplyCase {
    const char *name;
    ScriptedReply reply;
    // False for replies that must give an empty result, be it a refusal, a lost connection or a
    // success without a session in it.
    bool givesSession;
};

class AdminImpersonationReplies : public AdminState,
                                  public testing::WithParamInterface<ImpersonationReplyCase> { };

TEST_P(AdminImpersonationReplies, GiveTheSessionOnlyWhenThereIsOne)
{
    server.script("POST", u"/api/v1/admin/users/41/impersonate"_s, GetParam().reply);
    // A refusal or a dropped connection has to come back as an empty optional; an exception out of
    // the await would fail the test.
    const auto session = awaitTask(users()->impersonateUser(u"41"_s));
    EXPECT_EQ(session.has_value(), GetParam().givesSession);
    // A session without a token reads as "" here and so fails the comparison instead of throwing.
    if (session)
        EXPECT_EQ(session->value("token", ""), "1|abc");
}

INSTANTIATE_TEST_SUITE_P(Replies, AdminImpersonationReplies,
    testing::Values(
        ImpersonationReplyCase { "session",
            ScriptedReply::json(200, Json { { "data", { { "token", "1|abc" } } } }), true },
        ImpersonationReplyCase {
            "emptyData", ScriptedReply::json(200, Json { { "data", Json::object() } }), false },
        ImpersonationReplyCase {
            "noData", ScriptedReply::json(200, Json { { "success", true } }), false },
        ImpersonationReplyCase {
            "refused", ScriptedReply::json(403, Json { { "message", "Forbidden" } }), false },
        ImpersonationReplyCase { "dropped", ScriptedReply::drop(), false }),
    [](const auto &info) { return std::string(info.param.name); });

struct AdminUserJsonCase {
    const char *name;
    Json row;
    std::optional<AdminUser> expected; // none: refused
};

// Reading a row needs neither server nor container, so this suite does without the fixture.
class AdminUserRows : public testing::TestWithParam<AdminUserJsonCase> { };

TEST_P(AdminUserRows, ReadAsTheBackOfficeNeeds)
{
    // Without an expected user the row must be refused by throwing. Returning here keeps the empty
    // optional from being read below.
    if (!GetParam().expected) {
        EXPECT_ANY_THROW(AdminUser::fromJson(GetParam().row));
        return;
    }
    EXPECT_EQ(AdminUser::fromJson(GetParam().row), *GetParam().expected);
}

// The id is the one field a row cannot do without, and it may be a number: 41 is read as "41".
// Other fields may be missing, as in "bare", but a name that is present must be text, so 5 is
// refused.
INSTANTIATE_TEST_SUITE_P(Rows, AdminUserRows,
    testing::Values(
        AdminUserJsonCase { "full",
            Json { { "id", 41 }, { "name", "João Araújo" }, { "email", "joao@sj.com.br" },
                { "avatar", "https://cdn.test/j.png" }, { "company_name", "Marcenaria São Jorge" },
                { "last_login_at", "2026-12-30T10:00:00Z" }, { "created_at", "2026-01-05" } },
            AdminUser { u"41"_s, u"João Araújo"_s, u"joao@sj.com.br"_s, u"https://cdn.test/j.png"_s,
                u"Marcenaria São Jorge"_s, u"2026-12-30T10:00:00Z"_s, u"2026-01-05"_s } },
        AdminUserJsonCase { "bare", Json { { "id", "u-7" } }, AdminUser { .id = u"u-7"_s } },
        AdminUserJsonCase { "noId", Json { { "name", "Rosa" } }, std::nullopt },
        AdminUserJsonCase { "numberAsName", Json { { "id", 1 }, { "name", 5 } }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace adminstatetest
