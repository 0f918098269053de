#pragma once

#include "presentation/features/dashboard/navigation/sidebar_menu.h"

#include "state/subscription.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class QVariantAnimation;
class SidebarMenuTile;

namespace router {
class Router;
}

/// The workspace's side navigation: the menu in titled sections with permission locks, module
/// switches, counters and the unread messages, folding to a 62 px icon rail.
class DashboardSidebar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kExpandedWidth = 248;
    static constexpr int kCollapsedWidth = 62;
    static constexpr int kNarrowWidth = 900;

    explicit DashboardSidebar(state::Scope &scope, QWidget *parent = nullptr);
    ~DashboardSidebar() override;

    /// Below 900 the sidebar is folded unless the user opened it for the moment.
    static bool collapsedFor(bool storedCollapsed, bool expandedOnNarrow, int windowWidth);

    [[nodiscard]] bool isCollapsed() const { return _lastCollapsed.value_or(false); }
    [[nodiscard]] bool inputLocked() const { return _inputLocked; }
    [[nodiscard]] std::optional<QString> activeRoute() const { return _activeRoute; }
    [[nodiscard]] const QList<SidebarSection> &sections() const { return _sections; }
    /// Folds or unfolds the sidebar as its head's button does.
    void toggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followRouter();
    void followActiveTab();
    void rebuild();
    void carryFocus(QWidget *previous);
    QWidget *buildColumn(bool collapsed);
    QWidget *buildHead(bool collapsed);
    QWidget *buildLogo(QWidget *head);
    QWidget *buildSections(bool collapsed);
    QWidget *buildSupportSwitch(bool collapsed);
    void animateTo(bool collapsed);
    void applyCounts();
    void openEntry(const SidebarItem &item);
    void goRoute(const QString &route);
    void openSearch();
    [[nodiscard]] int windowWidth() const;
    [[nodiscard]] QString currentPath() const;

    state::Scope &_scope;
    QPointer<router::Router> _router;
    QMetaObject::Connection _activeTabRoute; // the active tab's navigations
    QPointer<QWidget> _watchedWindow;
    QWidget *_column = nullptr;
    QVariantAnimation *_widthAnimation;
    QList<SidebarMenuTile *> _tiles;
    QList<SidebarSection> _sections;
    /// Whether each section stood open in the last build, so that a fold animates its arrow.
    QHash<QString, bool> _sectionsOpen;
    std::optional<QString> _activeRoute;
    bool _expandedOnNarrow = false;
    bool _inputLocked = false;
    bool _shown = false;
    std::optional<bool> _lastCollapsed;
    state::Subscription _session;
    state::Subscription _preferences;
    state::Subscription _quickBooks;
    state::Subscription _counters;
    state::Subscription _unread;
    state::Subscription _supportFab;
    state::Subscription _tabs;
};
