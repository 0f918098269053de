#pragma once

#include "data/models/messaging/notification.h"

#include <QDateTime>
#include <QWidget>

class PillLabel;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One row of the notification list: the kind's icon, the title (bold while unread), the message,
/// the time and the kind's action label, the buttons of a pending access request, and a dot
/// while unread. A click anywhere on it is the tap.
class NotificationTile : public QWidget {
    Q_OBJECT
public:
    NotificationTile(state::Scope &scope, AppNotification notification, QDateTime now,
        QWidget *parent = nullptr);

    [[nodiscard]] const AppNotification &notification() const { return _notification; }

    /// The title without its leading emoji and spaces; a title of nothing else stays whole.
    static QString displayTitle(const QString &title);
    /// The access request's id when the notification asks for a pending decision.
    static std::optional<QString> pendingAccessRequestId(const AppNotification &notification);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    AppNotification _notification;
    QDateTime _now;
    QLabel *_time;
    PillLabel *_action;
};
