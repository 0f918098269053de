/*
 * Checks which commission figures a client yields and how each is written. Every case fills a
 * Client with commission enabled, asks clientCommissionFigures for the list and compares the
 * values in order, leaving the labels out.
 */
#include "presentation/features/clients/client_page/client_commission_card.h"

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientcommissioncardtest {

// An empty optional adds no figure. showMoney set to false masks the amounts but keeps their
// places in the list.
struct FigureCase {
    const char *name;
    std::optional<CommissionType> type;
    std::optional<CommissionRateType> rate;
    std::optional<double> percentage;
    std::optional<double> fixed;
    bool showMoney;
    QStringList values;
};

class CommissionFigures : public testing::TestWithParam<FigureCase> { };

TEST_P(CommissionFigures, ShowWhatTheClientHasRoundedAsAgreed)
{
    const FigureCase &c = GetParam();
    Client client;
    client.commissionEnabled = true;
    client.commissionType = c.type;
    client.commissionRateType = c.rate;
    client.commissionPercentage = c.percentage;
    client.commissionFixedAmount = c.fixed;
    // The locale is fixed to en-US so that 120.5 reads as $120.50 whatever the machine's settings.
    const CurrencyFormatContext money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s));
    QStringList values;
    for (const ClientCommissionFigure &figure :
        clientCommissionFigures(AppLocalizations(u"en"_s), client, c.showMoney, money))
        values.append(figure.value);
    EXPECT_EQ(values, c.values);
}

// A percentage of 0.0 gives no figure at all. 7.25 is exact in binary, a true tie, and must go up
// to 7.3, where rounding half to even would give 7.2. With money hidden the percentage turns into
// *** as well as the fixed amount, while the rate type stays readable. That case also shows a
// percentage being listed under a Fixed rate.
INSTANTIATE_TEST_SUITE_P(Clients, CommissionFigures,
    testing::Values(FigureCase { "typesOnlyWithZeroPercentage", CommissionType::Inclusive,
                        CommissionRateType::Percentage, 0.0, std::nullopt, true,
                        { u"Inclusive"_s, u"Percentage"_s } },
        FigureCase {
            "oneDecimal", std::nullopt, std::nullopt, 7.5, std::nullopt, true, { u"7.5%"_s } },
        FigureCase { "wholeKeepsItsDecimal", std::nullopt, std::nullopt, 10.0, std::nullopt, true,
            { u"10.0%"_s } },
        FigureCase { "roundedToOneDecimal", std::nullopt, std::nullopt, 7.25, std::nullopt, true,
            { u"7.3%"_s } },
        FigureCase { "fixedAsMoney", CommissionType::Deductive, CommissionRateType::Both, 5.0,
            120.5, true, { u"Deductive"_s, u"Both"_s, u"5.0%"_s, u"$120.50"_s } },
        FigureCase { "hiddenMoney", std::nullopt, CommissionRateType::Fixed, 5.0, 120.5, false,
            { u"Fixed"_s, u"***"_s, u"***"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientcommissioncardtest
