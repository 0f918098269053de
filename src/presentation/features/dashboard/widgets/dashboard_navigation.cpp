/*
 * Opens a location from any dashboard widget through the router found around that widget.
 */
#include "presentation/features/dashboard/widgets/dashboard_navigation.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"

void openFromDashboard(const QWidget *from, const QString &location)
{
    if (router::Router *router = routerOf(from))
        pushPage(*router, location);
}
