/*
 * Changes a team member and, where the company may, the member's account as well. `update` first
 * works out whether the name, address or password really changes; if not, the request goes
 * straight to `Team::updateMember`. An account change must pass `requireManagedAccount` and the
 * field checks, then `writeAccount` stores it before the membership is updated. An address that
 * belongs to another account ends in a conflict or, on request, in an invitation through
 * `invitePerson`. With a new password, the writes wait for the hash.
 */
#include "backend/team/member_profiles.h"
#include "backend/server/clock.h"

#include "backend/server/deferred_answer.h"
#include "backend/server/json_text.h"
#include "backend/server/password_hasher.h"
#include "backend/server/session.h"
#include "backend/server/waiting_writes.h"
#include "backend/team/membership_changes.h"
#include "backend/team/people.h"
#include "backend/team/rights.h"
#include "backend/team/team.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::size_t kShortestMemberPassword = 8;
constexpr std::size_t kLongestMemberPassword = 1024;

// A member of the body that is a non-empty text; null or empty texts change nothing.
std::optional<std::string> givenText(const Json &body, const char *key)
{
    const auto found = body.find(key);
    // A text of spaces alone still counts as given here; for an address, the pattern in `update`
    // then refuses it.
    if (found == body.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

} // namespace

// Answers through `respond`, at once or after the hashing; refusals found before the hashing are
// thrown.
void MemberProfiles::update(const Session &acting, std::int64_t companyId, std::int64_t userId,
    const Request &request, const Responder &respond)
{
    auto membership
        = _db.prepare("SELECT role FROM memberships WHERE company_id = ? AND user_id = ?");
    membership.bind(1, companyId).bind(2, userId);
    if (!membership.step())
        throw ApiError::notFound();
    const std::string role = membership.text(0).toStdString();
    membership.run();
    // A protected member is refused as such before anything about the account is told.
    refuseProtected(acting, userId, role);
    const Json body = parseObjectBody(request.body);
    const auto name = givenText(body, "name");
    const auto email = givenText(body, "email");
    const auto password = givenText(body, "password");
    const auto person = findPerson(_db, userId);
    // Only a difference from what is stored counts as a change. A form that sends the old name and
    // address along with a new role therefore stays a plain membership change, which is also open
    // for people whose account is their own.
    const bool renamed = name && (!person || *name != person->name);
    // Outer spaces and letter case make no difference, so the same address in capitals is not a
    // change and the stored spelling stays.
    const bool readdressed = email
        && QString::fromStdString(*email).trimmed().compare(
               QString::fromStdString(person ? person->email : std::string()), Qt::CaseInsensitive)
            != 0;
    // A password has nothing to be compared with, so any given one counts as a change.
    if (!renamed && !readdressed && !password) {
        respond(_team.updateMember(acting, companyId, userId, request));
        return;
    }
    // Comes before the lookup of the address's owner, so a caller who may not change this account
    // learns nothing about who has the address.
    requireManagedAccount(companyId, userId);

    FieldReader reader(body);
    // Asks for text, one @, and more text with a dot inside it, all without spaces. A domain
    // without a dot fails, although the check in `MemberAccounts::create` would let it pass.
    static const QRegularExpression kEmail(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    const std::string address = email ? QString::fromStdString(*email).trimmed().toStdString() : "";
    if (readdressed && !kEmail.match(QString::fromStdString(address)).hasMatch())
        reader.fail("email", "The email must be a valid email address.");
    if (password
        && (password->size() < kShortestMemberPassword
            || password->size() > kLongestMemberPassword))
        reader.fail("password", "The password must be at least 8 characters.");
    reader.throwIfFailed();

    if (readdressed) {
        // Finding the member's own account is no conflict.
        if (const auto owner = findPersonByEmail(_db, address); owner && owner->id != userId) {
            if (body.value("adopt_existing_user", false) == true) {
                // Returns before `writeAccount`: the name, address and password of this member's
                // account stay as they are, and the other account gets an invitation.
                respond(invitePerson(acting, companyId, userId, owner->email, request));
                return;
            }
            ApiError conflict(409, "EMAIL_BELONGS_TO_EXISTING_USER",
                "This e-mail already belongs to another account.");
            // Only a teammate is named: anyone else's account would be told by trying addresses.
            const bool teammate = membershipOf(_db, owner->id, companyId).has_value();
            conflict.extra["details"] = Json { { "existing_user",
                teammate ? Json { { "id", std::to_string(owner->id) }, { "name", owner->name },
                    { "email", owner->email } }
                         : Json::object() } };
            throw conflict;
        }
    }
    // Holds only the parts that really change; `writeAccount` leaves alone what is missing here.
    Json account = Json::object();
    if (renamed)
        account["name"] = *name;
    if (readdressed)
        account["email"] = address;
    if (!password) {
        writeAccount(userId, account, {});
        respond(_team.updateMember(acting, companyId, userId, request));
        return;
    }
    // The hash comes after the request's transaction has ended, so it writes in one of its own.
    _hasher.hash(QByteArray::fromStdString(*password),
        [this, acting, companyId, userId, request, account, respond](QByteArray hash) {
            if (hash.isEmpty()) {
                respond(passwordNotStoredAnswer());
                return;
            }
            _writes.answerWritten(WaitingWrites::nameOf(request), respond,
                [this, acting, companyId, userId, request, account, hash] {
                    writeAccount(userId, account, hash);
                    return _team.updateMember(acting, companyId, userId, request);
                });
        });
}

// Both conditions must hold: this company made the account, and its holder is in no other company.
// For company 7, an account made by 7 passes, but is refused once its holder also joins company 9,
// since the count is then 1. An account that a person registered has no maker stored and is
// refused too.
void MemberProfiles::requireManagedAccount(std::int64_t companyId, std::int64_t userId)
{
    auto read = _db.prepare(
        "SELECT json_extract(profile, '$.created_by_company_id'), (SELECT COUNT(*) FROM "
        "memberships WHERE user_id = users.id AND company_id != ?) FROM users WHERE id = ?");
    // The first placeholder is the one inside the subquery, so the company is bound before the
    // user.
    read.bind(1, companyId).bind(2, userId);
    const bool managed
        = read.step() && !read.isNull(0) && read.integer(0) == companyId && read.integer(1) == 0;
    read.run();
    if (!managed)
        throw ApiError(403, "account_not_managed",
            "This person's account is their own: only they can change its name, e-mail or "
            "password.");
}

// Each part is written by itself, and an empty hash means that the password stays.
void MemberProfiles::writeAccount(
    std::int64_t userId, const Json &account, const QByteArray &passwordHash)
{
    if (const auto name = account.find("name"); name != account.end()) {
        // `json_set` replaces the one key, so the rest of the profile is kept.
        auto write = _db.prepare("UPDATE users SET profile = json_set(profile, '$.name', ?), "
                                 "updated_at = ? WHERE id = ?");
        write.bind(1, name->get<std::string>()).bind(2, nowText()).bind(3, userId).run();
    }
    if (const auto email = account.find("email"); email != account.end()) {
        // A new address is verified anew, as one the person gives themselves.
        auto write = _db.prepare(
            "UPDATE users SET email = ?, profile = json_remove(profile, '$.email_verified_at'), "
            "updated_at = ? WHERE id = ?");
        write.bind(1, email->get<std::string>()).bind(2, nowText()).bind(3, userId).run();
    }
    if (!passwordHash.isEmpty()) {
        auto write = _db.prepare("UPDATE users SET password_hash = ?, updated_at = ? WHERE id = ?");
        write.bind(1, passwordHash.toStdString()).bind(2, nowText()).bind(3, userId).run();
    }
}

// `userId` is the member being edited, while `email` belongs to the other account, the one that is
// invited.
Response MemberProfiles::invitePerson(const Session &acting, std::int64_t companyId,
    std::int64_t userId, const std::string &email, const Request &request)
{
    // Checked before the update, so a caller who may not invite changes nothing.
    requirePermission(acting, "team.invite");
    Response changed = _team.updateMember(acting, companyId, userId, request);
    // Role and permissions are taken from the updated member, so a role changed by this same
    // request is the one the invitation gives.
    const Json member = changed.body.value("data", Json::object());
    // A copy of the request with its body replaced, because `invite` reads its fields from a body.
    Request invitation = request;
    invitation.body = QByteArray::fromStdString(
        Json { { "email", email }, { "role", member.value("role", std::string("member")) },
            { "permissions", member.value("permissions", Json::object()) } }
            .dump());
    const Response invited = _team.invite(acting, companyId, invitation);
    changed.body["invitation"] = invited.body.value("data", Json()).value("invitation", Json());
    changed.body["message"] = "Invitation sent";
    return changed;
}

} // namespace backend
