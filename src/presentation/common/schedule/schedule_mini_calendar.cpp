/*
 * Builds a foldable one-month calendar whose marked days carry coloured dots. markedDays turns
 * activities into colours per day, and the painted grid uses that map for its dots, its hand
 * cursor and its clicks. Painting and hit testing share cellOf, so a day is clicked exactly where
 * it is drawn. The widget keeps the month and fold state it was built with: arrows, header and
 * days only emit signals, and showing another month or fold takes a new widget.
 */
#include "presentation/common/schedule/schedule_mini_calendar.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_date_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCellHeight = 36;
constexpr int kCellMargin = 1;
constexpr int kCellRadius = 6;
constexpr int kMiniDotSize = 4;
constexpr int kMostDots = 3;
constexpr int kMiniWeekdayRowHeight = 20;

/// The painted grid of one month.
class MiniCalendarGrid : public QWidget {
public:
    // The month must be the first day of its month, since cellOf takes its weekday as the grid's
    // offset. onDay is called unchecked and so must hold a function.
    MiniCalendarGrid(QDate month, QHash<QDate, QList<QColor>> marks, QDate today,
        QStringList weekdays, std::function<void(QDate)> onDay)
        : _month(month)
        , _marks(std::move(marks))
        , _today(today)
        , _weekdays(std::move(weekdays))
        , _onDay(std::move(onDay))
    {
        setObjectName(u"miniCalendarGrid"_s);
        setMinimumHeight(kMiniWeekdayRowHeight + miniCalendarRowCount(_month) * kCellHeight);
        // Without tracking, move events arrive only while a button is held, and the hand cursor
        // would not follow a plain hover.
        setMouseTracking(true);
    }

    [[nodiscard]] QRect cellOf(QDate day) const
    {
        if (day.year() != _month.year() || day.month() != _month.month())
            return {};
        // Counts cells from the first Monday slot. May 2024 starts on a Wednesday (3), so day 1
        // gives 1 + 3 - 2 = 2, the third column of row 0, and day 31 gives 32, column 4 of row 4.
        const int index = day.day() + _month.dayOfWeek() - 2;
        // Whole pixels only: a width of 285 gives cells of 40 and leaves 5 pixels free at the
        // right. The weekday row divides the same way to stay aligned.
        const int cellWidth = width() / 7;
        return { (index % 7) * cellWidth, kMiniWeekdayRowHeight + (index / 7) * kCellHeight,
            cellWidth, kCellHeight };
    }

    QSize sizeHint() const override
    {
        return { 7 * 40, kMiniWeekdayRowHeight + miniCalendarRowCount(_month) * kCellHeight };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int cellWidth = width() / 7;
        painter.setFont(theme.font(theme.text.labelSmall));
        painter.setPen(theme.colors.onSurfaceVariant);
        for (int c = 0; c < 7; ++c) {
            painter.drawText(QRect(c * cellWidth, 0, cellWidth, kMiniWeekdayRowHeight),
                Qt::AlignCenter, _weekdays.value(c));
        }
        for (int day = 1; day <= _month.daysInMonth(); ++day)
            paintDay(painter, QDate(_month.year(), _month.month(), day));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        for (int day = 1; day <= _month.daysInMonth(); ++day) {
            const QDate date(_month.year(), _month.month(), day);
            // Days without activities swallow the click silently.
            if (_marks.contains(date) && cellOf(date).contains(event->position().toPoint())) {
                _onDay(date);
                return;
            }
        }
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        bool overMarked = false;
        // Marks may hold days of other months; their cell is an empty rectangle, which contains no
        // point.
        for (auto mark = _marks.cbegin(); mark != _marks.cend(); ++mark)
            overMarked = overMarked || cellOf(mark.key()).contains(event->position().toPoint());
        setCursor(overMarked ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

private:
    void paintDay(QPainter &painter, QDate date)
    {
        const ui::Theme &theme = ui::theme();
        const QRect cell
            = cellOf(date).adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
        const bool today = date == _today;
        const auto marks = _marks.constFind(date);
        const bool marked = marks != _marks.cend();
        if (today) {
            painter.setPen(QPen(ui::withAlpha(theme.colors.primary, 0.3), 1));
            painter.setBrush(ui::withAlpha(theme.colors.primary, 0.1));
            // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it
            // inside the cell.
            painter.drawRoundedRect(
                QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), kCellRadius, kCellRadius);
        }
        QFont font = theme.font(theme.text.bodySmall);
        font.setBold(today);
        painter.setFont(font);
        painter.setPen(today
                ? theme.colors.primary
                : (marked ? theme.colors.onSurface : ui::withAlpha(theme.colors.onSurface, 0.6)));
        // A marked day gives up its lowest 8 pixels to the dots, so its number sits a little
        // higher than an unmarked one.
        const QRect numberBox = marked ? cell.adjusted(0, 0, 0, -kMiniDotSize - 4) : cell;
        painter.drawText(numberBox, Qt::AlignCenter, QString::number(date.day()));
        if (!marked)
            return;
        // Colours past the third are not drawn; the ones met first win.
        const int dots = int(qMin<qsizetype>(marks->size(), kMostDots));
        const int step = kMiniDotSize + 2;
        // Centres the row of dots; the 1 makes up for the gap counted after the last dot. Three
        // dots take 3 * 6 = 18, so x starts 9 - 1 = 8 left of the centre and the last dot ends 8
        // right of it.
        int x = cell.center().x() - (dots * step) / 2 + 1;
        const int y = cell.bottom() - kMiniDotSize - 4;
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < dots; ++i) {
            painter.setBrush(marks->at(i));
            painter.drawEllipse(QRect(x, y, kMiniDotSize, kMiniDotSize));
            x += step;
        }
    }

    QDate _month;
    QHash<QDate, QList<QColor>> _marks;
    QDate _today;
    QStringList _weekdays;
    std::function<void(QDate)> _onDay;
};

QStringList weekdayLetters(const AppLocalizations &l10n)
{
    QStringList letters;
    // 1 January 2024 was a Monday, so days 1 to 7 give the names from Monday to Sunday, the order
    // of the grid's columns.
    for (int day = 1; day <= 7; ++day)
        letters.append(calendarDateText(l10n, QDate(2024, 1, day), u"E"_s).left(2));
    return letters;
}

} // namespace

int miniCalendarRowCount(QDate month)
{
    const QDate first(month.year(), month.month(), 1);
    // Empty slots before the first day plus the month's days, rounded up to whole weeks. May 2024:
    // (2 + 31 + 6) / 7 = 5; February 2021, which starts on a Monday: (0 + 28 + 6) / 7 = 4.
    return (first.dayOfWeek() - 1 + first.daysInMonth() + 6) / 7;
}

QHash<QDate, QList<QColor>> markedDays(
    const QList<ScheduledActivity> &activities, const ActivityTypeLookup &types)
{
    QHash<QDate, QList<QColor>> marks;
    for (const ScheduledActivity &activity : activities) {
        if (!activity.scheduledDate)
            continue;
        // Creates the day's list on first use, which is why undated activities must be skipped
        // before this.
        QList<QColor> &colors = marks[activity.scheduledDate->toQDateTime().date()];
        const QColor color = types.scheduledActivityColor(activity);
        if (!colors.contains(color))
            colors.append(color);
    }
    return marks;
}

// Any day of the month will do: it is reduced to the first, which the grid and the month arrows
// rely on.
ScheduleMiniCalendar::ScheduleMiniCalendar(
    QDate month, QHash<QDate, QList<QColor>> marks, bool expanded, QDate today, QWidget *parent)
    : QWidget(parent)
    , _month(month.year(), month.month(), 1)
{
    setObjectName(u"scheduleMiniCalendar"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(header(expanded));
    // Folded, there is no grid: _grid stays null and the marks go unused.
    if (!expanded)
        return;
    auto *grid = new MiniCalendarGrid(_month, std::move(marks), today,
        weekdayLetters(pageTexts(this)), [this](QDate day) { emit dayTapped(day); });
    _grid = grid;
    column->addWidget(grid);
}

QRect ScheduleMiniCalendar::cellOf(QDate day) const
{
    // The cast holds because _grid is only ever set to a MiniCalendarGrid. The rectangle is in the
    // grid's coordinates, not this widget's.
    return _grid ? static_cast<MiniCalendarGrid *>(_grid)->cellOf(day) : QRect();
}

QWidget *ScheduleMiniCalendar::header(bool expanded)
{
    auto *row = new QWidget;
    row->setObjectName(u"miniCalendarHeader"_s);
    row->setCursor(Qt::PointingHandCursor);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *previous = new ui::IconButton(u"chevron_left"_s);
    previous->setObjectName(u"miniCalendarPrevious"_s);
    previous->setMinimumSize(32, 32);
    // Emits the neighbouring month without touching _month. Starting from a first day, addMonths
    // lands on a first day again, as monthChanged promises.
    connect(previous, &ui::IconButton::clicked, this,
        [this] { emit monthChanged(_month.addMonths(-1)); });
    line->addWidget(previous);
    auto *title = new QLabel(calendarDateText(pageTexts(this), _month, u"yMMMM"_s));
    title->setObjectName(u"miniCalendarTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    line->addWidget(title, 1);
    auto *next = new ui::IconButton(u"chevron_right"_s);
    next->setObjectName(u"miniCalendarNext"_s);
    next->setMinimumSize(32, 32);
    connect(
        next, &ui::IconButton::clicked, this, [this] { emit monthChanged(_month.addMonths(1)); });
    line->addWidget(next);
    auto *fold = new QLabel;
    fold->setObjectName(u"miniCalendarFold"_s);
    fold->setPixmap(ui::icon(
        expanded ? u"expand_less"_s : u"expand_more"_s, ui::theme().colors.onSurfaceVariant, 20)
                        .pixmap(20, 20));
    line->addWidget(fold);
    return row;
}

void ScheduleMiniCalendar::mouseReleaseEvent(QMouseEvent *event)
{
    // Clicks on the header row's free space fold or unfold the grid.
    QWidget *header = findChild<QWidget *>(u"miniCalendarHeader"_s);
    // The row and its plain labels leave mouse events unaccepted, so the release travels up to
    // here with its position in this widget's coordinates, the same ones geometry() uses. The row
    // is found by its object name, so a rename in header() must be made here too.
    if (header && header->geometry().contains(event->position().toPoint()))
        emit headerTapped();
    QWidget::mouseReleaseEvent(event);
}
