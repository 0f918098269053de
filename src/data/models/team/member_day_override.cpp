#include "data/models/team/member_day_override.h"

#include "data/models/calendar/calendar_record_failure.h"

using jsonio::Json;

namespace {

const auto &dayOverrideFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = MemberDayOverride;
    static const auto fields = describe("MemberDayOverride", field("id", &R::id, readIdText),
        field("team_member_id", &R::teamMemberId, readIdText),
        field("date", &R::date, readDateTime), field("enabled", &R::enabled, readBoolOr, true),
        field("start", &R::start, readOptionalString), field("end", &R::end, readOptionalString),
        field("lunch_start", &R::lunchStart, readOptionalString),
        field("lunch_end", &R::lunchEnd, readOptionalString));
    return fields;
}

} // namespace

bool MemberDayOverride::matchesDate(const DateTime &day) const
{
    return date.toQDateTime().date() == day.toQDateTime().date();
}

WorkDaySchedule MemberDayOverride::toWorkDaySchedule() const
{
    return { .enabled = enabled,
        .start = start,
        .end = end,
        .lunchStart = lunchStart,
        .lunchEnd = lunchEnd };
}

QString MemberDayOverride::formatDate(const DateTime &date)
{
    const QDate day = date.toQDateTime().date();
    return QString::number(day.year()).rightJustified(4, u'0') + u'-'
        + QString::number(day.month()).rightJustified(2, u'0') + u'-'
        + QString::number(day.day()).rightJustified(2, u'0');
}

MemberDayOverride MemberDayOverride::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, dayOverrideFields());
}

Json MemberDayOverride::toJson() const
{
    Json json = Json::object();
    json["date"] = formatDate(date);
    json["enabled"] = enabled;
    for (const auto &[key, time] : { std::pair { "start", &start }, std::pair { "end", &end },
             std::pair { "lunch_start", &lunchStart }, std::pair { "lunch_end", &lunchEnd } }) {
        if (*time)
            json[key] = **time;
    }
    return json;
}

QString MemberDayOverride::toText() const
{
    return recordfields::textFields(*this, dayOverrideFields());
}

std::size_t qHash(const MemberDayOverride &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, dayOverrideFields());
}
