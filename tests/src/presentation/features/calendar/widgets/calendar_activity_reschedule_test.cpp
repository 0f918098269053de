/*
 * Checks two rules behind rescheduling: how a changed length is rounded and bounded, and which
 * refusals count as warnings. The failures are built by hand, so no backend is involved.
 */
#include "presentation/common/calendar/calendar_refusal.h"
#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"

#include "http/failure.h"
#include "http/response.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace calendarreschedulett {

using Json = nlohmann::ordered_json;

// Wraps a status and a body in the exception the HTTP layer uses for a bad response. The text
// "refused" is expected nowhere, so the warnings must come from the body.
std::exception_ptr refusal(int status, const Json &body)
{
    http::Response response;
    response.statusCode = status;
    response.data = body;
    return std::make_exception_ptr(
        http::Failure(http::FailureKind::BadResponse, u"refused"_s, {}, response));
}

TEST(CalendarReschedule, resizesSnapToQuarters)
{
    struct Case {
        int oldMinutes;
        int delta;
        int length;
    };
    // The sum goes to the nearest quarter hour: 60 + 7 = 67 gives 60, 68 gives 75, and 45 - 8 = 37
    // gives 30. The result stays between 15 and 1440 minutes, so 1500 becomes 1440.
    const Case cases[] = {
        { 60, 7, 60 },
        { 60, 8, 75 },
        { 60, -600, 15 },
        { 1380, 120, 1440 },
        { 45, -8, 30 },
    };
    for (const Case &entry : cases)
        EXPECT_EQ(resizedLength(entry.oldMinutes, entry.delta), entry.length)
            << entry.oldMinutes << " + " << entry.delta;
}

TEST(CalendarReschedule, onlyAFlaggedRefusalCarriesWarnings)
{
    // The entries of a list under errors are taken in order and the plain string under note is
    // skipped. The message is left out here and serves only in the next check, where there are no
    // errors.
    EXPECT_EQ(calendarWarningsOf(refusal(422,
                  Json { { "calendar_warning", true }, { "message", "first" },
                      { "errors",
                          { { "schedule", { "Holiday", "Busy" } }, { "note", "not a list" } } } })),
        (QStringList { u"Holiday"_s, u"Busy"_s }));
    EXPECT_EQ(calendarWarningsOf(refusal(
                  422, Json { { "calendar_warning", true }, { "message", "Off that day" } })),
        QStringList { u"Off that day"_s });

    // A plain validation failure or a refusal of another status is no warning to force past.
    EXPECT_FALSE(calendarWarningsOf(refusal(422, Json { { "message", "Bad date" } })));
    EXPECT_FALSE(calendarWarningsOf(refusal(403, Json { { "calendar_warning", true } })));
    EXPECT_FALSE(calendarWarningsOf(std::make_exception_ptr(std::runtime_error("boom"))));
}

} // namespace calendarreschedulett
