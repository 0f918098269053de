#pragma once

#include "router/matcher.h"
#include "router/route.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <unordered_map>

class QStackedWidget;

namespace router {

struct RouterOptions {
    QString initialLocation = QStringLiteral("/");
    Redirect redirect; // run before every navigation and on refresh()
    int redirectLimit = 5; // redirects in a row before the navigation fails
    PageBuilder errorBuilder; // the page for unknown locations and failed redirects
    std::vector<RouteObserver *> observers;
    /// When set, the routes the router is made with are only the first of its table (the pages
    /// its program can show before it has loaded the rest): this gives the whole table, the
    /// first ones included, and is called once, on the first location the router cannot match
    /// or on complete().
    std::function<std::vector<Route>()> wholeTable;
};

/// Shows a change of pages over the area that changed: the router's view, or a shell's navigator
/// when the shell stays.
struct PageTransition {
    /// Asked before each change of the view on screen: false changes the pages at once.
    std::function<bool()> wanted;
    /// Called once the entering page is in place, with pictures of what the area showed before
    /// and of what it shows now (transparent where the pages are).
    std::function<void(QWidget *area, const QPixmap &leaving, const QPixmap &entering)> run;
};

/// Turns locations into a stack of page widgets shown in view(). Several routers may share one
/// table; each builds its own pages and shell scaffolds.
class Router : public QObject {
    Q_OBJECT

public:
    Router(std::vector<Route> routes, RouterOptions options, QObject *parent = nullptr);
    ~Router() override;

    /// The host widget: it shows the top page, or the shell scaffold around it.
    QWidget *view() const;
    /// The top page's state: the current location.
    const RouteState &state() const;
    /// The top page's widget.
    QWidget *currentPage() const;
    bool canPop() const;

    /// Replaces the stack with the pages of the location's match. A page that would close and
    /// refuses to (a `ClosablePage`) holds back go, pop, replace, back and forward.
    void go(const QString &location, const QVariant &extra = {});
    /// Puts the location's page on top; gives the result it is popped with (null when dropped).
    QCoro::Task<QVariant> push(QString location, QVariant extra = {});
    /// Closes the top page, handing `result` to whoever pushed it.
    void pop(const QVariant &result = {});
    /// Puts the location's page in place of the top one; a pending push waits for the new page.
    void replace(const QString &location, const QVariant &extra = {});

    /// Whether every page may close now, as when its window or tab closes; each `ClosablePage`
    /// is asked, the top one first, until one refuses.
    [[nodiscard]] bool mayCloseAll() const;

    /// Whether back() or forward() leads anywhere.
    bool canGoBack() const;
    bool canGoForward() const;
    /// Back, as in a browser: closes the top page when another lies below it, else returns to
    /// the location shown before the last go(). Extra values are not kept in the history.
    void back();
    /// Undoes the last back(); any other navigation forgets the way forward.
    void forward();

    /// The location of a named route; empty when unknown.
    QString namedLocation(const QString &name, const QHash<QString, QString> &pathParameters = {},
        const QList<std::pair<QString, QString>> &query = {}) const;
    const std::vector<Route> &routes() const { return _routes; }
    /// Takes the whole table now, if the router has not yet (see `RouterOptions::wholeTable`).
    /// The pages shown stay as they are, each now under its route of the whole table.
    void complete();
    /// How page changes are shown from now on; none: at once.
    void setPageTransition(PageTransition transition);

public slots:
    /// Runs the redirect again on the current location and follows it when it leads elsewhere.
    void refresh();

signals:
    void stateChanged();

private:
    // The result a pushed page hands back when it is popped.
    struct Completion {
        bool done = false;
        QVariant result;
        std::coroutine_handle<> waiter;
        void complete(const QVariant &value);
    };
    struct Page {
        const Route *route = nullptr;
        const Route *shell = nullptr;
        PageBuilder builder;
        RouteState state;
        QString key;
        QPointer<QWidget> widget;
        std::shared_ptr<Completion> completion;
    };
    struct Resolution {
        std::optional<Match> match;
        QUrl uri;
        QString error;
    };
    // A place back() or forward() returns to; `stacked` when the way there closed a page.
    struct Visit {
        QString location;
        bool stacked = false;
    };
    struct ShellView {
        QPointer<QWidget> scaffold;
        QPointer<QStackedWidget> navigator;
    };

    Resolution resolve(QString location, const QVariant &extra);
    RouteState stateFor(
        const Match &match, const MatchLevel &level, const QUrl &uri, const QVariant &extra) const;
    RouteState baseState(const QUrl &uri, const QVariant &extra) const;
    std::vector<Page> pagesFor(const Resolution &resolution, const QVariant &extra);
    Page pushedPage(const Resolution &resolution, const QVariant &extra);
    void setPages(std::vector<Page> pages);
    [[nodiscard]] static bool keeps(const Page &old, const std::vector<Page> &pages);
    // What the view showed before a change, pictured when a transition is to show the change.
    struct Leaving {
        QPointer<QWidget> shown;
        QPointer<QWidget> page;
        QPixmap picture;
    };
    [[nodiscard]] std::optional<Leaving> leaving() const;
    // Shows the top page; `before` runs the transition from it.
    void show(const std::optional<Leaving> &before);
    void transitionFrom(const Leaving &before);
    QWidget *shellFor(const Page &page);
    void dropShellsNotInUse();
    void discard(Page &page);
    void goTo(const Resolution &resolution, const QVariant &extra);
    [[nodiscard]] bool mayClose(const Page &page) const;
    [[nodiscard]] bool mayReplaceWith(const std::vector<Page> &pages) const;
    std::shared_ptr<Completion> pushTop(const Resolution &resolution, const QVariant &extra);
    QString shownLocation() const;
    void remember(std::vector<Visit> &visits, Visit visit);

    void moveOnto(std::vector<Route> &whole);

    std::vector<Route> _routes;
    // The first table, once the whole one has replaced it: kept for the pages still built by
    // its routes (none, when the whole table holds them all).
    std::vector<Route> _firstRoutes;
    RouterOptions _options;
    QPointer<QStackedWidget> _view;
    std::vector<Page> _pages;
    std::unordered_map<const Route *, ShellView> _shells;
    RouteState _empty;
    int _pushCount = 0;
    std::vector<Visit> _backVisits;
    std::vector<Visit> _forwardVisits;
    PageTransition _transition;
};

} // namespace router
