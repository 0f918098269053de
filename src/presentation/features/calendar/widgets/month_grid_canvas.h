#pragma once

#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/features/calendar/widgets/calendar_day.h"

#include <QSet>
#include <QWidget>

// A month as whole weeks of day cells, painted: the weekday names, then each day's number and
// its first two activities, with "+" and the count of the others. A click opens the day.
class MonthGridCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MonthGridCanvas(QWidget *parent = nullptr);

    // The days from the Monday before the month's first day to the Sunday after its last, and
    // the ids of the activities that are overdue, marked with "⚠" on the error colour.
    void setDays(QDate month, QList<CalendarDay> days, QSet<QString> overdue = {});
    // The colours and labels the activities' types show with.
    void setActivityTypes(ActivityTypeLookup types);
    [[nodiscard]] QRectF cellRect(int index) const;

signals:
    void dayOpened(QDate day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] double headerHeight() const;
    void paintCell(QPainter &painter, int index) const;

    QDate _month;
    QList<CalendarDay> _days;
    QSet<QString> _overdue;
    ActivityTypeLookup _types;
};
