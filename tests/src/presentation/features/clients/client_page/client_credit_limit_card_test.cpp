/*
 * Checks how a client's credit limit becomes the figures and usage share on its card. A table of
 * limits and pending amounts runs through clientCreditUsage, and one client is then put through
 * clientCreditFigures and clientHasCreditLimit. Neither test draws a widget; both fill a Client in
 * memory and compare plain values.
 */
#include "presentation/features/clients/client_page/client_credit_limit_card.h"

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientcreditlimitcardtest {

struct UsageCase {
    const char *name;
    std::optional<double> limit;
    double pending;
    double fraction;
    const char *percent;
};

class CreditUsage : public testing::TestWithParam<UsageCase> { };

TEST_P(CreditUsage, IsThePendingShareOfTheLimitWithoutDecimals)
{
    const UsageCase &c = GetParam();
    Client client;
    client.creditLimit = c.limit;
    client.pendingAmount = c.pending;
    const ClientCreditUsage usage = clientCreditUsage(client);
    EXPECT_DOUBLE_EQ(usage.fraction, c.fraction);
    EXPECT_EQ(usage.percent, QString::fromLatin1(c.percent));
}

// The share stays between 0 and 1: 1500 of 1000 gives 1, and -50 gives 0. 125 of 1000 is exactly
// 12.5%, a true tie that must read 13%. A missing limit divides by 1, so 0.5 pending is 50%, while
// a limit of 0 gives 0%.
INSTANTIATE_TEST_SUITE_P(Clients, CreditUsage,
    testing::Values(UsageCase { "nothingPending", 2500.0, 0, 0, "0%" },
        UsageCase { "roundedDown", 3000.0, 1000, 1000.0 / 3000, "33%" },
        UsageCase { "roundedUp", 3000.0, 2000, 2000.0 / 3000, "67%" },
        UsageCase { "halfRoundsUp", 1000.0, 125, 0.125, "13%" },
        UsageCase { "overStopsAtAll", 1000.0, 1500, 1, "100%" },
        UsageCase { "noLimitCountsAsOne", std::nullopt, 0.5, 0.5, "50%" },
        UsageCase { "zeroLimitUsesNothing", 0.0, 300, 0, "0%" },
        UsageCase { "negativePendingUsesNothing", 1000.0, -50, 0, "0%" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CreditFigures, ShowTheLimitPendingAvailableAndRevenueOrStarsWhileMoneyIsHidden)
{
    Client client;
    client.creditLimitEnabled = true;
    client.creditLimit = 2500;
    client.pendingAmount = 1200.5;
    client.totalRevenue = 48000;
    const CurrencyFormatContext money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s));
    const AppLocalizations l10n(u"en"_s);
    // Available is expected as $0.00 although 2,500.00 less 1,200.50 is 1,299.50: the figure is
    // not worked out from the two others here. Hidden money gives four entries as well.
    for (const auto &[show, values] :
        { std::pair {
              true, QStringList { u"$2,500.00"_s, u"$1,200.50"_s, u"$0.00"_s, u"$48,000.00"_s } },
            std::pair { false, QStringList { u"***"_s, u"***"_s, u"***"_s, u"***"_s } } }) {
        QStringList shown;
        for (const ClientCommissionFigure &figure : clientCreditFigures(l10n, client, show, money))
            shown.append(figure.value);
        EXPECT_EQ(shown, values) << show;
    }
    EXPECT_TRUE(clientHasCreditLimit(client));
    client.creditLimitEnabled = false;
    EXPECT_FALSE(clientHasCreditLimit(client)) << "a limit switched off is none";
    client.creditLimitEnabled = true;
    client.creditLimit.reset();
    EXPECT_FALSE(clientHasCreditLimit(client)) << "switched on without an amount is none";
}

} // namespace clientcreditlimitcardtest
