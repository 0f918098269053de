/*
 * Draws the week of the selected day as seven equal cells and turns a click back into a date. The
 * week is not stored but derived from the selected day, so setSelected alone moves the strip to
 * another week. Painting and hit testing share cellRect. A click only emits dayChosen; the
 * highlight stays where it is until setSelected is called.
 */
#include "presentation/features/calendar/widgets/mobile_week_strip.h"

#include "l10n/page_texts.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/features/calendar/screens/calendar_periods.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWeekStripHeight = 56;
constexpr qreal kWeekStripPad = 4;

} // namespace

MobileWeekStrip::MobileWeekStrip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"mobileWeekStrip"_s);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kWeekStripHeight);
}

void MobileWeekStrip::setToday(QDate today)
{
    // Setting the same day again costs no repaint, so this may be called as often as the clock is
    // read.
    if (today == _today)
        return;
    _today = today;
    update();
}

void MobileWeekStrip::setSelected(QDate selected)
{
    _selected = selected;
    update();
}

QDate MobileWeekStrip::weekStart() const
{
    return calendarWeekStart(_selected);
}

QSize MobileWeekStrip::sizeHint() const
{
    return { 360, kWeekStripHeight };
}

QRectF MobileWeekStrip::cellRect(int index) const
{
    // At a width of 360 each day has 352 / 7, about 50.3. The cell takes 2 off on either side, so
    // it is about 46.3 wide, the first starts at 6 and neighbours are 4 apart.
    const qreal cell = (width() - 2 * kWeekStripPad) / 7.0;
    return { kWeekStripPad + index * cell + 2, kWeekStripPad, cell - 4,
        height() - 2 * kWeekStripPad };
}

void MobileWeekStrip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme.colors.surfaceContainerLow);
    painter.fillRect(
        QRectF(0, height() - 1, width(), 1), ui::withAlpha(theme.colors.outlineVariant, 0.5));
    const QDate today = _today;
    QFont letterFont = theme.font(theme.text.labelSmall);
    letterFont.setWeight(QFont::DemiBold);
    QFont dayFont = theme.font(theme.text.titleSmall);
    dayFont.setBold(true);
    for (int i = 0; i < 7; ++i) {
        const QDate day = weekStart().addDays(i);
        const QRectF cell = cellRect(i);
        const QPainterPath shape = ui::roundedPath(cell, 12);
        QColor ink = theme.colors.onSurface;
        // The order matters: today wins over the selection, so a selected today is filled without
        // an outline, and the weekend ink applies only to days that are neither.
        if (day == today) {
            painter.fillPath(shape, theme.colors.primary);
            ink = theme.colors.onPrimary;
        } else if (day == _selected) {
            painter.fillPath(shape, ui::withAlpha(theme.colors.primary, 0.12));
            painter.setPen(QPen(theme.colors.primary, 1.5));
            // No brush is ever set on this painter, so this strokes the outline and leaves the
            // tint just filled in place.
            painter.drawPath(shape);
            ink = theme.colors.primary;
        } else if (day.dayOfWeek() >= Qt::Saturday) {
            ink = theme.colors.onSurfaceVariant;
        }
        painter.setPen(ink);
        painter.setFont(letterFont);
        // With the fixed height of 56 a cell runs from 4 to 52: the letter takes 8 to 28 and the
        // number 28 to 48, so the two meet at the cell's centre.
        painter.drawText(QRectF(cell.left(), cell.top() + 4, cell.width(), cell.height() / 2 - 4),
            Qt::AlignCenter, calendarDateText(l10n, day, u"E"_s).left(1).toUpper());
        painter.setFont(dayFont);
        painter.drawText(
            QRectF(cell.left(), cell.center().y(), cell.width(), cell.height() / 2 - 4),
            Qt::AlignCenter, QString::number(day.day()));
    }
}

void MobileWeekStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        for (int i = 0; i < 7; ++i) {
            // The gaps between cells belong to no day; a release there falls through to the base
            // class.
            if (cellRect(i).contains(event->position())) {
                emit dayChosen(weekStart().addDays(i));
                return;
            }
        }
    }
    QWidget::mouseReleaseEvent(event);
}
