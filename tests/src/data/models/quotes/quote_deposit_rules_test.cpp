/*
 * Checks the rules that derive facts from a quote: the color of its status, the deposit it asks
 * for, whether that deposit is still awaited, and whether the quote is an import without a
 * project. Except for the colors, which need only a status text, the tests start from the quote
 * built by depositQuote and overwrite just the fields their rule depends on. Each table row holds
 * those inputs next to the expected result.
 */
#include "data/models/quotes/quote_deposit_rules.h"

#include "data/models/quotes/quote.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Gives a quote its three ids and leaves the other fields at their defaults. A test that needs a
// quote without a project has to clear projectId itself.
Quote depositQuote()
{
    Quote quote;
    quote.id = u"q1"_s;
    quote.companyId = u"c1"_s;
    quote.projectId = u"p1"_s;
    return quote;
}

struct StatusColorCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // characters that GoogleTest accepts there, such as letters and digits.
    const char *name;
    QString status;
    quint32 color;
};

class QuoteStatusColor : public testing::TestWithParam<StatusColorCase> { };

TEST_P(QuoteStatusColor, FollowsTheExactStatusName)
{
    EXPECT_EQ(QuoteStatusX::colorOf(GetParam().status), GetParam().color);
}

// Names are matched exactly, so "Sent" does not get the color of "sent". The capitalised, empty
// and unknown names all fall back to one color, which is also that of "superseded".
INSTANTIATE_TEST_SUITE_P(Statuses, QuoteStatusColor,
    testing::Values(StatusColorCase { "sent", u"sent"_s, 0xFF2196F3 },
        StatusColorCase { "accepted", u"accepted"_s, 0xFF4CAF50 },
        StatusColorCase { "rejected", u"rejected"_s, 0xFFE53935 },
        StatusColorCase { "expired", u"expired"_s, 0xFFFF9800 },
        StatusColorCase { "superseded", u"superseded"_s, 0xFF9E9E9E },
        StatusColorCase { "capitalised", u"Sent"_s, 0xFF9E9E9E },
        StatusColorCase { "empty", QString(), 0xFF9E9E9E },
        StatusColorCase { "noStatus", u"archived"_s, 0xFF9E9E9E }),
    [](const auto &info) { return std::string(info.param.name); });

struct DepositCase {
    const char *name;
    // Unset and 0 are separate inputs, but both let the percentage decide.
    std::optional<double> amount;
    std::optional<double> percentage;
    double subtotal;
    double total;
    double expected;
};

class QuoteDepositAmount : public testing::TestWithParam<DepositCase> { };

TEST_P(QuoteDepositAmount, ResolvesTheFixedAmountOrThePercentageInCents)
{
    Quote quote = depositQuote();
    quote.depositAmount = GetParam().amount;
    quote.depositPercentage = GetParam().percentage;
    quote.subtotal = GetParam().subtotal;
    quote.total = GetParam().total;
    // The doubles are compared exactly, so the result has to be the very double that the literal
    // in cents gives, with no leftover such as 185.184.
    EXPECT_EQ(resolveDepositAmount(quote), GetParam().expected);
}

// A fixed amount wins over the percentage: 250 stands although 30% of 1000 is 300. The percentage
// applies to the subtotal, and to the total when the subtotal is 0: 30% of 1080 is 324. Results
// are rounded to cents with halves going away from zero: 15% of 1234.56 is 185.184 and gives
// 185.18, 50% of 0.25 is 0.125 and gives 0.13, and -0.125 gives -0.13.
INSTANTIATE_TEST_SUITE_P(Deposits, QuoteDepositAmount,
    testing::Values(DepositCase { "fixedAmountWins", 250.0, 30.0, 1000, 1080, 250 },
        DepositCase { "percentageOfSubtotal", std::nullopt, 30.0, 1000, 1080, 300 },
        DepositCase { "zeroAmountFallsToPercentage", 0.0, 30.0, 1000, 1080, 300 },
        DepositCase { "percentageOfTotalWithoutSubtotal", std::nullopt, 30.0, 0, 1080, 324 },
        DepositCase { "roundedDown", std::nullopt, 15.0, 1234.56, 0, 185.18 },
        DepositCase { "roundedUp", std::nullopt, 50.0, 999.99, 0, 500 },
        DepositCase { "exactHalfAwayFromZero", std::nullopt, 50.0, 0.25, 0, 0.13 },
        DepositCase { "negativeHalfAwayFromZero", std::nullopt, 50.0, 0, -0.25, -0.13 },
        // 1.005 as written, held in binary just below it: the half still rounds up.
        DepositCase { "halfAsWritten", std::nullopt, 50.0, 2.01, 0, 1.01 },
        DepositCase { "neitherAmountNorPercentage", std::nullopt, std::nullopt, 1000, 1080, 0 },
        DepositCase { "zeroPercentage", std::nullopt, 0.0, 1000, 1080, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

struct AwaitingCase {
    const char *name;
    bool required;
    std::optional<double> amount;
    bool paid;
    QuoteStatus status;
    bool requirement;
    bool awaiting;
};

class QuoteDepositAwaiting : public testing::TestWithParam<AwaitingCase> { };

TEST_P(QuoteDepositAwaiting, AwaitsAnUnpaidRequiredDepositUnlessSuperseded)
{
    Quote quote = depositQuote();
    quote.depositRequired = GetParam().required;
    quote.depositAmount = GetParam().amount;
    quote.depositPaid = GetParam().paid;
    quote.status = GetParam().status;
    // Having a requirement depends on neither payment nor status: the paid and the superseded rows
    // still expect true here.
    EXPECT_EQ(hasDepositRequirement(quote), GetParam().requirement);
    EXPECT_EQ(isAwaitingDepositPayment(quote), GetParam().awaiting);
}

// A rejected or expired quote still awaits its deposit; of the statuses listed only Superseded
// ends the wait. The flag alone is not enough, as "nothingToPay" shows with no amount set, and an
// amount of 300 without the flag is no requirement either.
INSTANTIATE_TEST_SUITE_P(Deposits, QuoteDepositAwaiting,
    testing::Values(AwaitingCase { "draft", true, 300.0, false, QuoteStatus::Draft, true, true },
        AwaitingCase { "sent", true, 300.0, false, QuoteStatus::Sent, true, true },
        AwaitingCase { "accepted", true, 300.0, false, QuoteStatus::Accepted, true, true },
        AwaitingCase { "rejected", true, 300.0, false, QuoteStatus::Rejected, true, true },
        AwaitingCase { "expired", true, 300.0, false, QuoteStatus::Expired, true, true },
        AwaitingCase { "superseded", true, 300.0, false, QuoteStatus::Superseded, true, false },
        AwaitingCase { "paid", true, 300.0, true, QuoteStatus::Sent, true, false },
        AwaitingCase { "nothingToPay", true, std::nullopt, false, QuoteStatus::Sent, false, false },
        AwaitingCase { "notRequired", false, 300.0, false, QuoteStatus::Sent, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct QuickBooksCase {
    const char *name;
    QString source;
    QString projectId;
    bool only;
};

class QuoteQuickBooksOnly : public testing::TestWithParam<QuickBooksCase> { };

TEST_P(QuoteQuickBooksOnly, IsImportedAndWithoutProject)
{
    Quote quote = depositQuote();
    quote.source = GetParam().source;
    quote.projectId = GetParam().projectId;
    EXPECT_EQ(isQuickBooksOnly(quote), GetParam().only);
}

// Both conditions must hold: the source is exactly "quickbooks" in lower case, and the project id
// is empty.
INSTANTIATE_TEST_SUITE_P(Sources, QuoteQuickBooksOnly,
    testing::Values(QuickBooksCase { "importedWithoutProject", u"quickbooks"_s, QString(), true },
        QuickBooksCase { "importedWithProject", u"quickbooks"_s, u"p1"_s, false },
        QuickBooksCase { "manual", u"manual"_s, QString(), false },
        QuickBooksCase { "capitalised", u"QuickBooks"_s, QString(), false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
