/*
 * Checks how a settings reply in JSON becomes an SmsSettingsState, and what is then derived from
 * that state and from an event key. The replies are built in place and handed to fromReply, so no
 * server or window takes part. Single replies, withEvent and smsEventLook come first; then a table
 * of flag values goes through the same reader, followed by the lists and labels. Json is
 * ordered_json, which keeps object keys as inserted, and the checks on the order of events depend
 * on that.
 */
#include "presentation/features/settings/sms/sms_settings_state.h"

#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace smssettingsstatetest {

TEST(SmsSettingsState, AReplyReadsItsFlagsStrictlyAndKeepsTheEventOrder)
{
    // A braced list whose elements are all pairs led by a string becomes a JSON object, and a list
    // of plain strings an array. So "settings" and "available_events" are objects here, while
    // "events" is an array of one.
    const SmsSettingsState state = SmsSettingsState::fromReply(
        Json { { "settings",
                   { { "enabled", "true" }, { "events", { "quote_sent" } }, { "is_sandbox", 1 },
                       { "sandbox_verified_numbers", { "+15550100" } } } },
            { "available_events",
                { { "invoice_sent", "Invoice sent" }, { "quote_sent", "Quote sent" } } } });
    // The text "true" and the number 1 are not JSON booleans, so both flags read as off.
    EXPECT_FALSE(state.enabled);
    EXPECT_FALSE(state.isSandbox);
    EXPECT_TRUE(state.deliveryAvailable) << "missing reads as deliverable";
    EXPECT_EQ(state.enabledEvents, QStringList { u"quote_sent"_s });
    EXPECT_EQ(state.sandboxVerifiedNumbers, QStringList { u"+15550100"_s });
    ASSERT_EQ(state.availableEvents.size(), 2);
    EXPECT_EQ(state.availableEvents.first().first, u"invoice_sent"_s);

    EXPECT_FALSE(
        SmsSettingsState::fromReply(Json { { "settings", { { "delivery_available", false } } } })
            .deliveryAvailable);
}

TEST(SmsSettingsState, AnEventIsAddedOnceAndRemovedOnce)
{
    SmsSettingsState state;
    // The duplicate quote_sent shows how far a removal goes: only its first entry is taken out,
    // which leaves invoice_sent, quote_sent. Adding invoice_sent, already in the list, leaves all
    // three entries as they were.
    state.enabledEvents = { u"quote_sent"_s, u"invoice_sent"_s, u"quote_sent"_s };
    EXPECT_EQ(state.withEvent(u"invoice_sent"_s, true).enabledEvents, state.enabledEvents);
    EXPECT_EQ(state.withEvent(u"quote_sent"_s, false).enabledEvents,
        (QStringList { u"invoice_sent"_s, u"quote_sent"_s }));
    // A new event goes to the end, behind those already switched on.
    EXPECT_EQ(state.withEvent(u"contract_sent"_s, true).enabledEvents.last(), u"contract_sent"_s);
}

TEST(SmsSettingsState, AnEventOfNoKnownKeyIsLookedUpUnderItself)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // An unknown key still gets a general description and icon, and serves as its own trigger.
    const SmsEventLook unknown = smsEventLook(u"warranty_due"_s, l10n);
    EXPECT_EQ(unknown.description, u"SMS notification"_s);
    EXPECT_EQ(unknown.icon, u"notifications"_s);
    EXPECT_EQ(unknown.trigger, u"warranty_due"_s);
    // A known key can have a trigger that differs from it, so the two are not interchangeable.
    EXPECT_EQ(smsEventLook(u"review_invitation"_s, l10n).trigger, u"review_request"_s);
    EXPECT_EQ(smsEventLook(u"project_stage_changed"_s, l10n).trigger, u"stage_changed"_s);
}

} // namespace smssettingsstatetest

namespace smssettingsreadingtest {

// One row of the table: the settings object of a reply and the three flags expected from it. The
// name becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
struct ReadingCase {
    const char *name;
    Json settings;
    bool enabled;
    bool sandbox;
    bool deliverable;
};

class SmsSettingsReading : public testing::TestWithParam<ReadingCase> { };

// Only a true flag switches a thing on, and only a false one stops delivery.
TEST_P(SmsSettingsReading, TakesOnlyFlagsThatAreBooleans)
{
    const SmsSettingsState state
        = SmsSettingsState::fromReply(Json { { "settings", GetParam().settings } });
    EXPECT_EQ(state.enabled, GetParam().enabled);
    EXPECT_EQ(state.isSandbox, GetParam().sandbox);
    EXPECT_EQ(state.deliveryAvailable, GetParam().deliverable);
    // A flag of the wrong type falls back to its default and is not reported as an error.
    EXPECT_FALSE(state.error.has_value());
}

// A delivery flag that is null counts like a missing one and leaves delivery on; the text "true"
// leaves sending off.
INSTANTIATE_TEST_SUITE_P(Flags, SmsSettingsReading,
    testing::Values(ReadingCase { "NothingStored", Json::object(), false, false, true },
        ReadingCase {
            "OnInSandbox", Json { { "enabled", true }, { "is_sandbox", true } }, true, true, true },
        ReadingCase { "OnGivenAsText", Json { { "enabled", "true" } }, false, false, true },
        ReadingCase {
            "DeliveryNull", Json { { "delivery_available", nullptr } }, false, false, true },
        ReadingCase {
            "DeliveryStopped", Json { { "delivery_available", false } }, false, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SmsSettingsReading, KeepsTheEventsNumbersAndLabelsInTheBackendsOrder)
{
    // Sorted by key, the events would come as code, payment_received, stage_changed, and the third
    // label would be "Stage changed" instead of "7".
    const SmsSettingsState state = SmsSettingsState::fromReply(
        Json { { "settings",
                   { { "enabled", true }, { "events", { "stage_changed", "payment_received" } },
                       { "sandbox_verified_numbers", { "+15550100142" } } } },
            { "available_events",
                { { "stage_changed", "Stage changed" }, { "payment_received", "Payment received" },
                    { "code", 7 } } } });
    EXPECT_EQ(state.enabledEvents, (QStringList { u"stage_changed"_s, u"payment_received"_s }));
    EXPECT_EQ(state.sandboxVerifiedNumbers, QStringList { u"+15550100142"_s });
    ASSERT_EQ(state.availableEvents.size(), 3);
    EXPECT_EQ(state.availableEvents.at(1).second, u"Payment received"_s);
    EXPECT_EQ(state.availableEvents.at(2).second, u"7"_s) << "any value is told as text";
    // A reply without any of the expected keys is accepted and gives an empty list.
    EXPECT_TRUE(SmsSettingsState::fromReply(Json::object()).availableEvents.isEmpty());
}

} // namespace smssettingsreadingtest
