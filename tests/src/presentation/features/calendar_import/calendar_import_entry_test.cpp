/*
 * Pins down how an import entry is read from JSON, how it is written back as a payload, and how a
 * file name maps to a media type. The payload test starts from one shared event, edits names on
 * the entry and compares what would be sent.
 */
#include "presentation/features/calendar_import/calendar_import_entry.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace calendarimportentrytest {

Json readEvent()
{
    // The fraction in 90.7 and the blanks around the address are there to be normalised: the entry
    // holds 90 and sends "12 Oak St".
    return Json { { "type", "meeting" }, { "date", "2026-03-05" }, { "start_time", "09:00" },
        { "duration_minutes", 90.7 }, { "assigned_to", 12 }, { "assignee_name", "Bruno Lima" },
        { "client_id", "31" }, { "client_name", "Ana Souza" }, { "address", " 12 Oak St " },
        { "job_number", "J-7" } };
}

TEST(CalendarImportEntryPayload, SendsTheIdsOnlyWhileTheNamesAreTheOnesRead)
{
    CalendarImportEntry entry = CalendarImportEntry::fromJson(readEvent());
    EXPECT_EQ(entry.durationMinutes, 90);
    Json sent = entry.toPayload();
    // Comparing the dump as text also fixes the key order. Missing fields go out as null, except
    // city, state and notes, which go out as empty text.
    EXPECT_EQ(sent.dump(),
        R"({"date":"2026-03-05","type":"meeting","type_raw":null,"start_time":"09:00",)"
        R"("end_time":null,"duration_minutes":90,"assigned_to":12,"assignee_name":"Bruno Lima",)"
        R"("client_id":"31","client_name":"Ana Souza","job_number":"J-7","account_name":null,)"
        R"("address":"12 Oak St","city":"","state":"","zip":null,"salesperson_name":null,)"
        R"("notes":""})");

    // A new client name drops the id read with the old one, while blanks around an unchanged
    // assignee name do not count as an edit.
    entry.clientName = u"Casa Azul"_s;
    entry.assigneeName = u" Bruno Lima "_s;
    sent = entry.toPayload();
    EXPECT_TRUE(sent["client_id"].is_null());
    EXPECT_EQ(sent["client_name"], "Casa Azul");
    EXPECT_EQ(sent["assigned_to"], 12);
}

TEST(CalendarImportEntryReading, AValueOfTheWrongKindFails)
{
    for (const char *key : { "client_name", "date", "client_id" }) {
        Json event = readEvent();
        event[key] = 5;
        EXPECT_ANY_THROW(CalendarImportEntry::fromJson(event)) << key;
    }
    Json event = readEvent();
    event["duration_minutes"] = "90";
    EXPECT_ANY_THROW(CalendarImportEntry::fromJson(event));
    // A missing key is no error, unlike a wrong kind: an empty object still gives an entry.
    EXPECT_EQ(CalendarImportEntry::fromJson(Json::object()).type, u"appointment"_s);
}

TEST(CalendarImportMediaType, FollowsTheExtensionInAnyCase)
{
    const std::pair<const char *, const char *> cases[] = { { "SCAN.PDF", "application/pdf" },
        { "a.jpg", "image/jpeg" }, { "a.jpeg", "image/jpeg" }, { "week.Png", "image/png" },
        { "x.webp", "image/webp" }, { "noextension", "image/jpeg" } };
    for (const auto &[name, type] : cases)
        EXPECT_EQ(calendarImportMediaType(QString::fromLatin1(name)), QString::fromLatin1(type))
            << name;
}

} // namespace calendarimportentrytest
