/*
 * Checks the scheduled activity record: reading and writing its JSON, its text form, and what it
 * works out about state, overdue days, worked time, people, travel and address. Nearly all tests
 * build the record through activity, which adds a JSON fragment to a minimal object and reads it.
 * Rules that depend on the time take a clock, fixed by clockAtEleven, so results do not change
 * with the day the tests run. Type and typeKey work together: type gives the built-in kind, and
 * typeKey keeps the text that came in, so company types survive a round trip.
 */
#include "data/models/calendar/scheduled_activity.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;
using std::chrono::seconds;

namespace {

// The object holds just the two required keys, and the fragment must be empty or start with a
// comma. A fragment may repeat a key: the JSON parser keeps the last value, so ,"id":null makes
// the id null.
std::string activityJson(const char *extra)
{
    return std::string(R"({"id":"a","company_id":"c")") + extra + "}";
}

ScheduledActivity activity(const char *extra)
{
    return ScheduledActivity::fromJson(Json::parse(activityJson(extra)));
}

struct ActivityReadCase {
    const char *name;
    const char *extra;
    Outcome outcome;
    // The check can be left out, as the rows that expect a failure do.
    testsupport::CaseCall<void(const ScheduledActivity &)> check = {};
};

class ScheduledActivityRead : public testing::TestWithParam<ActivityReadCase> { };

TEST_P(ScheduledActivityRead, ReadsOrFailsAsAgreed)
{
    const auto &c = GetParam();
    // The pointer from c_str() belongs to a temporary string that lives until this whole statement
    // ends. Building the ReadCase in a statement of its own would leave the pointer dangling.
    runReadCase(
        ReadCase<ScheduledActivity> { c.name, activityJson(c.extra).c_str(), c.outcome, c.check });
}

// Some number fields accept text: " 12 " is trimmed, "12.7" and 90.9 lose their fraction, and
// "0x1F" gives 31. That leniency belongs to the field, not the record: check_in_latitude takes
// "45.1", while latitude and created_by refuse text, and assigned_to refuses true. An unknown
// status or checklist phase gives Argument, but an unknown activity type is accepted as a company
// type. A bad value in a nested project, participant or checklist item fails the whole activity.
INSTANTIATE_TEST_SUITE_P(Json, ScheduledActivityRead,
    testing::Values(ActivityReadCase { "minimal", "", Outcome::Value,
                        [](const ScheduledActivity &a) {
                            // A missing type gives both the first built-in type and its key, so
                            // typeKey is set even when the JSON has no type.
                            EXPECT_EQ(a.type, ScheduledActivityType::Template);
                            EXPECT_EQ(a.typeKey, u"template"_s);
                            EXPECT_EQ(a.status, ScheduledActivityStatus::NotStarted);
                            EXPECT_TRUE(a.typeTracksTime && a.typeRequiresTravel);
                            EXPECT_FALSE(a.hasPendingFollowup);
                            // The counters are summed so that one comparison covers five defaults
                            // of 0.
                            EXPECT_EQ(a.sortOrder + a.totalPausedSeconds + a.bumpCount
                                    + a.checklistTotalItems + a.checklistCompletedItems,
                                0);
                            EXPECT_TRUE(a.participants.isEmpty() && a.areaIds.isEmpty());
                            // A missing checklist stays unset, while participants and area ids
                            // become empty lists.
                            EXPECT_FALSE(a.checklistItems);
                            EXPECT_FALSE(a.isCarriedOverDay);
                        } },
        ActivityReadCase { "numberTextWithBlanks", R"(,"assigned_to":" 12 ")", Outcome::Value,
            [](const ScheduledActivity &a) { EXPECT_EQ(a.assignedTo, 12); } },
        ActivityReadCase { "numberTextFraction", R"(,"assigned_to":"12.7")", Outcome::Value,
            [](const ScheduledActivity &a) { EXPECT_EQ(a.assignedTo, 12); } },
        ActivityReadCase { "numberFraction", R"(,"duration_minutes":90.9)", Outcome::Value,
            [](const ScheduledActivity &a) { EXPECT_EQ(a.durationMinutes, 90); } },
        ActivityReadCase { "hexText", R"(,"sort_order":"0x1F")", Outcome::Value,
            [](const ScheduledActivity &a) { EXPECT_EQ(a.sortOrder, 31); } },
        ActivityReadCase { "notANumberText", R"(,"assigned_to":"NaN","bump_count":"NaN")",
            Outcome::Value,
            [](const ScheduledActivity &a) {
                // "NaN" counts as no number: the optional field is left unset, and the counter
                // falls back to 0.
                EXPECT_FALSE(a.assignedTo);
                EXPECT_EQ(a.bumpCount, 0);
            } },
        ActivityReadCase { "emptyText", R"(,"assigned_to":"")", Outcome::Value,
            [](const ScheduledActivity &a) { EXPECT_FALSE(a.assignedTo); } },
        ActivityReadCase { "beyond64Bits",
            R"(,"assigned_to":1e30,"duration_minutes":"99999999999999999999")", Outcome::Value,
            [](const ScheduledActivity &a) {
                // Values that do not fit in 64 bits are dropped, neither wrapped around nor cut to
                // the largest value.
                EXPECT_FALSE(a.assignedTo);
                EXPECT_FALSE(a.durationMinutes);
            } },
        ActivityReadCase { "checkInCoordinateText", R"(,"check_in_latitude":"45.1")",
            Outcome::Value,
            [](const ScheduledActivity &a) { EXPECT_EQ(a.checkInLatitude, 45.1); } },
        ActivityReadCase { "builtInType", R"(,"type":"install")", Outcome::Value,
            [](const ScheduledActivity &a) {
                EXPECT_EQ(a.type, ScheduledActivityType::Install);
                EXPECT_EQ(a.typeKey, u"install"_s);
            } },
        ActivityReadCase { "companyType", R"(,"type":"site_visit")", Outcome::Value,
            [](const ScheduledActivity &a) {
                EXPECT_EQ(a.type, ScheduledActivityType::Custom);
                EXPECT_EQ(a.typeKey, u"site_visit"_s);
            } },
        ActivityReadCase { "customWireValue", R"(,"type":"__custom__")", Outcome::Value,
            [](const ScheduledActivity &a) {
                EXPECT_EQ(a.type, ScheduledActivityType::Custom);
                EXPECT_EQ(a.typeKey, u"__custom__"_s);
            } },
        ActivityReadCase { "dateOnly", R"(,"scheduled_date":"2024-05-03")", Outcome::Value,
            [](const ScheduledActivity &a) {
                // A date without a time becomes midnight with no zone mark and is written back in
                // the long form with milliseconds.
                EXPECT_EQ(a.toJson()["scheduled_date"], Json("2024-05-03T00:00:00.000"));
            } },
        ActivityReadCase { "idMissing", R"(,"id":null)", Outcome::Missing },
        ActivityReadCase { "companyNumber", R"(,"company_id":5)", Outcome::Type },
        ActivityReadCase { "latitudeText", R"(,"latitude":"45.1")", Outcome::Type },
        ActivityReadCase { "createdByText", R"(,"created_by":"4")", Outcome::Type },
        ActivityReadCase { "sanitisedFlag", R"(,"assigned_to":true)", Outcome::Type },
        ActivityReadCase { "typeNumber", R"(,"type":3)", Outcome::Type },
        ActivityReadCase { "unknownStatus", R"(,"status":"paused")", Outcome::Argument },
        ActivityReadCase { "flagText", R"(,"has_pending_followup":"no")", Outcome::Type },
        ActivityReadCase { "dateNotIso", R"(,"checked_in_at":"at ten")", Outcome::Format },
        ActivityReadCase { "areaIdNumber", R"(,"area_ids":[1])", Outcome::Type },
        ActivityReadCase { "participantNotObject", R"(,"participants":["u"])", Outcome::Type },
        ActivityReadCase { "projectWithoutCompany", R"(,"project":{"id":"p"})", Outcome::Missing },
        ActivityReadCase { "unknownPhaseInTheChecklist",
            R"(,"checklist_items":[{"id":"i","activity_id":"a","title":"T"},
            {"id":"j","activity_id":"a","title":"T","phase":"later"}])",
            Outcome::Argument }),
    CaseName());

// Every key the writer writes, with a value of its own.
const char *kFullActivity = R"({"id":"a","company_id":"c","project_id":"p","area_ids":["k"],
    "assigned_to":4,"created_by":5,"type":"install","status":"confirmed",
    "scheduled_date":"2024-05-03T00:00:00.000","scheduled_time":"09:00","duration_minutes":120,
    "end_time":"11:00","address":"1 Main St","address_line_2":"Apt 2","city":"Springfield",
    "state":"IL","zip_code":"62701","latitude":39.78,"longitude":-89.65,"notes":"n",
    "internal_notes":"i","started_at":"2024-05-03T09:00:00.000Z",
    "completed_at":"2024-05-03T11:00:00.000Z","started_by_name":"Ana","completed_by_name":"Ben",
    "sort_order":1,"rolled_from_date":"2024-05-01T00:00:00.000","created_at":null,
    "updated_at":"2024-05-03T11:00:00.123456Z","checked_in_at":"2024-05-03T09:05:00.000Z",
    "checked_out_at":"2024-05-03T10:55:00.000Z","actual_duration_minutes":110,
    "check_in_latitude":39.7,"check_in_longitude":-89.6,"check_out_latitude":39.71,
    "check_out_longitude":-89.61,"travel_started_at":"2024-05-03T08:30:00.000Z",
    "arrived_at":"2024-05-03T09:00:00.000Z","travel_duration_minutes":30,"paused_at":null,
    "total_paused_seconds":300,"checklist_total_items":2,"checklist_completed_items":1,
    "customer_signature":"data:image/png;base64,iVBORw0KGgo=","customer_signature_name":"Cy",
    "signed_at":"2024-05-03T11:00:00.000Z","change_reason":"rain","cancellation_reason":null,
    "cancelled_at":null,"cancelled_by":null,"last_changed_at":"2024-05-02T10:00:00.000Z",
    "last_changed_by":6,"auto_action_config":{"stage":"install"},
    "confirmed_at":"2024-05-02T10:00:00.000Z","bump_count":2,
    "last_bump_at":"2024-05-02T00:00:00.000Z","project":null,
    "assigned_user":{"id":"4","name":"Ana","email":"ana@shop.test","user_type":"fabricator",
    "phone":null,"avatar":null,"email_verified_at":null,"created_at":null,"company":null,
    "google_id":null,"apple_id":null,"user_type_set_at":null,"deletion_requested_at":null},
    "creator":null,"checklist_items":[{"id":"i","activity_id":"a","template_item_id":null,
    "title":"Level","description":null,"is_required":true,"requires_photo":false,
    "requires_note":false,"phase":"during","is_completed":false,"completed_at":null,
    "completed_by":null,"note":null,"sort_order":0,"added_at":null,"created_at":null,
    "updated_at":null,"photos":null}],"participants":[],"has_pending_followup":true,
    "has_overdue_followup":false,"excluded_from_auto_route":true,"phase_id":"ph",
    "phase_name":"Install","phase_sqft":12.5,"project_sqft":40.0,
    "google_event_map":{"u1":{"event_id":"e1"}}})";

// Comparing the dumps checks key order, nulls and number form as well as the values; 40.0 must not
// turn into 40, and updated_at must keep its six decimals. A new key in the writer changes the
// count, so the full text and the 69 have to be updated together.
TEST(ScheduledActivity, WritesSixtyNineKeysAndReadsBackEqual)
{
    const auto json = Json::parse(kFullActivity);
    EXPECT_EQ(json.size(), 69u);
    const auto activity = ScheduledActivity::fromJson(json);
    EXPECT_EQ(activity.toJson().dump(), json.dump());
    expectRoundTrip<ScheduledActivity>(kFullActivity);
}

TEST(ScheduledActivity, ReadsItsEmbeddedProject)
{
    const auto read
        = activity(R"(,"type":"install","project":{"id":"p","company_id":"c","title":"Kitchen"})");
    // ASSERT stops the test here, because the next line reads through the optional project.
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->name(), u"Kitchen"_s);
    // Reading the written text again checks that the embedded project survives along with the
    // activity.
    EXPECT_EQ(ScheduledActivity::fromJson(Json::parse(read.toJson().dump())), read);
}

// An activity read without a type must write one that reads back as the same type and key, or the
// two records would differ after a save.
TEST(ScheduledActivity, AWrittenActivityWithoutATypeReadsBackWithTheFirstTypesKey)
{
    const auto back = ScheduledActivity::fromJson(activity("").toJson());
    EXPECT_EQ(back.type, ScheduledActivityType::Template);
    EXPECT_EQ(back.typeKey, u"template"_s);
    EXPECT_EQ(back, activity(""));
}

struct TypeRoundTripCase {
    const char *name;
    const char *type;
    ScheduledActivityType expected;
};

class ActivityTypeRoundTrip : public testing::TestWithParam<TypeRoundTripCase> { };

// A company type is held as Custom, but its own text is written, not the wire name of Custom.
// Otherwise "Site Visit 2" would come back as "__custom__" and the company's type would be lost.
TEST_P(ActivityTypeRoundTrip, WritesTheTypeAsItCame)
{
    const auto &c = GetParam();
    // The type is pasted between quotes without escaping, so rows must not use quotes or
    // backslashes in it.
    const std::string extra = std::string(R"(,"type":")") + c.type + "\"";
    const auto read = activity(extra.c_str());
    EXPECT_EQ(read.type, c.expected);
    EXPECT_EQ(read.toJson()["type"], Json(c.type));
    EXPECT_EQ(ScheduledActivity::fromJson(read.toJson()), read);
}

INSTANTIATE_TEST_SUITE_P(Json, ActivityTypeRoundTrip,
    testing::Values(TypeRoundTripCase { "builtIn", "install", ScheduledActivityType::Install },
        TypeRoundTripCase { "companyKey", "site_visit", ScheduledActivityType::Custom },
        TypeRoundTripCase { "companyKeyWithSpaces", "Site Visit 2", ScheduledActivityType::Custom },
        TypeRoundTripCase { "customWireValue", "__custom__", ScheduledActivityType::Custom }),
    CaseName());

// With no stored text to repeat, the writer uses the type's wire name. The same holds after a
// change: a record read as site_visit and set to Repair writes repair, although the callback
// leaves typeKey alone.
TEST(ScheduledActivity, ATypeBuiltInCodeWritesItsWireName)
{
    ScheduledActivity made;
    made.type = ScheduledActivityType::Custom;
    EXPECT_EQ(made.toJson()["type"], Json("__custom__"));
    const auto changed = activity(R"(,"type":"site_visit")").copyWith([](ScheduledActivity &a) {
        a.type = ScheduledActivityType::Repair;
    });
    EXPECT_EQ(changed.toJson()["type"], Json("repair"));
}

TEST(ScheduledActivity, AFailureNamesTheRecordTheKeyAndTheValue)
{
    // The try block is needed to look at the message; outcomeOf would give just the kind of
    // failure. FAIL is reached only if reading did not throw.
    try {
        activity(R"(,"status":"paused")");
        FAIL() << "an unknown status must fail";
    } catch (const JsonReadError &error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("ScheduledActivity"), std::string::npos) << message;
        EXPECT_NE(message.find("'status'"), std::string::npos) << message;
        EXPECT_NE(message.find("\"paused\""), std::string::npos) << message;
        // The message also lists an accepted status, which helps whoever has to correct the data.
        EXPECT_NE(message.find("not_started"), std::string::npos) << message;
    }
}

// A signature is a long image text, so printing it in full would swamp the output. The prefix has
// 22 characters and AAAA adds 4, which gives the 26 shown, while the JSON still carries the whole
// value.
TEST(ScheduledActivity, TheSignatureAppearsInTheTextFormOnlyAsItsLength)
{
    const auto read = activity(R"(,"customer_signature":"data:image/png;base64,AAAA")");
    const QString text = read.toText();
    EXPECT_FALSE(text.contains(u"base64"_s));
    EXPECT_TRUE(text.contains(u"customerSignature: <26 characters>"_s)) << text.toStdString();
    EXPECT_TRUE(text.startsWith(u"ScheduledActivity(id: a, companyId: c"_s));
    EXPECT_TRUE(text.contains(u"type: ScheduledActivityType.template, typeKey: template"_s));
    EXPECT_EQ(read.toJson()["customer_signature"], Json("data:image/png;base64,AAAA"));
}

TEST(ScheduledActivity, SystemTypesLeaveOutCustom)
{
    // Custom is no built-in type of its own, so the list stops at 13 values. The checks on the
    // first and last entry also fix the order at both ends.
    const auto values = scheduledActivityTypeSystemValues();
    EXPECT_EQ(values.size(), 13);
    EXPECT_EQ(values.front(), ScheduledActivityType::Template);
    EXPECT_EQ(values.back(), ScheduledActivityType::Estimate);
}

// 3 May 2024, 11:00 local time.
ManualClock clockAtEleven()
{
    // The rows used with this clock give their times without an offset, so both sides are local
    // and the differences do not depend on the machine's time zone.
    return ManualClock(QDateTime(QDate(2024, 5, 3), QTime(11, 0)));
}

struct StateCase {
    const char *name;
    const char *extra;
    ActivityCurrentState state;
};

class ActivityCurrentStateOf : public testing::TestWithParam<StateCase> { };

// Several conditions can hold at once, so the order of the tests inside currentState is what is
// checked here. The rows combine fields on purpose, such as a check-out on a cancelled activity.
TEST_P(ActivityCurrentStateOf, TheFirstTestThatHoldsDecides)
{
    const auto clock = clockAtEleven();
    EXPECT_EQ(activity(GetParam().extra).currentState(clock), GetParam().state);
}

// The order from strongest to weakest is cancelled, completed or checked out, checked in, arrived,
// travelling, then overdue. So travel that has begun hides a date two days back, but in_progress
// from yesterday is Overdue. After these the status decides: confirmed and in_progress give their
// own states, other dated activities are Unconfirmed, and scheduled without a date is Scheduled.
INSTANTIATE_TEST_SUITE_P(Clock, ActivityCurrentStateOf,
    testing::Values(StateCase { "cancelledBeforeCheckOut",
                        R"(,"status":"cancelled","checked_out_at":"2024-05-03T10:00:00")",
                        ActivityCurrentState::Cancelled },
        StateCase { "completedStatus", R"(,"status":"completed","checked_in_at":"2024-05-03")",
            ActivityCurrentState::Completed },
        StateCase { "checkedOut", R"(,"status":"scheduled","checked_out_at":"2024-05-03T10:00:00")",
            ActivityCurrentState::Completed },
        StateCase { "checkedInWhileConfirmed",
            R"(,"status":"confirmed","checked_in_at":"2024-05-03T09:00:00",
            "arrived_at":"2024-05-03T08:55:00")",
            ActivityCurrentState::Working },
        StateCase { "arrivedAfterTravel",
            R"(,"arrived_at":"2024-05-03T08:55:00","travel_started_at":"2024-05-03T08:30:00")",
            ActivityCurrentState::OnSite },
        StateCase { "travelling",
            R"(,"scheduled_date":"2024-05-01","travel_started_at":"2024-05-03T08:30:00")",
            ActivityCurrentState::InTransit },
        StateCase { "inProgressOnAnEarlierDay",
            R"(,"status":"in_progress","scheduled_date":"2024-05-02")",
            ActivityCurrentState::Overdue },
        StateCase { "confirmedToday", R"(,"status":"confirmed","scheduled_date":"2024-05-03")",
            ActivityCurrentState::Confirmed },
        StateCase { "inProgressToday", R"(,"status":"in_progress","scheduled_date":"2024-05-03")",
            ActivityCurrentState::InProgress },
        StateCase { "notStartedInTheFuture", R"(,"scheduled_date":"2024-06-01")",
            ActivityCurrentState::Unconfirmed },
        StateCase {
            "scheduledWithoutADate", R"(,"status":"scheduled")", ActivityCurrentState::Scheduled }),
    CaseName());

// Both results are kept in a row because a day that is not overdue must also fall through to the
// right later state.
struct ActivityOverdueCase {
    const char *name;
    const char *extra;
    bool overdue;
    ActivityCurrentState state;
};

class ActivityOverdue : public testing::TestWithParam<ActivityOverdueCase> { };

TEST_P(ActivityOverdue, OnlyADayBeforeTodayIsOverdue)
{
    const auto clock = clockAtEleven();
    auto read = activity(GetParam().extra);
    // The flag is set on the record by hand, since none of the JSON here carries it. The row's
    // name switches it on, so renaming a carriedOver row changes what it tests.
    if (std::string(GetParam().name).starts_with("carriedOver"))
        read.isCarriedOverDay = true;
    EXPECT_EQ(read.isOverdue(clock), GetParam().overdue);
    EXPECT_EQ(read.currentState(clock), GetParam().state);
}

// Days are compared, not hours: 06:00 today is not overdue at 11:00. A past day is also excused
// when it was carried over, when the activity is completed or cancelled, or, for a confirmed one,
// when its type does not track time. Without a date nothing can be overdue. The carried-over row
// ends as Unconfirmed because it has a date but was not confirmed.
INSTANTIATE_TEST_SUITE_P(Clock, ActivityOverdue,
    testing::Values(
        ActivityOverdueCase { "yesterday", R"(,"status":"scheduled","scheduled_date":"2024-05-02")",
            true, ActivityCurrentState::Overdue },
        ActivityOverdueCase { "carriedOverYesterday",
            R"(,"status":"scheduled","scheduled_date":"2024-05-02")", false,
            ActivityCurrentState::Unconfirmed },
        ActivityOverdueCase { "todayEarlierHour",
            R"(,"status":"scheduled","scheduled_date":"2024-05-03T06:00:00")", false,
            ActivityCurrentState::Unconfirmed },
        ActivityOverdueCase { "confirmedWithoutTimeTracking",
            R"(,"status":"confirmed","scheduled_date":"2024-05-02","type_tracks_time":false)",
            false, ActivityCurrentState::Confirmed },
        ActivityOverdueCase { "confirmedTrackingTime",
            R"(,"status":"confirmed","scheduled_date":"2024-05-02")", true,
            ActivityCurrentState::Overdue },
        ActivityOverdueCase { "completedLastWeek",
            R"(,"status":"completed","scheduled_date":"2024-04-26")", false,
            ActivityCurrentState::Completed },
        ActivityOverdueCase { "cancelledLastWeek",
            R"(,"status":"cancelled","scheduled_date":"2024-04-26")", false,
            ActivityCurrentState::Cancelled },
        ActivityOverdueCase {
            "noDate", R"(,"status":"scheduled")", false, ActivityCurrentState::Scheduled }),
    CaseName());

struct WorkedTimeCase {
    const char *name;
    const char *extra;
    seconds worked;
    seconds paused;
};

class ActivityWorkedTime : public testing::TestWithParam<WorkedTimeCase> { };

// Worked time runs from check-in to check-out, or to the clock's now while work goes on, less the
// paused time. The paused total is the stored seconds plus a pause that is still running.
TEST_P(ActivityWorkedTime, CountsFromCheckInLessThePauses)
{
    const auto clock = clockAtEleven();
    const auto read = activity(GetParam().extra);
    EXPECT_EQ(read.workedDuration(clock), GetParam().worked);
    EXPECT_EQ(read.totalPausedDuration(clock), GetParam().paused);
}

// Still working since 10:00 with 600 seconds paused gives 60 - 10 = 50 minutes. A pause open since
// 10:50 adds 10 more, so 1200 seconds are paused and 40 minutes worked. After check-out an open
// pause no longer counts: 60 minutes less 60 seconds is 59. A check-out before the check-in gives
// 0, not a negative time, and the 1.4 seconds since 10:59:58.600 are cut to 1.
INSTANTIATE_TEST_SUITE_P(Clock, ActivityWorkedTime,
    testing::Values(
        WorkedTimeCase { "notCheckedIn", R"(,"total_paused_seconds":60)", seconds(0), seconds(60) },
        WorkedTimeCase { "stillWorking",
            R"(,"checked_in_at":"2024-05-03T10:00:00","total_paused_seconds":600)",
            seconds(50 * 60), seconds(600) },
        WorkedTimeCase { "pausedNow",
            R"(,"checked_in_at":"2024-05-03T10:00:00","total_paused_seconds":600,
            "paused_at":"2024-05-03T10:50:00")",
            seconds(40 * 60), seconds(1200) },
        WorkedTimeCase { "pauseAfterCheckOutIsOver",
            R"(,"checked_in_at":"2024-05-03T09:00:00","checked_out_at":"2024-05-03T10:00:00",
            "paused_at":"2024-05-03T09:30:00","total_paused_seconds":60)",
            seconds(59 * 60), seconds(60) },
        WorkedTimeCase { "checkOutBeforeCheckIn",
            R"(,"checked_in_at":"2024-05-03T10:00:00","checked_out_at":"2024-05-03T09:00:00")",
            seconds(0), seconds(0) },
        WorkedTimeCase { "partSecondsCutTowardZero",
            R"(,"checked_in_at":"2024-05-03T10:59:58.600")", seconds(1), seconds(0) }),
    CaseName());

TEST(ScheduledActivity, ConfirmationWaitsOnlyBeforeTheWorkStarts)
{
    const auto confirmed = activity(R"(,"status":"confirmed","scheduled_date":"2024-06-01")");
    // A confirmed activity no longer waits, but it can still be switched back as long as nobody
    // has set out.
    EXPECT_FALSE(confirmed.awaitsConfirmation());
    EXPECT_TRUE(confirmed.canToggleConfirmation());
    const auto travelling
        = activity(R"(,"scheduled_date":"2024-06-01","travel_started_at":"2024-06-01T08:00:00Z")");
    // Once travel has started both answers are no, even though the status was never confirmed.
    EXPECT_FALSE(travelling.awaitsConfirmation() || travelling.canToggleConfirmation());
    // This activity has no date, so there is nothing to confirm yet.
    EXPECT_FALSE(activity("").canToggleConfirmation());
    const auto clock = clockAtEleven();
    // 23:00 is twelve hours after the clock's time but still the same day, so the day decides and
    // not the distance.
    EXPECT_TRUE(activity(R"(,"scheduled_date":"2024-05-03T23:00:00")").isToday(clock));
    EXPECT_FALSE(activity(R"(,"scheduled_date":"2024-05-04")").isToday(clock));
}

TEST(ScheduledActivity, PeopleTravelAndAddress)
{
    const auto alone = activity(R"(,"assigned_user":{"id":1,"name":"Ana"})");
    // With no participants the assigned user is the only assignee.
    EXPECT_EQ(alone.assignees().size(), 1);
    EXPECT_FALSE(alone.isUnassigned());
    const auto crew = activity(R"(,"assigned_user":{"id":1,"name":"Ana"},
        "participants":[{"id":2,"name":"Ben"},{"id":3,"name":"Cy"}])");
    // Participants replace the assigned user instead of joining it, so Ana is not in the list and
    // the size is 2, not 3.
    EXPECT_EQ(crew.assignees().size(), 2);
    EXPECT_EQ(crew.assignees()[0].name, u"Ben"_s);
    EXPECT_TRUE(activity("").isUnassigned());

    // The crew travels when the type calls for it and both flags allow it. Pickup fails on its
    // type, and the two install rows after it fail on one flag at a time.
    EXPECT_TRUE(activity(R"(,"type":"install")").crewTravels());
    EXPECT_FALSE(activity(R"(,"type":"pickup")").crewTravels());
    EXPECT_FALSE(activity(R"(,"type":"install","type_requires_travel":false)").crewTravels());
    EXPECT_FALSE(activity(R"(,"type":"install","type_tracks_time":false)").crewTravels());

    EXPECT_EQ(activity(R"(,"type":"site_visit")").typeKeyOrName(), u"site_visit"_s);
    // An activity made in code has a type but no typeKey, so the name of the type is used instead.
    ScheduledActivity made;
    made.type = ScheduledActivityType::Pickup;
    EXPECT_EQ(made.typeKeyOrName(), u"pickup"_s);

    // Empty and missing parts are skipped, so the empty second line and the absent state leave no
    // double commas. With no parts at all the result is an empty text.
    EXPECT_EQ(activity(R"(,"address":"1 Main St","address_line_2":"","city":"Springfield",
        "zip_code":"62701")")
                  .fullAddress(),
        u"1 Main St, Springfield, 62701"_s);
    EXPECT_EQ(activity("").fullAddress(), QString());
}

TEST(ScheduledActivity, GoogleEventIdsComeFromObjectsWithATextId)
{
    // b is a plain text and c has a number as its id, so both are passed over without an error.
    // The remaining ids keep the order of the map, e1 before e4.
    const auto read = activity(R"(,"google_event_map":{"a":{"event_id":"e1"},"b":"e2",
        "c":{"event_id":3},"d":{"event_id":"e4"}})");
    EXPECT_EQ(read.googleEventIds(), (QStringList { u"e1"_s, u"e4"_s }));
    EXPECT_TRUE(activity("").googleEventIds().isEmpty());
}

} // namespace
