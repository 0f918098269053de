/*
 * Prepares a week column's header in two stages: the first turns the column and its planned area
 * into finished strings, the second paints those strings as one block centred in the box. A day or
 * total that is absent takes no height, so the other lines move towards the middle. The height sum
 * and the drawing steps must therefore count the same lines and gaps.
 */
#include "presentation/common/team/week_column_header.h"

#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/settings/user_units.h"

#include "ui/theme.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDayNumberGap = 2;

QString hourLabel(const AppLocalizations &l10n, const WeekColumn &column)
{
    if (!column.time)
        return texts::noTimeSet(l10n).toUpper();
    // The hour alone, read from the first two characters, in the locale's own hour form.
    const int hour = column.time->left(2).toInt();
    // A time of "09:30" gives 9 and so 09:00 on the column's date: the label names the start of
    // the hour.
    const QDateTime at(QDate::fromString(column.date, u"yyyy-MM-dd"_s), QTime(hour, 0));
    return calendarDateTimeText(l10n, at, u"j"_s).toUpper();
}

} // namespace

WeekColumnHeaderText WeekColumnHeaderText::of(const AppLocalizations &l10n,
    const WeekColumn &column, std::optional<double> squareFeet, bool metric)
{
    WeekColumnHeaderText text;
    const QDate date = QDate::fromString(column.date, u"yyyy-MM-dd"_s);
    if (column.hourly) {
        text.label = hourLabel(l10n, column);
    } else {
        text.label = calendarDateText(l10n, date, u"E"_s).toUpper();
        text.day = calendarDateText(l10n, date, u"d"_s);
    }
    // A missing, zero or negative area leaves the total unset, and the header then has no line for
    // it.
    if (squareFeet && *squareFeet > 0) {
        text.total = areaText(*squareFeet, metric, l10n, { .squareFeet = 0, .squareMetres = 0 });
    }
    return text;
}

void paintWeekColumnHeader(QPainter &painter, const QRectF &box, const WeekColumn &column,
    const WeekColumnHeaderText &text)
{
    const ui::Theme &theme = ui::theme();
    painter.save();
    // The tint is translucent, so whatever was painted in the box before shows through a current
    // column.
    painter.fillRect(box,
        column.current ? ui::withAlpha(theme.colors.primaryContainer, 0.6) : theme.colors.surface);
    painter.setPen(theme.colors.outlineVariant);
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.drawLine(box.bottomLeft(), box.bottomRight());

    QFont label = theme.font(theme.text.labelSmall);
    label.setWeight(QFont::DemiBold);
    QFont day = theme.font(theme.text.titleMedium);
    day.setBold(true);
    const QFont &total = label;
    const QFontMetrics labelMetrics(label);
    const QFontMetrics dayMetrics(day);
    // With a label 14 high and a day 20 high, all three lines need 14 + 2 + 20 + 14 = 50; in a box
    // 64 high the first line then starts 7 below the top.
    const double lines = labelMetrics.height()
        + (text.day ? kDayNumberGap + dayMetrics.height() : 0)
        + (text.total ? labelMetrics.height() : 0);
    const QRectF inner = box.adjusted(theme.spacing.xs, 0, -theme.spacing.xs, 0);
    double top = box.center().y() - lines / 2;
    // Each call moves the shared top down by the line's height, so the order of the calls is the
    // order of the lines.
    const auto draw = [&](const QString &shown, const QFont &font, const QColor &ink, int height) {
        painter.setFont(font);
        painter.setPen(ink);
        // Text wider than the inner box is cut with an ellipsis at its end, so it does not run
        // into the next column.
        const QString cut
            = QFontMetrics(font).elidedText(shown, Qt::ElideRight, int(inner.width()));
        painter.drawText(QRectF(inner.left(), top, inner.width(), height), Qt::AlignCenter, cut);
        top += height;
    };
    draw(text.label, label, column.current ? theme.colors.primary : theme.colors.onSurfaceVariant,
        labelMetrics.height());
    if (text.day) {
        top += kDayNumberGap;
        draw(*text.day, day, column.current ? theme.colors.primary : theme.colors.onSurface,
            dayMetrics.height());
    }
    if (text.total)
        draw(*text.total, total, theme.colors.onSurfaceVariant, labelMetrics.height());
    painter.restore();
}
