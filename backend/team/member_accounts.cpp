/*
 * Makes an account with a password set by the manager and puts its holder in the company's team.
 * `handles` must have accepted the path before `create` is called, because `create` reads the
 * company from it by position. Rights and fields are checked before the slow hashing; the account
 * and the membership are written afterwards, together in one callback.
 */
#include "backend/team/member_accounts.h"
#include "backend/server/clock.h"
#include "backend/server/deferred_answer.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/server/waiting_writes.h"
#include "backend/team/membership_changes.h"
#include "backend/team/people.h"
#include "backend/team/rights.h"
#include "backend/team/team.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kLongestPassword = 1024;

} // namespace

bool MemberAccounts::handles(const Request &request, const QStringList &path)
{
    // Matches a path such as companies/7/team/create-with-user. The second part is not looked at
    // here; `create` answers not found when it is no id.
    return request.method == "POST" && path.size() == 4 && path.at(0) == u"companies"
        && path.at(2) == u"team" && path.at(3) == u"create-with-user";
}

void MemberAccounts::create(const Session &session, const Request &request, const QStringList &path,
    const Responder &respond)
{
    const auto companyId = parseId(path.at(1));
    if (!companyId)
        throw ApiError::notFound();
    // The right to invite is judged by the caller's membership in the company named in the path.
    const Session acting = memberSession(_db, session, *companyId);
    requirePermission(acting, "team.invite");
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto name = reader.requiredText("name");
    const auto email = reader.requiredText("email");
    const auto password = reader.requiredText("password", kLongestPassword);
    const auto role = reader.requiredText("role", 64);
    // A malformed address and a taken one share one message. The test for form asks only for an @.
    if (email && (email->find('@') == std::string::npos || findPersonByEmail(_db, *email)))
        reader.fail("email", "The email is not valid or has already been taken.");
    if (password && password->size() < kShortestPassword)
        reader.fail("password", "The password must be at least 8 characters.");
    if (role && !Team::isInvitableRole(*role))
        reader.fail("role", "The selected role is invalid.");
    reader.throwIfFailed();
    // Runs after `throwIfFailed`, as it reads `*role`, and before the hashing, so a role or
    // permission the caller may not give is refused without that work.
    refuseJoining(acting, _team.joiningAs(*companyId, *role, body));

    // `created_by_company_id` is what later lets this company change the account:
    // `MemberProfiles::requireManagedAccount` compares it with the company's id.
    const Json profile = Json { { "name", *name }, { "phone", body.value("phone", Json()) },
        { "avatar", nullptr }, { "user_type", "fabricator" }, { "user_type_set_at", nowText() },
        { "settings_confirmed", false }, { "created_by_company_id", *companyId } };
    _hasher.hash(QByteArray::fromStdString(*password),
        [this, respond, causerId = session.userId, companyId = *companyId, email = *email,
            role = *role, profile, body, name = WaitingWrites::nameOf(request)](QByteArray hash) {
            if (hash.isEmpty()) {
                respond(passwordNotStoredAnswer());
                return;
            }
            _writes.answerWritten(
                name, respond, [this, causerId, companyId, email, role, profile, body, hash] {
                    // The earlier look at the address is out of date by now, since another request
                    // may have taken it during the hashing.
                    if (findPersonByEmail(_db, email))
                        throw ApiError::validation(
                            { { "email", "The email has already been taken." } });
                    // The new id is needed for the membership, so the account is inserted first.
                    const std::int64_t userId
                        = insertUser(_db, email, hash, profile, Json::object(), companyId);
                    Response response = Response::ok(
                        _team.addMember(causerId, companyId, userId, role, body), 201);
                    response.body["message"] = "Team member created";
                    return response;
                });
        });
}

} // namespace backend
