/*
 * Paints a month as rows of seven day cells under a row of weekday names, each cell with its day
 * number and up to two activity chips. The setters replace the stored data and ask for a repaint,
 * and nothing is cached between paints. Painting and clicking both take their geometry from
 * cellRect, so a click finds the day drawn under it. A day's place follows from its index alone,
 * so the days must come in date order, in whole weeks, starting on the first weekday shown.
 */
#include "presentation/features/calendar/widgets/month_grid_canvas.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"
#include "presentation/common/calendar/calendar_date_text.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kWeekdayRowHeight = 28;
constexpr double kMonthChipHeight = 28;
constexpr int kChipsShown = 2;
constexpr qreal kCarriedOverOpacity = 0.72;

} // namespace

MonthGridCanvas::MonthGridCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"monthGridCanvas"_s);
}

// The month serves to tell its own days from those of the neighbouring months that fill up the
// first and last weeks; it does not choose the days.
void MonthGridCanvas::setDays(QDate month, QList<CalendarDay> days, QSet<QString> overdue)
{
    _month = month;
    _days = std::move(days);
    _overdue = std::move(overdue);
    update();
}

void MonthGridCanvas::setActivityTypes(ActivityTypeLookup types)
{
    _types = std::move(types);
    update();
}

double MonthGridCanvas::headerHeight() const
{
    return kWeekdayRowHeight;
}

QRectF MonthGridCanvas::cellRect(int index) const
{
    // At least one row, so that an empty list does not divide the height by zero. The division
    // drops a remainder, which is why whole weeks are needed: 42 days give 6 rows.
    const int rows = std::max<qsizetype>(1, _days.size() / 7);
    const double cellWidth = width() / 7.0;
    const double cellHeight = (height() - headerHeight()) / rows;
    // In a canvas of 700 by 628 with 42 days, cells are 100 by 100 and index 9 falls in column 2
    // of row 1, at (200, 128).
    return QRectF(
        (index % 7) * cellWidth, headerHeight() + (index / 7) * cellHeight, cellWidth, cellHeight);
}

void MonthGridCanvas::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(this);
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surface);
    painter.fillRect(QRectF(0, 0, width(), headerHeight()), theme.colors.surfaceContainerHighest);
    QFont bold = theme.font(theme.text.labelMedium);
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(theme.colors.onSurface);
    // The names are taken from the first seven days themselves, so the header fits whichever
    // weekday the list starts on. The second bound covers a list shorter than a week.
    for (int i = 0; i < 7 && i < _days.size(); ++i) {
        const QString name = calendarDateText(l10n, _days.at(i).date, u"E"_s).toUpper().left(3);
        painter.drawText(
            QRectF(i * width() / 7.0, 0, width() / 7.0, headerHeight()), Qt::AlignCenter, name);
    }
    for (int i = 0; i < _days.size(); ++i)
        paintCell(painter, i);
}

void MonthGridCanvas::paintCell(QPainter &painter, int index) const
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(this);
    const CalendarDay &day = _days.at(index);
    const QRectF cell = cellRect(index);
    // Comparing the month number without the year is enough, as a grid of a few weeks cannot hold
    // the same month twice.
    const bool inMonth = day.date.month() == _month.month();
    // Tested before the weekend, so a weekend day of a neighbouring month gets the fainter fill as
    // well.
    if (!inMonth)
        painter.fillRect(cell, ui::withAlpha(theme.colors.surfaceContainerLow, 0.5));
    else if (day.date.dayOfWeek() >= 6)
        painter.fillRect(cell, theme.colors.surfaceContainerLow);
    painter.setPen(ui::withAlpha(theme.colors.outlineVariant, 0.3));
    painter.drawRect(cell);
    QFont number = theme.font(theme.text.labelMedium);
    // Inset by one pixel, so that today's fill leaves the cell's outline visible.
    const QRectF band(cell.left() + 1, cell.top() + 1, cell.width() - 2, 18);
    if (day.isToday) {
        number.setBold(true);
        painter.fillRect(band, theme.colors.primary);
        painter.setPen(theme.colors.onPrimary);
    } else {
        painter.setPen(inMonth ? theme.colors.onSurface : theme.colors.outline);
    }
    painter.setFont(number);
    painter.drawText(band, Qt::AlignCenter, QString::number(day.date.day()));
    const QColor white = argb(fixedcolors::kWhite);
    QFont line = theme.font(theme.text.labelSmall);
    line.setPixelSize(10);
    QFont first = line;
    first.setBold(true);
    // y runs down the cell. The band ends 19 below the cell's top, so the chips start at 21 and 51
    // and end at 49 and 79.
    double y = band.bottom() + 2;
    for (int i = 0; i < std::min<qsizetype>(kChipsShown, day.activities.size()); ++i) {
        const ScheduledActivity &activity = day.activities.at(i);
        const QRectF chip(cell.left() + 2, y, cell.width() - 4, kMonthChipHeight);
        if (chip.bottom() > cell.bottom())
            break;
        // Saving and restoring confines the opacity and antialiasing to this chip; otherwise they
        // would carry over to the next chips and cells drawn with the same painter.
        painter.save();
        painter.setOpacity(activity.isCarriedOverDay ? kCarriedOverOpacity : 1);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(chip, 2, 2);
        // The set holds activity ids, not days, so without the first test an overdue activity
        // would be marked on each day it is carried over to as well.
        const bool overdue = !activity.isCarriedOverDay && _overdue.contains(activity.id);
        painter.fillPath(
            path, overdue ? theme.colors.error : _types.scheduledActivityColor(activity));
        const QString prefix
            = overdue ? u"⚠ "_s : (activity.isCarriedOverDay ? u"→ "_s : QString());
        const QString time = activity.scheduledTime ? *activity.scheduledTime + u' ' : QString();
        const QRectF top(chip.left() + 3, chip.top() + 1, chip.width() - 6, chip.height() / 2);
        // White stays readable on the light error colour of a dark theme only as its own ink.
        const QColor ink = overdue ? theme.colors.onError : white;
        painter.setFont(first);
        painter.setPen(ink);
        painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(first).elidedText(
                prefix + time + _types.scheduledActivityTypeLabel(l10n, activity), Qt::ElideRight,
                top.width()));
        QFont second = line;
        // Italics set the placeholder for a missing project apart from a real project name.
        second.setItalic(!activity.project);
        painter.setFont(second);
        painter.setPen(ui::withAlpha(ink, 0.85));
        // The second line starts 13 below the first: in a chip 28 high the lines cover 1 to 15 and
        // 14 to 28, so the lower one ends exactly at the chip's edge.
        const QRectF bottom = top.translated(0, chip.height() / 2 - 1);
        const QString project
            = activity.project ? activity.project->name() : texts::noProject(l10n);
        painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(second).elidedText(project, Qt::ElideRight, bottom.width()));
        painter.restore();
        y += kMonthChipHeight + 2;
    }
    if (day.activities.size() > kChipsShown) {
        painter.setFont(first);
        painter.setPen(theme.colors.primary);
        painter.drawText(QRectF(cell.left() + 2, y, cell.width() - 4, 14), Qt::AlignLeft,
            u"+%1"_s.arg(day.activities.size() - kChipsShown));
    }
}

void MonthGridCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    for (int i = 0; i < _days.size(); ++i) {
        // Neighbouring cells share an edge that counts as inside both, so a release exactly on it
        // goes to the lower index. The weekday row lies above all cells and opens nothing.
        if (cellRect(i).contains(event->position())) {
            emit dayOpened(_days.at(i).date);
            return;
        }
    }
}
