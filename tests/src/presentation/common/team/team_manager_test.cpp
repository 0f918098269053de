/*
 * Checks what a viewer may do to a team member, and which requests and states follow from a change
 * to the team. The rights tests compare plain values built in memory. The others drive the manager
 * against a scripted server that records its requests, so a reload is proven by a growing request
 * count. They watch the lists first, wait for the first load and only then act, which ties later
 * requests to the action. Failures are checked twice, as the exception thrown to the caller and as
 * the error left in the manager's state.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/provider_future.h"
#include "data/models/identity/auth_response.h"
#include "presentation/common/team/member_day_overrides_provider.h"
#include "presentation/common/team/pending_invitations_provider.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/team/team_member_rights.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/team/user_companies_provider.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace teammanagertest {

using selectorfieldtest::Json;

// --- Rights over one member -------------------------------------------------------------------

TeamViewer viewerWith(const char *role, bool allTeamRights, const QString &userId = u"u1"_s)
{
    // Ownership comes from the role text alone, while the four action rights follow one flag, so a
    // role and its rights can be combined freely. The default id differs from the one in memberOf,
    // which makes viewer and member two people unless a case passes matching ids.
    return TeamViewer { .userId = userId,
        .isOwner = QString::fromLatin1(role) == u"owner"_s,
        .canView = true,
        .canInvite = allTeamRights,
        .canEdit = allTeamRights,
        .canRemove = allTeamRights,
        .canBlock = allTeamRights };
}

// The membership id is derived, "m-u2" for user "u2", so it never equals the user id and a
// comparison of the wrong one would show up in the self cases.
TeamMember memberOf(TeamRole role, const QString &userId = u"u2"_s)
{
    TeamMember member;
    member.id = u"m-"_s + userId;
    member.userId = userId;
    member.role = role;
    return member;
}

struct RightsCase {
    const char *name;
    TeamViewer viewer;
    TeamMember member;
    TeamMemberRights expected;
};

// This helper and the two after it take the member by value and return the changed copy, so they
// can wrap memberOf directly inside the table.
TeamMember pending(TeamMember member)
{
    member.isPending = true;
    return member;
}

TeamMember blocked(TeamMember member)
{
    member.isBlocked = true;
    return member;
}

TeamMember clockOnly(TeamMember member)
{
    member.timeClockOnly = true;
    return member;
}

TEST(TeamMemberRights, FollowTheViewersRightsAndTheProtectedRoles)
{
    // Starts with the four action rights off and turns one on, to show that blocking does not
    // bring editing or removing along.
    TeamViewer onlyBlock = viewerWith("member", false);
    onlyBlock.canBlock = true;
    // The flags are filled by position, so reordering the fields of TeamMemberRights would
    // silently change what these two mean. They differ in the last flag, which the table expects
    // only for an owner over another member who is neither pending, blocked nor limited to the
    // time clock.
    const TeamMemberRights everything { false, true, true, true, false };
    const TeamMemberRights ownerOverMember { false, true, true, true, true };
    const TeamMemberRights nothing {};
    // Acting on oneself leaves only editing, even with full rights. An admin gets nothing over the
    // owner or another admin, while the owner may act on an admin. In the last row both user ids
    // are empty and therefore equal, yet the expected result is not isSelf: an empty id must never
    // match, or the row would shrink to editing alone.
    const RightsCase cases[] {
        { "ownerOverAMember", viewerWith("owner", true), memberOf(TeamRole::Member),
            ownerOverMember },
        { "ownerOverAnAdmin", viewerWith("owner", true), memberOf(TeamRole::Admin),
            ownerOverMember },
        { "ownerOverSelf", viewerWith("owner", true), memberOf(TeamRole::Owner, u"u1"_s),
            { .isSelf = true, .edit = true } },
        { "ownerOverAPendingMember", viewerWith("owner", true), pending(memberOf(TeamRole::Sales)),
            everything },
        { "ownerOverABlockedMember", viewerWith("owner", true), blocked(memberOf(TeamRole::Sales)),
            everything },
        { "ownerOverATimeClockMember", viewerWith("owner", true),
            clockOnly(memberOf(TeamRole::Fabricator)), everything },
        { "adminOverAMember", viewerWith("admin", true), memberOf(TeamRole::Finance), everything },
        { "adminOverAnotherAdmin", viewerWith("admin", true), memberOf(TeamRole::Admin), nothing },
        { "adminOverTheOwner", viewerWith("admin", true), memberOf(TeamRole::Owner), nothing },
        { "adminOverSelf", viewerWith("admin", true), memberOf(TeamRole::Admin, u"u1"_s),
            { .isSelf = true, .edit = true } },
        { "memberWithoutRights", viewerWith("member", false), memberOf(TeamRole::Sales), nothing },
        { "blockerOnlyOverAMember", onlyBlock, memberOf(TeamRole::Sales),
            { .blockOrUnblock = true } },
        { "blockerOnlyOverTheOwner", onlyBlock, memberOf(TeamRole::Owner), nothing },
        { "signedOutViewerIsNobody", viewerWith("member", true, QString()),
            memberOf(TeamRole::Sales, QString()), everything },
    };
    // Expectations rather than assertions, so one wrong row does not hide the rows after it; the
    // name tells which one failed.
    for (const RightsCase &each : cases)
        EXPECT_EQ(TeamMemberRights::of(each.viewer, each.member), each.expected) << each.name;
}

TEST(TeamViewer, ReadsTheTeamRightsOfTheCurrentCompany)
{
    // Without a current company there is nothing to read rights from, so even viewing is refused.
    EXPECT_FALSE(TeamViewer::of(u"u1"_s, std::nullopt).canView);
    AuthCompany company;
    company.id = u"5"_s;
    company.userRole = u"admin"_s;
    // Only two rights are granted. The missing edit right must read as false although the role is
    // admin, and canManage() must still hold, so managing does not depend on being able to edit.
    company.userPermissions = PermissionMap { { u"team.view"_s, true }, { u"team.block"_s, true } };
    const TeamViewer admin = TeamViewer::of(u"u1"_s, company);
    EXPECT_TRUE(admin.canView);
    EXPECT_TRUE(admin.canBlock);
    EXPECT_FALSE(admin.canEdit);
    EXPECT_FALSE(admin.isOwner);
    EXPECT_TRUE(admin.canManage());
}

// --- The manager and its readers --------------------------------------------------------------

Json memberJson(const char *id, const char *name)
{
    return Json { { "id", id }, { "user_id", id }, { "company_id", "5" }, { "role", "member" },
        { "user", Json { { "id", id }, { "name", name }, { "email", "x@shop.com" } } } };
}

Json invitationJson(const char *id)
{
    return Json { { "id", id }, { "company_id", "5" }, { "email", "new@shop.com" },
        { "role", "member" }, { "expires_at", "2027-01-05T10:00:00Z" } };
}

// Adds request counting and long-lived watches to the shared selector fixture, for tests that
// judge the manager by what reaches the server.
class TeamManagerTest : public selectorfieldtest::SelectorFieldTest {
protected:
    // Asks the container on each call, so a call made after an invalidation does not rely on a
    // pointer fetched earlier.
    std::shared_ptr<TeamManager> manager() { return container.notifier(teamManagerProvider); }

    // Compares the whole path without its query, so a count for the team list leaves out longer
    // paths such as create-with-user. Each comparison adds 0 or 1.
    qsizetype requestsTo(const QByteArray &method, const QString &path) const
    {
        qsizetype count = 0;
        for (const auto &request : server.requests())
            count += request.method == method && request.path == u"/api/v1"_s + path;
        return count;
    }

    // Lists the asked date ranges in the order of the requests and keeps repeats, so its size also
    // serves as the number of loads.
    QList<QString> overrideWindows() const
    {
        QList<QString> windows;
        for (const auto &request : server.requests()) {
            if (request.path == u"/api/v1/companies/5/team/day-overrides"_s)
                windows.append(request.query.queryItemValue(u"start_date"_s) + u".."_s
                    + request.query.queryItemValue(u"end_date"_s));
        }
        return windows;
    }

    /// Keeps a holder watched for the whole test, as a shown screen would.
    template <typename P> void watch(const P &provider)
    {
        kept.push_back(container.listen(provider, [](const auto &, const auto &) {}));
    }

    // Members of a derived class are destroyed before those of its base, so these subscriptions
    // end before anything the base fixture owns.
    std::vector<state::Subscription> kept;
};

TEST_F(TeamManagerTest, TheMembersOfNoCompanyAreNoneWithoutARequest)
{
    const auto members
        = testsupport::awaitTask(readProviderFuture(container, teamMembersProvider(QString())));
    EXPECT_TRUE(members.isEmpty());
    // An empty company id must finish with an empty list by itself; no reply is scripted for it
    // either.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TeamManagerTest, AWeekOfOverridesAsksForItsSevenDaysAcrossAClockChange)
{
    // Europe's clocks go forward on 29 March, America's on 8 March: neither moves a date.
    reply("GET", u"/companies/5/team/day-overrides"_s, Json::array());
    // The last day is the first plus six, both included: a week from the 2nd ends on the 8th. The
    // first two weeks end on the very days the clocks change.
    for (const QString &monday : { u"2026-03-02"_s, u"2026-03-23"_s, u"2026-10-19"_s }) {
        testsupport::awaitTask(
            readProviderFuture(container, memberDayOverridesProvider({ u"5"_s, monday })));
    }
    EXPECT_EQ(overrideWindows(),
        QList<QString>({ u"2026-03-02..2026-03-08"_s, u"2026-03-23..2026-03-29"_s,
            u"2026-10-19..2026-10-25"_s }));
    // A week start that is not written as year, month and day must fail as an AppException.
    EXPECT_THROW(testsupport::awaitTask(readProviderFuture(
                     container, memberDayOverridesProvider({ u"5"_s, u"2 March"_s }))),
        AppException);
}

// Follows two counters. Both lists load once, the invitation brings each to 2, and the created
// member brings only the members to 3.
TEST_F(TeamManagerTest, AnInvitationReloadsMembersAndInvitationsACreatedMemberOnlyTheMembers)
{
    reply("GET", u"/companies/5/team"_s, Json::array({ memberJson("1", "Olga") }));
    reply("GET", u"/companies/5/invitations"_s, Json::array({ invitationJson("9") }));
    reply("POST", u"/companies/5/team"_s,
        Json { { "type", "invited" }, { "invitation", invitationJson("10") } });
    reply("POST", u"/companies/5/team/create-with-user"_s, memberJson("2", "Sara"));
    watch(teamMembersProvider(u"5"_s));
    watch(pendingInvitationsProvider(u"5"_s));
    // Both first loads must be over before the manager acts, or a late first load could pass for a
    // reload.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return requestsTo("GET", u"/companies/5/team"_s) == 1
            && requestsTo("GET", u"/companies/5/invitations"_s) == 1;
    }));

    testsupport::awaitTask(manager()->inviteMember(u"5"_s, TeamInvite { .email = u"n@x.com"_s }));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return requestsTo("GET", u"/companies/5/team"_s) == 2
            && requestsTo("GET", u"/companies/5/invitations"_s) == 2;
    }));

    testsupport::awaitTask(manager()->createMemberWithUser(u"5"_s,
        NewTeamMember { .name = u"Sara"_s, .email = u"s@x.com"_s, .password = u"secret-1"_s }));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return requestsTo("GET", u"/companies/5/team"_s) == 3; }));
    // Read only after the members' third load has been seen, when the creation has already had its
    // effect on the lists.
    EXPECT_EQ(requestsTo("GET", u"/companies/5/invitations"_s), 2);
    // The password travels in the body alone.
    for (const auto &request : server.requests()) {
        EXPECT_FALSE(request.path.contains(u"secret-1"_s));
        EXPECT_FALSE(request.query.toString().contains(u"secret-1"_s));
    }
}

// The range runs from the 5th to the 10th and so touches both watched weeks, which start on the
// 2nd and the 9th. Two first loads plus two reloads make 4; the bulk request has another path and
// is not counted.
TEST_F(TeamManagerTest, ADayOffRangeReloadsTheOverridesOfEveryWeek)
{
    reply("GET", u"/companies/5/team/day-overrides"_s, Json::array());
    reply("POST", u"/companies/5/team/7/day-overrides/bulk"_s, Json::array());
    watch(memberDayOverridesProvider({ u"5"_s, u"2026-03-02"_s }));
    watch(memberDayOverridesProvider({ u"5"_s, u"2026-03-09"_s }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return overrideWindows().size() == 2; }));

    testsupport::awaitTask(
        manager()->bulkUpsertDayOverride(u"5"_s, u"7"_s, u"2026-03-05"_s, u"2026-03-10"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return overrideWindows().size() == 4; }));
}

// One manager action and how it is expected to fail. Method and path say which request gets the
// error reply, and must match what run really sends.
struct ActionCase {
    const char *name;
    QByteArray method;
    QString path;
    bool showsLoading;
    std::function<QCoro::Task<>(TeamManager &)> run;
};

// Each action publishes its failure and throws it; only removing a member and cancelling an
// invitation leave the state as it was while they run.
TEST_F(TeamManagerTest, ActionsShowLoadingPublishTheirFailureAndRethrowIt)
{
    // The block case awaits inside a coroutine of its own and drops the result, which gives it the
    // plain task type that run needs; the other actions return their task directly.
    const ActionCase cases[] {
        { "block", "PATCH", u"/companies/5/team/7/block"_s, true,
            [](TeamManager &team) -> QCoro::Task<> { co_await team.blockMember(u"5"_s, u"7"_s); } },
        { "resendInvitation", "POST", u"/companies/5/invitations/9/resend"_s, true,
            [](TeamManager &team) { return team.resendInvitation(u"5"_s, u"9"_s); } },
        { "deleteDayOverride", "DELETE", u"/companies/5/team/7/day-overrides/2026-03-02"_s, true,
            [](TeamManager &team) {
                return team.deleteDayOverride(u"5"_s, u"7"_s, u"2026-03-02"_s);
            } },
        { "removeMember", "DELETE", u"/companies/5/team/7"_s, false,
            [](TeamManager &team) { return team.removeMember(u"5"_s, u"7"_s); } },
        { "cancelInvitation", "DELETE", u"/companies/5/invitations/9"_s, false,
            [](TeamManager &team) { return team.cancelInvitation(u"5"_s, u"9"_s); } },
    };
    for (const ActionCase &each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts from a rebuilt manager that has reached a value, so the error left by
        // the case before cannot satisfy the last check of this one.
        container.invalidate(teamManagerProvider);
        const auto team = manager();
        ASSERT_TRUE(testsupport::waitUntil([&] { return team->state().hasValue(); }));
        reply(each.method, each.path, Json(), 500, 100);
        bool sawLoading = false;
        // Listening starts after the manager is ready, so loading during its own start is not
        // counted. The flag stays set once raised, because the state has already moved on to the
        // error when it is read.
        const auto listening = container.listen(teamManagerProvider,
            [&](const auto &, const auto &now) { sawLoading = sawLoading || now.isLoading(); });
        EXPECT_THROW(testsupport::awaitTask(each.run(*team)), AppException);
        EXPECT_EQ(sawLoading, each.showsLoading);
        EXPECT_TRUE(team->state().hasError());
    }
}

TEST_F(TeamManagerTest, AFailedSwitchTouchesNothing)
{
    reply("GET", u"/user/companies"_s,
        Json::array({ Json { { "id", "5" }, { "name", "Oak" }, { "is_current", true } } }));
    reply("POST", u"/user/current-company"_s, Json(), 403);
    watch(userCompaniesProvider);
    // The count itself is the condition: any number above zero ends the wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return requestsTo("GET", u"/user/companies"_s); }));

    EXPECT_THROW(testsupport::awaitTask(manager()->switchCompany(u"6"_s)), AppException);
    EXPECT_TRUE(manager()->state().hasError());
    // Gives a wrongly queued reload the chance to run; without this the count could still be 1
    // merely because it was read too early.
    testsupport::runQueuedWork();
    EXPECT_EQ(requestsTo("GET", u"/user/companies"_s), 1);
}

} // namespace teammanagertest
