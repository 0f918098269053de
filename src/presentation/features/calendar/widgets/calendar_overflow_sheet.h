#pragma once

#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/features/calendar/widgets/calendar_card_face.h"

#include "ui/bottom_sheet.h"

#include <QDate>
#include <QHash>
#include <QWidget>

#include <optional>

// The cards of a crowded stretch of a day, one under the other, 52 px high, painted as the grid
// paints them; a click acts on the card as it would on the grid.
class OverflowCardList : public QWidget {
    Q_OBJECT
public:
    OverflowCardList(QList<ScheduledActivity> activities, QList<GoogleCalendarEvent> events,
        QHash<QString, calendarcard::CardFacts> facts, bool canManage, QWidget *parent = nullptr);

    // The place of the activity's card, and of one of its spots, for tests.
    [[nodiscard]] std::optional<QRectF> cardRect(const QString &activityId) const;
    [[nodiscard]] std::optional<QRectF> spotRect(
        const QString &activityId, calendarcard::Spot spot) const;

    QSize sizeHint() const override;

signals:
    void cardAction(const ScheduledActivity &activity, calendarcard::CardAction action);
    void googleLinkOpened(const QString &address);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QRectF rowRect(qsizetype row) const;
    [[nodiscard]] qsizetype rowAt(const QPointF &point) const;
    [[nodiscard]] calendarcard::CardFace faceOf(qsizetype row) const;

    QList<ScheduledActivity> _activities;
    QList<GoogleCalendarEvent> _events;
    QHash<QString, calendarcard::CardFacts> _facts;
    bool _canManage;
};

// The sheet a day's "+N" chip opens: the day, how many it holds, and their cards. It closes
// before a card's action runs.
class CalendarOverflowSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    CalendarOverflowSheet(QDate day, QList<ScheduledActivity> activities,
        QList<GoogleCalendarEvent> events, QHash<QString, calendarcard::CardFacts> facts,
        bool canManage, QWidget *parent);

    [[nodiscard]] OverflowCardList *list() const { return _list; }

signals:
    void cardAction(const ScheduledActivity &activity, calendarcard::CardAction action);
    void googleLinkOpened(const QString &address);

private:
    OverflowCardList *_list;
};
