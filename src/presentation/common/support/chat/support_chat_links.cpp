/*
 * Decides where a link in the support chat leads and follows it. The two link functions sort a
 * text into an in-app location, a browser address or a default link when it fits neither;
 * followSupportChatLink() then acts on that kind. In-app links count only if the route predicate,
 * usually made by supportChatKnownRoutes(), accepts their path.
 */
#include "presentation/common/support/chat/support_chat_links.h"

#include "core/providers/platform_providers.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/support/chat/concierge_route.h"
#include "presentation/common/support/support_sidebar_provider.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "router/matcher.h"
#include "router/router.h"
#include "state/container.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Two leading slashes start an address with a host, not a path.
bool isInAppPath(const QString &text)
{
    return text.startsWith(u'/') && !text.startsWith(u"//"_s);
}

// Only the path is matched, while the link keeps the query. Without a predicate no route counts as
// known.
SupportChatLink inApp(const QString &location, const KnownRoute &isKnown)
{
    const QUrl uri(location, QUrl::StrictMode);
    if (!uri.isValid() || !isKnown || !isKnown(uri.path()))
        return {};
    return { SupportChatLink::Kind::InApp, location };
}

// Accepts web addresses with a host and mail addresses with a recipient; another scheme, or none
// as in "jobs/7", gives a default link.
SupportChatLink browser(const QString &address)
{
    const QUrl uri(address, QUrl::StrictMode);
    const QString scheme = uri.scheme().toLower();
    if (!uri.isValid())
        return {};
    if ((scheme == u"http"_s || scheme == u"https"_s) && !uri.host().isEmpty())
        return { SupportChatLink::Kind::Browser, address };
    if (scheme == u"mailto"_s && !uri.path().isEmpty())
        return { SupportChatLink::Kind::Browser, address };
    return {};
}

} // namespace

SupportChatLink supportChatRouteLink(const QString &route, const KnownRoute &isKnown)
{
    const QString trimmed = route.trimmed();
    if (trimmed.startsWith(u"mailto:"_s, Qt::CaseInsensitive))
        return browser(trimmed);
    const QString normalized = normalizeConciergeRoute(trimmed);
    if (normalized.startsWith(u"http://"_s) || normalized.startsWith(u"https://"_s))
        return browser(normalized);
    if (!isInAppPath(normalized))
        return {};
    return inApp(normalized, isKnown);
}

SupportChatLink supportChatMarkdownLink(const QString &target, const KnownRoute &isKnown)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (isInAppPath(trimmed))
        return supportChatRouteLink(trimmed, isKnown);
    // Unlike a route, an absolute address in a text keeps its host and opens in the browser.
    return browser(trimmed);
}

void followSupportChatLink(
    QWidget *context, state::Scope &scope, const SupportChatLink &link, const QVariant &extra)
{
    switch (link.kind) {
    case SupportChatLink::Kind::Nowhere:
        return;
    case SupportChatLink::Kind::Browser: {
        const plugins::Registry *registry = scope.read(pluginRegistryProvider);
        if (auto *launcher = registry
                ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher)
                : nullptr)
            launcher->launch(QUrl(link.location));
        return;
    }
    case SupportChatLink::Kind::InApp: {
        const QWidget *window = context ? context->window() : nullptr;
        // In a narrow window the sidebar is closed so that the page opened by the link can be
        // seen.
        if (window && window->width() < kSupportSidebarBesidePageFromWidth)
            scope.notifier(supportSidebarProvider)->close();
        if (router::Router *target = shellTargetRouter(context, scope))
            target->go(link.location, extra);
        return;
    }
    }
}

KnownRoute supportChatKnownRoutes(QWidget *context, state::Scope &scope)
{
    // The predicate can outlive the router and then answers false. It reads the routes at each
    // call, so later additions count.
    QPointer<router::Router> target = shellTargetRouter(context, scope);
    return [target](const QString &path) {
        return target && router::matchLocation(target->routes(), path).has_value();
    };
}
