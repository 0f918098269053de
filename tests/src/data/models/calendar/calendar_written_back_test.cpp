// A value of the calendar and facility records that could not be read is written back exactly as
// it arrived, and a copy that gives the field a new value writes the new one.

#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/company_activity_type.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/task.h"
#include "data/models/company/facility.h"
#include "data/models/company/service_area.h"

#include "core/utils/json/json_io.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Each instance has the same signature whatever the record type, so one table can hold cases for
// many records.
template <typename Record> Json readAndWrite(const Json &json)
{
    return Record::fromJson(json).toJson();
}

// The JSON is an owned string because the settings cases join two pieces of text. The key names
// the one top-level member that is compared.
struct WrittenBackCase {
    const char *name;
    testsupport::CaseCall<Json(const Json &)> readAndWrite;
    std::string json;
    const char *key;
};

class UnreadValueWrittenBack : public testing::TestWithParam<WrittenBackCase> { };

TEST_P(UnreadValueWrittenBack, AsItArrived)
{
    const auto json = Json::parse(GetParam().json);
    // Only the named member is compared. The whole documents would differ, since a record may also
    // write keys that the input did not have.
    EXPECT_EQ(GetParam().readAndWrite(json)[GetParam().key], json[GetParam().key]);
}

// The text ends with a comma and leaves the object open, so each use must append at least one more
// member and the closing brace. It is not valid JSON by itself.
const char *kSettings = R"({"work_hours":{},"time_slot_duration":30,"default_durations":{},
    "blocked_days":[],"holidays":[],"auto_schedule_enabled":true,"buffer_time_minutes":15,)";

// A polygon is kept or given up as a whole: one element that is no object, or one corner spelled
// "1,5", brings back the entire list as it arrived, readable points included. A capacity of 0 is a
// proper number but reads as no capacity, so it needs the same care as a word. The value 1e30 does
// not fit in 64 bits, whether it is sent as a number or as text.
INSTANTIATE_TEST_SUITE_P(Records, UnreadValueWrittenBack,
    testing::Values(
        WrittenBackCase { "activityCountSpellingNoNumber", readAndWrite<ScheduledActivity>,
            R"({"id":"a","company_id":"c","assigned_to":"twelve"})", "assigned_to" },
        WrittenBackCase { "activityNotANumber", readAndWrite<ScheduledActivity>,
            R"({"id":"a","company_id":"c","check_in_latitude":"NaN"})", "check_in_latitude" },
        WrittenBackCase { "activityOrderBeyond64Bits", readAndWrite<ScheduledActivity>,
            R"({"id":"a","company_id":"c","sort_order":"1e30"})", "sort_order" },
        WrittenBackCase { "activityDurationBeyond64Bits", readAndWrite<ScheduledActivity>,
            R"({"id":"a","company_id":"c","duration_minutes":1e30})", "duration_minutes" },
        WrittenBackCase { "capacityZero", readAndWrite<CalendarSettings>,
            std::string(kSettings) + R"("daily_install_capacity":0})", "daily_install_capacity" },
        WrittenBackCase { "capacityWord", readAndWrite<CalendarSettings>,
            std::string(kSettings) + R"("daily_install_capacity":"lots"})",
            "daily_install_capacity" },
        WrittenBackCase { "areaCentreWord", readAndWrite<ServiceArea>,
            R"({"id":"a","latitude":"north"})", "latitude" },
        WrittenBackCase { "areaRadiusWord", readAndWrite<ServiceArea>,
            R"({"id":"a","radius_miles":"far"})", "radius_miles" },
        WrittenBackCase { "polygonWithAPointThatIsNoObject", readAndWrite<ServiceArea>,
            R"({"id":"a","polygon_points":[{"lat":1,"lng":2},5,{"lat":3,"lng":4}]})",
            "polygon_points" },
        WrittenBackCase { "polygonWithACornerSpellingNoNumber", readAndWrite<ServiceArea>,
            R"({"id":"a","polygon_points":[{"lat":"1,5","lng":2}]})", "polygon_points" },
        WrittenBackCase { "polygonThatIsNoList", readAndWrite<ServiceArea>,
            R"({"id":"a","polygon_points":"1,2;3,4"})", "polygon_points" },
        WrittenBackCase { "facilityCoordinateWord", readAndWrite<Facility>,
            R"({"id":"f","company_id":"c","name":"S","longitude":"west"})", "longitude" },
        WrittenBackCase { "facilityCountWord", readAndWrite<FacilityStats>,
            R"({"pieces_count":"many"})", "pieces_count" },
        WrittenBackCase { "photoUploaderWord", readAndWrite<ActivityPhoto>,
            R"({"id":"p","activity_id":"a","type":"b","path":"x","uploaded_by":"me"})",
            "uploaded_by" },
        WrittenBackCase { "checklistOrderWord", readAndWrite<ActivityChecklistItem>,
            R"({"id":"i","activity_id":"a","title":"T","sort_order":"first"})", "sort_order" },
        WrittenBackCase { "countsAsObject", readAndWrite<CompanyActivityType>,
            R"({"key":"k","name":"n","counts_as":{"install":true}})", "counts_as" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UnreadValueWrittenBack, AFieldGivenANewValueWritesTheNewValue)
{
    // Two fields are unreadable and only one is given a value, so the test can tell whether the
    // edit reaches beyond its own field.
    const auto activity = ScheduledActivity::fromJson(
        Json::parse(R"({"id":"a","company_id":"c","assigned_to":"twelve","sort_order":"x"})"));
    const auto assigned
        = activity.copyWith([](ScheduledActivity &a) { a.assignedTo = 12; }).toJson();
    EXPECT_EQ(assigned["assigned_to"], Json(12));
    // The sort order was not touched by the edit, so its text must survive even though the
    // neighbouring field dropped its own.
    EXPECT_EQ(assigned["sort_order"], Json("x"));

    const auto settings = CalendarSettings::fromJson(
        Json::parse(std::string(kSettings) + R"("daily_install_capacity":"lots"})"));
    // The number replaces the remembered word. Without this, a user's new capacity would be lost
    // on writing.
    EXPECT_EQ(settings.copyWith([](CalendarSettings &s) { s.dailyInstallCapacity = 3; })
                  .toJson()["daily_install_capacity"],
        Json(3));
    // Given the very value the unreadable text read as, the field writes that value.
    EXPECT_EQ(settings.copyWith([](CalendarSettings &s) { s.dailyInstallCapacity.reset(); })
                  .toJson()["daily_install_capacity"],
        Json());
}

TEST(UnreadValueWrittenBack, ATaskKeepsADateItCouldNotRead)
{
    // The date is text but no date, and the metadata is a list. Neither makes the read fail.
    const auto task = Task::fromJson(
        Json::parse(R"({"id":"t","company_id":"c","due_date":"after lunch","metadata":[1]})"));
    // The date is empty in the record, so code that looks at this field alone sees a task without
    // a due date. The original is found only under its JSON key in the unread values.
    EXPECT_FALSE(task.dueDate);
    EXPECT_EQ(task.unread.at("due_date"), Json("after lunch"));
    EXPECT_EQ(task.unread.at("metadata"), Json::parse("[1]"));
    // The second task lacks both keys. The unread values count in the comparison, so a task with
    // an unreadable date does not pass for one without any date.
    EXPECT_NE(task, Task::fromJson(Json::parse(R"({"id":"t","company_id":"c"})")));
}

} // namespace
