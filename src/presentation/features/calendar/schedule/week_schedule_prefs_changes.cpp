/*
 * Each function hands copyWith an edit and returns the resulting preferences, leaving the value
 * passed in as it was. Visibility is changed through the list of hidden ids: showing a member
 * removes the id, hiding one adds it.
 */
#include "presentation/features/calendar/schedule/week_schedule_prefs_changes.h"

WeekSchedulePrefs withMemberToggled(const WeekSchedulePrefs &prefs, qint64 userId)
{
    return prefs.copyWith([userId](WeekSchedulePrefs &next) {
        if (!next.hiddenUserIds.removeAll(userId))
            next.hiddenUserIds.append(userId);
    });
}

WeekSchedulePrefs showingOnly(
    const WeekSchedulePrefs &prefs, const QList<qint64> &shown, const QList<qint64> &allMembers)
{
    return prefs.copyWith([&](WeekSchedulePrefs &next) {
        // Starting from an empty list also forgets hidden ids that aren't in allMembers. With
        // members 1, 2 and 3 and only 2 shown, the list becomes 1 and 3.
        next.hiddenUserIds.clear();
        for (const qint64 id : allMembers) {
            // The second check keeps an id repeated in allMembers from being hidden twice.
            if (!shown.contains(id) && !next.hiddenUserIds.contains(id))
                next.hiddenUserIds.append(id);
        }
    });
}

WeekSchedulePrefs showingAll(const WeekSchedulePrefs &prefs)
{
    return prefs.copyWith([](WeekSchedulePrefs &next) { next.hiddenUserIds.clear(); });
}

WeekSchedulePrefs showingThem(const WeekSchedulePrefs &prefs, const QList<qint64> &ids)
{
    return prefs.copyWith([&ids](WeekSchedulePrefs &next) {
        next.hiddenUserIds.removeIf([&ids](qint64 id) { return ids.contains(id); });
    });
}

WeekSchedulePrefs withPreset(
    const WeekSchedulePrefs &prefs, const QString &name, const QList<qint64> &userIds)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return prefs;
    return prefs.copyWith([&](WeekSchedulePrefs &next) {
        // Removing before appending keeps one preset per name regardless of case; a replaced
        // preset moves to the end and takes the new spelling.
        next.presets.removeIf([&trimmed](const WeekSchedulePreset &preset) {
            return preset.name.compare(trimmed, Qt::CaseInsensitive) == 0;
        });
        next.presets.append({ trimmed, userIds });
    });
}

WeekSchedulePrefs withoutPreset(const WeekSchedulePrefs &prefs, const QString &name)
{
    return prefs.copyWith([&name](WeekSchedulePrefs &next) {
        // Case matters here, unlike in withPreset; an unknown name removes nothing.
        next.presets.removeIf(
            [&name](const WeekSchedulePreset &preset) { return preset.name == name; });
    });
}
