/*
 * Converts a connected Google account's sync and visibility settings between JSON and the struct,
 * and derives its text and hash. One field table drives all four operations, with a local reader
 * for the optional list of user ids. Input is checked to be an object before the table is applied.
 */
#include "data/models/calendar/google_calendar_account.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Absent or null gives none; every element must be a JSON integer.
std::optional<QList<qint64>> readOptionalUserIds(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    // An empty list passes and gives an empty list, which stays distinct from none.
    if (!value->is_array())
        jsonio::failType(key, "a list");
    QList<qint64> ids;
    for (const Json &element : *value) {
        // The check is on the JSON type, not the value: 2 is accepted, while 2.0 and "2" are
        // refused.
        if (!element.is_number_integer())
            jsonio::failType(key, "a list of whole numbers");
        ids.append(element.get<qint64>());
    }
    return ids;
}

const auto &googleCalendarAccountFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GoogleCalendarAccount;
    // The fallbacks match the header's initialisers and need to change with them. An account whose
    // JSON lacks these keys does not push to Google, yet is visible to the team.
    static const auto fields
        = describe("GoogleCalendarAccount", field("id", &R::id, readStringOr, QString()),
            field("email", &R::email, readStringOr, QString()),
            field("selected_calendars", &R::selectedCalendars, readStringList),
            field("sync_to_google", &R::syncToGoogle, readBoolOr, false),
            field("sync_calendar_id", &R::syncCalendarId, readOptionalString),
            field("sync_scope", &R::syncScope, readStringOr, u"company"_s),
            field("event_visibility", &R::eventVisibility, readStringOr, u"default"_s),
            field("visible_to_team", &R::visibleToTeam, readBoolOr, true),
            field("visible_to_user_ids", &R::visibleToUserIds, readOptionalUserIds));
    return fields;
}

} // namespace

GoogleCalendarAccount GoogleCalendarAccount::fromJson(const Json &json)
{
    jsonio::requireObject(json, "Google account");
    return recordfields::readFields(json, googleCalendarAccountFields());
}

Json GoogleCalendarAccount::toJson() const
{
    return recordfields::writeFields(*this, googleCalendarAccountFields());
}

QString GoogleCalendarAccount::toText() const
{
    return recordfields::textFields(*this, googleCalendarAccountFields());
}

std::size_t qHash(const GoogleCalendarAccount &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, googleCalendarAccountFields());
}
