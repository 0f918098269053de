/*
 * Turns the state of the create dialog into the request body and keeps its linked activities in
 * step with the main one. Tabs are numbered with the main activity at 0 and the linked activity at
 * index i on tab i + 1, a rule shared by the functions that return a tab. The editing functions
 * change the draft in place, and the payload functions only read it, leaving out keys whose values
 * were not given.
 */
#include "presentation/common/calendar/forms/activity_draft.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

Json idList(const QList<int> &ids)
{
    Json list = Json::array();
    for (const int id : ids)
        list.push_back(id);
    return list;
}

Json areaIdList(const QStringList &texts)
{
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

bool isGivenId(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

QString hhmm(QTime time)
{
    // Hours run from 00 to 23 and both parts have two digits: five past seven in the morning is
    // "07:05".
    return time.toString(u"HH:mm"_s);
}

Json linkedActivityPayload(const LinkedActivityDraft &linked)
{
    Json entry = Json::object();
    entry["type"] = linked.type.toStdString();
    entry["scheduled_date"] = linked.date.toString(u"yyyy-MM-dd"_s).toStdString();
    if (linked.time)
        entry["scheduled_time"] = hhmm(*linked.time).toStdString();
    if (linked.durationMinutes)
        entry["duration_minutes"] = *linked.durationMinutes;
    if (!linked.participantIds.isEmpty())
        entry["participant_ids"] = idList(linked.participantIds);
    if (const QString notes = linked.notes.trimmed(); !notes.isEmpty())
        entry["notes"] = notes.toStdString();
    // The flag is sent only to switch syncing off; a missing key stands for the draft's default,
    // true.
    if (!linked.syncToGoogle)
        entry["sync_to_google"] = false;
    return entry;
}

Json activityDraftPayload(const ActivityDraft &draft, bool force)
{
    Json body = Json::object();
    // A project takes precedence: the client is sent only when there is no project id, and an
    // empty id counts as none.
    if (isGivenId(draft.projectId))
        body["project_id"] = draft.projectId->toStdString();
    else if (isGivenId(draft.clientId))
        body["client_id"] = draft.clientId->toStdString();
    body["type"] = draft.typeKey.toStdString();
    // An activity to be scheduled later carries no date or time, even if the draft still holds
    // them. Its status below becomes "not_started", and its linked activities are left out too.
    if (!draft.scheduleLater) {
        body["scheduled_date"] = draft.date.toString(u"yyyy-MM-dd"_s).toStdString();
        if (draft.time)
            body["scheduled_time"] = hhmm(*draft.time).toStdString();
    }
    if (draft.durationMinutes)
        body["duration_minutes"] = *draft.durationMinutes;
    if (const QString address = draft.address.trimmed(); !address.isEmpty())
        body["address"] = address.toStdString();
    if (!draft.notes.isEmpty())
        body["notes"] = draft.notes.toStdString();
    body["status"] = draft.scheduleLater ? "not_started" : "scheduled";
    if (!draft.syncToGoogle)
        body["sync_to_google"] = false;
    if (!draft.participantIds.isEmpty())
        body["participant_ids"] = idList(draft.participantIds);
    if (!draft.areaIds.isEmpty())
        body["area_ids"] = areaIdList(draft.areaIds);
    if (draft.phaseId)
        body["phase_id"] = draft.phaseId->toStdString();
    if (draft.assignedTo)
        body["assigned_to"] = *draft.assignedTo;
    if (!draft.scheduleLater && !draft.linked.isEmpty()) {
        Json linked = Json::array();
        for (const LinkedActivityDraft &entry : draft.linked)
            linked.push_back(linkedActivityPayload(entry));
        body["linked_activities"] = linked;
    }
    if (force)
        body["force_schedule"] = true;
    return body;
}

int fieldErrorsTab(const QStringList &errorKeys, int linkedCount)
{
    static const QRegularExpression linkedKey(u"^linked_activities\\.(\\d+)\\."_s);
    for (const QString &key : errorKeys) {
        // With three linked activities, "linked_activities.2.type" captures 2 and gives tab 3.
        // With two, that index no longer exists and the search goes on to the next key.
        const QRegularExpressionMatch match = linkedKey.match(key);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int index = match.captured(1).toInt(&ok);
        // `ok` is false for a number too large for an int, which is then passed over like a stale
        // index.
        if (ok && index < linkedCount)
            return index + 1;
    }
    return 0;
}

QString nextActivityTypeKey(const ActivityDraft &draft, const QStringList &companyTypeKeys)
{
    QStringList used { draft.typeKey };
    for (const LinkedActivityDraft &linked : draft.linked)
        used.append(linked.type);
    // The company's types come first and so win over the built-in ones. A type in both lists does
    // no harm, as the first unused match is returned.
    QStringList candidates = companyTypeKeys;
    candidates << u"template"_s << u"install"_s << u"repair"_s << u"inspection"_s << u"delivery"_s;
    for (const QString &candidate : candidates) {
        if (!used.contains(candidate))
            return candidate;
    }
    return u"install"_s;
}

int addLinkedActivity(ActivityDraft &draft, const QStringList &companyTypeKeys)
{
    // The latest day is sought over the whole draft because linked activities need not be in date
    // order. With the main day on 3 March and a linked one on 10 March, the new one falls on 17
    // March with the offset text "14", counted from the main day.
    QDate latest = draft.date;
    for (const LinkedActivityDraft &linked : draft.linked)
        latest = std::max(latest, linked.date);
    LinkedActivityDraft added;
    added.type = nextActivityTypeKey(draft, companyTypeKeys);
    added.date = latest.addDays(7);
    added.offsetDaysText = QString::number(offsetDaysFrom(draft.date, added.date));
    draft.linked.append(added);
    return int(draft.linked.size());
}

int removeLinkedActivity(ActivityDraft &draft, int index)
{
    if (index < 0 || index >= draft.linked.size())
        return 0;
    draft.linked.removeAt(index);
    const int left = int(draft.linked.size());
    // The tab stays where it was if another activity moved into it, else the new last one is
    // shown. Removing index 1 of three gives tab 2, and removing index 2 of three also gives 2.
    // Zero left is handled apart, since `std::clamp` needs its lower bound not to exceed the
    // upper.
    return left == 0 ? 0 : std::clamp(index + 1, 1, left);
}

void moveMainDay(ActivityDraft &draft, QDate day)
{
    // The shift must be taken before the date is overwritten. Moving from 3 to 5 March shifts by
    // 2, so a linked 10 March becomes 12 March, and its offset of 7 days, with the text that shows
    // it, still holds.
    const qint64 shift = draft.date.daysTo(day);
    draft.date = day;
    for (LinkedActivityDraft &linked : draft.linked)
        linked.date = linked.date.addDays(shift);
}

int offsetDaysFrom(QDate mainDay, QDate day)
{
    return int(mainDay.daysTo(day));
}
