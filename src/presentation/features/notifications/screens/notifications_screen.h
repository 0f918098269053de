#pragma once

#include "data/models/messaging/notification.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QList>
#include <QWidget>

class EmptyState;
class NotificationTabBar;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class CircularProgress;
class IconButton;
class InlineMessage;
} // namespace ui

/// Which notifications a tab of the notification centre lists.
enum class NotificationFilter { unread, read };

/// The notification centre: the user's notifications in an unread and a read tab, grouped by
/// day, marked read all at once, deleted by swiping a row away, opened by a tap, and pending
/// access requests decided in place. The list is fetched afresh each time the screen opens.
class NotificationsScreen : public QWidget {
    Q_OBJECT
public:
    explicit NotificationsScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~NotificationsScreen() override;

    [[nodiscard]] NotificationFilter filter() const { return _filter; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void render(const state::AsyncValue<QList<AppNotification>> &notifications);
    void renderTabs(const QList<AppNotification> &notifications);
    void renderContent(const QList<AppNotification> &notifications);
    void fillList(const QList<AppNotification> &shown);
    QWidget *rowFor(const AppNotification &notification, bool lastOfSection);
    void selectTab(int index);
    void markAllAsRead();
    void deleteNotification(const QString &id);
    void open(const AppNotification &notification);
    void refresh();
    void retranslate();

    state::Scope &_scope;
    NotificationFilter _filter = NotificationFilter::unread;
    state::AsyncValue<QList<AppNotification>> _current;
    QLabel *_title;
    ui::Button *_markAll;
    ui::IconButton *_refresh;
    QStackedWidget *_pages;
    ui::CircularProgress *_loader;
    ui::InlineMessage *_error;
    QWidget *_content;
    QVBoxLayout *_contentLayout;
    NotificationTabBar *_tabs;
    QStackedWidget *_body;
    EmptyState *_unreadEmpty;
    EmptyState *_readEmpty;
    QScrollArea *_scroll;
    state::Subscription _notifications;
};
