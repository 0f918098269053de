/*
 * Converts between a stored schedule template and the draft that the create dialog edits. Loading
 * sorts the items, puts the first into the draft's main fields and turns the rest into linked
 * activities. Saving goes the other way: the main activity is first reshaped as a linked step, so
 * that one conversion serves them all. Days are stored as offsets from the draft's date, which
 * therefore has to be set before either direction runs.
 */
#include "presentation/common/calendar/forms/schedule_template_form.h"

#include "presentation/common/calendar/forms/activity_draft.h"
#include "presentation/common/calendar/forms/schedule_template_plan.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kLongestTemplateSpan = 365;

std::optional<QString> trimmedNotes(const QString &notes)
{
    const QString trimmed = notes.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

QList<qint64> itemParticipants(const QList<int> &ids)
{
    return { ids.begin(), ids.end() };
}

std::optional<int> itemDuration(const ScheduleTemplateItem &item)
{
    return item.durationMinutes ? std::optional(int(*item.durationMinutes)) : std::nullopt;
}

// The main activity in the shape of the steps after it.
LinkedActivityDraft mainActivityStep(const ActivityDraft &draft)
{
    LinkedActivityDraft main;
    main.type = draft.typeKey;
    main.date = draft.date;
    main.time = draft.time;
    main.durationMinutes = draft.durationMinutes;
    main.participantIds = draft.participantIds;
    main.notes = draft.notes;
    main.syncToGoogle = draft.syncToGoogle;
    return main;
}

// The k-th step (0 for the main activity), dated from `base`.
ScheduleTemplateItem stepItem(qsizetype k, const LinkedActivityDraft &step, QDate base)
{
    ScheduleTemplateItem item;
    item.id = u"new-"_s + QString::number(k);
    item.activityType = step.type;
    // A step before the main day is stored as 0 and one 400 days after it as 365, so the saved
    // offset can differ from the day on screen.
    item.offsetDays = std::clamp<qint64>(base.daysTo(step.date), 0, kLongestTemplateSpan);
    // A step without a time is stored with 08:00, the same default that templateStepTime uses when
    // reading.
    item.startTime = hhmm(step.time.value_or(QTime(8, 0)));
    if (step.durationMinutes)
        item.durationMinutes = *step.durationMinutes;
    item.participantIds = itemParticipants(step.participantIds);
    item.notes = trimmedNotes(step.notes);
    item.syncToGoogle = step.syncToGoogle;
    return item;
}

} // namespace

void loadScheduleTemplate(ActivityDraft &draft, const ScheduleTemplate &edited)
{
    const QList<ScheduleTemplateItem> items = inTemplateOrder(edited.items);
    if (items.isEmpty())
        return;
    const ScheduleTemplateItem &first = items.first();
    draft.linked.clear();
    draft.typeKey = first.activityType;
    draft.time = templateStepTime(first.startTime);
    draft.durationMinutes = itemDuration(first);
    // The text below is in minutes, so the unit has to be reset along with it.
    draft.durationInHours = false;
    draft.durationText
        = first.durationMinutes ? QString::number(*first.durationMinutes) : QString();
    draft.notes = first.notes.value_or(QString());
    draft.syncToGoogle = first.syncToGoogle;
    draft.participantIds = templateParticipantIds(first.participantIds);
    for (qsizetype i = 1; i < items.size(); ++i) {
        const ScheduleTemplateItem &item = items.at(i);
        // Offsets count from the first item, which need not be on day 0: with a first offset of 2,
        // an item at 5 lands 3 days after the draft's date. Working days play no part here, unlike
        // in planTemplate.
        const QDate day = draft.date.addDays(item.offsetDays - first.offsetDays);
        draft.linked.append(linkedFromTemplateItem(item, day, draft.date));
    }
}

QList<ScheduleTemplateItem> scheduleTemplateItems(const ActivityDraft &draft)
{
    QList<ScheduleTemplateItem> items { stepItem(0, mainActivityStep(draft), draft.date) };
    for (qsizetype k = 1; k <= draft.linked.size(); ++k)
        items.append(stepItem(k, draft.linked.at(k - 1), draft.date));
    return items;
}

void setLinkedOffsetText(LinkedActivityDraft &linked, QDate mainDay, const QString &text)
{
    // Stored before parsing, so half-typed input stays in the field while the date keeps its last
    // value.
    linked.offsetDaysText = text;
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    if (ok)
        linked.date = mainDay.addDays(days);
}
