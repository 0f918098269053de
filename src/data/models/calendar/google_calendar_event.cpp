/*
 * Converts mirrored Google events between JSON and the struct, and derives dates, clock times and
 * durations from their start and end texts. The texts are stored as received and parsed anew on
 * each request, so writing an event back does not reformat them. Text that does not parse gives
 * none rather than an error. The JSON, text and hash methods share one field table.
 */
#include "data/models/calendar/google_calendar_event.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &googleCalendarEventFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GoogleCalendarEvent;
    // Start and end are read as optional text, so a malformed time does not stop the event from
    // being read; it shows up later as a missing date, time or duration.
    static const auto fields = describe("GoogleCalendarEvent",
        field("id", &R::id, readStringOr, QString()),
        field("calendar_id", &R::calendarId, readStringOr, QString()),
        field("title", &R::title, readStringOr, u"(No title)"_s),
        field("description", &R::description, readOptionalString),
        field("location", &R::location, readOptionalString),
        field("start", &R::start, readOptionalString), field("end", &R::end, readOptionalString),
        field("all_day", &R::allDay, readBoolOr, false),
        field("status", &R::status, readStringOr, u"confirmed"_s),
        field("html_link", &R::htmlLink, readOptionalString));
    return fields;
}

// The date and time fields of a moment: in UTC when its text names a zone, as written otherwise.
std::optional<QDateTime> eventMoment(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const auto moment = DateTime::parse(*text);
    if (!moment)
        return std::nullopt;
    return moment->toQDateTime();
}

QString twoDigits(int value)
{
    // Pads to two digits, so 7 becomes "07" and 12 stays as it is.
    return QString::number(value).rightJustified(2, u'0');
}

std::optional<QString> clockTime(const std::optional<QString> &text, bool allDay)
{
    // All-day events are turned away before parsing, so a bare date cannot yield a clock time.
    const auto moment = allDay ? std::nullopt : eventMoment(text);
    if (!moment)
        return std::nullopt;
    return twoDigits(moment->time().hour()) + u':' + twoDigits(moment->time().minute());
}

} // namespace

std::optional<QString> GoogleCalendarEvent::startDate() const
{
    // One return serves two cases: an all-day start passes through unparsed, and a missing start
    // comes back as none.
    if (allDay || !start)
        return start;
    // The date comes from the same moment as startTime, so the two agree: a start of 23:30 at
    // offset -05:00 gives 04:30 and the date of the following day.
    const auto moment = eventMoment(start);
    if (!moment)
        return std::nullopt;
    const QDate date = moment->date();
    return QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-'
        + twoDigits(date.day());
}

std::optional<QString> GoogleCalendarEvent::startTime() const
{
    return clockTime(start, allDay);
}

std::optional<QString> GoogleCalendarEvent::endTime() const
{
    return clockTime(end, allDay);
}

std::optional<qint64> GoogleCalendarEvent::durationMinutes() const
{
    if (allDay || !start || !end)
        return std::nullopt;
    // Subtracts the parsed instants themselves; the clock fields used for display are not
    // involved.
    const auto from = DateTime::parse(*start);
    const auto to = DateTime::parse(*end);
    if (!from || !to)
        return std::nullopt;
    constexpr qint64 kMicrosPerMinute = 60'000'000;
    // Integer division drops the remainder towards zero: 90 seconds give 1 minute, 45 seconds give
    // 0 and -90 seconds give -1.
    return (to->microsecondsSinceEpoch() - from->microsecondsSinceEpoch()) / kMicrosPerMinute;
}

GoogleCalendarEvent GoogleCalendarEvent::fromJson(const Json &json)
{
    jsonio::requireObject(json, "Google Calendar event");
    return recordfields::readFields(json, googleCalendarEventFields());
}

Json GoogleCalendarEvent::toJson() const
{
    return recordfields::writeFields(*this, googleCalendarEventFields());
}

QString GoogleCalendarEvent::toText() const
{
    return recordfields::textFields(*this, googleCalendarEventFields());
}

std::size_t qHash(const GoogleCalendarEvent &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, googleCalendarEventFields());
}
