#include "presentation/features/auth/providers/auth_provider.h"

#include "core/errors/app_exception.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<UserSettings> &pendingSettingsSlot()
{
    static std::optional<UserSettings> slot;
    return slot;
}

[[noreturn]] void notYet()
{
    throw AppException(u"Not available yet"_s);
}

} // namespace

AuthState AuthState::copyWith(const Changes &changes) const
{
    AuthState next = *this;
    if (changes.status)
        next.status = *changes.status;
    if (changes.user)
        next.user = changes.user;
    if (changes.errorMessage)
        next.errorMessage = changes.errorMessage;
    if (changes.fieldErrors)
        next.fieldErrors = changes.fieldErrors;
    if (changes.needsUserType)
        next.needsUserType = *changes.needsUserType;
    if (changes.needsName)
        next.needsName = *changes.needsName;
    if (changes.needsSettingsConfirmation)
        next.needsSettingsConfirmation = *changes.needsSettingsConfirmation;
    if (changes.logoutReason)
        next.logoutReason = changes.logoutReason;
    if (changes.isImpersonating)
        next.isImpersonating = *changes.isImpersonating;
    if (changes.impersonatedUserName)
        next.impersonatedUserName = changes.impersonatedUserName;
    if (changes.originalToken)
        next.originalToken = changes.originalToken;
    if (changes.clearErrors) {
        next.errorMessage.reset();
        next.fieldErrors.reset();
    }
    if (changes.clearLogoutReason)
        next.logoutReason.reset();
    if (changes.clearImpersonation) {
        next.isImpersonating = false;
        next.impersonatedUserName.reset();
        next.originalToken.reset();
    }
    return next;
}

AuthState AuthState::starting()
{
    return AuthState { .status = AuthStatus::loading };
}

AuthState AuthState::signedOut()
{
    return AuthState { .status = AuthStatus::unauthenticated };
}

void PendingUserSettings::set(std::optional<UserSettings> settings)
{
    pendingSettingsSlot() = std::move(settings);
}

std::optional<UserSettings> PendingUserSettings::value()
{
    return pendingSettingsSlot();
}

std::optional<UserSettings> PendingUserSettings::take()
{
    return std::exchange(pendingSettingsSlot(), std::nullopt);
}

AuthState AuthNotifier::build()
{
    return AuthState::starting();
}

QCoro::Task<> AuthNotifier::checkAuthStatus()
{
    notYet();
    co_return;
}
QCoro::Task<> AuthNotifier::refreshUserSilently()
{
    notYet();
    co_return;
}
QCoro::Task<> AuthNotifier::logout()
{
    notYet();
    co_return;
}
void AuthNotifier::clearError()
{
    setState(state().copyWith({ .clearErrors = true }));
}
QCoro::Task<bool> AuthNotifier::login(QString, QString)
{
    notYet();
    co_return false;
}
QCoro::Task<bool> AuthNotifier::registerUser(QString, QString, QString, QString)
{
    notYet();
    co_return false;
}
QCoro::Task<SocialAuthStep> AuthNotifier::socialLogin(QString, QString)
{
    notYet();
    co_return SocialAuthStep::error;
}
QCoro::Task<OAuthCallbackResult> AuthNotifier::startBrowserSignIn()
{
    notYet();
    co_return {};
}
bool AuthNotifier::isBrowserSignInPending() const
{
    return _browserSignInPending;
}
QCoro::Task<> AuthNotifier::completeOAuthLogin(QString, bool)
{
    notYet();
    co_return;
}
QCoro::Task<bool> AuthNotifier::forgotPassword(QString)
{
    notYet();
    co_return false;
}
QCoro::Task<> AuthNotifier::resetPassword(QString, QString, QString, QString)
{
    notYet();
    co_return;
}
QCoro::Task<bool> AuthNotifier::changePassword(QString, QString, QString)
{
    notYet();
    co_return false;
}
QCoro::Task<bool> AuthNotifier::updateProfile(
    QString, QString, std::optional<QString>, std::optional<QString>)
{
    notYet();
    co_return false;
}
QCoro::Task<bool> AuthNotifier::updateUserType(UserType)
{
    notYet();
    co_return false;
}
QCoro::Task<bool> AuthNotifier::skipUserType()
{
    notYet();
    co_return false;
}
void AuthNotifier::markSettingsConfirmed()
{
    setState(state().copyWith({ .needsSettingsConfirmation = false }));
}
QCoro::Task<std::optional<DateTime>> AuthNotifier::requestAccountDeletion()
{
    notYet();
    co_return std::nullopt;
}
QCoro::Task<bool> AuthNotifier::cancelAccountDeletion()
{
    notYet();
    co_return false;
}
QCoro::Task<bool> AuthNotifier::startImpersonation(QString, QString)
{
    notYet();
    co_return false;
}
QCoro::Task<> AuthNotifier::stopImpersonation()
{
    notYet();
    co_return;
}
void AuthNotifier::updateCompanyFromModel(const Company &)
{
    notYet();
}
