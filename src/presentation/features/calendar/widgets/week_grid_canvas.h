#pragma once

#include "presentation/features/calendar/widgets/calendar_card_face.h"
#include "presentation/features/calendar/widgets/calendar_day.h"
#include "presentation/features/calendar/widgets/card_color_easing.h"
#include "presentation/features/calendar/widgets/card_picture.h"
#include "presentation/features/calendar/widgets/overlap_layout.h"
#include "presentation/features/calendar/widgets/strip_column_tint.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>

class QScrollBar;

// The week's body, painted whole: the day headers and, under them in one vertical scroll, the
// strip of untimed activities above the hour grid from 06:00 to 22:00, with a fixed time gutter.
// Cards are dragged to another day and time or onto the strip, and resized by their bottom edge;
// Escape cancels either. Every hit test uses the geometry the painting uses.
class WeekGridCanvas : public QWidget {
    Q_OBJECT
public:
    /// `now` is the user's, as `setNow` moves it.
    explicit WeekGridCanvas(QDateTime now, QWidget *parent = nullptr);

    // Seven days from Monday.
    void setDays(QList<CalendarDay> days);
    void setCompanyCap(std::optional<int> cap);
    // Without the hour grid the strip takes the whole body and lists every activity of each
    // day, the timed ones first by their time, and every Google event; a drop there keeps the
    // activity's time.
    void setTimeGridHidden(bool hidden);
    // Only those who may manage the calendar move and resize cards and book empty time.
    void setCanManage(bool canManage);
    void setNow(const QDateTime &now);
    // The full names of the members off on each day, under the day's header.
    void setMembersOff(QList<QStringList> names);
    [[nodiscard]] std::optional<QRectF> offChipRect(int day) const;
    // The live state and the participant off that day of each shown activity, by id.
    void setCardFacts(QHash<QString, calendarcard::CardFacts> facts);
    // The colours and labels the cards' types show with; each type's own until it is set.
    void setActivityTypes(ActivityTypeLookup types);

    [[nodiscard]] int visibleDays() const;
    [[nodiscard]] int firstVisibleDay() const;
    [[nodiscard]] int lastVisibleDay() const;
    // Moves the window by a page of days; false at the week's edge, where the calendar moves
    // to the next or previous week instead.
    bool pageDays(int direction);
    void jumpToDay(int index);
    [[nodiscard]] double hourHeight() const { return _hourHeight; }
    [[nodiscard]] double verticalScroll() const { return _scrollY; }

    // Where a point of the grid lies, for tests and the drop: the window's point of a day's
    // minute, and the rectangle a card is painted in.
    [[nodiscard]] QPointF pointAt(int day, int minuteOfDay) const;
    [[nodiscard]] std::optional<QRectF> cardRect(const QString &activityId) const;
    // The part of a day's strip column that shows, none while the strip is scrolled away.
    [[nodiscard]] std::optional<QRectF> stripColumnRect(int day) const;
    // The first "+N" chip of a day.
    [[nodiscard]] std::optional<QRectF> overflowChipRect(int day) const;
    // Where a card shows one of its spots, as its face lays them out.
    [[nodiscard]] std::optional<QRectF> cardSpotRect(
        const QString &activityId, calendarcard::Spot spot) const;
    [[nodiscard]] std::optional<QRectF> googleCardRect(const QString &eventId) const;
    // The surface colour a card shows now, on its way to its type's colour; invalid for a card
    // not shown.
    [[nodiscard]] QColor shownColor(const QString &activityId) const;

signals:
    void activityDropped(const ScheduledActivity &activity, QDate day, const QString &time);
    void activityDroppedOnStrip(const ScheduledActivity &activity, QDate day, bool clearTime);
    void activityResized(const QString &activityId, int oldMinutes, int deltaMinutes);
    // A click on empty time, or a drag over it: the day, the start and, for a drag, the length.
    void slotChosen(QDate day, const QTime &start, std::optional<int> minutes);
    void activityOpened(const ScheduledActivity &activity);
    // A click on a card's time, by someone who may move the activity.
    void scheduleEditRequested(const ScheduledActivity &activity);
    // A click on the state chip of an activity that waits for its confirmation.
    void confirmRequested(const ScheduledActivity &activity);
    // A click on a card's people or on its unassigned mark, by someone who may change them.
    void assignRequested(const ScheduledActivity &activity);
    // A Google event, or the mark of an activity that Google mirrors: the page to open.
    void googleLinkOpened(const QString &address);
    void dayOpened(QDate day);
    void windowChanged();
    // The mouse came to rest on a card, or left the cards.
    void cardHovered(const ScheduledActivity &activity, const QRect &globalRect);
    void cardHoverEnded();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct PlacedDay {
        overlap::DayColumn column;
        QList<ScheduledActivity> timed;
        QList<ScheduledActivity> untimed;
        // The timed Google events, numbered after the timed activities in the column.
        QList<GoogleCalendarEvent> google;
        // The Google events the strip lists after the activities: without the hour grid every
        // event of the day; with it none (the timed ones take their hour).
        QList<GoogleCalendarEvent> allDayGoogle;
        // The pictures of the column's cards by their index in the column, and of the strip's
        // activity cards by their index in the strip, laid out once for the frames until the
        // column, the facts, the theme or the language change.
        mutable QHash<int, CardPicture> cards;
        mutable QHash<qsizetype, CardPicture> stripCards;
        [[nodiscard]] qsizetype stripCount() const { return untimed.size() + allDayGoogle.size(); }
    };
    struct Hit {
        const ScheduledActivity *activity = nullptr;
        QRectF rect;
        bool resizeEdge = false;
        bool strip = false;
        int chipDay = -1;
        const overlap::PlacedChip *chip = nullptr;
        // A Google event's page, or the page of the activity's mark under the pointer.
        std::optional<QString> googleLink;
        bool google = false;
    };
    enum class Gesture { None, Pressed, Dragging, Resizing, Selecting };

    void relayout();
    // The cards' colours to reach after new days; repaints while they ease.
    void retargetColors();
    void placeDays();
    [[nodiscard]] PlacedDay placeDay(const CalendarDay &day) const;
    // While a card's bottom edge is dragged, its day alone is placed again and repainted: the
    // other days keep their places and their cards' pictures.
    void placeResizedDay();
    // Places the days again only when the days, the rules or the geometry changed since:
    // paging sideways moves the columns, it copies no activity.
    void placeDaysWhenStale();
    void applyInitialScroll();
    void clampScroll();
    void clampStripScroll();
    // The strip's own scroll bar beside the part of the strip that shows.
    void placeStripScrollBar();
    void setOffset(double offset);
    [[nodiscard]] double headersHeight() const;
    // The tallest of the shown days' columns of cards in the strip; 0 without any card.
    [[nodiscard]] double stripContentHeight() const;
    [[nodiscard]] double stripHeight() const;
    // Where the strip's top lies, as far as the body has scrolled; the strip alone never scrolls
    // with the body.
    [[nodiscard]] double stripTop() const;
    // The strip's part between the headers and the bottom.
    [[nodiscard]] QRectF stripShownRect() const;
    // A day's column of the strip, whole, where it lies now.
    [[nodiscard]] QRectF stripColumnBox(int day) const;
    // A card of a day's column in the strip, as far as the strip has scrolled: its activities,
    // then its Google events.
    [[nodiscard]] std::optional<QRectF> stripCardRect(int day, qsizetype index) const;
    // Where the grid's 06:00 lies now, under the strip and as far as the body has scrolled.
    [[nodiscard]] double gridOrigin() const;
    // Where the part of the grid that shows begins.
    [[nodiscard]] double gridShownTop() const;
    [[nodiscard]] double columnLeft(int day) const;
    [[nodiscard]] int dayAtX(double x) const;
    [[nodiscard]] double gridY(double y) const;
    [[nodiscard]] Hit hitAt(const QPointF &point) const;
    [[nodiscard]] calendarcard::CardFacts factsOf(const ScheduledActivity &activity) const;
    [[nodiscard]] calendarcard::CardFace faceAt(const Hit &hit) const;
    [[nodiscard]] CardPicture pictureOf(
        const QRectF &rect, const ScheduledActivity &activity) const;
    // Paints a card's picture in the colour the card shows now.
    void paintPicture(QPainter &painter, const QPointF &topLeft, const ScheduledActivity &activity,
        CardPicture &picture) const;
    void forgetFaces();
    void releaseCard();
    void emitCardAction(const ScheduledActivity &activity, calendarcard::CardAction action);
    void followHover(const std::optional<QPointF> &point);
    // The pointer shows a hand over a day's header and the up-down arrows over a bottom edge
    // that a press would drag.
    void followCursor(const QPointF &point);
    [[nodiscard]] bool resizesAt(const Hit &hit, const QPointF &point) const;
    [[nodiscard]] std::optional<int> stripDayAt(const QPointF &point) const;
    // Tints the strip's column under a dragged card, and fades out the one it left.
    void followStripDrop();
    void paintHeaders(QPainter &painter) const;
    void paintOffChip(QPainter &painter, const QRectF &chip, const QStringList &names) const;
    void paintStrip(QPainter &painter) const;
    // Each paints only what lies in `dirty`: the grid's in the canvas's coordinates, a
    // column's in its own.
    void paintGrid(QPainter &painter, const QRectF &dirty) const;
    void paintColumn(QPainter &painter, int day, const QRectF &dirty) const;
    void paintDragImage(QPainter &painter) const;
    // What a drag paints over the grid: the picture and its shadow, the drop time's line, the
    // strip's column under the pointer.
    [[nodiscard]] QRect dragArea() const;
    void paintSelection(QPainter &painter, int day) const;
    // Where the mouse rests on empty time, its time in the gutter and, across its day, a line.
    [[nodiscard]] bool hoverShown() const;
    void paintHoverLine(QPainter &painter, int day) const;
    [[nodiscard]] bool selectionMoved() const;
    void finishSelection();
    void finishDrag(const QPointF &point);
    void cancelGesture();
    void openChip(const overlap::PlacedChip &chip, int day);

    QList<CalendarDay> _days;
    QList<PlacedDay> _placed;
    // The day width and hour height `_placed` was laid out for; none once the days or the
    // rules of placing them changed.
    std::optional<std::pair<double, double>> _placedFor;
    std::optional<int> _companyCap;
    bool _canManage = false;
    bool _timeGridHidden = false;
    QDateTime _now;
    double _hourHeight = 100;
    double _dayWidth = 100;
    double _offset = 0;
    // How far the strip and the grid under it have scrolled.
    double _scrollY = 0;
    bool _initialOffsetApplied = false;
    bool _initialScrollApplied = false;
    QScrollBar *_scrollBar;
    // The strip scrolls on its own when a day holds more than it shows.
    double _stripScrollY = 0;
    QScrollBar *_stripScrollBar;
    // The strip's height the scroll was last kept for: the hours stay where they are on screen
    // when the strip comes, goes or grows.
    double _scrolledStripHeight = 0;
    StripColumnTint _stripTint;

    Gesture _gesture = Gesture::None;
    ScheduledActivity _grabbed;
    bool _grabbedFromStrip = false;
    calendarcard::Spot _grabbedSpot = calendarcard::Spot::None;
    QHash<QString, calendarcard::CardFacts> _facts;
    ActivityTypeLookup _types;
    CardColorEasing _colors;
    QElapsedTimer _clock;
    QTimer *_easingFrames;
    QList<QStringList> _membersOff;
    QPointF _pressPoint;
    QPointF _grabOffset;
    QSizeF _grabSize;
    // The drag image, laid out once a drag begins.
    mutable std::optional<CardPicture> _dragPicture;
    QPointF _pointer;
    int _resizeMinutes = 0;
    double _resizeDelta = 0;
    int _selectionDay = -1;
    double _selectionStart = 0;
    double _selectionEnd = 0;
    std::optional<QPointF> _hover;
    QString _hoveredCard;
};
