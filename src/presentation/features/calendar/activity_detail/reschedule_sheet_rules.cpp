/*
 * Turns a stored activity into an editable draft, keeps the draft's start and end in step, and
 * turns the result into the JSON of changes. The draft comes from rescheduleDraftOf; setDraftStart
 * and setDraftEnd then edit its times and share endByHand, which decides whether the end follows
 * the start. At the end rescheduleChanges and draftMovesTheSchedule compare the draft with an
 * activity, so they need the one it was opened on.
 */
#include "presentation/features/calendar/activity_detail/reschedule_sheet_rules.h"

#include "data/models/calendar/scheduled_activity.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kMinutesOfDay = 1440;
// Floor of the length that is sent: 10:00 to 10:05 gives 15 minutes, while the end time itself
// stays as picked.
constexpr int kShortestMinutes = 15;

int minuteOfDay(QTime time)
{
    return time.hour() * 60 + time.minute();
}

// The length from start to end, an end at or before the start being the next day's.
int lengthBetween(QTime start, QTime end)
{
    // From 22:00 to 01:30 this is 90 - 1320 = -1230, and adding 1440 gives 210 minutes. Equal
    // times give a full day, not zero.
    int minutes = minuteOfDay(end) - minuteOfDay(start);
    if (minutes <= 0)
        minutes += kMinutesOfDay;
    return std::max(minutes, kShortestMinutes);
}

// User ids are text here and numbers in the draft; an id that is not a whole number is left out.
// The draft and the later comparison both use this conversion, so a left-out id does not count as
// a change.
QList<int> participantIdsOf(const ScheduledActivity &activity)
{
    QList<int> ids;
    for (const User &user : activity.participants) {
        bool whole = false;
        const int id = user.id.toInt(&whole);
        if (whole)
            ids.append(id);
    }
    return ids;
}

// Gives a null date without a stored day, so callers test scheduledDate first.
QDate storedDay(const ScheduledActivity &activity)
{
    if (!activity.scheduledDate)
        return {};
    return QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate);
}

} // namespace

std::optional<QTime> sheetTimeOf(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Only the first two parts are read: "09:30:15" becomes 09:30.
    const QStringList parts = text->split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    // A failed toInt returns 0, so without the two flags "ab:cd" would pass as midnight. Numbers
    // off the clock, such as 24:00, are caught by isValid.
    const QTime time(parts.at(0).toInt(&hourOk), parts.at(1).toInt(&minuteOk));
    if (!hourOk || !minuteOk || !time.isValid())
        return std::nullopt;
    return time;
}

QString activityTimeText(QTime time)
{
    return time.toString(u"HH:mm"_s);
}

QTime endAfter(QTime start, int minutes)
{
    // 23:30 plus 60 minutes is 1470: 1470 / 60 = 24, which wraps to hour 0, and the rest is 30, so
    // 00:30. The total must not be negative, as % would keep the sign and give an invalid time.
    const int total = minuteOfDay(start) + minutes;
    return QTime((total / 60) % 24, total % 60);
}

RescheduleDraft rescheduleDraftOf(
    const ScheduledActivity &activity, RescheduleMode mode, QDate today)
{
    RescheduleDraft draft;
    draft.mode = mode;
    draft.date = activity.scheduledDate ? storedDay(activity) : today;
    draft.defaultMinutes = activity.durationMinutes ? int(*activity.durationMinutes) : 60;
    draft.start = sheetTimeOf(activity.scheduledTime);
    draft.end = sheetTimeOf(activity.endTime);
    // Only a missing end is worked out. endByHand stays false even for a stored end, so a new
    // start moves that one too: with a length of 180 minutes, moving the start to 10:00 puts the
    // end at 13:00.
    if (!draft.end && draft.start)
        draft.end = endAfter(*draft.start, draft.defaultMinutes);
    draft.responsible = activity.assignedTo;
    draft.participants = participantIdsOf(activity);
    return draft;
}

void setDraftStart(RescheduleDraft &draft, std::optional<QTime> start)
{
    draft.start = start;
    if (draft.endByHand)
        return;
    draft.end = start ? std::optional(endAfter(*start, draft.defaultMinutes)) : std::nullopt;
}

void setDraftEnd(RescheduleDraft &draft, std::optional<QTime> end)
{
    draft.end = end;
    // Clearing the end also drops the hand-set mark. With a start of 09:00 and a length of 60 the
    // end goes back to 10:00; without a start it stays empty.
    draft.endByHand = end.has_value();
    if (!end && draft.start)
        draft.end = endAfter(*draft.start, draft.defaultMinutes);
}

bool draftMovesTheSchedule(const RescheduleDraft &draft, const ScheduledActivity &activity)
{
    if (!activity.scheduledDate || storedDay(activity) != draft.date)
        return true;
    // Compared as optionals, so no time on both sides counts as unmoved, and a time on one side
    // only as moved.
    const std::optional<QString> start
        = draft.start ? std::optional(activityTimeText(*draft.start)) : std::nullopt;
    return start != activity.scheduledTime;
}

Json rescheduleChanges(const RescheduleDraft &draft, const ScheduledActivity &activity, bool force)
{
    Json changes = Json::object();
    changes["scheduled_date"] = draft.date.toString(u"yyyy-MM-dd"_s).toStdString();
    changes["scheduled_time"]
        = draft.start ? Json(activityTimeText(*draft.start).toStdString()) : Json();
    if (draft.end)
        changes["end_time"] = activityTimeText(*draft.end).toStdString();
    if (draft.start && draft.end)
        changes["duration_minutes"] = lengthBetween(*draft.start, *draft.end);
    if (draft.mode == RescheduleMode::Reschedule) {
        // Only what the user changed: someone else's new assignee is not put back.
        if (draft.responsible != activity.assignedTo)
            changes["assigned_to"] = draft.responsible ? Json(*draft.responsible) : Json();
        // The lists are compared in order, so the same people in another order are sent again.
        if (draft.participants != participantIdsOf(activity))
            changes["participant_ids"]
                = Json(std::vector<int>(draft.participants.begin(), draft.participants.end()));
        if (const QString reason = draft.reason.trimmed(); !reason.isEmpty())
            changes["change_reason"] = reason.toStdString();
    }
    // The key is left out, not sent as false, when nothing is forced.
    if (force)
        changes["force_schedule"] = true;
    return changes;
}
