/*
 * Stores JSON copies of opened activities in one box of the local cache, under keys made of
 * company, user and activity id. keep() writes a copy and trims the person's oldest,
 * keepChecklist() adds to a copy already there, and find() and all() turn copies back into
 * records. They reach the store through cache(), which opens it on first need. Failures are logged
 * and end as nothing kept or nothing found, so a caller cannot tell a broken copy from an absent
 * one. `_lastReaders` lives in memory alone and answers lastReadFor() without the store.
 */
#include "data/repositories/calendar/kept_activities.h"

#include "core/services/local_cache_service.h"

#include "box/box_store.h"

#include <QDebug>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Both ids form part of the key, so an empty one would file copies under a prefix that belongs to
// no single person.
bool isWhole(const ActivityKeeper &keeper)
{
    return !keeper.userId.isEmpty() && !keeper.companyId.isEmpty();
}

// The keys of one person's copies in one company start alike, so that nobody else's are read.
QString prefixOf(const ActivityKeeper &keeper)
{
    // Company "c1" and user "u1" give "c1/u1/activity/"; the slash after the user keeps "u1" from
    // matching the keys of "u10".
    return keeper.companyId + u'/' + keeper.userId + u"/activity/"_s;
}

Json checklistJson(const ChecklistPhases &phases)
{
    // An array of phase and items pairs keeps the order of the phases, and would keep a repeated
    // phase name too.
    Json kept = Json::array();
    for (const auto &[phase, items] : phases) {
        Json listed = Json::array();
        for (const ActivityChecklistItem &item : items)
            listed.push_back(item.toJson());
        kept.push_back(Json { { "phase", phase.toStdString() }, { "items", listed } });
    }
    return kept;
}

// The kept checklist; none when none was kept or it cannot be read (the activity stays).
std::optional<ChecklistPhases> readChecklist(const Json &value)
{
    const auto kept = value.find("checklist");
    if (kept == value.end() || !kept->is_array())
        return std::nullopt;
    // Has its own try block, so that a bad checklist costs just the checklist; one unreadable item
    // gives up all phases rather than showing a partial list.
    try {
        ChecklistPhases phases;
        for (const Json &phase : *kept) {
            QList<ActivityChecklistItem> items;
            for (const Json &item : phase.at("items"))
                items.append(ActivityChecklistItem::fromJson(item));
            phases.append({ QString::fromStdString(phase.at("phase").get<std::string>()), items });
        }
        return phases;
    } catch (const std::exception &unreadable) {
        qDebug().noquote() << u"A kept checklist cannot be read: "_s
                + QString::fromUtf8(unreadable.what());
        return std::nullopt;
    }
}

std::optional<KeptActivity> readCopy(const Json &value)
{
    if (!value.is_object() || !value.contains("activity") || !value["activity"].is_object())
        return std::nullopt;
    // A copy without a readable time is refused, since all() orders by it and keep() trims by that
    // order.
    const std::optional<DateTime> readAt
        = DateTime::parse(QString::fromStdString(value.value("read_at", std::string())));
    if (!readAt)
        return std::nullopt;
    try {
        return KeptActivity { ScheduledActivity::fromJson(value["activity"]), *readAt,
            readChecklist(value) };
    } catch (const std::exception &unreadable) {
        qDebug().noquote() << u"A kept activity cannot be read: "_s
                + QString::fromUtf8(unreadable.what());
        return std::nullopt;
    }
}

} // namespace

KeptActivities::KeptActivities(BoxStoreOpener openStore)
    : _openStore(std::move(openStore))
{ }

box::Box *KeptActivities::cache() const
{
    // A failed opening sets `_unavailable`, so later calls neither try again nor log again. The
    // returned pointer belongs to the store and must not be deleted.
    if (!_store && !_unavailable) {
        try {
            _store = _openStore();
        } catch (const std::exception &failure) {
            _unavailable = true;
            qDebug().noquote() << u"No activity is kept on this machine for this run: "_s
                    + QString::fromUtf8(failure.what());
        }
    }
    return _store ? &_store->box(QString::fromLatin1(LocalCacheService::kCompaniesBox)) : nullptr;
}

void KeptActivities::keep(
    const ActivityKeeper &keeper, const ScheduledActivity &activity, DateTime readAt)
{
    _lastReaders.insert(activity.id, keeper);
    // An activity that names no company is accepted and filed under the keeper's.
    if (!isWhole(keeper) || activity.id.isEmpty()
        || (!activity.companyId.isEmpty() && activity.companyId != keeper.companyId))
        return;
    box::Box *box = cache();
    if (!box)
        return;
    try {
        const QString prefix = prefixOf(keeper);
        Json copy { { "read_at", readAt.toIso8601().toStdString() },
            { "activity", activity.toJson() } };
        // The checklist read before stays with the activity read again.
        if (const std::optional<Json> before = box->get(prefix + activity.id);
            before && before->is_object() && before->contains("checklist"))
            copy["checklist"] = (*before)["checklist"];
        // Written before counting, so the new copy counts too: with 60 kept, a new id makes 61 and
        // the one at index 60, the oldest, is removed. Reading a kept id again leaves 60 and
        // returns early.
        box->put(prefix + activity.id, copy);
        // Beyond the most recent reads, the oldest copies go.
        const QStringList keys = box->keys();
        if (std::count_if(keys.cbegin(), keys.cend(),
                [&prefix](const QString &key) { return key.startsWith(prefix); })
            <= kKeptPerPerson)
            return;
        QList<KeptActivity> kept = all(keeper);
        for (qsizetype at = kKeptPerPerson; at < kept.size(); ++at)
            box->remove(prefix + kept[at].activity.id);
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"An activity could not be kept on this machine: "_s
                + QString::fromUtf8(failure.what());
    }
}

void KeptActivities::keepChecklist(
    const ActivityKeeper &keeper, const QString &activityId, const ChecklistPhases &phases)
{
    box::Box *box = isWhole(keeper) && !activityId.isEmpty() ? cache() : nullptr;
    if (!box)
        return;
    try {
        // Reads, changes and writes back the whole copy; `read_at` stays, so a fresh checklist
        // does not save an old activity from being trimmed.
        std::optional<Json> copy = box->get(prefixOf(keeper) + activityId);
        if (!copy || !copy->is_object())
            return;
        (*copy)["checklist"] = checklistJson(phases);
        box->put(prefixOf(keeper) + activityId, *copy);
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"A checklist could not be kept on this machine: "_s
                + QString::fromUtf8(failure.what());
    }
}

// `_lastReaders` is left alone, so lastReadFor() can still be true for a forgotten activity.
void KeptActivities::forget(const ActivityKeeper &keeper, const QString &activityId)
{
    box::Box *box = isWhole(keeper) && !activityId.isEmpty() ? cache() : nullptr;
    if (!box)
        return;
    try {
        box->remove(prefixOf(keeper) + activityId);
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"A kept activity could not be dropped: "_s
                + QString::fromUtf8(failure.what());
    }
}

bool KeptActivities::lastReadFor(const ActivityKeeper &keeper, const QString &activityId) const
{
    const auto reader = _lastReaders.constFind(activityId);
    return reader != _lastReaders.cend() && *reader == keeper;
}

std::optional<KeptActivity> KeptActivities::find(
    const ActivityKeeper &keeper, const QString &activityId) const
{
    box::Box *box = isWhole(keeper) && !activityId.isEmpty() ? cache() : nullptr;
    if (!box)
        return std::nullopt;
    try {
        const std::optional<Json> value = box->get(prefixOf(keeper) + activityId);
        return value ? readCopy(*value) : std::nullopt;
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"A kept activity cannot be read: "_s
                + QString::fromUtf8(failure.what());
        return std::nullopt;
    }
}

QList<KeptActivity> KeptActivities::all(const ActivityKeeper &keeper) const
{
    box::Box *box = isWhole(keeper) ? cache() : nullptr;
    if (!box)
        return {};
    QList<KeptActivity> kept;
    try {
        const QString prefix = prefixOf(keeper);
        for (const QString &key : box->keys()) {
            if (!key.startsWith(prefix))
                continue;
            // Copies that readCopy() refuses are passed over, and the rest are still listed.
            if (const std::optional<Json> value = box->get(key))
                if (std::optional<KeptActivity> copy = readCopy(*value))
                    kept.append(std::move(*copy));
        }
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"The kept activities cannot be read: "_s
                + QString::fromUtf8(failure.what());
        // Copies gathered before the failure are dropped too, so a partial list is not taken for
        // the whole.
        return {};
    }
    // The comparison is turned round to sort newest first; copies with equal times keep the order
    // of the box's keys.
    std::stable_sort(kept.begin(), kept.end(),
        [](const KeptActivity &a, const KeptActivity &b) { return b.readAt.isBefore(a.readAt); });
    return kept;
}
