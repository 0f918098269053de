/*
 * Exercises the router as a whole: redirects, page building, the page stack, history, shells,
 * transitions and clicks. A test makes a router from a table of routes, navigates it with calls
 * such as go, push, replace, pop, back and forward, and reads the outcome from state(),
 * currentPage() and the widgets under view(). Most pages carry their matched location as object
 * name, which is how the checks tell them apart. Builders and options hold references to counters,
 * flags and pointers of the test, so those are declared where they outlive the router.
 */
#include "router/router.h"

#include "support/wait.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using router::Route;
using router::RouteState;
using testsupport::awaitTask;

namespace {

// Counts the pages each route has built; a page is a label named after its matched location.
struct Builds {
    // Keyed by the route's pattern, so /versions/1 and /versions/2 both add to /versions/:id.
    QHash<QString, int> count;
};

// The builder keeps a reference to builds, which therefore has to live as long as the routes made
// with it.
router::PageBuilder page(Builds &builds)
{
    return [&builds](const RouteState &state) -> QWidget * {
        ++builds.count[state.fullPath];
        auto *label = new QLabel(state.matchedLocation);
        label->setObjectName(state.matchedLocation);
        return label;
    };
}

// A page that takes a new state of its route instead of being built again.
class RoutedLabel final : public QLabel, public router::RoutedPage {
public:
    // Goes through setRouteState, so the first state and later ones fill the label the same way.
    // No object name is set, and shownPage therefore gives an empty string for this page.
    explicit RoutedLabel(const RouteState &state) { setRouteState(state); }
    void setRouteState(const RouteState &state) override { setText(state.matchedLocation); }
};

// The layout makes the navigator a child of the frame, and inScaffold relies on that when it asks
// whether the current page lies beneath it.
QWidget *scaffold(const RouteState &, QWidget *navigator)
{
    auto *frame = new QWidget;
    frame->setObjectName(u"scaffold"_s);
    (new QVBoxLayout(frame))->addWidget(navigator);
    return frame;
}

// Several routes have just a redirect: /old is an alias, /a and /b point at each other, and
// /hop/:n leads to n + 1. From /hop/0 the chain runs to /hop/1, /hop/2 and on without repeating a
// location, so loop detection cannot end it and the limit has to.
std::vector<Route> routerTable(Builds &builds)
{
    return {
        Route{.path = u"/login"_s, .name = u"/login"_s, .builder = page(builds)},
        Route{.path = u"/old"_s, .redirect = [](const auto &) { return std::optional(u"/dashboard"_s); }},
        Route{.path = u"/a"_s, .redirect = [](const auto &) { return std::optional(u"/b"_s); }},
        Route{.path = u"/b"_s, .redirect = [](const auto &) { return std::optional(u"/a"_s); }},
        Route{.path = u"/hop/:n"_s, .redirect = [](const RouteState &state) {
            return std::optional(u"/hop/"_s + QString::number(state.pathParameters[u"n"_s].toInt() + 1));
        }},
        Route{.shell = scaffold,
              .routes = {
                  Route{.path = u"/dashboard"_s, .builder = page(builds)},
                  Route{.path = u"/clients"_s, .builder = page(builds),
                        .routes = {Route{.path = u"detail/:id"_s, .name = u"/clients/detail"_s,
                                         .builder = page(builds),
                                         .pageKey = [](const RouteState &state) {
                                             // The matched location is part of the key, so details
                                             // 1 and 2 get different keys and separate pages. The
                                             // router's own key is appended because it can differ
                                             // between two entries of one location, as it does
                                             // when a page is pushed.
                                             return state.matchedLocation + u"|"_s + state.pageKey;
                                         }}}},
                  Route{.path = u"/versions/:id"_s, .builder = page(builds)},
                  Route{.path = u"/routed/:id"_s, .builder = [](const RouteState &state) -> QWidget * {
                      return new RoutedLabel(state);
                  }},
              }},
    };
}

class RouterTest : public testing::Test {
protected:
    // The table has no route for /, so that start is replaced by /login; another start is kept as
    // given.
    router::Router make(router::RouterOptions options = {})
    {
        if (options.initialLocation == u"/"_s)
            options.initialLocation = u"/login"_s;
        // Returned as a temporary, the router is constructed directly in the caller's variable and
        // is neither copied nor moved.
        return router::Router(routerTable(_builds), std::move(options));
    }
    // An empty result can mean that there is no page or that the page has no object name.
    static QString shownPage(const router::Router &router)
    {
        return router.currentPage() ? router.currentPage()->objectName() : QString();
    }
    // Looks at the outermost stack first and then at the ancestry: the frame must be what the view
    // shows, and the current page must lie inside it. It relies on view() being a QStackedWidget.
    static bool inScaffold(const router::Router &router)
    {
        auto *view = qobject_cast<QStackedWidget *>(router.view());
        return view->currentWidget() && view->currentWidget()->objectName() == u"scaffold"_s
            && view->currentWidget()->isAncestorOf(router.currentPage());
    }

    // Belongs to the fixture, so it outlives the routers that are local to a test body and whose
    // builders count in it.
    Builds _builds;
};

TEST_F(RouterTest, GoShowsTheMatchWithItsParametersQueryAndExtra)
{
    auto router = make();
    router.go(u"/clients/detail/7?tab=files&tab=other"_s, QVariant(42));
    const RouteState &state = router.state();
    EXPECT_EQ(shownPage(router), u"/clients/detail/7"_s);
    EXPECT_EQ(state.fullPath, u"/clients/detail/:id"_s);
    EXPECT_EQ(state.name, u"/clients/detail"_s);
    EXPECT_EQ(state.pathParameters.value(u"id"_s), u"7"_s);
    // The query names tab twice: the lookup gives the first value, files, while location() below
    // still has both.
    EXPECT_EQ(state.queryParameters.value(u"tab"_s), u"files"_s);
    EXPECT_EQ(state.extra, QVariant(42));
    EXPECT_EQ(state.location(), u"/clients/detail/7?tab=files&tab=other"_s);
}

TEST_F(RouterTest, ShellRouteWrapsItsPagesOnly)
{
    auto router = make();
    EXPECT_FALSE(inScaffold(router));
    router.go(u"/dashboard"_s);
    EXPECT_TRUE(inScaffold(router));
    router.go(u"/login"_s);
    EXPECT_FALSE(inScaffold(router));
}

TEST_F(RouterTest, NestedMatchStacksTheParentWhichIsBuiltWhenRevealed)
{
    auto router = make();
    router.go(u"/clients/detail/7"_s);
    EXPECT_TRUE(router.canPop());
    // The list is already on the stack, as canPop() shows, yet it has no page; the count goes from
    // 0 to 1 when pop() reveals it.
    EXPECT_EQ(_builds.count.value(u"/clients"_s), 0);
    router.pop();
    EXPECT_EQ(shownPage(router), u"/clients"_s);
    EXPECT_EQ(_builds.count.value(u"/clients"_s), 1);
    EXPECT_FALSE(router.canPop());
}

TEST_F(RouterTest, PushGivesThePoppedResultAndKeepsThePageBelowAlive)
{
    auto router = make();
    router.go(u"/clients"_s);
    QWidget *list = router.currentPage();
    auto result = router.push(u"/clients/detail/3"_s);
    EXPECT_EQ(shownPage(router), u"/clients/detail/3"_s);
    EXPECT_EQ(router.state().location(), u"/clients/detail/3"_s);
    router.pop(QVariant(true));
    // Awaited after the pop because the task finishes when the pushed page leaves the stack, with
    // the value given to pop().
    EXPECT_EQ(awaitTask(std::move(result)), QVariant(true));
    EXPECT_EQ(router.currentPage(), list) << "going back restores the same page";
    EXPECT_EQ(_builds.count.value(u"/clients"_s), 1);
}

TEST_F(RouterTest, GoDropsPushedPagesAndTheirPushersGetNoResult)
{
    auto router = make();
    router.go(u"/clients"_s);
    auto result = router.push(u"/clients/detail/3"_s);
    router.go(u"/dashboard"_s);
    // The page is closed without a value, but the task still finishes, so its pusher is not left
    // waiting; what it gets is an invalid QVariant.
    EXPECT_FALSE(awaitTask(std::move(result)).isValid());
    EXPECT_FALSE(router.canPop());
}

TEST_F(RouterTest, ReplaceHandsThePendingPushToTheNewPage)
{
    auto router = make();
    router.go(u"/clients"_s);
    auto result = router.push(u"/clients/detail/3"_s);
    // Swaps the page on top and leaves the waiting task in place, so the push of detail 3 receives
    // the value popped from detail 4.
    router.replace(u"/clients/detail/4"_s);
    EXPECT_EQ(shownPage(router), u"/clients/detail/4"_s);
    router.pop(u"done"_s);
    EXPECT_EQ(awaitTask(std::move(result)), QVariant(u"done"_s));
    EXPECT_EQ(shownPage(router), u"/clients"_s);
}

TEST_F(RouterTest, PushingOneLocationTwiceGivesTwoPages)
{
    auto router = make();
    router.go(u"/clients"_s);
    auto first = router.push(u"/versions/1"_s);
    QWidget *bottom = router.currentPage();
    auto second = router.push(u"/versions/1"_s);
    EXPECT_NE(router.currentPage(), bottom);
    // A key equal to the pattern would let the second push be taken for the page already there, so
    // a pushed entry has a key of its own.
    EXPECT_NE(router.state().pageKey, u"/versions/:id"_s);
}

// Page keys: which navigation keeps a page and which builds it again.
struct KeyCase {
    const char *name;
    QString from;
    QString to;
    bool samePage;
};

class PageKeys : public RouterTest, public testing::WithParamInterface<KeyCase> { };

TEST_P(PageKeys, DecideWhetherAPageIsKept)
{
    auto router = make();
    router.go(GetParam().from);
    // The QPointer turns null when the page is deleted, so a new page that happens to get the same
    // address is not mistaken for the old one.
    QPointer<QWidget> before = router.currentPage();
    router.go(GetParam().to);
    EXPECT_EQ(router.currentPage() == before.data(), GetParam().samePage);
    // The routed page has no object name, so the name expected for it is empty.
    EXPECT_EQ(shownPage(router),
        router.state().matchedLocation.startsWith(u"/routed"_s) ? QString()
                                                                : router.state().matchedLocation);
}

// The second and third rows make the same kind of move, a new parameter in the same pattern. A
// plain label cannot take a new state and is built again, while RoutedLabel is handed the state
// and stays. In the last row the route's own pageKey changes with the record.
INSTANTIATE_TEST_SUITE_P(Table, PageKeys,
    testing::Values(KeyCase { "sameLocation", u"/versions/1"_s, u"/versions/1"_s, true },
        KeyCase { "plainPageNewParameterIsBuiltAgain", u"/versions/1"_s, u"/versions/2"_s, false },
        KeyCase { "routedPageTakesTheNewParameter", u"/routed/1"_s, u"/routed/2"_s, true },
        KeyCase { "keyedPageNewRecord", u"/clients/detail/1"_s, u"/clients/detail/2"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Redirects: the global one first, then the routes' own, with a limit and loop detection.
struct RedirectCase {
    const char *name;
    QString location;
    QString expectedLocation; // where the navigation ends
    QString expectedError; // the start of the error page's text, empty for none
};

class Redirects : public RouterTest, public testing::WithParamInterface<RedirectCase> { };

TEST_P(Redirects, EndWhereTheRulesSay)
{
    router::RouterOptions options;
    // Runs for locations without a route too: /guarded is not in the table and still ends at
    // /login. For /old?global=1 this rule answers /clients before the route's own alias to
    // /dashboard gets its turn.
    options.redirect = [](const RouteState &state) -> std::optional<QString> {
        if (state.matchedLocation == u"/guarded"_s)
            return u"/login?redirect=%2Fdashboard"_s;
        if (state.matchedLocation == u"/old"_s && state.queryParameters.contains(u"global"_s))
            return u"/clients"_s;
        return std::nullopt;
    };
    auto router = make(options);
    router.go(GetParam().location);
    EXPECT_EQ(router.state().location(), GetParam().expectedLocation);
    EXPECT_TRUE(router.state().error.startsWith(GetParam().expectedError))
        << router.state().error.toStdString();
    // A text starts with the empty string whatever it holds, so the check above says nothing for a
    // row that expects no error; this one requires that the error is then really empty.
    EXPECT_EQ(router.state().error.isEmpty(), QString(GetParam().expectedError).isEmpty());
}

// A failed navigation keeps the location first asked for and not the last one reached: the chain
// from /hop/0 goes through many others, but the state still says /hop/0.
INSTANTIATE_TEST_SUITE_P(Table, Redirects,
    testing::Values(RedirectCase { "none", u"/dashboard"_s, u"/dashboard"_s, {} },
        RedirectCase { "routeAlias", u"/old"_s, u"/dashboard"_s, {} },
        RedirectCase { "globalBeforeRoute", u"/old?global=1"_s, u"/clients"_s, {} },
        RedirectCase {
            "globalOnUnknownPath", u"/guarded"_s, u"/login?redirect=%2Fdashboard"_s, {} },
        RedirectCase { "loop", u"/a"_s, u"/a"_s, u"redirect loop detected: /a => /b => /a"_s },
        RedirectCase { "overTheLimit", u"/hop/0"_s, u"/hop/0"_s, u"too many redirects"_s },
        RedirectCase { "notFound", u"/nowhere"_s, u"/nowhere"_s, u"no route for location"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RouterTest, TheErrorPageComesFromTheBuilder)
{
    router::RouterOptions options;
    options.errorBuilder = [](const RouteState &state) -> QWidget * {
        auto *label = new QLabel(state.error);
        label->setObjectName(u"notFound"_s);
        return label;
    };
    auto router = make(options);
    router.go(u"/nowhere"_s);
    EXPECT_EQ(shownPage(router), u"notFound"_s);
    // The key of an error page is this fixed text, not the pattern of a route, as none matched.
    EXPECT_EQ(router.state().pageKey, u"route-not-found"_s);
}

TEST_F(RouterTest, RefreshRunsTheRedirectAgain)
{
    bool signedIn = false;
    router::RouterOptions options;
    // The flag is captured by reference, so a later run of the rule sees its new value. The two
    // conditions exclude each other, and neither target is redirected again under the same flag,
    // so the rule cannot loop.
    options.redirect = [&signedIn](const RouteState &state) -> std::optional<QString> {
        if (!signedIn && state.matchedLocation != u"/login"_s)
            return u"/login"_s;
        if (signedIn && state.matchedLocation == u"/login"_s)
            return u"/dashboard"_s;
        return std::nullopt;
    };
    auto router = make(options);
    router.go(u"/clients"_s);
    EXPECT_EQ(shownPage(router), u"/login"_s);
    // Changing the flag tells the router nothing; the page changes when refresh() puts the current
    // location through the rule again.
    signedIn = true;
    router.refresh();
    EXPECT_EQ(shownPage(router), u"/dashboard"_s);
    // Signed in and on /dashboard, the rule has no answer, so a repeated refresh() stays where it
    // is.
    router.refresh();
    EXPECT_EQ(shownPage(router), u"/dashboard"_s);
}

class RecordingObserver final : public router::RouteObserver {
public:
    void didPush(const RouteState &route, const RouteState *) override
    {
        events.append(u"push "_s + route.matchedLocation);
    }
    void didPop(const RouteState &route, const RouteState *previous) override
    {
        // Reads previous without a test, as a pop reveals a page that was below.
        events.append(u"pop "_s + route.matchedLocation + u" to "_s + previous->matchedLocation);
    }
    void didReplace(const RouteState &route, const RouteState &old) override
    {
        events.append(u"replace "_s + old.matchedLocation + u" by "_s + route.matchedLocation);
    }
    QStringList events;
};

TEST_F(RouterTest, ObserversHearPushPopAndReplace)
{
    RecordingObserver observer;
    router::RouterOptions options;
    // The options take a plain pointer, so the observer is declared before the router and outlives
    // it.
    options.observers = { &observer };
    auto router = make(options);
    router.go(u"/clients"_s);
    auto result = router.push(u"/clients/detail/1"_s);
    router.replace(u"/clients/detail/2"_s);
    router.pop();
    // The initial location is reported as a push, made before the test calls go(). A go() from one
    // single page to another counts as a replace, just as replace() itself does, and the pop names
    // the page it uncovers.
    EXPECT_EQ(observer.events,
        (QStringList { u"push /login"_s, u"replace /login by /clients"_s,
            u"push /clients/detail/1"_s, u"replace /clients/detail/1 by /clients/detail/2"_s,
            u"pop /clients/detail/2 to /clients"_s }));
}

TEST_F(RouterTest, TwoRoutersOverOneTableKeepTheirOwnStacksAndShells)
{
    const auto routes = routerTable(_builds);
    router::RouterOptions first;
    first.initialLocation = u"/dashboard"_s;
    router::RouterOptions second;
    // A nested start also puts its parent on the stack, which is what gives tab.pop() a page to
    // return to.
    second.initialLocation = u"/clients/detail/5"_s;
    router::Router main(routes, first);
    router::Router tab(routes, second);
    EXPECT_EQ(shownPage(main), u"/dashboard"_s);
    EXPECT_EQ(shownPage(tab), u"/clients/detail/5"_s);
    EXPECT_TRUE(inScaffold(main));
    EXPECT_TRUE(inScaffold(tab));
    // Both routers call the same shell function from the shared table, so each has to keep the
    // frame it got for itself; one shared frame could not stand in two views.
    EXPECT_NE(main.view()->findChild<QWidget *>(u"scaffold"_s),
        tab.view()->findChild<QWidget *>(u"scaffold"_s));
    tab.pop();
    EXPECT_EQ(shownPage(main), u"/dashboard"_s);
    EXPECT_FALSE(main.canPop());
}

struct TransitionCase {
    const char *name;
    const char *from;
    const char *to;
    // The area the change is shown in and the page shown when it runs; empty: it does not run.
    const char *shown;
};

class PageTransitions : public RouterTest, public testing::WithParamInterface<TransitionCase> { };

TEST_P(PageTransitions, RunOverTheAreaThatChanges)
{
    const TransitionCase &c = GetParam();
    router::RouterOptions options;
    // The start is reached in the constructor, before a transition is set, so the move to c.to is
    // the one that can be recorded.
    options.initialLocation = QString::fromLatin1(c.from);
    auto router = make(options);
    // Adding the view to its layout makes the window its parent, so the view is deleted with the
    // window, before the router, which was declared earlier.
    QWidget window;
    (new QVBoxLayout(&window))->addWidget(router.view());
    // A transition runs just for a view that is on screen, so the window is shown before
    // navigating.
    window.show();
    QStringList calls;
    // The current page is read inside the callback, which shows that the new page is already in
    // place when the transition runs. The leaving picture must have the size of the area it
    // covers.
    router.setPageTransition({ .run = [&](QWidget *area, const QPixmap &leaving, const QPixmap &) {
        EXPECT_EQ(leaving.size(), area->size());
        calls.append(area->objectName() + u' ' + shownPage(router));
    } });
    router.go(QString::fromLatin1(c.to));
    EXPECT_EQ(calls.join(u", "_s), QString::fromLatin1(c.shown));
}

// Crossing the edge of the shell changes routerNavigator, the outer area. A move inside the shell
// changes shellNavigator alone, so the scaffold around it takes no part in the transition. Going
// to the page already shown calls nothing, and the joined list is empty.
INSTANTIATE_TEST_SUITE_P(Changes, PageTransitions,
    testing::Values(
        TransitionCase { "intoTheShell", "/login", "/dashboard", "routerNavigator /dashboard" },
        TransitionCase { "withinTheShell", "/dashboard", "/clients", "shellNavigator /clients" },
        TransitionCase {
            "toANestedPage", "/clients", "/clients/detail/3", "shellNavigator /clients/detail/3" },
        TransitionCase { "outOfTheShell", "/clients", "/login", "routerNavigator /login" },
        TransitionCase { "toTheSamePage", "/clients", "/clients", "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RouterTest, PagesOfAViewNotOnScreenChangeWithoutTransition)
{
    auto router = make();
    int calls = 0;
    router.setPageTransition(
        { .run = [&calls](QWidget *, const QPixmap &, const QPixmap &) { ++calls; } });
    router.go(u"/dashboard"_s);
    EXPECT_EQ(calls, 0);
}

} // namespace

namespace {

// Back and forward walk the places shown, as a browser's buttons do: a stacked page closes
// first, then earlier go()s come back; forward undoes back until something else is opened.
TEST_F(RouterTest, BackAndForwardWalkWhatWasShown)
{
    auto router = make();
    EXPECT_FALSE(router.canGoBack());
    router.go(u"/dashboard"_s);
    router.go(u"/clients/detail/7?tab=files"_s);
    router.back(); // closes the detail over its list
    EXPECT_EQ(shownPage(router), u"/clients"_s);
    router.back();
    EXPECT_EQ(shownPage(router), u"/dashboard"_s);
    router.back();
    EXPECT_EQ(shownPage(router), u"/login"_s);
    EXPECT_FALSE(router.canGoBack());

    // Forward retraces the steps one at a time: /dashboard, then the list alone as back() had
    // uncovered it, then the detail with its query.
    router.forward();
    EXPECT_EQ(shownPage(router), u"/dashboard"_s);
    router.forward();
    EXPECT_EQ(shownPage(router), u"/clients"_s);
    router.forward();
    EXPECT_EQ(router.state().location(), u"/clients/detail/7?tab=files"_s);
    EXPECT_FALSE(router.canGoForward());
    // Walking again gives the same places, with no step repeated.
    router.back();
    router.back();
    EXPECT_EQ(shownPage(router), u"/dashboard"_s);
}

TEST_F(RouterTest, APushedPageComesBackOnTopAndANewPlaceEndsTheWayForward)
{
    auto router = make();
    router.go(u"/clients"_s);
    auto pushed = router.push(u"/versions/4"_s);
    router.back();
    // Going back closes the pushed page without a value, so its task ends with an invalid
    // QVariant. It has already finished when forward() puts the page on top again.
    EXPECT_FALSE(awaitTask(std::move(pushed)).isValid());
    EXPECT_EQ(shownPage(router), u"/clients"_s);
    router.forward();
    EXPECT_EQ(shownPage(router), u"/versions/4"_s);
    EXPECT_TRUE(router.canPop());
    router.back();
    EXPECT_EQ(shownPage(router), u"/clients"_s);

    router.go(u"/dashboard"_s);
    EXPECT_FALSE(router.canGoForward());
    router.forward(); // nothing ahead: stays
    EXPECT_EQ(shownPage(router), u"/dashboard"_s);
}

} // namespace

namespace {

// A page that answers "may I close?" as told and counts the questions.
class GuardedLabel final : public QLabel, public router::ClosablePage {
public:
    bool mayClose() override
    {
        ++asked;
        return allow;
    }
    // Refuses until the test says otherwise.
    bool allow = false;
    int asked = 0;
};

std::vector<Route> guardedTable(QPointer<GuardedLabel> &form)
{
    const auto plain = [](const RouteState &state) -> QWidget * {
        auto *label = new QLabel(state.matchedLocation);
        label->setObjectName(state.matchedLocation);
        return label;
    };
    return {
        Route { .path = u"/list"_s,
            .builder = plain,
            .routes = { Route { .path = u"form"_s,
                .builder = [&form](const RouteState &) -> QWidget * {
                    // The test reaches the page through this pointer, which is set when the
                    // builder runs and turns null once the page is deleted.
                    form = new GuardedLabel;
                    form->setObjectName(u"/list/form"_s);
                    return form;
                } } } },
        Route { .path = u"/other"_s, .builder = plain },
    };
}

// Every way of leaving a page that refuses leaves the stack and the history as they were; the
// same ways go through once it agrees, and a navigation that keeps the page never asks.
TEST(RouterClosablePage, HoldsBackEveryNavigationThatWouldCloseIt)
{
    QPointer<GuardedLabel> form;
    router::RouterOptions options;
    options.initialLocation = u"/other"_s;
    router::Router router(guardedTable(form), options);
    const auto shown = [&router] { return router.currentPage()->objectName(); };

    router.go(u"/list/form"_s);
    ASSERT_TRUE(form);
    // The location is the one already shown, so the page is kept and the question is not asked;
    // the count below starts from 0.
    router.go(u"/list/form"_s);
    EXPECT_EQ(form->asked, 0);

    router.go(u"/other"_s);
    router.pop();
    router.back();
    router.replace(u"/other"_s);
    // Four attempts, one question each: a refused navigation must not ask twice or try another way
    // out.
    EXPECT_EQ(form->asked, 4);
    EXPECT_EQ(shown(), u"/list/form"_s);
    // A refused back() must not leave a step ahead, or forward() would lead to a page that was
    // never left.
    EXPECT_FALSE(router.canGoForward());

    form->allow = true;
    // Now that the page agrees, back() closes the form over its list, and the closed form becomes
    // the step ahead.
    router.back();
    EXPECT_EQ(shown(), u"/list"_s);
    EXPECT_TRUE(router.canGoForward());
}

// Closing the whole stack asks the page that refuses and closes nothing itself.
TEST(RouterClosablePage, ClosingEveryPageAsksTheOneThatMayRefuse)
{
    QPointer<GuardedLabel> form;
    router::RouterOptions options;
    options.initialLocation = u"/list/form"_s;
    router::Router router(guardedTable(form), options);
    // The initial location is shown by the constructor, so the builder has already run and set the
    // pointer.
    ASSERT_TRUE(form);
    EXPECT_FALSE(router.mayCloseAll());
    EXPECT_EQ(form->asked, 1);
    EXPECT_EQ(router.currentPage(), form.data());
    form->allow = true;
    EXPECT_TRUE(router.mayCloseAll());
    // The page stays even after a yes: the call gives an answer, and the closing is left to the
    // caller.
    EXPECT_EQ(router.currentPage(), form.data());
}

// A router made with the first routes of its table takes the whole table once, when it meets a
// location outside them or is told to; the page shown before stays the same widget.
class RouterWholeTable : public RouterTest {
protected:
    router::Router makeWithFirstRoutes(const QString &initialLocation)
    {
        router::RouterOptions options;
        options.initialLocation = initialLocation;
        // Hands over the full table, which contains /login again with a builder that uses the same
        // counter. Counting the calls lets the tests show that the table is taken once.
        options.wholeTable = [this] {
            ++_wholeTables;
            return routerTable(_builds);
        };
        return router::Router(
            { Route { .path = u"/login"_s, .builder = page(_builds) } }, std::move(options));
    }

    int _wholeTables = 0;
};

TEST_F(RouterWholeTable, ALocationOutsideTheFirstRoutesTakesTheWholeTableOnce)
{
    auto router = makeWithFirstRoutes(u"/login"_s);
    EXPECT_EQ(_wholeTables, 0);
    router.go(u"/clients/detail/7"_s);
    EXPECT_EQ(_wholeTables, 1);
    EXPECT_EQ(router.currentPage()->objectName(), u"/clients/detail/7"_s);
    // With the whole table in place an unknown location is just an error, and complete() has
    // nothing left to take, so neither raises the count.
    router.go(u"/nowhere"_s);
    router.complete();
    EXPECT_EQ(_wholeTables, 1);
    // The name is known from the whole table alone; the first routes hold just /login.
    EXPECT_EQ(router.namedLocation(u"/clients/detail"_s, { { u"id"_s, u"9"_s } }),
        u"/clients/detail/9"_s);
}

// The page shown before the whole table came is kept by a navigation to its own location, as it
// is by any: a sign-in page keeps what was typed into it.
TEST_F(RouterWholeTable, ThePageShownBeforeIsKeptAfterwards)
{
    auto router = makeWithFirstRoutes(u"/login?from=link"_s);
    const QPointer<QWidget> shown = router.currentPage();
    ASSERT_TRUE(shown);
    router.complete();
    EXPECT_EQ(_wholeTables, 1);
    router.refresh();
    router.go(u"/login?from=link"_s);
    // The whole table brings a /login route of its own, and the widget built by the earlier one
    // still has to serve it. The count of 1 rules out a second page that was built and dropped.
    EXPECT_EQ(router.currentPage(), shown.data());
    EXPECT_EQ(_builds.count[u"/login"_s], 1);
    router.go(u"/dashboard"_s);
    EXPECT_TRUE(inScaffold(router));
}

} // namespace

namespace {

// Each page is one button filling the window, named after its page; pressing the list's opens
// the quote, as a billing card's row opens a quote whose deposit button stands where it was.
std::vector<Route> pressTable(QStringList &pressed, router::Router *&shown)
{
    // Makes a builder for one page. name and opens are copied into it and into the click handler,
    // as both run after this call has returned. pressed and shown stay references, so the handler
    // sees the router that the test stores later.
    const auto button = [&pressed, &shown](const QString &name, const QString &opens) {
        return [&pressed, &shown, name, opens](const RouteState &) -> QWidget * {
            auto *page = new QWidget;
            auto *button = new QPushButton(name, page);
            button->setObjectName(name);
            (new QVBoxLayout(page))->addWidget(button);
            // The page is the context object of the connection, so the handler is disconnected
            // when the page is deleted.
            QObject::connect(button, &QPushButton::clicked, page, [&pressed, &shown, name, opens] {
                pressed << name;
                if (!opens.isEmpty())
                    shown->go(opens);
            });
            return page;
        };
    };
    return {
        Route { .path = u"/list"_s,
            .name = u"/list"_s,
            .builder = button(u"openQuote"_s, u"/quote"_s) },
        Route { .path = u"/quote"_s,
            .name = u"/quote"_s,
            .builder = button(u"recordDeposit"_s, QString()) },
    };
}

} // namespace

// A double click on what opens a page: the first click opens it, the second presses nothing on
// it. A double click on a page that stays reaches its button, and a later click on the new page
// presses it.
TEST(RouterClicks, AClickThatOpensAPagePressesNothingOnThePageItOpens)
{
    QStringList pressed;
    router::Router *shown = nullptr;
    router::RouterOptions options;
    options.initialLocation = u"/list"_s;
    router::Router router(pressTable(pressed, shown), options);
    // The table has to exist before the router, so the pointer its click handlers use can be
    // filled in only now, ahead of the first click.
    shown = &router;
    QWidget window;
    (new QVBoxLayout(&window))->addWidget(router.view());
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *open = window.findChild<QPushButton *>(u"openQuote"_s);
    ASSERT_NE(open, nullptr);
    // As the window system gives them: press, release, press and release, the second press a
    // double click.
    const auto inWindow
        = [&window](QWidget *widget) { return widget->mapTo(&window, widget->rect().center()); };
    // The events go to the window and not to a widget, so Qt looks for the widget under the point
    // at each press. That is how the second press could meet the button of the page just opened.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inWindow(open));
    ASSERT_TRUE(testsupport::waitUntil([&] { return router.state().fullPath == u"/quote"_s; }));
    // Work still queued is run before the check, so a press delivered late would be in the list by
    // then.
    testsupport::runQueuedWork();
    EXPECT_EQ(pressed, QStringList { u"openQuote"_s });

    auto *record = window.findChild<QPushButton *>(u"recordDeposit"_s);
    ASSERT_NE(record, nullptr);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow(record));
    EXPECT_EQ(pressed, (QStringList { u"openQuote"_s, u"recordDeposit"_s }));
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inWindow(record));
    // One press from the single click and two from the double click make 3, as a button treats the
    // second press of a double click like another press.
    EXPECT_EQ(pressed.count(u"recordDeposit"_s), 3) << pressed.join(u',').toStdString();
}
