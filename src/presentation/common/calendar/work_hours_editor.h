#pragma once

#include "data/models/team/work_schedule.h"
#include "l10n/app_localizations.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
class WorkHoursDayCard;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One week of work hours, a card per weekday from Monday to Sunday. It edits its own copy of
/// the schedule and reports the whole schedule after every change; the owner saves it.
class WorkHoursEditor : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const WorkSchedule &)>;

    WorkHoursEditor(const AppLocalizations &l10n, WorkSchedule schedule, OnChanged onChanged,
        QWidget *parent = nullptr);
    /// The editor on the clock style of the signed-in user's settings, following their changes.
    static WorkHoursEditor *forScope(state::Scope &scope, const AppLocalizations &l10n,
        WorkSchedule schedule, OnChanged onChanged, QWidget *parent = nullptr);

    /// The owner's schedule in place of the editor's copy.
    void setSchedule(WorkSchedule schedule);
    /// Times on the 12-hour clock with the day period, or on the 24-hour clock.
    void setUse12HourClock(bool on);
    /// Offers on each day to copy its hours to other days of the week.
    void setCopyToOtherDays(bool on);
    [[nodiscard]] const WorkSchedule &schedule() const { return _schedule; }
    /// The first workday whose times cannot be kept, with what is wrong ("Monday: ..."), in the
    /// order of the week; none when every day can be saved. Each card tells its own fault.
    [[nodiscard]] std::optional<QString> firstFault() const;
    /// The cards, Monday first.
    [[nodiscard]] QList<WorkHoursDayCard *> cards() const { return _cards; }

    /// The catalogue's name of a day key; any other key as it stands.
    [[nodiscard]] static QString dayLabel(const AppLocalizations &l10n, const QString &dayKey);

private:
    void rebuild();
    void update(const QString &dayKey, const WorkDaySchedule &day);
    void copyDay(const QString &dayKey);

    const AppLocalizations _l10n;
    WorkSchedule _schedule;
    OnChanged _onChanged;
    bool _use12Hour = false;
    bool _copyToOtherDays = false;
    QVBoxLayout *_column;
    QList<WorkHoursDayCard *> _cards;
    state::Subscription _settings;
};
