/*
 * Serves a mailed invitation to someone without a session, as JSON or as a web page, and lets them
 * join with a new account. All three entry points start from `usable`, which looks the invitation
 * up by its token's hash and throws an `ApiError` when it cannot be used. Showing it is answered
 * at once. Accepting runs in two steps: the body is checked first, then the password goes to the
 * hasher, and the writes follow in its callback. Time passes between the two, so the token and the
 * address are checked again just before the account is made.
 */
#include "backend/team/invitation_links.h"
#include "backend/server/clock.h"

#include "backend/messaging/mail_words.h"
#include "backend/server/company_documents.h"
#include "backend/server/deferred_answer.h"
#include "backend/server/html_page.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/password_hasher.h"
#include "backend/server/session.h"
#include "backend/server/waiting_writes.h"
#include "backend/team/people.h"
#include "backend/team/seeds.h"
#include "backend/team/team.h"

#include <QDateTime>

namespace backend {

namespace {

constexpr std::size_t kShortestInviteePassword = 8;
constexpr std::size_t kLongestInviteePassword = 1024;

// How the invitation's page looks in the invitee's browser.
const char *const kInvitationStyle
    = "body{font-family:sans-serif;max-width:640px;margin:2em auto;padding:0 1em;color:#222}";

// A member that is missing or not a string becomes null, so the answer always has the key and its
// value is text or null.
Json invitationText(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? *found : Json();
}

// A built-in role by the name the reader's language gives it; another role by its key.
std::string roleNameIn(const std::string &role, const MailReader &reader)
{
    // Built once, on first use. The words stand in the order English, Portuguese, Spanish.
    static const std::vector<std::pair<const char *, Words>> names {
        { "owner", { "Owner", "Proprietário", "Propietario" } },
        { "admin", { "Admin", "Administrador", "Administrador" } },
        { "member", { "Member", "Membro", "Miembro" } },
        { "fabricator", { "Installer", "Instalador", "Instalador" } },
        { "sales", { "Sales", "Vendas", "Ventas" } },
        { "finance", { "Finance", "Financeiro", "Finanzas" } },
        { "facility_manager",
            { "Facility Manager", "Gerente de Unidade", "Gerente de Ubicación" } },
        { "accountant", { "Accountant", "Contador", "Contador" } },
    };
    for (const auto &[key, words] : names) {
        if (role == key)
            return reader.say(words);
    }
    return builtInRoleName(role);
}

} // namespace

// Throws unless the invitation can be used now, so callers need no check of the result. It changes
// nothing, which lets `acceptWithRegistration` call it twice.
InvitationLinks::Found InvitationLinks::usable(const QString &token)
{
    // Only the mailed token opens the link: it proves the mailbox, which a token from the
    // addressee's list does not.
    auto read = _db.prepare(
        "SELECT company_id, invited_by, email, role, expires_at, accepted_at, cancelled_at, "
        "details FROM invitations WHERE token_hash = ?");
    // The table is searched by the token's hash, so the mailed token itself is not what the row is
    // matched on.
    read.bindBlob(1, tokenHash(token.toUtf8()));
    if (!read.step())
        throw ApiError(404, "not_found", "This invitation does not exist.");
    Found found { read.integer(0), read.integer(1), read.text(2).toStdString(),
        read.text(3).toStdString() };
    // The second of `expires_at` itself already counts as expired: with 1000 stored, the link
    // works through second 999 and is refused from 1000 on.
    const bool expired = read.integer(4) <= QDateTime::currentSecsSinceEpoch();
    const bool accepted = !read.isNull(5);
    const bool cancelled = !read.isNull(6);
    const Json details = parseStored(read.bytes(7));
    read.run();
    // The order decides the answer when several states hold. A cancelled invitation is answered
    // just like an unknown token, whatever else is true of it, and one that was accepted and has
    // since run out says 409, not 410.
    if (cancelled)
        throw ApiError(404, "not_found", "This invitation does not exist.");
    if (accepted)
        throw ApiError(409, "invitation_used", "This invitation has already been accepted.");
    if (expired)
        throw ApiError(410, "invitation_expired", "This invitation has expired.");
    // Without a text under `role_key` no key is passed on, which is the case of a built-in role.
    const Json roleKey = details.value("role_key", Json());
    found.roleLabel = _team.roleLabel(found.companyId,
        roleKey.is_string() ? std::optional(roleKey.get<std::string>()) : std::nullopt);
    return found;
}

Response InvitationLinks::show(const QString &token)
{
    const Found found = usable(token);
    auto company = _db.prepare("SELECT data FROM companies WHERE id = ?");
    company.bind(1, found.companyId);
    // A company row that is not found gives an empty object, so its name and logo come out null
    // and the invitation is still shown.
    const Json data = company.step() ? parseStored(company.bytes(0)) : Json::object();
    company.run();
    // A text in `logo_url` wins. Null or another type there falls back to `logo`, and with no text
    // in either the logo is null.
    const Json logo = invitationText(data, "logo_url").is_string()
        ? invitationText(data, "logo_url")
        : invitationText(data, "logo");
    const auto inviter = findPerson(_db, found.invitedBy);
    const Json invitation = Json { { "email", found.email }, { "role", found.role },
        { "role_label", found.roleLabel },
        { "company",
            { { "id", std::to_string(found.companyId) }, { "name", invitationText(data, "name") },
                { "trade_name", invitationText(data, "trade_name") }, { "logo", logo } } },
        { "inviter", { { "name", inviter ? Json(inviter->name) : Json() } } } };
    // `has_account` tells the client which way to accept: `acceptWithRegistration` refuses an
    // address that has an account, so its holder must sign in.
    return Response::ok(Json { { "invitation", invitation },
        { "has_account", findPersonByEmail(_db, found.email).has_value() } });
}

Response InvitationLinks::page(const QString &token)
{
    Found found;
    // A browser is reading, so a refusal becomes a page with the same status instead of leaving as
    // an exception. No company is known at this point, so the page has no reader's language to go
    // by and its heading is in English. Other exceptions pass through.
    try {
        found = usable(token);
    } catch (const ApiError &refused) {
        return htmlPage(refused.status(), "", "Invitation", kInvitationStyle,
            "<p>" + escapeHtml(refused.what()) + "</p>");
    }
    // Written in the inviting company's language, as its invitation mail is.
    const MailReader reader = companyReader(_db, found.companyId);
    const std::string company = companyName(_db, found.companyId);
    const auto inviter = findPerson(_db, found.invitedBy);
    const std::string appLink = "torvanel://invite/" + token.toStdString();
    const std::string join = reader.say({ "Join ", "Participe de ", "Únase a " }) + company;
    const std::string who
        = inviter ? inviter->name : reader.say({ "Someone", "Alguém", "Alguien" });
    // Names, the address and the role label come from stored data and are put into the markup only
    // through `escapeHtml`; the pieces added without it are fixed texts. Keep any new variable
    // part inside such a call. A custom role's label is shown as it is, while a built-in role is
    // translated: `fabricator` reads "as Installer" in English.
    std::string body = "<h1>" + escapeHtml(join) + "</h1><p>"
        + escapeHtml(who + reader.say({ " invited ", " convidou ", " invitó a " }) + found.email
            + reader.say({ " to join ", " para participar de ", " a unirse a " }) + company
            + reader.say({ " as ", " como ", " como " })
            + (found.roleLabel.is_string() ? found.roleLabel.get<std::string>()
                                           : roleNameIn(found.role, reader))
            + ".")
        + "</p><p>"
        + reader.say({ "To accept, install Torvanel on your computer, then open the invitation in "
                       "it: ",
            "Para aceitar, instale o Torvanel no seu computador e abra o convite nele: ",
            "Para aceptar, instale Torvanel en su computadora y abra la invitación en él: " })
        + "<a href=\"" + escapeHtml(appLink) + "\">"
        + reader.say({ "Open in Torvanel", "Abrir no Torvanel", "Abrir en Torvanel" }) + "</a>. "
        + escapeHtml(reader.say({ "There you sign in with ", "Lá você entra com ",
                         "Allí inicia sesión con " })
            + found.email
            + reader.say({ ", or create your account for it.", ", ou cria a sua conta com ele.",
                ", o crea su cuenta con él." }))
        + "</p>";
    const std::string lang = reader.language == MailLanguage::portuguese ? "pt-BR"
        : reader.language == MailLanguage::spanish                       ? "es"
                                                                         : "";
    return htmlPage(200, lang, join, kInvitationStyle, body);
}

// Answers through `respond` once the hash is there; a refusal found before that leaves as an
// exception.
void InvitationLinks::acceptWithRegistration(
    const QString &token, const Request &request, const Responder &respond)
{
    const Found found = usable(token);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto name = reader.requiredText("name");
    const auto password = reader.requiredText("password", kLongestInviteePassword);
    const auto confirmation = reader.requiredText("password_confirmation", kLongestInviteePassword);
    // Measured after trimming, so a single letter between spaces is too short. The trimmed name is
    // also the one stored.
    if (name && QString::fromStdString(*name).trimmed().size() < 2)
        reader.fail("name", "The name must be at least 2 characters.");
    // A password that is too short gets that message alone; the confirmation is compared only when
    // the length is enough.
    if (password && password->size() < kShortestInviteePassword)
        reader.fail("password", "The password must be at least 8 characters.");
    else if (password && confirmation && *password != *confirmation)
        reader.fail("password_confirmation", "The password confirmation does not match.");
    // The account is the invited address's: whoever holds that address signs in instead.
    if (findPersonByEmail(_db, found.email))
        reader.fail("email", "This address has an account: sign in to accept the invitation.");
    // The failures gathered so far are thrown together, by field. `*name` and `*password` are read
    // below without a check, so nothing that uses them may move above this line.
    reader.throwIfFailed();

    // The account's `user_type` is the same whatever role the invitation gives; the role itself is
    // left to `acceptAs`.
    const Json profile = Json { { "name", QString::fromStdString(*name).trimmed().toStdString() },
        { "phone", nullptr }, { "avatar", nullptr }, { "user_type", "fabricator" },
        { "user_type_set_at", nowText() }, { "settings_confirmed", false } };
    // The callback outlives this call, so it takes copies and no references to `request` or the
    // locals. Inside it, `name` is what `WaitingWrites` calls the request, not the person's name,
    // which is in `profile`.
    _hasher.hash(QByteArray::fromStdString(*password),
        [this, respond, name = WaitingWrites::nameOf(request), token, email = found.email, profile](
            QByteArray hash) {
            // An empty hash means that there is nothing to store, so the answer goes out before
            // any write.
            if (hash.isEmpty()) {
                respond(passwordNotStoredAnswer());
                return;
            }
            _writes.answerWritten(name, respond, [this, token, email, profile, hash] {
                // Called only for its exceptions: while the password was being hashed, the
                // invitation may have been accepted, cancelled or run out.
                usable(token);
                // The address may have got an account in the meantime too, for instance from the
                // same form sent twice.
                if (findPersonByEmail(_db, email))
                    throw ApiError::validation({ { "email",
                        "This address has an account: sign in to accept the invitation." } });
                // The account has to come first, since joining and the session both need its id.
                const std::int64_t userId = insertUser(_db, email, hash, profile, Json::object());
                const Response joined = _team.acceptAs(userId, token);
                Response response
                    = Response::ok(Json { { "token", startSession(_db, userId).toStdString() },
                                       { "member", joined.body.value("data", Json()) } },
                        201);
                response.body["message"] = "Account created and invitation accepted";
                return response;
            });
        });
}

} // namespace backend
