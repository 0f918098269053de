/*
 * Opens links outside the application only when their scheme is on a short allow-list, through the
 * URL launcher plugin taken from the container's registry. The contact check widens the route
 * check by `mailto`, so a scheme added to the first is accepted by both.
 */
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

namespace {

// Null without a registry; both openers treat that as a link that did not open.
plugins::UrlLauncher *outsideLauncher(state::Container &scope)
{
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    return registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
}

} // namespace

bool openOutsideRouteLink(state::Container &scope, const QUrl &url)
{
    // Refused schemes, such as `file`, return before the registry is read.
    if (!isOutsideRouteLink(url))
        return false;
    plugins::UrlLauncher *launcher = outsideLauncher(scope);
    return launcher && launcher->launch(url);
}

bool isOutsideContactLink(const QUrl &url)
{
    return isOutsideRouteLink(url) || (url.isValid() && url.scheme().toLower() == u"mailto");
}

bool openOutsideContactLink(state::Container &scope, const QUrl &url)
{
    plugins::UrlLauncher *launcher = outsideLauncher(scope);
    return isOutsideContactLink(url) && launcher && launcher->canLaunch(url)
        && launcher->launch(url);
}
