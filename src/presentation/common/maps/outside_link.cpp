#include "presentation/common/maps/outside_link.h"

#include "core/providers/platform_providers.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"

#include <QUrl>

using namespace Qt::StringLiterals;

bool isOutsideRouteLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"tel");
}

bool openOutsideRouteLink(state::Container &scope, const QUrl &url)
{
    if (!isOutsideRouteLink(url))
        return false;
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    return launcher && launcher->launch(url);
}
