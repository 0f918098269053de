/*
 * Keeps a permission request as a record with a status, and moves it once from pending to approved
 * or rejected. `ask` validates, stores the request, then works out for each unblocked member
 * whether they could make the change, and notifies those who can. `decide` runs its checks first,
 * writes the membership on approval, then closes the request, and last updates the notifications
 * already sent. The two methods are tied together by the request's id, which `ask` puts into each
 * notification's data and `decide` searches for. Ids are stored as decimal text throughout.
 */
#include "backend/team/access_requests.h"
#include "backend/server/clock.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/held_roles.h"
#include "backend/team/membership_changes.h"
#include "backend/team/people.h"
#include "backend/team/permission_catalogue.h"
#include "backend/team/rights.h"
#include "backend/team/seeds.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

RecordScope requestScope(std::int64_t companyId)
{
    return { companyId, "access-requests", std::nullopt };
}

// The member as the approval of `permission` (null: no particular one) would leave them.
Membership withGranted(Membership membership, const Json &permission)
{
    // Works on its own copy, so the caller's `before` stays as it was and the two can be compared.
    // For a null permission the copy comes back unchanged, and before and after are then equal.
    if (permission.is_string())
        membership.permissions[permission.get<std::string>()] = true;
    return membership;
}

} // namespace

void AccessRequests::notify(std::int64_t companyId, std::int64_t userId, const std::string &type,
    const std::string &title, const Json &data)
{
    _records.insert({ companyId, "notifications", std::nullopt },
        Json { { "user_id", std::to_string(userId) }, { "type", type }, { "title", title },
            { "body", nullptr }, { "data", data }, { "read_at", nullptr } });
}

// The record is inserted before the deciders are looked for, because their notifications carry its
// id. When no member qualifies, the request is still stored as pending and nobody is notified.
Response AccessRequests::ask(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const Json permission = body.value("permission", Json());
    // The owner's default map serves as the list of known names: a string that is not a key in it
    // is refused. Null passes, as a request for access in general, and skips the next two checks
    // as well.
    if (!permission.is_null()
        && (!permission.is_string()
            || !defaultPermissions("owner").contains(permission.get<std::string>())))
        throw ApiError::validation({ { "permission", "The permission is not a known one." } });
    if (permission.is_string() && isLockedPermission(permission.get<std::string>()))
        throw ApiError::validation(
            { { "permission", "This permission comes with the role alone." } });
    if (!permission.is_null()
        && grants(session.role, session.permissions, permission.get<std::string>()))
        throw ApiError::validation({ { "permission", "You already have this permission." } });
    const auto person = findPerson(_db, session.userId);
    const std::string name = person ? person->name : std::string();
    Json asked = _records.insert(requestScope(companyId),
        Json { { "user_id", std::to_string(session.userId) }, { "permission", permission },
            { "status", "pending" } });
    // Everyone who may grant the permission is asked.
    const auto membership = membershipOf(_db, session.userId, companyId);
    // Before and after are the requester's membership without and with the permission; each
    // candidate below is tested against this same pair.
    const Membership before { membership->first.toStdString(), parseStored(membership->second) };
    const Membership after = withGranted(before, permission);
    auto read = _db.prepare(
        "SELECT user_id FROM memberships WHERE company_id = ? AND blocked_at IS NULL");
    read.bind(1, companyId);
    // The ids are collected first, so this query has been read to its end before the loop below
    // uses the database for each member.
    std::vector<std::int64_t> members;
    while (read.step())
        members.push_back(read.integer(0));
    std::vector<std::int64_t> deciders;
    for (const std::int64_t member : members) {
        if (member == session.userId)
            continue;
        // The rights helpers judge a session, so one is built for each member from their id and
        // this company. The asker's own session says nothing about what the others may do.
        const Session decider = memberSession(_db, Session { .userId = member }, companyId);
        // Holding the right to edit permissions is not enough: a member for whom this particular
        // change would be refused is left out, so nobody is notified of a request they could not
        // approve.
        if (holds(decider, "team.edit_permissions")
            && !changeRefusal(decider, session.userId, before, after))
            deciders.push_back(member);
    }
    for (const auto userId : deciders) {
        notify(companyId, userId, "access_request", name + " asks for access",
            Json { { "accessRequestId", asked["id"] }, { "accessRequestStatus", "pending" },
                { "permission", permission } });
    }
    Response response = Response::ok(asked, 201);
    response.body["message"] = "Your request was sent to the company's administrators.";
    return response;
}

// The order of the checks decides the answer: an unknown id gives 404 even to a member without the
// right to decide, and a request already decided gives 409 before anything is said about its
// requester. All of them come before the first write, so a refused call leaves the request
// pending.
Response AccessRequests::decide(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto asked = _records.find(requestScope(companyId), id);
    if (!asked)
        throw ApiError::notFound();
    requirePermission(session, "team.edit_permissions");
    const Json body = parseObjectBody(request.body);
    const auto approve = body.find("approve");
    if (approve == body.end() || !approve->is_boolean())
        throw ApiError::validation({ { "approve", "Say whether to approve the request." } });
    if ((*asked)["status"] != "pending")
        throw ApiError(409, "conflict", "This request has already been decided.");
    const std::string status = *approve ? "approved" : "rejected";
    // `ask` stored the requester as text, so the id is parsed back to a number before it is
    // compared with the session's.
    const auto requester = parseId(fromStd((*asked)["user_id"].get<std::string>()));
    if (*requester == session.userId)
        throw ApiError(403, "own_request", "Someone else must decide your own request.");
    // This holds for a rejection too: once the requester has left the company, the request can be
    // neither approved nor rejected.
    const auto membership = membershipOf(_db, *requester, companyId);
    if (!membership)
        throw ApiError(409, "conflict", "This person is no longer a member of the team.");
    const Json permission = (*asked)["permission"];
    // A rejection, or the approval of a request that named no permission, skips this block: the
    // status changes and the membership does not.
    if (*approve && permission.is_string()) {
        const Membership before { membership->first.toStdString(), parseStored(membership->second),
            heldRoleKey(_db, companyId, *requester) };
        const Membership after = withGranted(before, permission);
        // Must stay ahead of the update: the session's right to make exactly this change is
        // settled here, while nothing has been written.
        refuseChange(session, *requester, before, after);
        // Read before the update, since the trail needs the old state to set against the new one.
        const Json was = _memberTrail.membership(companyId, *requester);
        auto grant = _db.prepare(
            "UPDATE memberships SET permissions = ? WHERE company_id = ? AND user_id = ?");
        // For a member with a custom role only the differences from the role are stored, so the
        // map goes through `keptPermissions` and is not written whole.
        grant
            .bind(1,
                dumpJson(
                    keptPermissions(_db, companyId, after.role, after.permissions, after.roleKey)))
            .bind(2, companyId)
            .bind(3, *requester)
            .run();
        _memberTrail.changed(companyId, session.userId, *requester, was);
    }
    _records.update(requestScope(companyId), id,
        Json { { "status", status }, { "decided_by", std::to_string(session.userId) },
            { "decided_at", nowText() } });
    // The deciders' notifications show the outcome instead of the buttons.
    auto mark
        = _db.prepare("UPDATE records SET data = json_set(data, '$.data.accessRequestStatus', ?) "
                      "WHERE company_id = ? AND collection = 'notifications' "
                      "AND json_extract(data, '$.data.accessRequestId') = ?");
    // The id is bound as text because the notifications hold it as text; SQLite would not find the
    // text '12' equal to the integer 12 here.
    mark.bind(1, status).bind(2, companyId).bind(3, std::to_string(id)).run();
    notify(companyId, *requester, "access_request_decided",
        *approve ? "Your access request was approved" : "Your access request was rejected",
        Json { { "accessRequestId", std::to_string(id) }, { "accessRequestStatus", status },
            { "permission", permission } });
    return Response::message(*approve ? u"Access granted."_s : u"Access request rejected."_s);
}

} // namespace backend
