#pragma once

#include "data/models/messaging/notification.h"

#include <QWidget>

namespace ui {
class IconButton;
}

/// The sliding banner of one notification: the kind's icon and colour, the title and the
/// message, and a close button. A click elsewhere on it is the tap.
class NotificationBanner : public QWidget {
    Q_OBJECT
public:
    explicit NotificationBanner(AppNotification notification, QWidget *parent = nullptr);

    [[nodiscard]] const AppNotification &notification() const { return _notification; }

signals:
    void tapped();
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    AppNotification _notification;
    ui::IconButton *_close;
};
