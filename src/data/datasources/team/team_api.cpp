#include "data/datasources/team/team_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace teamapi {

const ApiRow companyTeam { { "GET", "POST" }, u"/companies/{companyId}/team"_s,
    { res::team, res::teamInvitations } };
const ApiRow companyTeamCreateWithUser { { "POST" },
    u"/companies/{companyId}/team/create-with-user"_s, { res::team } };
const ApiRow companyTeamDayOverrides { { "GET" }, u"/companies/{companyId}/team/day-overrides"_s };
const ApiRow companyTeamMember { { "PUT", "DELETE" }, u"/companies/{companyId}/team/{memberId}"_s,
    { res::team } };
const ApiRow companyTeamMemberBlock { { "PATCH" },
    u"/companies/{companyId}/team/{memberId}/block"_s, { res::team } };
const ApiRow companyTeamMemberUnblock { { "PATCH" },
    u"/companies/{companyId}/team/{memberId}/unblock"_s, { res::team } };
const ApiRow companyTeamTransferOwnership { { "POST" },
    u"/companies/{companyId}/team/{memberId}/transfer-ownership"_s, { res::team } };
const ApiRow companyTeamMemberApplyPermissionsToDepartment { { "POST" },
    u"/companies/{companyId}/team/{memberId}/apply-permissions-to-department"_s, { res::team } };
const ApiRow companyTeamMemberDayOverrides { { "POST" },
    u"/companies/{companyId}/team/{memberId}/day-overrides"_s, { res::memberDayOverrides } };
const ApiRow companyTeamMemberDayOverridesBulk { { "POST" },
    u"/companies/{companyId}/team/{memberId}/day-overrides/bulk"_s, { res::memberDayOverrides } };
const ApiRow companyTeamMemberDayOverrideByDate { { "DELETE" },
    u"/companies/{companyId}/team/{memberId}/day-overrides/{date}"_s, { res::memberDayOverrides } };
const ApiRow companyInvitations { { "GET" }, u"/companies/{companyId}/invitations"_s };
const ApiRow companyInvitationById { { "DELETE" },
    u"/companies/{companyId}/invitations/{invitationId}"_s, { res::teamInvitations } };
const ApiRow companyInvitationResend { { "POST" },
    u"/companies/{companyId}/invitations/{invitationId}/resend"_s, { res::teamInvitations } };
const ApiRow invitationAccept { { "POST" }, u"/invitations/{token}/accept"_s,
    { res::team, res::teamInvitations } };
const ApiRow invitationByToken { { "GET" }, u"/invitations/{token}"_s };
const ApiRow invitationAcceptWithRegistration { { "POST" },
    u"/invitations/{token}/accept-with-registration"_s, { res::team, res::teamInvitations } };
const ApiRow projectDesignTime { { "POST" }, u"/projects/{projectId}/design-time"_s,
    { res::designTime } };
const ApiRow locationUpdate { { "POST" }, u"/locations/update"_s };
const ApiRow locationStopSharing { { "POST" }, u"/locations/stop-sharing"_s };
const ApiRow teamLocations { { "GET" }, u"/locations/team"_s };
const ApiRow userPendingInvitations { { "GET" }, u"/user/pending-invitations"_s };
const ApiRow userCompanies { { "GET" }, u"/user/companies"_s };
const ApiRow userCurrentCompany { { "POST" }, u"/user/current-company"_s };
const ApiRow designTimeReport { { "GET" }, u"/reports/design-time"_s };

} // namespace teamapi

namespace {

const ApiTableRegistration kTeamApiTable(u"team"_s,
    { &teamapi::companyTeam, &teamapi::companyTeamCreateWithUser, &teamapi::companyTeamDayOverrides,
        &teamapi::companyTeamMember, &teamapi::companyTeamMemberBlock,
        &teamapi::companyTeamMemberUnblock, &teamapi::companyTeamTransferOwnership,
        &teamapi::companyTeamMemberApplyPermissionsToDepartment,
        &teamapi::companyTeamMemberDayOverrides, &teamapi::companyTeamMemberDayOverridesBulk,
        &teamapi::companyTeamMemberDayOverrideByDate, &teamapi::companyInvitations,
        &teamapi::companyInvitationById, &teamapi::companyInvitationResend,
        &teamapi::invitationAccept, &teamapi::invitationByToken,
        &teamapi::invitationAcceptWithRegistration, &teamapi::projectDesignTime,
        &teamapi::locationUpdate, &teamapi::locationStopSharing, &teamapi::teamLocations,
        &teamapi::userPendingInvitations, &teamapi::userCompanies, &teamapi::userCurrentCompany,
        &teamapi::designTimeReport });

} // namespace
