/*
 * Opens a QuickBooks path through the URL launcher plugin, building its address for the sandbox or
 * not according to the current connection.
 */
#include "presentation/common/quickbooks/quickbooks_address.h"

#include "core/providers/platform_providers.h"
#include "core/utils/quickbooks_url.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"

#include <QUrl>

using namespace Qt::StringLiterals;

bool quickBooksSandbox(state::Scope &scope)
{
    // A connection that has no value yet, or is empty, counts as not sandbox.
    const auto connection = scope.read(quickBooksConnectionProvider);
    return connection.hasValue() && connection.value()
        && connection.value()->environment == u"sandbox";
}

void openInQuickBooks(QWidget *view, state::Scope &scope, const QString &path)
{
    const QUrl address(quickBooksAppUrl(path, quickBooksSandbox(scope)));
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    // A missing registry, a missing launcher and a launch that returns false all end in the same
    // error message; without a view the failure passes silently.
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    if (launcher && launcher->launch(address))
        return;
    if (view)
        SnackBarHelper::showError(view, texts::couldNotOpenWebsite(AppLocalizations::of(view)));
}
