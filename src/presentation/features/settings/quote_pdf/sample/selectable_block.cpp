/*
 * Draws the selection behind a block's content and turns left clicks into a call with the block's
 * key. The selected state is fixed at construction; what changes afterwards is `_emphasis`, which
 * the fade animation writes and painting reads. Content is added by the caller through the block's
 * layout.
 */
#include "presentation/features/settings/quote_pdf/sample/selectable_block.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {
constexpr qreal kFrameWidth = 1.5;
constexpr int kSelectionFadeMs = 150;
const QColor kSelectionBlue = argb(fixedcolors::kBlue500);
} // namespace

SelectableBlock::SelectableBlock(const QString &key, bool selected, bool wasSelected,
    std::function<void(const QString &)> onTap, QWidget *parent)
    : QWidget(parent)
    , _key(key)
    , _selected(selected)
    , _emphasis(selected ? 1 : 0)
    , _onTap(std::move(onTap))
    , _content(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("sampleElement_") + key);
    setCursor(Qt::PointingHandCursor);
    // The frame's room is kept whether it is drawn or not, so selecting moves nothing.
    const int frame = int(std::ceil(kFrameWidth));
    _content->setContentsMargins(frame, frame, frame, frame);
    _content->setSpacing(0);
    // A block that takes the place of one in the other state starts from that old look and fades
    // to its own.
    if (selected != wasSelected) {
        auto *fade = new QVariantAnimation(this);
        fade->setDuration(kSelectionFadeMs);
        fade->setStartValue(selected ? 0.0 : 1.0);
        fade->setEndValue(selected ? 1.0 : 0.0);
        // Overrides the initial value, so that a paint before the first animation step doesn't
        // flash the final look.
        _emphasis = selected ? 0 : 1;
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            _emphasis = value.toReal();
            update();
        });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void SelectableBlock::paintEvent(QPaintEvent *)
{
    if (_emphasis <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = kSelectionBlue;
    fill.setAlphaF(float(0.04 * _emphasis));
    QColor frame = kSelectionBlue;
    frame.setAlphaF(float(0.6 * _emphasis));
    // The pen is centred on the outline, so the box is inset by half its width, 0.75, to keep the
    // whole stroke inside the widget.
    const qreal half = kFrameWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setBrush(fill);
    painter.setPen(QPen(frame, kFrameWidth));
    painter.drawRoundedRect(box, 2, 2);
}

// Accepting the press makes this block the one that gets the release, and keeps the press from
// reaching an enclosing block.
void SelectableBlock::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void SelectableBlock::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the block cancels the tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (_onTap)
        _onTap(_key);
}
