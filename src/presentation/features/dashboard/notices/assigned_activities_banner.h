#pragma once

#include "data/models/messaging/notification.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The unread notifications that calendar activities were assigned to the user, in their order.
QList<AppNotification> pendingAssignedActivities(const QList<AppNotification> &notifications);

/// Tells the user on the dashboard that activities were assigned to them and not looked at yet:
/// a click opens the one activity, or the notifications when there are more; the close button
/// marks them all read and fades the banner out. It takes no room while nothing is pending.
class AssignedActivitiesBanner : public QWidget {
    Q_OBJECT
public:
    explicit AssignedActivitiesBanner(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool isDismissed() const { return _dismissed; }

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    void openPending();
    void markAllRead();

    state::Scope &_scope;
    QWidget *_content = nullptr;
    QGraphicsOpacityEffect *_fade;
    QPropertyAnimation *_fading;
    bool _dismissed = false;
    bool _fadedIn = false;
    state::Subscription _notifications;
};
