/*
 * Writes a member's values into an encoded query for the member form, leaving out optional values
 * that are not set so that unset and set stay distinguishable.
 */
#include "presentation/features/team/team_page/member_form_link.h"

#include "core/route_ids/workspace_route_ids.h"
#include "data/models/team/team_member.h"

#include <QUrlQuery>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QString queryFlag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

} // namespace

QString memberFormLocation(const QString &companyId, const TeamMember &member)
{
    QUrlQuery query;
    query.addQueryItem(u"companyId"_s, companyId);
    query.addQueryItem(u"memberId"_s, member.id);
    // A member without a user gets no email, name or phone here, and no avatar further down.
    if (member.user) {
        query.addQueryItem(u"memberEmail"_s, member.user->email);
        query.addQueryItem(u"memberName"_s, member.user->name);
        if (member.user->phone)
            query.addQueryItem(u"memberPhone"_s, *member.user->phone);
    }
    query.addQueryItem(u"memberRole"_s, teamrole::identifier(member.role));
    if (member.roleKey)
        query.addQueryItem(u"memberRoleKey"_s, *member.roleKey);
    // A map that is set but empty is still written, unlike the facility list below, which is left
    // out when empty.
    if (member.permissions)
        query.addQueryItem(
            u"memberPermissionsJson"_s, QString::fromStdString(member.permissions->json().dump()));
    if (member.facilityId)
        query.addQueryItem(u"memberFacilityId"_s, *member.facilityId);
    if (!member.facilityIds.isEmpty()) {
        // Two ids "a" and "b" become ["a","b"], in the list's order.
        nlohmann::ordered_json ids = nlohmann::ordered_json::array();
        for (const QString &id : member.facilityIds)
            ids.push_back(id.toStdString());
        query.addQueryItem(u"memberFacilityIdsJson"_s, QString::fromStdString(ids.dump()));
    }
    if (member.departmentId)
        query.addQueryItem(u"memberDepartmentId"_s, *member.departmentId);
    if (member.clockReviewerId)
        query.addQueryItem(u"memberClockReviewerId"_s, *member.clockReviewerId);
    // Unset leaves the item out, while a set false is written as "false". timeClockOnly has no
    // unset state, so it is written every time.
    if (member.requireClockPhoto)
        query.addQueryItem(u"memberRequireClockPhoto"_s, queryFlag(*member.requireClockPhoto));
    if (member.requireClockJustification)
        query.addQueryItem(
            u"memberRequireClockJustification"_s, queryFlag(*member.requireClockJustification));
    query.addQueryItem(u"memberTimeClockOnly"_s, queryFlag(member.timeClockOnly));
    if (member.user && member.user->avatar)
        query.addQueryItem(u"memberAvatar"_s, *member.user->avatar);
    // Full encoding keeps spaces and JSON quotes out of the raw address: "Ana Silva" becomes
    // "Ana%20Silva".
    return locationOf(routeids::teamMemberForm) + u'?' + query.toString(QUrl::FullyEncoded);
}
