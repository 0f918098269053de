/*
 * Reads and changes the company's notification rules as a JSON document, without storing anything.
 * The readers fill in defaults for what is absent or of the wrong kind, the change functions use
 * them to build a partial document, and applied() merges that into a copy. Entries in a change are
 * complete because applied() replaces them whole.
 */
#include "presentation/features/settings/notifications/company_notification_rules.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace companynotifications {

namespace {

std::string keyText(const QString &key)
{
    return key.toStdString();
}

// The pointer leads into `object`, so it is valid only while that object lives and is not altered.
const Json *objectMember(const Json &object, const QString &key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(keyText(key));
    return found != object.end() && found->is_object() ? &*found : nullptr;
}

// Only a real boolean false counts as off; a missing key, null, 0 or the text "false" all leave it
// on.
bool notFalse(const Json &object, const char *key)
{
    if (!object.is_object())
        return true;
    const auto found = object.find(key);
    return found == object.end() || !found->is_boolean() || found->get<bool>();
}

// Each item as text read as a whole number; anything else counts as 0.
int wholeNumber(const Json &item)
{
    // The number 7 and the text "7" both give 7, while 7.5 is dumped as "7.5", which toInt()
    // refuses, so it gives 0.
    QString text;
    if (item.is_string())
        text = QString::fromStdString(item.get<std::string>());
    else if (item.is_number_integer())
        return static_cast<int>(item.get<std::int64_t>());
    else
        text = QString::fromStdString(item.dump());
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

QList<int> numbersOf(const Json &list)
{
    QList<int> days;
    for (const Json &item : list)
        days.append(wholeNumber(item));
    return days;
}

Json numbersJson(const QList<int> &days)
{
    Json list = Json::array();
    for (const int day : days)
        list.push_back(day);
    return list;
}

Json channelsJson(const QStringList &names)
{
    Json list = Json::array();
    for (const QString &name : names)
        list.push_back(keyText(name));
    return list;
}

} // namespace

// Returns a copy, or JSON null when the group or type is missing or not an object. An empty type
// means that the group itself is the entry.
Json entryOf(const Json &document, const TypeKey &key)
{
    const Json *group = objectMember(document, key.group);
    if (!group)
        return nullptr;
    if (key.type.isEmpty())
        return *group;
    const Json *type = objectMember(*group, key.type);
    return type ? *type : Json();
}

bool enabledOf(const Json &document, const TypeKey &key)
{
    return notFalse(entryOf(document, key), "enabled");
}

QStringList channelsOf(const Json &document, const TypeKey &key)
{
    const Json entry = entryOf(document, key);
    // The defaults apply only without a list; an empty list is kept and means no channel. The key
    // is checked first because reading a missing key from a const object is not allowed.
    if (!entry.is_object() || !entry.contains("channels") || !entry["channels"].is_array())
        return { u"push"_s, u"in_app"_s };
    QStringList names;
    for (const Json &item : entry["channels"])
        names.append(item.is_string() ? QString::fromStdString(item.get<std::string>())
                                      : QString::fromStdString(item.dump()));
    return names;
}

QList<int> daysBefore(const Json &document)
{
    const Json entry = entryOf(document, { deadlineGroup, {} });
    // As with channels, a stored empty list stays empty and does not bring the default days back.
    if (!entry.is_object() || !entry.contains("days_before") || !entry["days_before"].is_array())
        return { 7, 3, 1, 0 };
    return numbersOf(entry["days_before"]);
}

bool clientRemindersOn(const Json &document)
{
    return notFalse(document, "client_activity_reminders");
}

Schedule scheduleOf(const Json &document, const QString &key)
{
    const Json entry = entryOf(document, { key, {} });
    Schedule schedule;
    schedule.enabled = notFalse(entry, "enabled");
    // Otherwise the days stay as a newly made Schedule has them.
    if (entry.is_object() && entry.contains("days") && entry["days"].is_array())
        schedule.days = numbersOf(entry["days"]);
    return schedule;
}

// Stored days that are not on offer get a chip too, so they remain visible: offered 1, 3, 7 with
// stored 3, 5 gives 1, 3, 5, 7.
QList<int> scheduleChips(const QList<int> &offered, const QList<int> &stored)
{
    QList<int> chips = offered;
    for (const int day : stored) {
        if (!chips.contains(day))
            chips.append(day);
    }
    std::sort(chips.begin(), chips.end());
    return chips;
}

// Writes out the whole entry, defaults included: switching "email" on where nothing is stored
// gives enabled true and the channels push, in_app and email.
Json channelChange(const Json &document, const TypeKey &key, const QString &channel, bool on)
{
    QStringList names = channelsOf(document, key);
    if (on && !names.contains(channel))
        names.append(channel);
    else if (!on)
        names.removeAll(channel);
    Json entry { { "enabled", enabledOf(document, key) }, { "channels", channelsJson(names) } };
    // The deadline entry also holds its days, which would be lost when applied() replaces the
    // group, so they are sent along.
    if (key.type.isEmpty() && key.group == deadlineGroup)
        entry["days_before"] = numbersJson(daysBefore(document));
    if (key.type.isEmpty())
        return Json { { keyText(key.group), entry } };
    return Json { { keyText(key.group), Json { { keyText(key.type), entry } } } };
}

Json deadlineDayChange(const Json &document, int day)
{
    // A toggle on the stored or default days: from 7, 3, 1, 0 the day 3 leaves 7, 1, 0, and the
    // day 14 gives 14, 7, 3, 1, 0.
    QList<int> days = daysBefore(document);
    if (days.contains(day))
        days.removeAll(day);
    else
        days.append(day);
    std::sort(days.begin(), days.end(), std::greater<>());
    // unique() drops only equal neighbours, so the sort has to come first.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    const TypeKey deadline { deadlineGroup, {} };
    return Json { { keyText(deadlineGroup),
        Json { { "enabled", enabledOf(document, deadline) },
            { "channels", channelsJson(channelsOf(document, deadline)) },
            { "days_before", numbersJson(days) } } } };
}

Json clientRemindersChange(bool on)
{
    return Json { { keyText(clientReminders), on } };
}

// Days are sorted upwards here, unlike the deadline days: 3, 1, 3 becomes 1, 3. The list is taken
// by value, so the caller's order is untouched.
Json scheduleChange(const QString &key, bool enabled, QList<int> days)
{
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return Json { { keyText(key),
        Json { { "enabled", enabled }, { "days", numbersJson(days) } } } };
}

Json applied(Json document, const Json &change)
{
    // A document that is null or of another kind is replaced by an empty object, so the change can
    // still be applied.
    if (!document.is_object())
        document = Json::object();
    for (const auto &[key, value] : change.items()) {
        // Other keys are overwritten whole. A change to this group may name a single type, so it
        // is merged type by type to keep the remaining ones.
        if (key != keyText(activityGroup)) {
            document[key] = value;
            continue;
        }
        Json group
            = document.contains(key) && document[key].is_object() ? document[key] : Json::object();
        for (const auto &[type, entry] : value.items())
            group[type] = entry;
        document[key] = group;
    }
    return document;
}

} // namespace companynotifications
