/*
 * Shows a row of pages at a fractional position, _offset, while _target holds the whole page that
 * is or will be on screen. Jumps, animation steps, drags and resizes all move the pages through
 * placePages, and setTarget alone announces a new page. A filter on the application feeds mouse
 * and touch events into one set of pointers. A single pointer's drag goes from undecided to
 * sideways or refused, and a sideways one ends in settle, which slides to a whole page.
 */
#include "presentation/common/widgets/sliding_pages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// How far a pointer moves before its drag is taken as sideways or left to the content.
constexpr qreal kSidewaysStart = 12;
// A drag over this part of a page (a fifth) brings the next page in.
constexpr qreal kTurnParts = 5;
// Stands for the mouse among the touch point ids in _pointers, so it must differ from all of them.
constexpr int kMouseId = -1;

} // namespace

SlidingPages::SlidingPages(std::chrono::milliseconds duration, QWidget *parent)
    : QWidget(parent)
    , _slide(new QVariantAnimation(this))
{
    _slide->setDuration(int(duration.count()));
    _slide->setEasingCurve(QEasingCurve::InOutCubic);
    connect(_slide, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { placePages(value.toReal()); });
    // A touch on a page whose content takes none comes to the pages themselves.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // On the application, the filter sees events for every widget before they are delivered, so
    // content added to a page later needs no filter of its own; watchesPointerOf narrows them
    // down.
    qApp->installEventFilter(this);
}

void SlidingPages::addPage(QWidget *page)
{
    page->setParent(this);
    _pages.append(page);
    // setParent hides a widget, so the page has to be placed again to show if it is in view.
    placePages(_offset);
}

void SlidingPages::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    // A slide still running would move the pages away again at its next step.
    _slide->stop();
    placePages(index);
    setTarget(index);
}

void SlidingPages::slideTo(int index)
{
    if (index < 0 || index >= count())
        return;
    _slide->stop();
    // Starting from the current offset lets a slide be redirected halfway without a jump.
    _slide->setStartValue(_offset);
    _slide->setEndValue(qreal(index));
    _slide->start();
    // The new index is announced as the slide starts, not when it arrives.
    setTarget(index);
}

void SlidingPages::setTarget(int index)
{
    // A short drag that slides back to the same page therefore sends no signal.
    if (index == _target)
        return;
    _target = index;
    emit currentChanged(index);
}

void SlidingPages::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePages(_offset);
}

void SlidingPages::placePages(qreal offset)
{
    _offset = offset;
    const int side = width();
    for (int index = 0; index < count(); ++index) {
        QWidget *page = _pages.at(index);
        // With offset 1.25 and a width of 400, page 1 stands at -100 and page 2 at 300; pages 0
        // and 3 are 1.25 and 1.75 away and hidden.
        const qreal away = index - offset;
        // Strictly less than one, so at a whole offset just one page is visible.
        const bool inView = std::abs(away) < 1;
        if (inView)
            page->setGeometry(int(std::lround(away * side)), 0, side, height());
        page->setVisible(inView);
    }
}

bool SlidingPages::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return watchesPointerOf(watched) && takeMouse(static_cast<QMouseEvent *>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return watchesPointerOf(watched) && takeTouch(watched, static_cast<QTouchEvent *>(event));
    default:
        return QWidget::eventFilter(watched, event);
    }
}

bool SlidingPages::watchesPointerOf(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // isAncestorOf stops at window borders, so a dialog opened from a page is not watched.
    return widget && isVisible() && (widget == this || isAncestorOf(widget));
}

bool SlidingPages::takeMouse(QMouseEvent *event)
{
    // Global positions are mapped to this widget because the watched one may sit on a page that
    // moves with the drag; its local coordinates would shift under the pointer.
    const QPointF at = mapFromGlobal(event->globalPosition());
    if (event->type() == QEvent::MouseMove)
        return _pointers.contains(kMouseId) && pointerMove(at);
    if (event->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // A release that never came (the window lost the mouse) ends its drag here.
        if (_pointers.contains(kMouseId) && at != _dragStart)
            pointerUp(kMouseId);
        pointerDown(kMouseId, at);
    } else {
        pointerUp(kMouseId);
    }
    return false;
}

bool SlidingPages::takeTouch(QObject *watched, QTouchEvent *event)
{
    bool sideways = false;
    for (const QEventPoint &point : event->points()) {
        const QPointF at = mapFromGlobal(point.globalPosition());
        if (point.state() == QEventPoint::Pressed)
            pointerDown(point.id(), at);
        else if (point.state() == QEventPoint::Released || event->type() == QEvent::TouchCancel)
            pointerUp(point.id());
        else if (point.state() == QEventPoint::Updated)
            sideways = pointerMove(at) || sideways;
    }
    // A touch sequence whose start nobody accepts gets no further updates.
    if (watched == this || sideways) {
        event->accept();
        return true;
    }
    return false;
}

void SlidingPages::pointerDown(int id, QPointF position)
{
    // A press that no widget takes travels up through the page's widgets: seen once.
    if (_pointers.contains(id))
        return;
    _pointers.insert(id);
    if (_pointers.size() > 1) {
        // A second pointer (a pinch, say) puts the pages back where the drag found them.
        if (_drag == Drag::Sideways)
            slideTo(_target);
        // Stays refused until every pointer is up, so lifting one finger of a pinch does not start
        // a drag with the other.
        _drag = Drag::Refused;
        return;
    }
    // The swipe setting is read only at the press; changing it in mid-drag takes effect with the
    // next one.
    _drag = _swipeEnabled && count() > 1 ? Drag::Undecided : Drag::Refused;
    _dragStart = position;
}

bool SlidingPages::pointerMove(QPointF position)
{
    if (_pointers.size() != 1)
        return false;
    const QPointF moved = position - _dragStart;
    if (_drag == Drag::Undecided) {
        // 13 across and 5 down is sideways; 5 across and 13 down, or 12 both ways, is refused; 8
        // both ways stays undecided.
        if (std::abs(moved.x()) >= kSidewaysStart && std::abs(moved.x()) > std::abs(moved.y())) {
            _drag = Drag::Sideways;
            _slide->stop();
            // A drag may catch a slide halfway, so the offset it starts from need not be a whole
            // page.
            _dragFrom = _offset;
            _dragDistance = 0;
        } else if (std::abs(moved.y()) >= kSidewaysStart) {
            _drag = Drag::Refused;
        }
    }
    if (_drag != Drag::Sideways)
        return false;
    // Positive towards the next page: a move of 80 to the left on a width of 400 takes page 1 to
    // offset 1.2.
    _dragDistance = -moved.x();
    if (width() > 0)
        placePages(std::clamp(_dragFrom + _dragDistance / width(), 0.0, qreal(count() - 1)));
    return true;
}

void SlidingPages::pointerUp(int id)
{
    // A release can pass through several widgets on its way up; only the first one finds its id
    // here.
    if (!_pointers.remove(id))
        return;
    if (_drag == Drag::Sideways && _pointers.isEmpty())
        settle();
    if (_pointers.isEmpty())
        _drag = Drag::None;
}

void SlidingPages::settle()
{
    // At width 400, a drag of 80 gives 80 * 5 = 400 and turns, from offset 1.2 up to page 2; 79
    // gives 395, and 1.1975 rounds back to page 1.
    const bool turns = std::abs(_dragDistance) * kTurnParts >= width();
    qreal page = std::round(_offset);
    if (turns)
        page = _dragDistance > 0 ? std::ceil(_offset) : std::floor(_offset);
    _drag = Drag::Refused;
    slideTo(int(page));
}
