#pragma once

#include "presentation/common/shell/shell_navigation.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class OfflineBanner;
struct OfflineModeState;
class ShellDrawerLayer;
class ShellNavigationBar;

namespace router {
class Router;
}

/// The views the shell places around a page, given by whoever assembles the application.
struct AppScaffoldViews {
    /// The side navigation of a business user's window of 600 or wider.
    std::function<QWidget *()> sidebar;
    /// The content of the drawer of a business user's narrow window on a CRM route.
    std::function<QWidget *()> drawer;
    /// The workspace host beside the side navigation on a business user's window of 900 or
    /// wider; it takes the page. Empty: the page stands alone. Made once, at the first side
    /// layout, and from then on it holds the page.
    std::function<QWidget *(QWidget *page)> workspaceHost;
};

/// The frame of every signed-in page: the offline banner above the content, and the side
/// navigation or the bottom bar by the window's width and the kind of user, with the drawer of
/// narrow windows. Inside a workspace tab it shows the bare page: a tab's router builds its
/// first page before the tab is placed, so the frame is decided when the scaffold is first shown.
class AppScaffold : public QWidget {
    Q_OBJECT

public:
    AppScaffold(
        state::Scope &scope, QWidget *page, AppScaffoldViews views, QWidget *parent = nullptr);
    ~AppScaffold() override;

    /// The shell scaffold on screen, if any; the drawer's entries and the menu button reach
    /// its drawer through it.
    static AppScaffold *current();
    /// The menu button of a narrow window that opens the shell's drawer; none at 600 or wider.
    static QWidget *mobileMenuButton(QWidget *context);
    static bool hidesBottomNav(const QString &path) { return shellnav::hidesBottomNav(path); }

    void openDrawer();
    void closeDrawer();
    [[nodiscard]] bool isDrawerOpen() const;
    /// A maximized workspace tab hides the side navigation while tabs fit.
    void setSidebarHidden(bool hidden);

    [[nodiscard]] ShellLayout shellLayout() const { return _layout; }
    [[nodiscard]] QString currentPath() const { return _path; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// The offline banner over the head of the pages, as wide as they allow up to its widest.
    void placeOfflineBanner();
    void settle();
    void showOfflineState();
    void buildFrame();
    void watchShellState();
    void followRouter();
    void relayout();
    void placeSideNavigation();
    void placeBottomBar();
    void placeDrawer();
    void updateChatsBadge();
    [[nodiscard]] QList<ShellDestination> destinations() const;
    [[nodiscard]] int windowWidth() const;

    state::Scope &_scope;
    AppScaffoldViews _views;
    QWidget *_page;
    QWidget *_content = nullptr;
    QWidget *_host = nullptr;
    QWidget *_sidebar = nullptr;
    QWidget *_shadow = nullptr;
    OfflineBanner *_offline = nullptr;
    ShellNavigationBar *_bar = nullptr;
    ShellDrawerLayer *_drawer = nullptr;
    QPointer<router::Router> _router;
    ShellUserFacts _facts;
    ShellLayout _layout;
    QString _path;
    qint64 _unread = 0;
    std::unique_ptr<OfflineModeState> _offlineState;
    bool _sidebarHidden = false;
    bool _settled = false;
    bool _framed = false;
    state::Subscription _session;
    state::Subscription _unreadCount;
    state::Subscription _offlineMode;
    state::Subscription _tabs;
    state::Subscription _facilities;
};
