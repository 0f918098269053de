#include "data/repositories/team/team_repository.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "data/datasources/team/team_datasource.h"

#include "../../../core/network/network_fixture.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace teamrepositorytest {

// Records each call with its arguments and answers a value whose id is that record.
class RecordingTeam : public TeamDataSource {
public:
    RecordingTeam()
        : TeamDataSource(nullptr)
    { }

    QCoro::Task<QList<TeamMember>> getTeamMembers(QString companyId) override
    {
        co_return QList { member(u"getTeamMembers("_s + companyId + u')') };
    }
    QCoro::Task<QList<TeamInvitation>> getPendingInvitations(QString companyId) override
    {
        record(u"getPendingInvitations("_s + companyId + u')');
        TeamInvitation invitation;
        invitation.id = calls.last();
        co_return QList { invitation };
    }
    QCoro::Task<Json> getMyPendingInvitations() override
    {
        record(u"getMyPendingInvitations()"_s);
        co_return Json::array({ Json { { "id", "getMyPendingInvitations()" } } });
    }
    QCoro::Task<QList<UserCompany>> getUserCompanies() override
    {
        record(u"getUserCompanies()"_s);
        UserCompany company;
        company.id = calls.last();
        co_return QList { company };
    }
    QCoro::Task<QList<MemberDayOverride>> getDayOverrides(
        QString companyId, QString startDate, QString endDate) override
    {
        co_return QList { day(
            u"getDayOverrides("_s + companyId + u',' + startDate + u',' + endDate + u')') };
    }
    QCoro::Task<> setCurrentCompany(QString companyId) override
    {
        record(u"setCurrentCompany("_s + companyId + u')');
        co_return;
    }
    QCoro::Task<InvitationResult> inviteTeamMember(QString companyId, TeamInvite invite) override
    {
        record(u"inviteTeamMember("_s + companyId + u',' + invite.email + u')');
        InvitationResult result;
        result.message = calls.last();
        co_return result;
    }
    QCoro::Task<TeamMember> createMemberWithUser(QString companyId, NewTeamMember added) override
    {
        co_return member(u"createMemberWithUser("_s + companyId + u',' + added.email + u')');
    }
    QCoro::Task<TeamMember> updateTeamMember(
        QString companyId, QString memberId, TeamMemberUpdate update) override
    {
        updates.append(update);
        co_return member(
            u"updateTeamMember("_s + companyId + u',' + memberId + u',' + update.role + u')');
    }
    QCoro::Task<> removeTeamMember(QString companyId, QString memberId) override
    {
        record(u"removeTeamMember("_s + companyId + u',' + memberId + u')');
        co_return;
    }
    QCoro::Task<TeamMember> transferOwnership(QString companyId, QString memberId) override
    {
        co_return member(u"transferOwnership("_s + companyId + u',' + memberId + u')');
    }
    QCoro::Task<TeamMember> blockTeamMember(QString companyId, QString memberId) override
    {
        co_return member(u"blockTeamMember("_s + companyId + u',' + memberId + u')');
    }
    QCoro::Task<TeamMember> unblockTeamMember(QString companyId, QString memberId) override
    {
        co_return member(u"unblockTeamMember("_s + companyId + u',' + memberId + u')');
    }
    QCoro::Task<qint64> applyPermissionsToDepartment(QString companyId, QString memberId) override
    {
        record(u"applyPermissionsToDepartment("_s + companyId + u',' + memberId + u')');
        co_return 3;
    }
    QCoro::Task<> cancelInvitation(QString companyId, QString invitationId) override
    {
        record(u"cancelInvitation("_s + companyId + u',' + invitationId + u')');
        co_return;
    }
    QCoro::Task<> resendInvitation(QString companyId, QString invitationId) override
    {
        record(u"resendInvitation("_s + companyId + u',' + invitationId + u')');
        co_return;
    }
    QCoro::Task<> acceptInvitationByToken(QString token) override
    {
        record(u"acceptInvitationByToken("_s + token + u')');
        co_return;
    }
    QCoro::Task<MemberDayOverride> upsertDayOverride(
        QString companyId, QString memberId, DayOverrideInput input) override
    {
        co_return day(u"upsertDayOverride("_s + companyId + u',' + memberId + u',' + input.date
            + u',' + (input.enabled ? u"on"_s : u"off"_s) + u')');
    }
    QCoro::Task<QList<MemberDayOverride>> bulkUpsertDayOverride(
        QString companyId, QString memberId, QString startDate, QString endDate) override
    {
        co_return QList { day(u"bulkUpsertDayOverride("_s + companyId + u',' + memberId + u','
            + startDate + u',' + endDate + u')') };
    }
    QCoro::Task<> deleteDayOverride(QString companyId, QString memberId, QString date) override
    {
        record(u"deleteDayOverride("_s + companyId + u',' + memberId + u',' + date + u')');
        co_return;
    }

    bool refuse = false;
    QStringList calls;
    QList<TeamMemberUpdate> updates;

private:
    void record(const QString &call)
    {
        if (refuse)
            throw PermissionDeniedException(u"Not allowed"_s);
        calls.append(call);
    }
    TeamMember member(const QString &call)
    {
        record(call);
        TeamMember result;
        result.id = call;
        return result;
    }
    MemberDayOverride day(const QString &call)
    {
        record(call);
        MemberDayOverride result;
        result.id = call;
        return result;
    }
};

struct ForwardCase {
    const char *name;
    // What the result says of the call that produced it; empty for an operation without one.
    testsupport::CaseCall<QCoro::Task<QString>(TeamRepository &)> call;
    QString expectedCall;
};

void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

template <typename T> QCoro::Task<QString> idOf(QCoro::Task<T> task)
{
    const T value = co_await task;
    co_return value.id;
}

template <typename T> QCoro::Task<QString> firstIdOf(QCoro::Task<QList<T>> task)
{
    const QList<T> values = co_await task;
    co_return values.value(0).id;
}

QCoro::Task<QString> nothing(QCoro::Task<> task)
{
    co_await task;
    co_return QString();
}

class TeamForwarding : public testing::TestWithParam<ForwardCase> {
protected:
    std::shared_ptr<RecordingTeam> source = std::make_shared<RecordingTeam>();
    TeamRepository repository { source };
};

TEST_P(TeamForwarding, CallsItsDataSourceWithTheSameArgumentsAndResult)
{
    const QString result = awaitTask(GetParam().call(repository));
    EXPECT_EQ(source->calls, QStringList { GetParam().expectedCall });
    if (!result.isEmpty()) {
        EXPECT_EQ(result, GetParam().expectedCall);
    }
}

TEST_P(TeamForwarding, PassesTheDataSourcesFailureUnchanged)
{
    source->refuse = true;
    EXPECT_THROW(awaitTask(GetParam().call(repository)), PermissionDeniedException);
}

INSTANTIATE_TEST_SUITE_P(Operations, TeamForwarding,
    testing::Values(
        ForwardCase { "members", [](auto &r) { return firstIdOf(r.getTeamMembers(u"c1"_s)); },
            u"getTeamMembers(c1)"_s },
        ForwardCase { "invitations",
            [](auto &r) { return firstIdOf(r.getPendingInvitations(u"c1"_s)); },
            u"getPendingInvitations(c1)"_s },
        ForwardCase { "myInvitationsAsSent",
            [](auto &r) -> QCoro::Task<QString> {
                const Json invitations = co_await r.getMyPendingInvitations();
                co_return QString::fromStdString(invitations.at(0).at("id").get<std::string>());
            },
            u"getMyPendingInvitations()"_s },
        ForwardCase { "companies", [](auto &r) { return firstIdOf(r.getUserCompanies()); },
            u"getUserCompanies()"_s },
        ForwardCase { "switchCompany",
            [](auto &r) { return nothing(r.setCurrentCompany(u"c2"_s)); },
            u"setCurrentCompany(c2)"_s },
        ForwardCase { "acceptInvitation",
            [](auto &r) { return nothing(r.acceptInvitationByToken(u"tok"_s)); },
            u"acceptInvitationByToken(tok)"_s },
        ForwardCase { "invite",
            [](auto &r) -> QCoro::Task<QString> {
                const InvitationResult result
                    = co_await r.inviteTeamMember(u"c1"_s, TeamInvite { .email = u"a@b.co"_s });
                co_return result.message;
            },
            u"inviteTeamMember(c1,a@b.co)"_s },
        ForwardCase { "createWithUser",
            [](auto &r) {
                return idOf(
                    r.createMemberWithUser(u"c1"_s, NewTeamMember { .email = u"a@b.co"_s }));
            },
            u"createMemberWithUser(c1,a@b.co)"_s },
        ForwardCase { "update",
            [](auto &r) { return idOf(r.updateTeamMember(u"c1"_s, u"m1"_s, u"admin"_s)); },
            u"updateTeamMember(c1,m1,admin)"_s },
        ForwardCase { "workHours",
            [](auto &r) {
                return idOf(r.updateMemberWorkHours(u"c1"_s, u"m1"_s, u"staff"_s, std::nullopt));
            },
            u"updateTeamMember(c1,m1,staff)"_s },
        ForwardCase { "remove",
            [](auto &r) { return nothing(r.removeTeamMember(u"c1"_s, u"m1"_s)); },
            u"removeTeamMember(c1,m1)"_s },
        ForwardCase { "transfer",
            [](auto &r) { return idOf(r.transferOwnership(u"c1"_s, u"m1"_s)); },
            u"transferOwnership(c1,m1)"_s },
        ForwardCase { "block", [](auto &r) { return idOf(r.blockTeamMember(u"c1"_s, u"m1"_s)); },
            u"blockTeamMember(c1,m1)"_s },
        ForwardCase { "unblock",
            [](auto &r) { return idOf(r.unblockTeamMember(u"c1"_s, u"m1"_s)); },
            u"unblockTeamMember(c1,m1)"_s },
        ForwardCase { "applyToDepartment",
            [](auto &r) -> QCoro::Task<QString> {
                const qint64 updated = co_await r.applyPermissionsToDepartment(u"c1"_s, u"m1"_s);
                EXPECT_EQ(updated, 3);
                co_return QString();
            },
            u"applyPermissionsToDepartment(c1,m1)"_s },
        ForwardCase { "cancelInvitation",
            [](auto &r) { return nothing(r.cancelInvitation(u"c1"_s, u"i1"_s)); },
            u"cancelInvitation(c1,i1)"_s },
        ForwardCase { "resendInvitation",
            [](auto &r) { return nothing(r.resendInvitation(u"c1"_s, u"i1"_s)); },
            u"resendInvitation(c1,i1)"_s },
        ForwardCase { "dayOverrides",
            [](auto &r) {
                return firstIdOf(r.getDayOverrides(u"c1"_s, u"2025-03-01"_s, u"2025-03-31"_s));
            },
            u"getDayOverrides(c1,2025-03-01,2025-03-31)"_s },
        ForwardCase { "upsertDay",
            [](auto &r) {
                return idOf(r.upsertDayOverride(u"c1"_s, u"m1"_s,
                    DayOverrideInput { .date = u"2025-03-07"_s, .enabled = false }));
            },
            u"upsertDayOverride(c1,m1,2025-03-07,off)"_s },
        ForwardCase { "daysOff",
            [](auto &r) {
                return firstIdOf(
                    r.bulkUpsertDayOverride(u"c1"_s, u"m1"_s, u"2025-03-01"_s, u"2025-03-05"_s));
            },
            u"bulkUpsertDayOverride(c1,m1,2025-03-01,2025-03-05)"_s },
        ForwardCase { "deleteDay",
            [](auto &r) { return nothing(r.deleteDayOverride(u"c1"_s, u"m1"_s, u"2025-03-07"_s)); },
            u"deleteDayOverride(c1,m1,2025-03-07)"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The member updates as the backend receives them, through the real data source.
class TeamMemberBody : public nettest::SharedClientTest {
protected:
    Json sentBody(const std::function<QCoro::Task<TeamMember>(TeamRepository &)> &call)
    {
        server.script("PUT", u"/api/v1/companies/c1/team/m1"_s,
            ScriptedReply::json(200, { { "data", { { "id", "m1" }, { "role", "member" } } } }));
        awaitTask(call(repository));
        return server.requests().last().json();
    }

    TeamRepository repository { std::make_shared<TeamDataSource>(
        std::make_shared<ApiClient>(client, context)) };
};

struct BodyCase {
    const char *name;
    testsupport::CaseCall<QCoro::Task<TeamMember>(TeamRepository &)> call;
    const char *body;
};

void PrintTo(const BodyCase &value, std::ostream *out)
{
    *out << value.name;
}

class TeamMemberUpdateBody : public TeamMemberBody,
                             public testing::WithParamInterface<BodyCase> { };

TEST_P(TeamMemberUpdateBody, CarriesTheKeysInOrder)
{
    EXPECT_EQ(sentBody(GetParam().call).dump(), Json::parse(GetParam().body).dump());
}

INSTANTIATE_TEST_SUITE_P(Updates, TeamMemberUpdateBody,
    testing::Values(
        BodyCase { "onlyARoleStillSendsBothClockRequirements",
            [](auto &r) { return r.updateTeamMember(u"c1"_s, u"m1"_s, u"staff"_s); },
            R"({"role":"staff","require_clock_photo":null,"require_clock_justification":null})" },
        BodyCase { "clockRequirementsGiven",
            [](auto &r) {
                return r.updateTeamMember(u"c1"_s, u"m1"_s, u"staff"_s,
                    { .requireClockPhoto = true, .requireClockJustification = false });
            },
            R"({"role":"staff","require_clock_photo":true,"require_clock_justification":false})" },
        BodyCase { "clearWinsOverAGivenFacility",
            [](auto &r) {
                return r.updateTeamMember(u"c1"_s, u"m1"_s, u"staff"_s,
                    { .name = u"Ann"_s,
                        .adoptExistingUser = true,
                        .facilityId = u"f1"_s,
                        .clearFacility = true,
                        .clearClockReviewer = true,
                        .timeClockOnly = false });
            },
            R"({"role":"staff","name":"Ann","adopt_existing_user":true,"facility_id":null,
                "clock_reviewer_id":null,"require_clock_photo":null,
                "require_clock_justification":null,"time_clock_only":false})" },
        BodyCase { "workHoursCleared",
            [](auto &r) {
                return r.updateMemberWorkHours(u"c1"_s, u"m1"_s, u"staff"_s, std::nullopt);
            },
            R"({"role":"staff","work_hours":null})" },
        BodyCase { "workHoursGiven",
            [](auto &r) {
                return r.updateMemberWorkHours(u"c1"_s, u"m1"_s, u"staff"_s,
                    OpaqueJson(Json::parse(R"({"mon":{"start":"08:00","end":"17:00"}})")));
            },
            R"({"role":"staff","work_hours":{"mon":{"start":"08:00","end":"17:00"}}})" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace teamrepositorytest
