#pragma once

#include "data/models/calendar/week_schedule_prefs.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <functional>

/// The signed-in user's week-schedule preferences. Every change shows at once and is saved at
/// once; a refused save brings the previous value back and reaches the caller. After a failed
/// load a change loads again first and is refused when that fails too, so stored presets are
/// never overwritten with the empty value.
class WeekSchedulePrefsNotifier final : public state::AsyncNotifier<WeekSchedulePrefs> {
public:
    QCoro::Task<WeekSchedulePrefs> build() override;

    QCoro::Task<> toggleMember(qint64 userId);
    QCoro::Task<> showOnly(QList<qint64> shown, QList<qint64> allMembers);
    QCoro::Task<> showAll();
    QCoro::Task<> showThem(QList<qint64> ids);
    QCoro::Task<> setDayView(bool dayView);
    QCoro::Task<> savePreset(QString name, QList<qint64> userIds);
    QCoro::Task<> deletePreset(QString name);

private:
    using Change = std::function<WeekSchedulePrefs(const WeekSchedulePrefs &)>;
    QCoro::Task<> change(Change change);
};

inline const auto weekSchedulePrefsProvider
    = state::asyncNotifierProvider<WeekSchedulePrefsNotifier>(state::Lifetime::KeepAlive);
