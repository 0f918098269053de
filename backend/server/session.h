#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/route_right.h"

#include <cstdint>
#include <optional>

namespace backend {

/// The signed-in user behind a request's bearer token, with the current company membership.
struct Session {
    std::int64_t userId = 0;
    QByteArray tokenHash;
    std::optional<std::int64_t> companyId; // the current company, when the user has one
    // The current company when the user's access to it is blocked; `companyId` is then absent.
    std::optional<std::int64_t> blockedIn;
    QString role;
    QByteArray permissions; // the stored permission map; read only when a right is checked
    // The operator signed in as the user, when the session is an impersonation.
    std::optional<std::int64_t> impersonatorId;
};

/// A new random token of 32 bytes, as hexadecimal text.
QByteArray newToken();
/// The stored form of a token; tokens are never stored themselves.
QByteArray tokenHash(QByteArrayView token);

/// How long a session lasts: it ends after `idleSeconds` without a request and
/// `lifetimeSeconds` after its sign-in, whichever comes first.
struct SessionLimits {
    std::int64_t idleSeconds = 14 * 24 * 3600;
    std::int64_t lifetimeSeconds = 90 * 24 * 3600;
};
/// Sets the limits of every session (`--session-idle-hours`, `--session-lifetime-hours`).
void setSessionLimits(SessionLimits limits);

/// Opens a session for `userId` and gives its token; only the token's hash is stored.
QByteArray startSession(Database &db, std::int64_t userId);
/// Opens a session for `userId` on behalf of the operator `operatorId`, which ends
/// `lifetimeSeconds` after it starts whatever the limits of other sessions.
QByteArray startImpersonationSession(
    Database &db, std::int64_t userId, std::int64_t operatorId, std::int64_t lifetimeSeconds);

/// Finds the session of the request's "Authorization: Bearer" token; throws 401 when the token
/// is missing, unknown, logged out or past its limits (a session past them is removed).
Session requireSession(Database &db, const Request &request);

/// Refuses with 403 "impersonation" what an operator signed in as the user may not do: the
/// user's credentials and the company's members stay the user's own to change.
[[noreturn]] void refuseInsideImpersonation();
/// Refuses with 403 "impersonation" a write by an operator signed in as the user whose effect
/// would reach a client or an address outside the stand-in (a mail, sent now or planned): only
/// the user sends anything out.
[[noreturn]] void refuseEffectInsideImpersonation();
/// Inside an impersonation, refuses (403 "impersonation") a write that `right` does not allow on
/// the user's behalf; outside one, lets everything through.
void requireOnUsersBehalf(
    const Session &session, const RouteRight &right, const QByteArray &method);

/// The session's company; throws 403 "member_blocked" when the user's access to the current
/// company is blocked, "no_company" when the user has none.
std::int64_t requireCompany(const Session &session);

/// Refuses with 403 "member_blocked".
[[noreturn]] void refuseBlockedMember();
/// Whether `userId` is a member of `companyId` whose access is blocked.
bool isBlockedMember(Database &db, std::int64_t userId, std::int64_t companyId);

/// The role and held permission map of `userId` in `companyId` (a custom role's as the role
/// stands now); nothing when not a member.
std::optional<std::pair<QString, QByteArray>> membershipOf(
    Database &db, std::int64_t userId, std::int64_t companyId);

/// Whether the membership grants `key` (an owner holds everything but the price keys).
bool grants(const QString &role, const QByteArray &permissions, const std::string &key);

/// Parses a decimal record id segment; nothing when it is not one.
std::optional<std::int64_t> parseId(const QString &segment);

} // namespace backend
