#pragma once

#include "data/models/calendar/week_schedule_prefs.h"

#include <QList>
#include <QString>

// The changes the week schedule makes to its preferences, each from the present value.

// Hides a visible member, shows a hidden one.
[[nodiscard]] WeekSchedulePrefs withMemberToggled(const WeekSchedulePrefs &prefs, qint64 userId);
// Hides every member not among `shown`.
[[nodiscard]] WeekSchedulePrefs showingOnly(
    const WeekSchedulePrefs &prefs, const QList<qint64> &shown, const QList<qint64> &allMembers);
[[nodiscard]] WeekSchedulePrefs showingAll(const WeekSchedulePrefs &prefs);
// Shows these members again; the others stay as they were.
[[nodiscard]] WeekSchedulePrefs showingThem(
    const WeekSchedulePrefs &prefs, const QList<qint64> &ids);
// Adds a preset under the trimmed name, replacing one of that name in any case; a blank name
// changes nothing.
[[nodiscard]] WeekSchedulePrefs withPreset(
    const WeekSchedulePrefs &prefs, const QString &name, const QList<qint64> &userIds);
// Drops the presets of exactly that name.
[[nodiscard]] WeekSchedulePrefs withoutPreset(const WeekSchedulePrefs &prefs, const QString &name);
