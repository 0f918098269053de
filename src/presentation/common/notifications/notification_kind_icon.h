#pragma once

#include "presentation/common/notifications/notification_kind_style.h"

#include <QWidget>

/// A notification kind's icon on a tinted circle of its colour, in its tile and its banner.
class NotificationKindIcon final : public QWidget {
public:
    NotificationKindIcon(NotificationKindStyle style, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NotificationKindStyle _style;
};
