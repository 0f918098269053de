#include "presentation/common/widgets/tables/context_menu_region.h"

#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A finger that wanders further than this is scrolling, not pressing.
constexpr int kLongPressSlop = 8;

} // namespace

ContextMenuRegion::ContextMenuRegion(QWidget *child, OpenMenu openMenu, QWidget *parent)
    : QWidget(parent)
    , _openMenu(std::move(openMenu))
    , _longPress(new QTimer(this))
{
    setObjectName(u"contextMenuRegion"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child)
        layout->addWidget(child);
    if (!_openMenu)
        return;
    setAttribute(Qt::WA_AcceptTouchEvents);
    _longPress->setSingleShot(true);
    _longPress->setInterval(kLongPressMs);
    connect(_longPress, &QTimer::timeout, this, [this] { _openMenu(_pressAt); });
}

void ContextMenuRegion::mouseReleaseEvent(QMouseEvent *event)
{
    // A touch that the platform turned into a mouse event has had its long press already.
    const bool fromMouse = event->source() == Qt::MouseEventNotSynthesized;
    if (_openMenu && fromMouse && event->button() == Qt::RightButton) {
        _openMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ContextMenuRegion::touchStarted(const QPoint &globalPosition)
{
    _pressAt = globalPosition;
    _longPress->start();
}

bool ContextMenuRegion::event(QEvent *event)
{
    if (!_openMenu)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->points().isEmpty())
            touchStarted(touch->points().first().globalPosition().toPoint());
        event->accept();
        return true;
    }
    case QEvent::TouchUpdate: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->points().isEmpty()
            && (touch->points().first().globalPosition().toPoint() - _pressAt).manhattanLength()
                > kLongPressSlop)
            _longPress->stop();
        return true;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        _longPress->stop();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}
