/*
 * Slides a content widget sideways over a painted background to delete it. The filter on the
 * content turns press, move and release into an offset; setOffset() shifts the content by it and
 * paintEvent() fills what lies behind. No layout is involved, so setOffset() is also what gives
 * the content its size.
 */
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
    // paintEvent() fills the whole row while it is dragged, so without a background of its own the
    // content would let that colour through.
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
    // hasHeightForWidth() is always true here, so content whose height does not depend on width
    // answers with its hint.
    return _content->hasHeightForWidth() ? _content->heightForWidth(width)
                                         : _content->sizeHint().height();
}

// Positive when the pointer moved from the end towards the start of the row.
int SwipeToDeleteRow::towardsStart(int dx) const
{
    // Left to right, a pointer going from 300 to 200 has dx -100 and gives 100; right to left the
    // sign is kept.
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
            // Taken in scene coordinates because the content moves under the pointer during a
            // drag, which would shift local positions.
            _pressX = int(mouse->scenePosition().x());
        }
        break;
    }
    case QEvent::MouseMove: {
        if (!_pressed)
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Movement the other way counts as 0, so the row never slides past its resting place.
        const int travelled = std::max(0, towardsStart(int(mouse->scenePosition().x()) - _pressX));
        // 8 pixels is still a click, 9 starts the drag. The flag then holds until release, so the
        // row keeps following a pointer that comes back within 8.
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
        // In a row 400 wide the limit is 160: an offset of 160 springs back, 161 dismisses.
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
    // Dismissing hides the row but leaves its offset where the drag ended, so both are undone.
    setOffset(0);
    show();
}

void SwipeToDeleteRow::setBehind(const QString &icon, const QString &label, const QColor &colour)
{
    _icon = icon;
    _label = label;
    _colour = colour;
    update();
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
    // Fits the content to the new size and keeps any offset of a drag in progress; the first
    // resize is what places the content.
    setOffset(_offset);
}

void SwipeToDeleteRow::paintEvent(QPaintEvent *)
{
    if (_offset == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), _colour.isValid() ? _colour : ui::theme().colors.error);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int margin = ui::theme().spacing.xl;
    const QColor white = argb(fixedcolors::kWhite);
    const int labelHeight = _label.isEmpty() ? 0 : painter.fontMetrics().height();
    const int labelWidth = _label.isEmpty() ? 0 : painter.fontMetrics().horizontalAdvance(_label);
    const int column = std::max(kSwipeIconSize, labelWidth);
    const int left = rtl ? margin : width() - margin - column;
    // Icon and label are centred as one block: in a row 80 high with a label 16 high, top is 20,
    // the icon ends at 44 and the label at 60. A label 40 wide makes the column 40 and insets the
    // icon by 8.
    const qreal top = (height() - kSwipeIconSize - labelHeight) / 2.0;
    const QRectF box(left + (column - kSwipeIconSize) / 2.0, top, kSwipeIconSize, kSwipeIconSize);
    ui::paintIcon(painter, box, _icon, white);
    if (!_label.isEmpty()) {
        painter.setPen(white);
        painter.drawText(QRectF(left, top + kSwipeIconSize, column, labelHeight),
            Qt::AlignCenter | Qt::TextSingleLine, _label);
    }
}
