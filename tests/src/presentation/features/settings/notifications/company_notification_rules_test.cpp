/*
 * Checks the rules that turn a company's stored notification document into what the page shows,
 * and a click into the partial document that is sent. The rules are called directly on small JSON
 * values, with no window and no backend. Reading must stand any shape of document, falling back to
 * defaults entry by entry. A change is built from the stored entry with its defaults filled in,
 * and applying it to the stored document gives the local copy the page goes on showing.
 */
#include "presentation/features/settings/notifications/company_notification_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace rules = companynotifications;
using Json = rules::Json;

namespace companynotificationrulestest {

// A key with a type names an entry one level below its group, here activity_notifications, then
// stage_changed.
const rules::TypeKey kStage { rules::activityGroup, u"stage_changed"_s };
// A key without a type stands for the group itself: the deadline entry holds enabled, channels and
// days_before directly under deadline_reminders.
const rules::TypeKey kDeadline { rules::deadlineGroup, {} };

// One stored document with the three values read from it. The lists are compared in order, so a
// reader that sorted or dropped items would fail.
struct ReadingCase {
    const char *name;
    Json document;
    bool enabled;
    QStringList channels;
    QList<int> daysBefore;
};

class Reading : public testing::TestWithParam<ReadingCase> { };

// What the stage row and the deadline chips show of a document that may hold anything.
TEST_P(Reading, ShowsTheStoredEntryOrItsDefault)
{
    const ReadingCase &c = GetParam();
    EXPECT_EQ(rules::enabledOf(c.document, kStage), c.enabled);
    EXPECT_EQ(rules::channelsOf(c.document, kStage), c.channels);
    EXPECT_EQ(rules::daysBefore(c.document), c.daysBefore);
}

// Only a JSON false turns an entry off; the text "false" leaves it on. An empty channel list is a
// real choice and stays empty, while a missing one or a plain text gives push and in_app. Day
// items are converted one by one and keep their places: "5" becomes 5, "soon" and 2.5 become 0,
// and 14 stays, which gives 5, 0, 0, 14. An empty day list stays empty too and does not bring back
// 7, 3, 1, 0.
INSTANTIATE_TEST_SUITE_P(CompanyNotificationRules, Reading,
    testing::Values(
        ReadingCase { "empty", Json::object(), true, { u"push"_s, u"in_app"_s }, { 7, 3, 1, 0 } },
        ReadingCase { "groupNotAnObject",
            Json { { "activity_notifications", "off" }, { "deadline_reminders", 3 } }, true,
            { u"push"_s, u"in_app"_s }, { 7, 3, 1, 0 } },
        ReadingCase { "enabledOnlyFalseIsOff",
            Json { { "activity_notifications",
                { { "stage_changed",
                    { { "enabled", "false" }, { "channels", Json::array() } } } } } },
            true, {}, { 7, 3, 1, 0 } },
        ReadingCase { "storedOff",
            Json { { "activity_notifications",
                { { "stage_changed", { { "enabled", false }, { "channels", { "email" } } } } } } },
            false, { u"email"_s }, { 7, 3, 1, 0 } },
        ReadingCase { "channelsNotAList",
            Json { { "activity_notifications",
                { { "stage_changed", { { "channels", "email" } } } } } },
            true, { u"push"_s, u"in_app"_s }, { 7, 3, 1, 0 } },
        ReadingCase { "dayItemsAsTextAndNonsense",
            Json { { "deadline_reminders", { { "days_before", { "5", "soon", 2.5, 14 } } } } },
            true, { u"push"_s, u"in_app"_s }, { 5, 0, 0, 14 } },
        ReadingCase { "everyDayRemoved",
            Json { { "deadline_reminders", { { "days_before", Json::array() } } } }, true,
            { u"push"_s, u"in_app"_s }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

// The change is a function of the stored document, so that cases calling different rules can share
// one test body. The cases for client reminders and schedules ignore their argument.
struct ChangeCase {
    const char *name;
    Json document;
    std::function<Json(const Json &)> change;
    Json sent;
};

class PartialDocument : public testing::TestWithParam<ChangeCase> { };

// Each control sends only the entry it changed, whole, for the backend to merge.
TEST_P(PartialDocument, NamesOnlyTheChangedEntry)
{
    const ChangeCase &c = GetParam();
    EXPECT_EQ(c.change(c.document), c.sent);
}

// Ticking email on an empty document sends push, in_app and email, since the defaults are filled
// in before the channel is added. Unticking in_app from in_app and email leaves email and the
// stored enabled false, and activity_assigned is not sent at all. A day change is a toggle: 14 is
// absent and is put in front of 7, 3, 1, 0, while 1 is present in 5, 1 and is taken out, leaving
// 5.
INSTANTIATE_TEST_SUITE_P(CompanyNotificationRules, PartialDocument,
    testing::Values(
        ChangeCase { "emailTickedOnDefaults", Json::object(),
            [](const Json &d) { return rules::channelChange(d, kStage, u"email"_s, true); },
            Json { { "activity_notifications",
                { { "stage_changed",
                    { { "enabled", true },
                        { "channels", { "push", "in_app", "email" } } } } } } } },
        ChangeCase { "inAppUntickedKeepsTheStoredOrder",
            Json { { "activity_notifications",
                { { "stage_changed",
                      { { "enabled", false }, { "channels", { "in_app", "email" } } } },
                    { "activity_assigned", { { "channels", { "push" } } } } } } },
            [](const Json &d) { return rules::channelChange(d, kStage, u"in_app"_s, false); },
            Json { { "activity_notifications",
                { { "stage_changed",
                    { { "enabled", false }, { "channels", { "email" } } } } } } } },
        ChangeCase { "deadlineChannelCarriesTheDays", Json::object(),
            [](const Json &d) { return rules::channelChange(d, kDeadline, u"push"_s, false); },
            Json { { "deadline_reminders",
                { { "enabled", true }, { "channels", { "in_app" } },
                    { "days_before", { 7, 3, 1, 0 } } } } } },
        ChangeCase { "dayAddedLargestFirst", Json::object(),
            [](const Json &d) { return rules::deadlineDayChange(d, 14); },
            Json { { "deadline_reminders",
                { { "enabled", true }, { "channels", { "push", "in_app" } },
                    { "days_before", { 14, 7, 3, 1, 0 } } } } } },
        ChangeCase { "dayWithoutAChipStays",
            Json { { "deadline_reminders",
                { { "days_before", { 5, 1 } }, { "channels", { "email" } } } } },
            [](const Json &d) { return rules::deadlineDayChange(d, 1); },
            Json { { "deadline_reminders",
                { { "enabled", true }, { "channels", { "email" } },
                    { "days_before", { 5 } } } } } },
        ChangeCase { "clientReminders", Json::object(),
            [](const Json &) { return rules::clientRemindersChange(false); },
            Json { { "client_activity_reminders", false } } },
        ChangeCase { "scheduleDaysAscending", Json::object(),
            [](const Json &) {
                // The days are given as 7, -3, 0 and must be sent as -3, 0, 7. Deadline days run
                // the other way, largest first.
                return rules::scheduleChange(rules::invoiceReminders, true, { 7, -3, 0 });
            },
            Json { { "client_invoice_reminders",
                { { "enabled", true }, { "days", { -3, 0, 7 } } } } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompanyNotificationRules, TheLocalCopyKeepsTheGroupsOtherTypes)
{
    const Json stored { { "activity_notifications",
                            { { "activity_assigned", { { "channels", { "email" } } } },
                                { "stage_changed", { { "channels", { "push" } } } } } },
        { "payment_received", { { "enabled", true } } } };
    // The change names stage_changed alone, so a merge that replaced the whole activity group
    // would lose activity_assigned.
    const Json change = rules::channelChange(stored, kStage, u"push"_s, false);
    const Json shown = rules::applied(stored, change);
    EXPECT_EQ(
        shown["activity_notifications"]["activity_assigned"]["channels"], Json::array({ "email" }));
    // Removing the only channel must leave an empty list. Were the member dropped instead, the
    // next reading would show the default channels again.
    EXPECT_EQ(shown["activity_notifications"]["stage_changed"]["channels"], Json::array());
    EXPECT_EQ(shown["payment_received"]["enabled"], true);
}

TEST(CompanyNotificationRules, AScheduleShowsItsStoredDaysAmongTheOffered)
{
    const Json stored { { "client_quote_follow_ups",
        { { "enabled", "yes" }, { "days", { 4, 1 } } } } };
    // The text "yes" counts as on, as only false is off, and the days keep their stored order 4,
    // 1.
    const rules::Schedule schedule = rules::scheduleOf(stored, rules::quoteFollowUps);
    EXPECT_TRUE(schedule.enabled);
    EXPECT_EQ(schedule.days, (QList<int> { 4, 1 }));
    // The stored day 4 is not among those offered, so it gets a chip of its own in its sorted
    // place; 1 is in both lists and appears once.
    EXPECT_EQ(
        rules::scheduleChips({ 1, 2, 3, 5, 7 }, schedule.days), (QList<int> { 1, 2, 3, 4, 5, 7 }));
    EXPECT_FALSE(rules::scheduleOf(
        Json { { "client_invoice_reminders", { { "enabled", false } } } }, rules::invoiceReminders)
                     .enabled);
    // Unlike the deadline days, a schedule that is not stored has no default days.
    EXPECT_TRUE(rules::scheduleOf(Json::object(), rules::invoiceReminders).days.isEmpty());
}

} // namespace companynotificationrulestest
