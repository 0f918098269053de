/*
 * Watches the events of a scroll area's viewport and turns upward wheel turns or a downward drag
 * at the top into a pull distance. Both inputs go through setPull(), which shows, places and
 * repaints the ring, and both end in release(), which resets the pull and emits the signal if it
 * went far enough. A wheel has no moment of letting go, so a timer restarted by each turn stands
 * in for it.
 */
#include "ui/progress/pull_to_refresh.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

namespace {

constexpr int kRingBox = 40;

} // namespace

PullToRefresh::PullToRefresh(QAbstractScrollArea *area)
    : QWidget(area)
    , _area(area)
    , _wheelPause(new QTimer(this))
{
    setObjectName(QStringLiteral("pullToRefresh"));
    // The ring lies over the viewport, so clicks and wheel turns have to pass through it to the
    // list.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kRingBox, kRingBox);
    hide();
    _wheelPause->setSingleShot(true);
    _wheelPause->setInterval(kWheelPauseMs);
    connect(_wheelPause, &QTimer::timeout, this, &PullToRefresh::release);
    area->viewport()->installEventFilter(this);
}

qreal PullToRefresh::progress() const
{
    // The pull itself is not capped and can pass the threshold; only the share shown stops at 1.
    return std::clamp(_pull / kThreshold, 0.0, 1.0);
}

bool PullToRefresh::atTop() const
{
    const QScrollBar *bar = _area->verticalScrollBar();
    return bar->value() <= bar->minimum();
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _area->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Touchpads report pixels, which are used as they are. A plain wheel reports 120 per
        // notch, which becomes 40 pixels, so two notches reach the threshold of 80.
        const qreal delta = wheel->pixelDelta().isNull() ? wheel->angleDelta().y() / 120.0 * kNotch
                                                         : wheel->pixelDelta().y();
        // Turning back down cancels the pull. These events are passed on, so the list still
        // scrolls; a zero delta leaves the pull to the timer.
        if (delta <= 0 || !atTop()) {
            if (delta < 0)
                setPull(0);
            return false;
        }
        setPull(_pull + delta);
        if (wheel->phase() == Qt::ScrollEnd)
            release();
        else
            _wheelPause->start();
        // Consumed, so the same turn doesn't also reach the scroll area.
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a drag that begins with the list at its top can pull. Press, move and release are
        // all passed on, so the viewport still handles them.
        _dragging = mouse->button() == Qt::LeftButton && atTop();
        _dragStart = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove:
        // The distance is measured from the press, not added up: a press at y 100 moved to 190
        // pulls 90, and moving above the start gives 0.
        if (_dragging)
            setPull(std::max(
                0, static_cast<QMouseEvent *>(event)->position().toPoint().y() - _dragStart.y()));
        return false;
    case QEvent::MouseButtonRelease:
        if (_dragging) {
            _dragging = false;
            release();
        }
        return false;
    default:
        return false;
    }
}

void PullToRefresh::setPull(qreal distance)
{
    _pull = distance;
    setVisible(_pull > 0);
    if (isVisible()) {
        place();
        raise();
    }
    update();
}

void PullToRefresh::release()
{
    _wheelPause->stop();
    // Must be read before setPull(0) clears the distance. The ring is thus already hidden when
    // listeners run, and the stopped timer can't end the same pull twice.
    const bool enough = _pull >= kThreshold;
    setPull(0);
    if (enough)
        emit refreshRequested();
}

// The ring is a child of the scroll area, so the viewport's geometry is already in its
// coordinates. It moves at half the speed of the pull: its top is 12 pixels above the viewport's
// at the start, 8 below at a pull of 40 and 28 below at 80 or more.
void PullToRefresh::place()
{
    const QRect viewport = _area->viewport()->geometry();
    const int drop = int(std::min<qreal>(_pull, kThreshold) / 2);
    move(viewport.center().x() - width() / 2, viewport.top() + drop - kRingBox / 2 + 8);
}

void PullToRefresh::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(4, 4, -4, -4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(t.colors.surfaceContainerHigh);
    painter.drawEllipse(disc);
    // The ring closes as the pull comes near the point where letting go refreshes.
    const qreal share = progress();
    // Halfway, the ring has an opacity of 0.7 and spans 150 degrees; at the threshold it is opaque
    // and spans 300, which leaves a gap.
    painter.setPen(
        QPen(withAlpha(t.colors.primary, 0.4 + 0.6 * share), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(disc.adjusted(8, 8, -8, -8), 90 * 16, -int(share * 300 * 16));
}

} // namespace ui
