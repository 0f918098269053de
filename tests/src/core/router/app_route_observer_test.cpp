/*
 * Checks which pages the route observer tells about pushes and pops. A real router is built with
 * the observer in its options, and a listener is subscribed with the router state of that moment,
 * which ties it to the page then on top. Pushing and popping fills the listener's list of words,
 * which is compared in order.
 */
#include "core/router/app_route_observer.h"

#include "router/router.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes down what it is told, as a page refreshing when it comes back would act on it.
class Listener final : public RouteAware {
public:
    void didPush() override { heard << u"push"_s; }
    void didPop() override { heard << u"pop"_s; }
    void didPushNext() override { heard << u"covered"_s; }
    void didPopNext() override { heard << u"visible again"_s; }
    QStringList heard;
};

router::PageBuilder label()
{
    return [](const router::RouteState &state) -> QWidget * {
        return new QLabel(state.matchedLocation);
    };
}

class AppRouteObserverTest : public testing::Test {
protected:
    AppRouteObserver observer;
    // The router is given the observer's address, so the observer must be declared before it and
    // outlive it.
    std::unique_ptr<router::Router> router = [this] {
        router::RouterOptions options;
        options.initialLocation = u"/projects/detail/1"_s;
        options.observers = { &observer };
        return std::make_unique<router::Router>(
            std::vector<router::Route> {
                { .path = u"/projects/detail/:id"_s, .builder = label() },
                { .path = u"/clients"_s, .builder = label() },
            },
            options);
    }();
};

TEST_F(AppRouteObserverTest, APageHearsWhenItIsCoveredAndVisibleAgain)
{
    Listener project;
    observer.subscribe(&project, router->state());
    auto opened = router->push(u"/clients"_s);
    Listener clients;
    // Subscribing after the push leaves that push unheard, so clients hears the pop alone.
    observer.subscribe(&clients, router->state());

    router->pop();

    EXPECT_EQ(project.heard, (QStringList { u"covered"_s, u"visible again"_s }));
    EXPECT_EQ(clients.heard, QStringList { u"pop"_s });
}

TEST_F(AppRouteObserverTest, AnotherRecordOfTheSameRouteIsAnotherPage)
{
    Listener first;
    observer.subscribe(&first, router->state());

    // The same pattern with id 2 is a separate page; telling pages apart by pattern alone would
    // mix its push and pop into the first page's list.
    auto opened = router->push(u"/projects/detail/2"_s);
    router->pop();

    EXPECT_EQ(first.heard, (QStringList { u"covered"_s, u"visible again"_s }))
        << "the second project's own push and pop are not the first page's";
}

TEST_F(AppRouteObserverTest, AnUnsubscribedPageHearsNothingMore)
{
    Listener project;
    observer.subscribe(&project, router->state());
    observer.subscribe(&project, router->state());
    auto covered = router->push(u"/clients"_s);
    router->pop();
    observer.unsubscribe(&project);

    auto again = router->push(u"/clients"_s);
    router->pop();

    EXPECT_EQ(project.heard, (QStringList { u"covered"_s, u"visible again"_s }))
        << "told once although subscribed twice, and not after leaving";
}

} // namespace
