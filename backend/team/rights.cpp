/*
 * Decides whether a session may do what a request asks. `requireRouteRight` first settles which
 * company counts, the one in the path through `memberSession` or the session's current one, and
 * only then checks the permission against the role held there.
 */
#include "backend/team/rights.h"

#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The keys that `calendar.manage` stands for as well.
bool isCalendarChange(const std::string &key)
{
    return key == "calendar.create" || key == "calendar.edit" || key == "calendar.delete";
}

} // namespace

Session memberSession(Database &db, const Session &session, std::int64_t companyId)
{
    const auto membership = membershipOf(db, session.userId, companyId);
    // Asked before the 404 below, so that a blocked member learns of the block instead of being
    // told the company is not found.
    if (!membership && isBlockedMember(db, session.userId, companyId))
        refuseBlockedMember();
    if (!membership)
        throw ApiError::notFound();
    // Works on a copy: the caller's session keeps its own company, role and permissions.
    Session acting = session;
    acting.companyId = companyId;
    acting.role = membership->first;
    acting.permissions = membership->second;
    return acting;
}

bool holds(const Session &session, const std::string &key)
{
    if (grants(session.role, session.permissions, key))
        return true;
    // Viewing and assigning activities are not covered and need their own grants.
    return isCalendarChange(key) && grants(session.role, session.permissions, "calendar.manage");
}

void requirePermission(const Session &session, const std::string &key)
{
    if (holds(session, key))
        return;
    ApiError error(403, "permission_denied", "You do not have permission to do this.");
    error.extra["required_permission"] = key;
    throw error;
}

void requireRouteRight(Database &db, const Session &session, const QByteArray &method,
    const RouteRight &right, const PathMatch &path)
{
    if (right.kind() != RouteRight::Kind::Member)
        return;
    Session acting = session;
    if (right.inPathCompanyOnly()) {
        const std::optional<std::int64_t> company = parseId(path.parameter(u"id"_s));
        if (!company)
            throw ApiError::notFound();
        acting = memberSession(db, session, *company);
    } else {
        requireCompany(session);
    }
    const std::string &key = right.permissionFor(method);
    // A right without a key for this method asks for membership alone.
    if (!key.empty())
        requirePermission(acting, key);
}

} // namespace backend
