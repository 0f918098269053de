/*
 * Turns the mouse events of a message row into a sideways drag that replies and a held press that
 * acts as a long press. The event filter sends presses, moves and releases to a small state
 * machine; its flags are reset by the next press, so they hold for one gesture at a time. Drag
 * steps and the spring-back animation both end in setOffset, which shifts the row through onShift
 * and keeps the reply mark in step with it.
 */
#include "presentation/common/chat/bubble/bubble_gestures.h"

#include "core/utils/time/clock_timer.h"
#include "presentation/common/widgets/press_and_hold.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kReplyCueSize = 32;
constexpr int kReplyCueIcon = 18;
constexpr int kReplyCueInset = 4;

// The round reply mark beside a dragged row: fading in over the reply distance, in the accent
// once the drag will reply.
class ReplyCue final : public QWidget {
public:
    explicit ReplyCue(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"messageReplyCue"_s);
        setFixedSize(kReplyCueSize, kReplyCueSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void follow(qreal magnitude, bool triggered)
    {
        // Full strength comes at the reply distance: a shift of 30 gives 30 / 60 = 0.5, and 60 to
        // 100 all give 1.
        _opacity = std::clamp(magnitude / BubbleGestures::kReplyDistance, 0.0, 1.0);
        _triggered = triggered;
        setVisible(magnitude > BubbleGestures::kCueDistance);
        update();
    }

    [[nodiscard]] qreal opacity() const { return _opacity; }
    [[nodiscard]] QColor iconColor() const
    {
        return _triggered ? ui::theme().colors.primary : ui::theme().colors.onSurfaceVariant;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(_opacity);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::theme().colors.surfaceContainerHigh);
        painter.drawEllipse(QRectF(rect()));
        // Centres the icon in the circle: (32 - 18) / 2 leaves 7 px on each side.
        const qreal inset = (kReplyCueSize - kReplyCueIcon) / 2.0;
        ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), u"reply"_s,
            iconColor());
    }

private:
    qreal _opacity = 0;
    bool _triggered = false;
};

// Goes by the device behind the event, so a touch that arrives as a mouse event still counts.
// Without a device the press is taken for a mouse press, which starts no hold.
bool touchLike(const QMouseEvent *event)
{
    const QPointingDevice *device = event->pointingDevice();
    if (!device)
        return false;
    const QInputDevice::DeviceType type = device->type();
    return type == QInputDevice::DeviceType::TouchScreen || type == QInputDevice::DeviceType::Stylus
        || type == QInputDevice::DeviceType::Airbrush;
}

} // namespace

BubbleGestures::BubbleGestures(
    QWidget *row, bool isMe, Actions actions, std::shared_ptr<const AppClock> clock)
    : QObject(row)
    , _row(row)
    , _isMe(isMe)
    , _actions(std::move(actions))
    , _hold(new ClockTimer(std::move(clock), this))
    , _springBack(new QVariantAnimation(this))
{
    // Without a reply action there is no mark, so the code that places it tests for null.
    if (_actions.onReply)
        _cue = new ReplyCue(row);
    _springBack->setDuration(kSpringBackMs);
    _springBack->setEasingCurve(QEasingCurve::OutCubic);
    _springBack->setEndValue(0.0);
    connect(_springBack, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setOffset(value.toReal()); });
    connect(_hold, &ClockTimer::timeout, this, &BubbleGestures::holdElapsed);
    // A press lands on the innermost widget under the pointer; the row sees it there first.
    row->installEventFilter(this);
    // The list of children is taken once, here. Widgets added to the row later are not watched, so
    // the row must be complete before this object is made.
    for (QWidget *inner : row->findChildren<QWidget *>())
        inner->installEventFilter(this);
}

QWidget *BubbleGestures::cue() const
{
    return _cue;
}

bool BubbleGestures::holdPending() const
{
    return _hold->isActive();
}

bool BubbleGestures::eventFilter(QObject *, QEvent *event)
{
    // A press a child leaves reaches its parents too; the steps below take a repeat as a no-op.
    switch (event->type()) {
    // A press soon after another comes as a double click: it starts a gesture all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        return press(mouse->globalPosition().toPoint(), touchLike(mouse));
    }
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        return release();
    // The mark's place depends on the row's width and height, so the same offset is applied again
    // to move it.
    case QEvent::Resize:
        if (_cue)
            setOffset(_offset);
        return false;
    default:
        return false;
    }
}

bool BubbleGestures::press(const QPoint &global, bool touchLike)
{
    // The same press arriving again through a parent has the same global point. Without this check
    // it would restart the hold.
    if (_pressed && global == _start)
        return false;
    // A press during the spring-back stops the row where it is. The offset is kept, so a new drag
    // goes on from there.
    _springBack->stop();
    _pressed = true;
    _dragging = false;
    _settled = false;
    _held = false;
    _triggered = false;
    _start = global;
    _lastX = global.x();
    if (touchLike && _actions.onLongPress)
        _hold->start(std::chrono::milliseconds(PressAndHold::kHoldMs));
    return false;
}

bool BubbleGestures::move(const QPoint &global)
{
    if (!_pressed || _settled)
        return _dragging;
    if (!_dragging) {
        const QPoint moved = global - _start;
        const int slop = QApplication::startDragDistance();
        if (std::abs(moved.x()) < slop && std::abs(moved.y()) < slop)
            return false;
        _hold->stop();
        // Movement at least as much vertical as horizontal settles the press for good. With a
        // start distance of 10, a move of (12, 5) begins a drag, while (12, 12) does not.
        if (!_actions.onReply || std::abs(moved.y()) >= std::abs(moved.x())) {
            _settled = true;
            return false;
        }
        _dragging = true;
    }
    // The last x is still the press point on the first step, so the row catches up with the
    // distance spent on passing the threshold.
    dragBy(global.x() - _lastX);
    _lastX = global.x();
    return true;
}

bool BubbleGestures::release()
{
    _hold->stop();
    if (!_pressed)
        return false;
    _pressed = false;
    // After a long press this returns true and swallows the release, so the widget below does not
    // take it as a click. A plain tap returns false and goes through.
    if (!_dragging)
        return std::exchange(_held, false);
    _dragging = false;
    // Cleared before the animation runs, so the mark goes back to its muted colour on the way
    // home.
    const bool reply = std::exchange(_triggered, false);
    _springBack->setStartValue(_offset);
    _springBack->start();
    if (reply && _actions.onReply)
        _actions.onReply();
    return true;
}

// Clamps at each step, so movement past the limit is not stored: at 90, a step of 30 stops at 100,
// and a step back of 10 gives 90 at once.
void BubbleGestures::dragBy(int dx)
{
    // The row moves only towards the middle: others' to the right, the user's own to the left.
    const qreal offset = _isMe ? std::clamp(_offset + dx, -kMaxOffset, 0.0)
                               : std::clamp(_offset + dx, 0.0, kMaxOffset);
    if (std::abs(offset) >= kReplyDistance)
        _triggered = true;
    setOffset(offset);
}

void BubbleGestures::setOffset(qreal offset)
{
    _offset = offset;
    if (_actions.onShift)
        _actions.onShift(qRound(offset));
    if (!_cue)
        return;
    auto *cue = static_cast<ReplyCue *>(_cue);
    cue->follow(std::abs(offset), _triggered);
    const int x = _isMe ? _row->width() - kReplyCueInset - cue->width() : kReplyCueInset;
    cue->move(x, (_row->height() - cue->height()) / 2);
    cue->raise();
}

// Settling the press here keeps a later move from becoming a drag, and the held flag tells release
// to consume the event.
void BubbleGestures::holdElapsed()
{
    if (!_pressed || _dragging)
        return;
    _held = true;
    _settled = true;
    if (_actions.onLongPress)
        _actions.onLongPress();
}
