#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class ActivityHoverPopover;
class QTimer;
class QWidget;
namespace state {
class Container;
}

// When a card's popover opens and closes: 350 ms after the mouse comes to rest on the card, and
// 120 ms after it has left both the card and the popover, so the mouse can move onto it.
class ActivityHoverController : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowDelayMs = 350;
    static constexpr int kHideDelayMs = 120;

    ActivityHoverController(state::Container &scope, QWidget *host);
    ~ActivityHoverController() override;

    void cardEntered(const ScheduledActivity &activity, const QRect &globalRect);
    void cardLeft();
    [[nodiscard]] ActivityHoverPopover *popover() const;

private:
    void showPopover();
    void hidePopover();

    state::Container &_scope;
    QWidget *_host;
    QTimer *_timer;
    ScheduledActivity _pending;
    QRect _cardRect;
    QPointer<ActivityHoverPopover> _popover;
    bool _pointerOnPopover = false;
};
