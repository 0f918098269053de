#pragma once

#include "presentation/features/calendar/quick_view/schedule_info_rules.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
namespace ui {
class Button;
class TextField;
} // namespace ui
class ScheduleFieldButton;

// The quick editor of an activity's day, start and length. It changes nothing itself: Save
// hands the values back and the caller applies what changed.
class ScheduleInfoSheet : public QWidget {
    Q_OBJECT
public:
    ScheduleInfoSheet(QDate date, std::optional<int> durationMinutes,
        const std::optional<QString> &scheduledTime, QWidget *parent = nullptr);

    [[nodiscard]] ScheduleInfoResult result() const;
    [[nodiscard]] ui::TextField *hoursField() const { return _hours; }
    [[nodiscard]] ui::TextField *minutesField() const { return _minutes; }
    // "Ends at 10:30", hidden without a start.
    [[nodiscard]] QLabel *endText() const { return _end; }
    void setDate(QDate date);
    void setStart(std::optional<scheduleinfo::Start> start);

signals:
    void saved();
    void cancelled();

private:
    void pickDate();
    void pickTime();
    void refresh();

    QDate _date;
    std::optional<scheduleinfo::Start> _start;
    ScheduleFieldButton *_dateField;
    ScheduleFieldButton *_timeField;
    ui::TextField *_hours;
    ui::TextField *_minutes;
    QLabel *_end;
};

// Opens the sheet over `context`'s window; the values on Save, none on Cancel or any dismissal.
QCoro::Task<std::optional<ScheduleInfoResult>> showScheduleInfoSheet(QWidget *context, QDate date,
    std::optional<int> durationMinutes, std::optional<QString> scheduledTime);
