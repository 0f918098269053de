#include "backend/identity/email_verification.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDateTime>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr qint64 kLinkLifetimeSeconds = 24 * 3600;

struct Account {
    std::string email;
    Json profile;
};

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
    for (const auto &[key, value] : facts.items())
        response.body[key] = value;
    return response;
}

} // namespace

void issueVerificationLink(Database &db, const std::function<void(const QString &)> &log,
    std::int64_t userId, const std::string &email)
{
    const QByteArray token = newToken();
    auto store = db.prepare("INSERT OR REPLACE INTO email_verifications (user_id, token_hash, "
                            "expires_at) VALUES (?, ?, ?)");
    store.bind(1, userId)
        .bindBlob(2, tokenHash(token))
        .bind(3, QDateTime::currentSecsSinceEpoch() + kLinkLifetimeSeconds);
    store.run();
    // Stands in for the e-mail that a real backend would send.
    log(u"email verification link for %1: /api/v1/email/verify?user=%2&token=%3"_s.arg(
        QString::fromStdString(email), QString::number(userId), QString::fromLatin1(token)));
}

EmailVerification::EmailVerification(Database &db, Log log)
    : _db(db)
    , _log(std::move(log))
{ }

Response EmailVerification::status(const Request &request)
{
    const Session session = requireSession(_db, request);
    const Account account = accountOf(_db, session.userId);
    const Json verifiedAt = account.profile.value("email_verified_at", Json());
    return topLevel(Json { { "email", account.email }, { "email_verified", !verifiedAt.is_null() },
        { "email_verified_at", verifiedAt } });
}

Response EmailVerification::sendVerification(const Request &request)
{
    const Session session = requireSession(_db, request);
    const Account account = accountOf(_db, session.userId);
    if (!account.profile.value("email_verified_at", Json()).is_null())
        return topLevel(Json { { "message", "The email address is already verified." },
            { "already_verified", true } });
    issueVerificationLink(_db, _log, session.userId, account.email);
    return topLevel(Json {
        { "message", "A verification link has been sent." }, { "already_verified", false } });
}

Response EmailVerification::verify(const Request &request)
{
    const std::optional<std::int64_t> userId = parseId(request.queryValue(u"user"_s));
    const QByteArray given = tokenHash(request.queryValue(u"token"_s).toLatin1());
    bool valid = false;
    if (userId) {
        auto found = _db.prepare(
            "SELECT token_hash, expires_at FROM email_verifications WHERE user_id = ?");
        found.bind(1, *userId);
        if (found.step()) {
            const QByteArray stored = found.bytes(0);
            valid = stored.size() == given.size()
                && sodium_memcmp(stored.constData(), given.constData(), std::size_t(given.size()))
                    == 0
                && found.integer(1) > QDateTime::currentSecsSinceEpoch();
        }
        found.run();
    }
    if (!valid)
        throw ApiError::validation({ { "token", "This verification link is invalid." } });
    // Opened with GET, so the request is not in a transaction of its own.
    _db.transaction([&] {
        Account account = accountOf(_db, *userId);
        account.profile["email_verified_at"] = nowText();
        auto write = _db.prepare("UPDATE users SET profile = ?, updated_at = ? WHERE id = ?");
        write.bind(1, dumpJson(account.profile)).bind(2, nowText()).bind(3, *userId).run();
        auto forget = _db.prepare("DELETE FROM email_verifications WHERE user_id = ?");
        forget.bind(1, *userId).run();
    });
    return Response::message(u"Your email address has been verified."_s);
}

} // namespace backend
