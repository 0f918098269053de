/*
 * Records a membership change as two snapshots, one from before and one from after. The caller
 * must take `membership` before it writes and call `changed` once the write is done, because the
 * second snapshot is read from the database at that moment.
 */
#include "backend/team/member_trail.h"

#include "backend/server/json_text.h"
#include "backend/team/held_roles.h"
#include "backend/team/people.h"

#include <algorithm>
#include <string>
#include <vector>

namespace backend {

Json MemberTrail::membership(std::int64_t companyId, std::int64_t userId)
{
    auto read = _db.prepare("SELECT role, permissions, blocked_at IS NOT NULL FROM memberships "
                            "WHERE company_id = ? AND user_id = ?");
    read.bind(1, companyId).bind(2, userId);
    if (!read.step())
        return Json::object();
    const std::string role = read.text(0).toStdString();
    const Json kept = parseStored(read.bytes(1));
    const bool blocked = read.integer(2) == 1;
    read.run();
    // For a custom role the row keeps only the differences from the role, so the full map has to
    // be worked out first.
    const Json map
        = heldPermissions(_db, companyId, role, kept, heldRoleKey(_db, companyId, userId));
    // The map names every permission; the trail lists the ones held, so that a change reads as
    // the list before and after it.
    std::vector<std::string> granted;
    if (map.is_object()) {
        for (const auto &[key, value] : map.items()) {
            if (value == true)
                granted.push_back(key);
        }
    }
    // Sorted so that the same permissions give the same list in both snapshots.
    std::ranges::sort(granted);
    return Json { { "role", role }, { "permissions", granted }, { "is_blocked", blocked } };
}

void MemberTrail::changed(
    std::int64_t companyId, std::int64_t causerId, std::int64_t userId, const Json &before)
{
    const Json after = membership(companyId, userId);
    // A snapshot of a member always has its three keys, so an empty one can only mean no
    // membership.
    const char *event = before.empty() ? "created" : after.empty() ? "deleted" : "updated";
    const auto person = findPerson(_db, userId);
    _trail.recordWrite(companyId, causerId, "User", std::to_string(userId),
        person ? person->name : std::string(), event, before, after);
}

} // namespace backend
