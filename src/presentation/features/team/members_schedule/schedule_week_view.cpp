/*
 * Draws the week grid by arithmetic rather than with child widgets: one method turns a row and day
 * into a rectangle, another turns a point back into a cell, and painting, mouse, keyboard and
 * focus handling build on the pair. The grid's data arrives once in the constructor; what changes
 * afterwards is the focused cell and the cell under a held button. Both of those are points with
 * the day in x and the row in y, while signals and cell methods take the row first, so the two
 * orders must not be mixed.
 */
#include "presentation/features/team/members_schedule/schedule_week_view.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kWeekDayCircle = 28;
constexpr int kWeekOverrideDot = 6;
constexpr int kWeekLunchIcon = 12;
constexpr int kWeekFocusRing = 2;

// Elides with the metrics of the same font it draws with, so a text wider than the rectangle ends
// in an ellipsis instead of running into the next cell.
void drawLine(QPainter &painter, const QRect &rect, const QString &text, const QFont &font,
    const QColor &ink, Qt::Alignment alignment = Qt::AlignCenter)
{
    painter.setFont(font);
    painter.setPen(ink);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, int(alignment), shown);
}

} // namespace

ScheduleWeekView::ScheduleWeekView(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    setObjectName(QStringLiteral("membersScheduleWeek"));
    // Cells without a tint leave their background untouched, so Qt has to go on painting what lies
    // behind the widget.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Three members give 54 + 3 * 76 = 282 pixels. The width is left to the owner of the widget.
    setFixedHeight(kHeaderHeight + kRowHeight * int(_args.rows.size()));
    // Without a focus policy neither Tab nor a click brings the focus here, which is why the key
    // handler does not test clickable itself.
    if (_args.clickable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

// With 82 pixel days, row 2 and day 3 start at x = 246 and y = 54 + 152 = 206.
QRect ScheduleWeekView::cellRect(int row, int day) const
{
    return { day * _args.dayWidth, kHeaderHeight + row * kRowHeight, _args.dayWidth, kRowHeight };
}

// The inverse of cellRect: with 82 pixel days the point (250, 210) gives day 250 / 82 = 3 and row
// 156 / 76 = 2.
std::optional<QPoint> ScheduleWeekView::cellAt(const QPoint &point) const
{
    // Tested before dividing, because integer division rounds towards zero: x = -5 would count as
    // day 0. It also rules out a division by a zero width.
    if (point.y() < kHeaderHeight || point.x() < 0 || _args.dayWidth <= 0)
        return std::nullopt;
    const int day = point.x() / _args.dayWidth;
    const int row = (point.y() - kHeaderHeight) / kRowHeight;
    if (day >= int(_args.days.size()) || row >= int(_args.rows.size()))
        return std::nullopt;
    return QPoint(day, row);
}

QRect ScheduleWeekView::dayRect(const QString &memberId, QDate date) const
{
    // A date outside the week gives -1, which the loop refuses, so the result stays empty.
    const int day = int(_args.days.indexOf(date));
    for (int row = 0; row < int(_args.rows.size()); ++row) {
        if (_args.rows.at(row).memberId == memberId && day >= 0)
            return cellRect(row, day);
    }
    return {};
}

std::optional<ScheduleDayLook> ScheduleWeekView::dayLook(const QString &memberId, QDate date) const
{
    const QRect rect = dayRect(memberId, date);
    if (rect.isEmpty())
        return std::nullopt;
    // A rectangle that is not empty belongs to a cell in range, so its centre maps back to that
    // cell and the optional holds a value.
    const std::optional<QPoint> cell = cellAt(rect.center());
    return _args.rows.at(cell->y()).days.at(cell->x());
}

void ScheduleWeekView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    // The dates set the number of columns; the headers and each row's days are read by the same
    // index and must be at least as long.
    const int days = int(_args.days.size());
    if (dirty.top() < kHeaderHeight) {
        for (int day = 0; day < days; ++day)
            paintHeader(painter, day);
    }
    // A dirty area from y = 200 to 299 gives rows 146 / 76 = 1 to 245 / 76 = 3.
    const int first = std::max(0, (dirty.top() - kHeaderHeight) / kRowHeight);
    const int last
        = std::min(int(_args.rows.size()) - 1, (dirty.bottom() - kHeaderHeight) / kRowHeight);
    for (int row = first; row <= last; ++row) {
        for (int day = 0; day < days; ++day)
            paintDay(painter, row, day);
    }
    // Drawn after the cells, whose tints and lines would otherwise cover the ring.
    if (hasFocus() && !_args.rows.isEmpty() && days > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::theme().colors.primary, kWeekFocusRing));
        painter.setBrush(Qt::NoBrush);
        const int inset = kWeekFocusRing / 2;
        painter.drawRect(
            cellRect(_current.y(), _current.x()).adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

// A cell's tint and its bottom and left lines.
void ScheduleWeekView::paintFrame(QPainter &painter, const QRect &rect, const QColor &fill) const
{
    // An invalid colour means no tint, as for the header of a day other than today.
    if (fill.isValid())
        painter.fillRect(rect, fill);
    // The painter is shared, and an earlier circle or dot may have left antialiasing on, which
    // would blur these thin lines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ui::theme().colors.outlineVariant);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
}

void ScheduleWeekView::paintHeader(QPainter &painter, int day) const
{
    const ui::Theme &theme = ui::theme();
    const QRect rect(day * _args.dayWidth, 0, _args.dayWidth, kHeaderHeight);
    const bool today = _args.days.at(day) == _args.today;
    paintFrame(
        painter, rect, today ? ui::withAlpha(theme.colors.primaryContainer, 0.35) : QColor());
    const QRect inner
        = rect.adjusted(theme.spacing.xs, theme.spacing.xs, -theme.spacing.xs, -theme.spacing.xs);
    // Centred in the column: with 82 pixels it starts 27 from the left and leaves 27 on the right.
    // The + 1 terms make up for QRect's inclusive right and bottom.
    const QRect circle(inner.center().x() - kWeekDayCircle / 2 + 1,
        inner.bottom() - kWeekDayCircle + 1, kWeekDayCircle, kWeekDayCircle);
    const Header &header = _args.headers.at(day);
    drawLine(painter,
        QRect(inner.left(), inner.top(), inner.width(),
            circle.top() - theme.spacing.xxs - inner.top()),
        header.weekday,
        theme.font(today ? theme.text.labelMedium.withWeight(700) : theme.text.labelMedium),
        today ? readableAccent(theme.colors.primary) : theme.colors.onSurfaceVariant);
    if (today) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.primary);
        painter.drawEllipse(circle);
    }
    drawLine(painter, circle, header.dayOfMonth, theme.font(theme.text.labelMedium),
        today ? theme.colors.onPrimary : theme.colors.onSurface);
}

void ScheduleWeekView::paintDay(QPainter &painter, int row, int day) const
{
    const ui::Theme &theme = ui::theme();
    const QRect rect = cellRect(row, day);
    const ScheduleDayLook &look = _args.rows.at(row).days.at(day);
    paintFrame(painter, rect, look.fill());
    if (look.dot) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.tertiary);
        painter.drawEllipse(QRect(rect.right() + 1 - kWeekOverrideDot - theme.spacing.xs,
            rect.top() + theme.spacing.xs, kWeekOverrideDot, kWeekOverrideDot));
    }
    const QRect inner
        = rect.adjusted(theme.spacing.xs, theme.spacing.xs, -theme.spacing.xs, -theme.spacing.xs);
    const QFont hoursFont = theme.font(look.style());
    const QFont lunchFont = theme.font(theme.text.labelSmall);
    const int hoursHeight = QFontMetrics(hoursFont).height();
    const QFontMetrics lunchMetrics(lunchFont);
    // A height of zero stands for no lunch below, so the hours are then centred alone.
    const int lunchHeight
        = look.lunch.isEmpty() ? 0 : std::max(kWeekLunchIcon, lunchMetrics.height());
    const int total = hoursHeight + (lunchHeight > 0 ? theme.spacing.xxs + lunchHeight : 0);
    // Hours and lunch are centred as one block: 20 + 2 + 16 pixels in a height of 60 start 11
    // down.
    const int top = inner.top() + (inner.height() - total) / 2;
    drawLine(painter, QRect(inner.left(), top, inner.width(), hoursHeight), look.hours, hoursFont,
        look.ink());
    if (lunchHeight == 0)
        return;
    const int lunchTop = top + hoursHeight + theme.spacing.xxs;
    const int textWidth = lunchMetrics.horizontalAdvance(look.lunch);
    const int left
        = inner.left() + (inner.width() - kWeekLunchIcon - theme.spacing.xs - textWidth) / 2;
    painter.drawPixmap(left, lunchTop + (lunchHeight - kWeekLunchIcon) / 2,
        ui::icon(QStringLiteral("restaurant"), theme.colors.onSurfaceVariant, kWeekLunchIcon)
            .pixmap(kWeekLunchIcon, kWeekLunchIcon));
    // The spare pixel keeps rounding in the measured width from making drawLine elide a lunch that
    // fits.
    drawLine(painter,
        QRect(left + kWeekLunchIcon + theme.spacing.xs, lunchTop, textWidth + 1, lunchHeight),
        look.lunch, lunchFont, theme.colors.onSurfaceVariant, Qt::AlignLeft | Qt::AlignVCenter);
}

void ScheduleWeekView::mousePressEvent(QMouseEvent *event)
{
    _pressed = event->button() == Qt::LeftButton && _args.clickable
        ? cellAt(event->position().toPoint())
        : std::nullopt;
    if (!_pressed)
        QWidget::mousePressEvent(event);
}

void ScheduleWeekView::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before either way out, so a later release without its own press activates nothing.
    const std::optional<QPoint> pressed = std::exchange(_pressed, std::nullopt);
    // A release outside the cells gives no value, which differs from the pressed cell and so
    // cancels the click.
    if (!pressed || cellAt(event->position().toPoint()) != pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    _current = *pressed;
    update();
    emit dayActivated(pressed->y(), pressed->x());
}

// Stops at the edges instead of wrapping; the signal is sent even when the cell stays the same.
void ScheduleWeekView::moveCurrent(int rows, int days)
{
    // std::clamp needs an upper bound not below the lower one, and an empty list would make it -1.
    if (_args.rows.isEmpty() || _args.days.isEmpty())
        return;
    const QRect before = cellRect(_current.y(), _current.x());
    _current = QPoint(std::clamp(_current.x() + days, 0, int(_args.days.size()) - 1),
        std::clamp(_current.y() + rows, 0, int(_args.rows.size()) - 1));
    const QRect after = cellRect(_current.y(), _current.x());
    update(before);
    update(after);
    emit currentMoved(after);
}

void ScheduleWeekView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrent(0, -1);
        return;
    case Qt::Key_Right:
        moveCurrent(0, 1);
        return;
    case Qt::Key_Up:
        moveCurrent(-1, 0);
        return;
    case Qt::Key_Down:
        moveCurrent(1, 0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!_args.rows.isEmpty() && !_args.days.isEmpty())
            emit dayActivated(_current.y(), _current.x());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// paintEvent draws the ring by hasFocus, so gaining the focus must repaint the cell, and the
// signal lets it be scrolled into view.
void ScheduleWeekView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!_args.rows.isEmpty() && !_args.days.isEmpty()) {
        update(cellRect(_current.y(), _current.x()));
        emit currentMoved(cellRect(_current.y(), _current.x()));
    }
}

void ScheduleWeekView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (!_args.rows.isEmpty() && !_args.days.isEmpty())
        update(cellRect(_current.y(), _current.x()));
}
