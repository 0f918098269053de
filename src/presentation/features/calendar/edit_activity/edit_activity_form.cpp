/*
 * Turns a scheduled activity into an editable form, keeps its times consistent while the user
 * edits, and turns the form back into the request body. editFormFrom fills both the working fields
 * and the loaded copies; the working ones then change, while the loaded ones stay as the baseline
 * for rescheduledBy and for finding sibling activities. The three setters carry a change of start,
 * end or duration over to the others, so callers should go through them instead of writing those
 * fields directly. Nothing here keeps state of its own: every function works on its arguments.
 */
#include "presentation/features/calendar/edit_activity/edit_activity_form.h"

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/forms/activity_draft.h"
#include "presentation/common/calendar/forms/duration_text.h"

#include <QSet>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Empty text becomes JSON null, so a field the user cleared is still present in the body instead
// of being left out.
Json editTextOrNull(const QString &text)
{
    return text.isEmpty() ? Json() : Json(text.toStdString());
}

// Only a missing value becomes null here; a present but empty string stays a string, unlike in
// editTextOrNull.
Json editOptionalText(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json();
}

// Needs both a start and a duration; with either missing, the end is left as it was.
void syncEndFromDuration(EditActivityForm &form)
{
    if (form.startTime && form.durationMinutes)
        form.endTime = endFromStartAndDuration(*form.startTime, *form.durationMinutes);
}

} // namespace

std::optional<QTime> parseActivityTime(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    // toInt returns 0 on failure, so without the flags "ab:30" would pass as 00:30. "24:00" parses
    // as numbers but is refused by isValid.
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    const QTime time(hour, minute);
    if (!hourOk || !minuteOk || !time.isValid())
        return std::nullopt;
    return time;
}

QTime endFromStartAndDuration(QTime start, int minutes)
{
    // Works in minutes since midnight: 23:30 plus 90 gives 1410 + 90 = 1500, which is hour 25 % 24
    // = 1 and minute 0, so 01:00.
    const int total = start.hour() * 60 + start.minute() + minutes;
    return QTime((total / 60) % 24, total % 60);
}

int minutesBetween(QTime start, QTime end)
{
    // 22:00 to 01:00 gives 60 - 1320 = -1260, and adding 1440 makes 180. Equal times count as a
    // full day of 1440, not as zero.
    int minutes = (end.hour() * 60 + end.minute()) - (start.hour() * 60 + start.minute());
    if (minutes <= 0)
        minutes += 1440;
    return std::max(minutes, 15);
}

EditActivityForm editFormFrom(const ScheduledActivity &activity)
{
    EditActivityForm form;
    form.typeKey = activity.typeKeyOrName();
    if (activity.scheduledDate)
        form.date = QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate);
    form.loadedDate = form.date;
    form.loadedTime = activity.scheduledTime;
    form.projectId = activity.projectId;
    form.loadedProjectId = activity.projectId;
    form.notes = activity.notes.value_or(QString());
    form.address = activity.address.value_or(QString());
    form.addressLine2 = activity.addressLine2.value_or(QString());
    form.city = activity.city.value_or(QString());
    form.state = activity.state.value_or(QString());
    form.zipCode = activity.zipCode.value_or(QString());
    if (activity.durationMinutes) {
        form.durationMinutes = int(*activity.durationMinutes);
        form.durationText = QString::number(*activity.durationMinutes);
    }
    form.startTime = parseActivityTime(activity.scheduledTime);
    form.endTime = parseActivityTime(activity.endTime);
    // A stored end wins over the stored duration; the end is computed only when none could be
    // parsed.
    if (!form.endTime)
        syncEndFromDuration(form);
    for (const User &user : activity.assignees()) {
        bool ok = false;
        const int id = user.id.toInt(&ok);
        // Assignees whose id is not a whole number are dropped, because the form and the payload
        // hold numeric ids.
        if (ok)
            form.participantIds.append(id);
    }
    form.areaIds = activity.areaIds;
    form.loadedAreaIds = activity.areaIds;
    form.phaseId = activity.phaseId;
    form.loadedPhaseId = activity.phaseId;
    return form;
}

// Clearing the start clears the end but keeps the duration, so with 60 minutes a new start of
// 10:00 brings the end back as 11:00.
void setStartTime(EditActivityForm &form, std::optional<QTime> start)
{
    form.startTime = start;
    if (!start) {
        form.endTime.reset();
        return;
    }
    syncEndFromDuration(form);
}

// Clearing the end while start and duration are known computes it again at once. Without a start,
// the picked end is kept and the duration stays untouched.
void setEndTime(EditActivityForm &form, std::optional<QTime> end)
{
    form.endTime = end;
    if (!end) {
        syncEndFromDuration(form);
        return;
    }
    if (!form.startTime)
        return;
    const int minutes = minutesBetween(*form.startTime, *end);
    form.durationMinutes = minutes;
    form.durationText = form.durationInHours
        ? switchDurationUnit(QString::number(minutes), true).text
        : QString::number(minutes);
}

// The text is kept exactly as typed, so a rebuilt field shows the same input. When `minutes` is
// none, the end does not move.
void setDuration(
    EditActivityForm &form, const QString &text, bool inHours, std::optional<int> minutes)
{
    form.durationText = text;
    form.durationInHours = inHours;
    form.durationMinutes = minutes;
    syncEndFromDuration(form);
}

// A new end or duration alone does not count as rescheduling.
bool rescheduledBy(const EditActivityForm &form)
{
    const std::optional<QString> time
        = form.startTime ? std::optional(hhmm(*form.startTime)) : std::nullopt;
    return form.loadedDate != form.date || time != form.loadedTime;
}

Json editActivityPayload(const EditActivityForm &form, const QString &reason, bool force)
{
    Json body = Json::object();
    body["type"] = (form.typeKey.isEmpty() ? u"template"_s : form.typeKey).toStdString();
    if (form.date)
        body["scheduled_date"] = form.date->toString(u"yyyy-MM-dd"_s).toStdString();
    body["scheduled_time"] = form.startTime ? Json(hhmm(*form.startTime).toStdString()) : Json();
    if (form.endTime)
        body["end_time"] = hhmm(*form.endTime).toStdString();
    // With both times known the duration is derived from them, and the form's own minutes are used
    // only when one is missing.
    if (form.startTime && form.endTime)
        body["duration_minutes"] = minutesBetween(*form.startTime, *form.endTime);
    else
        body["duration_minutes"] = form.durationMinutes ? Json(*form.durationMinutes) : Json();
    body["project_id"] = editOptionalText(form.projectId);
    body["notes"] = editTextOrNull(form.notes);
    body["address"] = editTextOrNull(form.address);
    body["address_line_2"] = editTextOrNull(form.addressLine2);
    body["city"] = editTextOrNull(form.city);
    body["state"] = editTextOrNull(form.state);
    body["zip_code"] = editTextOrNull(form.zipCode);
    Json participants = Json::array();
    for (const int id : form.participantIds)
        participants.push_back(id);
    body["participant_ids"] = participants;
    // An empty participant list also clears the single assignee.
    if (form.participantIds.isEmpty())
        body["assigned_to"] = nullptr;
    Json areas = Json::array();
    for (const QString &id : form.areaIds)
        areas.push_back(id.toStdString());
    body["area_ids"] = areas;
    body["phase_id"] = editOptionalText(form.phaseId);
    if (!reason.isEmpty())
        body["change_reason"] = reason.toStdString();
    if (force)
        body["force_schedule"] = true;
    return body;
}

bool sameAreaSet(const QStringList &a, const QStringList &b)
{
    // Sets drop order and repeats, so [a, b, b] equals [b, a].
    return QSet<QString>(a.begin(), a.end()) == QSet<QString>(b.begin(), b.end());
}

// Callers pass the areas and phase as loaded, before the edit, since the siblings still carry
// those. No phase matches only no phase, and an empty area list matches only activities without
// areas.
QList<ScheduledActivity> roundSiblings(const QList<ScheduledActivity> &activities,
    const QString &activityId, const QStringList &areaIds, const std::optional<QString> &phaseId)
{
    QList<ScheduledActivity> siblings;
    for (const ScheduledActivity &activity : activities) {
        if (activity.id == activityId || activity.status == ScheduledActivityStatus::Completed
            || activity.status == ScheduledActivityStatus::Cancelled)
            continue;
        if (activity.phaseId == phaseId && sameAreaSet(activity.areaIds, areaIds))
            siblings.append(activity);
    }
    return siblings;
}
