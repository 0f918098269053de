/*
 * Turns a previewed activity into an editable value and back into JSON. One field table drives
 * both reading and copying, while the two outgoing forms are written by hand because they differ
 * in keys and in how they state the day. The scheduled moment is put together while reading, from
 * the date under its own key and the hour and minute in `time`. After that the outgoing forms take
 * day and clock time from `scheduledDate` alone, and `time` merely shows that a time of day was
 * given.
 */
#include "data/models/projects/activity_preview_item.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;

namespace {

// 25:30 on 3 March is 91800 seconds after midnight and so becomes 01:30 on 4 March. QTime could
// not hold such an hour, hence the addition to midnight. The casts to qint64 come before the
// products, so a huge hour cannot overflow an int.
QDateTime activityAtTimeOfDay(const QDate &date, int hour, int minute)
{
    // Hours past 23 roll over into the next days, as the backend's own date arithmetic does.
    const QDateTime midnight(date, QTime(0, 0));
    return midnight.addSecs(qint64(hour) * 3600 + qint64(minute) * 60);
}

int activityTimePieceOr(const QString &piece, int fallback)
{
    // The flag tells a real zero from a failed conversion: "00" gives 0, while an empty or
    // non-numeric piece gives the fallback.
    bool ok = false;
    const int value = piece.toInt(&ok);
    return ok ? value : fallback;
}

// Combines the date under `key` with the sibling key `time`. A `time` of "14:30" gives 14:30 on
// that day, "x:15" gives 09:15 and ":" gives 09:00. Pieces after the second are ignored, so
// "14:30:45" also gives 14:30. Without a colon the parsed date stands unchanged.
DateTime readActivityScheduledDate(const jsonio::Json &json, std::string_view key)
{
    const DateTime parsed = jsonio::readDateTime(json, key);
    const std::optional<QString> time = jsonio::readOptionalString(json, "time");
    if (!time || !time->contains(u':'))
        return parsed;
    // The colon found above guarantees at least two pieces, which `at(0)` and `at(1)` rely on.
    const QStringList pieces = time->split(u':');
    const QDate day = parsed.toQDateTime().date();
    const QDateTime local = activityAtTimeOfDay(
        day, activityTimePieceOr(pieces.at(0), 9), activityTimePieceOr(pieces.at(1), 0));
    // Qt counts milliseconds and DateTime takes microseconds, hence the factor of 1000.
    return DateTime::fromMicrosecondsSinceEpoch(local.toMSecsSinceEpoch() * 1000, false);
}

std::optional<QString> readActivityAnyAsText(const jsonio::Json &json, std::string_view key)
{
    const jsonio::Json *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    return jsonio::textForm(*value);
}

// A missing key gives an empty list, but a value that is no list is a failure. The elements are
// not checked for type; each is turned into text, with order and duplicates kept.
QStringList readActivityTextList(const jsonio::Json &json, std::string_view key)
{
    const jsonio::Json *value = jsonio::find(json, key);
    if (!value)
        return {};
    if (!value->is_array())
        jsonio::failType(key, "a list");
    QStringList texts;
    for (const jsonio::Json &element : *value)
        texts.append(jsonio::textForm(element));
    return texts;
}

// Built on the first call and then shared. `scheduled_date` has no fallback here, unlike most of
// its neighbours. The fallbacks repeat the member defaults in the header, so a change to one needs
// the same change in the other, or parsed and blank items will differ.
const auto &activityPreviewItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ActivityPreviewItem;
    static const auto fields
        = describe("ActivityPreviewItem", field("source", &R::source, readStringOr, u"legacy"_s),
            field("title", &R::title, readStringOr, QString()),
            field("activity_type", &R::activityType, readStringOr, u"appointment"_s),
            field("days_from_now", &R::daysFromNow, readIntOr, qint64(1)),
            field("scheduled_date", &R::scheduledDate, readActivityScheduledDate),
            field("time", &R::time, readOptionalString),
            field("assigned_to", &R::assignedTo, readActivityAnyAsText),
            field("participant_ids", &R::participantIds, readActivityTextList),
            field("assign_to", &R::assignTo, readOptionalString),
            field("initial_status", &R::initialStatus, readStringOr, u"unconfirmed"_s),
            field("bump_enabled", &R::bumpEnabled, readBoolOr, false),
            field("bump_check_time", &R::bumpCheckTime, readStringOr, u"03:00"_s),
            field("bump_days", &R::bumpDays, readIntOr, qint64(1)));
    return fields;
}

// Pads 7 to "07"; a number of two or more digits stays as it is.
QString activityTwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

QString activityHourMinuteText(const QDateTime &local)
{
    return activityTwoDigits(local.time().hour()) + u':' + activityTwoDigits(local.time().minute());
}

QString activityIsoDayText(const QDate &day)
{
    return QString::number(day.year()) + u'-' + activityTwoDigits(day.month()) + u'-'
        + activityTwoDigits(day.day());
}

} // namespace

// Both moments are made local before their time is dropped, so 23:50 to 00:10 the next night
// counts as 1 although 20 minutes passed. A `to` on an earlier day gives 0.
qint64 calendarDaysBetween(const DateTime &from, const DateTime &to)
{
    const QDate first = from.toLocal().toQDateTime().date();
    const QDate last = to.toLocal().toQDateTime().date();
    return qMax<qint64>(0, first.daysTo(last));
}

ActivityPreviewItem ActivityPreviewItem::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "activity preview item");
    return recordfields::readFields(json, activityPreviewItemFields());
}

// The fields not set here keep the defaults of the header. The day count is derived from the date
// because toOverrideJson sends the stored count.
ActivityPreviewItem ActivityPreviewItem::blank(const DateTime &at, const DateTime &now)
{
    ActivityPreviewItem item;
    item.source = u"manual"_s;
    item.scheduledDate = at;
    item.daysFromNow = calendarDaysBetween(now, at);
    return item;
}

ActivityPreviewItem ActivityPreviewItem::copyWith(
    const std::function<void(ActivityPreviewItem &)> &edit) const
{
    return recordfields::copyWith(*this, edit, activityPreviewItemFields());
}

QDateTime ActivityPreviewItem::localScheduledDate() const
{
    return scheduledDate.toLocal().toQDateTime();
}

// A `time` of "00:00" counts as a time of day, since its presence is enough. Without the text, a
// moment at local midnight reads as a whole day; seconds are not looked at.
bool ActivityPreviewItem::hasTimeOfDay() const
{
    const QTime at = localScheduledDate().time();
    return time.has_value() || at.hour() != 0 || at.minute() != 0;
}

nlohmann::ordered_json ActivityPreviewItem::toConfigJson(const DateTime &now) const
{
    nlohmann::ordered_json json;
    json["activity_type"] = activityType;
    json["title"] = title;
    // Counted afresh from the date, not taken from `daysFromNow`, so the result follows an edited
    // date.
    json["days_from_now"] = calendarDaysBetween(now, scheduledDate);
    if (hasTimeOfDay())
        json["time"] = activityHourMinuteText(localScheduledDate());
    json["initial_status"] = initialStatus;
    json["bump_enabled"] = bumpEnabled;
    json["bump_check_time"] = bumpCheckTime;
    json["bump_days"] = bumpDays;
    // Named participants take precedence over `assignTo`, which is then not written at all.
    if (!participantIds.isEmpty()) {
        json["assign_to"] = u"specific_members"_s;
        json["member_ids"] = jsonio::write(participantIds);
    } else {
        json["assign_to"] = assignTo.value_or(u"project_owner"_s);
    }
    return json;
}

nlohmann::ordered_json ActivityPreviewItem::toOverrideJson() const
{
    nlohmann::ordered_json json;
    json["title"] = title;
    // The stored count goes out as it is, so an edit that moves `scheduledDate` has to set
    // `daysFromNow` as well.
    json["days_from_now"] = daysFromNow;
    json["activity_type"] = activityType;
    json["scheduled_date"] = activityIsoDayText(localScheduledDate().date());
    json["initial_status"] = initialStatus;
    json["bump_enabled"] = bumpEnabled;
    json["bump_check_time"] = bumpCheckTime;
    json["bump_days"] = bumpDays;
    if (hasTimeOfDay())
        json["time"] = activityHourMinuteText(localScheduledDate());
    if (!participantIds.isEmpty()) {
        // The first participant stands in when nobody is assigned; the check for an empty list
        // above makes `first()` valid. With neither participants nor an assignee, both keys are
        // left out.
        json["assigned_to"] = assignedTo.value_or(participantIds.first());
        json["participant_ids"] = jsonio::write(participantIds);
    } else if (assignedTo) {
        json["assigned_to"] = *assignedTo;
    }
    return json;
}
