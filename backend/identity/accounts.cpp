/*
 * Handles registration, sign-in, password changes and the signed-in user's profile and settings,
 * over the users, sessions and password_resets tables. Where a FieldReader reads the body, errors
 * gather until throwIfFailed, so the optionals it filled may be dereferenced unguarded only after
 * that call. Where a password is hashed or checked, the work goes on in a callback of _hasher, and
 * the write and the answer follow inside _writes.answerWritten. A user's profile and settings are
 * JSON documents in their own columns beside the plain email column; the profile is loaded whole,
 * edited and saved whole. Methods for a signed-in user begin with requireSession, whose user id
 * and token hash steer their queries.
 */
#include "backend/identity/accounts.h"
#include "backend/team/people.h"

#include "backend/company/companies.h"
#include "backend/identity/email_verification.h"
#include "backend/server/clock.h"
#include "backend/server/deferred_answer.h"
#include "backend/server/json_text.h"
#include "backend/server/password_hasher.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/server/waiting_writes.h"

#include <QDateTime>
#include <QRegularExpression>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::size_t kMinPassword = 8;
// Given to requiredText wherever a password is read, so that a huge text is refused before the
// slow hashing.
constexpr std::size_t kMaxPassword = 1024;
// A token issued at second 1000000 expires at 1003600: it still works at 1003599 and is refused at
// 1003600, since resetPassword wants an expiry later than now.
constexpr qint64 kResetLifetimeSeconds = 3600;

const QRegularExpression kEmail(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);

// Compares exactly, case included: "Homeowner" is refused.
bool isUserType(const std::string &type)
{
    return type == "fabricator" || type == "professional" || type == "homeowner";
}

// Returns the address trimmed but with its case kept. On failure the error sits in the reader and
// the result is empty, so a caller either tests the result or calls throwIfFailed before using it.
std::optional<std::string> readEmail(FieldReader &reader, const char *key)
{
    auto email = reader.requiredText(key);
    if (!email)
        return std::nullopt;
    // The trimmed form is what gets stored. The sign-in and reset lookups trim what was typed as
    // well, so stray spaces on either side do not matter there.
    const QString trimmed = QString::fromStdString(*email).trimmed();
    if (!kEmail.match(trimmed).hasMatch()) {
        reader.fail(key, std::string("The ") + key + " must be a valid email address.");
        return std::nullopt;
    }
    return trimmed.toStdString();
}

// Enters just the date that requestDeletion answers and logs; the profile keeps the moment of the
// request, not the scheduled day.
constexpr int kDeletionGraceDays = 30;

// Reads a new password together with its repetition. The field names are parameters because
// changePassword sends them as new_password and new_password_confirmation.
std::optional<std::string> readNewPassword(FieldReader &reader, const char *key = "password",
    const char *confirmationKey = "password_confirmation")
{
    // Both fields are read before the first return, so that a body lacking both gets both errors
    // at once.
    auto password = reader.requiredText(key, kMaxPassword);
    auto confirmation = reader.requiredText(confirmationKey, kMaxPassword);
    if (!password)
        return std::nullopt;
    if (password->size() < kMinPassword) {
        reader.fail(key, "The password must be at least 8 characters.");
        return std::nullopt;
    }
    // A missing confirmation is skipped here because requiredText has dealt with it already. A
    // mismatch is reported on the password field, not on the confirmation.
    if (confirmation && *confirmation != *password) {
        reader.fail(key, "The password confirmation does not match.");
        return std::nullopt;
    }
    return password;
}

// Tells whether a user other than exceptUser has this address. The default of 0 stands for no
// user, as it does in login; updateProfile passes the user's own id, so that keeping one's address
// is no clash.
bool emailTaken(Database &db, const std::string &email, std::int64_t exceptUser = 0)
{
    auto found = db.prepare("SELECT id FROM users WHERE email = ? AND id != ?");
    found.bind(1, email).bind(2, exceptUser);
    const bool taken = found.step();
    found.run();
    return taken;
}

} // namespace

// Keeps references to everything but the log, so those objects must outlive this one. No operator
// check is set yet: until recognizeOperators is called, userJson reports is_admin as false.
Accounts::Accounts(Database &db, WaitingWrites &writes, PasswordHasher &hasher,
    Companies &companies, Uploads &uploads, ServiceEvents &events, AuditTrail &trail, Log log)
    : _db(db)
    , _writes(writes)
    , _hasher(hasher)
    , _companies(companies)
    , _uploads(uploads)
    , _events(events)
    , _trail(trail)
    , _log(std::move(log))
    , _throttle(db)
{ }

// Works in three stages: check the fields, hash the password, then write the user and open a
// session in one closure. The answer is sent through respond, possibly after this method has
// returned, so the callbacks hold copies of what they need and not the request.
void Accounts::registerUser(const Request &request, const Responder &respond)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto name = reader.requiredText("name");
    const auto email = readEmail(reader, "email");
    const auto password = readNewPassword(reader);
    const auto userType = reader.optionalText("user_type");
    // There are two layers of optional: the outer one is empty when the field is absent, the inner
    // one when it carries no value. Only a real text is checked against the known types.
    if (userType && *userType && !isUserType(**userType))
        reader.fail("user_type", "The user type must be fabricator, professional or homeowner.");
    // Just the settings that were sent are stored; the others stay absent from the document
    // instead of being filled with defaults.
    Json settings = Json::object();
    for (const char *key : { "locale", "timezone", "currency", "measurement_unit" }) {
        if (const auto value = reader.optionalText(key, 64); value && *value)
            settings[key] = **value;
    }
    reader.optionalText("ga_client_id");
    // Spares the hashing for an address already known to be taken. It does not settle the matter,
    // as the address can still be taken while the hash is computed.
    if (email && emailTaken(_db, *email))
        reader.fail("email", "The email has already been taken.");
    reader.throwIfFailed();

    // Without a chosen type the profile says "fabricator" but leaves user_type_set_at null. That
    // null is how currentUser knows that the user has still to choose.
    Json profile = Json { { "name", *name }, { "phone", nullptr }, { "avatar", nullptr },
        { "user_type", userType && *userType ? **userType : "fabricator" },
        { "user_type_set_at", userType && *userType ? Json(nowText()) : Json() },
        { "settings_confirmed", false } };
    _hasher.hash(QByteArray::fromStdString(*password),
        [this, respond, name = WaitingWrites::nameOf(request), email = *email, profile, settings](
            QByteArray hash) {
            // An empty hash means that hashing failed. Going on would store an account with an
            // empty password hash.
            if (hash.isEmpty()) {
                respond(passwordNotStoredAnswer());
                return;
            }
            // The closure's result becomes the answer. It may run after other requests have
            // changed the database, so it checks again whatever it depends on.
            _writes.answerWritten(name, respond, [this, email, profile, settings, hash] {
                // Another registration may have taken the address since the first check; this one
                // runs right beside the insert.
                if (emailTaken(_db, email))
                    throw ApiError::validation(
                        { { "email", "The email has already been taken." } });
                const auto userId = insertUser(_db, email, hash, profile, settings);
                // A new address is asked to confirm itself at once.
                issueVerificationLink(_db, _log, userId, email);
                _events.record("admin_new_user", "New user",
                    profile.value("name", std::string()) + " signed up", userId);
                // The session needs the new user's id, so it comes after the insert. The plain
                // token goes out in the reply.
                const QByteArray token = startSession(userId);
                return Response::ok(
                    Json { { "message", "Registration successful" }, { "user", userJson(userId) },
                        { "token", token.toStdString() }, { "needs_user_type", false },
                        { "needs_name", false } },
                    201);
            });
        });
}

// Looks the account up, verifies the password in the hasher, then records the outcome and opens a
// session in the write closure. An unknown address and a wrong password take the same path and get
// the same 401.
void Accounts::login(const Request &request, const Responder &respond)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    // Read as plain text and not with readEmail: a malformed address simply finds no account and
    // ends in the common 401, not in an error about its form.
    const auto email = reader.requiredText("email");
    const auto password = reader.requiredText("password", kMaxPassword);
    reader.optionalText("platform", 64);
    reader.throwIfFailed();
    // The wait is the same for an address with an account and one without.
    _throttle.check(*email, request.peer);

    auto found = _db.prepare("SELECT id, password_hash FROM users WHERE email = ?");
    found.bind(1, QString::fromStdString(*email).trimmed());
    std::int64_t userId = 0;
    // An unknown address is verified against the decoy, so that it costs a verification too and
    // the reply time does not show whether the account exists.
    QByteArray hash = _hasher.decoyHash();
    if (found.step()) {
        userId = found.integer(0);
        hash = found.bytes(1);
    }
    found.run();
    _hasher.verify(hash, QByteArray::fromStdString(*password),
        [this, respond, name = WaitingWrites::nameOf(request), userId, email = *email,
            peer = request.peer](bool matches) {
            // The throttle counts the failure, or clears it, in the one try that takes the lock.
            _writes.answerWritten(name, respond, [this, matches, userId, email, peer] {
                // The user id is tested beside the match because the decoy belongs to nobody: even
                // a password that matched it must not open a session for user 0.
                if (!matches || userId == 0) {
                    _throttle.failed(email, peer);
                    // Returned as a response and not thrown, so that the closure ends normally
                    // after noting the failure.
                    return ApiError(401, "invalid_credentials", "Invalid email or password.")
                        .toResponse();
                }
                _throttle.succeeded(email);
                const QByteArray token = startSession(userId);
                // The event names the person where a record is found and falls back to the address
                // as typed.
                const auto person = findPerson(_db, userId);
                _events.record("admin_user_login", "Sign-in",
                    (person ? person->name : email) + " signed in", userId);
                return Response::ok(
                    Json { { "user", userJson(userId) }, { "token", token.toStdString() } });
            });
        });
}

// Issues a reset token for a known address. Nothing is hashed with the password hasher here, so
// the row is written and the answer given before the method returns.
void Accounts::forgotPassword(const Request &request, const Responder &respond)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto email = reader.requiredText("email");
    reader.throwIfFailed();
    auto found = _db.prepare("SELECT id, email FROM users WHERE email = ?");
    found.bind(1, QString::fromStdString(*email).trimmed());
    if (found.step()) {
        const auto userId = found.integer(0);
        const QString account = found.text(1);
        found.run();
        // The plain token exists just for the message; the table gets its hash. resetPassword
        // hashes the token it is given and compares the hashes, so both sides must go on using
        // tokenHash.
        const QByteArray token = newToken();
        // Where user_id is the table's key, a second request replaces the first row, and just the
        // newest token works.
        auto store = _db.prepare(
            "INSERT OR REPLACE INTO password_resets (user_id, token_hash, expires_at) "
            "VALUES (?, ?, ?)");
        store.bind(1, userId)
            .bindBlob(2, tokenHash(token))
            .bind(3, QDateTime::currentSecsSinceEpoch() + kResetLifetimeSeconds);
        store.run();
        // Stands in for the e-mail that a real backend would send.
        _log(u"password reset token for "_s + account + u": "_s + QString::fromLatin1(token));
    } else {
        found.run();
    }
    // The same answer either way, so that the reply does not tell which e-mails have accounts.
    respond(
        Response::message(u"If the e-mail belongs to an account, a reset token has been sent."_s));
}

// Checks the token first, then hashes the new password and stores it. An unknown address, a wrong
// token and an expired one share one error, so that the reply does not tell them apart.
void Accounts::resetPassword(const Request &request, const Responder &respond)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto email = reader.requiredText("email");
    const auto token = reader.requiredText("token", 256);
    const auto password = readNewPassword(reader);
    reader.throwIfFailed();

    // The join gives no row both for an unknown address and for a user who asked for no reset;
    // valid then stays false.
    auto found = _db.prepare(
        "SELECT users.id, password_resets.token_hash, password_resets.expires_at FROM users "
        "JOIN password_resets ON password_resets.user_id = users.id WHERE users.email = ?");
    found.bind(1, QString::fromStdString(*email).trimmed());
    bool valid = false;
    std::int64_t userId = 0;
    if (found.step()) {
        userId = found.integer(0);
        const QByteArray stored = found.bytes(1);
        const QByteArray given = tokenHash(QByteArray::fromStdString(*token));
        // The sizes must be compared first, because sodium_memcmp reads given.size() bytes from
        // both buffers. It takes the same time wherever the bytes differ, unlike an ordinary
        // comparison.
        valid = stored.size() == given.size()
            && sodium_memcmp(stored.constData(), given.constData(), std::size_t(given.size())) == 0
            && found.integer(2) > QDateTime::currentSecsSinceEpoch();
    }
    found.run();
    if (!valid)
        throw ApiError::validation({ { "token", "This password reset token is invalid." } });

    _hasher.hash(QByteArray::fromStdString(*password),
        [this, respond, name = WaitingWrites::nameOf(request), userId](QByteArray hash) {
            // Returning here leaves the old password and the reset token as they were, so the user
            // can try again with the same token while it lasts.
            if (hash.isEmpty()) {
                respond(passwordNotStoredAnswer());
                return;
            }
            _writes.answerWritten(name, respond, [this, userId, hash] {
                auto update = _db.prepare(
                    "UPDATE users SET password_hash = ?, updated_at = ? WHERE id = ?");
                update.bind(1, hash.toStdString()).bind(2, nowText()).bind(3, userId);
                update.run();
                // The token is spent along with the password change, so it cannot set another
                // password later.
                auto forget = _db.prepare("DELETE FROM password_resets WHERE user_id = ?");
                forget.bind(1, userId).run();
                // A new password ends every session that the old one opened.
                auto sessions = _db.prepare("DELETE FROM sessions WHERE user_id = ?");
                sessions.bind(1, userId).run();
                return Response::message(u"Your password has been reset."_s);
            });
        });
}

// Runs two slow steps one after the other: verify the current password, then hash the new one. The
// second is started from the callback of the first, so a wrong current password costs no hashing
// and changes nothing.
void Accounts::changePassword(const Request &request, const Responder &respond)
{
    const Session session = requireSession(_db, request);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto current = reader.requiredText("current_password", kMaxPassword);
    const auto password = readNewPassword(reader, "new_password", "new_password_confirmation");
    reader.throwIfFailed();

    auto found = _db.prepare("SELECT password_hash FROM users WHERE id = ?");
    found.bind(1, session.userId);
    // If the user's row has gone, the decoy keeps the flow the same.
    const QByteArray stored = found.step() ? found.bytes(0) : _hasher.decoyHash();
    found.run();
    const QByteArray chosen = QByteArray::fromStdString(*password);
    _hasher.verify(stored, QByteArray::fromStdString(*current),
        [this, respond, name = WaitingWrites::nameOf(request), session, chosen](bool matches) {
            // The error is thrown inside the closure given to answerDeferred, which makes the
            // answer of it. Thrown straight from this callback it could not reach the caller of
            // changePassword, which may have returned long before.
            if (!matches) {
                answerDeferred(respond, []() -> Response {
                    throw ApiError::validation(
                        { { "current_password", "The current password is incorrect." } });
                });
                return;
            }
            _hasher.hash(chosen, [this, respond, name, session](QByteArray hash) {
                if (hash.isEmpty()) {
                    respond(passwordNotStoredAnswer());
                    return;
                }
                _writes.answerWritten(name, respond, [this, session, hash] {
                    auto update = _db.prepare(
                        "UPDATE users SET password_hash = ?, updated_at = ? WHERE id = ?");
                    update.bind(1, hash.toStdString()).bind(2, nowText()).bind(3, session.userId);
                    update.run();
                    // The user's other sessions end; this one goes on.
                    auto others
                        = _db.prepare("DELETE FROM sessions WHERE user_id = ? AND token_hash != ?");
                    others.bind(1, session.userId).bindBlob(2, session.tokenHash).run();
                    return Response::message(u"Password changed successfully."_s);
                });
            });
        });
}

// Marks the account and answers the planned date; nothing is deleted here. A request made on 1
// March answers 31 March. Asking again overwrites the stored moment, so the 30 days count anew.
Response Accounts::requestDeletion(const Request &request)
{
    const Session session = requireSession(_db, request);
    Json profile = profileOf(session.userId);
    const QDateTime now = clockNow();
    profile["deletion_requested_at"] = now.toString(Qt::ISODateWithMs).toStdString();
    saveProfile(session.userId, profile);
    const QString scheduled = now.addDays(kDeletionGraceDays).toString(Qt::ISODateWithMs);
    // Stands in for the e-mail with the cancel link that a real backend would send.
    _log(u"account deletion of user "_s + QString::number(session.userId) + u" scheduled for "_s
        + scheduled + u"; cancel with POST /auth/cancel-deletion"_s);
    return Response::ok(Json { { "deletion_scheduled_at", scheduled.toStdString() } });
}

// Clears the mark whether or not a deletion was pending, so repeating the call does no harm.
Response Accounts::cancelDeletion(const Request &request)
{
    const Session session = requireSession(_db, request);
    Json profile = profileOf(session.userId);
    profile["deletion_requested_at"] = nullptr;
    saveProfile(session.userId, profile);
    return Response::message(u"Account deletion cancelled."_s);
}

// Ends just the session whose token came with the request; the user's sessions elsewhere go on.
Response Accounts::logout(const Request &request)
{
    const Session session = requireSession(_db, request);
    auto forget = _db.prepare("DELETE FROM sessions WHERE token_hash = ?");
    forget.bindBlob(1, session.tokenHash).run();
    return Response::message(u"Logged out."_s);
}

// Adds to the user the steps still open after sign-up, each read from the profile: no time of
// choosing a type, an empty name, settings not confirmed. updateUserType, updateProfile and
// settings close them.
Response Accounts::currentUser(const Request &request)
{
    const Session session = requireSession(_db, request);
    const Json profile = profileOf(session.userId);
    return Response::ok(Json { { "user", userJson(session.userId) },
        { "needs_user_type", profile.value("user_type_set_at", Json()).is_null() },
        { "needs_name", profile.value("name", std::string()).empty() },
        { "needs_settings_confirmation", !profile.value("settings_confirmed", false) } });
}

// Answers the settings, and on PUT first merges the sent keys into the stored ones. Keys that are
// not sent keep their values.
Response Accounts::settings(const Request &request)
{
    const Session session = requireSession(_db, request);
    auto read = _db.prepare("SELECT settings FROM users WHERE id = ?");
    read.bind(1, session.userId);
    read.step();
    Json settings = parseStored(read.bytes(0));
    read.run();
    if (request.method == "PUT") {
        const Json changes = parseObjectBody(request.body);
        for (const auto &[key, value] : changes.items()) {
            // Notification preferences come one group at a time; the other groups stay.
            if (key == "notification_prefs" && value.is_object() && settings[key].is_object()) {
                // A group is replaced whole: with {"a":{"x":1,"y":1},"b":{"x":1}} stored, sending
                // {"a":{"x":0}} gives {"a":{"x":0},"b":{"x":1}}, so y is gone from a.
                for (const auto &[group, channels] : value.items())
                    settings[key][group] = channels;
            } else {
                // Any other key is overwritten, nested objects included. A null is stored as null
                // and does not remove the key. The first notification_prefs lands here too, as
                // there is no stored object to merge into.
                settings[key] = value;
            }
        }
        auto write = _db.prepare("UPDATE users SET settings = ?, updated_at = ? WHERE id = ?");
        write.bind(1, dumpJson(settings)).bind(2, nowText()).bind(3, session.userId).run();
        // Saving counts as confirming, even when the body is an empty object. The flag lives in
        // the profile column, hence the second write.
        Json profile = profileOf(session.userId);
        profile["settings_confirmed"] = true;
        saveProfile(session.userId, profile);
    }
    return Response::ok(Json { { "settings", settings } });
}

// Checks everything that can be refused before the first write, so that a refusal leaves the
// account untouched. Name and email are required on each call; phone and avatar may be left out.
Response Accounts::updateProfile(const Request &request)
{
    const Session session = requireSession(_db, request);
    // Kept in a variable that lives until the method returns, and so still in place when the trail
    // records the change below.
    const auto acting = _trail.actingAs(session.userId, session.impersonatorId);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto name = reader.requiredText("name");
    const auto email = readEmail(reader, "email");
    const auto phone = reader.optionalText("phone", 64);
    const auto avatar = reader.optionalText("avatar");
    // The user's own id is excepted, so saving the form with the address unchanged passes.
    if (email && emailTaken(_db, *email, session.userId))
        reader.fail("email", "The email has already been taken.");
    reader.throwIfFailed();
    // Teammates' programs fetch the picture: only one the company stored, never another host's.
    if (avatar && *avatar)
        _uploads.requireCompanyPicture(session.companyId.value_or(0), Json(**avatar), "avatar");

    // Must be read before saveProfile, as the trail gets the fields from before and after the
    // change.
    const Json before = profileFields(session.userId);
    Json profile = profileOf(session.userId);
    profile["name"] = *name;
    // An absent phone leaves the stored one alone, while a field sent without a value clears it.
    // The avatar follows the same rule.
    if (phone)
        profile["phone"] = *phone ? Json(**phone) : Json();
    if (avatar)
        profile["avatar"] = *avatar ? Json(**avatar) : Json();
    // A new address has to be verified again.
    auto previous = _db.prepare("SELECT email FROM users WHERE id = ?");
    previous.bind(1, session.userId);
    const bool newAddress = previous.step()
        && previous.text(0).compare(QString::fromStdString(*email), Qt::CaseInsensitive) != 0;
    previous.run();
    // The login address would hand the account to whoever signs in as the user.
    if (newAddress && session.impersonatorId)
        refuseInsideImpersonation();
    if (newAddress)
        profile["email_verified_at"] = nullptr;
    // Comes after the impersonation check, which has to stop the request while nothing is stored
    // yet.
    saveProfile(session.userId, profile);
    // The address signed in with is the user's own to write, in any case: never on behalf.
    if (!session.impersonatorId) {
        auto write = _db.prepare("UPDATE users SET email = ? WHERE id = ?");
        write.bind(1, *email).bind(2, session.userId).run();
    }
    // The new address gets a link of its own, which replaces one sent to the old address.
    if (newAddress)
        issueVerificationLink(_db, _log, session.userId, *email);
    // The fields are read back from the database, so this must follow both the profile and the
    // email write.
    _trail.accountChanged(session.userId, before, profileFields(session.userId));
    return Response::ok(Json { { "user", userJson(session.userId) } });
}

// Stores the chosen type, or with skip_settings lets the user pass on without choosing one.
Response Accounts::updateUserType(const Request &request)
{
    const Session session = requireSession(_db, request);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto skip = reader.optionalBool("skip_settings");
    const auto userType = reader.optionalText("user_type");
    // When skipping, the type is neither required nor checked, so an unknown one is no error here;
    // the test further down keeps it out of the profile.
    if (!skip.value_or(false)) {
        if (!userType || !*userType)
            reader.fail("user_type", "The user_type field is required.");
        else if (!isUserType(**userType))
            reader.fail(
                "user_type", "The user type must be fabricator, professional or homeowner.");
    }
    reader.throwIfFailed();

    Json profile = profileOf(session.userId);
    if (userType && *userType && isUserType(**userType))
        profile["user_type"] = **userType;
    // Stamped once, on the first choice or skip, and kept when the type changes later. From then
    // on currentUser no longer asks for a type.
    if (profile.value("user_type_set_at", Json()).is_null())
        profile["user_type_set_at"] = nowText();
    if (skip.value_or(false))
        profile["settings_confirmed"] = true;
    saveProfile(session.userId, profile);
    return Response::ok(Json { { "user", userJson(session.userId) } });
}

// Builds the user from the row, the profile document and the current company. A missing row
// answers 401, as for a caller who is not signed in. Optional fields absent from the profile come
// out as null.
Json Accounts::userJson(std::int64_t userId)
{
    auto read = _db.prepare(
        "SELECT email, profile, current_company_id, created_at FROM users WHERE id = ?");
    read.bind(1, userId);
    if (!read.step())
        throw ApiError(401, "unauthenticated", "Unauthenticated.");
    const std::string email = read.text(0).toStdString();
    const Json profile = parseStored(read.bytes(1));
    // A user without a current company has NULL here and gets a null company in the reply.
    const std::optional<std::int64_t> company
        = read.isNull(2) ? std::nullopt : std::optional(read.integer(2));
    const std::string createdAt = read.text(3).toStdString();
    // The row's values are copied out before this, since the reply below calls into _companies and
    // the operator check, which may do work of their own.
    read.run();
    // The id goes out as text. _isOperator is tested before the call because calling an empty
    // std::function throws.
    return Json { { "id", std::to_string(userId) },
        { "name", profile.value("name", std::string()) }, { "email", email },
        { "user_type", profile.value("user_type", std::string("fabricator")) },
        { "phone", profile.value("phone", Json()) }, { "avatar", profile.value("avatar", Json()) },
        { "email_verified_at", profile.value("email_verified_at", Json()) },
        { "created_at", createdAt }, { "has_google_connected", false },
        { "has_apple_connected", false }, { "is_admin", _isOperator && _isOperator(userId) },
        { "company", company ? _companies.membershipJson(userId, *company) : Json() },
        { "deletion_requested_at", profile.value("deletion_requested_at", Json()) } };
}

QByteArray Accounts::startSession(std::int64_t userId)
{
    // The qualifier is needed: a plain startSession would find this member, which takes one
    // argument, and hide the free function.
    return backend::startSession(_db, userId);
}

// Returns a copy of the whole profile document. Callers change the keys they mean to and hand all
// of it to saveProfile.
Json Accounts::profileOf(std::int64_t userId)
{
    auto read = _db.prepare("SELECT profile FROM users WHERE id = ?");
    read.bind(1, userId);
    if (!read.step())
        throw ApiError(401, "unauthenticated", "Unauthenticated.");
    Json profile = parseStored(read.bytes(0));
    read.run();
    return profile;
}

Json Accounts::profileFields(std::int64_t userId)
{
    // Throws 401 for a missing user, so the email query below can count on a row. The email comes
    // from its own column and not from the profile.
    const Json profile = profileOf(userId);
    auto read = _db.prepare("SELECT email FROM users WHERE id = ?");
    read.bind(1, userId);
    read.step();
    Json fields { { "name", profile.value("name", Json()) },
        { "email", read.text(0).toStdString() }, { "phone", profile.value("phone", Json()) },
        { "avatar", profile.value("avatar", Json()) } };
    read.run();
    return fields;
}

// Replaces the stored document, so a key missing from the given one is lost. Start from profileOf
// and not from a fresh object.
void Accounts::saveProfile(std::int64_t userId, const Json &profile)
{
    auto write = _db.prepare("UPDATE users SET profile = ?, updated_at = ? WHERE id = ?");
    write.bind(1, dumpJson(profile)).bind(2, nowText()).bind(3, userId).run();
}

} // namespace backend
