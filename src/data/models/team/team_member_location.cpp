/*
 * Reads a team member's last position from JSON, turns it into text or a hash, and rates how fresh
 * it is. One table of field descriptions drives reading, text and hashing, so a field added there
 * reaches all three. Freshness is worked out from the stored time and a `now` that the caller
 * passes in, so no clock is read here.
 */
#include "data/models/team/team_member_location.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// A text as it comes, or a whole number as its digits; anything else is no user.
QString readLocationUserId(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        jsonio::failMissing(key);
    if (value->is_string())
        return value->get<QString>();
    // A number with a fraction part is refused even when it is whole: 7 becomes "7", but 7.0 is
    // stored as a float and fails.
    if (!value->is_number_integer())
        jsonio::failType(key, "a text or an integer");
    return QString::number(value->get<qint64>());
}

// The name and avatar sit inside the nested "user" object. Without that object both stay unset;
// when it is there, it has to pass requireObject first.
std::optional<QString> readLocationUserText(const Json &object, std::string_view member)
{
    const Json *user = jsonio::find(object, "user");
    if (!user)
        return std::nullopt;
    return jsonio::readOptionalString(jsonio::requireObject(*user, "user"), member);
}

// The key argument goes unused, because the member to read inside "user" is fixed here.
std::optional<QString> readLocationUserName(const Json &object, std::string_view)
{
    return readLocationUserText(object, "name");
}

std::optional<QString> readLocationUserAvatar(const Json &object, std::string_view)
{
    return readLocationUserText(object, "avatar");
}

// The reading of the row also checks the members the team map does not keep.
void checkUnkeptMembers(const Json &json)
{
    // The values are dropped; the calls are made only for the checks the readers do.
    for (const char *key : { "accuracy", "speed", "heading" })
        jsonio::readOptionalDouble(json, key);
    jsonio::readOptionalBool(json, "is_sharing");
}

const auto &teamMemberLocationFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TeamMemberLocation;
    // Built once, on the first call. Two rows read the same "user" key, so `named` gives each its
    // own name.
    static const auto fields = describe("TeamMemberLocation",
        field("id", &R::id, readOptionalString), field("user_id", &R::userId, readLocationUserId),
        field("latitude", &R::latitude, readOptionalDouble),
        field("longitude", &R::longitude, readOptionalDouble),
        field("located_at", &R::locatedAt, readOptionalDateTime),
        field("user", &R::name, readLocationUserName).named("name"),
        field("user", &R::avatar, readLocationUserAvatar).named("avatar"),
        field("source", &R::source, readOptionalString),
        field("fallback_address", &R::fallbackAddress, readOptionalString));
    return fields;
}

} // namespace

TeamMemberLocation TeamMemberLocation::fromJson(const Json &json)
{
    jsonio::requireObject(json, "team location");
    checkUnkeptMembers(json);
    return recordfields::readFields(json, teamMemberLocationFields());
}

QString TeamMemberLocation::toText() const
{
    return recordfields::textFields(*this, teamMemberLocationFields());
}

std::size_t qHash(const TeamMemberLocation &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, teamMemberLocationFields());
}

bool TeamMemberLocation::isFromActivityCheckIn() const
{
    return source == QStringLiteral("activity_checkin");
}

std::chrono::microseconds TeamMemberLocation::timeSinceUpdate(const QDateTime &now) const
{
    if (!locatedAt)
        return std::chrono::days(9999);
    // `now` is taken in milliseconds and scaled to match the microseconds of `locatedAt`. A
    // position later than `now` gives a negative result.
    const qint64 nowMicroseconds = now.toMSecsSinceEpoch() * 1000;
    return std::chrono::microseconds(nowMicroseconds - locatedAt->microsecondsSinceEpoch());
}

LocationStatus TeamMemberLocation::status(const QDateTime &now) const
{
    if (!locatedAt)
        return LocationStatus::unknown;
    // The cast drops the seconds: 4 min 59 s counts as 4 and is online, 5 min is idle, 59 min 59 s
    // is still idle, and 60 min is offline.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(timeSinceUpdate(now));
    if (minutes.count() < 5)
        return LocationStatus::online;
    return minutes.count() < 60 ? LocationStatus::idle : LocationStatus::offline;
}
