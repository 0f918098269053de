#include "presentation/common/session/auth_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "data/models/identity/user.h"
#include "data/repositories/identity/auth_repository.h"
#include "presentation/common/session/auth_failures.h"
#include "presentation/common/session/session_services.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

PermissionMap newOwnerPermissions()
{
    return PermissionMap { { u"manage_team"_s, true }, { u"edit_company"_s, true },
        { u"delete_company"_s, true }, { u"view_analytics"_s, true },
        { u"approve_quotes"_s, true } };
}

// The membership a saved company gives: the company's facts, the rest from the membership
// the user had, or an owner's when the user had none.
AuthCompany membershipFrom(const Company &company, const std::optional<AuthCompany> &previous)
{
    AuthCompany next = previous.value_or(AuthCompany {});
    next.id = company.id;
    next.name = company.name;
    next.tradeName = company.tradeName;
    next.logo = company.logo;
    next.dashboardLogoUrl = company.dashboardLogoUrl;
    next.isVerified = company.isVerified;
    next.showTorvanelBadge = company.showTorvanelBadge;
    next.defaultProjectDeadlineDays = company.defaultProjectDeadlineDays;
    next.businessHours = company.businessHours;
    next.latitude = company.latitude;
    next.longitude = company.longitude;
    next.taxKind = company.taxKind;
    next.country = company.country;
    next.quoteNumberStart = company.quoteNumberStart;
    next.orderNumberStart = company.orderNumberStart;
    next.invoiceNumberStart = company.invoiceNumberStart;
    next.paymentNumberStart = company.paymentNumberStart;
    if (company.disabledModules)
        next.disabledModules = *company.disabledModules;
    if (!previous) {
        next.userRole = u"owner"_s;
        next.userPermissions = newOwnerPermissions();
    }
    return next;
}

} // namespace

QCoro::Task<bool> AuthNotifier::startImpersonation(QString token, QString userName)
{
    const auto self = shared_from_this();
    const AuthState before = state();
    // Only an operator may act as someone else, and never from inside another impersonation:
    // the operator's own token would be replaced by the impersonated one.
    if (!before.user || !before.user->isAdmin || before.isImpersonating || _startingImpersonation)
        co_return false;
    const auto repo = repository();
    std::optional<QString> operatorToken;
    try {
        operatorToken = co_await repo->getToken();
    } catch (...) {
        // Without the operator's token there is no way back: no impersonation then.
        logIgnoredFailure(
            u"[Auth] impersonation: reading the operator's token"_s, std::current_exception());
    }
    if (!operatorToken)
        co_return false;
    _startingImpersonation = true;
    std::optional<AuthUserStatus> loaded;
    QString name = userName;
    const SessionServices services = read(sessionServicesProvider);
    // The operator's tracked session is his: it ends with his own token, before the user's is
    // in place. The impersonation opens none, so the user is not shown online for it.
    co_await services.endTrackedSession();
    try {
        // The operator's token is stored first, so that no moment leaves only the
        // impersonated token behind.
        co_await repo->saveImpersonationSession(*operatorToken, name);
        co_await repo->saveToken(token);
        loaded = co_await repo->getCurrentUser();
        if (name.isEmpty()) {
            name = loaded->user.name;
            co_await repo->saveImpersonationSession(*operatorToken, name);
        }
    } catch (...) {
        loaded.reset();
    }
    if (!loaded) {
        co_await restoreOperatorSession(*operatorToken);
        co_await services.startTrackedSession();
        _startingImpersonation = false;
        co_return false;
    }
    _startingImpersonation = false;
    if (!mounted())
        co_return false;
    setState(state().copyWith({ .status = AuthStatus::authenticated,
        .user = loaded->user,
        .isImpersonating = true,
        .impersonatedUserName = name,
        .originalToken = *operatorToken }));
    qDebug().noquote() << u"Impersonating another user"_s;
    co_return true;
}

QCoro::Task<> AuthNotifier::restoreOperatorSession(QString operatorToken)
{
    const auto repo = repository();
    try {
        const std::optional<QString> current = co_await repo->getToken();
        if (current != operatorToken)
            co_await repo->saveToken(operatorToken);
    } catch (...) {
        co_return; // the stored impersonation still holds the operator's token
    }
    try {
        co_await repo->clearImpersonationSession();
    } catch (...) {
        logIgnoredFailure(u"[Auth] impersonation: clearing the record"_s, std::current_exception());
    }
}

QCoro::Task<> AuthNotifier::stopImpersonation()
{
    const auto self = shared_from_this();
    const std::optional<QString> operatorToken = state().originalToken;
    if (!operatorToken || _stoppingImpersonation)
        co_return;
    _stoppingImpersonation = true;
    const auto repo = repository();
    std::optional<QString> impersonated;
    try {
        impersonated = co_await repo->getToken();
    } catch (...) {
        logIgnoredFailure(u"[Auth] stopping impersonation: reading the impersonated token"_s,
            std::current_exception());
    }
    std::exception_ptr failure;
    try {
        co_await repo->saveToken(*operatorToken);
        co_await repo->clearImpersonationSession();
        // The impersonated session ends on the backend now, not when its hour is over.
        if (impersonated && *impersonated != *operatorToken)
            co_await repo->logoutToken(*impersonated);
        const AuthUserStatus loaded = co_await repo->getCurrentUser();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = loaded.user,
            .clearImpersonation = true }));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A refused token: the HTTP layer has then removed it from storage.
        bool refused = isA<UnauthorizedException>(failure);
        if (!refused) {
            try {
                refused = !(co_await repo->getToken());
            } catch (...) {
                logIgnoredFailure(u"[Auth] stopping impersonation: reading the stored token"_s,
                    std::current_exception());
            }
        }
        if (refused) {
            try {
                co_await repo->logout();
            } catch (...) {
                logIgnoredFailure(
                    u"[Auth] stopping impersonation: logout"_s, std::current_exception());
            }
            if (mounted()) {
                AuthState next = state().copyWith({ .status = AuthStatus::unauthenticated,
                    .logoutReason = LogoutReason::sessionReplaced,
                    .clearErrors = true,
                    .clearImpersonation = true });
                next.user.reset();
                setState(next);
            }
        } else if (mounted()) {
            setState(state().copyWith({ .clearImpersonation = true }));
        }
    }
    _stoppingImpersonation = false;
}

QCoro::Task<> AuthNotifier::endRefusedImpersonation()
{
    const auto self = shared_from_this();
    co_await stopImpersonation();
    // As the banner's stop does: nothing the impersonated user's pages loaded stays shown.
    if (mounted())
        read(sessionServicesProvider).invalidateUserScope(ref());
}

void AuthNotifier::updateCompanyFromModel(const Company &company)
{
    const AuthState current = state();
    if (!current.user)
        return;
    const std::optional<AuthCompany> previous = current.user->company;
    AuthUser user = *current.user;
    user.company = membershipFrom(company, previous);
    if (!previous)
        user.userType = UserType::Fabricator;
    setState(current.copyWith({ .user = user }));
    if (!previous)
        refreshUserSilently();
}
