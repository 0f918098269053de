/*
 * Plans the steps of a template on real days and writes the plan into an activity draft.
 * planTemplate gathers the offsets and lets planTemplateStepDates lay them out from the start day,
 * moving later steps forward to working days. shiftTemplateStepDates adjusts such dates when one
 * step is moved, and applyTemplateSteps finally copies the steps into the draft. The date
 * functions take the snapping as a parameter and so know nothing of the company's settings.
 */
#include "presentation/common/calendar/forms/schedule_template_plan.h"

#include "data/models/calendar/calendar_settings.h"
#include "presentation/common/calendar/forms/activity_draft.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Monday first, because QDate::dayOfWeek counts from 1 for Monday to 7 for Sunday.
const QStringList kPlanWeekdays { u"monday"_s, u"tuesday"_s, u"wednesday"_s, u"thursday"_s,
    u"friday"_s, u"saturday"_s, u"sunday"_s };

constexpr int kSearchedDays = 14;

QDate searchWorkingDay(const std::optional<CalendarSettings> &settings, QDate day, int step)
{
    if (!settings)
        return day;
    // Starts at 0, so a day that is already a working day is returned unchanged. The limit ends
    // the search when no weekday is enabled.
    for (int i = 0; i < kSearchedDays; ++i) {
        const QDate candidate = day.addDays(qint64(i) * step);
        if (isWorkingDay(*settings, candidate))
            return candidate;
    }
    return day;
}

} // namespace

bool isWorkingDay(const CalendarSettings &settings, QDate day)
{
    // Needs a valid date: a null QDate has weekday 0 and would give index -1. A weekday without an
    // entry counts as not worked.
    const WorkHours *hours = settings.workHours.value(kPlanWeekdays.at(day.dayOfWeek() - 1));
    if (!hours || !hours->enabled)
        return false;
    // Holidays hold their date as text, so the day is compared in the same yyyy-MM-dd form.
    const QString text = day.toString(u"yyyy-MM-dd"_s);
    return std::none_of(settings.holidays.begin(), settings.holidays.end(),
        [&](const Holiday &holiday) { return holiday.date == text; });
}

QDate nextWorkingDay(const std::optional<CalendarSettings> &settings, QDate day)
{
    return searchWorkingDay(settings, day, 1);
}

QDate previousWorkingDay(const std::optional<CalendarSettings> &settings, QDate day)
{
    return searchWorkingDay(settings, day, -1);
}

QList<QDate> planTemplateStepDates(const QList<qint64> &offsets, const DaySnap &snap, QDate start)
{
    QList<QDate> dates;
    if (offsets.isEmpty())
        return dates;
    const qint64 first = offsets.first();
    qint64 previousOffset = first;
    QDate previous = start;
    dates.append(start);
    for (qsizetype i = 1; i < offsets.size(); ++i) {
        const qint64 offset = offsets.at(i);
        // With weekends off, a Friday start and offsets 0, 1, 1, 3, step two moves from Saturday
        // to Monday, step three shares that Monday, and step four follows two days later on
        // Wednesday. A delay from snapping thus carries over to later steps. An offset that falls
        // back, such as 2 after 5, is counted from the start again.
        if (offset > previousOffset)
            previous = snap(previous.addDays(offset - previousOffset));
        else if (offset < previousOffset)
            previous = snap(start.addDays(offset - first));
        dates.append(previous);
        previousOffset = offset;
    }
    return dates;
}

QList<QDate> shiftTemplateStepDates(const QList<QDate> &dates, const DaySnap &earlier,
    const DaySnap &later, int index, QDate newDate)
{
    if (index < 0 || index >= dates.size())
        return dates;
    const qint64 delta = dates.at(index).daysTo(newDate);
    QList<QDate> moved = dates;
    // Every other step moves from its own old day, not from its neighbour. If the middle of
    // Monday, Tuesday, Friday moves to Thursday, the first goes to Wednesday and the last to
    // Sunday, which snaps to Monday when weekends are off. The picked day itself is never snapped.
    for (int i = 0; i < dates.size(); ++i) {
        if (i == index)
            moved[i] = newDate;
        else if (delta != 0)
            moved[i] = (i < index ? earlier : later)(dates.at(i).addDays(delta));
    }
    return moved;
}

QList<ScheduleTemplateItem> inTemplateOrder(QList<ScheduleTemplateItem> items)
{
    std::stable_sort(items.begin(), items.end(),
        [](const ScheduleTemplateItem &a, const ScheduleTemplateItem &b) {
            return a.sortOrder < b.sortOrder;
        });
    return items;
}

QList<PlannedTemplateStep> planTemplate(const QList<ScheduleTemplateItem> &items, QDate start,
    const std::optional<CalendarSettings> &settings)
{
    QList<qint64> offsets;
    for (const ScheduleTemplateItem &item : items)
        offsets.append(item.offsetDays);
    // Items are planned in the order given, so they should have gone through inTemplateOrder
    // before. One date comes back per offset, which lets the loop below pair them by index.
    const QList<QDate> dates = planTemplateStepDates(
        offsets, [&settings](QDate day) { return nextWorkingDay(settings, day); }, start);
    QList<PlannedTemplateStep> steps;
    for (qsizetype i = 0; i < items.size(); ++i)
        steps.append({ items.at(i), dates.at(i) });
    return steps;
}

QList<int> templateParticipantIds(const QList<qint64> &ids)
{
    QList<int> out;
    for (const qint64 id : ids)
        out.append(int(id));
    return out;
}

QTime templateStepTime(const std::optional<QString> &startTime)
{
    if (!startTime || !startTime->contains(u':'))
        return QTime(8, 0);
    const QStringList parts = startTime->split(u':');
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    // Each part has its own default: "ab:15" gives 08:15 and "9:xx" gives 09:00. A time out of
    // range, such as "25:00", becomes 08:00 as a whole.
    const QTime time(hourOk ? hour : 8, minuteOk ? minute : 0);
    return time.isValid() ? time : QTime(8, 0);
}

LinkedActivityDraft linkedFromTemplateItem(
    const ScheduleTemplateItem &item, QDate date, QDate mainDay)
{
    LinkedActivityDraft linked;
    linked.type = item.activityType;
    linked.date = date;
    linked.time = templateStepTime(item.startTime);
    if (item.durationMinutes) {
        linked.durationMinutes = int(*item.durationMinutes);
        linked.durationText = QString::number(*item.durationMinutes);
    }
    linked.syncToGoogle = item.syncToGoogle;
    linked.participantIds = templateParticipantIds(item.participantIds);
    linked.notes = item.notes.value_or(QString());
    // Counted from the planned date instead of the item's offset, so a step that was snapped shows
    // its real distance.
    linked.offsetDaysText = QString::number(offsetDaysFrom(mainDay, date));
    return linked;
}

void applyTemplateSteps(ActivityDraft &draft, const QList<PlannedTemplateStep> &steps)
{
    if (steps.isEmpty())
        return;
    const ScheduleTemplateItem &main = steps.first().item;
    draft.linked.clear();
    draft.typeKey = main.activityType;
    // Must be set before the loop below, which counts the linked offsets from it.
    draft.date = steps.first().date;
    draft.time = templateStepTime(main.startTime);
    draft.durationMinutes
        = main.durationMinutes ? std::optional(int(*main.durationMinutes)) : std::nullopt;
    draft.durationInHours = false;
    draft.durationText = main.durationMinutes ? QString::number(*main.durationMinutes) : QString();
    draft.syncToGoogle = main.syncToGoogle;
    // Participants and notes already in the draft survive when the template has none, whereas
    // loadScheduleTemplate overwrites them.
    if (!main.participantIds.isEmpty())
        draft.participantIds = templateParticipantIds(main.participantIds);
    if (main.notes && !main.notes->isEmpty())
        draft.notes = *main.notes;
    for (qsizetype i = 1; i < steps.size(); ++i) {
        draft.linked.append(linkedFromTemplateItem(steps.at(i).item, steps.at(i).date, draft.date));
    }
}
