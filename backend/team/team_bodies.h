#pragma once

#include "backend/server/body_shape.h"

#include <string>
#include <vector>

namespace backend {

/// The bodies of the team's paths: members, invitations, roles, day overrides, access requests
/// and shared locations.

/// POST /companies/{id}/team: the address invited, the role and the member settings.
const BodyShape &invitationBody();
/// POST /companies/{id}/team/create-with-user: the account made for the member, and as above.
const BodyShape &newMemberBody();
/// PUT and PATCH /companies/{id}/team/{member}: what changes of the member.
const BodyShape &memberChangesBody();
/// POST /companies/{id}/team/{member}/day-overrides: one day of other hours.
const BodyShape &dayOverrideBody();
/// POST /companies/{id}/team/{member}/day-overrides/bulk: a run of days of the same hours.
const BodyShape &dayOverrideRangeBody();
/// POST /companies/{id}/roles, PUT and PATCH /companies/{id}/roles/{role}: a custom role.
const BodyShape &roleBody();
/// POST /invitations/{token}/accept-with-registration: the account the invitee makes.
const BodyShape &inviteeAccountBody();
/// POST /locations/update: where the member is.
const BodyShape &locationBody();

/// A permission map as a body gives it under `member`: each key one of the catalogue's, each
/// value true or false; throws ApiError 422 naming the first that is not (`permissions.x`).
void checkPermissionMap(const Json &map, const std::string &member);

/// The roles a member may be given; the owner's role changes only by handing the company over.
const std::vector<std::string> &invitableRoles();

} // namespace backend
