#include "presentation/features/administration/shared/impersonation_sequence.h"

#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_cache.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/operator_user_lists.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/administration/shared/admin_users_notifier.h"
#include "presentation/features/administration/shared/recent_impersonations.h"

#include "router/router.h"
#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> sessionTokenOf(const std::optional<nlohmann::ordered_json> &session)
{
    if (!session)
        return std::nullopt;
    const auto token = session->find("token");
    if (token == session->end() || !token->is_string() || token->get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(token->get<std::string>());
}

void showImpersonationFailed(QWidget *page)
{
    if (page)
        SnackBarHelper::showError(page, texts::impersonateError(pageTexts(page)));
}

// The session already belongs to the user: a store that cannot keep the recent list must not
// hold the operator back.
void rememberImpersonated(state::Container &scope, const AdminUser &user)
{
    try {
        RecentImpersonations::add(*scope.read(preferencesSourceProvider), user);
    } catch (const std::exception &) {
        logIgnoredFailure(
            u"[impersonation] remembering the impersonated user"_s, std::current_exception());
    }
}

QCoro::Task<> runImpersonation(QPointer<QWidget> page, state::Container *scope, AdminUser user)
{
    auto asking = scope->notifier(adminProvider)->impersonateUser(user.id);
    const std::optional<nlohmann::ordered_json> session = co_await std::move(asking);
    if (!page)
        co_return;
    const std::optional<QString> token = sessionTokenOf(session);
    if (!token) {
        showImpersonationFailed(page);
        co_return;
    }
    auto starting = scope->notifier(authProvider)->startImpersonation(*token, user.name);
    const bool started = co_await std::move(starting);
    if (!started) {
        showImpersonationFailed(page);
        co_return;
    }
    rememberImpersonated(*scope, user);
    invalidateAllUserProviders(*scope);
    if (!page)
        co_return;
    if (router::Router *router = routerOf(page))
        router->go(locationOf(routeids::dashboard));
}

} // namespace

void impersonate(QWidget *page, state::Container &scope, const AdminUser &user)
{
    QPointer<QWidget> owner(page);
    runForOwner(page, [owner, scope = &scope, user]() -> QCoro::Task<> {
        auto running = runImpersonation(owner, scope, user);
        co_await std::move(running);
    });
}

void impersonateAfterConfirming(QWidget *page, state::Container &scope, const AdminUser &user)
{
    const AppLocalizations l10n = pageTexts(page);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::impersonate(l10n);
    ConfirmationDialog::askThen(page, texts::impersonateUser(l10n),
        texts::impersonateUserConfirm(l10n, user.name), options,
        [page, scope = &scope, user] { impersonate(page, *scope, user); });
}
