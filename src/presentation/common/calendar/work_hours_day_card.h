#pragma once

#include "data/models/team/work_schedule.h"

#include <QFrame>

#include <functional>

class AppLocalizations;
class QAbstractButton;
class WorkHoursTimeField;

namespace ui {
class Switch;
}

/// The card of one weekday in the work-hours editor: its name and workday switch and, for a
/// workday, its start and end (which cannot be cleared) and its optional lunch break.
class WorkHoursDayCard : public QFrame {
    Q_OBJECT
public:
    struct Args {
        QString name;
        WorkDaySchedule day;
        bool use12Hour = false;
        std::function<void(const WorkDaySchedule &)> onChanged;
        /// When given, the card offers to copy its day to other days.
        std::function<void()> onCopy;
    };

    WorkHoursDayCard(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    [[nodiscard]] ui::Switch *workdaySwitch() const { return _switch; }
    /// The copy-to-other-days button; none unless the card was given `onCopy`.
    [[nodiscard]] QAbstractButton *copyButton() const { return _copy; }
    /// The time fields in the order start, end, lunch start, lunch end; empty for a day off.
    [[nodiscard]] QList<WorkHoursTimeField *> timeFields() const { return _times; }

    /// What is wrong with a workday's times: an end at or before the start, or a lunch break
    /// with one end only or not within the day. None for a day off.
    [[nodiscard]] static std::optional<QString> faultOf(
        const AppLocalizations &l10n, const WorkDaySchedule &day);

    /// The day as the switch turns it on (08:00 to 18:00 unless times are kept) or off (no
    /// times at all).
    [[nodiscard]] static WorkDaySchedule switched(const WorkDaySchedule &day, bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *timeColumn(const AppLocalizations &l10n, const QString &label, const QString &help,
        const std::optional<QString> &value, bool clearable,
        std::function<WorkDaySchedule(const std::optional<QString> &)> change);

    Args _args;
    ui::Switch *_switch;
    QAbstractButton *_copy = nullptr;
    QList<WorkHoursTimeField *> _times;
};
