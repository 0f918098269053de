/*
 * Draws a rounded card and sorts mouse input into a tap, a long press or a menu request. A left
 * press starts a one-shot timer; if it fires before the release, the long press is reported at
 * once and `_held` keeps that release from counting as a tap too. In selection mode the timer
 * never starts, so a left click can only be a tap, and a right click asks for no menu.
 */
#include "presentation/features/crm/widgets/cards/pressable_card.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr qreal kPressableSelectedTint = 0.3;
constexpr int kPressableCardRadius = 12;

} // namespace

PressableCard::PressableCard(bool selected, bool selectionMode, QWidget *parent)
    : QFrame(parent)
    , _selected(selected)
    , _selectionMode(selectionMode)
    , _hold(new QTimer(this))
{
    setCursor(Qt::PointingHandCursor);
    _hold->setSingleShot(true);
    _hold->setInterval(kLongPressMs);
    connect(_hold, &QTimer::timeout, this, [this] {
        _held = true;
        emit longPressed();
    });
}

void PressableCard::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so that the one-pixel outline falls on pixel centres and is
    // not cut at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(theme.colors.outlineVariant);
    painter.setBrush(_selected
            ? ui::withAlpha(theme.colors.primaryContainer, kPressableSelectedTint)
            : theme.colors.surface);
    painter.drawRoundedRect(box, kPressableCardRadius, kPressableCardRadius);
}

void PressableCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        _held = false;
        if (!_selectionMode)
            _hold->start();
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (!_selectionMode)
            emit menuRequested(menuPositionFor(event->globalPosition().toPoint()));
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void PressableCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    _hold->stop();
    // A release outside the card is no tap, so dragging off it cancels the press.
    if (!_held && rect().contains(event->position().toPoint()))
        emit tapped();
    _held = false;
    event->accept();
}
