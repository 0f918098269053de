/*
 * Issues, mails and redeems the links that confirm a user's e-mail address. `sendVerification` has
 * `issueVerificationLink` store a token's hash with its expiry and log the link, then mails that
 * link if the user's company has a mail server. `verify` hashes the token it is given, compares it
 * with the stored hash, writes `email_verified_at` into the user's profile and deletes the row.
 * That profile entry is what `status` and `sendVerification` read to tell whether the address is
 * verified, while `email_verifications` holds just the pending link.
 */
#include "backend/identity/email_verification.h"

#include "backend/messaging/mail_words.h"
#include "backend/messaging/outbox.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_page.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

#include <QDateTime>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// 86400 seconds, added to the time of issue to give the stored expiry. The mail's text says "for a
// day", so it must change with this number.
constexpr qint64 kLinkLifetimeSeconds = 24 * 3600;

struct Account {
    std::string email;
    Json profile;
};

// Gives the address and the parsed profile of a user. A missing row ends the request with 401, so
// callers use the result without checking it.
Account accountOf(Database &db, std::int64_t userId)
{
    auto read = db.prepare("SELECT email, profile FROM users WHERE id = ?");
    read.bind(1, userId);
    if (!read.step())
        throw ApiError(401, "unauthenticated", "Unauthenticated.");
    Account account { read.text(0).toStdString(), parseStored(read.bytes(1)) };
    read.run();
    return account;
}

// The verification replies carry their facts at the top level, next to `success`.
Response topLevel(Json facts)
{
    Response response;
    response.body = Json { { "success", true } };
    // A fact named `success` would overwrite the true set above, so callers must not pass one.
    for (const auto &[key, value] : facts.items())
        response.body[key] = value;
    return response;
}

const char *const kPageStyle
    = "body{font-family:sans-serif;max-width:640px;margin:2em auto;padding:0 1em;color:#222}";

// Written for the user: in his own language, else his company's.
MailReader readerOfUser(Database &db, std::int64_t userId, std::optional<std::int64_t> companyId)
{
    const std::string own = userLocale(db, userId);
    // A user without a company is looked up as company 0, and his own locale is handed over as the
    // preferred one.
    return readerOf(db, companyId.value_or(0), Json { { "locale", own } });
}

// The language tag for the page's markup. English leaves the switch and shares the final return
// with a value that matches no case.
std::string pageLanguage(const MailReader &reader)
{
    switch (reader.language) {
    case MailLanguage::portuguese:
        return "pt-BR";
    case MailLanguage::spanish:
        return "es";
    case MailLanguage::english:
        break;
    }
    return "en";
}

// The page a browser opening the link reads: a heading and a sentence, in the reader's language.
Response noticePage(int status, const MailReader &reader, const Words &title, const Words &text)
{
    const std::string heading = reader.say(title);
    // The body is passed as finished markup, so both texts are escaped before they are put between
    // the tags.
    return htmlPage(status, pageLanguage(reader), heading, kPageStyle,
        "<h1>" + escapeHtml(heading) + "</h1><p>" + escapeHtml(reader.say(text)) + "</p>");
}

} // namespace

// The token itself leaves this function only inside the link and the log line; the table gets its
// hash, so a lost link cannot be rebuilt from the database and a new one must be issued. The row
// is written before the link is logged or returned, so a link that reaches a reader already has
// its hash stored.
QString issueVerificationLink(Database &db, const std::function<void(const QString &)> &log,
    std::int64_t userId, const std::string &email)
{
    const QByteArray token = newToken();
    auto store = db.prepare("INSERT OR REPLACE INTO email_verifications (user_id, token_hash, "
                            "expires_at) VALUES (?, ?, ?)");
    store.bind(1, userId)
        .bindBlob(2, tokenHash(token))
        .bind(3, QDateTime::currentSecsSinceEpoch() + kLinkLifetimeSeconds);
    store.run();
    // The path starts below the API's root: the log line adds `/api/v1` itself, and
    // `sendVerification` puts the public base in front.
    const QString link = u"/email/verify?user=%1&token=%2"_s.arg(
        QString::number(userId), QString::fromLatin1(token));
    // Both values are filled in by one call, in one pass, so an address that contains "%2" is
    // logged as it stands instead of taking in the link.
    log(u"email verification link for %1: /api/v1%2"_s.arg(QString::fromStdString(email), link));
    return link;
}

EmailVerification::EmailVerification(Database &db, Log log, Outbox &outbox, const Uploads &uploads)
    : _db(db)
    , _log(std::move(log))
    , _outbox(outbox)
    , _uploads(uploads)
{ }

Response EmailVerification::status(const Request &request)
{
    const Session session = requireSession(_db, request);
    const Account account = accountOf(_db, session.userId);
    // A profile without the key and one with a stored null both count as not verified, and both
    // are reported as a null time.
    const Json verifiedAt = account.profile.value("email_verified_at", Json());
    return topLevel(Json { { "email", account.email }, { "email_verified", !verifiedAt.is_null() },
        { "email_verified_at", verifiedAt } });
}

Response EmailVerification::sendVerification(const Request &request)
{
    const Session session = requireSession(_db, request);
    const Account account = accountOf(_db, session.userId);
    // A verified address is answered before a token is made, so asking again neither stores nor
    // logs a link.
    if (!account.profile.value("email_verified_at", Json()).is_null())
        return topLevel(Json { { "message", "The email address is already verified." },
            { "already_verified", true } });
    // Issued before the mail server is looked for, so the link is in the log even when nothing can
    // be mailed. Each call that gets this far replaces the user's earlier link, whether or not the
    // new one is mailed.
    const QString link = issueVerificationLink(_db, _log, session.userId, account.email);
    // The stand-in mails nobody but through a server a company saved.
    if (!session.companyId || !_outbox.throughServer(*session.companyId))
        return topLevel(Json { { "message",
                                   "The verification link was not mailed: the local backend sends "
                                   "mail only through the mail server a company saved, and the "
                                   "user's company saved none. It was written to its log." },
            { "already_verified", false }, { "delivered", false } });
    // Past the return above the session has a company, which is why `session.companyId` is
    // dereferenced below without another test.
    const MailReader reader = readerOfUser(_db, session.userId, session.companyId);
    // The full address is escaped wherever it enters the mail, as link target and as visible text,
    // because the `&` between `user` and `token` has a meaning of its own in HTML.
    const std::string address = toStd(_uploads.publicBase() + link);
    _outbox.send(*session.companyId,
        OutgoingMail { .type = "verification",
            .recipient = account.email,
            .subject = reader.say({ "Verify your e-mail address", "Confirme seu endereço de e-mail",
                "Verifique su dirección de correo" }),
            .body = "<p>"
                + reader.say({ "Open this link to verify your e-mail address:",
                    "Abra este link para confirmar seu endereço de e-mail:",
                    "Abra este enlace para verificar su dirección de correo:" })
                + "</p><p><a href=\"" + escapeHtml(address) + "\">" + escapeHtml(address)
                + "</a></p><p>"
                + reader.say(
                    { "The link works once, for a day.", "O link funciona uma vez, por um dia.",
                        "El enlace funciona una vez, por un día." })
                + "</p>",
            .projectId = nullptr,
            .clientId = nullptr });
    return topLevel(Json { { "message", "A verification link has been sent." },
        { "already_verified", false }, { "delivered", true } });
}

// Asks for no session: the link may be opened in a browser where the user is not signed in, and
// the token alone proves the claim. An unknown user, a wrong token and an expired one all leave
// `valid` false and get the same answer, so the reply does not tell them apart.
Response EmailVerification::verify(const Request &request)
{
    const std::optional<std::int64_t> userId = parseId(request.queryValue(u"user"_s));
    // The table holds hashes, so the given token is hashed before it can be compared.
    const QByteArray given = tokenHash(request.queryValue(u"token"_s).toLatin1());
    bool valid = false;
    std::optional<std::int64_t> companyId;
    if (userId) {
        auto found = _db.prepare("SELECT v.token_hash, v.expires_at, u.current_company_id FROM "
                                 "email_verifications v JOIN users u ON u.id = v.user_id WHERE "
                                 "v.user_id = ?");
        found.bind(1, *userId);
        if (found.step()) {
            const QByteArray stored = found.bytes(0);
            // The sizes must be compared first, since `sodium_memcmp` reads `given.size()` bytes
            // from both buffers. It takes the same time wherever the bytes differ. The expiry is
            // exclusive: a link issued at second 1000 expires at 87400, so it works through 87399
            // and is refused from 87400 on.
            valid = stored.size() == given.size()
                && sodium_memcmp(stored.constData(), given.constData(), std::size_t(given.size()))
                    == 0
                && found.integer(1) > QDateTime::currentSecsSinceEpoch();
            if (!found.isNull(2))
                companyId = found.integer(2);
        }
        found.run();
    }
    // A browser opening the mailed link asks for a page, in the user's language; a program keeps
    // the answer it reads. The page of a link that does not verify names nobody: it is English.
    const bool page = request.header("Accept").contains("text/html");
    // A program gets the validation error here; a browser goes on, because its refusal page needs
    // the reader chosen below.
    if (!valid && !page)
        throw ApiError::validation({ { "token", "This verification link is invalid." } });
    // `valid` can be true only when `userId` was parsed, so the dereference here and those in the
    // transaction rest on it.
    const MailReader reader
        = valid ? readerOfUser(_db, *userId, companyId) : readerOf(_db, 0, Json::object());
    if (!valid)
        return noticePage(422, reader, { "Invalid link", "Link inválido", "Enlace no válido" },
            { "This verification link is invalid or has expired: ask for a new one in the "
              "program.",
                "Este link de verificação é inválido ou expirou: peça um novo no programa.",
                "Este enlace de verificación no es válido o caducó: pida uno nuevo en el "
                "programa." });
    // Opened with GET, so the request is not in a transaction of its own.
    _db.transaction([&] {
        // Read inside the transaction because the whole profile is written back: the other keys
        // are kept as they are at this moment.
        Account account = accountOf(_db, *userId);
        account.profile["email_verified_at"] = nowText();
        auto write = _db.prepare("UPDATE users SET profile = ?, updated_at = ? WHERE id = ?");
        write.bind(1, dumpJson(account.profile)).bind(2, nowText()).bind(3, *userId).run();
        // Deleting the row is what makes the link work once. It shares the transaction with the
        // profile, so the address is not marked verified with the link still open, nor the link
        // used up without the mark.
        auto forget = _db.prepare("DELETE FROM email_verifications WHERE user_id = ?");
        forget.bind(1, *userId).run();
    });
    if (!page)
        return Response::message(u"Your email address has been verified."_s);
    return noticePage(200, reader, { "E-mail verified", "E-mail confirmado", "Correo verificado" },
        { "Your e-mail address has been verified. You can go back to the program.",
            "Seu endereço de e-mail foi confirmado. Você já pode voltar ao programa.",
            "Su dirección de correo fue verificada. Ya puede volver al programa." });
}

} // namespace backend
