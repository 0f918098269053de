/*
 * Checks reading, writing and comparing of deadline reminders, and of the daily summary with its
 * five lists of project and quote lines. Reminder cases derive from one valid document through
 * reminderWith, and the table passes them to runReadCase. The summary tests call fromJson directly
 * and use outcomeOf where a failure is expected. Round trips then confirm that what is written can
 * be read again.
 */
#include "data/models/projects/deadline_reminder.h"

#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The doubled backslashes are JSON escapes within a raw string, so the parsed type holds single
// ones. Status and channels are left out to let the defaults case see what the reader supplies.
constexpr const char *kReminderJson = R"({"id":"r","company_id":"c",
    "remindable_type":"App\\Models\\Project","remindable_id":"p","type":"follow_up",
    "remind_date":"2024-05-01","title":"Call","message":"Call the client"})";

// The reminder above with members replaced or added.
std::string reminderWith(const char *changes)
{
    Json json = Json::parse(kReminderJson);
    // A null in changes stays in the document as a null member; that is how the cases for a
    // missing type and a missing title get their input.
    json.update(Json::parse(changes));
    return json.dump();
}

// The JSON is a std::string because reminderWith returns a temporary that no pointer in the table
// could outlive.
struct ReminderCase {
    const char *name;
    std::string json;
    Outcome outcome;
    testsupport::CaseCall<void(const DeadlineReminder &)> check = {};
};

class DeadlineReminderRead : public testing::TestWithParam<ReminderCase> { };

TEST_P(DeadlineReminderRead, ReadsOrFailsAsAgreed)
{
    const ReminderCase &c = GetParam();
    // The pointer from c_str() refers to the string inside the parameter, which lives longer than
    // this call.
    runReadCase(ReadCase<DeadlineReminder> { c.name, c.json.c_str(), c.outcome, c.check });
}

// A null status falls back to Pending, but a null type fails with Argument, as do an unknown
// status and the spelling followUp in place of follow_up. The user_id 12.9 is cut to 12, while the
// text "12" fails with Type.
INSTANTIATE_TEST_SUITE_P(Json, DeadlineReminderRead,
    testing::Values(ReminderCase { "defaults", kReminderJson, Outcome::Value,
                        [](const DeadlineReminder &r) {
                            EXPECT_EQ(r.type, ReminderType::FollowUp);
                            EXPECT_EQ(r.status, ReminderStatus::Pending);
                            // Absent channels give push and in_app, whereas an empty list sent on
                            // purpose stays empty in the next case.
                            EXPECT_EQ(r.channels, (QStringList { u"push"_s, u"in_app"_s }));
                            // A date without a zone is not taken as UTC, so it prints as midnight
                            // without a trailing Z.
                            EXPECT_FALSE(r.remindDate.isUtc());
                            EXPECT_EQ(r.remindDate.toIso8601(), u"2024-05-01T00:00:00.000"_s);
                        } },
        ReminderCase { "nullStatusAndEmptyChannels",
            reminderWith(R"({"status":null,"channels":[],"user_id":12.9})"), Outcome::Value,
            [](const DeadlineReminder &r) {
                EXPECT_EQ(r.status, ReminderStatus::Pending);
                EXPECT_TRUE(r.channels.isEmpty());
                EXPECT_EQ(r.userId, 12);
            } },
        ReminderCase { "remindable", reminderWith(R"({"remindable":{"id":"q","type":"quote",
            "total":1250,"valid_until":"2024-06-01T00:00:00Z"}})"),
            Outcome::Value,
            [](const DeadlineReminder &r) { EXPECT_EQ(r.remindable->total, 1250.0); } },
        ReminderCase { "unknownStatus", reminderWith(R"({"status":"queued"})"), Outcome::Argument },
        ReminderCase { "typeMissing", reminderWith(R"({"type":null})"), Outcome::Argument },
        ReminderCase {
            "typeGivenByValueName", reminderWith(R"({"type":"followUp"})"), Outcome::Argument },
        ReminderCase { "userIdAsText", reminderWith(R"({"user_id":"12"})"), Outcome::Type },
        ReminderCase {
            "remindDateNoDate", reminderWith(R"({"remind_date":"soon"})"), Outcome::Format },
        ReminderCase { "titleMissing", reminderWith(R"({"title":null})"), Outcome::Missing },
        ReminderCase {
            "channelNotAText", reminderWith(R"({"channels":["push",1]})"), Outcome::Type },
        ReminderCase { "remindableTotalAsText",
            reminderWith(R"({"remindable":{"id":"q","type":"quote","total":"1"}})"),
            Outcome::Type }),
    CaseName());

TEST(DeadlineReminder, WritesEveryKeyAndReadsBackEqual)
{
    const Json written = DeadlineReminder::fromJson(Json::parse(kReminderJson)).toJson();
    // Absent members are written as null, not dropped, so the count holds for a sparsely filled
    // reminder and changes when a key is added. As written is const, operator[] below needs the
    // key to exist.
    EXPECT_EQ(written.size(), 22u);
    EXPECT_EQ(written["remindable"], Json());
    // The input was the bare date 2024-05-01; writing adds the time part.
    EXPECT_EQ(written["remind_date"], Json("2024-05-01T00:00:00.000"));
    // Sets members that the base document lacks, recurrence and metadata among them. The temporary
    // string lives until the end of the full expression, so its c_str() is valid during the call.
    expectRoundTrip<DeadlineReminder>(reminderWith(R"({"type_label":"Follow up",
        "remind_time":"09:30","status":"failed","channels":["email"],"user_id":4,
        "sent_at":"2024-05-01T09:30:00Z","error_message":"bounced","is_recurring":true,
        "recurrence_rule":"FREQ=WEEKLY","recurrence_end_date":"2024-07-01","metadata":{"a":[1]},
        "remindable":{"id":"p","type":"project","title":"Kitchen","number":"P-1",
        "client_name":"Ana","stage":"design","status":"active",
        "deadline":"2024-05-10T00:00:00Z","valid_until":null,"total":null}})")
                                          .c_str());
}

TEST(DeadlineReminder, ChannelOrderCounts)
{
    // Both reminders hold the same two channels, and only their positions differ.
    const auto a
        = DeadlineReminder::fromJson(Json::parse(reminderWith(R"({"channels":["push","email"]})")));
    const auto b
        = DeadlineReminder::fromJson(Json::parse(reminderWith(R"({"channels":["email","push"]})")));
    EXPECT_NE(a, b);
    // Only the beginning of the text is pinned, so what follows the id may change freely.
    EXPECT_TRUE(a.toText().startsWith(u"DeadlineReminder(id: r"_s));
}

TEST(DailySummary, ReadsLinesAndFailsWhollyOnOneBadLine)
{
    // Deadlines in the summary stay plain text, so "not a date" is accepted here, unlike a
    // reminder's remind_date. The 2.7 days are cut to 2, and a negative count such as -3 is kept.
    const auto summary = DailySummary::fromJson(Json::parse(R"({"overdue_projects":[
        {"id":"p","title":"T","client":"C","deadline":"not a date","days_overdue":2.7}],
        "expiring_quotes":[{"id":"q","client":"C","days_until":-3}]})"));
    EXPECT_EQ(summary.overdueProjects[0].deadline, u"not a date"_s);
    EXPECT_EQ(summary.overdueProjects[0].daysOverdue, 2);
    EXPECT_EQ(summary.expiringQuotes[0].daysUntil, -3);
    EXPECT_EQ(summary.expiringQuotes[0].total, 0.0);
    // A missing total becomes 0.0 and must be written as a real, not as the integer 0.
    EXPECT_TRUE(summary.expiringQuotes[0].toJson()["total"].is_number_float());

    // This line has no client, and that fails the whole summary with Missing instead of skipping
    // the line.
    EXPECT_EQ(outcomeOf([] {
        DailySummary::fromJson(Json::parse(R"({"upcoming_projects":[{"id":"p","title":"T"}]})"));
    }),
        Outcome::Missing);
    // A total sent as the text "9" is not converted but fails with Type, and so does an object
    // where a list belongs.
    EXPECT_EQ(outcomeOf([] {
        DailySummary::fromJson(
            Json::parse(R"({"quotes_needing_followup":[{"id":"q","client":"C","total":"9"}]})"));
    }),
        Outcome::Type);
    EXPECT_EQ(outcomeOf([] { DailySummary::fromJson(Json::parse(R"({"expiring_quotes":{}})")); }),
        Outcome::Type);
}

TEST(DailySummary, WritesFiveListsAndReadsBackEqual)
{
    // An empty document still writes all five lists, as empty ones.
    EXPECT_EQ(DailySummary::fromJson(Json::object()).toJson(),
        Json::parse(R"({"overdue_projects":[],"due_today_projects":[],"upcoming_projects":[],
            "expiring_quotes":[],"quotes_needing_followup":[]})"));
    // The project line pairs a null days_overdue with a days_until of 0, so both an absent count
    // and a zero pass through the round trip.
    expectRoundTrip<DailySummary>(R"({"due_today_projects":[{"id":"p","title":"T","client":"C",
        "deadline":"2024-05-01","days_overdue":null,"days_until":0}],
        "quotes_needing_followup":[{"id":"q","number":"Q-1","client":"C","total":99.5,
        "valid_until":"2024-06-01","sent_at":"2024-05-01","days_until":5,
        "days_without_response":7}]})");
}

} // namespace
