#include "presentation/common/widgets/rows/swipe_to_delete_row.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Movement below this many pixels is still a click.
constexpr int kDragStart = 8;
constexpr int kSwipeIconSize = 24;

} // namespace

SwipeToDeleteRow::SwipeToDeleteRow(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , _content(content)
{
    setObjectName(u"swipeToDeleteRow"_s);
    _content->setParent(this);
    _content->setAutoFillBackground(true);
    _content->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize SwipeToDeleteRow::sizeHint() const
{
    return _content->sizeHint();
}

QSize SwipeToDeleteRow::minimumSizeHint() const
{
    return _content->minimumSizeHint();
}

int SwipeToDeleteRow::heightForWidth(int width) const
{
    return _content->hasHeightForWidth() ? _content->heightForWidth(width)
                                         : _content->sizeHint().height();
}

// Positive when the pointer moved from the end towards the start of the row.
int SwipeToDeleteRow::towardsStart(int dx) const
{
    return layoutDirection() == Qt::RightToLeft ? dx : -dx;
}

bool SwipeToDeleteRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _content)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            _pressed = true;
            _dragging = false;
            _pressX = int(mouse->scenePosition().x());
        }
        break;
    }
    case QEvent::MouseMove: {
        if (!_pressed)
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int travelled = std::max(0, towardsStart(int(mouse->scenePosition().x()) - _pressX));
        if (travelled > kDragStart)
            _dragging = true;
        if (_dragging)
            setOffset(travelled);
        return _dragging;
    }
    case QEvent::MouseButtonRelease: {
        if (!_pressed)
            break;
        _pressed = false;
        if (!_dragging)
            break;
        _dragging = false;
        if (_offset > width() * kThreshold) {
            hide();
            emit dismissed();
        } else {
            setOffset(0);
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SwipeToDeleteRow::springBack()
{
    setOffset(0);
    show();
}

void SwipeToDeleteRow::setOffset(int offset)
{
    _offset = offset;
    const int shift = layoutDirection() == Qt::RightToLeft ? offset : -offset;
    _content->setGeometry(rect().translated(shift, 0));
    update();
}

void SwipeToDeleteRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setOffset(_offset);
}

void SwipeToDeleteRow::paintEvent(QPaintEvent *)
{
    if (_offset == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), ui::theme().colors.error);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int margin = ui::theme().spacing.xl;
    const int x = rtl ? margin : width() - margin - kSwipeIconSize;
    const QRectF box(x, (height() - kSwipeIconSize) / 2.0, kSwipeIconSize, kSwipeIconSize);
    ui::paintIcon(painter, box, u"delete_outline"_s, argb(fixedcolors::kWhite));
}
