/*
 * Keeps a stack of pages and shows the top one, inside its shell's navigator when its route sits
 * in a shell. A navigation first resolves its location through the redirects to a match or an
 * error, then turns that into pages, changes the stack and calls show, which builds the top widget
 * if needed. go swaps the whole stack but reuses pages with the same key and route, while push
 * adds one page and waits for its completion. Whoever changes the stack calls leaving() first,
 * because the transition needs a picture of the view as it was.
 */
#include "router/router.h"

#include "router/opening_click_guard.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <coroutine>

using namespace Qt::StringLiterals;

namespace router {

void Router::Completion::complete(const QVariant &value)
{
    if (done)
        return;
    // The first result wins: a later call changes nothing. Both fields are set before the waiter
    // is scheduled, and the exchange empties the handle so it is resumed once at most.
    done = true;
    result = value;
    // Resumed from the event loop, so the pusher never runs inside the router's own call.
    if (const auto handle = std::exchange(waiter, {}))
        QTimer::singleShot(0, [handle] { handle.resume(); });
}

namespace {

// Plain pointers only: GCC 12 destroys non-trivial temporaries of a co_await operand twice.
struct CompletionAwaiter {
    // These point into the Completion, which the waiting coroutine keeps alive through its own
    // shared pointer. If the page has already closed, await_ready is true and the coroutine does
    // not suspend.
    bool *done;
    std::coroutine_handle<> *waiter;
    bool await_ready() const noexcept { return *done; }
    void await_suspend(std::coroutine_handle<> handle) const { *waiter = handle; }
    void await_resume() const noexcept { }
};

QString errorText(const QStringList &locations, const char *what)
{
    // Reads like "redirect loop detected: /a => /b => /a".
    return QString::fromLatin1(what) + u": "_s + locations.join(u" => "_s);
}

QWidget *defaultErrorPage(const RouteState &state)
{
    auto *label = new QLabel(state.error);
    label->setObjectName(u"routeErrorPage"_s);
    return label;
}

// What `widget` and its children draw, transparent where they draw nothing.
QPixmap pictureOf(QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    // The pixmap is sized in device pixels, so a widget 200 wide at ratio 2 gets 400; the ratio
    // set next lets painting go on in the widget's own units.
    QPixmap picture(widget->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget->render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

} // namespace

Router::Router(std::vector<Route> routes, RouterOptions options, QObject *parent)
    : QObject(parent)
    , _routes(std::move(routes))
    , _options(std::move(options))
    , _view(new QStackedWidget)
{
    _view->setObjectName(u"routerNavigator"_s);
    // The second click of a double click that opened a page presses nothing on it.
    new OpeningClickGuard(_view);
    // Has to come before go below, which may already need the error page for the initial location.
    if (!_options.errorBuilder)
        _options.errorBuilder = defaultErrorPage;
    go(_options.initialLocation);
}

Router::~Router()
{
    // Pushers still waiting get an empty result. They resume from the event loop, after the router
    // is gone.
    for (Page &page : _pages) {
        if (page.completion)
            page.completion->complete({});
    }
    // The view is made without a parent; once a window has adopted it, that parent deletes it.
    if (_view && !_view->parent())
        delete _view;
}

QWidget *Router::view() const
{
    return _view;
}

const RouteState &Router::state() const
{
    return _pages.empty() ? _empty : _pages.back().state;
}

QWidget *Router::currentPage() const
{
    return _pages.empty() ? nullptr : _pages.back().widget.data();
}

bool Router::canPop() const
{
    return _pages.size() > 1;
}

QString Router::namedLocation(const QString &name, const QHash<QString, QString> &pathParameters,
    const QList<std::pair<QString, QString>> &query) const
{
    return router::namedLocation(_routes, name, pathParameters, query);
}

RouteState Router::baseState(const QUrl &uri, const QVariant &extra) const
{
    RouteState state;
    state.uri = uri;
    state.matchedLocation = uri.path();
    state.extra = extra;
    const QUrlQuery query(uri);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        // insert would overwrite, so the check is what keeps the first value: "?a=1&a=2" gives
        // "1".
        if (!state.queryParameters.contains(key))
            state.queryParameters.insert(key, value);
    }
    return state;
}

// Each level gets the whole uri and all the match's parameters, so a parent page also sees those
// of its child. Only the matched location, pattern and name are the level's own.
RouteState Router::stateFor(
    const Match &match, const MatchLevel &level, const QUrl &uri, const QVariant &extra) const
{
    RouteState state = baseState(uri, extra);
    state.matchedLocation = level.matchedLocation;
    state.fullPath = level.fullPath;
    state.name = level.route->name;
    state.pathParameters = match.pathParameters;
    return state;
}

// Follows redirects until a location stays put, then gives its match, or an error with the uri to
// show it under. A redirect to the current location counts as none.
Router::Resolution Router::resolve(QString location, const QVariant &extra)
{
    // A failed redirect chain reports the location the user asked for.
    const QUrl requested(location);
    QStringList visited { location };
    while (true) {
        const QUrl uri(location);
        auto match = matchLocation(_routes, uri.path());
        // The first table may be only a part. A location it lacks brings in the whole table, and
        // the match is made again because complete() replaces _routes.
        if (!match && _options.wholeTable) {
            complete();
            match = matchLocation(_routes, uri.path());
        }
        std::optional<QString> next;
        // The general redirect runs for unmatched locations too, with a state that has no route
        // data, so it can send them elsewhere before they become an error.
        if (_options.redirect) {
            const RouteState top = match ? stateFor(*match, match->levels.back(), uri, extra)
                                         : baseState(uri, extra);
            next = _options.redirect(top);
        }
        // The routes' own redirects are asked only when the general one lets the location stand,
        // from the outermost level inwards; the first to name another location ends the search.
        if ((!next || *next == location) && match) {
            next.reset();
            for (const MatchLevel &level : match->levels) {
                if (level.route->redirect)
                    next = level.route->redirect(stateFor(*match, level, uri, extra));
                if (next && *next != location)
                    break;
                next.reset();
            }
        }
        if (!next || *next == location) {
            if (!match)
                return { std::nullopt, uri, u"no route for location: "_s + location };
            // Reached by a redirect-only route whose redirect let the navigation through. Refusing
            // it here means that a match given back has at least one page to build.
            if (!match->levels.back().route->builder)
                return { std::nullopt, uri,
                    u"the route of location builds no page: "_s + location };
            return { match, uri, {} };
        }
        visited.append(*next);
        // The start is in the list as well, so going back to it counts: "/a", "/b", "/a" stops at
        // the second "/a".
        if (visited.count(*next) > 1)
            return { std::nullopt, requested, errorText(visited, "redirect loop detected") };
        // The size less one is the number of redirects followed: with a limit of 5, the sixth
        // fails.
        if (visited.size() - 1 > _options.redirectLimit)
            return { std::nullopt, requested, errorText(visited, "too many redirects") };
        location = *next;
    }
}

// Gives one page for an error, otherwise one for each level with a builder, parents first. The
// list is not empty for anything resolve returns. No widgets are made here, so callers can use the
// list just to ask whether the shown pages may close.
std::vector<Router::Page> Router::pagesFor(const Resolution &resolution, const QVariant &extra)
{
    if (!resolution.match) {
        Page page;
        page.builder = _options.errorBuilder;
        page.state = baseState(resolution.uri, extra);
        page.state.error = resolution.error;
        page.key = u"route-not-found"_s;
        page.state.pageKey = page.key;
        return { page };
    }
    std::vector<Page> pages;
    const Match &match = *resolution.match;
    for (const MatchLevel &level : match.levels) {
        if (!level.route->builder)
            continue;
        Page page;
        page.route = level.route;
        page.shell = level.shell;
        page.builder = level.route->builder;
        page.state = stateFor(match, level, resolution.uri, extra);
        page.state.pageKey = level.fullPath;
        // The default key is the pattern, not the location: "/clients/detail/7" and
        // "/clients/detail/8" share "/clients/detail/:id", so setPages can hand one page on to the
        // other.
        page.key = level.route->pageKey ? level.route->pageKey(page.state) : level.fullPath;
        pages.push_back(std::move(page));
    }
    return pages;
}

// Takes just the last level, without its parents. The growing number keeps two pushes of one route
// apart, as in "/clients/detail/:id#1" and "/clients/detail/:id#2", unless the route makes its own
// key.
Router::Page Router::pushedPage(const Resolution &resolution, const QVariant &extra)
{
    Page page = pagesFor(resolution, extra).back();
    if (page.route) {
        page.state.pageKey = page.state.fullPath + u"#"_s + QString::number(++_pushCount);
        page.key = page.route->pageKey ? page.route->pageKey(page.state) : page.state.pageKey;
    }
    page.completion = std::make_shared<Completion>();
    return page;
}

void Router::go(const QString &location, const QVariant &extra)
{
    const Resolution resolution = resolve(location, extra);
    // Asked before anything changes, so a page that refuses to close leaves the stack and both
    // histories as they were.
    if (!mayReplaceWith(pagesFor(resolution, extra)))
        return;
    if (!_pages.empty())
        remember(_backVisits, { shownLocation() });
    // A new navigation starts a new branch, so the places ahead no longer follow from here.
    _forwardVisits.clear();
    goTo(resolution, extra);
}

bool Router::canGoBack() const
{
    return canPop() || !_backVisits.empty();
}

bool Router::canGoForward() const
{
    return !_forwardVisits.empty();
}

// Uncovers the page below while there is one, and only then walks back through the places left by
// go.
void Router::back()
{
    if (canPop()) {
        const QString shown = shownLocation();
        const std::size_t before = _pages.size();
        pop();
        // pop does nothing when the page refuses to close, so the smaller stack is the proof that
        // it went. The true marks a stacked page, which forward puts back on top instead of
        // replacing the stack.
        if (_pages.size() < before)
            remember(_forwardVisits, { shown, true });
        return;
    }
    if (_backVisits.empty())
        return;
    const Visit visit = _backVisits.back();
    // Redirects are run again, as they may now answer differently. The extra object is not kept in
    // a visit, so the page comes back without it.
    const Resolution resolution = resolve(visit.location, {});
    if (!mayReplaceWith(pagesFor(resolution, {})))
        return;
    // Removed only after the pages agreed to close, so a refusal can be tried again later.
    _backVisits.pop_back();
    remember(_forwardVisits, { shownLocation() });
    goTo(resolution, {});
}

void Router::forward()
{
    if (_forwardVisits.empty())
        return;
    const Visit visit = _forwardVisits.back();
    const Resolution resolution = resolve(visit.location, {});
    // A stacked visit that no longer resolves goes on below like any other and ends in the error
    // page.
    if (visit.stacked && resolution.match) {
        _forwardVisits.pop_back();
        // Nobody waits for this page's result any more: it goes back on top as it was left.
        pushTop(resolution, {});
        return;
    }
    if (!mayReplaceWith(pagesFor(resolution, {})))
        return;
    _forwardVisits.pop_back();
    remember(_backVisits, { shownLocation() });
    goTo(resolution, {});
}

QString Router::shownLocation() const
{
    // A page revealed under a nested match keeps the state of the location that stacked it.
    const RouteState &shown = state();
    // After going to "/clients/detail/7" and popping, the "/clients" page still has the uri
    // "/clients/detail/7". The two paths differ, so "/clients" is given, without the query.
    const bool revealed
        = !shown.matchedLocation.isEmpty() && shown.uri.path() != shown.matchedLocation;
    return revealed ? shown.matchedLocation : shown.location();
}

void Router::remember(std::vector<Visit> &visits, Visit visit)
{
    // Enough for any way a user walks back; the oldest places go first.
    constexpr std::size_t kMostVisits = 100;
    if (visits.size() == kMostVisits)
        visits.erase(visits.begin());
    visits.push_back(std::move(visit));
}

// Asks no page whether it may close: callers that owe the user that question put it first through
// mayReplaceWith, while refresh goes ahead without it.
void Router::goTo(const Resolution &resolution, const QVariant &extra)
{
    // Copied, because setPages moves the stack away before the observers are told.
    const std::optional<RouteState> old
        = _pages.empty() ? std::nullopt : std::optional<RouteState>(_pages.back().state);
    setPages(pagesFor(resolution, extra));
    for (RouteObserver *observer : _options.observers) {
        if (old)
            observer->didReplace(state(), *old);
        else
            observer->didPush(state(), nullptr);
    }
}

// The arguments are taken by value because the coroutine outlives the caller's statement. A
// location without a match replaces the whole stack with the error page and returns an empty
// result at once.
QCoro::Task<QVariant> Router::push(QString location, QVariant extra)
{
    const Resolution resolution = resolve(location, extra);
    if (!resolution.match) {
        if (mayReplaceWith(pagesFor(resolution, extra)))
            goTo(resolution, extra);
        co_return QVariant();
    }
    _forwardVisits.clear();
    const std::shared_ptr<Completion> completion = pushTop(resolution, extra);
    // Only the completion is touched from here on: the router may be gone when the page pops.
    co_await CompletionAwaiter { &completion->done, &completion->waiter };
    co_return completion->result;
}

// Closes nothing, so no page is asked. The previous state is copied because growing the vector may
// move the pages, and the completion is taken before the page is moved in.
std::shared_ptr<Router::Completion> Router::pushTop(
    const Resolution &resolution, const QVariant &extra)
{
    Page page = pushedPage(resolution, extra);
    auto completion = page.completion;
    const RouteState previous = state();
    const std::optional<Leaving> before = leaving();
    _pages.push_back(std::move(page));
    show(before);
    for (RouteObserver *observer : _options.observers)
        observer->didPush(state(), &previous);
    return completion;
}

void Router::pop(const QVariant &result)
{
    // The last page stays: without it there would be nothing to show.
    if (!canPop() || !mayClose(_pages.back()))
        return;
    const std::optional<Leaving> before = leaving();
    Page popped = std::move(_pages.back());
    _pages.pop_back();
    const RouteState poppedState = popped.state;
    // The pusher is only scheduled here, so by the time it runs the page below is shown and the
    // observers have been told.
    if (popped.completion)
        popped.completion->complete(result);
    discard(popped);
    show(before);
    for (RouteObserver *observer : _options.observers)
        observer->didPop(poppedState, &state());
}

// Swaps the top page only and leaves the back and forward visits alone. Without a match or a page
// to replace, the whole stack is replaced instead.
void Router::replace(const QString &location, const QVariant &extra)
{
    const Resolution resolution = resolve(location, extra);
    if (!resolution.match || _pages.empty()) {
        if (mayReplaceWith(pagesFor(resolution, extra)))
            goTo(resolution, extra);
        return;
    }
    if (!mayClose(_pages.back()))
        return;
    Page page = pushedPage(resolution, extra);
    const std::optional<Leaving> before = leaving();
    Page old = std::move(_pages.back());
    _pages.pop_back();
    // Whoever pushed the old page now waits for the new one and gets the result that one is popped
    // with.
    if (old.completion)
        page.completion = old.completion;
    const RouteState oldState = old.state;
    old.completion.reset();
    discard(old);
    _pages.push_back(std::move(page));
    show(before);
    for (RouteObserver *observer : _options.observers)
        observer->didReplace(state(), oldState);
}

// Runs the redirects again for the current location. When it still resolves to itself the stack is
// left alone, so pushed pages keep their widgets and waiters.
void Router::refresh()
{
    if (_pages.empty())
        return;
    const RouteState current
        = _pages.front().state.error.isEmpty() ? state() : _pages.front().state;
    const Resolution resolution = resolve(current.location(), current.extra);
    if (!resolution.match || resolution.uri != current.uri)
        goTo(resolution, current.extra);
}

void Router::complete()
{
    if (!_options.wholeTable)
        return;
    // The function is taken out of the options before it is called, so the table is built once
    // even if building it leads back here.
    std::vector<Route> whole = std::exchange(_options.wholeTable, {})();
    // Comes before the swap, while both tables are at hand. Moving a vector keeps its elements
    // where they are, so the pointers set here stay good; the first table is kept because pages
    // without a place in the new one still point into it.
    moveOnto(whole);
    _firstRoutes = std::exchange(_routes, std::move(whole));
}

void Router::moveOnto(std::vector<Route> &whole)
{
    // Each page shown takes the route at its place in the whole table, so that the next
    // navigation to its location keeps it as it keeps any page; its shell's scaffold goes with
    // it.
    std::unordered_map<const Route *, ShellView> shells;
    for (Page &page : _pages) {
        if (!page.route)
            continue;
        const auto match = matchLocation(whole, page.state.uri.path());
        if (!match)
            continue;
        // The page's uri is the whole location, so the match may go deeper than the page; the
        // pattern picks out its own level.
        const auto level = std::find_if(match->levels.begin(), match->levels.end(),
            [&page](const MatchLevel &each) { return each.fullPath == page.state.fullPath; });
        if (level == match->levels.end())
            continue;
        // The first page of a shell moves its scaffold to the new key. The others no longer find
        // the old key and just take the new pointers.
        if (page.shell && level->shell && _shells.contains(page.shell))
            shells[level->shell] = _shells.extract(page.shell).mapped();
        page.route = level->route;
        page.shell = level->shell;
    }
    // Brings over the shells that were not moved, so their scaffolds are still known and can be
    // dropped later.
    shells.merge(_shells);
    _shells = std::move(shells);
}

bool Router::mayClose(const Page &page) const
{
    // The cast gives null for a page that was not built yet as well as for one that is not
    // closable, and both may close.
    auto *closable = dynamic_cast<ClosablePage *>(page.widget.data());
    return !closable || closable->mayClose();
}

bool Router::mayCloseAll() const
{
    return mayReplaceWith({});
}

// Foretells whether setPages will keep the old page's widget, so the two must use the same tests.
// If they drift apart, a page could be closed unasked or asked without being closed.
bool Router::keeps(const Page &old, const std::vector<Page> &pages)
{
    return std::any_of(pages.begin(), pages.end(), [&old](const Page &page) {
        if (!old.widget || page.key != old.key || page.route != old.route)
            return false;
        const bool sameState
            = page.state.uri == old.state.uri && page.state.extra == old.state.extra;
        return sameState || dynamic_cast<RoutedPage *>(old.widget.data()) != nullptr;
    });
}

bool Router::mayReplaceWith(const std::vector<Page> &pages) const
{
    // Asks from the top down and stops at the first refusal; nothing has been closed by then.
    for (auto it = _pages.rbegin(); it != _pages.rend(); ++it) {
        if (!keeps(*it, pages) && !mayClose(*it))
            return false;
    }
    return true;
}

// Each new page takes over the widget and the waiter of an old page with the same key and route.
// The old pages left over give their waiters an empty result and are discarded.
void Router::setPages(std::vector<Page> pages)
{
    const std::optional<Leaving> before = leaving();
    std::vector<Page> old = std::move(_pages);
    for (Page &page : pages) {
        const auto same = std::find_if(old.begin(), old.end(), [&](const Page &each) {
            return each.widget && each.key == page.key && each.route == page.route;
        });
        if (same == old.end())
            continue;
        // Emptying the old entry keeps a second page with the same key from taking the same
        // widget.
        page.widget = std::exchange(same->widget, nullptr);
        page.completion = std::exchange(same->completion, nullptr);
        if (page.state.uri == same->state.uri && page.state.extra == same->state.extra)
            continue;
        // From "/clients/detail/7" to "/clients/detail/8" a RoutedPage is handed the new state and
        // keeps its widget. Another page loses its widget here and is built anew when shown, but
        // its waiter stays with it.
        if (auto *routed = dynamic_cast<RoutedPage *>(page.widget.data()))
            routed->setRouteState(page.state);
        else
            discard(page);
    }
    for (Page &page : old) {
        if (page.completion)
            page.completion->complete({});
        discard(page);
    }
    _pages = std::move(pages);
    show(before);
}

void Router::discard(Page &page)
{
    if (!page.widget)
        return;
    if (auto *navigator = qobject_cast<QStackedWidget *>(page.widget->parentWidget()))
        navigator->removeWidget(page.widget);
    // Deleted later because the call may come from the page itself, such as from a button on it
    // that pops it.
    page.widget->deleteLater();
    page.widget = nullptr;
}

void Router::show(const std::optional<Leaving> &before)
{
    if (_pages.empty())
        return;
    Page &top = _pages.back();
    // Pages are built when they are first shown; the ones below wait until they are revealed.
    if (!top.widget)
        top.widget = top.builder(top.state);
    if (top.shell) {
        // Comes before the lookup below, since it creates the navigator on the shell's first use.
        QWidget *scaffold = shellFor(top);
        QStackedWidget *navigator = _shells[top.shell].navigator;
        // A revealed or reused page is already in the navigator and must not be added twice.
        if (navigator->indexOf(top.widget) < 0)
            navigator->addWidget(top.widget);
        navigator->setCurrentWidget(top.widget);
        _view->setCurrentWidget(scaffold);
    } else {
        if (_view->indexOf(top.widget) < 0)
            _view->addWidget(top.widget);
        _view->setCurrentWidget(top.widget);
    }
    // Follows the switch to the new page, so a scaffold is not taken away while it is still the
    // one shown.
    dropShellsNotInUse();
    if (before)
        transitionFrom(*before);
    emit stateChanged();
}

// Takes effect from the next change of pages; the initial location, opened in the constructor,
// appears without one.
void Router::setPageTransition(PageTransition transition)
{
    _transition = std::move(transition);
}

// Must run before the stack changes, as it records the page on top and draws the view. It gives
// nothing when there is no transition to run, and asks `wanted` before drawing, so an unwanted
// transition costs no picture.
std::optional<Router::Leaving> Router::leaving() const
{
    if (!_transition.run || !_view->isVisible() || !_view->currentWidget())
        return std::nullopt;
    if (_transition.wanted && !_transition.wanted())
        return std::nullopt;
    return Leaving { _view->currentWidget(), currentPage(), pictureOf(_view) };
}

void Router::transitionFrom(const Leaving &before)
{
    QWidget *shown = _view->currentWidget();
    // A page that was kept and only took a new state is still the same widget, so there is nothing
    // to move between.
    if (!shown || currentPage() == before.page)
        return;
    // Within a shell that stays, only its navigator changes; otherwise the whole view does.
    QWidget *area = _view;
    if (shown == before.shown) {
        const auto shell = std::find_if(_shells.begin(), _shells.end(),
            [shown](const auto &each) { return each.second.scaffold == shown; });
        if (shell == _shells.end())
            return;
        area = shell->second.navigator;
    }
    // The new page may not have been laid out yet. Its geometry and the waiting layout requests
    // are settled now, or its picture would show it at the wrong size.
    if (QLayout *layout = area->layout())
        layout->setGeometry(area->contentsRect());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const qreal ratio = before.picture.devicePixelRatio();
    const QRect where(area->mapTo(_view, QPoint()), area->size());
    // The old picture covers the whole view, so the navigator's part is cut out in device pixels:
    // an area at (200, 0) of 600 by 400 at ratio 2 is (400, 0) of 1200 by 800.
    QPixmap leaving = area == _view.data()
        ? before.picture
        : before.picture.copy(QRect(where.topLeft() * ratio, where.size() * ratio));
    leaving.setDevicePixelRatio(ratio);
    _transition.run(area, leaving, pictureOf(area));
}

// Builds the scaffold on the shell's first use, with the state of the page that needed it. Later
// pages in the same shell share it, and the shell's builder is not called again for them.
QWidget *Router::shellFor(const Page &page)
{
    ShellView &shell = _shells[page.shell];
    if (!shell.scaffold) {
        shell.navigator = new QStackedWidget;
        shell.navigator->setObjectName(u"shellNavigator"_s);
        shell.scaffold = page.shell->shell(page.state, shell.navigator);
        _view->addWidget(shell.scaffold);
    }
    return shell.scaffold;
}

void Router::dropShellsNotInUse()
{
    for (auto it = _shells.begin(); it != _shells.end();) {
        // Covered pages count too, so a shell below a pushed page keeps its scaffold until its
        // last page leaves the stack.
        const bool used = std::any_of(_pages.begin(), _pages.end(),
            [&](const Page &page) { return page.shell == it->first; });
        if (used) {
            ++it;
            continue;
        }
        if (it->second.scaffold) {
            _view->removeWidget(it->second.scaffold);
            it->second.scaffold->deleteLater();
        }
        // erase gives the next entry, so the iterator is advanced by hand only for shells that
        // stay.
        it = _shells.erase(it);
    }
}

} // namespace router
