/*
 * Paints a list card's rounded box and turns pointer input into signals: taps and holds come
 * through PressAndHold, the secondary button through mousePressEvent. Both flags are set at
 * construction and have no setter, so showing another state takes a new card.
 */
#include "presentation/common/widgets/cards/pressable_card.h"

#include "presentation/common/widgets/press_and_hold.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr qreal kPressableSelectedTint = 0.3;
constexpr int kPressableCardRadius = 12;

} // namespace

PressableCard::PressableCard(bool selected, bool selectionMode, QWidget *parent)
    : QFrame(parent)
    , _selected(selected)
    , _selectionMode(selectionMode)
{
    setCursor(Qt::PointingHandCursor);
    auto *press = new PressAndHold(this);
    press->setHoldEnabled(!selectionMode);
    connect(press, &PressAndHold::tapped, this, &PressableCard::tapped);
    connect(press, &PressAndHold::held, this, &PressableCard::longPressed);
}

void PressableCard::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the one pixel wide outline lies inside the widget instead of
    // being cut at its edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(theme.colors.outlineVariant);
    painter.setBrush(_selected
            ? ui::withAlpha(theme.colors.primaryContainer, kPressableSelectedTint)
            : theme.colors.surface);
    painter.drawRoundedRect(box, kPressableCardRadius, kPressableCardRadius);
}

void PressableCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        if (!_selectionMode)
            emit menuRequested(menuPositionFor(event->globalPosition().toPoint()));
        // Accepted in selection mode too, where no menu opens, so the click does not pass on to
        // the parent widget.
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}
