/*
 * Runs sign-in and account calls against the backend and keeps the resulting session in secure
 * storage. The three sign-in paths ask the backend first, then drop any impersonation and store
 * the session, which also hands the token to the token cache. The user and settings are kept
 * beside it as JSON on a best-effort basis: failing to write them is logged and does not undo the
 * sign-in. Signing out removes the stored keys and then clears the cache. Many methods use the
 * members again after an await, so the repository must outlive its running tasks.
 */
#include "data/repositories/identity/auth_repository.h"

#include "core/errors/failure_log.h"
#include "core/network/token_invalidation_manager.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/identity/auth_datasource_provider.h"
#include "data/repositories/identity/auth_repository_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Names of the entries in secure storage. Changing one means that sessions stored under the old
// name are no longer found.
const QString kAuthToken = u"auth_token"_s;
const QString kUserId = u"user_id"_s;
const QString kKeptUser = u"auth_user"_s;
const QString kKeptSettings = u"auth_user_settings"_s;
const QString kAdminToken = u"impersonation_admin_token"_s;
const QString kImpersonatedName = u"impersonation_user_name"_s;

} // namespace

AuthRepository::AuthRepository(std::shared_ptr<AuthDataSource> dataSource,
    std::shared_ptr<SecureStorageService> storage, std::shared_ptr<TokenInvalidationManager> tokens)
    : _dataSource(std::move(dataSource))
    , _storage(std::move(storage))
    , _tokens(std::move(tokens))
{ }

// Only the token decides the answer; a session saved without a user id still counts. The cache is
// set in either case, so finding no token also replaces whatever it held.
QCoro::Task<bool> AuthRepository::isAuthenticated()
{
    const std::optional<QString> token = co_await _storage->read(kAuthToken);
    const std::optional<QString> userId = co_await _storage->read(kUserId);
    _tokens->setToken(token, userId);
    co_return token.has_value();
}

QCoro::Task<std::optional<QString>> AuthRepository::getToken()
{
    co_return co_await _storage->read(kAuthToken);
}

QCoro::Task<> AuthRepository::saveToken(QString token)
{
    // The task starts running at once and is then moved into the await, as a QCoro task cannot be
    // copied. Passing no user removes the stored user id, kept user and kept settings.
    auto pending = storeSession(token, std::nullopt);
    co_await std::move(pending);
}

QCoro::Task<> AuthRepository::clearStoredSession()
{
    co_await clearToken();
}

namespace {

// A record kept in the secure storage: none when nothing is kept or what is kept does not read.
template <typename Record>
QCoro::Task<std::optional<Record>> readKept(
    std::shared_ptr<SecureStorageService> storage, QString key, QString what)
{
    // The read stands outside the try, so a storage failure reaches the caller; only text that
    // does not parse or convert becomes none.
    const std::optional<QString> kept = co_await storage->read(key);
    if (!kept)
        co_return std::nullopt;
    try {
        co_return Record::fromJson(nlohmann::ordered_json::parse(kept->toStdString()));
    } catch (...) {
        logIgnoredFailure(u"[Auth] reading the kept "_s + what, std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace

// Returns the helper's task directly. The helper holds its own shared pointer to the storage, so
// it does not depend on this object while it waits.
QCoro::Task<std::optional<AuthUserStatus>> AuthRepository::readKeptUser()
{
    return readKept<AuthUserStatus>(_storage, kKeptUser, u"user"_s);
}

QCoro::Task<std::optional<UserSettings>> AuthRepository::readKeptSettings()
{
    return readKept<UserSettings>(_storage, kKeptSettings, u"settings"_s);
}

QCoro::Task<> AuthRepository::keepSettingsConfirmed()
{
    std::optional<AuthUserStatus> kept = co_await readKeptUser();
    // Nothing is written when no user is kept or the flag is already down, so repeated calls do no
    // harm.
    if (!kept || !kept->needsSettingsConfirmation)
        co_return;
    kept->needsSettingsConfirmation = false;
    co_await keepUser(std::move(kept));
}

// The token goes first because it alone makes the session readable; the name only adds to it.
QCoro::Task<> AuthRepository::saveImpersonationSession(QString adminToken, QString userName)
{
    co_await _storage->write(kAdminToken, adminToken);
    co_await _storage->write(kImpersonatedName, userName);
}

QCoro::Task<std::optional<ImpersonationSession>> AuthRepository::readImpersonationSession()
{
    const std::optional<QString> adminToken = co_await _storage->read(kAdminToken);
    const std::optional<QString> userName = co_await _storage->read(kImpersonatedName);
    // A missing or empty token means no impersonation, even if a name is left over. A token
    // without a name still gives a session, with an empty `userName`.
    if (!adminToken || adminToken->isEmpty())
        co_return std::nullopt;
    co_return ImpersonationSession { .adminToken = *adminToken,
        .userName = userName.value_or(QString()) };
}

// With the token deleted first, `readImpersonationSession` already gives none before the name is
// gone.
QCoro::Task<> AuthRepository::clearImpersonationSession()
{
    co_await _storage->deleteKey(kAdminToken);
    co_await _storage->deleteKey(kImpersonatedName);
}

QCoro::Task<AuthResponse> AuthRepository::login(QString email, QString password)
{
    // A refused login throws here, before any storage is touched, so the session stored before
    // stays as it was.
    const AuthResponse response = co_await _dataSource->login(email, password);
    // An admin token left from an earlier session must not be attached to the new one.
    co_await clearImpersonationSession();
    co_await storeSession(response.token,
        AuthUserStatus { .user = response.user,
            .needsUserType = response.needsUserType,
            .needsName = response.needsName });
    co_return response;
}

QCoro::Task<AuthResponse> AuthRepository::registerUser(
    QString name, QString email, QString password, QString passwordConfirmation)
{
    const AuthResponse response
        = co_await _dataSource->registerUser(name, email, password, passwordConfirmation);
    co_await clearImpersonationSession();
    co_await storeSession(response.token,
        AuthUserStatus { .user = response.user,
            .needsUserType = response.needsUserType,
            .needsName = response.needsName });
    co_return response;
}

// Here the flags come from the outer result, not from the nested response, and the settings
// confirmation is kept too, which `keepSettingsConfirmed` later takes down.
QCoro::Task<SocialAuthResult> AuthRepository::socialLogin(QString idToken, QString nonce)
{
    const SocialAuthResult result = co_await _dataSource->socialLogin(idToken, nonce);
    co_await clearImpersonationSession();
    co_await storeSession(result.authResponse.token,
        AuthUserStatus { .user = result.authResponse.user,
            .needsUserType = result.needsUserType,
            .needsName = result.needsName,
            .needsSettingsConfirmation = result.needsSettingsConfirmation });
    co_return result;
}

QCoro::Task<> AuthRepository::forgotPassword(QString email)
{
    co_await _dataSource->forgotPassword(email);
}

QCoro::Task<> AuthRepository::resetPassword(
    QString email, QString password, QString passwordConfirmation, QString token)
{
    // The token moves from last place to second. All four are strings, so a wrong order would
    // compile and send a password as the token.
    co_await _dataSource->resetPassword(email, token, password, passwordConfirmation);
}

QCoro::Task<> AuthRepository::changePassword(
    QString currentPassword, QString newPassword, QString newPasswordConfirmation)
{
    co_await _dataSource->changePassword(currentPassword, newPassword, newPasswordConfirmation);
}

QCoro::Task<AuthUserStatus> AuthRepository::getCurrentUser()
{
    // Taken before the request, for comparison afterwards. If A is current now and B once the
    // reply arrives, the user is returned but not kept; the same holds when there was no token at
    // all.
    const std::optional<QString> token = _tokens->currentToken();
    const AuthUserStatus loaded = co_await _dataSource->getCurrentUser();
    // A reply that a change of token overtook belongs to a session no longer stored.
    if (token && _tokens->currentToken() == token)
        co_await keepUser(loaded);
    co_return loaded;
}

QCoro::Task<AuthUser> AuthRepository::getUserOfToken(QString token)
{
    co_return co_await _dataSource->getUserOfToken(token);
}

QCoro::Task<> AuthRepository::logoutToken(QString token)
{
    co_await _dataSource->logoutToken(token);
}

QCoro::Task<AuthUser> AuthRepository::updateProfile(
    QString name, QString email, std::optional<QString> phone, std::optional<QString> avatar)
{
    co_return co_await _dataSource->updateProfile(name, email, phone, avatar);
}

QCoro::Task<AuthUser> AuthRepository::updateUserType(UserType userType)
{
    co_return co_await _dataSource->updateUserType(userType);
}

QCoro::Task<AuthUser> AuthRepository::skipUserType()
{
    co_return co_await _dataSource->skipUserType();
}

QCoro::Task<UserSettings> AuthRepository::getSettings()
{
    const nlohmann::ordered_json settings = co_await _dataSource->getSettings();
    // Converted before anything is kept: a reply that does not convert throws and leaves the
    // earlier kept settings in place.
    UserSettings read = UserSettings::fromJson(settings);
    co_await keepSettings(read);
    co_return read;
}

// Gives back the backend's JSON rather than the converted settings. The conversion is needed only
// for the kept copy, so its failure is logged and the caller still gets the reply.
QCoro::Task<nlohmann::ordered_json> AuthRepository::updateSettingsRaw(
    nlohmann::ordered_json settings)
{
    nlohmann::ordered_json saved = co_await _dataSource->updateSettings(settings);
    try {
        co_await keepSettings(UserSettings::fromJson(saved));
    } catch (...) {
        // The save stands; the settings kept are only older until the next read.
        logIgnoredFailure(u"[Auth] keeping the saved settings"_s, std::current_exception());
    }
    co_return saved;
}

QCoro::Task<DateTime> AuthRepository::requestAccountDeletion()
{
    const nlohmann::ordered_json data = co_await _dataSource->requestAccountDeletion();
    co_return jsonio::readDateTime(data, "deletion_scheduled_at");
}

QCoro::Task<> AuthRepository::cancelAccountDeletion()
{
    co_await _dataSource->cancelAccountDeletion();
}

QCoro::Task<> AuthRepository::logout()
{
    // The failure is carried out of the handler because C++ allows no `co_await` inside a catch
    // block. The session is cleared first, and the caller then still learns that the backend call
    // failed.
    std::exception_ptr failure;
    try {
        co_await _dataSource->logout();
    } catch (...) {
        failure = std::current_exception();
    }
    co_await clearToken();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> AuthRepository::storeSession(QString token, std::optional<AuthUserStatus> user)
{
    // Copied out before `user` is moved below. No user and a user with an empty id are treated
    // alike: the stored id is deleted, so an id from the session before cannot stay beside the new
    // token.
    const QString userId = user ? user->user.id : QString();
    co_await _storage->write(kAuthToken, token);
    if (userId.isEmpty())
        co_await _storage->deleteKey(kUserId);
    else
        co_await _storage->write(kUserId, userId);
    // Set once token and id are stored. From here on `getCurrentUser` sees a reply requested under
    // another token as overtaken.
    _tokens->setToken(token, userId.isEmpty() ? std::nullopt : std::optional(userId));
    co_await keepUser(std::move(user));
    // A new session reads its settings afresh; those of the one before are not its own.
    co_await _storage->deleteKey(kKeptSettings);
}

QCoro::Task<> AuthRepository::keepUser(std::optional<AuthUserStatus> user)
{
    // Building the JSON text is inside the try as well, so a failing conversion is logged just
    // like a failing write.
    try {
        if (user)
            co_await _storage->write(kKeptUser, QString::fromStdString(user->toJson().dump()));
        else
            co_await _storage->deleteKey(kKeptUser);
    } catch (...) {
        logIgnoredFailure(u"[Auth] keeping the session's user"_s, std::current_exception());
    }
}

QCoro::Task<> AuthRepository::keepSettings(UserSettings settings)
{
    try {
        co_await _storage->write(kKeptSettings, QString::fromStdString(settings.toJson().dump()));
    } catch (...) {
        logIgnoredFailure(u"[Auth] keeping the session's settings"_s, std::current_exception());
    }
}

QCoro::Task<> AuthRepository::clearToken()
{
    co_await _storage->deleteKey(kAuthToken);
    co_await _storage->deleteKey(kUserId);
    co_await _storage->deleteKey(kKeptUser);
    co_await _storage->deleteKey(kKeptSettings);
    co_await clearImpersonationSession();
    // The cache lets go of the token last, once the stored entries are deleted.
    _tokens->clearToken();
}

std::shared_ptr<AuthRepository> createAuthRepository(state::Ref &ref)
{
    return std::make_shared<AuthRepository>(ref.watch(authDataSourceProvider),
        ref.watch(secureStorageServiceProvider), ref.watch(tokenInvalidationManagerProvider));
}
