#pragma once

#include "presentation/features/dashboard/navigation/sidebar_menu.h"
#include "presentation/features/dashboard/providers/sidebar_counts.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class SidebarMenuTile;

namespace router {
class Router;
}

/// The narrow window's menu, in the shell's drawer: the sidebar's entries as a plain list that
/// never folds. A member does not see the entries the member may not open.
class DashboardDrawer : public QWidget {
    Q_OBJECT

public:
    explicit DashboardDrawer(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] const QList<SidebarSection> &sections() const { return _sections; }
    /// The trailing element of an entry's row: the counter's count, else the status dot.
    [[nodiscard]] static int trailingCount(const SidebarItem &item, const SidebarCounts &counts);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    QWidget *buildHeader();
    QWidget *buildSearchRow();
    QWidget *buildSupportRow();
    void openEntry(const SidebarItem &item);
    void closeAndGo(const QString &route);
    void closeAndPush(const QString &route);
    [[nodiscard]] QString currentPath() const;

    state::Scope &_scope;
    QPointer<router::Router> _router;
    QWidget *_body = nullptr;
    QList<SidebarMenuTile *> _tiles;
    QList<SidebarSection> _sections;
    state::Subscription _session;
    state::Subscription _preferences;
    state::Subscription _quickBooks;
    state::Subscription _counters;
    state::Subscription _unread;
    state::Subscription _supportFab;
};
