/*
 * Checks the preview of what a stage change will do: its actions, the activities it schedules, the
 * notification texts and the travel details. The read tables give JSON with an agreed outcome and,
 * on success, a check of the record. Activities get further suites for the local time they land
 * on, the blank item made by hand, and the two JSON forms they are written in. Where the result
 * depends on the current moment, the test passes in a fixed one built by localMoment, so it does
 * not depend on the day it runs.
 */
#include "data/models/messaging/notification_preview.h"
#include "data/models/projects/activity_preview_item.h"
#include "data/models/projects/project_travel_info.h"
#include "data/models/projects/stage_transition_preview.h"

#include "src/core/utils/json_read_outcome.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace stagetransitionpreviewtest {

using Json = nlohmann::ordered_json;

// Gives the item's moment in local time, so the date and time of day can be compared with the
// values written in the JSON.
QDateTime localOf(const ActivityPreviewItem &item)
{
    return item.localScheduledDate();
}

// Reads day and time as local time and passes the instant on in microseconds, hence the factor
// 1000 on Qt's milliseconds. Using local time keeps the calendar day the same in whatever zone the
// test runs.
DateTime localMoment(const QDate &day, const QTime &time)
{
    const QDateTime at(day, time);
    return DateTime::fromMicrosecondsSinceEpoch(at.toMSecsSinceEpoch() * 1000, false);
}

class StageTransitionPreviewRead : public testing::TestWithParam<ReadCase<StageTransitionPreview>> {
};

TEST_P(StageTransitionPreviewRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Missing and null actions are both read as absent, while an action or list element of the wrong
// kind fails the whole preview. The failures are told apart: Missing for a required member that is
// not there, Type for the wrong JSON kind, Format for a date text that can't be read.
INSTANTIATE_TEST_SUITE_P(Json, StageTransitionPreviewRead,
    testing::Values(
        ReadCase<StageTransitionPreview> { "emptyObjectHasNoAction", "{}", Outcome::Value,
            [](const StageTransitionPreview &p) {
                // Joined with "or", so a single action that is unexpectedly present fails the
                // check.
                EXPECT_FALSE(p.emailNotification || p.sendEmail || p.notifyTeam || p.reviewRequest
                    || p.sendContract || p.depositRequest || p.quoteInfo);
                EXPECT_TRUE(p.scheduledActivities.isEmpty() && p.updateFields.isEmpty()
                    && p.tasks.isEmpty());
            } },
        ReadCase<StageTransitionPreview> { "nullActionsCountAsAbsent",
            R"({"email_notification":null,"tasks":null,"quote_info":null})", Outcome::Value,
            [](const StageTransitionPreview &p) {
                EXPECT_FALSE(p.emailNotification);
                EXPECT_TRUE(p.tasks.isEmpty());
            } },
        ReadCase<StageTransitionPreview> { "recipientsDefaultOnAndEmptyAddress",
            R"({"email_notification":{"recipients":[{"email":"a@x.io"},{"label":"Other"}]}})",
            Outcome::Value,
            [](const StageTransitionPreview &p) {
                // ASSERT rather than EXPECT, because it leaves the check before the next line
                // dereferences an empty optional.
                ASSERT_TRUE(p.emailNotification);
                const auto &recipients = p.emailNotification->recipients;
                ASSERT_EQ(recipients.size(), 2);
                // A recipient without "on" is switched on.
                EXPECT_TRUE(recipients.at(0).on);
                // A recipient without an address is kept with an empty text, so the list still has
                // two entries.
                EXPECT_EQ(recipients.at(1).email, QString());
                EXPECT_EQ(recipients.at(1).label, u"Other"_s);
            } },
        ReadCase<StageTransitionPreview> { "memberIdNumberBecomesText",
            R"({"notify_team":{"recipients":[{"member_id":42,"on":false}]}})", Outcome::Value,
            [](const StageTransitionPreview &p) {
                ASSERT_TRUE(p.notifyTeam);
                // The number 42 is accepted and turned into the text "42". The member id is the
                // part a team recipient can't do without; a missing name just becomes empty.
                EXPECT_EQ(p.notifyTeam->recipients.at(0).memberId, u"42"_s);
                EXPECT_FALSE(p.notifyTeam->recipients.at(0).on);
                EXPECT_EQ(p.notifyTeam->recipients.at(0).name, QString());
            } },
        ReadCase<StageTransitionPreview> { "teamRecipientWithoutMemberIdFails",
            R"({"notify_team":{"recipients":[{"name":"Ana"}]}})", Outcome::Missing },
        ReadCase<StageTransitionPreview> { "teamChannelsMustBeTexts",
            R"({"notify_team":{"channels":["in_app",3]}})", Outcome::Type },
        ReadCase<StageTransitionPreview> { "defaultsOfNestedRecords",
            R"({"review_request":{},"update_fields":[{},{"field":"priority"}],"tasks":[{}],
                "deposit_request":{}})",
            Outcome::Value,
            [](const StageTransitionPreview &p) {
                // An empty object still counts as a present action, filled with defaults, here a
                // delay of 24 hours.
                EXPECT_EQ(p.reviewRequest->delayHours, 24);
                // The label falls back to the field name and then to "Unknown": {} has neither,
                // while {"field":"priority"} shows "priority".
                EXPECT_EQ(p.updateFields.at(0).label, u"Unknown"_s);
                EXPECT_EQ(p.updateFields.at(1).label, u"priority"_s);
                EXPECT_FALSE(p.updateFields.at(0).value);
                EXPECT_EQ(p.tasks.at(0).title, u"Untitled task"_s);
                EXPECT_EQ(p.depositRequest->amount, 0);
                EXPECT_TRUE(p.depositRequest->notifyClient);
            } },
        ReadCase<StageTransitionPreview> { "updateFieldValueKeptAsSent",
            R"({"update_fields":[{"field":"status","label":"Status","value":{"a":1}}]})",
            Outcome::Value,
            [](const StageTransitionPreview &p) {
                ASSERT_TRUE(p.updateFields.at(0).value);
                // The value may be of any JSON kind and is kept unconverted, here an object.
                EXPECT_EQ(p.updateFields.at(0).value->json(), Json({ { "a", 1 } }));
            } },
        ReadCase<StageTransitionPreview> {
            "depositAmountAsTextFails", R"({"deposit_request":{"amount":"1500"}})", Outcome::Type },
        ReadCase<StageTransitionPreview> { "quoteTotalIsLenient",
            R"({"quote_info":{"has_quote":true,"quote_total":"1250.50"}})", Outcome::Value,
            [](const StageTransitionPreview &p) {
                EXPECT_TRUE(p.quoteInfo->hasQuote);
                // The quote total accepts a number written as text, and a text that is no number
                // gives none. The deposit amount is strict and fails on text. 1250.5 is exact in
                // binary, so plain equality works.
                EXPECT_EQ(p.quoteInfo->quoteTotal, 1250.5);
            } },
        ReadCase<StageTransitionPreview> { "quoteTotalThatIsNoNumberIsAbsent",
            R"({"quote_info":{"quote_total":"n/a"}})", Outcome::Value,
            [](const StageTransitionPreview &p) { EXPECT_FALSE(p.quoteInfo->quoteTotal); } },
        ReadCase<StageTransitionPreview> {
            "actionThatIsNoObjectFails", R"({"send_contract":"yes"})", Outcome::Type },
        ReadCase<StageTransitionPreview> {
            "listElementThatIsNoObjectFails", R"({"tasks":["call"]})", Outcome::Type },
        ReadCase<StageTransitionPreview> { "activityWithoutDateFails",
            R"({"scheduled_activities":[{"title":"Measure"}]})", Outcome::Missing },
        ReadCase<StageTransitionPreview> { "activityWithBadDateFails",
            R"({"scheduled_activities":[{"scheduled_date":"tomorrow"}]})", Outcome::Format }),
    [](const auto &info) { return std::string(info.param.name); });

struct ActivityTimeCase {
    const char *name;
    const char *json;
    QTime expected;
    // The time text the item should keep, which is the text as sent even when it can't be read as
    // a time.
    std::optional<QString> time;
};

class ActivityPreviewTime : public testing::TestWithParam<ActivityTimeCase> { };

TEST_P(ActivityPreviewTime, PlacesTheActivityOnItsDayAtItsTime)
{
    const ActivityTimeCase &c = GetParam();
    const ActivityPreviewItem item = ActivityPreviewItem::fromJson(Json::parse(c.json));
    // The rows share one date, so this also shows that applying the time never moves the activity
    // to another day.
    EXPECT_EQ(localOf(item).date(), QDate(2025, 3, 10));
    EXPECT_EQ(localOf(item).time(), c.expected);
    EXPECT_EQ(item.time, c.time);
}

// The colon decides: with one, hour and minute are read, and "ab:cd" falls back to 9:00. Without
// one, "1405" is not read as a time and the date's own midnight stands. Anything after the minutes
// is dropped from the moment, so "08:30:59" gives 8:30.
INSTANTIATE_TEST_SUITE_P(Json, ActivityPreviewTime,
    testing::Values(
        ActivityTimeCase { "colonTime", R"({"scheduled_date":"2025-03-10","time":"14:05"})",
            QTime(14, 5), u"14:05"_s },
        ActivityTimeCase { "unreadableHourAndMinute",
            R"({"scheduled_date":"2025-03-10","time":"ab:cd"})", QTime(9, 0), u"ab:cd"_s },
        ActivityTimeCase { "withoutColonTheDateStands",
            R"({"scheduled_date":"2025-03-10","time":"1405"})", QTime(0, 0), u"1405"_s },
        ActivityTimeCase { "secondsIgnored", R"({"scheduled_date":"2025-03-10","time":"08:30:59"})",
            QTime(8, 30), u"08:30:59"_s },
        ActivityTimeCase {
            "noTime", R"({"scheduled_date":"2025-03-10"})", QTime(0, 0), std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ActivityPreviewItemRead, DefaultsAndTextForms)
{
    // Only the date is needed; the rest takes defaults. Numeric member ids become texts, also in a
    // list that mixes numbers and texts.
    const ActivityPreviewItem item = ActivityPreviewItem::fromJson(Json::parse(
        R"({"scheduled_date":"2025-03-10","assigned_to":7,"participant_ids":[1,"u2"]})"));
    EXPECT_EQ(item.source, u"legacy"_s);
    EXPECT_EQ(item.activityType, u"appointment"_s);
    EXPECT_EQ(item.daysFromNow, 1);
    EXPECT_EQ(item.initialStatus, u"unconfirmed"_s);
    EXPECT_EQ(item.bumpCheckTime, u"03:00"_s);
    EXPECT_EQ(item.bumpDays, 1);
    EXPECT_EQ(item.assignedTo, u"7"_s);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(item.participantIds, (QStringList { u"1"_s, u"u2"_s }));
}

struct BlankCase {
    const char *name;
    // Days from the fixed "today", 10 March 2025; negative for the past.
    int daysAhead;
    QTime at;
    qint64 expectedDays;
};

class ActivityPreviewBlank : public testing::TestWithParam<BlankCase> { };

TEST_P(ActivityPreviewBlank, CountsCalendarDaysFromToday)
{
    const BlankCase &c = GetParam();
    const DateTime now = localMoment(QDate(2025, 3, 10), QTime(10, 0));
    const DateTime at = localMoment(QDate(2025, 3, 10).addDays(c.daysAhead), c.at);
    const ActivityPreviewItem item = ActivityPreviewItem::blank(at, now);
    // Dates are compared, not elapsed hours: 0:30 tomorrow is only 14.5 hours after 10:00 but
    // counts as 1, and 18:00 today counts as 0. Three days back gives 0, not -3.
    EXPECT_EQ(item.daysFromNow, c.expectedDays);
    EXPECT_EQ(item.source, u"manual"_s);
    // The time text stays unset although the moment passed in has a time of day.
    EXPECT_FALSE(item.time);
}

INSTANTIATE_TEST_SUITE_P(Days, ActivityPreviewBlank,
    testing::Values(BlankCase { "sameTimeTomorrow", 1, QTime(10, 0), 1 },
        BlankCase { "laterToday", 0, QTime(18, 0), 0 },
        BlankCase { "earlyTomorrowMorning", 1, QTime(0, 30), 1 },
        BlankCase { "pastDay", -3, QTime(10, 0), 0 }),
    [](const auto &info) { return std::string(info.param.name); });

struct JsonFormCase {
    const char *name;
    const char *json;
    const char *config;
    const char *override_;
};

class ActivityPreviewJsonForms : public testing::TestWithParam<JsonFormCase> { };

TEST_P(ActivityPreviewJsonForms, WritesTheStageDefaultAndTheMoveForm)
{
    const JsonFormCase &c = GetParam();
    const ActivityPreviewItem item = ActivityPreviewItem::fromJson(Json::parse(c.json));
    // Late in the day on purpose: from 16:00 on 7 March to midnight on 10 March is less than three
    // full days, yet the config form must say 3.
    const DateTime now = localMoment(QDate(2025, 3, 7), QTime(16, 0));
    // Comparing the dumped text makes the order of keys part of the check. Parsing the expected
    // text first removes the line breaks and spaces of the table.
    EXPECT_EQ(item.toConfigJson(now).dump(), Json::parse(c.config).dump());
    EXPECT_EQ(item.toOverrideJson().dump(), Json::parse(c.override_).dump());
}

// The config form counts days_from_now afresh from the given moment, the override form keeps the
// item's own: 12 March gives 5 in one and the default 1 in the other. "9:30" is written as
// "09:30", and a midnight date without a time gets no "time" key. Participants turn the config
// rule into "specific_members", and the first of them becomes assigned_to in the override. A
// single assigned member appears only in the override, while the config keeps the rule, or
// "project_owner" if none was sent.
INSTANTIATE_TEST_SUITE_P(Forms, ActivityPreviewJsonForms,
    testing::Values(JsonFormCase { "midnightWithoutTimeHasNoTime",
                        R"({"scheduled_date":"2025-03-10","title":"Measure","days_from_now":3})",
                        R"({"activity_type":"appointment","title":"Measure","days_from_now":3,
                "initial_status":"unconfirmed","bump_enabled":false,"bump_check_time":"03:00",
                "bump_days":1,"assign_to":"project_owner"})",
                        R"({"title":"Measure","days_from_now":3,"activity_type":"appointment",
                "scheduled_date":"2025-03-10","initial_status":"unconfirmed","bump_enabled":false,
                "bump_check_time":"03:00","bump_days":1})" },
        JsonFormCase { "timeAndParticipants",
            R"({"scheduled_date":"2025-03-07","time":"9:30","activity_type":"measurement",
                "participant_ids":["u1","u2"],"assign_to":"salesperson"})",
            R"({"activity_type":"measurement","title":"","days_from_now":0,"time":"09:30",
                "initial_status":"unconfirmed","bump_enabled":false,"bump_check_time":"03:00",
                "bump_days":1,"assign_to":"specific_members","member_ids":["u1","u2"]})",
            R"({"title":"","days_from_now":1,"activity_type":"measurement",
                "scheduled_date":"2025-03-07","initial_status":"unconfirmed","bump_enabled":false,
                "bump_check_time":"03:00","bump_days":1,"time":"09:30","assigned_to":"u1",
                "participant_ids":["u1","u2"]})" },
        JsonFormCase { "assignedMemberAndRule",
            R"({"scheduled_date":"2025-03-12T14:05:00","assigned_to":"u9","assign_to":"salesperson"})",
            R"({"activity_type":"appointment","title":"","days_from_now":5,"time":"14:05",
                "initial_status":"unconfirmed","bump_enabled":false,"bump_check_time":"03:00",
                "bump_days":1,"assign_to":"salesperson"})",
            R"({"title":"","days_from_now":1,"activity_type":"appointment",
                "scheduled_date":"2025-03-12","initial_status":"unconfirmed","bump_enabled":false,
                "bump_check_time":"03:00","bump_days":1,"time":"14:05","assigned_to":"u9"})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NotificationPreviewRead, ChannelsAndRequiredMembers)
{
    const NotificationPreview preview = NotificationPreview::fromJson(Json::parse(
        R"({"type":"notify_client","previews":{"email":{"subject":"Hi","html":"<b>x</b>"}}})"));
    EXPECT_EQ(preview.channelText("email", "subject"), u"Hi"_s);
    // A channel that was not sent gives an empty text, so callers need no check for its presence.
    EXPECT_EQ(preview.channelText("push", "title"), QString());
    // outcomeOf runs the read and reports how it ended. "previews" is required, and a list in its
    // place is a Type failure, not an empty set of channels.
    EXPECT_EQ(outcomeOf([] { NotificationPreview::fromJson(Json::parse(R"({"type":"x"})")); }),
        Outcome::Missing);
    EXPECT_EQ(outcomeOf([] {
        NotificationPreview::fromJson(Json::parse(R"({"type":"x","previews":[]})"));
    }),
        Outcome::Type);
}

TEST(ProjectTravelInfoRead, LenientDistancesAndDefaults)
{
    // One distance is a number as text and is read as 12.5; the other is no number and becomes
    // none without failing the record.
    const ProjectTravelInfo travel = ProjectTravelInfo::fromJson(Json::parse(
        R"({"available":true,"duration_text":"25 min","distance_miles":"12.5","distance_km":"far"})"));
    EXPECT_TRUE(travel.available);
    EXPECT_EQ(travel.distanceMiles, 12.5);
    EXPECT_FALSE(travel.distanceKm);
    // With nothing sent, travel counts as not available.
    EXPECT_FALSE(ProjectTravelInfo::fromJson(Json::object()).available);
}

} // namespace stagetransitionpreviewtest
