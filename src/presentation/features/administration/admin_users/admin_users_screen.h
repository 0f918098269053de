#pragma once

#include "data/models/administration/admin_user.h"

#include "presentation/common/widgets/page/paged_area.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class HolderArea;
class PagedRows;
class ClockTimer;
class RecentImpersonationChips;
class SearchField;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Every user of the service, searched and paged, each one an operator may sign in as. Each
/// visit starts from the unfiltered first page; the rows of an earlier visit stay until it
/// comes.
class AdminUsersScreen : public QWidget {
    Q_OBJECT
public:
    /// The pause in typing after which the search is asked for.
    static constexpr int kSearchDelayMs = 300;
    /// How close to the end of the list the next page is asked for.
    static constexpr int kLoadMoreDistance = 200;

    AdminUsersScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    /// What a user's row says under the name: the e-mail, the company and how long ago the
    /// user last signed in (or was created), those known joined by " · ".
    static QString subtitleOf(const AdminUser &user, const std::optional<QString> &timeAgo);

private:
    void searchChanged(const QString &text);
    void render();
    PagedRows *buildList();
    QWidget *userRow(qsizetype index);
    void loadMore();

    state::Scope &_scope;
    SearchField *_search;
    RecentImpersonationChips *_recent;
    ClockTimer *_searchDelay;
    HolderArea *_area;
    PagedArea _rows;
    state::Subscription _users;
};
