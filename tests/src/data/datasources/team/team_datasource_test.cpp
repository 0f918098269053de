/*
 * Checks TeamDataSource from both ends: what each operation puts on the wire, and how replies of
 * many shapes are turned into members, invitations, companies and day overrides. Most cases are
 * table rows run by a parameterized test, which scripts a reply, awaits one call and compares the
 * recorded request or the value read. The two static parsers are called directly, without a
 * server. The closing tests cover typed transport failures, keeping a password out of logs and
 * tickets, and keeping odd path values inside their own URL segment.
 */
#include "data/datasources/team/team_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/json/json_failures.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/captured_log.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Just an id and a role are enough for a member to be read, so the cases built on this also show
// that every other member field may be absent.
const char *const kMemberJson = R"({"id":"m1","role":"admin"})";
const char *const kInvitationJson
    = R"({"id":"i1","company_id":"c1","email":"a@b.c","role":"sales","expires_at":"2030-01-01T00:00:00Z"})";

class TeamDataSourceTest : public nettest::SharedClientTest {
protected:
    // The recorder is created by its member initializer, which runs before this body, so it
    // already exists when it is attached. The interceptor sits on the shared client and therefore
    // sees the requests of every call made through team.
    TeamDataSourceTest() { client->addInterceptor(recorder); }

    // Takes the path without the /api/v1 prefix. The body goes out as raw bytes, which lets a case
    // send an empty body, a bare list or plain JSON text. Several replies scripted for the same
    // method and path are used up in the order they were scripted.
    void reply(const char *method, const QString &path, int status, const std::string &body)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::bytes(status, QByteArray::fromStdString(body), "application/json"));
    }

    std::shared_ptr<dstest::SentUriRecorder> recorder = std::make_shared<dstest::SentUriRecorder>();
    TeamDataSource team { std::make_shared<ApiClient>(client, context) };
};

// --- Requests -------------------------------------------------------------------------------

struct TeamRequestCase {
    const char *name;
    // The call is kept as a function of the data source because table rows are not part of any
    // fixture instance; the running test passes in its own team. Results of different types are
    // dropped through dstest::discard, so one table can hold all operations.
    testsupport::CaseCall<QCoro::Task<>(TeamDataSource &)> call;
    const char *method;
    QString path;
    QString query;
    std::string body; // empty: no body at all
    // Empty for operations such as removing a member or cancelling an invitation: these must
    // complete on a 200 reply that has no content to parse.
    std::string reply;
};

class TeamRequest : public TeamDataSourceTest,
                    public testing::WithParamInterface<TeamRequestCase> { };

// Runs one operation and compares the single request it produced. The scripted reply only needs to
// be readable enough for the call to finish; what is read from it is checked by other tests.
TEST_P(TeamRequest, SendsItsMethodPathQueryAndBody)
{
    const TeamRequestCase &c = GetParam();
    reply(c.method, c.path, 200, c.reply);
    awaitTask(c.call(team));
    // Fatal because first() needs an element. It also catches an operation that sends a second
    // request on top of the expected one.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray(c.method));
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    // Fully decoded so that the table can hold readable text. Parameter order still counts:
    // start_date has to come before end_date.
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), c.query);
    // An operation without a body must send zero bytes; even "{}" would fail. Otherwise the two
    // dumps are compared, which makes key order matter because ordered_json keeps it, while
    // parsing the expected text first removes any difference in spacing.
    if (c.body.empty())
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
    else
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
}

// Used where the operation returns a member: creating one, transferring ownership, blocking and
// unblocking. A reply of "{}" would not do there, as the member could not be found in it.
const std::string kMemberReply = std::string(R"({"member":)") + kMemberJson + "}";

// One row for each request shape. The last argument names the tests after the rows, so a failure
// shows the operation instead of an index; two rows with the same name would be rejected by
// GoogleTest.
INSTANTIATE_TEST_SUITE_P(Operations, TeamRequest,
    testing::Values(
        TeamRequestCase { "members",
            [](TeamDataSource &s) { return dstest::discard(s.getTeamMembers(u"c1"_s)); }, "GET",
            u"/companies/c1/team"_s, {}, "", "{}" },
        TeamRequestCase { "dayOverridesAlwaysSendTheRange",
            [](TeamDataSource &s) {
                // Both dates travel in the query and the company in the path. The "{}" reply has
                // no list in it and is read as no overrides.
                return dstest::discard(
                    s.getDayOverrides(u"c1"_s, u"2024-05-01"_s, u"2024-05-31"_s));
            },
            "GET", u"/companies/c1/team/day-overrides"_s,
            u"start_date=2024-05-01&end_date=2024-05-31"_s, "", "{}" },
        TeamRequestCase { "currentCompany",
            [](TeamDataSource &s) { return dstest::discard(s.setCurrentCompany(u"c9"_s)); }, "POST",
            u"/user/current-company"_s, {}, R"({"company_id":"c9"})", "{}" },
        TeamRequestCase { "inviteWithoutOptionalsSendsNoTimeClockKey",
            [](TeamDataSource &s) {
                // Shows which keys are optional: facility_id, department_id and time_clock_only
                // vanish when not given, while facility_ids is sent even when empty, as [].
                return dstest::discard(s.inviteTeamMember(u"c1"_s,
                    { .email = u"a@b.c"_s,
                        .role = u"sales"_s,
                        .permissions = { { u"quotes.view"_s, true } } }));
            },
            "POST", u"/companies/c1/team"_s, {},
            R"({"email":"a@b.c","role":"sales","permissions":{"quotes.view":true},"facility_ids":[]})",
            R"({"type":"invited"})" },
        TeamRequestCase { "inviteWithEverything",
            [](TeamDataSource &s) {
                // The initializer lists facilityIds before facilityId, yet the body must carry
                // facility_id first. Permissions that are not given become an empty object instead
                // of being left out.
                return dstest::discard(s.inviteTeamMember(u"c1"_s,
                    { .email = u"a@b.c"_s,
                        .role = u"sales"_s,
                        .facilityIds = { u"f1"_s, u"f2"_s },
                        .facilityId = u"f1"_s,
                        .departmentId = u"d1"_s,
                        .timeClockOnly = true }));
            },
            "POST", u"/companies/c1/team"_s, {},
            R"({"email":"a@b.c","role":"sales","permissions":{},"facility_id":"f1","facility_ids":["f1","f2"],"department_id":"d1","time_clock_only":true})",
            R"({"type":"invited"})" },
        TeamRequestCase { "createWithUserInTheBackendsOrder",
            [](TeamDataSource &s) {
                // A justification flag of false is still sent because it was given, so "given as
                // false" and "not given" are different states. The phone has to come before
                // permissions, and the photo flag, which is not set, does not appear.
                return dstest::discard(s.createMemberWithUser(u"c1"_s,
                    { .name = u"Ann"_s,
                        .email = u"a@b.c"_s,
                        .password = u"pw"_s,
                        .role = u"admin"_s,
                        .phone = u"555"_s,
                        .requireClockJustification = false }));
            },
            "POST", u"/companies/c1/team/create-with-user"_s, {},
            R"({"name":"Ann","email":"a@b.c","password":"pw","role":"admin","phone":"555","permissions":{},"facility_ids":[],"require_clock_justification":false})",
            kMemberReply },
        TeamRequestCase { "remove",
            [](TeamDataSource &s) { return dstest::discard(s.removeTeamMember(u"c1"_s, u"m1"_s)); },
            "DELETE", u"/companies/c1/team/m1"_s, {}, "", "" },
        TeamRequestCase { "transferOwnershipHasNoBody",
            [](TeamDataSource &s) {
                // Both ids are in the path, so nothing is left for a body. The reply holds the
                // member, which the call reads before the task completes.
                return dstest::discard(s.transferOwnership(u"c1"_s, u"m1"_s));
            },
            "POST", u"/companies/c1/team/m1/transfer-ownership"_s, {}, "", kMemberReply },
        TeamRequestCase { "block",
            [](TeamDataSource &s) { return dstest::discard(s.blockTeamMember(u"c1"_s, u"m1"_s)); },
            "PATCH", u"/companies/c1/team/m1/block"_s, {}, "", kMemberReply },
        TeamRequestCase { "unblock",
            [](TeamDataSource &s) {
                return dstest::discard(s.unblockTeamMember(u"c1"_s, u"m1"_s));
            },
            "PATCH", u"/companies/c1/team/m1/unblock"_s, {}, "", kMemberReply },
        TeamRequestCase { "applyPermissions",
            [](TeamDataSource &s) {
                // The reply lacks the count of updated members, which is read as zero, so "{}" is
                // enough for the call to succeed.
                return dstest::discard(s.applyPermissionsToDepartment(u"c1"_s, u"m1"_s));
            },
            "POST", u"/companies/c1/team/m1/apply-permissions-to-department"_s, {}, "", "{}" },
        TeamRequestCase { "cancelInvitation",
            [](TeamDataSource &s) { return dstest::discard(s.cancelInvitation(u"c1"_s, u"i1"_s)); },
            "DELETE", u"/companies/c1/invitations/i1"_s, {}, "", "" },
        TeamRequestCase { "resendInvitation",
            [](TeamDataSource &s) { return dstest::discard(s.resendInvitation(u"c1"_s, u"i1"_s)); },
            "POST", u"/companies/c1/invitations/i1/resend"_s, {}, "", "" },
        TeamRequestCase { "acceptInvitation",
            [](TeamDataSource &s) {
                // The token alone identifies the invitation, so this path has no company segment,
                // unlike cancelling and resending.
                return dstest::discard(s.acceptInvitationByToken(u"tok123"_s));
            },
            "POST", u"/invitations/tok123/accept"_s, {}, "", "" },
        TeamRequestCase { "dayOverrideSendsOnlyTheTimesGiven",
            [](TeamDataSource &s) {
                // Four values are set and exactly four keys go out. The times left unset are
                // omitted instead of being sent as null.
                return dstest::discard(s.upsertDayOverride(u"c1"_s, u"m1"_s,
                    { .date = u"2024-05-03"_s,
                        .enabled = true,
                        .start = u"08:00"_s,
                        .lunchEnd = u"13:00"_s }));
            },
            "POST", u"/companies/c1/team/m1/day-overrides"_s, {},
            R"({"date":"2024-05-03","enabled":true,"start":"08:00","lunch_end":"13:00"})",
            R"({"date":"2024-05-03"})" },
        TeamRequestCase { "bulkDayOffAlwaysSendsEnabledFalse",
            [](TeamDataSource &s) {
                // The caller passes only the range; "enabled": false is added by the data source,
                // as this call has no argument for it.
                return dstest::discard(
                    s.bulkUpsertDayOverride(u"c1"_s, u"m1"_s, u"2024-05-01"_s, u"2024-05-02"_s));
            },
            "POST", u"/companies/c1/team/m1/day-overrides/bulk"_s, {},
            R"({"start_date":"2024-05-01","end_date":"2024-05-02","enabled":false})", "{}" },
        TeamRequestCase { "deleteDayOverride",
            [](TeamDataSource &s) {
                // The date is the last path segment, not a query parameter or a body field, so
                // deleting needs no body.
                return dstest::discard(s.deleteDayOverride(u"c1"_s, u"m1"_s, u"2024-05-03"_s));
            },
            "DELETE", u"/companies/c1/team/m1/day-overrides/2024-05-03"_s, {}, "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// --- The member update body ------------------------------------------------------------------

struct MemberUpdateCase {
    const char *name;
    // Most fields can be in three states: not given, given, or cleared. Clearing has its own flag,
    // because an unset value already means "leave it out of the body".
    TeamMemberUpdate update;
    std::string body;
};

class MemberUpdateBody : public TeamDataSourceTest,
                         public testing::WithParamInterface<MemberUpdateCase> { };

// The reply is the same for each case, since only the body matters here. Dumps are compared as
// text, so a null at the wrong position fails just like a wrong value.
TEST_P(MemberUpdateBody, SendsGivenValuesAndClearsInTheirPlace)
{
    reply("PUT", u"/companies/c1/team/m1"_s, 200, kMemberReply);
    awaitTask(team.updateTeamMember(u"c1"_s, u"m1"_s, GetParam().update));
    EXPECT_EQ(server.requests().first().json().dump(), Json::parse(GetParam().body).dump());
}

// With facilityId "f1" and clearFacility both set, the flag wins: facility_id is null and stays
// between avatar and facility_ids. The clock flags follow another rule: each needs its include
// flag. An included photo flag without a value is sent as null, while values of true and false
// without include flags are not sent at all. timeClockOnly has no such flag in these rows, and its
// false is sent as given.
INSTANTIATE_TEST_SUITE_P(Cases, MemberUpdateBody,
    testing::Values(MemberUpdateCase { "roleOnly", { .role = u"admin"_s }, R"({"role":"admin"})" },
        MemberUpdateCase { "clearFacilityWinsAndKeepsItsPlaceAfterAvatar",
            { .role = u"admin"_s,
                .avatar = u"a.png"_s,
                .facilityId = u"f1"_s,
                .clearFacility = true,
                .facilityIds = QStringList { u"f2"_s } },
            R"({"role":"admin","avatar":"a.png","facility_id":null,"facility_ids":["f2"]})" },
        MemberUpdateCase { "clearFlagsWithoutValues",
            { .role = u"admin"_s,
                .clearDepartment = true,
                .clearWorkHours = true,
                .clearClockReviewer = true },
            R"({"role":"admin","department_id":null,"work_hours":null,"clock_reviewer_id":null})" },
        MemberUpdateCase { "includedClockPhotoWithoutValueIsNull",
            { .role = u"admin"_s, .includeRequireClockPhoto = true },
            R"({"role":"admin","require_clock_photo":null})" },
        MemberUpdateCase { "clockFlagsNotIncludedAreNotSent",
            { .role = u"admin"_s, .requireClockPhoto = true, .requireClockJustification = false },
            R"({"role":"admin"})" },
        MemberUpdateCase { "everythingInItsOrder",
            { .role = u"sales"_s,
                .permissions = QMap<QString, bool> { { u"a"_s, false } },
                .name = u"Ann"_s,
                .email = u"a@b.c"_s,
                .adoptExistingUser = true,
                .password = u"pw"_s,
                .phone = u"555"_s,
                .departmentId = u"d1"_s,
                .workHours = OpaqueJson(Json { { "mon", "8-17" } }),
                .clockReviewerId = u"m2"_s,
                .requireClockJustification = true,
                .includeRequireClockJustification = true,
                .timeClockOnly = false },
            R"({"role":"sales","permissions":{"a":false},"name":"Ann","email":"a@b.c","adopt_existing_user":true,"password":"pw","phone":"555","department_id":"d1","work_hours":{"mon":"8-17"},"clock_reviewer_id":"m2","require_clock_justification":true,"time_clock_only":false})" }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Lists -----------------------------------------------------------------------------------

struct TeamListCase {
    const char *name;
    // Reduces each list operation to its length, so that lists of members, invitations, companies
    // and overrides fit into one table.
    testsupport::CaseCall<QCoro::Task<qsizetype>(TeamDataSource &)> count;
    const char *method;
    QString path;
    std::string reply;
    qsizetype expected; // -1: a type failure
};

class TeamListReply : public TeamDataSourceTest,
                      public testing::WithParamInterface<TeamListCase> { };

// Distinguishes three outcomes: a list of the expected length, an empty list for a shape that is
// not searched, and a type failure for one that must not be accepted.
TEST_P(TeamListReply, ReadsItsListFromTheRightPlace)
{
    const TeamListCase &c = GetParam();
    reply(c.method, c.path, 200, c.reply);
    if (c.expected < 0) {
        try {
            awaitTask(c.count(team));
            ADD_FAILURE() << "the reply was read";
        } catch (const JsonReadError &failure) {
            // The kind is checked as well as the type, because a JsonReadError can also stand for
            // other problems than a wrong JSON type.
            EXPECT_EQ(failure.kind(), JsonFailureKind::Type);
        }
        // Without this return the operation would run again and its length would be compared with
        // -1.
        return;
    }
    EXPECT_EQ(awaitTask(c.count(team)), c.expected);
}

// Adapters like this one await the real operation and return its length. The arguments are named
// locals, so they live in the coroutine frame until the awaited call is done.
QCoro::Task<qsizetype> teamCountMembers(TeamDataSource &s)
{
    const QString company = u"c1"_s;
    const QList<TeamMember> members = co_await s.getTeamMembers(company);
    co_return members.size();
}
QCoro::Task<qsizetype> teamCountInvitations(TeamDataSource &s)
{
    const QString company = u"c1"_s;
    const QList<TeamInvitation> invitations = co_await s.getPendingInvitations(company);
    co_return invitations.size();
}
QCoro::Task<qsizetype> teamCountMine(TeamDataSource &s)
{
    // These invitations come back as JSON instead of records, so the length is an unsigned size
    // and needs the cast to the table's signed type.
    const Json invitations = co_await s.getMyPendingInvitations();
    co_return qsizetype(invitations.size());
}
QCoro::Task<qsizetype> teamCountCompanies(TeamDataSource &s)
{
    const QList<UserCompany> companies = co_await s.getUserCompanies();
    co_return companies.size();
}
QCoro::Task<qsizetype> teamCountOverrides(TeamDataSource &s)
{
    const QString company = u"c1"_s;
    const QString from = u"2024-05-01"_s;
    const QString to = u"2024-05-31"_s;
    const QList<MemberDayOverride> overrides = co_await s.getDayOverrides(company, from, to);
    co_return overrides.size();
}

// The same member twice. The cases that expect 2 therefore also show that repeated ids are neither
// merged nor dropped.
const std::string kTwoMembers = std::string("[") + kMemberJson + "," + kMemberJson + "]";
// Serves both company cases: nested under data.companies it gives one company, but as a bare list
// it gives none.
const std::string kUserCompanyJson = R"({"id":"c1","name":"Shop","role":"owner"})";
const QString kTeamPath = u"/companies/c1/team"_s;
const QString kTeamInvitationsPath = u"/companies/c1/invitations"_s;
const QString kTeamOverridesPath = u"/companies/c1/team/day-overrides"_s;

// The place searched differs by operation. Members come from "data" if that is a list, then from
// "members", or from a bare list: data with one member beside members with two gives 1, and data
// holding an object gives 0. My invitations are found in data.invitations or at the top, but not
// in a bare list. Overrides accept a bare list and treat null data as empty, yet an object under
// "data" is a failure. A wrong element, such as 7 among the members, fails the list instead of
// being skipped.
INSTANTIATE_TEST_SUITE_P(Shapes, TeamListReply,
    testing::Values(TeamListCase { "membersFromMembersWhenDataIsNull", teamCountMembers, "GET",
                        kTeamPath, R"({"data":null,"members":)" + kTwoMembers + "}", 2 },
        TeamListCase { "membersDataObjectIsNoList", teamCountMembers, "GET", kTeamPath,
            R"({"data":{"members":)" + kTwoMembers + "}}", 0 },
        TeamListCase { "membersBareList", teamCountMembers, "GET", kTeamPath, kTwoMembers, 2 },
        TeamListCase { "membersPreferData", teamCountMembers, "GET", kTeamPath,
            R"({"data":[)" + std::string(kMemberJson) + R"(],"members":)" + kTwoMembers + "}", 1 },
        TeamListCase {
            "memberElementNotAnObject", teamCountMembers, "GET", kTeamPath, R"({"data":[7]})", -1 },
        TeamListCase { "membersTextBody", teamCountMembers, "GET", kTeamPath, R"("oops")", 0 },
        TeamListCase { "invitationsPreferInvitations", teamCountInvitations, "GET",
            kTeamInvitationsPath,
            R"({"invitations":[)" + std::string(kInvitationJson) + R"(],"data":[]})", 1 },
        TeamListCase { "myInvitationsInsideData", teamCountMine, "GET",
            u"/user/pending-invitations"_s, R"({"data":{"invitations":[{"id":1},{"id":2}]}})", 2 },
        TeamListCase { "myInvitationsAtTheTop", teamCountMine, "GET",
            u"/user/pending-invitations"_s, R"({"data":[],"invitations":[{"id":1}]})", 1 },
        TeamListCase { "myInvitationsBareListIsNotRead", teamCountMine, "GET",
            u"/user/pending-invitations"_s, R"([{"id":1}])", 0 },
        TeamListCase { "myInvitationNotAnObject", teamCountMine, "GET",
            u"/user/pending-invitations"_s, R"({"invitations":["x"]})", -1 },
        TeamListCase { "companiesInsideData", teamCountCompanies, "GET", u"/user/companies"_s,
            R"({"success":true,"data":{"companies":[)" + kUserCompanyJson + "]}}", 1 },
        TeamListCase { "companiesBareList", teamCountCompanies, "GET", u"/user/companies"_s,
            "[" + kUserCompanyJson + "]", 0 },
        TeamListCase { "overridesFromData", teamCountOverrides, "GET", kTeamOverridesPath,
            R"({"data":[{"date":"2024-05-03"},{"date":"2024-05-04"}]})", 2 },
        TeamListCase { "overridesNullData", teamCountOverrides, "GET", kTeamOverridesPath,
            R"({"data":null})", 0 },
        TeamListCase { "overridesBareList", teamCountOverrides, "GET", kTeamOverridesPath,
            R"([{"date":"2024-05-03"}])", 1 },
        TeamListCase { "overridesDataObjectFails", teamCountOverrides, "GET", kTeamOverridesPath,
            R"({"data":{"date":"2024-05-03"}})", -1 }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Replies of one member, one invitation, one override ----------------------------------

struct MemberReplyCase {
    const char *name;
    const char *body;
    std::optional<QString> id; // none: "Invalid team member response format"
};

// Needs no server or client, because parseTeamMemberResponse is static and works on JSON that is
// already parsed.
class MemberReply : public testing::TestWithParam<MemberReplyCase> { };

TEST_P(MemberReply, FindsTheMemberOrSaysTheFormatIsWrong)
{
    const Json body = Json::parse(GetParam().body);
    // The refusal is matched by its full English message. A readable reply skips this branch and
    // is judged by the id alone.
    if (!GetParam().id) {
        try {
            TeamDataSource::parseTeamMemberResponse(body);
            ADD_FAILURE() << "a member was read";
        } catch (const AppException &failure) {
            EXPECT_EQ(failure.message(), u"Invalid team member response format"_s);
        }
        return;
    }
    EXPECT_EQ(TeamDataSource::parseTeamMemberResponse(body).id, *GetParam().id);
}

// The ids m7, m8 and m9 differ, so each result can be traced to its own body. A member is found
// under data.member, at the top level, or directly under "data" even without a "success" key. A
// list is refused although its element is a valid member, and so is a "member" that holds text.
INSTANTIATE_TEST_SUITE_P(Shapes, MemberReply,
    testing::Values(
        MemberReplyCase { "envelopeWithMember",
            R"({"success":true,"data":{"member":{"id":"m7","role":"admin"}}})", u"m7"_s },
        MemberReplyCase { "memberItself", R"({"id":"m8","role":"owner"})", u"m8"_s },
        MemberReplyCase { "dataWithoutSuccess", R"({"data":{"id":"m9","role":"sales"}})", u"m9"_s },
        MemberReplyCase { "array", R"([{"id":"m1","role":"admin"}])", std::nullopt },
        MemberReplyCase { "memberIsText", R"({"member":"m1"})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MemberReplyRecord, ARoleOutsideItsTableIsTheRecordsOwnFailure)
{
    // The body has the right shape, so the format message would mislead. The unknown role must
    // surface as the record's read error instead.
    EXPECT_THROW(
        TeamDataSource::parseTeamMemberResponse(Json::parse(R"({"id":"m1","role":"king"})")),
        JsonReadError);
}

struct InvitationReplyCase {
    const char *name;
    const char *body;
    InvitationType type;
    QString message;
    // This flag and the next say only whether the result holds a member or an invitation; their
    // contents are not compared.
    bool member;
    bool invitation;
};

class InvitationReply : public testing::TestWithParam<InvitationReplyCase> { };

// The optional parts are checked for absence too, so an invited result that also carried a member
// would fail.
TEST_P(InvitationReply, TellsAddedFromInvited)
{
    const InvitationReplyCase &c = GetParam();
    const InvitationResult result = TeamDataSource::parseInvitationResponse(Json::parse(c.body));
    EXPECT_EQ(result.type, c.type);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.member.has_value(), c.member);
    EXPECT_EQ(result.invitation.has_value(), c.invitation);
}

// The order of preference for the message is visible in the rows: "Sent" from the outer body beats
// "inner", and "Added" from the data is used when the outer body has none. Without a "type" the
// reply counts as an added member and gets the fixed text, even though the body has a message of
// its own. An invited reply may lack the invitation, which leaves that part empty.
INSTANTIATE_TEST_SUITE_P(Shapes, InvitationReply,
    testing::Values(InvitationReplyCase { "invitedWithoutInvitation", R"({"type":"invited"})",
                        InvitationType::Invited, {}, false, false },
        InvitationReplyCase { "invitedInEnvelope",
            R"({"success":true,"message":"Sent","data":{"type":"invited","message":"inner","invitation":{"id":"i1","company_id":"c1","email":"a@b.c","role":"sales","expires_at":"2030-01-01T00:00:00Z"}}})",
            InvitationType::Invited, u"Sent"_s, false, true },
        InvitationReplyCase { "addedTakesTheInnerMessageWhenTheBodyHasNone",
            R"({"success":true,"data":{"type":"added","message":"Added","member":{"id":"m1","role":"admin"}}})",
            InvitationType::Added, u"Added"_s, true, false },
        InvitationReplyCase { "noTypeReadsTheMemberWithTheFixedMessage",
            R"({"message":"ignored","member":{"id":"m1","role":"admin"}})", InvitationType::Added,
            u"Team member added"_s, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct FormatTextsCase {
    const char *name;
    QLocale locale;
    QString member;
    QString invitation;
};

class ReplyFormatTexts : public testing::TestWithParam<FormatTextsCase> { };

// Turns a refusal into its message. If nothing is thrown it returns "read", which matches none of
// the expected texts, so a parser that accepts the reply shows up as an ordinary mismatch.
QString refusalOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const AppException &failure) {
        return failure.message();
    }
    return u"read"_s;
}

TEST_P(ReplyFormatTexts, SayTheFormatIsWrongInTheUsersLanguage)
{
    // Declared before the scope that points to it, so it is destroyed after the scope.
    QWidget root;
    // The parsers take no language argument; the locale reaches them through this scope, which has
    // to be alive during both calls.
    const LocalizationScope language(&root, GetParam().locale);
    // An empty list is neither a member nor an invitation, so each parser has to refuse it and
    // produce its message.
    EXPECT_EQ(refusalOf([] { TeamDataSource::parseTeamMemberResponse(Json::array()); }),
        GetParam().member);
    EXPECT_EQ(refusalOf([] { TeamDataSource::parseInvitationResponse(Json::array()); }),
        GetParam().invitation);
}

// Both the language and the territory are given for each locale. The expected texts are complete
// messages, so a change to a translation has to be made here as well.
INSTANTIATE_TEST_SUITE_P(Languages, ReplyFormatTexts,
    testing::Values(
        FormatTextsCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
            u"Invalid team member response format"_s, u"Invalid invitation response format"_s },
        FormatTextsCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"Formato de resposta de membro da equipe inválido"_s,
            u"Formato de resposta de convite inválido"_s },
        FormatTextsCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain),
            u"Formato de respuesta de miembro del equipo no válido"_s,
            u"Formato de respuesta de invitación no válido"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Accepts the override under data.override, directly under "data", or as the whole body.
TEST_F(TeamDataSourceTest, ADayOverrideIsReadFromWhereverTheReplyNestsIt)
{
    const QString path = u"/companies/c1/team/m1/day-overrides"_s;
    // All three replies share one path and are served in this order, which is why the loop below
    // expects o1, o2 and o3 in the same sequence.
    reply("POST", path, 200, R"({"data":{"override":{"id":"o1","date":"2024-05-03"}}})");
    reply("POST", path, 200, R"({"data":{"id":"o2","date":"2024-05-03"}})");
    reply("POST", path, 200, R"({"id":"o3","date":"2024-05-03"})");
    for (const QString &id : { u"o1"_s, u"o2"_s, u"o3"_s })
        EXPECT_EQ(
            awaitTask(team.upsertDayOverride(u"c1"_s, u"m1"_s, { .date = u"2024-05-03"_s })).id,
            id);
}

// The three calls meet the three replies in turn. A count of 3.0 is whole and reads as 3, a reply
// without the count gives 0, and the text "3" is refused instead of being converted.
TEST_F(TeamDataSourceTest, AppliedPermissionsCountIsWholeAndZeroWhenAbsent)
{
    const QString path = u"/companies/c1/team/m1/apply-permissions-to-department"_s;
    reply("POST", path, 200, R"({"data":{"updated":3.0}})");
    reply("POST", path, 200, R"({"success":true})");
    reply("POST", path, 200, R"({"data":{"updated":"3"}})");
    EXPECT_EQ(awaitTask(team.applyPermissionsToDepartment(u"c1"_s, u"m1"_s)), 3);
    EXPECT_EQ(awaitTask(team.applyPermissionsToDepartment(u"c1"_s, u"m1"_s)), 0);
    EXPECT_THROW(awaitTask(team.applyPermissionsToDepartment(u"c1"_s, u"m1"_s)), JsonReadError);
}

// --- Failures --------------------------------------------------------------------------------

TEST_F(TeamDataSourceTest, TransportFailuresArriveTyped)
{
    // The 404 has an exception type of its own, while the 403 is recognised by the status code
    // that AppException carries.
    reply("GET", kTeamPath, 404, R"({"message":"No such company"})");
    reply("DELETE", u"/companies/c1/team/m1"_s, 403, R"({"message":"Not yours"})");
    EXPECT_THROW(awaitTask(team.getTeamMembers(u"c1"_s)), NotFoundException);
    try {
        awaitTask(team.removeTeamMember(u"c1"_s, u"m1"_s));
        // Not thrown, so the handler below cannot hide it, and the test is still reported as
        // failed.
        ADD_FAILURE() << "the member was removed";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 403);
    }
}

// Makes two password-carrying calls fail, one with a server error and one with a rejected value,
// then searches each place where request details could end up.
TEST_F(TeamDataSourceTest, APasswordLeavesNoTraceInLogsTicketsOrFailures)
{
    // Distinctive enough that finding it in any collected text can only mean that the request's
    // password was copied there.
    const QString password = u"Zq9-secret-pw"_s;
    reply("POST", u"/companies/c1/team/create-with-user"_s, 500, R"({"message":"Server down"})");
    reply("PUT", u"/companies/c1/team/m1"_s, 422, R"({"message":"Password too weak"})");
    // The log capture and the ticket collector must both exist before the first call, or whatever
    // that call reports would be missed and the searches would pass for the wrong reason.
    CapturedLog log("default");
    dstest::TicketCollector tickets(container.read(unexpectedErrorManagerProvider));
    QStringList failures;
    try {
        awaitTask(team.createMemberWithUser(u"c1"_s,
            { .name = u"Ann"_s, .email = u"a@b.c"_s, .password = password, .role = u"admin"_s }));
    } catch (const AppException &failure) {
        failures << failure.message();
    }
    try {
        awaitTask(
            team.updateTeamMember(u"c1"_s, u"m1"_s, { .role = u"admin"_s, .password = password }));
    } catch (const AppException &failure) {
        failures << failure.message();
    }
    // Proves that both calls failed with an AppException. With fewer messages the search through
    // them would say little.
    ASSERT_EQ(failures.size(), 2);
    // Guards the next check: an empty collection would contain no password either.
    EXPECT_FALSE(tickets.tickets.isEmpty());
    EXPECT_FALSE(tickets.allText().contains(password));
    EXPECT_FALSE(log.lines().join(u'\n').contains(password));
    EXPECT_FALSE(failures.join(u'\n').contains(password));
}

// --- Hostile path values ---------------------------------------------------------------------

TEST_F(TeamDataSourceTest, HostilePathValuesStayInTheirSegment)
{
    // One wildcard script for each method answers whatever path a probe produces, so a value that
    // altered the path would still get a reply and be judged by its URI.
    for (const char *method : { "GET", "POST", "PUT", "PATCH", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    using Probe = dstest::PathProbe<TeamDataSource>;
    // Each probe feeds the value into exactly one path argument and fixes the others. Together
    // they cover company, member, invitation, token and date positions. An operation that gains a
    // new path argument needs a probe here. setCurrentCompany is not listed, because its id
    // travels in the body.
    const std::vector<Probe> probes {
        { "membersCompany",
            [](TeamDataSource &s, QString v) { return dstest::discard(s.getTeamMembers(v)); } },
        { "invitationsCompany",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.getPendingInvitations(v));
            } },
        { "overridesCompany",
            [](TeamDataSource &s, QString v) {
                // The fixed "a" and "b" are dates for the query, so only the company can affect
                // the path.
                return dstest::discard(s.getDayOverrides(v, u"a"_s, u"b"_s));
            } },
        { "inviteCompany",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.inviteTeamMember(v, {}));
            } },
        { "createCompany",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.createMemberWithUser(v, {}));
            } },
        { "updateMember",
            [](TeamDataSource &s, QString v) {
                // An empty update is enough, since the body plays no part in where the request
                // goes.
                return dstest::discard(s.updateTeamMember(u"c1"_s, v, {}));
            } },
        { "removeCompany",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.removeTeamMember(v, u"m1"_s));
            } },
        { "transferMember",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.transferOwnership(u"c1"_s, v));
            } },
        { "blockMember",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.blockTeamMember(u"c1"_s, v));
            } },
        { "unblockMember",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.unblockTeamMember(u"c1"_s, v));
            } },
        { "applyMember",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.applyPermissionsToDepartment(u"c1"_s, v));
            } },
        { "cancelInvitation",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.cancelInvitation(u"c1"_s, v));
            } },
        { "resendInvitation",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.resendInvitation(u"c1"_s, v));
            } },
        { "acceptToken",
            [](TeamDataSource &s, QString v) {
                // The only probe whose value follows /invitations directly, with /accept after it;
                // the others sit below /companies.
                return dstest::discard(s.acceptInvitationByToken(v));
            } },
        { "upsertMember",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.upsertDayOverride(u"c1"_s, v, {}));
            } },
        { "bulkMember",
            [](TeamDataSource &s, QString v) {
                return dstest::discard(s.bulkUpsertDayOverride(u"c1"_s, v, u"a"_s, u"b"_s));
            } },
        { "deleteOverrideDate",
            [](TeamDataSource &s, QString v) {
                // Here the value is the final segment, with nothing after it in the path.
                return dstest::discard(s.deleteDayOverride(u"c1"_s, u"m1"_s, v));
            } },
    };
    // Gets the recorder along with the probes, because the check concerns the URIs as sent and not
    // the values returned by the calls.
    dstest::expectHostileValuesStayInTheirSegment(team, *recorder, probes);
}

} // namespace
