/*
 * Issues session tokens, turns the token of a request back into a user, and answers what that user
 * may do in a company. The database holds only the token's hash, so startSession and
 * requireSession must hash the same text. requireSession also applies the time limits and reads
 * the membership afresh, so a changed role or a block counts from the next request. Its Session
 * then goes to requireCompany and requireOnUsersBehalf, which throw a 403 when the request may not
 * go on.
 */
#include "backend/server/session.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/team/held_roles.h"

#include <QDateTime>

#include <sodium.h>

namespace backend {

QByteArray newToken()
{
    QByteArray bytes(32, '\0');
    randombytes_buf(bytes.data(), std::size_t(bytes.size()));
    // The token is these 64 hex characters, and it is this text, not the 32 bytes, that tokenHash
    // is given.
    return bytes.toHex();
}

QByteArray tokenHash(QByteArrayView token)
{
    // Tokens carry 256 random bits, so a fast hash is as good as a slow one here.
    QByteArray hash(crypto_generichash_BYTES, '\0');
    // No key and no salt: the same token must give the same hash each time, or the lookup by
    // token_hash would find nothing.
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), std::size_t(hash.size()),
        reinterpret_cast<const unsigned char *>(token.data()), std::size_t(token.size()), nullptr,
        0);
    return hash;
}

namespace {

SessionLimits &limits()
{
    static SessionLimits current;
    return current;
}

// A session's last use is written at most this often, so that reads stay reads.
constexpr std::int64_t kUseRecordedEvery = 60;

[[noreturn]] void refuseExpired()
{
    throw ApiError(401, "session_expired", "Your session has expired. Sign in again.");
}

} // namespace

void setSessionLimits(SessionLimits next)
{
    // Limits are read at each request, so a change also applies to sessions already open. Keep the
    // idle limit well above kUseRecordedEvery: with 30 seconds, a client calling every 20 would be
    // refused at its second call, as its first was not recorded.
    limits() = next;
}

QByteArray startSession(Database &db, std::int64_t userId)
{
    const QByteArray token = newToken();
    const std::int64_t now = clockNow().toSecsSinceEpoch();
    auto insert = db.prepare("INSERT INTO sessions (token_hash, user_id, created_at, started_at, "
                             "last_used_at) VALUES (?, ?, ?, ?, ?)");
    insert.bindBlob(1, tokenHash(token)).bind(2, userId).bind(3, nowText()).bind(4, now);
    insert.bind(5, now).run();
    // The caller must hand this on: the token cannot be had again from the stored hash.
    return token;
}

QByteArray startImpersonationSession(
    Database &db, std::int64_t userId, std::int64_t operatorId, std::int64_t lifetimeSeconds)
{
    // An ordinary session with a mark beside it, so the idle and lifetime limits hold as well and
    // whichever ends first counts.
    const QByteArray token = startSession(db, userId);
    auto mark = db.prepare(
        "INSERT INTO impersonations (token_hash, operator_id, expires_at) VALUES (?, ?, ?)");
    mark.bindBlob(1, tokenHash(token)).bind(2, operatorId);
    mark.bind(3, clockNow().toSecsSinceEpoch() + lifetimeSeconds).run();
    return token;
}

Session requireSession(Database &db, const Request &request)
{
    const QByteArray authorization = request.header("authorization");
    static constexpr QByteArrayView kBearer = "Bearer ";
    // The scheme must be written exactly so, and something must follow it.
    if (!authorization.startsWith(kBearer) || authorization.size() <= kBearer.size())
        throw ApiError(401, "unauthenticated", "Unauthenticated.");
    const QByteArray hash = tokenHash(authorization.mid(kBearer.size()).trimmed());
    // The left join keeps ordinary sessions, which have no impersonation row and give null in the
    // last two columns. A session whose user is gone finds no row and is answered as
    // unauthenticated.
    auto found = db.prepare(
        "SELECT users.id, users.current_company_id, sessions.started_at, sessions.last_used_at, "
        "impersonations.expires_at, impersonations.operator_id FROM sessions "
        "JOIN users ON users.id = sessions.user_id "
        "LEFT JOIN impersonations ON impersonations.token_hash = sessions.token_hash "
        "WHERE sessions.token_hash = ?");
    found.bindBlob(1, hash);
    if (!found.step())
        throw ApiError(401, "unauthenticated", "Unauthenticated.");
    Session session;
    session.userId = found.integer(0);
    session.tokenHash = hash;
    const std::optional<std::int64_t> company
        = found.isNull(1) ? std::nullopt : std::optional(found.integer(1));
    const std::int64_t startedAt = found.integer(2);
    const std::int64_t lastUsedAt = found.integer(3);
    const std::optional<std::int64_t> expiresAt
        = found.isNull(4) ? std::nullopt : std::optional(found.integer(4));
    if (!found.isNull(5))
        session.impersonatorId = found.integer(5);
    found.run();
    const std::int64_t now = clockNow().toSecsSinceEpoch();
    // With an idle limit of 1800, a session is still good at 1800 seconds and refused at 1801; an
    // impersonation is refused at the very second it expires.
    if (now - lastUsedAt > limits().idleSeconds || now - startedAt > limits().lifetimeSeconds
        || (expiresAt && now >= *expiresAt)) {
        // Refused all the same while another program holds the database; a later request ends it.
        auto end = db.prepare("DELETE FROM sessions WHERE token_hash = ?");
        end.bindBlob(1, hash);
        db.runIfFree(end);
        refuseExpired();
    }
    // While another program holds the database the use is written by a later request: a read
    // does not wait for it.
    if (now - lastUsedAt >= kUseRecordedEvery) {
        // With a last use recorded at 1000, a request at 1059 writes nothing and one at 1060 does.
        // The recorded use can thus lag behind the real one, and an idle session may end up to a
        // minute early.
        auto use = db.prepare("UPDATE sessions SET last_used_at = ? WHERE token_hash = ?");
        use.bind(1, now).bindBlob(2, hash);
        db.runIfFree(use);
    }
    // A user with no company, or one who is no longer a member of it, still gets a valid session,
    // only without companyId; requireCompany refuses it where a company is needed.
    if (company) {
        if (auto membership = membershipOf(db, session.userId, *company)) {
            session.companyId = company;
            session.role = membership->first;
            session.permissions = std::move(membership->second);
        } else if (isBlockedMember(db, session.userId, *company)) {
            session.blockedIn = company;
        }
    }
    return session;
}

std::int64_t requireCompany(const Session &session)
{
    // Asked first, because a blocked member has no companyId either and would otherwise be told to
    // choose a company.
    if (session.blockedIn)
        refuseBlockedMember();
    if (!session.companyId)
        throw ApiError(403, "no_company", "Set up or choose a company first.");
    return *session.companyId;
}

void refuseInsideImpersonation()
{
    throw ApiError(403, "impersonation",
        "An operator signed in as this user can make only the user's ordinary business changes, "
        "never their credentials, secrets, connections, settings or deletions.");
}

void refuseEffectInsideImpersonation()
{
    throw ApiError(403, "impersonation",
        "An operator signed in as this user sends nothing out of the company on the user's "
        "behalf, no mail and no link: the user makes this change.");
}

void requireOnUsersBehalf(const Session &session, const RouteRight &right, const QByteArray &method)
{
    // Sessions the user started themselves pass at once; only for an operator does the route's
    // right decide, by method.
    if (session.impersonatorId && !right.mayBeDoneOnBehalf(method))
        refuseInsideImpersonation();
}

void refuseBlockedMember()
{
    throw ApiError(403, "member_blocked", "Your access to this company has been blocked.");
}

bool isBlockedMember(Database &db, std::int64_t userId, std::int64_t companyId)
{
    auto found = db.prepare("SELECT 1 FROM memberships WHERE user_id = ? AND company_id = ? "
                            "AND blocked_at IS NOT NULL");
    found.bind(1, userId).bind(2, companyId);
    // False for someone who is no member at all, too, so false alone does not prove membership.
    return found.step();
}

std::optional<std::pair<QString, QByteArray>> membershipOf(
    Database &db, std::int64_t userId, std::int64_t companyId)
{
    auto found = db.prepare("SELECT role, permissions, json_extract(details, '$.role_key') "
                            "FROM memberships WHERE user_id = ? AND company_id = ? "
                            "AND blocked_at IS NULL");
    found.bind(1, userId).bind(2, companyId);
    // Strangers and blocked members look alike here; isBlockedMember tells them apart.
    if (!found.step())
        return std::nullopt;
    std::pair<QString, QByteArray> result { found.text(0), found.bytes(1) };
    const std::optional<std::string> roleKey
        = found.isNull(2) ? std::nullopt : std::optional(found.text(2).toStdString());
    found.run();
    // A member of a custom role holds the role as it stands now.
    if (roleKey) {
        // Replaces the permissions stored with the member, so an edit of the role reaches its
        // members without touching their rows.
        result.second = QByteArray::fromStdString(dumpJson(heldPermissions(
            db, companyId, result.first.toStdString(), parseStored(result.second), roleKey)));
    }
    return result;
}

bool grants(const QString &role, const QByteArray &permissions, const std::string &key)
{
    // An owner holds every right without an entry, except these two about prices, which are looked
    // up in the map like anyone else's.
    if (role == u"owner" && key != "pricing.view_prices" && key != "pricing.view_costs")
        return true;
    const Json map = parseStored(permissions);
    const auto found = map.find(key);
    // Only a JSON true grants: a missing key, a 1 or the text "true" does not.
    return found != map.end() && found->is_boolean() && found->get<bool>();
}

std::optional<std::int64_t> parseId(const QString &segment)
{
    // Eighteen digits always fit in 64 bits, so the conversion below cannot overflow.
    if (segment.isEmpty() || segment.size() > 18)
        return std::nullopt;
    // Only ASCII digits pass, so `+5`, `-5` and ` 5` are refused, which toLongLong alone would
    // accept.
    for (const QChar c : segment) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const auto value = segment.toLongLong();
    // `007` gives 7, while `0` gives nullopt.
    return value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace backend
