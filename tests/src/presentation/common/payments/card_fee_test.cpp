/*
 * Checks how the card fee is worded, how the company's default fee is drawn from its payment
 * gateways, and how the notice and the override field present it. The first two are plain
 * functions tested with tables of cases. The view tests replace the gateway provider with a fixed
 * list, build the widgets over the same container and let the read and the queued work finish
 * before looking at them. The provider has to be replaced before a widget is built.
 */
#include "presentation/common/payments/card_fee_notice.h"

#include "presentation/common/payments/payment_settings_provider.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"

#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "payment_fixture.h"

#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace cardfeetest {

using paymentfixture::Json;

struct RateCase {
    const char *name;
    double rate;
    QString text;
};

class RateText : public testing::TestWithParam<RateCase> { };

// The number must carry no trailing zeros: 4.0 reads as 4 and 3.5 as 3.5, not 3.50.
TEST_P(RateText, WholeRatesWithoutDecimalsOthersShortest)
{
    EXPECT_EQ(cardFeeRateText(GetParam().rate), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rates, RateText,
    testing::Values(RateCase { "whole", 3, u"3"_s }, RateCase { "wholeWithPoint", 4.0, u"4"_s },
        RateCase { "half", 3.5, u"3.5"_s }, RateCase { "twoDecimals", 2.99, u"2.99"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The four flags follow the order surcharge, configured, active, default. Without settings the
// gateway gets an empty object, which leaves the mode and the rate to their fallbacks.
PaymentGatewayConfig gateway(
    bool surcharge, bool configured, bool active, bool isDefault, Json settings = Json::object())
{
    PaymentGatewayConfig config;
    config.gateway = u"stripe"_s;
    config.supportsSurcharge = surcharge;
    config.isConfigured = configured;
    config.isActive = active;
    config.isDefault = isDefault;
    config.settings = OpaqueJson(settings);
    return config;
}

struct DefaultCase {
    const char *name;
    QList<PaymentGatewayConfig> gateways;
    // Empty when no gateway can take a surcharge. That differs from a fee that is present but
    // switched off.
    std::optional<CardFeeDefault> fee;
};

class CompanyDefault : public testing::TestWithParam<DefaultCase> { };

TEST_P(CompanyDefault, ComesFromTheDefaultCapableGateway)
{
    EXPECT_EQ(cardFeeDefaultOf(GetParam().gateways), GetParam().fee);
}

// A fee that is fully switched on. In the cases that expect nothing, the one flag set to false is
// therefore the only cause.
const Json kOn { { "surcharge_enabled", true }, { "surcharge_rate", 2.5 } };

// The settings are read strictly by type: the string "4" is no rate, so 3 is used, and the string
// "true" does not enable the fee. A missing mode reads as surcharge. With two capable gateways the
// marked one decides, giving 3.5 from the second; with none marked the first does, giving 2.5.
INSTANTIATE_TEST_SUITE_P(Gateways, CompanyDefault,
    testing::Values(DefaultCase { "none", {}, std::nullopt },
        DefaultCase { "notConfigured", { gateway(true, false, true, true, kOn) }, std::nullopt },
        DefaultCase { "inactive", { gateway(true, true, false, true, kOn) }, std::nullopt },
        DefaultCase {
            "noSurchargeSupport", { gateway(false, true, true, true, kOn) }, std::nullopt },
        DefaultCase { "rateNotANumberIsThree",
            { gateway(true, true, true, false,
                { { "surcharge_enabled", true }, { "surcharge_rate", "4" } }) },
            CardFeeDefault { true, u"surcharge"_s, 3 } },
        DefaultCase { "enabledMustBeTrueItself",
            { gateway(true, true, true, false, { { "surcharge_enabled", "true" } }) },
            CardFeeDefault { false, u"surcharge"_s, 3 } },
        DefaultCase { "secondMarkedDefaultDecides",
            { gateway(true, true, true, false, kOn),
                gateway(true, true, true, true,
                    { { "surcharge_enabled", true }, { "surcharge_mode", "dual_pricing" },
                        { "surcharge_rate", 3.5 } }) },
            CardFeeDefault { true, u"dual_pricing"_s, 3.5 } },
        DefaultCase { "firstWhenNoneIsDefault",
            { gateway(true, true, true, false, kOn), gateway(true, true, true, false) },
            CardFeeDefault { true, u"surcharge"_s, 2.5 } }),
    [](const auto &info) { return std::string(info.param.name); });

// The notice and the override field over a stated company default.
class CardFeeViews : public paymentfixture::PaymentViewTest {
protected:
    // The list is captured by value because callers pass a temporary, which is gone by the time
    // the provider runs the lambda.
    void defaultIs(const QList<PaymentGatewayConfig> &gateways)
    {
        container.overrideWith(paymentGatewaysProvider,
            [gateways](
                state::Ref &) -> QCoro::Task<QList<PaymentGatewayConfig>> { co_return gateways; });
    }
    // Waiting for the value alone is not enough: the widgets may react through queued events, so
    // these are run as well.
    void settle()
    {
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return container.read(paymentGatewaysProvider).hasValue(); }));
        testsupport::runQueuedWork();
    }
};

TEST_F(CardFeeViews, NoticeShowsTheRateOnlyWhileTheFeeIsOn)
{
    // No rate is given, so the 3% in the expected text comes from the fallback.
    defaultIs({ gateway(true, true, true, true, { { "surcharge_enabled", true } }) });
    CardFeeNotice notice(container, &window);
    settle();
    EXPECT_EQ(notice.text(),
        u"Card payments will add a 3% fee at checkout; bank payments (ACH) have no fee. "
        "(Company Default)"_s);
}

TEST_F(CardFeeViews, OffDefaultHidesTheNoticeButTheFieldOffersItAsDisabled)
{
    defaultIs({ gateway(true, true, true, true, { { "surcharge_enabled", false } }) });
    CardFeeNotice notice(container, &window);
    // Records each choice the field reports, in order; an empty optional means the company
    // default.
    std::vector<std::optional<bool>> changes;
    SurchargeOverrideField field(
        container, true, [&](std::optional<bool> v) { changes.push_back(v); }, &window);
    field.resize(400, 120);
    settle();
    EXPECT_TRUE(notice.text().isEmpty());
    ASSERT_TRUE(field.dropdown());
    const auto &items = field.dropdown()->items();
    // The rows are the company default, on and off, in that order, as the clicks below confirm.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0).text, u"Company Default (Disabled)"_s);
    EXPECT_EQ(field.dropdown()->value(), QVariant(u"on"_s)) << "true shows as on";
    // Each row hands over its tri-state.
    for (int row : { 0, 2, 1 }) {
        // The popup is opened afresh for every pick, and the queued work runs before the row's
        // position is asked for. The picks go from on to default, off and on again, so each one
        // differs from the choice before it.
        field.dropdown()->showPopup();
        testsupport::runQueuedWork();
        QListWidget *rows = field.dropdown()->overlay()->list();
        // visualItemRect is in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        QTest::mouseClick(
            rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
    }
    EXPECT_EQ(changes, (std::vector<std::optional<bool>> { std::nullopt, false, true }));
}

// A page builds the field before it places it: over a fee read already (a notice standing behind
// keeps it) the field offers its choice at once, in the application's words, though it stands
// outside every window's language yet.
TEST_F(CardFeeViews, AFieldBuiltBeforeItsPageIsPlacedOffersTheFeeAtOnce)
{
    defaultIs({ gateway(true, true, true, true, { { "surcharge_enabled", true } }) });
    const CardFeeNotice notice(container, &window);
    settle();
    QWidget page;
    const SurchargeOverrideField field(container, std::nullopt, nullptr, &page);
    // Nothing is settled after the field is built, so a dropdown that only appeared through a
    // queued event would fail here.
    ASSERT_TRUE(field.dropdown());
    // Only the start is compared, which leaves open what follows the word Enabled.
    EXPECT_TRUE(field.dropdown()->items().at(0).text.startsWith(u"Company Default (Enabled"_s))
        << field.dropdown()->items().at(0).text.toStdString();
}

TEST_F(CardFeeViews, WithoutACapableGatewayTheFieldIsAbsent)
{
    defaultIs({});
    SurchargeOverrideField field(container, std::nullopt, nullptr, &window);
    settle();
    // A fee switched off still leaves the field with its choices; having no gateway at all removes
    // the dropdown and hides the field.
    EXPECT_FALSE(field.dropdown());
    EXPECT_TRUE(field.isHidden());
}

} // namespace cardfeetest
