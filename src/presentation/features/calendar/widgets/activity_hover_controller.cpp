/*
 * Opens and closes a single popover for the hovered card, using one single-shot timer for both
 * delays. Entering a card schedules showPopover and leaving it schedules hidePopover, and each
 * request replaces the one still waiting. The popover's own enter and leave signals feed the same
 * timer, so it stays open while the pointer is on it.
 */
#include "presentation/features/calendar/widgets/activity_hover_controller.h"

#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kPopoverGap = 6;

} // namespace

ActivityHoverController::ActivityHoverController(state::Container &scope, QWidget *host)
    : QObject(host)
    , _scope(scope)
    , _host(host)
    , _timer(new QTimer(this))
{
    _timer->setSingleShot(true);
}

ActivityHoverController::~ActivityHoverController()
{
    // The popover is a child of the host, not of this object. If the host has already deleted it,
    // the guarded pointer is null and nothing is deleted twice.
    if (_popover)
        delete _popover.data();
}

ActivityHoverPopover *ActivityHoverController::popover() const
{
    return _popover;
}

void ActivityHoverController::cardEntered(
    const ScheduledActivity &activity, const QRect &globalRect)
{
    _pending = activity;
    _cardRect = globalRect;
    // Drops a waiting hide. Leaving card A and entering B 50 ms later keeps A's popover until B's
    // replaces it.
    _timer->disconnect();
    connect(_timer, &QTimer::timeout, this, &ActivityHoverController::showPopover);
    _timer->start(kShowDelayMs);
}

void ActivityHoverController::cardLeft()
{
    _timer->disconnect();
    connect(_timer, &QTimer::timeout, this, &ActivityHoverController::hidePopover);
    _timer->start(kHideDelayMs);
}

void ActivityHoverController::showPopover()
{
    if (_popover && _popover->activityId() == _pending.id)
        return;
    if (_popover)
        delete _popover.data();
    // A deleted popover can no longer report that the pointer left, so the flag starts afresh.
    _pointerOnPopover = false;
    auto *popover = new ActivityHoverPopover(_scope, _pending, _host);
    connect(popover, &ActivityHoverPopover::pointerEntered, this, [this] {
        _pointerOnPopover = true;
        _timer->stop();
    });
    connect(popover, &ActivityHoverPopover::pointerLeft, this, [this] {
        _pointerOnPopover = false;
        cardLeft();
    });
    popover->adjustSize();
    // Beside the card, on its left when the screen ends on the right.
    QPoint at(_cardRect.right() + kPopoverGap, _cardRect.top());
    if (const QScreen *screen = _host->screen()) {
        const QRect area = screen->availableGeometry();
        // With a card from 1500 to 1700, a popover 300 wide and a screen ending at 1919, 1706 +
        // 300 is too far, so x becomes 1500 - 6 - 300 = 1194.
        if (at.x() + popover->width() > area.right())
            at.setX(_cardRect.left() - kPopoverGap - popover->width());
        // The inner max keeps the upper bound from falling below the lower one, as std::clamp
        // requires; a popover taller than the screen starts at the top.
        at.setY(std::clamp(
            at.y(), area.top(), std::max(area.top(), area.bottom() - popover->height())));
    }
    popover->move(at);
    popover->show();
    _popover = popover;
}

void ActivityHoverController::hidePopover()
{
    if (_pointerOnPopover || !_popover)
        return;
    _popover->hide();
    _popover->deleteLater();
    _popover = nullptr;
}
