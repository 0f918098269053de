/*
 * Checks how a page closes: popOrGo pops when another page lies beneath, handing back a result,
 * and otherwise goes to the fallback path. routerOf is checked on a shown page and on a loose
 * widget. makeRouter gives each test its own attached router with two pages.
 */
#include "core/navigation/pop_or_go.h"

#include "core/navigation/router_of.h"

#include "router/router.h"
#include "support/printers.h"
#include "support/wait.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

router::Route pageAt(const QString &path)
{
    router::Route route;
    route.path = path;
    route.name = path;
    route.builder = [](const router::RouteState &) { return new QWidget; };
    return route;
}

std::unique_ptr<router::Router> makeRouter(const QString &initial)
{
    router::RouterOptions options;
    options.initialLocation = initial;
    auto router = std::make_unique<router::Router>(
        std::vector { pageAt(u"/clients"_s), pageAt(u"/clients/create"_s) }, options);
    attachRouter(*router);
    return router;
}

TEST(PopOrGo, FormOnTopOfAListClosesAndHandsTheResultBack)
{
    const auto router = makeRouter(u"/clients"_s);
    // The task finishes once the pushed page is popped, and its value is the true passed to
    // popOrGo.
    auto pushed = router->push(u"/clients/create"_s);
    popOrGo(router->currentPage(), u"/clients"_s, true);
    const QVariant result = testsupport::awaitTask(std::move(pushed));
    EXPECT_EQ(result, QVariant(true));
    EXPECT_EQ(router->state().location(), u"/clients"_s);
}

TEST(PopOrGo, FormReachedByALinkGoesToItsFallback)
{
    const auto router = makeRouter(u"/clients/create"_s);
    popOrGo(router->currentPage(), u"/clients"_s, true);
    EXPECT_EQ(router->state().location(), u"/clients"_s);
    // The form was replaced, not covered: with the fallback pushed on top of it, canPop would be
    // true.
    EXPECT_FALSE(router->canPop());
}

TEST(RouterOf, FindsTheRouterOfAPageOnlyWhileItIsShownByIt)
{
    const auto router = makeRouter(u"/clients"_s);
    EXPECT_EQ(routerOf(router->currentPage()), router.get());
    // This widget is not a page of the router, so the lookup gives null.
    QWidget stray;
    EXPECT_EQ(routerOf(&stray), nullptr);
}

} // namespace
