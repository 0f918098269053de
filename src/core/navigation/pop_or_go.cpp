/*
 * Finds the widget's router and either pops with the result or goes to the fallback, which drops
 * the result.
 */
#include "core/navigation/pop_or_go.h"

#include "core/navigation/router_of.h"

#include "router/router.h"

void popOrGo(const QWidget *context, const QString &fallback, const QVariant &result)
{
    router::Router *router = routerOf(context);
    // Release builds drop the assertion; there the null check below makes the call do nothing.
    Q_ASSERT_X(router, "popOrGo", "the widget is not on a router's page");
    if (!router)
        return;
    if (router->canPop())
        router->pop(result);
    else
        router->go(fallback);
}
