#pragma once

#include "presentation/features/team/members_schedule/schedule_day_look.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <optional>

/// The members schedule's day area in one painted widget: the week's day headers over a row of
/// day cells per member, only the part in view painted. When the days are clickable a click on
/// a cell, or Enter on the focused one, asks for that member's day; the arrows move the focus
/// from day to day.
class ScheduleWeekView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 54;
    static constexpr int kRowHeight = 76;

    /// How one member's days read, one per day of the week.
    struct Row {
        QString memberId;
        QList<ScheduleDayLook> days;
    };
    /// A day's header: its short weekday over its day of the month.
    struct Header {
        QString weekday;
        QString dayOfMonth;
    };
    struct Args {
        QList<QDate> days;
        QList<Header> headers;
        QDate today;
        QList<Row> rows;
        int dayWidth = 82;
        bool clickable = false;
    };

    explicit ScheduleWeekView(Args args, QWidget *parent = nullptr);

    /// The cell of a member's day in this widget's coordinates; empty when it is not shown.
    [[nodiscard]] QRect dayRect(const QString &memberId, QDate date) const;
    /// How a member's day reads; none when it is not shown.
    [[nodiscard]] std::optional<ScheduleDayLook> dayLook(const QString &memberId, QDate date) const;
    /// The focused cell: x the day, y the member's row.
    [[nodiscard]] QPoint currentCell() const { return _current; }

signals:
    /// A member's day was clicked or chosen with the keyboard.
    void dayActivated(int row, int day);
    /// The focused cell moved to `rect`, to be scrolled into view.
    void currentMoved(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    [[nodiscard]] QRect cellRect(int row, int day) const;
    [[nodiscard]] std::optional<QPoint> cellAt(const QPoint &point) const;
    void paintHeader(QPainter &painter, int day) const;
    void paintDay(QPainter &painter, int row, int day) const;
    void paintFrame(QPainter &painter, const QRect &rect, const QColor &fill) const;
    void moveCurrent(int rows, int days);

    Args _args;
    QPoint _current;
    std::optional<QPoint> _pressed;
};
