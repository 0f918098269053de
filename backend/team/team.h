#pragma once

#include "backend/administration/audit_trail.h"
#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/uploads.h"
#include "backend/team/day_overrides.h"
#include "backend/team/member_trail.h"
#include "backend/team/membership_changes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct Session;

/// The people of a company: members with their roles, permissions and work settings;
/// invitations (a random token, mailed, accepted once and only by the invited address);
/// ownership transfer; the permission catalogue; the next document numbers. A member who joins
/// or is removed, and a change of a member's role, permissions or block, enter the company's
/// audit trail with the one who made them.
class Team {
public:
    Team(Database &db, Records &records, Outbox &outbox, const Uploads &uploads, AuditTrail &trail)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
        , _uploads(uploads)
        , _dayOverrides(records)
        , _memberTrail(db, trail)
    { }

    /// The session acting in the company of a team path, `companyId` as the path gives it: an
    /// id that is no number, or a company the session is no member of, is absent. Rights are
    /// checked against this membership.
    Session memberIn(const Session &session, const QString &companyId);
    /// The member `userId` of the acting company, whose membership the caller may change:
    /// absent when there is none, refused when it is protected from the caller.
    void requireChangeableMember(const Session &acting, std::int64_t userId);

    /// Makes `userId` a member with `role` (an invitable one), the given permissions over the
    /// role's defaults and the member settings found in `body`, as `causerId` asked; gives the
    /// member.
    Json addMember(std::int64_t causerId, std::int64_t companyId, std::int64_t userId,
        const std::string &role, const Json &body);
    /// Whether `role` may be given to someone joining a team.
    static bool isInvitableRole(const std::string &role);
    /// What someone joining the company with `role` is given by `body`: the custom role its
    /// `role_key` names (one made on `role`, else 422) or the built-in role, with the
    /// permissions the body names over the role's.
    Membership joiningAs(std::int64_t companyId, const std::string &role, const Json &body);

    Response members(std::int64_t companyId);
    Response invite(const Session &session, std::int64_t companyId, const Request &request);
    Response updateMember(const Session &session, std::int64_t companyId, std::int64_t userId,
        const Request &request);
    Response removeMember(const Session &session, std::int64_t companyId, std::int64_t userId);
    Response setBlocked(
        const Session &session, std::int64_t companyId, std::int64_t userId, bool blocked);
    Response transferOwnership(const Session &session, std::int64_t companyId, std::int64_t userId);
    /// Gives the member's permissions to the other members of the member's department whose
    /// membership the caller may change; refused when it would give what the caller may not.
    Response applyToDepartment(const Session &session, std::int64_t companyId, std::int64_t userId);
    DayOverrides &dayOverrides() { return _dayOverrides; }
    Response invitations(std::int64_t companyId);
    Response cancelInvitation(std::int64_t companyId, std::int64_t invitationId);
    Response resendInvitation(std::int64_t companyId, std::int64_t invitationId);
    Response myInvitations(const Session &session);
    Response accept(const Session &session, const QString &token);
    /// Accepts the invitation of `token` for the user `userId`, within the caller's transaction.
    Response acceptAs(std::int64_t userId, const QString &token);
    Response catalog(const Session &session);
    Response nextNumbers(std::int64_t companyId);

    /// Custom roles: the company's roles collection serves their reads and deletions; built-in
    /// roles stay as seeded.
    Response createRole(std::int64_t companyId, const Request &request);
    /// The company's role `roleId`; absent when there is none.
    Json requireRole(std::int64_t companyId, const QString &roleId);
    /// Refuses any change of a built-in role.
    static void refuseBuiltInRole(const Json &role);
    Response duplicateRole(std::int64_t companyId, const Json &role, const Request &request);
    /// A change of a custom role reaches its members at once: it gives none of them what the
    /// caller may not give (`refuseRoleChange`).
    Response changeRole(
        const Session &acting, std::int64_t companyId, std::int64_t roleId, const Request &request);

    /// The label of the company's custom role of `roleKey`; null for none, or one since deleted.
    Json roleLabel(std::int64_t companyId, const std::optional<std::string> &roleKey);

private:
    std::optional<Json> member(std::int64_t companyId, std::int64_t userId);
    /// The `name` of the company's record in `collection` that `id` points to, or null.
    Json recordName(std::int64_t companyId, const std::string &collection, const Json &id);
    Json invitationJson(Statement &row);
    /// The custom role `body`'s `role_key` names, when it names one: refused (422) unless it is
    /// a custom role of the company made on `role`.
    std::optional<std::string> chosenRoleKey(
        std::int64_t companyId, const std::string &role, const Json &body);
    /// The member settings `body` gives, over `details`; the facilities they name are refused
    /// (422) unless they are the company's.
    Json pickDetails(std::int64_t companyId, const Json &body, Json details = Json::object());
    /// Refuses (422) a role name known as `key` that another role of the company has.
    void refuseTakenRoleName(
        std::int64_t companyId, const std::string &key, std::optional<std::int64_t> except);
    /// A custom role's fields with its base role and its locked keys at the base's defaults.
    static Json roleFields(Json fields, const std::string &baseRole);
    void mailInvitation(std::int64_t companyId, const std::string &email, const QByteArray &token);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
    const Uploads &_uploads;
    DayOverrides _dayOverrides;
    MemberTrail _memberTrail;
};

} // namespace backend
