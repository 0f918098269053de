/*
 * Builds the session's next state from the current one plus a set of changes, and gives the two
 * fixed starting points. States are values: copyWith leaves its source untouched, so a caller has
 * to store the result for it to take effect.
 */
#include "presentation/common/session/auth_state.h"

#include "data/models/identity/permission_dependencies.h"

AuthState AuthState::copyWith(const Changes &changes) const
{
    AuthState next = *this;
    if (changes.status)
        next.status = *changes.status;
    // An absent user means no change, and no clear flag covers it, so a user can't be removed this
    // way; signedOut() yields a state without one.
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
    if (changes.waitingForServer)
        next.waitingForServer = *changes.waitingForServer;
    // Runs after the assignments so that clearing wins: errorMessage "x" together with clearErrors
    // leaves no message.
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

bool AuthState::mayEditCompany() const
{
    static const PermissionDependencies dependencies;
    // False without a user or without a company; the permission check runs only when both are
    // present.
    return user && user->company && user->company->canEditCompany(dependencies);
}
