#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>

class ActivityTypeLookup;
struct ScheduledActivity;
class QLabel;
namespace ui {
class IconButton;
}

/// The rows of a month's grid that starts on Monday: as many weeks as the month touches.
int miniCalendarRowCount(QDate month);

/// Per day with activities, the colours of the types met that day in the order they are first
/// met, each colour once.
QHash<QDate, QList<QColor>> markedDays(
    const QList<ScheduledActivity> &activities, const ActivityTypeLookup &types);

/// A one-month calendar marking the days with activities: a header with the month and its
/// arrows that folds the grid, and the grid, Monday first, whose marked days can be clicked.
class ScheduleMiniCalendar : public QWidget {
    Q_OBJECT
public:
    ScheduleMiniCalendar(QDate month, QHash<QDate, QList<QColor>> marks, bool expanded, QDate today,
        QWidget *parent = nullptr);

    /// The grid's cell of `day`, for the tests that click it; empty when the day is not shown.
    [[nodiscard]] QRect cellOf(QDate day) const;
    [[nodiscard]] QWidget *grid() const { return _grid; }

signals:
    void headerTapped();
    /// The first day of the month now asked for.
    void monthChanged(QDate firstDay);
    void dayTapped(QDate day);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *header(bool expanded);

    QDate _month;
    QWidget *_grid = nullptr;
};
