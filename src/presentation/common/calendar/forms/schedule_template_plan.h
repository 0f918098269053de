#pragma once

#include "data/models/calendar/schedule_template.h"

#include <QDate>
#include <QList>
#include <QTime>

#include <functional>
#include <optional>

struct ActivityDraft;
struct LinkedActivityDraft;
struct CalendarSettings;

// One step of a template with the day it is planned for.
struct PlannedTemplateStep {
    ScheduleTemplateItem item;
    QDate date;
};

using DaySnap = std::function<QDate(QDate)>;

// A weekday the company works that is no holiday.
[[nodiscard]] bool isWorkingDay(const CalendarSettings &settings, QDate day);
// The day itself or the first working day of the 13 after (before) it; unchanged without
// settings or when none of the 14 is one.
[[nodiscard]] QDate nextWorkingDay(const std::optional<CalendarSettings> &settings, QDate day);
[[nodiscard]] QDate previousWorkingDay(const std::optional<CalendarSettings> &settings, QDate day);

// The days of the steps: the first on `start` as it is, each later one its offset's gap after
// the step before it (snapped), or, when its offset falls back, counted from the start.
[[nodiscard]] QList<QDate> planTemplateStepDates(
    const QList<qint64> &offsets, const DaySnap &snap, QDate start);
// Moves one step to `newDate` and every other step by as many days, snapped backwards before
// it and forwards after it.
[[nodiscard]] QList<QDate> shiftTemplateStepDates(const QList<QDate> &dates, const DaySnap &earlier,
    const DaySnap &later, int index, QDate newDate);

// The items in template order: by sort order, ties as listed.
[[nodiscard]] QList<ScheduleTemplateItem> inTemplateOrder(QList<ScheduleTemplateItem> items);
[[nodiscard]] QList<PlannedTemplateStep> planTemplate(const QList<ScheduleTemplateItem> &items,
    QDate start, const std::optional<CalendarSettings> &settings);

// A step's start: "HH:mm" read leniently, 08:00 without one.
[[nodiscard]] QTime templateStepTime(const std::optional<QString> &startTime);
// A step's participants as the forms hold them.
[[nodiscard]] QList<int> templateParticipantIds(const QList<qint64> &ids);

// The linked activity a step becomes on `date`, its offset text counted from `mainDay`.
[[nodiscard]] LinkedActivityDraft linkedFromTemplateItem(
    const ScheduleTemplateItem &item, QDate date, QDate mainDay);

// Fills the draft from the steps: the first is the main activity, the rest replace the linked
// activities. Nothing happens without steps.
void applyTemplateSteps(ActivityDraft &draft, const QList<PlannedTemplateStep> &steps);
