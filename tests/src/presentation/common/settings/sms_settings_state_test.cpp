/*
 * Feeds JSON replies to SmsSettingsState::fromJson and checks the state that comes out. The
 * parameterized suite wraps one settings object per case and compares the three flags; the plain
 * test passes a fuller reply and checks the lists and their order. No server or container takes
 * part, because parsing is a static call on a JSON value.
 */
#include "presentation/common/settings/sms_settings_provider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace smssettingsstatetest {

struct ReadingCase {
    const char *name;
    Json settings;
    bool enabled;
    bool sandbox;
    // Starts from true, unlike the other two flags: a missing key or a null leaves it true.
    bool deliverable;
};

class SmsSettingsReading : public testing::TestWithParam<ReadingCase> { };

// Only a true flag switches a thing on, and only a false one stops delivery.
TEST_P(SmsSettingsReading, TakesOnlyFlagsThatAreBooleans)
{
    const SmsSettingsState state
        = SmsSettingsState::fromJson(Json { { "settings", GetParam().settings } });
    EXPECT_EQ(state.enabled, GetParam().enabled);
    EXPECT_EQ(state.isSandbox, GetParam().sandbox);
    EXPECT_EQ(state.deliveryAvailable, GetParam().deliverable);
    EXPECT_FALSE(state.error.has_value());
}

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
    // ordered_json keeps the keys as written here. A sorting JSON type would put "code" first and
    // "Stage changed" at index 2, so the checks by index rely on this type.
    const SmsSettingsState state = SmsSettingsState::fromJson(
        Json { { "settings",
                   { { "enabled", true }, { "events", { "stage_changed", "payment_received" } },
                       { "sandbox_verified_numbers", { "+15550100142" } } } },
            { "available_events",
                { { "stage_changed", "Stage changed" }, { "payment_received", "Payment received" },
                    { "code", 7 } } } });
    EXPECT_EQ(state.enabledEvents, (QStringList { u"stage_changed"_s, u"payment_received"_s }));
    EXPECT_EQ(state.sandboxVerifiedNumbers, QStringList { u"+15550100142"_s });
    // Asserted rather than expected, because the at() calls below need three entries.
    ASSERT_EQ(state.availableEvents.size(), 3);
    EXPECT_EQ(state.availableEvents.at(1).second, u"Payment received"_s);
    EXPECT_EQ(state.availableEvents.at(2).second, u"7"_s) << "any value is told as text";
    // A reply without the key gives an empty list, not an error.
    EXPECT_TRUE(SmsSettingsState::fromJson(Json::object()).availableEvents.isEmpty());
}

} // namespace smssettingsstatetest
