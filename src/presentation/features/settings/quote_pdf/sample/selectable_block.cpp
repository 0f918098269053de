#include "presentation/features/settings/quote_pdf/sample/selectable_block.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr qreal kFrameWidth = 1.5;
const QColor kSelectionBlue(0x21, 0x96, 0xF3);
} // namespace

SelectableBlock::SelectableBlock(
    const QString &key, bool selected, std::function<void(const QString &)> onTap, QWidget *parent)
    : QWidget(parent)
    , _key(key)
    , _selected(selected)
    , _onTap(std::move(onTap))
    , _content(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("sampleElement_") + key);
    setCursor(Qt::PointingHandCursor);
    // The frame's room is kept whether it is drawn or not, so selecting moves nothing.
    const int frame = int(std::ceil(kFrameWidth));
    _content->setContentsMargins(frame, frame, frame, frame);
    _content->setSpacing(0);
}

void SelectableBlock::paintEvent(QPaintEvent *)
{
    if (!_selected)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = kSelectionBlue;
    fill.setAlphaF(0.04f);
    QColor frame = kSelectionBlue;
    frame.setAlphaF(0.6f);
    const qreal half = kFrameWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setBrush(fill);
    painter.setPen(QPen(frame, kFrameWidth));
    painter.drawRoundedRect(box, 2, 2);
}

void SelectableBlock::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void SelectableBlock::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (_onTap)
        _onTap(_key);
}
