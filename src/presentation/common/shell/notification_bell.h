#pragma once

#include "state/subscription.h"

#include <QWidget>

class PulsingUnreadBadge;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
}

/// The bell of the dashboard's actions bar: the unread notifications on a badge (none at 0,
/// "99+" from 100 on); a press opens the notification centre above the page.
class NotificationBell : public QWidget {
    Q_OBJECT
public:
    NotificationBell(state::Scope &scope, QWidget *parent = nullptr);

    /// The count on the badge; 0 while the list loads.
    [[nodiscard]] int shownCount() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBadge();

    state::Scope &_scope;
    ui::IconButton *_button;
    PulsingUnreadBadge *_badge;
    state::Subscription _count;
};
