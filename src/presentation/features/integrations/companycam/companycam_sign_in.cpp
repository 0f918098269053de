/*
 * Checks a sign-in address and hands it to the system's browser through the URL launcher plugin.
 */
#include "presentation/features/integrations/companycam/companycam_sign_in.h"

#include "core/providers/platform_providers.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"

#include <QUrl>

using namespace Qt::StringLiterals;

bool isCompanyCamSignInPage(const QString &address)
{
    // Strict parsing makes a malformed address invalid, where the tolerant default would try to
    // repair it.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool openCompanyCamSignIn(state::Scope &scope, const QString &address)
{
    if (!isCompanyCamSignInPage(address))
        return false;
    // A missing registry or launcher gives false, just as a failed launch does.
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    return launcher && launcher->launch(QUrl(address, QUrl::StrictMode));
}
