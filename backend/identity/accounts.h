#pragma once

#include "backend/administration/audit_trail.h"
#include "backend/administration/service_events.h"

#include "backend/identity/sign_in_throttle.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <functional>

namespace backend {

class Companies;
class PasswordHasher;
class Uploads;
class WaitingWrites;

/// Registration, sign-in, bearer-token sessions and the signed-in user's own account
/// (the paths under /auth).
class Accounts {
public:
    using Log = std::function<void(const QString &)>;

    Accounts(Database &db, WaitingWrites &writes, PasswordHasher &hasher, Companies &companies,
        Uploads &uploads, ServiceEvents &events, AuditTrail &trail, Log log);

    /// The signed-in user as the sign-in and current-user replies carry it; `is_admin` tells
    /// an operator of the service as `isOperator` finds them.
    Json userJson(std::int64_t userId);
    using OperatorCheck = std::function<bool(std::int64_t userId)>;
    void recognizeOperators(OperatorCheck isOperator) { _isOperator = std::move(isOperator); }

    // The actions under /auth. Those given a responder hash a password and may answer later.
    void registerUser(const Request &request, const Responder &respond);
    /// Signs in, slowed by the failures of the typed address and of the caller (429).
    void login(const Request &request, const Responder &respond);
    void forgotPassword(const Request &request, const Responder &respond);
    void resetPassword(const Request &request, const Responder &respond);
    /// Checks the current password (422 on `current_password`), stores the new one and ends
    /// the user's other sessions.
    void changePassword(const Request &request, const Responder &respond);
    Response logout(const Request &request);
    Response currentUser(const Request &request);
    Response settings(const Request &request);
    Response updateProfile(const Request &request);
    Response updateUserType(const Request &request);
    /// Schedules the account's deletion 30 days ahead (the cancel link goes to the log).
    Response requestDeletion(const Request &request);
    Response cancelDeletion(const Request &request);

private:
    QByteArray startSession(std::int64_t userId);
    Json profileOf(std::int64_t userId);
    /// What the user edits of their account (`name`, `email`, `phone`, `avatar`), as stored.
    Json profileFields(std::int64_t userId);
    void saveProfile(std::int64_t userId, const Json &profile);

    Database &_db;
    WaitingWrites &_writes;
    PasswordHasher &_hasher;
    Companies &_companies;
    Uploads &_uploads;
    ServiceEvents &_events;
    AuditTrail &_trail;
    Log _log;
    SignInThrottle _throttle;
    OperatorCheck _isOperator;
};

} // namespace backend
