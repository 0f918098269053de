/*
 * Holds the week-schedule preferences of the current session and saves each edit through the user
 * preferences data source. The public methods wrap their edit in a function from old to new
 * preferences and hand it to change(), which shows the result, saves it and takes it back when
 * saving fails.
 */
#include "presentation/features/calendar/schedule/week_schedule_prefs_provider.h"

#include "data/datasources/identity/user_preferences_datasource.h"
#include "data/datasources/identity/user_preferences_datasource_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/features/calendar/schedule/week_schedule_prefs_changes.h"

QCoro::Task<WeekSchedulePrefs> WeekSchedulePrefsNotifier::build()
{
    // Kept: no reads(...). The user's own preferences are written only by this holder, which
    // keeps what the backend answers.
    const AuthState session = watch(authProvider);
    // Without an authenticated session the defaults stand in and no request is sent. The session
    // is watched, so a sign-in or sign-out builds the value again.
    if (session.status != AuthStatus::authenticated)
        co_return WeekSchedulePrefs {};
    const auto preferences = read(userPreferencesDataSourceProvider);
    co_return co_await preferences->getWeekSchedule();
}

QCoro::Task<> WeekSchedulePrefsNotifier::change(Change change)
{
    if (state().hasError()) {
        // What is stored is unknown: load it before changing it, and change nothing without it.
        const auto preferences = read(userPreferencesDataSourceProvider);
        // This wait is outside the try block, so a failed load goes straight to the caller with
        // the state untouched.
        const WeekSchedulePrefs stored = co_await preferences->getWeekSchedule();
        if (!mounted())
            co_return;
        // The loaded value also becomes the one a refused save falls back to.
        setData(stored);
    }
    const std::optional<WeekSchedulePrefs> before
        = state().hasValue() ? std::optional(state().value()) : std::nullopt;
    // The edit runs on the state as it is now, after a possible reload, which is why callers pass
    // a function and not a finished value.
    const WeekSchedulePrefs next = change(before.value_or(WeekSchedulePrefs {}));
    setData(next);
    try {
        const auto preferences = read(userPreferencesDataSourceProvider);
        // The backend's answer replaces the value shown in advance, provided the holder is still
        // mounted after the wait.
        const WeekSchedulePrefs saved = co_await preferences->updateWeekSchedule(next);
        if (mounted())
            setData(saved);
    } catch (...) {
        if (mounted())
            setData(before.value_or(WeekSchedulePrefs {}));
        // Rethrowing leaves reporting the refusal to the caller.
        throw;
    }
}

QCoro::Task<> WeekSchedulePrefsNotifier::toggleMember(qint64 userId)
{
    const Change edit
        = [userId](const WeekSchedulePrefs &prefs) { return withMemberToggled(prefs, userId); };
    co_await change(edit);
}

QCoro::Task<> WeekSchedulePrefsNotifier::showOnly(QList<qint64> shown, QList<qint64> allMembers)
{
    const Change edit = [shown, allMembers](const WeekSchedulePrefs &prefs) {
        return showingOnly(prefs, shown, allMembers);
    };
    co_await change(edit);
}

QCoro::Task<> WeekSchedulePrefsNotifier::showAll()
{
    const Change edit = [](const WeekSchedulePrefs &prefs) { return showingAll(prefs); };
    co_await change(edit);
}

QCoro::Task<> WeekSchedulePrefsNotifier::showThem(QList<qint64> ids)
{
    const Change edit = [ids](const WeekSchedulePrefs &prefs) { return showingThem(prefs, ids); };
    co_await change(edit);
}

QCoro::Task<> WeekSchedulePrefsNotifier::setDayView(bool dayView)
{
    const Change edit = [dayView](const WeekSchedulePrefs &prefs) {
        return prefs.copyWith([dayView](WeekSchedulePrefs &next) { next.dayView = dayView; });
    };
    co_await change(edit);
}

QCoro::Task<> WeekSchedulePrefsNotifier::savePreset(QString name, QList<qint64> userIds)
{
    const Change edit = [name, userIds](const WeekSchedulePrefs &prefs) {
        return withPreset(prefs, name, userIds);
    };
    co_await change(edit);
}

QCoro::Task<> WeekSchedulePrefsNotifier::deletePreset(QString name)
{
    const Change edit
        = [name](const WeekSchedulePrefs &prefs) { return withoutPreset(prefs, name); };
    co_await change(edit);
}
