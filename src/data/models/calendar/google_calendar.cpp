/*
 * Converts Google calendars, and the calendar lists of connected accounts, between JSON and
 * structs, and derives their text and hash. Each type has one field table that ties a JSON key to
 * a member, a reader and, for some, a fallback. The conversion methods hand that table to the
 * recordfields helpers, so a new member needs a table entry to be read, written, printed and
 * hashed.
 */
#include "data/models/calendar/google_calendar.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The table is a function-local static, built on the first call and shared by later ones, so it
// does not depend on the order in which other files' globals are initialised.
const auto &googleCalendarFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GoogleCalendar;
    // The fallbacks repeat the member initialisers in the header. Change both together, or a
    // default-constructed calendar and one read from sparse JSON will differ.
    static const auto fields
        = describe("GoogleCalendar", field("id", &R::id, readStringOr, QString()),
            field("summary", &R::summary, readStringOr, QString()),
            field("description", &R::description, readStringOr, QString()),
            field("backgroundColor", &R::backgroundColor, readStringOr, u"#4285f4"_s),
            field("primary", &R::primary, readBoolOr, false));
    return fields;
}

const auto &googleCalendarAccountCalendarsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GoogleCalendarAccountCalendars;
    // The keys mix styles across the two tables: "account_id" here, "backgroundColor" above. They
    // are wire names and must stay as they are.
    static const auto fields = describe("GoogleCalendarAccountCalendars",
        field("account_id", &R::accountId, readStringOr, QString()),
        field("email", &R::email, readStringOr, QString()),
        field("calendars", &R::calendars, readRecordList<GoogleCalendar>),
        field("selected", &R::selected, readStringList),
        field("error", &R::error, readOptionalString));
    return fields;
}

} // namespace

GoogleCalendar GoogleCalendar::fromJson(const Json &json)
{
    // The shape is checked before any field is read, with a label that names the record as a
    // whole.
    jsonio::requireObject(json, "Google calendar");
    return recordfields::readFields(json, googleCalendarFields());
}

Json GoogleCalendar::toJson() const
{
    return recordfields::writeFields(*this, googleCalendarFields());
}

QString GoogleCalendar::toText() const
{
    return recordfields::textFields(*this, googleCalendarFields());
}

std::size_t qHash(const GoogleCalendar &value, std::size_t seed)
{
    // The defaulted operator== compares members directly and not through the table, so a member
    // missing from the table would affect equality but not the hash.
    return recordfields::hashFields(value, seed, googleCalendarFields());
}

GoogleCalendarAccountCalendars GoogleCalendarAccountCalendars::fromJson(const Json &json)
{
    jsonio::requireObject(json, "calendars of a Google account");
    return recordfields::readFields(json, googleCalendarAccountCalendarsFields());
}

Json GoogleCalendarAccountCalendars::toJson() const
{
    return recordfields::writeFields(*this, googleCalendarAccountCalendarsFields());
}

QString GoogleCalendarAccountCalendars::toText() const
{
    return recordfields::textFields(*this, googleCalendarAccountCalendarsFields());
}

std::size_t qHash(const GoogleCalendarAccountCalendars &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, googleCalendarAccountCalendarsFields());
}
