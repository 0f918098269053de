/*
 * Tests the logic behind the gateway sheet without showing it: reading a typed fee rate, opening
 * the sheet from a stored record, building the body to save, and wording the result of a
 * connection test. The path is record to values, edits on the values, then record and values
 * together to a body. The record decides which settings may be sent, the values decide what they
 * hold, and an unreadable fee refuses the body as a whole.
 */
#include "presentation/features/settings/payments/gateways/gateway_sheet_body.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace gatewaysheetbodytest {

using Json = nlohmann::ordered_json;

// A rate of nullopt means that the text is refused.
struct RateCase {
    const char *name;
    QString typed;
    std::optional<double> rate;
};

class FeeRate : public testing::TestWithParam<RateCase> { };

// A card fee program charges from 0 to 3 %: a rate outside that or no number at all is refused,
// never saved as 3 nor clamped.
TEST_P(FeeRate, IsReadWithEitherDecimalMarkAndRefusedOutsideZeroToThree)
{
    EXPECT_EQ(readGatewayFeeRate(GetParam().typed), GetParam().rate);
}

// Both ends of the range are allowed: 0 and 3 pass, 3.01 and -0,5 don't. The results are compared
// exactly, which works because 2.5 and 1.75 have exact binary forms.
INSTANTIATE_TEST_SUITE_P(Rates, FeeRate,
    testing::Values(RateCase { "decimalComma", u"2,5"_s, 2.5 },
        RateCase { "decimalPoint", u"2.5"_s, 2.5 }, RateCase { "blanksAround", u" 1,75 "_s, 1.75 },
        RateCase { "ceiling", u"3"_s, 3.0 }, RateCase { "nothing", u"0"_s, 0.0 },
        RateCase { "justAboveTheCeiling", u"3.01"_s, std::nullopt },
        RateCase { "seven", u"7"_s, std::nullopt },
        RateCase { "negative", u"-0,5"_s, std::nullopt }, RateCase { "empty", u""_s, std::nullopt },
        RateCase { "words", u"three"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A configured gateway is also active here, so "is_active" in an expected body is true unless an
// edit or an unconfigured record says otherwise. The ach and surcharge flags say what the gateway
// offers, not what is switched on; that comes from the settings.
PaymentGatewayConfig gateway(
    const QString &key, bool configured, bool ach, bool surcharge, Json settings = Json::object())
{
    PaymentGatewayConfig config;
    config.gateway = key;
    config.isConfigured = configured;
    config.isActive = configured;
    config.achOptIn = ach;
    config.supportsSurcharge = surcharge;
    config.environment = u"production"_s;
    config.settings = OpaqueJson(std::move(settings));
    return config;
}

struct BodyCase {
    const char *name;
    PaymentGatewayConfig gateway;
    // Stands for what the user changes after the sheet has opened with the record's values.
    std::function<void(GatewaySheetValues &)> edit;
    const char *body; // null: refused
};

class SaveBody : public testing::TestWithParam<BodyCase> { };

TEST_P(SaveBody, HoldsWhatTheGatewayOffersAndWhatWasTyped)
{
    const BodyCase &c = GetParam();
    // The order matters: the values start from the record, are edited, and are then weighed
    // against the same record.
    GatewaySheetValues values = gatewaySheetValuesOf(c.gateway);
    c.edit(values);
    const std::optional<Json> body = gatewaySaveBody(c.gateway, values);
    if (!c.body) {
        // The streamed dump runs only when the check fails, which is when there is a body to
        // print.
        EXPECT_FALSE(body.has_value()) << body->dump();
        return;
    }
    ASSERT_TRUE(body.has_value());
    // Parsing and dumping the expected text again removes differences in spacing. Json is the
    // ordered kind, so the order of the keys has to match too.
    EXPECT_EQ(body->dump(), Json::parse(c.body).dump());
}

// The mode differs from the default "surcharge", so a body that lost the stored program would show
// it.
const Json kFee { { "surcharge_enabled", true }, { "surcharge_rate", 2.5 },
    { "surcharge_mode", "dual_pricing" } };

// An accepted body carries is_active, is_default and environment. Credentials are added only when
// some key was typed, and settings only when the gateway offers bank payments or a fee.
INSTANTIATE_TEST_SUITE_P(Bodies, SaveBody,
    testing::Values(BodyCase { "keysLeftEmptyAreNotSent", gateway(u"stripe"_s, true, false, false),
                        [](GatewaySheetValues &v) { v.environment = u"sandbox"_s; },
                        R"({"is_active":true,"is_default":false,"environment":"sandbox"})" },
        BodyCase { "keysTrimmedBlankOnesLeftOut", gateway(u"stripe"_s, false, false, false),
            [](GatewaySheetValues &v) {
                // A key of blanks alone is left out instead of being sent as an empty text; the
                // other loses its surrounding spaces and line break.
                v.credentials = { { u"publishable_key"_s, u"   "_s },
                    { u"secret_key"_s, u"  sk_test_4eC39HqLyjWD \n"_s } };
            },
            R"({"is_active":false,"is_default":false,"environment":"production",)"
            R"("credentials":{"secret_key":"sk_test_4eC39HqLyjWD"}})" },
        BodyCase { "bankPaymentsOnly", gateway(u"square"_s, true, true, false),
            [](GatewaySheetValues &v) { v.achEnabled = true; },
            R"({"is_active":true,"is_default":false,"environment":"production",)"
            R"("settings":{"ach_enabled":true}})" },
        BodyCase { "feeTypedWithAComma", gateway(u"fluidpay"_s, true, true, true),
            [](GatewaySheetValues &v) {
                // The typed "2,5" is sent as the number 2.5. Bank payments are offered but off, so
                // ach_enabled goes out as false, and with no stored program the mode is
                // "surcharge".
                v.surchargeEnabled = true;
                v.feeRateText = u"2,5"_s;
                v.isDefault = true;
            },
            R"({"is_active":true,"is_default":true,"environment":"production","settings":)"
            R"({"ach_enabled":false,"surcharge_enabled":true,"surcharge_rate":2.5,)"
            R"("surcharge_mode":"surcharge"}})" },
        BodyCase { "storedFeeSentAgainWithItsProgram", gateway(u"finix"_s, true, false, true, kFee),
            [](GatewaySheetValues &) {},
            R"({"is_active":true,"is_default":false,"environment":"production","settings":)"
            R"({"surcharge_enabled":true,"surcharge_rate":2.5,"surcharge_mode":"dual_pricing"}})" },
        BodyCase { "feeAboveThreeRefused", gateway(u"fluidpay"_s, true, false, true),
            [](GatewaySheetValues &v) {
                // The rest of the sheet is valid, yet nothing is built: one bad fee stops the
                // whole save.
                v.surchargeEnabled = true;
                v.feeRateText = u"7"_s;
            },
            nullptr },
        BodyCase { "emptyFeeRefused", gateway(u"fluidpay"_s, true, false, true),
            [](GatewaySheetValues &v) {
                // The field has to be emptied here because it opens with "3" when no rate is
                // stored. Clearing it must not bring that default back.
                v.surchargeEnabled = true;
                v.feeRateText = QString();
            },
            nullptr },
        // Off, the fee field is hidden: what it holds is not judged, and the stored rate stays.
        BodyCase { "unreadableFeeWhileOffKeepsTheStoredOne",
            gateway(u"helcim"_s, true, false, true),
            [](GatewaySheetValues &v) { v.feeRateText = u"x"_s; },
            R"({"is_active":true,"is_default":false,"environment":"production","settings":)"
            R"({"surcharge_enabled":false,"surcharge_mode":"surcharge"}})" },
        BodyCase { "unknownGatewaySendsNoKeys", gateway(u"bitpay"_s, false, false, false),
            [](GatewaySheetValues &v) { v.isActive = true; },
            R"({"is_active":true,"is_default":false,"environment":"production"})" }),
    [](const auto &info) { return std::string(info.param.name); });

// Key fields open empty even for a configured gateway, which is why empty ones are left out of the
// body: saving an untouched sheet then sends no blank keys.
TEST(GatewaySheetOpening, StartsFromTheRecordWithEveryKeyFieldEmpty)
{
    const GatewaySheetValues stored
        = gatewaySheetValuesOf(gateway(u"finix"_s, true, false, true, kFee));
    EXPECT_TRUE(stored.surchargeEnabled);
    EXPECT_EQ(stored.surchargeMode, u"dual_pricing"_s);
    // The stored number becomes text with a decimal point, which the rate reader accepts again on
    // saving.
    EXPECT_EQ(stored.feeRateText, u"2.5"_s);
    ASSERT_EQ(stored.credentials.size(), 5);
    EXPECT_EQ(stored.credentials.first(), std::pair(u"username"_s, QString()));

    // Without stored settings the fee is off, but its program and rate are already filled in, with
    // the rate at the ceiling of 3. This gateway has no key fields at all.
    const GatewaySheetValues bare
        = gatewaySheetValuesOf(gateway(u"quickbooks"_s, false, false, true));
    EXPECT_FALSE(bare.surchargeEnabled);
    EXPECT_EQ(bare.surchargeMode, u"surcharge"_s);
    EXPECT_EQ(bare.feeRateText, u"3"_s);
    EXPECT_TRUE(bare.credentials.isEmpty());
}

// An answer of nullopt stands for a test that brought no reply.
struct LineCase {
    const char *name;
    std::optional<Json> answer;
    QString text;
    bool passed;
};

class TestLine : public testing::TestWithParam<LineCase> { };

TEST_P(TestLine, TellsThePassOrTheFailureWithTheBackendsWords)
{
    const GatewayTestLine line = gatewayTestLine(AppLocalizations(u"en"_s), GetParam().answer);
    EXPECT_EQ(line.text, GetParam().text);
    EXPECT_EQ(line.passed, GetParam().passed);
}

// A pass needs is_configured to be the JSON value true; the text "true" counts as a failure. The
// backend's message replaces the standard wording in both outcomes, and only the mark in front of
// it tells them apart.
INSTANTIATE_TEST_SUITE_P(Answers, TestLine,
    testing::Values(LineCase { "passedWithoutMessage", Json { { "is_configured", true } },
                        u"✓ Connection successful"_s, true },
        LineCase { "passedWithMessage",
            Json { { "is_configured", true }, { "message", "Keys accepted" } },
            u"✓ Keys accepted"_s, true },
        LineCase { "failedWithMessage",
            Json {
                { "is_configured", false }, { "message", "The secret_key is not a sandbox key." } },
            u"✗ The secret_key is not a sandbox key."_s, false },
        LineCase { "passedOnlyWhenTrueItself", Json { { "is_configured", "true" } },
            u"✗ Connection failed"_s, false },
        LineCase { "notAsked", std::nullopt, u"✗ Connection failed"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace gatewaysheetbodytest
