// The calendar, route, schedule and facility readers, fed thousands of damaged versions of their
// JSON, must end in a record or in one of the agreed read failures.

#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/company_activity_type.h"
#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/route_stop.h"
#include "data/models/calendar/schedule_template.h"
#include "data/models/calendar/task.h"
#include "data/models/calendar/week_schedule.h"
#include "data/models/calendar/week_schedule_prefs.h"
#include "data/models/company/facility.h"
#include "data/models/company/service_area.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/work_schedule.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "src/data/models/record_fuzzing.h"

#include <gtest/gtest.h>

using jsonio::Json;

namespace {

// A valid activity that serves as the starting point for damage, shared by the activity and week
// schedule readers. It nests a project with its client, users, and a checklist item with a photo,
// so that damage can also land deep inside. Some numbers are written as text, such as "90" and
// "40.1", next to plain ones such as 40.5, so both ways of reading a number are met.
const char *kRobustActivity = R"({"id":"a","company_id":"c","area_ids":["k"],
    "assigned_to":"12","type":"site_visit","status":"confirmed","scheduled_date":"2024-05-03",
    "scheduled_time":"09:00","duration_minutes":"90","end_time":"10:30","address":"1 Main St",
    "latitude":40.5,"longitude":-74.0,"checked_in_at":"2024-05-03T09:00:00Z",
    "paused_at":"2024-05-03T09:30:00Z","total_paused_seconds":60,"check_in_latitude":"40.1",
    "customer_signature":"data:image/png;base64,AA==","auto_action_config":{"a":1},
    "project":{"id":"p","company_id":"c","title":"Kitchen","latitude":30.0,"longitude":-97.0,
    "client":{"id":"k","company_id":"c","name":"Cy"}},
    "assigned_user":{"id":1,"name":"Ana"},"participants":[{"id":2,"name":"Ben"}],
    "checklist_items":[{"id":"i","activity_id":"a","title":"T","phase":"before",
    "photos":[{"id":"p","activity_id":"a","type":"before","path":"x","latitude":"1.5"}]}],
    "google_event_map":{"u":{"event_id":"e"}}})";

// Reads the activity and takes every view derived from it.
RecordReader activityReader()
{
    // The lambda goes beyond reading: a damaged text may still give a record, and that record must
    // then survive being written, hashed and asked for its derived values. The results are thrown
    // away, since only getting through the calls matters here.
    return { "ScheduledActivity", Json::parse(kRobustActivity), [](const Json &json) {
                // The clock is set to 11:00 on the scheduled day instead of following the
                // machine's time, so the state and worked time do not depend on the day the test
                // runs. The time has no zone and so counts as local, while the check-in at 09:00
                // and the pause at 09:30 are marked Z.
                const ManualClock clock(QDateTime(QDate(2024, 5, 3), QTime(11, 0)));
                // If this throws, the lambda ends here, so the calls below see only records that
                // were read successfully.
                const auto activity = ScheduledActivity::fromJson(json);
                (void)activity.toJson();
                (void)activity.toText();
                (void)qHash(activity);
                (void)activity.currentState(clock);
                (void)activity.workedDuration(clock);
                (void)activity.googleEventIds();
                (void)RouteStop::fromActivity(activity).navigationUrl();
            } };
}

// Puts the same activity two levels further down, inside a member's day, to try the readers of the
// schedule around it.
RecordReader weekScheduleReader()
{
    // The seed is joined as text, so the brackets must balance across the pieces: the first ends
    // inside the open list for 2024-05-03, and the last begins by closing that list, by_date, the
    // member and the members list. The first piece is wrapped in std::string because two plain
    // character pointers cannot be added.
    const Json seed = Json::parse(std::string(R"({"data":{"meta":{"start_date":"2024-05-03"},
        "days":["2024-05-03"],"members":[{"user_id":1,"name":"Ana","work_hours":{},
        "by_date":{"2024-05-03":[)")
        + kRobustActivity + R"(]}}],"unassigned":{"2024-05-03":[]}}})");
    // Filtering runs on each schedule that could be read, so a damaged activity that got past the
    // reader is also met by withoutCancelled().
    return { "WeekScheduleData", seed,
        [](const Json &json) { (void)WeekScheduleData::fromJson(json).withoutCancelled(); } };
}

// Covers a task with its project, client, assignee and photos. The client id and the photo id are
// numbers, while the task's own id is text.
RecordReader taskReader()
{
    return { "Task", Json::parse(R"({"id":"t","company_id":"c","due_date":"2024-05-03",
        "metadata":{"activity_id":"a"},"project":{"name":"P","client":{"id":1,"name":"C"}},
        "assignee":{"name":"A"},"photos":[{"id":1,"url":"u","size":3}]})"),
        [](const Json &json) {
            // As with the activity, the task is put to use after reading. The overdue check gets
            // its own clock object, so the task is not judged against the machine's time here.
            const auto task = Task::fromJson(json);
            (void)task.toText();
            (void)qHash(task);
            (void)task.isOverdue(ManualClock());
            (void)task.activityId();
        } };
}

// Collects the readers to be damaged, each with a name, a valid JSON seed and the work to do with
// it. A seed must be accepted undamaged to be of use, so a new required key in a record has to be
// added to its seed here as well.
std::vector<RecordReader> calendarReaders()
{
    // Records that need more than reading have their own functions above or a lambda in the list,
    // and the others go through reader<T>. The calendar settings and the work schedule take their
    // seeds from their own defaults, so a key added to what those write is tried without a change
    // here. Other seeds include odd but plausible values, such as 3.5 for a user id or "0x10" for
    // a count.
    return {
        activityReader(),
        weekScheduleReader(),
        taskReader(),
        reader<MemberSchedule>("MemberSchedule", Json::parse(R"({"user_id":"1","by_date":{}})")),
        reader<ActivityChecklistItem>("ActivityChecklistItem",
            Json::parse(R"({"id":"i","activity_id":"a","title":"T","completed_by":"4",
                "sort_order":"2","photos":[{"id":"p","activity_id":"a","type":"b","path":"x"}]})")),
        reader<ActivityPhoto>("ActivityPhoto",
            Json::parse(R"({"id":"p","activity_id":"a","type":"b","path":"x","uploaded_by":"3",
                "latitude":"4.5","taken_at":"2024-05-03T10:00:00Z"})")),
        reader<ProjectActivityPhotoGroup>("ProjectActivityPhotoGroup",
            Json::parse(R"({"activity_id":"a","type":"install","scheduled_date":"2024-05-03",
                "photos":[{"id":"p","activity_id":"a","type":"b","path":"x"}]})")),
        reader<ActivityInternalNote>("ActivityInternalNote",
            Json::parse(R"({"id":1,"activity_id":2,"user_id":3.5,"attachments":[{"id":4,
                "original_name":"a","mime_type":"b","size":5,"width":6}]})")),
        reader<CalendarSettings>("CalendarSettings", CalendarSettings::defaults().toJson()),
        reader<CompanyActivityType>("CompanyActivityType",
            Json::parse(R"({"id":7,"key":"k","name":"n","counts_as":["install"],
                "default_assignee_id":3})")),
        reader<ActivityColorSettings>(
            "ActivityColorSettings", Json::parse(R"({"colors":{"install":"#FF0000"}})")),
        reader<DailyRoute>(
            "DailyRoute", Json::parse(R"({"id":"r","company_id":"c","route_date":"2024-05-03",
                "assigned_user":{"id":1,"name":"A"},"crew":[{"id":2,"name":"B"}],
                "status":"scheduled","progress":50,"stops":[{"id":"s","daily_route_id":"r",
                "scheduled_activity_id":"a","stop_order":1,"status":"arrived",
                "activity":{"id":"a","type":"install","duration_minutes":30,
                "project":{"id":"p","name":"P","client":{"id":"c","name":"C"},
                "total_area_sqft":12.5}}}]})")),
        reader<DailyRouteSummary>("DailyRouteSummary",
            Json::parse(R"({"date":"2024-05-03","total_routes":1,"total_distance_km":3.5,
                "routes":[{"id":"r","company_id":"c","route_date":"2024-05-03"}]})")),
        reader<Facility>(
            "Facility", Json::parse(R"({"id":"f","company_id":"c","name":"S","latitude":"41.5",
                "settings":{"a":1},"stats":{"pieces_count":"7","projects_count":2.5},
                "created_at":"2024-05-03T10:00:00Z"})")),
        reader<FacilitiesConsolidatedReport>("FacilitiesConsolidatedReport",
            Json::parse(R"({"total_facilities":1,"facilities":[{"id":"f","name":"S",
                "stats":{"pieces_count":"0x10"}}],"totals":{"pieces_count":3}})")),
        reader<ServiceArea>("ServiceArea",
            Json::parse(R"({"id":"a","type":"polygon","latitude":"1.5","radius_miles":"10",
                "polygon_points":[{"lat":1,"lng":2},{"lat":"3","lng":4}]})")),
        reader<ScheduleTemplate>("ScheduleTemplate",
            Json::parse(R"({"id":1,"name":"K","items":[{"activity_type":"install",
                "offset_days":2,"participant_ids":[1,2]}]})")),
        // Its JSON is the body that saves a day, without the override's own ids.
        notReadBack(reader<MemberDayOverride>("MemberDayOverride",
            Json::parse(R"({"id":1,"team_member_id":2,"date":"2024-03-05","start":"09:00"})"))),
        { "WeekSchedulePrefs", Json::parse(R"({"hidden_user_ids":[1,"2"],"view_mode":"day",
                "presets":[{"name":"A","user_ids":[3]}]})"),
            [](const Json &json) { (void)WeekSchedulePrefs::fromJson(json).toJson(); } },
        { "WorkSchedule", WorkSchedule::defaultSchedule().toJson(),
            [](const Json &json) { (void)WorkSchedule::fromJson(json).toJson(); } },
    };
}

// One test runs the whole list, so a reader is covered as soon as it has an entry in
// calendarReaders().
TEST(CalendarReadersRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    // The list is built before the check starts. A seed that is not valid JSON makes parse() throw
    // at this point, and the test fails before any reader has been tried.
    expectRobustReaders(calendarReaders(), 20261217);
}

} // namespace
