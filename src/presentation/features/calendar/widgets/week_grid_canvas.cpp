/*
 * Paints a week as day columns over an hour grid with a strip of cards above it, and reports what
 * the user does there through signals, without changing an activity itself. New days and sizes
 * pass through relayout, which derives the widths, the placed cards and the scroll ranges in a
 * fixed order. Painting, hit tests and the rect queries share those placed cards and the same
 * origin helpers, so a card is hit where it is drawn. A press chooses a gesture, moves feed it,
 * and a release or Escape ends it. Card colours and strip tints ease on one timer.
 */
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"
#include "core/utils/time/clock_preference.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/features/calendar/google/google_event_card_painter.h"
#include "presentation/features/calendar/widgets/calendar_card_painter.h"
#include "presentation/features/calendar/widgets/calendar_overflow_sheet.h"
#include "presentation/features/calendar/widgets/strip_gutter_label.h"
#include "presentation/features/calendar/widgets/time_grid_geometry.h"
#include "presentation/features/calendar/widgets/week_window.h"

#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kHeadersHeight = 52;
constexpr double kOffChipHeight = 18;
constexpr quint32 kOffChipColor = 0xFFA63A2B;
constexpr double kStripCardHeight = 104;
constexpr double kStripGoogleHeight = 48;
// Added after each strip card, the last one included, both when stacking and when measuring the
// content.
constexpr double kStripCardGap = 2;
constexpr double kStripLeastHeight = 28;
// The lowest 10 pixels of a card in the hour grid start a resize instead of a drag.
constexpr double kResizeEdge = 10;
constexpr double kDragImageWidth = 120;
// For the card left in its place during a drag; the image under the pointer takes the next one.
constexpr qreal kDraggedOpacity = 0.3;
constexpr qreal kDragImageOpacity = 0.9;
// Also how far the timer looks back to see whether a card was still easing one frame ago.
constexpr int kEasingFrameMs = 16;

// Qt numbers the days from Monday as 1, so 6 and 7 are Saturday and Sunday.
bool isWeekend(QDate date)
{
    return date.dayOfWeek() >= 6;
}

// Every activity of a day, for the strip that stands in for the hour grid: the timed ones by
// their time, then the untimed ones as listed.
QList<ScheduledActivity> stripActivities(const QList<ScheduledActivity> &activities)
{
    QList<ScheduledActivity> timed;
    QList<ScheduledActivity> untimed;
    // An activity whose hour does not read counts as untimed, by the same test that placeDay uses
    // for the hour grid.
    for (const ScheduledActivity &activity : activities)
        (timegrid::parseTimeToMinutes(activity.scheduledTime) ? timed : untimed).append(activity);
    // Each entry of `timed` has just been parsed, so the dereference always finds a value. A
    // stable sort keeps activities of the same time in their listed order.
    std::stable_sort(timed.begin(), timed.end(), [](const auto &a, const auto &b) {
        return *timegrid::parseTimeToMinutes(a.scheduledTime)
            < *timegrid::parseTimeToMinutes(b.scheduledTime);
    });
    return timed + untimed;
}

// The strip's cards of a day from the top of its column: its `untimed` activities, then its
// Google events, lower.
QRectF stripCardIn(const QRectF &column, qsizetype untimed, qsizetype index)
{
    // Splits the cards above `index` by kind, since the two kinds differ in height. With 2 untimed
    // activities, index 3 has both of them and one event above it, so its top is 2 + 2 * 106 + 50
    // = 264 below the column's.
    const qsizetype activities = std::min(index, untimed);
    const qsizetype events = index - activities;
    const double top = column.top() + 2 + double(activities) * (kStripCardHeight + kStripCardGap)
        + double(events) * (kStripGoogleHeight + kStripCardGap);
    return QRectF(column.left() + 1, top, column.width() - 2,
        index < untimed ? kStripCardHeight : kStripGoogleHeight);
}

} // namespace

WeekGridCanvas::WeekGridCanvas(QDateTime now, QWidget *parent)
    : QWidget(parent)
    , _now(std::move(now))
    , _scrollBar(new QScrollBar(Qt::Vertical, this))
    , _stripScrollBar(new QScrollBar(Qt::Vertical, this))
    , _easingFrames(new QTimer(this))
{
    // The fades of colours and tints all take their times from this clock, so it has to run before
    // the first setter asks for the elapsed time.
    _clock.start();
    _easingFrames->setInterval(kEasingFrameMs);
    // A tick computes no colour; it only asks for a repaint, and the painting reads the levels off
    // the clock. The tick that stops the timer still repaints, which puts the end levels on
    // screen.
    connect(_easingFrames, &QTimer::timeout, this, [this] {
        const qint64 now = _clock.elapsed();
        if (!_colors.isEasing(now) && !_stripTint.isEasing(now))
            _easingFrames->stop();
        // A card that eased until the last frame takes its colour in this one; a strip column
        // fading in or out repaints only the strip.
        if (_colors.isEasing(now - kEasingFrameMs))
            update();
        else
            update(stripShownRect().toAlignedRect());
    });
    setObjectName(u"weekGridCanvas"_s);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    _scrollBar->setObjectName(u"weekGridScrollBar"_s);
    connect(_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        _scrollY = value;
        // The strip scrolls along with the hours, so its own bar has to move with it. The headers
        // stay where they are and are left out of the repaint.
        placeStripScrollBar();
        update(QRectF(0, headersHeight(), width(), height() - headersHeight()).toAlignedRect());
    });
    _stripScrollBar->setObjectName(u"weekStripScrollBar"_s);
    _stripScrollBar->hide();
    connect(_stripScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        _stripScrollY = value;
        update(stripShownRect().toAlignedRect());
    });
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        // The card pictures are kept between paintings, so they are dropped here for the repaint
        // to build them under the new theme.
        forgetFaces();
        update();
    });
}

void WeekGridCanvas::setDays(QList<CalendarDay> days)
{
    _days = std::move(days);
    // The placed cards are kept by day width and hour height alone. New days change neither, so
    // without this reset relayout would go on showing the old cards.
    _placedFor.reset();
    retargetColors();
    relayout();
}

// Hands the type colour of every activity to the fades, which start from the colours shown now.
// The timer is started only when some colour really has a way to go.
void WeekGridCanvas::retargetColors()
{
    QHash<QString, QColor> colors;
    for (const CalendarDay &day : std::as_const(_days)) {
        for (const ScheduledActivity &activity : day.activities)
            colors.insert(activity.id, _types.scheduledActivityColor(activity));
    }
    _colors.retarget(colors, _clock.elapsed());
    if (_colors.isEasing(_clock.elapsed()))
        _easingFrames->start();
}

// The colour at this moment of its fade, not the one it is heading for. Since it is asked for at
// each painting, a kept card picture need not be rebuilt while its colour eases.
QColor WeekGridCanvas::shownColor(const QString &activityId) const
{
    return _colors.colorAt(activityId, _clock.elapsed());
}

void WeekGridCanvas::setCompanyCap(std::optional<int> cap)
{
    _companyCap = cap;
    // The cap goes into how a day's overlapping cards are placed but is no part of what the
    // placement is kept by, so it has to force a new one.
    _placedFor.reset();
    relayout();
}

// Needs no repaint: the painting here does not read this flag, only the gestures, the cursor and
// the overflow sheet do.
void WeekGridCanvas::setCanManage(bool canManage)
{
    _canManage = canManage;
}

// Moves the line of the current time. Which column counts as today comes from the days' own
// isToday, so passing midnight shows there only once new days are set.
void WeekGridCanvas::setNow(const QDateTime &now)
{
    _now = now;
    update();
}

int WeekGridCanvas::visibleDays() const
{
    return weekwindow::visibleDaysFor(width());
}

int WeekGridCanvas::firstVisibleDay() const
{
    return weekwindow::firstVisibleDay(_offset, _dayWidth);
}

int WeekGridCanvas::lastVisibleDay() const
{
    return weekwindow::lastVisibleDay(_offset, _dayWidth, width());
}

// Moves by a whole window of days and returns false, without moving, when the window already
// stands at that end. Near an end setOffset shortens the step: with 3 visible days of 120 pixels a
// page is 360, or whatever is left.
bool WeekGridCanvas::pageDays(int direction)
{
    const double maxOffset = weekwindow::maxOffsetFor(width(), _dayWidth);
    // The offset is fractional, so standing within half a pixel of the end counts as being there.
    if (direction > 0 && _offset >= maxOffset - 0.5)
        return false;
    if (direction < 0 && _offset <= 0)
        return false;
    setOffset(_offset + direction * _dayWidth * visibleDays());
    return true;
}

// A day near the week's end may stand further right than the first column, because the offset
// stops at its maximum.
void WeekGridCanvas::jumpToDay(int index)
{
    setOffset(index * _dayWidth);
}

// The single way by which paging, jumping and wheeling move the window sideways. It needs a layout
// although no width changes, because the strip is as tall as the fullest visible day. The signal
// comes last, so a listener that asks for rects gets the new ones, and it comes even when the
// clamp left the offset as it was.
void WeekGridCanvas::setOffset(double offset)
{
    _offset = std::clamp(offset, 0.0, weekwindow::maxOffsetFor(width(), _dayWidth));
    relayout();
    emit windowChanged();
}

double WeekGridCanvas::headersHeight() const
{
    // One visible day is shown without headers; offChipRect then answers none, and the body starts
    // at 0.
    if (visibleDays() <= 1)
        return 0;
    // Days out of view count too, so the headers do not change height while the user pages. They
    // are 52 high, or 70 as soon as one day has someone off.
    const bool anyOff = std::any_of(_membersOff.begin(), _membersOff.end(),
        [](const QStringList &names) { return !names.isEmpty(); });
    return kHeadersHeight + (anyOff ? kOffChipHeight : 0);
}

// The lists go by day index, like the days. The first name to come or the last to go changes the
// headers' height and with it the room for the hours, hence the layout.
void WeekGridCanvas::setMembersOff(QList<QStringList> names)
{
    _membersOff = std::move(names);
    relayout();
}

std::optional<QRectF> WeekGridCanvas::offChipRect(int day) const
{
    if (headersHeight() <= 0 || day < 0 || day >= _membersOff.size()
        || _membersOff.at(day).isEmpty())
        return std::nullopt;
    // Reaches 4 pixels up into the date row: it spans 48 to 66 of the 70 pixels.
    return QRectF(columnLeft(day) + 2, kHeadersHeight - 4, _dayWidth - 4, kOffChipHeight);
}

void WeekGridCanvas::paintOffChip(
    QPainter &painter, const QRectF &chip, const QStringList &names) const
{
    const ui::Theme &theme = ui::theme();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(chip, 4, 4);
    painter.fillPath(path, argb(kOffChipColor));
    QStringList firsts;
    // Takes the first word of each name and skips leading spaces, so that more people fit in the
    // chip.
    for (const QString &name : names)
        firsts.append(name.section(u' ', 0, 0, QString::SectionSkipEmpty));
    QFont font = theme.font(theme.text.labelSmall);
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QString text = firsts.join(u", "_s);
    // What is left for text after 6 of padding, the 11 wide icon and a gap of 3: a chip of 116
    // leaves 96. A very narrow chip would go negative, hence the floor at 0 below.
    const qreal room = chip.width() - 6 - 11 - 3;
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max<qreal>(room, 0));
    const qreal used = 11 + 3 + metrics.horizontalAdvance(shown);
    // Icon and text are centred as one block, so the start depends on the width of the shortened
    // text.
    const qreal left = chip.center().x() - used / 2;
    ui::paintIcon(painter, QRectF(left, chip.center().y() - 5.5, 11, 11), u"beach_access"_s,
        argb(fixedcolors::kWhite));
    painter.setFont(font);
    painter.setPen(argb(fixedcolors::kWhite));
    // The spare pixel keeps rounding of the measured width from cutting the last letter.
    painter.drawText(QRectF(left + 14, chip.top(), used - 14 + 1, chip.height()),
        Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.restore();
}

void WeekGridCanvas::setTimeGridHidden(bool hidden)
{
    if (_timeGridHidden == hidden)
        return;
    _timeGridHidden = hidden;
    // Hiding the grid moves the timed activities into the strip, and the sizes that the placement
    // is kept by may stay equal, so it is voided by hand.
    _placedFor.reset();
    relayout();
}

// The height all strip cards of the fullest visible day would need. Only visible days count, so it
// can change when the user pages; three activities in one day and fewer in the others give 3 * 106
// + 4 = 322.
double WeekGridCanvas::stripContentHeight() const
{
    double tallest = 0;
    for (int day = firstVisibleDay(); day <= lastVisibleDay() && day < _placed.size(); ++day) {
        const PlacedDay &placed = _placed.at(day);
        // Skipped before the least height is applied, so a window of days without strip cards
        // gives 0 and no strip at all.
        if (placed.stripCount() == 0)
            continue;
        const double cards = double(placed.untimed.size()) * (kStripCardHeight + kStripCardGap)
            + double(placed.allDayGoogle.size()) * (kStripGoogleHeight + kStripCardGap);
        tallest = std::max(tallest, std::max(kStripLeastHeight, cards) + 4);
    }
    return tallest;
}

double WeekGridCanvas::stripHeight() const
{
    // Without the hour grid the strip takes all the room under the headers, however few cards it
    // has.
    if (_timeGridHidden)
        return std::max(0.0, height() - headersHeight());
    const double content = stripContentHeight();
    if (content <= 0)
        return 0;
    const double screen = window() ? window()->height() : height();
    // At most 28 % of the window's height, kept between 90 and 260: a window of 800 allows 224.
    // Cards beyond that are reached with the strip's own scroll bar.
    const double bound = std::clamp(screen * 0.28, 90.0, 260.0);
    return std::min(content, bound);
}

// Over the hour grid the strip lies in the same scroll as the hours and leaves with them. With the
// grid hidden it stays under the headers, whatever scroll position is still stored.
double WeekGridCanvas::stripTop() const
{
    return headersHeight() - (_timeGridHidden ? 0 : _scrollY);
}

// The part of the strip that the headers do not cover. It is empty when there is no strip or when
// it has scrolled away, so the tests against it then fail without a check of their own.
QRectF WeekGridCanvas::stripShownRect() const
{
    const QRectF body(0, headersHeight(), width(), height() - headersHeight());
    return QRectF(0, stripTop(), width(), stripHeight()).intersected(body);
}

QRectF WeekGridCanvas::stripColumnBox(int day) const
{
    return QRectF(columnLeft(day), stripTop(), _dayWidth, stripHeight());
}

// The widget y of 06:00. It lies above the headers' lower edge, and may be negative, once the user
// has scrolled down; gridShownTop gives the first y at which the grid can be seen.
double WeekGridCanvas::gridOrigin() const
{
    return stripTop() + stripHeight();
}

double WeekGridCanvas::gridShownTop() const
{
    return std::max(headersHeight(), gridOrigin());
}

// Widget x of a day's left edge; it may lie outside the widget for days out of view. With days of
// 120 and an offset of 60, day 2 starts at 44 + 240 - 60 = 224.
double WeekGridCanvas::columnLeft(int day) const
{
    return timegrid::kGutterWidth + day * _dayWidth - _offset;
}

// The reverse of columnLeft: with the same numbers x = 224 gives (224 - 44 + 60) / 120 = 2. The
// result is -1 over the hour labels, before a width is known and past the last day, and callers
// test for it before they index the days.
int WeekGridCanvas::dayAtX(double x) const
{
    if (x < timegrid::kGutterWidth || _dayWidth <= 0)
        return -1;
    const int day = int(std::floor((x - timegrid::kGutterWidth + _offset) / _dayWidth));
    return day >= 0 && day < _days.size() ? day : -1;
}

double WeekGridCanvas::gridY(double y) const
{
    return y - gridOrigin();
}

QPointF WeekGridCanvas::pointAt(int day, int minuteOfDay) const
{
    return { columnLeft(day) + _dayWidth / 2,
        gridOrigin() + timegrid::topFor(minuteOfDay, _hourHeight) };
}

// The rect in widget coordinates. It is not cut to what is visible, so it may lie outside the
// widget or under the headers.
std::optional<QRectF> WeekGridCanvas::cardRect(const QString &activityId) const
{
    for (int day = 0; day < _placed.size(); ++day) {
        const PlacedDay &placed = _placed.at(day);
        for (const overlap::PlacedCard &card : placed.column.cards) {
            // A placed card's index counts the day's timed activities first and its timed Google
            // events after them, so an index from timed.size() on is no activity.
            if (card.index < placed.timed.size() && placed.timed.at(card.index).id == activityId)
                return card.rect.translated(columnLeft(day), gridOrigin());
        }
        for (int i = 0; i < placed.untimed.size(); ++i) {
            if (placed.untimed.at(i).id == activityId)
                return stripCardRect(day, i);
        }
    }
    return std::nullopt;
}

std::optional<QRectF> WeekGridCanvas::overflowChipRect(int day) const
{
    if (day < 0 || day >= _placed.size() || _placed.at(day).column.chips.isEmpty())
        return std::nullopt;
    return _placed.at(day).column.chips.first().rect.translated(columnLeft(day), gridOrigin());
}

std::optional<QRectF> WeekGridCanvas::cardSpotRect(
    const QString &activityId, calendarcard::Spot spot) const
{
    const std::optional<QRectF> card = cardRect(activityId);
    if (!card)
        return std::nullopt;
    // The face is taken from whatever stands at the card's centre, so a card whose centre has
    // scrolled under the headers gives none.
    const Hit hit = hitAt(card->center());
    if (!hit.activity)
        return std::nullopt;
    for (const calendarcard::CardFace::Area &area : faceAt(hit).areas) {
        if (area.spot == spot)
            return area.rect;
    }
    return std::nullopt;
}

std::optional<QRectF> WeekGridCanvas::googleCardRect(const QString &eventId) const
{
    for (int day = 0; day < _placed.size(); ++day) {
        const PlacedDay &placed = _placed.at(day);
        for (const overlap::PlacedCard &card : placed.column.cards) {
            // Negative for an activity's card, otherwise the place in the day's list of timed
            // events.
            const qsizetype google = card.index - placed.timed.size();
            if (google >= 0 && placed.google.at(google).id == eventId)
                return card.rect.translated(columnLeft(day), gridOrigin());
        }
        for (int i = 0; i < placed.allDayGoogle.size(); ++i) {
            // In the strip the events follow the untimed activities, so the first one's index is
            // the number of those.
            if (placed.allDayGoogle.at(i).id == eventId)
                return stripCardRect(day, placed.untimed.size() + i);
        }
    }
    return std::nullopt;
}

std::optional<QRectF> WeekGridCanvas::stripColumnRect(int day) const
{
    const QRectF shown = stripColumnBox(day).intersected(stripShownRect());
    if (shown.isEmpty())
        return std::nullopt;
    return shown;
}

// `day` must be an index of the placed days; it is not checked here. Both scrolls are in the
// result: the body's through the column box, and the strip's own through the shift.
std::optional<QRectF> WeekGridCanvas::stripCardRect(int day, qsizetype index) const
{
    if (stripHeight() <= 0)
        return std::nullopt;
    return stripCardIn(
        stripColumnBox(day).translated(0, -_stripScrollY), _placed.at(day).untimed.size(), index);
}

// Each step uses what the ones before it set: the offset needs the day width, the hour height
// needs the headers, and the scroll ranges need the strip height, which comes from the placed
// cards. The first scroll comes last because the bar limits it to the range set just before.
// Calling this often is cheap, since the cards are placed again only when stale.
void WeekGridCanvas::relayout()
{
    const double width = this->width();
    const int days = weekwindow::visibleDaysFor(width);
    _dayWidth = weekwindow::dayWidthFor(width, days);
    // The first offset waits for days and for the canvas to be visible, then is set once; later
    // layouts only clamp it, so they do not undo the user's paging. The count from the first day
    // may be negative or beyond the week when today is not in it.
    if (!_initialOffsetApplied && !_days.isEmpty() && isVisible()) {
        const int today = int(_days.first().date.daysTo(_now.date()));
        _offset = weekwindow::initialOffset(
            today, _dayWidth, weekwindow::maxOffsetFor(width, _dayWidth));
        _initialOffsetApplied = true;
    }
    _offset = std::clamp(_offset, 0.0, weekwindow::maxOffsetFor(width, _dayWidth));
    _hourHeight = timegrid::hourHeightFor(height() - headersHeight());
    placeDaysWhenStale();
    clampScroll();
    clampStripScroll();
    applyInitialScroll();
    update();
}

// Paging keeps both sizes, so the placed cards and their pictures survive it. After a reset the
// stored value is empty and equals no pair, which forces the placement.
void WeekGridCanvas::placeDaysWhenStale()
{
    if (_placedFor != std::pair(_dayWidth, _hourHeight))
        placeDays();
}

// Replaces all placed days, which also discards the pictures kept in them. A Hit points into these
// days, so none may be used across this call.
void WeekGridCanvas::placeDays()
{
    _placedFor = std::pair(_dayWidth, _hourHeight);
    _placed.clear();
    for (const CalendarDay &day : std::as_const(_days))
        _placed.append(placeDay(day));
}

WeekGridCanvas::PlacedDay WeekGridCanvas::placeDay(const CalendarDay &day) const
{
    PlacedDay placed;
    // Without the grid every activity and every Google event of the day, timed or not, becomes a
    // strip card, and the column stays empty.
    if (_timeGridHidden) {
        placed.untimed = stripActivities(day.activities);
        placed.allDayGoogle = day.googleEvents;
        return placed;
    }
    QList<overlap::Item> items;
    for (const ScheduledActivity &activity : day.activities) {
        const auto start = timegrid::parseTimeToMinutes(activity.scheduledTime);
        if (!start) {
            placed.untimed.append(activity);
            continue;
        }
        // The item's index is the activity's place in `timed`, which is how the painting and the
        // hit tests find it again.
        const int index = int(placed.timed.size());
        placed.timed.append(activity);
        items.append({ index, *start, *start + overlap::eventLength(activity.durationMinutes) });
    }
    // Over the hour grid an all-day event is not shown.
    for (const GoogleCalendarEvent &event : day.googleEvents) {
        const auto start = timegrid::parseTimeToMinutes(event.startTime());
        if (!start)
            continue;
        // The numbering goes on after the activities, so this loop has to follow theirs: with 3
        // timed activities the first timed event gets 3. Painting, hit tests and openChip tell the
        // kinds apart by comparing an index with timed.size().
        const int index = int(placed.timed.size() + placed.google.size());
        placed.google.append(event);
        items.append({ index, *start, *start + overlap::eventLength(event.durationMinutes()) });
    }
    overlap::Resize resize;
    // During a resize the distance pulled so far, in pixels, goes into the placement as a preview.
    // The activity itself keeps its length; release reports the change, and Escape places the day
    // without it.
    if (_gesture == Gesture::Resizing) {
        for (int i = 0; i < placed.timed.size(); ++i) {
            // `i` can serve as the item's index because the activities are numbered from 0 in this
            // same order.
            if (placed.timed.at(i).id == _grabbed.id)
                resize = { i, _resizeDelta };
        }
    }
    // The column's last pixel is left free of cards; the divider to the next day is drawn at that
    // edge.
    const int cap = overlap::maxOverlapColumnsFor(_dayWidth - 1, _companyCap);
    placed.column = overlap::placeDayColumn(
        overlap::layoutOverlappingEvents(items), _dayWidth - 1, _hourHeight, cap, resize);
    return placed;
}

// Places only the day that holds the grabbed card, so each move of a resize costs one column and
// not the week.
void WeekGridCanvas::placeResizedDay()
{
    for (int day = 0; day < _placed.size(); ++day) {
        const QList<ScheduledActivity> &timed = _placed.at(day).timed;
        const bool holds = std::any_of(timed.cbegin(), timed.cend(),
            [this](const ScheduledActivity &activity) { return activity.id == _grabbed.id; });
        if (!holds)
            continue;
        // `timed` refers into the day that is replaced here and must not be read after this line.
        _placed[day] = placeDay(_days.at(day));
        const double top = gridShownTop();
        update(QRectF(columnLeft(day), top, _dayWidth, height() - top).toAlignedRect());
        return;
    }
}

// Fits the body's scroll to the present sizes. Strip and hours scroll as one: with a strip of 106,
// hours of 100 and a viewport of 700 the content is 1706 and the range 1006.
void WeekGridCanvas::clampScroll()
{
    const double strip = _timeGridHidden ? 0 : stripHeight();
    const double viewport = height() - headersHeight();
    const double content = strip + timegrid::kHourRows * _hourHeight;
    const int range = std::max(0, int(std::ceil(content - viewport)));
    // When the strip grows or shrinks, the scroll moves by as much, so the hours stay where the
    // user was reading them. From 108 to 214 it moves by 106. Before the first scroll there is no
    // position to keep.
    if (_initialScrollApplied)
        _scrollY += strip - _scrolledStripHeight;
    _scrolledStripHeight = strip;
    _scrollY = std::clamp(_scrollY, 0.0, double(range));
    // The bar's handler would place the strip's bar and repaint in the middle of the layout;
    // relayout does both itself once the sizes are settled.
    const QSignalBlocker quiet(_scrollBar);
    _scrollBar->setGeometry(width() - 10, int(headersHeight()), 10, std::max(0, int(viewport)));
    _scrollBar->setRange(0, range);
    _scrollBar->setPageStep(std::max(1, int(viewport)));
    _scrollBar->setValue(int(std::lround(_scrollY)));
    _scrollBar->setVisible(range > 0 && !_timeGridHidden);
    // The bar holds whole pixels, so its value is read back to keep the painted position and the
    // bar equal.
    _scrollY = _scrollBar->value();
}

// Runs after clampScroll, because the strip's visible part depends on the body's scroll and this
// bar's place on whether the other one is shown.
void WeekGridCanvas::clampStripScroll()
{
    const double strip = stripHeight();
    const int range = std::max(0, int(std::ceil(stripContentHeight() - strip)));
    _stripScrollBar->setRange(0, range);
    _stripScrollBar->setPageStep(std::max(1, int(strip)));
    _stripScrollBar->setSingleStep(int(kStripGoogleHeight));
    // Setting the range may have pulled the value in, as when the strip lost cards, so the stored
    // position follows the bar.
    _stripScrollY = _stripScrollBar->value();
    placeStripScrollBar();
}

void WeekGridCanvas::placeStripScrollBar()
{
    const QRectF shown = stripShownRect();
    // Stands to the left of the body's bar when that one is shown. isHidden tells whether the bar
    // itself was hidden, which holds even while the canvas is not on screen yet.
    const int right = width() - (_scrollBar->isHidden() ? 10 : 20);
    _stripScrollBar->setGeometry(right, int(shown.top()), 10, int(shown.height()));
    _stripScrollBar->setVisible(_stripScrollBar->maximum() > 0 && shown.height() >= 1);
}

// Chooses the opening position once, as soon as there are days and the canvas is visible. After
// that the position is the user's, and layouts only adjust it.
void WeekGridCanvas::applyInitialScroll()
{
    if (_initialScrollApplied || _days.isEmpty() || !isVisible())
        return;
    _initialScrollApplied = true;
    const bool holdsToday
        = std::any_of(_days.cbegin(), _days.cend(), [](const CalendarDay &d) { return d.isToday; });
    const int hour = _now.time().hour();
    const double viewport = height() - headersHeight();
    // The grid opens under the strip, which lies above it in the same scroll.
    double target = stripHeight() + 2 * _hourHeight;
    // With today among the days, the present time opens a third of the way down: at 14:30, with
    // hours of 100, a strip of 106 and a viewport of 600, the target is 106 + 850 - 200 = 756. In
    // other weeks, or when it is before 06:00 or from 22:00 on, 08:00 opens at the top.
    if (holdsToday && hour > 5 && hour < 22)
        target = stripHeight()
            + (hour * 60 + _now.time().minute() - timegrid::kFirstMinute) / 60.0 * _hourHeight
            - viewport / 3;
    // The bar limits the target to its range, so a late hour ends at the bottom; the result is
    // read back for that reason.
    _scrollBar->setValue(int(std::lround(target)));
    _scrollY = _scrollBar->value();
}

void WeekGridCanvas::setCardFacts(QHash<QString, calendarcard::CardFacts> facts)
{
    _facts = std::move(facts);
    forgetFaces();
    update();
}

// The types feed both the faces and the colours, so the pictures are dropped and the fades are
// given new targets; the cards' places do not depend on them.
void WeekGridCanvas::setActivityTypes(ActivityTypeLookup types)
{
    _types = std::move(types);
    forgetFaces();
    retargetColors();
    update();
}

// Drops the pictures and keeps the placement, as looks do not move a card. The caches can be
// cleared through a const day because they are filled during const painting.
void WeekGridCanvas::forgetFaces()
{
    for (const PlacedDay &placed : std::as_const(_placed)) {
        placed.cards.clear();
        placed.stripCards.clear();
    }
    _dragPicture.reset();
}

calendarcard::CardFacts WeekGridCanvas::factsOf(const ScheduledActivity &activity) const
{
    // An activity without an entry gets default facts, and its card still shows a type, because
    // the type is set here from the present lookup in either case.
    calendarcard::CardFacts facts = _facts.value(activity.id);
    facts.type = { _types.scheduledActivityColor(activity), _types.scheduledActivityIcon(activity),
        _types.scheduledActivityTypeLabel(AppLocalizations::of(this), activity) };
    return facts;
}

// Only for a hit that holds an activity. The face is made at the card's place in the widget, so
// its areas can be compared with the pointer directly.
calendarcard::CardFace WeekGridCanvas::faceAt(const Hit &hit) const
{
    return calendarcard::faceOf(
        hit.rect, *hit.activity, factsOf(*hit.activity), AppLocalizations::of(this));
}

CardPicture WeekGridCanvas::pictureOf(const QRectF &rect, const ScheduledActivity &activity) const
{
    return CardPicture(
        rect, calendarcard::faceOf(rect, activity, factsOf(activity), AppLocalizations::of(this)));
}

// The colour is passed at each painting and is no part of the kept picture, which lets a card
// change colour smoothly without being built again.
void WeekGridCanvas::paintPicture(QPainter &painter, const QPointF &topLeft,
    const ScheduledActivity &activity, CardPicture &picture) const
{
    picture.paint(painter, topLeft, shownColor(activity.id));
}

bool WeekGridCanvas::event(QEvent *event)
{
    // The pictures may hold translated text, so they are dropped. The event still goes on to the
    // base class below.
    if (event->type() == QEvent::LocaleChange) {
        forgetFaces();
        update();
    }
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    // The chips of people off lie in the headers, where hitAt finds nothing, so they are looked up
    // first.
    for (int day = 0; day < _membersOff.size(); ++day) {
        const auto chip = offChipRect(day);
        if (chip && chip->contains(help->pos())) {
            QToolTip::showText(help->globalPos(),
                texts::offOnThisDay(AppLocalizations::of(this), _membersOff.at(day).join(u", "_s)),
                this);
            return true;
        }
    }
    const Hit hit = hitAt(help->pos());
    const QString tip = hit.activity ? calendarcard::tipAt(faceAt(hit), help->pos(), *hit.activity,
                            factsOf(*hit.activity), AppLocalizations::of(this))
                                     : QString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    // Taken as handled even without a tip, so the request does not go on to the parent.
    return true;
}

// Finds what is under a widget point, in the reverse of the painting order: nothing in the
// headers, then the strip's cards, then the overflow chips, then the hour grid's cards. Its
// pointers lead into the placed days and hold only until those are placed again, so callers copy
// what they need later.
WeekGridCanvas::Hit WeekGridCanvas::hitAt(const QPointF &point) const
{
    Hit hit;
    if (point.y() < headersHeight())
        return hit;
    const int day = dayAtX(point.x());
    if (day < 0 || day >= _placed.size())
        return hit;
    const PlacedDay &placed = _placed.at(day);
    if (point.y() < gridShownTop()) {
        if (!stripShownRect().contains(point))
            return hit;
        for (qsizetype i = 0; i < placed.stripCount(); ++i) {
            const std::optional<QRectF> rect = stripCardRect(day, i);
            if (!rect || !rect->contains(point))
                continue;
            // A strip card never reports a resize edge, since its height stands for no length of
            // time.
            if (i < placed.untimed.size())
                return { &placed.untimed.at(i), *rect, false, true };
            hit.googleLink = placed.allDayGoogle.at(i - placed.untimed.size()).htmlLink;
            hit.google = true;
            return hit;
        }
        return hit;
    }
    // Placed rects count from the column's left edge and from 06:00, so the point is brought there
    // once instead of moving each rect.
    const QPointF local(point.x() - columnLeft(day), gridY(point.y()));
    for (const overlap::PlacedChip &chip : placed.column.chips) {
        if (chip.rect.contains(local)) {
            hit.chipDay = day;
            hit.chip = &chip;
            return hit;
        }
    }
    // Later cards lie above earlier ones.
    for (auto card = placed.column.cards.crbegin(); card != placed.column.cards.crend(); ++card) {
        if (!card->rect.contains(local))
            continue;
        if (card->index >= placed.timed.size()) {
            hit.googleLink = placed.google.at(card->index - placed.timed.size()).htmlLink;
            hit.google = true;
            return hit;
        }
        hit.activity = &placed.timed.at(card->index);
        // Handed out in widget coordinates, which the faces, the drag offset and the hover signal
        // all work in.
        hit.rect = card->rect.translated(columnLeft(day), gridOrigin());
        hit.resizeEdge = local.y() >= card->rect.bottom() - kResizeEdge;
        return hit;
    }
    return hit;
}

std::optional<int> WeekGridCanvas::stripDayAt(const QPointF &point) const
{
    if (!stripShownRect().contains(point))
        return std::nullopt;
    const int day = dayAtX(point.x());
    return day < 0 ? std::nullopt : std::optional(day);
}

void WeekGridCanvas::showEvent(QShowEvent *event)
{
    // The first offset and scroll wait for the canvas to be visible, so the layout done before
    // that has to be repeated now.
    QWidget::showEvent(event);
    relayout();
    emit windowChanged();
}

void WeekGridCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
    // The number of visible days depends on the width, so listeners are told after the layout.
    emit windowChanged();
}

void WeekGridCanvas::paintEvent(QPaintEvent *event)
{
    const QRectF dirty = event->rect();
    QPainter painter(this);
    painter.fillRect(dirty, ui::theme().colors.surface);
    // Grid and strip are painted only when the dirty area reaches them. The headers come after
    // them and cover what has scrolled up, and the drag image comes last so that it lies above
    // everything.
    if (!_timeGridHidden && dirty.bottom() >= gridShownTop())
        paintGrid(painter, dirty);
    if (dirty.intersects(stripShownRect()))
        paintStrip(painter);
    if (dirty.top() < headersHeight())
        paintHeaders(painter);
    paintDragImage(painter);
}

void WeekGridCanvas::paintHeaders(QPainter &painter) const
{
    const double height = headersHeight();
    if (height <= 0)
        return;
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(this);
    painter.save();
    painter.fillRect(QRectF(0, 0, width(), height), theme.colors.surface);
    // Keeps columns that are partly paged out from running over the corner above the hour labels.
    painter.setClipRect(QRectF(timegrid::kGutterWidth, 0, width(), height));
    QFont weekday = theme.font(theme.text.labelSmall);
    weekday.setBold(true);
    QFont number = theme.font(theme.text.titleMedium);
    number.setBold(true);
    for (int day = 0; day < _days.size(); ++day) {
        const CalendarDay &entry = _days.at(day);
        const QRectF cell(columnLeft(day), 0, _dayWidth, height);
        if (entry.isToday)
            painter.fillRect(cell, ui::withAlpha(theme.colors.primary, 0.88));
        else if (isWeekend(entry.date))
            painter.fillRect(cell, ui::withAlpha(theme.colors.surfaceContainerLow, 0.55));
        painter.setPen(ui::withAlpha(theme.colors.outlineVariant, 0.5));
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.setPen(entry.isToday ? theme.colors.onPrimary : theme.colors.onSurfaceVariant);
        painter.setFont(weekday);
        // Weekday and date stay in the upper 52 pixels, also when the headers are taller to make
        // room for the chips.
        const QRectF names(cell.left(), 0, cell.width(), kHeadersHeight);
        painter.drawText(names.adjusted(0, 8, 0, -kHeadersHeight / 2),
            Qt::AlignHCenter | Qt::AlignTop, calendarDateText(l10n, entry.date, u"E"_s).toUpper());
        painter.setPen(entry.isToday ? theme.colors.onPrimary : theme.colors.onSurface);
        painter.setFont(number);
        painter.drawText(names.adjusted(0, kHeadersHeight / 2 - 6, 0, -4),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(entry.date.day()));
        if (const auto chip = offChipRect(day))
            paintOffChip(painter, *chip, _membersOff.at(day));
    }
    painter.restore();
    painter.setPen(theme.colors.outlineVariant);
    painter.drawLine(QPointF(0, height - 0.5), QPointF(width(), height - 0.5));
}

void WeekGridCanvas::paintStrip(QPainter &painter) const
{
    const double strip = stripHeight();
    if (strip <= 0)
        return;
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(this);
    const double top = stripTop();
    const QRectF shown = stripShownRect();
    painter.save();
    painter.setClipRect(shown);
    painter.fillRect(shown, theme.colors.surface);
    QFont label = theme.font(theme.text.labelSmall);
    label.setPixelSize(10);
    // The outline colour reads too faintly at this size; the hours' muted colour does not.
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.setFont(label);
    painter.drawText(QRectF(2, top + 4, timegrid::kGutterWidth - 4, 32), Qt::AlignHCenter,
        stripGutterLabel(texts::allDay(l10n)));
    // Replaces the first clip, so that cards paged out to the left do not cover the label; the
    // line below the strip later needs the whole width again.
    painter.setClipRect(QRectF(timegrid::kGutterWidth, shown.top(), width(), shown.height()));
    const qint64 now = _clock.elapsed();
    for (int day = 0; day < _placed.size(); ++day) {
        const QRectF column = stripColumnBox(day);
        // The tint's level scales the opacity: halfway through a fade the column is covered at
        // 0.175.
        if (const double tint = _stripTint.levelAt(day, now); tint > 0)
            painter.fillRect(column, ui::withAlpha(theme.colors.primaryContainer, 0.35 * tint));
        painter.setPen(ui::withAlpha(theme.colors.outlineVariant, 0.5));
        painter.drawLine(column.topRight(), column.bottomRight());
        // Only the cards move with the strip's own scroll; the tint and the dividers fill the
        // column whatever its value.
        const QRectF content = column.translated(0, -_stripScrollY);
        const PlacedDay &placed = _placed.at(day);
        const auto &untimed = placed.untimed;
        for (qsizetype i = 0; i < untimed.size(); ++i) {
            const bool dragged = _gesture == Gesture::Dragging && untimed.at(i).id == _grabbed.id;
            painter.setOpacity(dragged ? kDraggedOpacity : 1);
            const QRectF card = stripCardIn(content, untimed.size(), i);
            // A picture is built at the card's first painting and afterwards only moved to the
            // present top left corner, so scrolling the strip builds nothing.
            auto picture = placed.stripCards.find(i);
            if (picture == placed.stripCards.end())
                picture = placed.stripCards.insert(i, pictureOf(card, untimed.at(i)));
            paintPicture(painter, card.topLeft(), untimed.at(i), *picture);
        }
        painter.setOpacity(1);
        const auto &google = placed.allDayGoogle;
        for (qsizetype i = 0; i < google.size(); ++i)
            googlecard::paint(painter, stripCardIn(content, untimed.size(), untimed.size() + i),
                google.at(i), l10n);
    }
    painter.setClipRect(shown);
    painter.setPen(theme.colors.outlineVariant);
    painter.drawLine(QPointF(0, top + strip - 0.5), QPointF(width(), top + strip - 0.5));
    painter.restore();
}

void WeekGridCanvas::paintGrid(QPainter &painter, const QRectF &dirty) const
{
    const ui::Theme &theme = ui::theme();
    const double top = gridShownTop();
    const double origin = gridOrigin();
    painter.save();
    // The clip is set before the translation and so is in widget coordinates; from the next line
    // on, y = 0 is 06:00.
    painter.setClipRect(QRectF(0, top, width(), height() - top));
    painter.translate(0, origin);
    painter.setFont(theme.font(theme.text.labelSmall));
    painter.setPen(theme.colors.onSurfaceVariant);
    for (int i = 0; i < timegrid::kHourRows && dirty.left() < timegrid::kGutterWidth; ++i) {
        // A label is raised by 6 pixels to stand level with its hour line. The first one is not,
        // as the top of the grid would cut it off.
        const double y = i == 0 ? 0 : i * _hourHeight - 6;
        if (!dirty.intersects(QRectF(0, origin + y, timegrid::kGutterWidth, 14)))
            continue;
        painter.drawText(QRectF(0, y, timegrid::kGutterWidth - 4, 14),
            Qt::AlignRight | Qt::AlignTop,
            ClockPreference::hourLabel(timegrid::kFirstMinute / 60 + i));
    }
    painter.save();
    // The painter is already translated, so the visible top has to be converted here.
    painter.setClipRect(QRectF(timegrid::kGutterWidth, top - origin, width(), height()));
    for (int day = 0; day < _days.size(); ++day) {
        const QRectF column(columnLeft(day), top, _dayWidth, height() - top);
        if (!dirty.intersects(column))
            continue;
        painter.save();
        painter.translate(columnLeft(day), 0);
        // The dirty area goes along in the column's own coordinates, to be compared with the
        // placed rects as they are.
        paintColumn(painter, day, dirty.translated(-columnLeft(day), -origin));
        painter.restore();
    }
    painter.restore();
    // The time at the pointer is drawn in the hour labels' column, so it has to wait until the
    // clip to the day columns is restored.
    if (hoverShown()) {
        const double y = gridY(_hover->y());
        const QString label = timegrid::formatTime(timegrid::yToTime(y, _hourHeight));
        QFont bold = theme.font(theme.text.labelSmall);
        bold.setBold(true);
        painter.setFont(bold);
        const QRectF box(2, y - 8, timegrid::kGutterWidth - 4, 16);
        QPainterPath path;
        path.addRoundedRect(box, 4, 4);
        painter.fillPath(path, theme.colors.primary);
        painter.setPen(theme.colors.onPrimary);
        painter.drawText(box, Qt::AlignCenter, label);
    }
    painter.restore();
}

// The pointer's time is shown only between gestures, over a day and off the activities; a
// selection and a drag draw times of their own.
bool WeekGridCanvas::hoverShown() const
{
    return _hover && _gesture == Gesture::None && !hitAt(*_hover).activity
        && _hover->y() >= gridShownTop() && dayAtX(_hover->x()) >= 0;
}

void WeekGridCanvas::paintHoverLine(QPainter &painter, int day) const
{
    if (!hoverShown() || dayAtX(_hover->x()) != day)
        return;
    const ui::Theme &theme = ui::theme();
    // The line follows the pointer exactly while its label is snapped: at 140 pixels, with hours
    // of 100, it reads 07:30.
    const double y = gridY(_hover->y());
    const QString label = timegrid::formatTime(timegrid::yToTime(y, _hourHeight));
    QFont bold = theme.font(theme.text.labelSmall);
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(theme.colors.primary);
    const double labelWidth = QFontMetricsF(bold).horizontalAdvance(label) + 6;
    painter.drawText(QRectF(2, y - 8, labelWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.fillRect(
        QRectF(labelWidth, y - 0.75, _dayWidth - labelWidth, 1.5), theme.colors.primary);
}

// Draws one day with its left edge and 06:00 at the origin. From back to front come the shading
// and hour lines, the cards, the overflow chips, the present time, the selection, the drop line
// and the hover line. The order of the cards is the one that hitAt walks backwards.
void WeekGridCanvas::paintColumn(QPainter &painter, int day, const QRectF &dirty) const
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(this);
    const CalendarDay &entry = _days.at(day);
    const double gridHeight = timegrid::kHourRows * _hourHeight;
    const QRectF box(0, 0, _dayWidth, gridHeight);
    if (entry.isToday)
        painter.fillRect(box, ui::withAlpha(theme.colors.primaryContainer, 0.15));
    else if (isWeekend(entry.date))
        painter.fillRect(box, theme.colors.surfaceContainerLow);
    painter.setPen(ui::withAlpha(theme.colors.outlineVariant, 0.3));
    for (int i = 0; i < timegrid::kHourRows; ++i)
        painter.drawLine(QPointF(0, i * _hourHeight), QPointF(_dayWidth, i * _hourHeight));
    painter.setPen(ui::withAlpha(theme.colors.outlineVariant, 0.5));
    painter.drawLine(box.topRight(), box.bottomRight());
    if (day < _placed.size()) {
        const PlacedDay &placed = _placed.at(day);
        for (const overlap::PlacedCard &card : placed.column.cards) {
            if (!dirty.intersects(card.rect))
                continue;
            if (card.index >= placed.timed.size()) {
                // The card before may have been the dragged one, which leaves the painter nearly
                // transparent.
                painter.setOpacity(1);
                googlecard::paint(
                    painter, card.rect, placed.google.at(card.index - placed.timed.size()), l10n);
                continue;
            }
            const ScheduledActivity &activity = placed.timed.at(card.index);
            const bool dragged = _gesture == Gesture::Dragging && activity.id == _grabbed.id;
            painter.setOpacity(dragged ? kDraggedOpacity : 1);
            // Kept by the card's index, which stays the same until the day is placed again; the
            // pictures go away together with that day.
            auto picture = placed.cards.find(card.index);
            if (picture == placed.cards.end())
                picture = placed.cards.insert(card.index, pictureOf(card.rect, activity));
            paintPicture(painter, card.rect.topLeft(), activity, *picture);
        }
        painter.setOpacity(1);
        for (const overlap::PlacedChip &chip : placed.column.chips) {
            if (!dirty.intersects(chip.rect))
                continue;
            QPainterPath path;
            path.addRoundedRect(chip.rect, 4, 4);
            painter.fillPath(path, theme.colors.surfaceContainerHighest);
            painter.setPen(theme.colors.outlineVariant);
            painter.drawPath(path);
            QFont bold = theme.font(theme.text.labelSmall);
            bold.setBold(true);
            painter.setFont(bold);
            painter.setPen(theme.colors.onSurface);
            painter.drawText(chip.rect.adjusted(2, 2, -2, -2), Qt::AlignHCenter | Qt::AlignTop,
                u"+%1\n"_s.arg(chip.hidden.size()) + texts::more(l10n));
        }
    }
    const int hour = _now.time().hour();
    // Hours 6 to 21, that is 06:00 to 21:59; at other times the line would fall outside the grid.
    if (entry.isToday && hour > 5 && hour < 22) {
        const QColor brick = argb(fixedcolors::kBrick);
        const double y = timegrid::topFor(hour * 60 + _now.time().minute(), _hourHeight);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(brick);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(0, y - 4.5, 9, 9));
        painter.fillRect(QRectF(9, y - 0.75, _dayWidth - 9, 1.5), brick);
    }
    paintSelection(painter, day);
    // A card carried from the strip takes the time it is dropped at, without the line.
    const bool dropHere = _gesture == Gesture::Dragging && !_grabbedFromStrip
        && dayAtX(_pointer.x()) == day && _pointer.y() >= gridShownTop();
    if (dropHere) {
        // The time counts from the dragged card's upper edge, not from the pointer. With the
        // pointer at 250 and the card held 30 below its top, 220 reads 08:15 at 100 an hour.
        // finishDrag computes the same, so the label shows what will be reported.
        const double y = std::clamp(gridY(_pointer.y() - _grabOffset.y()), 0.0, gridHeight);
        const QString label = timegrid::formatTime(timegrid::yToTime(y, _hourHeight));
        QFont bold = theme.font(theme.text.labelSmall);
        bold.setBold(true);
        painter.setFont(bold);
        const double labelWidth = QFontMetricsF(bold).horizontalAdvance(label) + 8;
        const QRectF box(0, y - 1 - 8, labelWidth, 16);
        QPainterPath path;
        path.addRoundedRect(box, 4, 4);
        painter.fillPath(path, theme.colors.secondary);
        painter.setPen(ReadableColor::foreground(theme.colors.secondary));
        painter.drawText(box, Qt::AlignCenter, label);
        painter.fillRect(
            QRectF(labelWidth, y - 2, _dayWidth - labelWidth, 2), theme.colors.secondary);
    }
    paintHoverLine(painter, day);
}

void WeekGridCanvas::paintSelection(QPainter &painter, int day) const
{
    // Nothing is drawn until the pointer has gone the drag distance, so a plain click leaves no
    // box behind.
    if (_gesture != Gesture::Selecting || _selectionDay != day || !selectionMoved())
        return;
    const ui::Theme &theme = ui::theme();
    const double gridHeight = timegrid::kHourRows * _hourHeight;
    const double top = std::min(_selectionStart, _selectionEnd);
    // Drawn at least 15 pixels high, so that a very short selection can still be seen.
    const double height = std::clamp(std::abs(_selectionEnd - _selectionStart), 15.0, gridHeight);
    const QRectF box(2, top, _dayWidth - 4, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.colors.primary, 1.5));
    painter.setBrush(ui::withAlpha(theme.colors.primary, 0.15));
    painter.drawRoundedRect(box, 4, 4);
    QFont bold = theme.font(theme.text.labelSmall);
    bold.setBold(true);
    painter.setFont(bold);
    const QRectF labels = box.adjusted(4, 2, -4, -2);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop,
        timegrid::formatTime(timegrid::yToTime(top, _hourHeight)));
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignBottom,
        timegrid::formatTime(
            timegrid::yToTime(std::max(_selectionStart, _selectionEnd), _hourHeight)));
    painter.restore();
}

void WeekGridCanvas::paintDragImage(QPainter &painter) const
{
    if (_gesture != Gesture::Dragging)
        return;
    const QRectF image(_pointer - _grabOffset, _grabSize);
    // Built once for each drag, at the origin, and then painted wherever the pointer is. The start
    // of the next drag drops it.
    if (!_dragPicture)
        _dragPicture = pictureOf(QRectF(QPointF(0, 0), _grabSize), _grabbed);
    painter.save();
    painter.setOpacity(kDragImageOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(ui::theme().colors.shadow, 0.25));
    painter.drawRoundedRect(image.translated(0, 3), 4, 4);
    paintPicture(painter, image.topLeft(), _grabbed, *_dragPicture);
    painter.restore();
}

// All that a drag paints at the present pointer: the image, the drop line and the tinted strip
// column. mouseMoveEvent asks for it before and after it takes the new position, which clears the
// old place and fills the new one without a full repaint.
QRect WeekGridCanvas::dragArea() const
{
    // The larger margin below covers the shadow, which lies 3 pixels under the image.
    QRectF area = QRectF(_pointer - _grabOffset, _grabSize).adjusted(-2, -2, 2, 6);
    const int day = dayAtX(_pointer.x());
    if (day >= 0 && _pointer.y() >= gridShownTop()) {
        const double gridHeight = timegrid::kHourRows * _hourHeight;
        const double y = std::clamp(gridY(_pointer.y() - _grabOffset.y()), 0.0, gridHeight);
        const double top = gridOrigin() + y;
        // Holds the drop label, which is 16 high and reaches from 9 above the line to 7 below it.
        area |= QRectF(columnLeft(day), top - 12, _dayWidth, 24);
    }
    // A point of the visible strip lies in a column that is itself in view, so there is a rect to
    // take.
    if (const auto strip = stripDayAt(_pointer))
        area |= *stripColumnRect(*strip);
    return area.toAlignedRect();
}

void WeekGridCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus();
    _pressPoint = event->position();
    _pointer = event->position();
    if (event->position().y() < headersHeight()) {
        const int day = dayAtX(event->position().x());
        if (day >= 0)
            emit dayOpened(_days.at(day).date);
        return;
    }
    const Hit hit = hitAt(event->position());
    // Google events can be neither moved nor resized here; a press opens the link, if there is
    // one, and starts no gesture.
    if (hit.google) {
        if (hit.googleLink)
            emit googleLinkOpened(*hit.googleLink);
        return;
    }
    if (hit.chip) {
        openChip(*hit.chip, hit.chipDay);
        return;
    }
    if (!hit.activity) {
        const int day = dayAtX(event->position().x());
        // Only a manager can select time, and only on empty grid; an empty part of the strip fails
        // the height test.
        if (_canManage && day >= 0 && !hit.strip && event->position().y() >= gridShownTop()) {
            _gesture = Gesture::Selecting;
            _selectionDay = day;
            _selectionStart
                = std::clamp(gridY(event->position().y()), 0.0, timegrid::kHourRows * _hourHeight);
            _selectionEnd = _selectionStart;
            _hover.reset();
        }
        return;
    }
    // A copy, as the hit points into the placed days, and those may be replaced before the gesture
    // ends.
    _grabbed = *hit.activity;
    _grabbedFromStrip = hit.strip;
    // The part of the card under the press decides what a click does, so it is kept until the
    // release.
    _grabbedSpot = calendarcard::spotAt(faceAt(hit), event->position());
    if (resizesAt(hit, event->position())) {
        _gesture = Gesture::Resizing;
        _resizeDelta = 0;
        // The length before the resize, which is reported next to the change.
        _resizeMinutes = overlap::eventLength(_grabbed.durationMinutes);
        return;
    }
    // Neither a click nor a drag yet: a far enough move turns it into a drag, and a release before
    // that counts as a click.
    _gesture = Gesture::Pressed;
    _grabOffset = event->position() - hit.rect.topLeft();
    // The image of a grid card is as high as the card, within 36 to 80, so that a short card can
    // be seen and a long one does not hide the grid.
    const double height = hit.strip ? kStripCardHeight : std::clamp(hit.rect.height(), 36.0, 80.0);
    _grabSize = QSizeF(kDragImageWidth, height);
    // The grabbed point stays under the pointer, within the smaller image.
    _grabOffset.setX(std::min(_grabOffset.x(), kDragImageWidth - 1));
    _grabOffset.setY(std::min(_grabOffset.y(), height - 1));
}

void WeekGridCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // The area the drag painted before the move is painted again without it.
    if (_gesture == Gesture::Dragging)
        update(dragArea());
    _pointer = event->position();
    switch (_gesture) {
    case Gesture::None:
        _hover = event->position();
        followHover(_hover);
        followCursor(event->position());
        update();
        break;
    case Gesture::Pressed:
        // Without the right to manage, the gesture stays Pressed however far the pointer goes, and
        // the release still acts as a click.
        if (_canManage
            && (event->position() - _pressPoint).manhattanLength()
                >= QApplication::startDragDistance()) {
            _gesture = Gesture::Dragging;
            _dragPicture.reset();
            _hover.reset();
            // The canvas no longer follows the hover during a drag, so the card's hover is ended
            // here.
            followHover(std::nullopt);
            update();
        }
        break;
    case Gesture::Dragging:
        update(dragArea());
        break;
    case Gesture::Resizing:
        // Measured from the press and not from the last move, so rounding cannot add up.
        _resizeDelta = event->position().y() - _pressPoint.y();
        placeResizedDay();
        break;
    case Gesture::Selecting:
        _selectionEnd
            = std::clamp(gridY(event->position().y()), 0.0, timegrid::kHourRows * _hourHeight);
        update();
        break;
    }
    // Comes after the switch, so the move that starts a drag can already tint the column under it.
    followStripDrop();
}

// Reads the gesture, so release and cancel have to clear it first; the column last tinted then
// fades out.
void WeekGridCanvas::followStripDrop()
{
    const qint64 now = _clock.elapsed();
    _stripTint.setHovered(_gesture == Gesture::Dragging ? stripDayAt(_pointer) : std::nullopt, now);
    if (_stripTint.isEasing(now))
        _easingFrames->start();
}

void WeekGridCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // The gesture is taken out and cleared before any signal goes out, so a slot that calls back
    // into the canvas finds none in progress. Clearing it also makes the placement below leave out
    // the resize preview.
    const Gesture gesture = _gesture;
    const double delta = _resizeDelta;
    _gesture = Gesture::None;
    _resizeDelta = 0;
    followStripDrop();
    if (gesture == Gesture::Pressed) {
        update();
        releaseCard();
    } else if (gesture == Gesture::Dragging) {
        finishDrag(event->position());
    } else if (gesture == Gesture::Resizing) {
        placeDays();
        update();
        // Pixels to minutes, negative when the card was shortened: 50 pixels at 100 an hour are
        // 30. Nothing is snapped or limited here.
        const int minutes = int(std::lround(delta / _hourHeight * 60));
        emit activityResized(_grabbed.id, _resizeMinutes, minutes);
    } else if (gesture == Gesture::Selecting) {
        finishSelection();
    }
}

// Uses the spot under the press, wherever on the card the pointer was released.
void WeekGridCanvas::releaseCard()
{
    emitCardAction(_grabbed, calendarcard::actionFor(_grabbedSpot, _canManage));
}

// Turns a card's action into the canvas's signal. The overflow sheet's cards come through here as
// well, so a listener need not know where the click was made.
void WeekGridCanvas::emitCardAction(
    const ScheduledActivity &activity, calendarcard::CardAction action)
{
    switch (action) {
    case calendarcard::CardAction::EditSchedule:
        emit scheduleEditRequested(activity);
        break;
    case calendarcard::CardAction::Confirm:
        emit confirmRequested(activity);
        break;
    case calendarcard::CardAction::Assign:
        emit assignRequested(activity);
        break;
    case calendarcard::CardAction::Open:
        emit activityOpened(activity);
        break;
    case calendarcard::CardAction::OpenGoogleLink:
        emit googleLinkOpened(activity.googleHtmlLink.value_or(QString()));
        break;
    }
}

bool WeekGridCanvas::selectionMoved() const
{
    return std::abs(_selectionEnd - _selectionStart) >= QApplication::startDragDistance();
}

void WeekGridCanvas::finishSelection()
{
    const int day = _selectionDay;
    _selectionDay = -1;
    update();
    // New days may have been set during the gesture, so the remembered index is checked again.
    if (day < 0 || day >= _days.size())
        return;
    const QDate date = _days.at(day).date;
    // A click reports only the start, with no length. A drag reports both: from 100 to 250, at 100
    // an hour, is 07:00 for 90 minutes.
    if (!selectionMoved()) {
        const timegrid::TimeOfDay tapped = timegrid::yToTime(_selectionStart, _hourHeight);
        emit slotChosen(date, QTime(tapped.hour, tapped.minute), std::nullopt);
        return;
    }
    const timegrid::SlotSelection chosen
        = timegrid::selectionFor(_selectionStart, _selectionEnd, _hourHeight);
    emit slotChosen(date, QTime(chosen.start.hour, chosen.start.minute), chosen.minutes);
}

void WeekGridCanvas::finishDrag(const QPointF &point)
{
    update();
    if (const auto day = stripDayAt(point)) {
        // The last argument is true when a timed card is dropped on the strip while the hour grid
        // is shown. With the grid hidden the strip holds timed cards too, so there a drop does not
        // speak about the time.
        const bool timed = timegrid::parseTimeToMinutes(_grabbed.scheduledTime).has_value();
        emit activityDroppedOnStrip(_grabbed, _days.at(*day).date, timed && !_timeGridHidden);
        return;
    }
    const int day = dayAtX(point.x());
    // A drop on the headers, the hour labels or past the last day emits nothing, and the card
    // stays where it was.
    if (day < 0 || point.y() < gridShownTop())
        return;
    const double gridHeight = timegrid::kHourRows * _hourHeight;
    const double y = std::clamp(gridY(point.y() - _grabOffset.y()), 0.0, gridHeight);
    emit activityDropped(
        _grabbed, _days.at(day).date, timegrid::apiTime(timegrid::yToTime(y, _hourHeight)));
}

// Emits nothing, and neither does the release that follows, as it finds no gesture. Placing the
// days again takes back a resize preview.
void WeekGridCanvas::cancelGesture()
{
    _gesture = Gesture::None;
    _selectionDay = -1;
    _resizeDelta = 0;
    followStripDrop();
    placeDays();
    update();
}

void WeekGridCanvas::keyPressEvent(QKeyEvent *event)
{
    // Without a gesture Escape goes to the base class, so that a parent can still react to it.
    if (event->key() == Qt::Key_Escape && _gesture != Gesture::None) {
        cancelGesture();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WeekGridCanvas::wheelEvent(QWheelEvent *event)
{
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    // A touchpad gives pixels, which are used as they are. A wheel's notch of 120 moves half an
    // hour's height, so 50 pixels at 100 an hour, or half a day's width sideways.
    const int dy = !pixels.isNull() ? pixels.y() : angle.y() / 120 * int(_hourHeight / 2);
    const int dx = !pixels.isNull() ? pixels.x() : angle.x() / 120 * int(_dayWidth / 2);
    // The strip scrolls its own cards first; at its end the body scrolls.
    if (dy != 0 && stripShownRect().contains(event->position())) {
        const int before = _stripScrollBar->value();
        _stripScrollBar->setValue(before - dy);
        // An unchanged value means the strip was at its end or has nothing to scroll, and the body
        // takes the step instead.
        if (_stripScrollBar->value() != before) {
            event->accept();
            return;
        }
    }
    const double before = _offset;
    if (dx != 0)
        setOffset(_offset - dx);
    // A sideways swipe past the week's first or last day is the calendar's, which pages.
    if (dy == 0 && dx != 0 && _offset == before) {
        // The offset did not move, so it already stood at its limit; ignoring the event passes it
        // on to the parent.
        event->ignore();
        return;
    }
    if (dy != 0)
        _scrollBar->setValue(_scrollBar->value() - dy);
    event->accept();
}

// Signals only when the card under the pointer changes, not at each move. Going straight from one
// card to another emits cardHovered again, without an end between them.
void WeekGridCanvas::followHover(const std::optional<QPointF> &point)
{
    const Hit hit = point ? hitAt(*point) : Hit {};
    const QString id = hit.activity ? hit.activity->id : QString();
    if (id == _hoveredCard)
        return;
    _hoveredCard = id;
    if (id.isEmpty()) {
        emit cardHoverEnded();
        return;
    }
    // The rect is given in screen coordinates, so a listener can place a window next to the card.
    emit cardHovered(
        *hit.activity, QRect(mapToGlobal(hit.rect.topLeft().toPoint()), hit.rect.size().toSize()));
}

// The resize cursor depends on the same test as the press, so it shows exactly where a resize
// would start; the hand marks the headers, where a press opens the day.
void WeekGridCanvas::followCursor(const QPointF &point)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (point.y() < headersHeight()) {
        if (dayAtX(point.x()) >= 0)
            shape = Qt::PointingHandCursor;
    } else if (const Hit hit = hitAt(point); hit.activity && resizesAt(hit, point)) {
        shape = Qt::SizeVerCursor;
    }
    setCursor(shape);
}

// A spot with an action of its own wins over the resize edge when both lie under the pointer, so
// it can still be clicked on a short card.
bool WeekGridCanvas::resizesAt(const Hit &hit, const QPointF &point) const
{
    return _canManage && hit.resizeEdge && !hit.strip
        && calendarcard::spotAt(faceAt(hit), point) == calendarcard::Spot::None;
}

void WeekGridCanvas::leaveEvent(QEvent *event)
{
    _hover.reset();
    // Without this a card's hover would last after the pointer has left the canvas.
    followHover(std::nullopt);
    update();
    QWidget::leaveEvent(event);
}

// Lists what the chip stands for in a sheet. Activities, events and facts are collected into lists
// of their own, so the sheet does not point into the placed days, which may be replaced while it
// is open.
void WeekGridCanvas::openChip(const overlap::PlacedChip &chip, int day)
{
    const PlacedDay &placed = _placed.at(day);
    QList<ScheduledActivity> activities;
    QList<GoogleCalendarEvent> events;
    for (const int index : chip.hidden) {
        if (index < placed.timed.size())
            activities.append(placed.timed.at(index));
        else
            events.append(placed.google.at(index - placed.timed.size()));
    }
    QHash<QString, calendarcard::CardFacts> facts;
    for (const ScheduledActivity &activity : std::as_const(activities))
        facts.insert(activity.id, factsOf(activity));
    auto *sheet = new CalendarOverflowSheet(
        _days.at(day).date, activities, events, facts, _canManage, window());
    // The sheet is opened without waiting for it, so it has to delete itself when closed.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &CalendarOverflowSheet::cardAction, this, &WeekGridCanvas::emitCardAction);
    connect(
        sheet, &CalendarOverflowSheet::googleLinkOpened, this, &WeekGridCanvas::googleLinkOpened);
    sheet->open();
}
