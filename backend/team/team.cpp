/*
 * Carries a company's memberships, invitations and custom roles from a request through checks to
 * database rows and JSON answers. An invitation stores a role, details and permissions, which
 * acceptance turns into a membership; addMember writes one directly. The view built by member() is
 * what the changing methods read before they write and what most of them answer with afterwards. A
 * change to a membership takes the trail's snapshot first, writes, and then hands that snapshot to
 * the trail. A custom role is held as a role_key in the details, with its built-in base in the
 * role column.
 */
#include "backend/team/team.h"
#include "backend/server/clock.h"

#include "backend/messaging/mail_words.h"
#include "backend/projects/project_records.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/team/held_roles.h"
#include "backend/team/membership_changes.h"
#include "backend/team/people.h"
#include "backend/team/permission_catalogue.h"
#include "backend/team/rights.h"
#include "backend/team/seeds.h"
#include "backend/team/start_in_company.h"
#include "backend/team/team_bodies.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cctype>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Seven days, or 604800 seconds. A new invitation and a resent one both count it from the moment
// their token is stored.
constexpr std::int64_t kInvitationSeconds = 7 * 24 * 3600;

// The member settings kept beside the role and permissions.
const char *const kDetailKeys[]
    = { "phone", "facility_id", "facility_ids", "department_id", "work_hours", "clock_reviewer_id",
          "require_clock_photo", "require_clock_justification", "time_clock_only" };

// Expiry is stored and compared in whole epoch seconds, unlike created_at, accepted_at and
// cancelled_at, which are written with nowText(). The two forms must not be mixed in one
// comparison.
std::int64_t nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Formats stored epoch seconds in UTC, so the time shown does not depend on the zone the server
// runs in.
std::string secondsText(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

ApiError refusal(int status, const char *code, const std::string &message)
{
    return ApiError(status, code, message);
}

// Role lists, lookups, inserts and updates here all go through this scope, which ties them to one
// company.
RecordScope rolesOf(std::int64_t companyId)
{
    return { companyId, "companies/roles", companyId };
}

// What a role's name is known by: "Site Lead" and "site_lead" are one name.
std::string roleKeyOf(const std::string &name)
{
    // A run of other characters becomes one underscore, written only when a letter or digit
    // follows it, so none leads or trails: " Site  Lead! " gives "site_lead" and "---" gives an
    // empty key. Bytes from 0x80 up count as letters, which keeps accented UTF-8 names from being
    // cut apart.
    std::string key;
    bool gap = false;
    for (const char c : name) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 0x7F, hence the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || byte >= 0x80) {
            if (gap && !key.empty())
                key += '_';
            key += char(std::tolower(byte));
            gap = false;
        } else {
            gap = true;
        }
    }
    return key;
}

// The base role of a custom one, whose defaults hold its locked keys.
std::string baseRoleOf(const Json &role)
{
    // A base that is absent, not a string or not invitable falls back to "member" instead of
    // failing, so callers always get a usable name and need no error path.
    const Json base = role.value("base_role", Json());
    return base.is_string() && Team::isInvitableRole(base.get<std::string>())
        ? base.get<std::string>()
        : std::string("member");
}

// The custom role key stored beside a membership or an invitation, if any.
std::optional<std::string> roleKeyIn(const Json &details)
{
    // Besides stored details this also reads the view made by member(), which carries role_key at
    // its top level. Null, a non-string or details that are no object all mean that there is no
    // custom role.
    const Json key = details.is_object() ? details.value("role_key", Json()) : Json();
    return key.is_string() ? std::optional(key.get<std::string>()) : std::nullopt;
}

Json keyJson(const std::optional<std::string> &key)
{
    // No key becomes JSON null, so it compares equal to a role_key that a request sends as null.
    return key ? Json(*key) : Json();
}

} // namespace

// Gives null without a key, and also when customRoleOf finds no role for the key, so a leftover
// key does not make the label fail.
Json Team::roleLabel(std::int64_t companyId, const std::optional<std::string> &roleKey)
{
    const std::optional<Json> role
        = roleKey ? customRoleOf(_db, companyId, *roleKey) : std::nullopt;
    return role ? customRoleLabel(*role) : Json();
}

// Absent or null means the plain built-in role. Any other value must be the key of a role in this
// company that is made on exactly the given role: with a custom role based on "admin", sending
// "member" is refused. This keeps the role column equal to the custom role's base.
std::optional<std::string> Team::chosenRoleKey(
    std::int64_t companyId, const std::string &role, const Json &body)
{
    const auto given = body.find("role_key");
    if (given == body.end() || given->is_null())
        return std::nullopt;
    const std::optional<Json> custom = given->is_string()
        ? customRoleOf(_db, companyId, given->get<std::string>())
        : std::nullopt;
    if (!custom)
        throw ApiError::validation({ { "role_key", "Choose one of the company's roles." } });
    if (baseRoleOf(*custom) != role)
        throw ApiError::validation(
            { { "role", "The role must be the one the chosen custom role is made on." } });
    return given->get<std::string>();
}

// An id that cannot be parsed is answered as not found, before any membership is looked up.
Session Team::memberIn(const Session &session, const QString &companyId)
{
    const auto id = parseId(companyId);
    if (!id)
        throw ApiError::notFound();
    return memberSession(_db, session, *id);
}

// The session must already carry a company, since companyId is dereferenced. The member is read
// for the stored role, because refuseProtected weighs the target's role as well as the caller.
void Team::requireChangeableMember(const Session &acting, std::int64_t userId)
{
    const auto found = member(*acting.companyId, userId);
    if (!found)
        throw ApiError::notFound();
    refuseProtected(acting, userId, (*found)["role"].get<std::string>());
}

// Gives nothing when the user has no membership in the company. Blocked members are returned like
// others, so a caller that must leave them out has to test is_blocked itself.
std::optional<Json> Team::member(std::int64_t companyId, std::int64_t userId)
{
    auto read
        = _db.prepare("SELECT role, permissions, details, blocked_at, created_at FROM memberships "
                      "WHERE company_id = ? AND user_id = ?");
    read.bind(1, companyId).bind(2, userId);
    if (!read.step())
        return std::nullopt;
    const std::string role = read.text(0).toStdString();
    const Json details = parseStored(read.bytes(2));
    const std::optional<std::string> roleKey = roleKeyIn(details);
    // The raw column is not shown as it is: heldPermissions resolves it with the role and the
    // custom role, so callers compare what the member holds and not what the row happens to store.
    const Json permissions
        = heldPermissions(_db, companyId, role, parseStored(read.bytes(1)), roleKey);
    const Json blockedAt = read.isNull(3) ? Json() : Json(read.text(3).toStdString());
    const std::string since = read.text(4).toStdString();
    read.run();
    const auto person = findPerson(_db, userId);
    // A membership whose person is not found still gives a full view, with an empty name and email
    // and a null avatar. Blocked and active are both derived from blocked_at, and accepted_at and
    // created_at share the one created_at column.
    Json json = Json { { "id", std::to_string(userId) }, { "user_id", std::to_string(userId) },
        { "company_id", std::to_string(companyId) },
        { "name", person ? person->name : std::string() },
        { "email", person ? person->email : std::string() },
        { "avatar", person ? person->avatar : Json() }, { "role", role },
        { "permissions", permissions }, { "is_active", blockedAt.is_null() },
        { "is_blocked", !blockedAt.is_null() }, { "blocked_at", blockedAt },
        { "accepted_at", since }, { "created_at", since } };
    // The member's phone is kept with the membership; the member's form reads it off the user.
    json["user"] = Json { { "id", std::to_string(userId) },
        { "name", person ? person->name : std::string() },
        { "email", person ? person->email : std::string() },
        { "phone", details.value("phone", Json()) },
        { "avatar", person ? person->avatar : Json() } };
    // Every detail key appears in the view, as null where nothing is stored. updateMember relies
    // on this when it copies the keys back by name.
    for (const char *key : kDetailKeys)
        json[key] = details.value(key, Json());
    // Readers can loop over facility_ids without a check, as anything but an array is shown as an
    // empty one.
    if (!json["facility_ids"].is_array())
        json["facility_ids"] = Json::array();
    json["time_clock_only"] = details.value("time_clock_only", false) == true;
    json["department_name"] = recordName(companyId, "departments", json["department_id"]);
    json["facility_name"] = recordName(companyId, "facilities", json["facility_id"]);
    json["role_key"] = keyJson(roleKey);
    json["role_label"] = roleLabel(companyId, roleKey);
    return json;
}

// Details keep an id in the form the request sent, so text and integers are both accepted: "12"
// and 12 find the same record. Null, "" and "12a" fail the number conversion and give null without
// a query, as do a deleted record and one without a text name after it.
Json Team::recordName(std::int64_t companyId, const std::string &collection, const Json &id)
{
    std::string text;
    if (id.is_string())
        text = id.get<std::string>();
    else if (id.is_number_integer())
        text = std::to_string(id.get<std::int64_t>());
    bool whole = false;
    const qint64 recordId = QString::fromStdString(text).toLongLong(&whole);
    if (!whole)
        return Json();
    auto read = _db.prepare("SELECT data FROM records WHERE company_id = ? AND collection = ? "
                            "AND id = ? AND deleted_at IS NULL");
    read.bind(1, companyId).bind(2, collection).bind(3, recordId);
    if (!read.step())
        return Json();
    const Json data = parseStored(read.bytes(0));
    read.run();
    const auto name = data.find("name");
    return name != data.end() && name->is_string() ? *name : Json();
}

Response Team::members(std::int64_t companyId)
{
    auto read = _db.prepare(
        "SELECT user_id FROM memberships WHERE company_id = ? ORDER BY created_at, user_id");
    read.bind(1, companyId);
    // The ids are gathered first so that the list query has ended before member() starts its own
    // queries for each of them. Members come oldest first, with the user id settling equal times.
    std::vector<std::int64_t> ids;
    while (read.step())
        ids.push_back(read.integer(0));
    Json list = Json::array();
    // Each id was just read from this company's memberships, which is why the result of member()
    // is dereferenced without a test.
    for (const auto id : ids)
        list.push_back(*member(companyId, id));
    return Response::ok(list);
}

// Lays the detail keys of a request over the details passed in and drops keys outside the list. A
// key left out keeps its value, while one sent as null overwrites it: {"phone": null} over a
// stored phone and department clears the phone and keeps the department.
Json Team::pickDetails(std::int64_t companyId, const Json &body, Json details)
{
    Json given = Json::object();
    for (const char *key : kDetailKeys) {
        if (const auto found = body.find(key); found != body.end())
            given[key] = *found;
    }
    // Only the keys given in this request are checked, before any is merged, so an update that
    // does not touch an old reference is not held up by it.
    requireReferences(_db, _records, companyId, given);
    for (const auto &[key, value] : given.items())
        details[key] = value;
    return details;
}

// The checks go from the shape of the request to the caller's rights and then to the people and
// invitations already there, and the row is inserted only after all of them. The answer is built
// from the stored row and leaves the token out; here that goes out by mail alone.
Response Team::invite(const Session &session, std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto email = reader.requiredText("email");
    const auto role = reader.requiredText("role", 64);
    // email and role are dereferenced from here on, so a missing field has to throw at this point.
    reader.throwIfFailed();
    if (email->find('@') == std::string::npos)
        throw ApiError::validation({ { "email", "The email must be a valid email address." } });
    if (!Team::isInvitableRole(*role))
        throw ApiError::validation({ { "role", "The selected role is invalid." } });
    // Resolved before the rights are checked, so refuseJoining judges the permissions the person
    // would really get and not just the name of the role.
    const Membership joining = joiningAs(companyId, *role, body);
    refuseJoining(session, joining);
    // member() finds blocked memberships too, so a blocked member's address is refused here as
    // well.
    if (const auto person = findPersonByEmail(_db, *email);
        person && member(companyId, person->id)) {
        throw ApiError::validation({ { "email", "This person is already a member of the team." } });
    }
    // Accepted, cancelled and expired invitations do not count, so a lapsed address can be invited
    // again without cancelling the old row. An invitation that ends in this very second is already
    // over, which agrees with the test in acceptAs.
    auto pending
        = _db.prepare("SELECT COUNT(*) FROM invitations WHERE company_id = ? AND email = ? "
                      "AND accepted_at IS NULL AND cancelled_at IS NULL AND expires_at > ?");
    pending.bind(1, companyId).bind(2, *email).bind(3, nowSeconds());
    pending.step();
    const bool alreadyInvited = pending.integer(0) > 0;
    pending.run();
    if (alreadyInvited)
        throw ApiError::validation({ { "email", "This address has a pending invitation." } });

    // Permissions and role_key travel inside the details while the invitation is open. On
    // acceptance the permissions move to their own column and role_key stays in the details.
    Json details = pickDetails(companyId, body);
    details["permissions"]
        = keptPermissions(_db, companyId, joining.role, joining.permissions, joining.roleKey);
    if (joining.roleKey)
        details["role_key"] = *joining.roleKey;
    // The row gets only the hash, and the plain token leaves through the mail. It cannot be read
    // back later, which is why resendInvitation has to make a new one.
    const QByteArray token = newToken();
    auto insert = _db.prepare(
        "INSERT INTO invitations (company_id, email, role, details, token_hash, invited_by, "
        "created_at, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, companyId)
        .bind(2, *email)
        .bind(3, *role)
        .bind(4, dumpJson(details))
        .bindBlob(5, tokenHash(token))
        .bind(6, session.userId)
        .bind(7, nowText())
        .bind(8, nowSeconds() + kInvitationSeconds)
        .run();
    // Taken before the mail is handed over, since a later insert on the same connection would
    // replace this id.
    const std::int64_t id = _db.lastInsertId();
    mailInvitation(companyId, *email, token);

    auto read = _db.prepare("SELECT id, company_id, email, role, details, invited_by, "
                            "created_at, expires_at FROM invitations WHERE id = ?");
    read.bind(1, id);
    read.step();
    Json invitation = invitationJson(read);
    read.run();
    Response response
        = Response::ok(Json { { "type", "invited" }, { "invitation", invitation } }, 201);
    response.body["message"] = "Invitation sent";
    return response;
}

// Columns are read by position, so a caller must select id, company_id, email, role, details,
// invited_by, created_at and expires_at in that order. The statement must stand on a row and is
// neither stepped nor ended here. The status is always "pending", so callers may pass open
// invitations only.
Json Team::invitationJson(Statement &row)
{
    const Json details = parseStored(row.bytes(4));
    const std::string role = row.text(3).toStdString();
    const std::int64_t companyId = row.integer(1);
    const std::optional<std::string> roleKey = roleKeyIn(details);
    // Details without permissions count as an empty map, which leaves the role and its key to
    // decide what is held.
    const Json permissions = heldPermissions(
        _db, companyId, role, details.value("permissions", Json::object()), roleKey);
    return Json { { "id", std::to_string(row.integer(0)) },
        { "company_id", std::to_string(companyId) }, { "email", row.text(2).toStdString() },
        { "role", role }, { "role_key", keyJson(roleKey) },
        { "role_label", roleLabel(companyId, roleKey) }, { "permissions", permissions },
        { "invited_by", std::to_string(row.integer(5)) },
        { "invited_at", row.text(6).toStdString() }, { "expires_at", secondsText(row.integer(7)) },
        { "status", "pending" } };
}

void Team::mailInvitation(std::int64_t companyId, const std::string &email, const QByteArray &token)
{
    // The page is for someone without the program yet; the program's link opens it there. It is
    // written in the company's language, as everything it sends its members.
    const MailReader reader = companyReader(_db, companyId);
    // Each say() takes its texts in the order English, Portuguese, Spanish, and a new sentence
    // must follow it. Both links carry the same plain token, so either one leads to this
    // invitation.
    const std::string body
        = reader.say({ "You are invited to join ", "Você foi convidado a participar da equipe de ",
              "Le invitaron a unirse a " })
        + companyName(_db, companyId) + ".\n\n"
        + reader.say({ "See the invitation: ", "Veja o convite: ", "Vea la invitación: " })
        + toStd(_uploads.publicBase()) + "/invitations/" + token.toStdString() + "\n\n"
        + reader.say({ "With Torvanel installed, accept it in the program: ",
            "Com o Torvanel instalado, aceite-o no programa: ",
            "Con Torvanel instalado, acéptela en el programa: " })
        + "torvanel://invite/" + token.toStdString();
    _outbox.send(companyId,
        OutgoingMail { "invitation", email,
            reader.say({ "You are invited to join a team", "Você foi convidado para uma equipe",
                "Le invitaron a unirse a un equipo" }),
            body, nullptr, nullptr });
}

// Role, permissions and details start from the current state, and the body changes only what it
// names. The two edit permissions are asked for by kind of change: a body with just a phone needs
// neither. refuseChange still compares the state before with the state after in every case.
Response Team::updateMember(
    const Session &session, std::int64_t companyId, std::int64_t userId, const Request &request)
{
    const auto current = member(companyId, userId);
    if (!current)
        throw ApiError::notFound();
    const Membership before { (*current)["role"].get<std::string>(), (*current)["permissions"],
        roleKeyIn(*current) };
    refuseProtected(session, userId, before.role);
    // The trail receives this after the update; taken any later, it would already show the new
    // state.
    const Json was = _memberTrail.membership(companyId, userId);
    const Json body = parseObjectBody(request.body);
    std::string role = before.role;
    std::optional<std::string> roleKey = before.roleKey;
    // A new role, built-in or custom, starts from its map; the permissions given change only
    // the keys they name.
    Json base = before.permissions;
    const auto givenRole = body.find("role");
    const auto givenKey = body.find("role_key");
    // Sending back the role or key the member already has is not a change, so a form that returns
    // all its fields does not call for team.edit_roles. A null role_key equals having none.
    const bool newRole = givenRole != body.end() && *givenRole != role;
    if (newRole || (givenKey != body.end() && *givenKey != keyJson(roleKey))) {
        requirePermission(session, "team.edit_roles");
        // Placed inside the branch for role changes, so it does not stand in the way of an edit to
        // the owner's phone or other details.
        if (role == "owner")
            throw refusal(
                422, "validation_error", "Transfer the ownership to change the owner's role.");
        if (newRole) {
            if (!givenRole->is_string() || !Team::isInvitableRole(givenRole->get<std::string>()))
                throw ApiError::validation({ { "role", "The selected role is invalid." } });
            role = *givenRole;
        }
        // Must follow the assignment of the new role, as the key is checked against it. When a
        // body changes the role and names no role_key, this gives none and the member leaves the
        // custom role; when it names only a key, that role must be made on the current one.
        roleKey = chosenRoleKey(companyId, role, body);
        // An empty map is passed for the custom role, so permissions set on the member one by one
        // under the old role do not carry over.
        base = roleKey ? heldPermissions(_db, companyId, role, Json::object(), roleKey)
                       : defaultPermissions(role);
    }
    // Null means that no single permissions were sent, and permissionsFor then works from the base
    // alone. A value that is not an object is passed over in the same way.
    Json given = Json();
    if (const auto found = body.find("permissions"); found != body.end() && found->is_object()) {
        requirePermission(session, "team.edit_permissions");
        given = *found;
    }
    const Membership after { role, permissionsFor(role, base, given), roleKey };
    refuseChange(session, userId, before, after);
    // The details are rebuilt from the listed keys and not taken from the raw column. role_key is
    // not on that list, so it has to be put back below, and without a custom role it drops out;
    // other stored keys do not outlast an update.
    Json details = Json::object();
    for (const char *key : kDetailKeys)
        details[key] = (*current)[key];
    details = pickDetails(companyId, body, details);
    if (roleKey)
        details["role_key"] = *roleKey;
    auto write = _db.prepare("UPDATE memberships SET role = ?, permissions = ?, details = ? "
                             "WHERE company_id = ? AND user_id = ?");
    write.bind(1, after.role)
        .bind(2, dumpJson(keptPermissions(_db, companyId, role, after.permissions, roleKey)))
        .bind(3, dumpJson(details))
        .bind(4, companyId)
        .bind(5, userId)
        .run();
    _memberTrail.changed(companyId, session.userId, userId, was);
    return Response::ok(*member(companyId, userId));
}

Response Team::removeMember(const Session &session, std::int64_t companyId, std::int64_t userId)
{
    const auto current = member(companyId, userId);
    if (!current)
        throw ApiError::notFound();
    // The protection check comes first, so a caller who may not touch this member gets that
    // refusal and not the one about ownership.
    refuseProtected(session, userId, (*current)["role"].get<std::string>());
    if ((*current)["role"] == "owner")
        throw refusal(
            422, "validation_error", "The owner cannot be removed; transfer the ownership first.");
    const Json was = _memberTrail.membership(companyId, userId);
    auto remove = _db.prepare("DELETE FROM memberships WHERE company_id = ? AND user_id = ?");
    remove.bind(1, companyId).bind(2, userId).run();
    _memberTrail.changed(companyId, session.userId, userId, was);
    // Clears the current company only if it is the one just left; a user who is working in another
    // company stays there.
    auto unset = _db.prepare(
        "UPDATE users SET current_company_id = NULL WHERE id = ? AND current_company_id = ?");
    unset.bind(1, userId).bind(2, companyId).run();
    return Response::message(u"Team member removed"_s);
}

// A block is just a time in blocked_at, and lifting it writes null. Role, permissions and details
// stay in the row, so an unblocked member has them back at once. Blocking someone already blocked
// moves the time to the latest call.
Response Team::setBlocked(
    const Session &session, std::int64_t companyId, std::int64_t userId, bool blocked)
{
    const auto current = member(companyId, userId);
    if (!current)
        throw ApiError::notFound();
    refuseProtected(session, userId, (*current)["role"].get<std::string>());
    if ((*current)["role"] == "owner")
        throw refusal(422, "validation_error", "The owner cannot be blocked.");
    const Json was = _memberTrail.membership(companyId, userId);
    auto write
        = _db.prepare("UPDATE memberships SET blocked_at = ? WHERE company_id = ? AND user_id = ?");
    if (blocked)
        write.bind(1, nowText());
    else
        write.bindNull(1);
    write.bind(2, companyId).bind(3, userId).run();
    _memberTrail.changed(companyId, session.userId, userId, was);
    return Response::ok(*member(companyId, userId));
}

// Makes the target the owner and the caller an admin, each with the default permissions of the
// role they take, and then points the company's own data at the new owner. All refusals come
// before the first write.
Response Team::transferOwnership(
    const Session &session, std::int64_t companyId, std::int64_t userId)
{
    // Tests the role itself and not a permission, so an admin is refused whatever rights they were
    // given.
    if (session.role != u"owner")
        throw refusal(403, "permission_denied", "Only the owner can hand over the company.");
    const auto target = member(companyId, userId);
    if (!target)
        throw ApiError::notFound();
    // Without this, both updates below would hit the same row and the second would leave the owner
    // an admin.
    if (userId == session.userId)
        throw refusal(422, "validation_error", "You already own this company.");
    if ((*target)["is_blocked"] == true)
        throw refusal(422, "validation_error", "A blocked member cannot become the owner.");
    // Such a member only clocks in and out: the company would have nobody to run it.
    if ((*target)["time_clock_only"] == true)
        throw refusal(409, "conflict", "A time-clock-only member cannot become the owner.");
    // Both states are taken before either row is written, and the trail hears of the two changes
    // only once both are in place.
    const Json newOwnerWas = _memberTrail.membership(companyId, userId);
    const Json formerOwnerWas = _memberTrail.membership(companyId, session.userId);
    // Both leave a custom role they held for the built-in one they take.
    auto write = _db.prepare("UPDATE memberships SET role = ?, permissions = ?, "
                             "details = json_remove(details, '$.role_key') "
                             "WHERE company_id = ? AND user_id = ?");
    write.bind(1, std::string("owner"))
        .bind(2, dumpJson(defaultPermissions("owner")))
        .bind(3, companyId)
        .bind(4, userId)
        .run();
    write = _db.prepare("UPDATE memberships SET role = ?, permissions = ?, "
                        "details = json_remove(details, '$.role_key') "
                        "WHERE company_id = ? AND user_id = ?");
    write.bind(1, std::string("admin"))
        .bind(2, dumpJson(defaultPermissions("admin")))
        .bind(3, companyId)
        .bind(4, session.userId)
        .run();
    _memberTrail.changed(companyId, session.userId, userId, newOwnerWas);
    _memberTrail.changed(companyId, session.userId, session.userId, formerOwnerWas);
    // The company's data names its owner as well, as text: user 7 is stored as "7". It has to move
    // together with the membership role, or the two would name different owners.
    auto owner
        = _db.prepare("UPDATE companies SET data = json_set(data, '$.user_id', ?) WHERE id = ?");
    owner.bind(1, std::to_string(userId)).bind(2, companyId).run();
    return Response::ok(*member(companyId, userId));
}

// Gives the permissions one member holds to the others in the same department, who keep their
// role, custom role and details. Owners and members protected from the caller are passed over
// without an error and are not counted in "updated".
Response Team::applyToDepartment(
    const Session &session, std::int64_t companyId, std::int64_t userId)
{
    const auto source = member(companyId, userId);
    if (!source)
        throw ApiError::notFound();
    const Json department = (*source)["department_id"];
    if (department.is_null())
        throw refusal(422, "validation_error", "This member belongs to no department.");
    // A department id may be stored as text or as a number, so both sides are compared as text: 5
    // and "5" both become "5". The member copied from is left out.
    auto read = _db.prepare(
        "SELECT user_id FROM memberships WHERE company_id = ? AND user_id != ? "
        "AND CAST(json_extract(details, '$.department_id') AS TEXT) = ? ORDER BY user_id");
    read.bind(1, companyId)
        .bind(2, userId)
        .bind(3, department.is_string() ? department.get<std::string>() : department.dump());
    // Collected before the loop, since that updates memberships, the table this query reads.
    std::vector<std::int64_t> colleagues;
    while (read.step())
        colleagues.push_back(read.integer(0));
    std::int64_t updated = 0;
    for (const std::int64_t colleague : colleagues) {
        const Json current = *member(companyId, colleague);
        const Membership before { current["role"].get<std::string>(), current["permissions"],
            roleKeyIn(current) };
        // The owner's rights are not a department's to change, nor are those of members
        // protected from the caller.
        if (before.role == "owner" || isProtectedFrom(session, colleague, before.role))
            continue;
        // The copied permissions are the base here, but they pass through permissionsFor with the
        // colleague's own role, so a copy never changes which role someone has.
        const Membership after { before.role,
            permissionsFor(before.role, (*source)["permissions"], Json()), before.roleKey };
        refuseChange(session, colleague, before, after);
        const Json was = _memberTrail.membership(companyId, colleague);
        auto write = _db.prepare(
            "UPDATE memberships SET permissions = ? WHERE company_id = ? AND user_id = ?");
        write
            .bind(1,
                dumpJson(
                    keptPermissions(_db, companyId, after.role, after.permissions, after.roleKey)))
            .bind(2, companyId)
            .bind(3, colleague)
            .run();
        _memberTrail.changed(companyId, session.userId, colleague, was);
        ++updated;
    }
    return Response::ok(Json { { "updated", updated } });
}

bool Team::isInvitableRole(const std::string &role)
{
    const std::vector<std::string> &roles = invitableRoles();
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

// Used by invite and addMember alike, so both ways into a company start from the same map: the
// custom role's or the built-in role's defaults, with the body's permissions on top. A body
// without permissions passes null, which overrides nothing.
Membership Team::joiningAs(std::int64_t companyId, const std::string &role, const Json &body)
{
    const std::optional<std::string> roleKey = chosenRoleKey(companyId, role, body);
    const Json base = roleKey ? heldPermissions(_db, companyId, role, Json::object(), roleKey)
                              : defaultPermissions(role);
    return { role, permissionsFor(role, base, body.value("permissions", Json())), roleKey };
}

// Adds a user with no invitation. Rights, the validity of the role and an existing membership are
// not checked here, so the caller must have settled them. The causer is separate from the user who
// joins, so the trail can name somebody else as the one who did it.
Json Team::addMember(std::int64_t causerId, std::int64_t companyId, std::int64_t userId,
    const std::string &role, const Json &body)
{
    const Membership joining = joiningAs(companyId, role, body);
    Json details = pickDetails(companyId, body);
    if (joining.roleKey)
        details["role_key"] = *joining.roleKey;
    auto join = _db.prepare(
        "INSERT INTO memberships (company_id, user_id, role, permissions, created_at, details) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    join.bind(1, companyId)
        .bind(2, userId)
        .bind(3, role)
        .bind(4,
            dumpJson(keptPermissions(_db, companyId, role, joining.permissions, joining.roleKey)))
        .bind(5, nowText())
        .bind(6, dumpJson(details))
        .run();
    startInCompanySettings(_db, companyId, userId);
    // An empty object stands for the state before, as there was no membership to take a snapshot
    // of.
    _memberTrail.changed(companyId, causerId, userId, Json::object());
    return *member(companyId, userId);
}

// Lists the same open invitations that invite counts as pending, so an address refused there can
// be found here.
Response Team::invitations(std::int64_t companyId)
{
    auto read = _db.prepare(
        "SELECT id, company_id, email, role, details, invited_by, created_at, expires_at "
        "FROM invitations WHERE company_id = ? AND accepted_at IS NULL "
        "AND cancelled_at IS NULL AND expires_at > ? ORDER BY id");
    read.bind(1, companyId).bind(2, nowSeconds());
    Json list = Json::array();
    while (read.step())
        list.push_back(invitationJson(read));
    return Response::ok(list);
}

Response Team::cancelInvitation(std::int64_t companyId, std::int64_t invitationId)
{
    auto write
        = _db.prepare("UPDATE invitations SET cancelled_at = ? WHERE id = ? AND company_id = ? "
                      "AND accepted_at IS NULL AND cancelled_at IS NULL");
    write.bind(1, nowText()).bind(2, invitationId).bind(3, companyId).run();
    // The update doubles as the check: an unknown id, another company's invitation and one already
    // accepted or cancelled all change no row and get the same answer. Expiry is not part of the
    // condition, so a lapsed invitation can still be cancelled.
    if (_db.changes() == 0)
        throw ApiError::notFound();
    return Response::message(u"Invitation cancelled"_s);
}

Response Team::resendInvitation(std::int64_t companyId, std::int64_t invitationId)
{
    // Expiry is left out of the condition on purpose of the update below, which gives even a
    // lapsed invitation seven more days.
    auto read = _db.prepare("SELECT email FROM invitations WHERE id = ? AND company_id = ? "
                            "AND accepted_at IS NULL AND cancelled_at IS NULL");
    read.bind(1, invitationId).bind(2, companyId);
    if (!read.step())
        throw ApiError::notFound();
    const std::string email = read.text(0).toStdString();
    read.run();
    // A new token replaces the old one, so only the latest mail's link works.
    const QByteArray token = newToken();
    // A new token also withdraws the tokens handed out with the addressee's list.
    auto write = _db.prepare("UPDATE invitations SET token_hash = ?, expires_at = ?, "
                             "details = json_remove(details, '$.claim_token_hash') WHERE id = ?");
    write.bindBlob(1, tokenHash(token))
        .bind(2, nowSeconds() + kInvitationSeconds)
        .bind(3, invitationId)
        .run();
    mailInvitation(companyId, email, token);
    return Response::message(u"Invitation sent again"_s);
}

Response Team::myInvitations(const Session &session)
{
    const auto me = findPerson(_db, session.userId);
    // Searches by the user's address across companies. The LEFT JOIN keeps an invitation in the
    // list even when the user who sent it is no longer there.
    auto read = _db.prepare(
        "SELECT invitations.id, company_id, role, expires_at, companies.data, "
        "json_extract(users.profile, '$.name') FROM invitations "
        "JOIN companies ON companies.id = company_id LEFT JOIN users ON users.id = invited_by "
        "WHERE invitations.email = ? AND accepted_at IS NULL "
        "AND cancelled_at IS NULL AND expires_at > ? ORDER BY invitations.id");
    read.bind(1, me->email).bind(2, nowSeconds());
    Json list = Json::array();
    while (read.step()) {
        const Json company = parseStored(read.bytes(4));
        list.push_back(Json { { "id", std::to_string(read.integer(0)) },
            { "company",
                { { "id", std::to_string(read.integer(1)) },
                    { "name", company.value("name", std::string()) },
                    { "trade_name", company.value("trade_name", Json()) } } },
            { "inviter", { { "name", read.text(5).toStdString() } } },
            { "role", read.text(2).toStdString() },
            { "expires_at", secondsText(read.integer(3)) } });
    }
    // The addressee may accept from the list: each listing hands out a claim token of its own,
    // kept as a hash beside the mailed one, which stays valid. The list stands in for the
    // mailbox only for an address proven to be the user's; anyone else has the mailed link.
    if (!hasVerifiedEmail(_db, session.userId))
        return Response::ok(Json { { "invitations", list } });
    // Runs after the list query has ended, since it updates the rows that query read. Each listing
    // overwrites the claim hash, so a token from an earlier listing stops working as soon as a new
    // one is made.
    for (Json &invitation : list) {
        const QByteArray claim = newToken();
        auto keep = _db.prepare("UPDATE invitations SET details = json_set(details, "
                                "'$.claim_token_hash', ?) WHERE id = ?");
        // JSON text cannot hold the raw bytes of a hash, so it is kept as hex. acceptAs turns its
        // token into the same form before comparing.
        keep.bind(1, QString::fromLatin1(tokenHash(claim).toHex()))
            .bind(2, std::stoll(invitation["id"].get<std::string>()))
            .run();
        invitation["token"] = claim.toStdString();
    }
    return Response::ok(Json { { "invitations", list } });
}

Response Team::accept(const Session &session, const QString &token)
{
    // Only the user is taken from the session; the company comes from the invitation, so it need
    // not be the session's.
    return acceptAs(session.userId, token);
}

// Finds the invitation by either kind of token, rules out those that are cancelled, used, expired
// or meant for another address, claims the row and then writes the membership from it. Which kind
// matched matters twice: a listed token needs an address that is already verified, while a mailed
// one verifies it.
Response Team::acceptAs(std::int64_t userId, const QString &token)
{
    // The mailed hash is a blob and the listed one hex text inside the details, so the same token
    // is bound in both forms. The last column is 1 when the mailed hash matched, and that is what
    // "mailed" is read from.
    auto read = _db.prepare(
        "SELECT id, company_id, email, role, details, expires_at, accepted_at, cancelled_at, "
        "token_hash = ?1 FROM invitations "
        "WHERE token_hash = ?1 OR json_extract(details, '$.claim_token_hash') = ?2");
    read.bindBlob(1, tokenHash(token.toUtf8()))
        .bind(2, QString::fromLatin1(tokenHash(token.toUtf8()).toHex()));
    if (!read.step())
        throw refusal(404, "not_found", "This invitation does not exist.");
    const std::int64_t id = read.integer(0);
    const std::int64_t companyId = read.integer(1);
    const QString email = read.text(2);
    const std::string role = read.text(3).toStdString();
    const Json details = parseStored(read.bytes(4));
    const bool expired = read.integer(5) <= nowSeconds();
    const bool accepted = !read.isNull(6);
    const bool cancelled = !read.isNull(7);
    const bool mailed = read.integer(8) == 1;
    read.run();
    // A cancelled invitation answers exactly like an unknown one. The order decides what is
    // reported when several apply: one that was accepted and has since expired counts as used, not
    // as expired.
    if (cancelled)
        throw refusal(404, "not_found", "This invitation does not exist.");
    if (accepted)
        throw refusal(409, "invitation_used", "This invitation has already been accepted.");
    if (expired)
        throw refusal(422, "invitation_expired", "This invitation has expired.");
    const auto me = findPerson(_db, userId);
    // Case is ignored, so an address typed with a capital in the invitation does not shut out its
    // addressee.
    if (email.compare(fromStd(me->email), Qt::CaseInsensitive) != 0)
        throw refusal(403, "forbidden", "This invitation was sent to another address.");
    // The mailed link proves the mailbox; a token from the list only while the address is
    // proven the user's.
    if (!mailed && !hasVerifiedEmail(_db, userId))
        throw refusal(403, "email_not_verified",
            "Verify your e-mail address, or open the link in the invitation's e-mail.");
    // A blocked member is still a member: unblocking, not a new invitation, lets them back.
    if (member(companyId, userId))
        throw refusal(409, "already_member", "You are already a member of this company.");

    // The condition makes the claim work once: if two acceptances both passed the check above,
    // only one changes a row and the other is told the invitation is used. It must therefore come
    // before the membership is inserted.
    auto claim = _db.prepare("UPDATE invitations SET accepted_at = ?, accepted_by = ? "
                             "WHERE id = ? AND accepted_at IS NULL");
    claim.bind(1, nowText()).bind(2, userId).bind(3, id).run();
    if (_db.changes() != 1)
        throw refusal(409, "invitation_used", "This invitation has already been accepted.");
    Json kept = details;
    // Moves the permissions out of the details into their own column, with the role's defaults
    // where none were stored. role_key stays behind in the details, where member() looks for it.
    const Json permissions = kept.value("permissions", defaultPermissions(role));
    kept.erase("permissions");
    auto join = _db.prepare(
        "INSERT INTO memberships (company_id, user_id, role, permissions, created_at, details) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    join.bind(1, companyId)
        .bind(2, userId)
        .bind(3, role)
        .bind(4, dumpJson(permissions))
        .bind(5, nowText())
        .bind(6, dumpJson(kept))
        .run();
    startInCompanySettings(_db, companyId, userId);
    // The one who accepts is the one who joins.
    _memberTrail.changed(companyId, userId, userId, Json::object());
    // Sets the current company only for a user who has none, so accepting does not pull anyone out
    // of the company they are working in.
    auto current = _db.prepare(
        "UPDATE users SET current_company_id = ? WHERE id = ? AND current_company_id IS NULL");
    current.bind(1, companyId).bind(2, userId).run();
    // The mailed token came through the address's mailbox, which proves the address.
    if (mailed) {
        // An address verified earlier keeps its first time, as the update touches only a profile
        // without one.
        auto verified
            = _db.prepare("UPDATE users SET profile = json_set(profile, '$.email_verified_at', ?) "
                          "WHERE id = ? AND json_extract(profile, '$.email_verified_at') IS NULL");
        verified.bind(1, nowText()).bind(2, userId).run();
    }
    Response response = Response::ok(*member(companyId, userId));
    response.body["message"] = "Invitation accepted";
    return response;
}

Response Team::catalog(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    ListQuery query;
    // The catalogue is answered in one piece, so the roles are asked for in a single list of up to
    // 1000.
    query.limit = 1000;
    const Json roles = _records.list(rolesOf(companyId), query).items;
    return Response::ok(permissionCatalogue(roles));
}

// Names clash by key, so "Site Lead" and "site-lead" cannot both exist. The stored key and the key
// of the current name are both tested because a rename keeps the key: a role made as "Lead" and
// renamed "Chief" holds "lead" and "chief".
void Team::refuseTakenRoleName(
    std::int64_t companyId, const std::string &key, std::optional<std::int64_t> except)
{
    // A name made only of spaces and punctuation leaves no key, and members could not refer to
    // such a role.
    if (key.empty())
        throw ApiError::validation({ { "name", "The name must hold a letter or a digit." } });
    for (const Json &role : _records.list(rolesOf(companyId), wholeCollection()).items) {
        // Lets a role keep its own name, or change just its spelling, without clashing with
        // itself. New roles and copies pass no id.
        if (except && role["id"] == std::to_string(*except))
            continue;
        if (role.value("key", std::string()) == key
            || roleKeyOf(role.value("name", std::string())) == key)
            throw ApiError::validation({ { "name", "A role with this name already exists." } });
    }
}

// Prepares role fields for storing: writes down the base really used and, if a permissions map is
// present, checks it and sets its locked keys to that base's defaults. Without a map none is
// added, so a change that does not mention permissions does not invent any.
Json Team::roleFields(Json fields, const std::string &baseRole)
{
    fields["base_role"] = baseRole;
    if (const auto map = fields.find("permissions_map"); map != fields.end()) {
        checkPermissionMap(*map, "permissions_map");
        *map = withLockedAtDefaults(*map, defaultPermissions(baseRole));
    }
    return fields;
}

Response Team::createRole(std::int64_t companyId, const Request &request)
{
    Json fields = parseObjectBody(request.body);
    FieldReader reader(fields);
    const auto name = reader.requiredText("name");
    reader.throwIfFailed();
    const std::string key = roleKeyOf(*name);
    refuseTakenRoleName(companyId, key, std::nullopt);
    // Set after the body is parsed, so a key or is_system sent by the caller is overwritten.
    // roleFields does the same with a base that cannot be used.
    fields["key"] = key;
    fields["is_system"] = false;
    Response response = Response::ok(
        _records.insert(rolesOf(companyId), roleFields(fields, baseRoleOf(fields))), 201);
    response.body["message"] = "Created";
    return response;
}

// An id that cannot be parsed and one that is not among this company's roles give the same answer.
Json Team::requireRole(std::int64_t companyId, const QString &roleId)
{
    const auto id = parseId(roleId);
    const auto role = id ? _records.find(rolesOf(companyId), *id) : std::nullopt;
    if (!role)
        throw ApiError::notFound();
    return *role;
}

// A role without the flag counts as a custom one and passes.
void Team::refuseBuiltInRole(const Json &role)
{
    if (role.value("is_system", false) == true)
        throw refusal(422, "validation_error", "A built-in role cannot be changed or deleted.");
}

// The copy takes over the source's base, permissions and other fields under a new name and key. It
// is marked as not built in, so refuseBuiltInRole lets a copy of a built-in role be changed.
Response Team::duplicateRole(std::int64_t companyId, const Json &role, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto name = reader.requiredText("name");
    reader.throwIfFailed();
    const std::string key = roleKeyOf(*name);
    refuseTakenRoleName(companyId, key, std::nullopt);
    Json copy = role;
    // These identify the source record and its times, and would be wrong on the copy.
    for (const char *member : { "id", "company_id", "created_at", "updated_at" })
        copy.erase(member);
    copy["key"] = key;
    copy["name"] = *name;
    copy["is_system"] = false;
    // The label in the metadata is a second place for the name, so it has to change along with it.
    if (copy.contains("metadata") && copy["metadata"].is_object())
        copy["metadata"]["label"] = *name;
    return Response::ok(
        _records.insert(rolesOf(companyId), roleFields(copy, baseRoleOf(role))), 201);
}

// Works out the role's base and permissions before and after the change and has refuseRoleChange
// judge the pair before anything is stored. If the base moves, the rows that hold the role follow.
Response Team::changeRole(
    const Session &acting, std::int64_t companyId, std::int64_t roleId, const Request &request)
{
    const Json role = requireRole(companyId, QString::number(roleId));
    Json changes = parseObjectBody(request.body);
    // Dropped without an error, so a form may send the whole role back, yet cannot turn it into a
    // built-in one.
    changes.erase("is_system");
    // Members and templates know a custom role by its key, whatever it is renamed to.
    changes.erase("key");
    if (const auto name = changes.find("name"); name != changes.end()) {
        if (!name->is_string() || name->get<std::string>().empty())
            throw ApiError::validation({ { "name", "The name field is required." } });
        refuseTakenRoleName(companyId, roleKeyOf(name->get<std::string>()), roleId);
    }
    // Only a body that names base_role can move the base; otherwise the stored one is used again.
    const std::string base = baseRoleOf(changes.contains("base_role") ? changes : role);
    const Json fields = roleFields(changes, base);
    // Without a new map the stored one is judged on the new base, because a change of base alone
    // can already change what its members may do.
    const Json map = fields.value("permissions_map", role.value("permissions_map", Json()));
    refuseRoleChange(acting,
        { baseRoleOf(role),
            permissionsFor(baseRoleOf(role), role.value("permissions_map", Json()), Json()) },
        { base, permissionsFor(base, map, Json()) });
    Json changed = *_records.update(rolesOf(companyId), roleId, fields);
    // Its members and invitations hold the role on the base it is made on now.
    if (base != baseRoleOf(role)) {
        // Rows with this role_key must carry the role's base in their role column, the rule
        // chosenRoleKey enforces on assignment. When the base goes from "member" to "admin", each
        // such row gets "admin" while its stored permissions stay untouched. Both statements take
        // the same three values in the same order, so one set of binds serves them.
        for (const char *sql : { "UPDATE memberships SET role = ? WHERE company_id = ? "
                                 "AND json_extract(details, '$.role_key') = ?",
                 "UPDATE invitations SET role = ? WHERE company_id = ? "
                 "AND json_extract(details, '$.role_key') = ?" }) {
            auto move = _db.prepare(sql);
            move.bind(1, base).bind(2, companyId).bind(3, role.value("key", std::string())).run();
        }
    }
    return Response::ok(changed);
}

Response Team::nextNumbers(std::int64_t companyId)
{
    // The numbers the documents and the project made next will get, as they will be printed.
    const auto entry = [](const DocumentNumber &next) {
        // The bare sequence and the finished text are both sent, so a reader need not know how a
        // number is formatted.
        return Json { { "next_number", next.sequence }, { "formatted", next.text } };
    };
    Json numbers = Json::object();
    for (const auto &[name, kind] :
        { std::pair { "quote", &kQuoteNumbers }, std::pair { "order", &kOrderNumbers },
            std::pair { "invoice", &kInvoiceNumbers }, std::pair { "payment", &kPaymentNumbers } })
        numbers[name] = entry(nextDocumentNumber(_db, companyId, *kind));
    // Projects stand outside the loop because their code comes from its own function and not from
    // a document kind.
    numbers["project"] = entry(nextProjectCode(_db, companyId));
    return Response::ok(numbers);
}

} // namespace backend
