/*
 * Checks that the address is a web one, then asks the registered launcher plugin whether it can
 * open the URL before launching it; a missing registry or launcher gives false.
 */
#include "presentation/common/files/open_outside.h"

#include "core/providers/platform_providers.h"
#include "presentation/common/files/stored_file_fetch.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"

#include <QUrl>

bool openOutside(state::Scope &scope, const QString &address)
{
    if (!isWebAddress(address))
        return false;
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    const QUrl url(address);
    // Evaluated left to right, so a null launcher is not called.
    return launcher && launcher->canLaunch(url) && launcher->launch(url);
}
