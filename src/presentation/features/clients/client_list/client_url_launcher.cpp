/*
 * Reads the plugin registry on each call and answers null when there is none, so callers check the
 * result before opening a link.
 */
#include "presentation/features/clients/client_list/client_url_launcher.h"

#include "core/providers/platform_providers.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"

plugins::UrlLauncher *clientUrlLauncher(state::Scope &scope)
{
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    return registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
}
