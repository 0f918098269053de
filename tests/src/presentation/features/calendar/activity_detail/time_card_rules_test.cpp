/*
 * Checks the texts and tones of the time card as plain functions: the badge, the timeline rows,
 * the spans and the comparison of worked with planned time. Activities come from a minimal
 * scheduled job in JSON, with each case's fields laid over it. The expected texts are English, and
 * the timeline is given its zone explicitly, so the results do not depend on the machine's
 * settings.
 */
#include "presentation/features/calendar/activity_detail/time_card_rules.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The changes overwrite base fields of the same name, so a case can replace the status. A null
// among them is kept as a null value, which the comparison test uses for a job without a planned
// length.
ScheduledActivity activityWith(const Json &changes)
{
    Json json { { "id", "7" }, { "company_id", "1" }, { "type", "install" },
        { "status", "scheduled" }, { "scheduled_date", "2026-03-02" } };
    json.update(changes);
    return ScheduledActivity::fromJson(json);
}

const AppLocalizations kEnglish { QLocale(QLocale::English) };

// The fields are laid over the scheduled job, so a case with none shows the badge of a job not yet
// started.
struct BadgeCase {
    const char *name;
    Json fields;
    const char *text;
    TimeCardTone tone;
};

class TimeCardBadgeStates : public testing::TestWithParam<BadgeCase> { };

TEST_P(TimeCardBadgeStates, NameWhereTheJobStands)
{
    const BadgeCase &c = GetParam();
    const TimeCardBadge badge = timeCardBadge(kEnglish, activityWith(c.fields));
    EXPECT_EQ(badge.text, QString::fromUtf8(c.text));
    EXPECT_EQ(badge.tone, c.tone);
}

const char *const kIn = "2026-03-02T09:00:00Z";
const char *const kOut = "2026-03-02T11:00:00Z";
const char *const kPaused = "2026-03-02T10:00:00Z";

// Several facts can hold at once, and the cases fix which one wins. Cancelled beats a check-in and
// a pause, and a completed status beats a pause still open. A check-out reads Completed even while
// the status is in progress, but with the Info tone rather than Success.
INSTANTIATE_TEST_SUITE_P(Cases, TimeCardBadgeStates,
    testing::Values(
        BadgeCase { "notStarted", Json::object(), "Not started", TimeCardTone::Neutral },
        BadgeCase {
            "travelling", { { "travel_started_at", kIn } }, "In transit", TimeCardTone::Attention },
        BadgeCase { "onSite", { { "status", "in_progress" }, { "checked_in_at", kIn } },
            "In Progress", TimeCardTone::Success },
        BadgeCase { "paused",
            { { "status", "in_progress" }, { "checked_in_at", kIn }, { "paused_at", kPaused } },
            "Job paused", TimeCardTone::Warning },
        BadgeCase { "checkedOut",
            { { "status", "in_progress" }, { "checked_in_at", kIn }, { "checked_out_at", kOut } },
            "Completed", TimeCardTone::Info },
        BadgeCase { "completedWhilePaused",
            { { "status", "completed" }, { "checked_in_at", kIn }, { "paused_at", kPaused } },
            "Completed", TimeCardTone::Success },
        BadgeCase { "cancelledOnSite", { { "status", "cancelled" }, { "checked_in_at", kIn } },
            "Cancelled", TimeCardTone::Neutral },
        BadgeCase { "cancelledWhilePaused",
            { { "status", "cancelled" }, { "checked_in_at", kIn }, { "paused_at", kPaused } },
            "Cancelled", TimeCardTone::Neutral }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TimeCardTimeline, ListsWhatHappenedInTheUsersZoneOnTheDayClock)
{
    // The zone used below is three hours behind UTC on these days. The check-out at 00:30 on 3
    // March is therefore 21:30 on 2 March, and only the time of day is shown. The 3660 paused
    // seconds make 1h 01m.
    const ScheduledActivity day = activityWith({ { "status", "in_progress" },
        { "travel_started_at", "2026-03-02T11:40:00Z" }, { "arrived_at", "2026-03-02T12:25:00Z" },
        { "travel_duration_minutes", 45 }, { "checked_in_at", "2026-03-02T12:30:00Z" },
        { "checked_out_at", "2026-03-03T00:30:00Z" }, { "total_paused_seconds", 3660 } });
    QStringList shown;
    // Each row is flattened to one text, with the line below it after a slash, so that order,
    // labels and values are checked in a single comparison.
    for (const TimeCardRow &row :
        timeCardRows(kEnglish, day, QTimeZone(QByteArrayLiteral("America/Sao_Paulo"))))
        shown.append(
            row.label + u" "_s + row.value + (row.below.isEmpty() ? u""_s : u" / "_s) + row.below);
    EXPECT_EQ(shown,
        QStringList({ u"Travel start 08:40"_s, u"Arrived at location 09:25 / Travel time: 45 min"_s,
            u"Check-in 09:30"_s, u"Check-out 21:30"_s, u"Total break time 1h 01m"_s }));
    // A job on which nothing has happened yet has no rows at all.
    EXPECT_TRUE(timeCardRows(kEnglish, activityWith(Json::object()), QTimeZone::utc()).isEmpty());
}

TEST(TimeCardTimeline, WritesSpansAsTheCrewReadsThem)
{
    // The two largest units are written and the smaller one is padded to two digits, so 61 gives
    // 1m 01s. Seconds drop out once there are hours, and a negative span is shown as zero.
    for (const auto &[seconds, text] : { std::pair { 59, "59s" }, std::pair { 61, "1m 01s" },
             std::pair { 3660, "1h 01m" }, std::pair { -5, "0s" } })
        EXPECT_EQ(timeCardSeconds(seconds), QString::fromUtf8(text)) << seconds;
    // Whole minutes have a wording of their own: a full hour drops its minutes, and 72 becomes 1h
    // 12min without padding.
    for (const auto &[minutes, text] : { std::pair { 0, "0min" }, std::pair { 45, "45min" },
             std::pair { 60, "1h" }, std::pair { 72, "1h 12min" } })
        EXPECT_EQ(timeCardMinutes(minutes), QString::fromUtf8(text)) << minutes;
}

TEST(TimeCardTimeline, ComparesWorkedWithPlannedAfterTheCheckOut)
{
    struct Case {
        // Held as JSON rather than a number so that one case can pass null.
        Json planned; // duration_minutes
        int actual;
        const char *text;
        const char *difference;
        TimeCardTone tone;
    };
    // Against 60 planned minutes, 72 worked still counts as a success and 73 turns to a warning.
    // Finishing early, 45 of 90, is a success as well. Without a plan only the duration is
    // written.
    for (const Case &c : {
             Case { 60, 72, "1h 12min / 1h estimated", "(+12min)", TimeCardTone::Success },
             Case { 60, 73, "1h 13min / 1h estimated", "(+13min)", TimeCardTone::Warning },
             Case { 90, 45, "45min / 1h 30min estimated", "(-45min)", TimeCardTone::Success },
             Case { 60, 60, "1h / 1h estimated", "", TimeCardTone::Success },
             Case { nullptr, 72, "Duration: 1h 12min", "", TimeCardTone::Success },
         }) {
        SCOPED_TRACE(c.text);
        // The check-in and check-out are two hours apart in each case, yet the texts follow
        // actual_duration_minutes: the stored length is used, not the span between the two times.
        const auto shown = timeCardComparison(kEnglish,
            activityWith({ { "checked_in_at", kIn }, { "checked_out_at", kOut },
                { "duration_minutes", c.planned }, { "actual_duration_minutes", c.actual } }));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text, QString::fromUtf8(c.text));
        EXPECT_EQ(shown->difference, QString::fromUtf8(c.difference));
        EXPECT_EQ(shown->tone, c.tone);
    }
    // Before the check-out there is nothing to compare, so no value is returned.
    EXPECT_FALSE(timeCardComparison(kEnglish, activityWith({ { "checked_in_at", kIn } })));
}

} // namespace
