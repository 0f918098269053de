/*
 * Maps route keys to screen builders in one process-wide table, filled on registration and read
 * when a page is built.
 */
#include "core/router/screen_registry.h"

#include "core/router/placeholder_page.h"

#include <QHash>

namespace {

QHash<QString, router::PageBuilder> &builders()
{
    static QHash<QString, router::PageBuilder> registered;
    return registered;
}

} // namespace

void ScreenRegistry::registerScreen(const QString &routeKey, router::PageBuilder builder)
{
    // Registering a key again replaces its earlier builder.
    builders().insert(routeKey, std::move(builder));
}

void ScreenRegistry::unregisterScreen(const QString &routeKey)
{
    builders().remove(routeKey);
}

QWidget *ScreenRegistry::build(const QString &routeKey, const router::RouteState &state)
{
    const auto builder = builders().constFind(routeKey);
    // An unregistered key still yields a widget, so navigation has something to show.
    if (builder != builders().constEnd())
        return (*builder)(state);
    return new PlaceholderPage(routeKey, state);
}
