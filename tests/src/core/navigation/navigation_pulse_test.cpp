/*
 * Checks that a NavigationPulse registered as a router observer knows the topmost route and
 * signals its changes. The fixture starts a router at /a, and the test moves it by push, replace,
 * pop and go, reading the pulse after each step.
 */
#include "core/navigation/navigation_pulse.h"

#include "router/router.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace navigationpulsetest {

class NavigationPulseTest : public testing::Test {
protected:
    NavigationPulseTest()
    {
        const router::PageBuilder page = [](const router::RouteState &state) -> QWidget * {
            return new QLabel(state.uri.path());
        };
        router::RouterOptions options;
        options.initialLocation = u"/a"_s;
        // Set before the router is built, so the pulse can learn of the initial route too.
        options.observers = { &pulse };
        mainRouter = std::make_unique<router::Router>(
            std::vector<router::Route> { router::Route { .path = u"/a"_s, .builder = page },
                router::Route { .path = u"/b"_s, .builder = page },
                router::Route { .path = u"/c"_s, .builder = page } },
            options);
    }

    [[nodiscard]] QString top() const
    {
        return pulse.topRoute() ? pulse.topRoute()->uri.path() : QString();
    }

    // Declared before the router that is given its address, so it is destroyed after it.
    NavigationPulse pulse;
    std::unique_ptr<router::Router> mainRouter;
};

TEST_F(NavigationPulseTest, FollowsTheTopmostRouteAndTellsEveryChange)
{
    EXPECT_EQ(top(), u"/a"_s);
    // Starts after the initial route, so the count covers push, replace, pop and go: 4.
    QSignalSpy changes(&pulse, &NavigationPulse::changed);
    auto pushed = mainRouter->push(u"/b"_s);
    EXPECT_EQ(top(), u"/b"_s);
    mainRouter->replace(u"/c"_s);
    EXPECT_EQ(top(), u"/c"_s);
    mainRouter->pop();
    EXPECT_EQ(top(), u"/a"_s) << "popping leaves the route below on top";
    mainRouter->go(u"/b"_s);
    EXPECT_EQ(top(), u"/b"_s);
    EXPECT_EQ(changes.count(), 4);
}

} // namespace navigationpulsetest
