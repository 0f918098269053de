/*
 * Keeps a small card of level bars next to a button that may move, resize, hide or vanish. The
 * card is a child of the button's window, not of the button, so it can lie outside the button; an
 * event filter on both reruns `place` when either changes. New levels only trigger a repaint.
 */
#include "presentation/common/media/dictation_level_meter.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kDrawingWidth = 120;
constexpr int kDrawingHeight = 28;
constexpr int kSideSpace = 10;
constexpr int kTopSpace = 6;

} // namespace

DictationLevelMeter::DictationLevelMeter(QWidget *button)
    : QFrame(button->window())
    , _button(button)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kDrawingWidth + 2 * kSideSpace, kDrawingHeight + 2 * kTopSpace);
    button->window()->installEventFilter(this);
    button->installEventFilter(this);
    place();
}

void DictationLevelMeter::setLevels(const QList<qreal> &levels)
{
    _levels = levels;
    update();
}

void DictationLevelMeter::place()
{
    if (!_button || !_button->isVisible()) {
        hide();
        return;
    }
    // In window coordinates, which are also the card's parent coordinates: a top-right corner at
    // (300, 200) puts the 140 by 40 card at (160, 156).
    const QPoint topRight = _button->mapTo(_button->window(), QPoint(_button->width(), 0));
    move(topRight.x() - width(), topRight.y() - 4 - height());
    show();
    raise();
}

bool DictationLevelMeter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize
        || event->type() == QEvent::Show || event->type() == QEvent::Hide)
        place();
    // False lets the event go on to its receiver; the filter only watches.
    return false;
}

void DictationLevelMeter::paintLevels(
    QPainter &painter, const QRectF &box, const QList<qreal> &levels, const QColor &color)
{
    // A 120 px box gives slots of 3.75 px, so the newest bar stands 1.875 px from the right edge.
    // The list is not trimmed here: more than `kSlots` levels would start left of the box.
    const qreal slot = box.width() / kSlots;
    const qreal middle = box.center().y();
    const qsizetype n = levels.size();
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    for (qsizetype i = 0; i < n; ++i) {
        const qreal x = box.left() + box.width() - (n - i) * slot + slot / 2;
        // A 28 px high box gives 13 at full level; the pixel taken off leaves room for the round
        // cap of the 2 px pen.
        const qreal half = std::max<qreal>(1, levels.at(i) * (box.height() / 2 - 1));
        painter.drawLine(QPointF(x, middle - half), QPointF(x, middle + half));
    }
}

void DictationLevelMeter::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.colors.outlineVariant, 1));
    painter.setBrush(theme.colors.surfaceContainer.isValid() ? theme.colors.surfaceContainer
                                                             : theme.colors.surface);
    painter.drawPath(ui::roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8));
    paintLevels(painter, QRectF(kSideSpace, kTopSpace, kDrawingWidth, kDrawingHeight), _levels,
        theme.colors.error);
}
