#pragma once

#include "core/network/api_row.h"

/// The backend operations of the company's team, invitations, locations and design time.
namespace teamapi {

extern const ApiRow companyTeam;
extern const ApiRow companyTeamCreateWithUser;
extern const ApiRow companyTeamDayOverrides;
extern const ApiRow companyTeamMember;
extern const ApiRow companyTeamMemberBlock;
extern const ApiRow companyTeamMemberUnblock;
extern const ApiRow companyTeamTransferOwnership;
extern const ApiRow companyTeamMemberApplyPermissionsToDepartment;
extern const ApiRow companyTeamMemberDayOverrides;
extern const ApiRow companyTeamMemberDayOverridesBulk;
extern const ApiRow companyTeamMemberDayOverrideByDate;
extern const ApiRow companyInvitations;
extern const ApiRow companyInvitationById;
extern const ApiRow companyInvitationResend;
extern const ApiRow invitationAccept;
extern const ApiRow invitationByToken;
extern const ApiRow invitationAcceptWithRegistration;
extern const ApiRow projectDesignTime;
extern const ApiRow locationUpdate;
extern const ApiRow locationStopSharing;
extern const ApiRow teamLocations;
extern const ApiRow userPendingInvitations;
extern const ApiRow userCompanies;
extern const ApiRow userCurrentCompany;
extern const ApiRow designTimeReport;

} // namespace teamapi
