/*
 * Draws one dot per weekday, larger and more opaque for the days inside the window last set, and
 * turns a mouse release near a dot into dayChosen. Painting and hit testing both take their
 * positions from dotRect, so a dot answers where it is drawn. A click leaves the dots as they are:
 * they change only through setWindow.
 */
#include "presentation/features/calendar/widgets/week_window_dots.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWeekDays = 7;
// An 8 pixel dot with 4 on either side: a slot of 16, so the seven take 112 by 20.
constexpr qreal kDotSlot = 8 + 2 * 4;
constexpr qreal kDotRowHeight = 8 + 2 * 6;

} // namespace

WeekWindowDots::WeekWindowDots(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"weekWindowDots"_s);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize WeekWindowDots::sizeHint() const
{
    return { int(kWeekDays * kDotSlot), int(kDotRowHeight) };
}

void WeekWindowDots::setWindow(int first, int count)
{
    _first = first;
    _count = count;
    update();
}

QRectF WeekWindowDots::dotRect(int day) const
{
    const bool shown = day >= _first && day < _first + _count;
    const qreal size = shown ? 8 : 5;
    // The centre does not depend on the size, so a dot grows or shrinks in place; day 2 is always
    // centred at x = 40.
    const QPointF centre((day + 0.5) * kDotSlot, kDotRowHeight / 2);
    return { centre.x() - size / 2, centre.y() - size / 2, size, size };
}

void WeekWindowDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor ink = ui::theme().colors.onPrimary;
    for (int day = 0; day < kWeekDays; ++day) {
        const bool shown = day >= _first && day < _first + _count;
        painter.setBrush(ui::withAlpha(ink, shown ? 0.95 : 0.35));
        painter.drawEllipse(dotRect(day));
    }
}

void WeekWindowDots::mouseReleaseEvent(QMouseEvent *event)
{
    // Each dot answers within a circle the width of its slot.
    for (int day = 0; day < kWeekDays; ++day) {
        const QPointF centre = dotRect(day).center();
        const QPointF off = event->position() - centre;
        // Compares squared distances: 16 * 16 / 4 is 64, a radius of 8. A release between the
        // circles goes to the base class.
        if (off.x() * off.x() + off.y() * off.y() <= kDotSlot * kDotSlot / 4) {
            emit dayChosen(day);
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}
