#include "document_figures/document_figures.h"
#include "document_figures/tax_rate_choice.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>

namespace {

using documentfigures::Cents;

Cents sum(const std::vector<Cents> &amounts)
{
    return std::accumulate(amounts.begin(), amounts.end(), Cents(0));
}

TEST(DocumentFiguresRounding, HalvesGoAwayFromZeroAsTheAmountIsWritten)
{
    const struct {
        double amount;
        Cents cents;
    } cases[] = { { 1.005, 101 }, { 0.125, 13 }, { 5.005, 501 }, { -1.005, -101 }, { 1.0049, 100 },
        { 3.3033, 330 } };
    for (const auto &c : cases)
        EXPECT_EQ(documentfigures::toCents(c.amount), c.cents) << c.amount;
    EXPECT_DOUBLE_EQ(documentfigures::roundedToCents(1.005), 1.01);
}

TEST(DocumentFiguresShares, AddUpToTheAmountAndDifferByACentAtMost)
{
    const struct {
        Cents amount;
        int count;
        std::vector<Cents> shares;
    } cases[] = {
        { 30015, 3, { 10005, 10005, 10005 } },
        { 10000, 3, { 3333, 3333, 3334 } },
        { 10000, 6, { 1666, 1666, 1667, 1667, 1667, 1667 } },
        { 5, 3, { 1, 2, 2 } },
        { -100, 3, { -33, -33, -34 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentfigures::evenShares(c.amount, c.count), c.shares) << c.amount;
    EXPECT_TRUE(documentfigures::evenShares(100, 0).empty());
}

TEST(DocumentFiguresShares, NoShareOfASmallAmountIsNegative)
{
    for (int count = 2; count <= 24; ++count) {
        for (Cents amount = 0; amount <= 60; ++amount) {
            const std::vector<Cents> shares = documentfigures::evenShares(amount, count);
            EXPECT_EQ(sum(shares), amount);
            for (const Cents share : shares)
                EXPECT_GE(share, 0) << amount << " in " << count;
        }
    }
}

TEST(DocumentFiguresQuote, TheStoredLinesAddUpToTheSubtotalAndTheTax)
{
    documentfigures::Inputs in;
    for (int i = 0; i < 50; ++i)
        in.lines.push_back({ .qty = 0.33, .unitPrice = 10.01, .taxRate = 8.25 });
    in.discount = { documentfigures::DiscountKind::Percentage, 7.5 };
    in.discountAppliesToTax = true;
    const documentfigures::Figures figures = documentfigures::figuresOf(in);
    EXPECT_EQ(figures.lineTotals.front(), 330);
    EXPECT_EQ(sum(figures.lineTotals), figures.subtotalAfterLineDiscounts);
    EXPECT_EQ(figures.subtotalAfterLineDiscounts, 16500);
    EXPECT_EQ(figures.subtotal, figures.subtotalAfterLineDiscounts - figures.discount);
    EXPECT_EQ(sum(figures.lineTaxes), figures.tax);
    EXPECT_EQ(figures.total, figures.subtotal + figures.tax);
}

// The general discount is charged on the lines that take it: a line that refuses it is taxed
// on its whole amount, the others on what is left of theirs.
TEST(DocumentFiguresQuote, TaxIsTakenOnWhatIsCharged)
{
    const struct {
        const char *name;
        bool refusingLineTaxed;
        Cents tax;
    } cases[] = {
        // 720 of the taxed line at 8 %; the refusing line is not taxed.
        { "refusing line untaxed", false, 5760 },
        // 720 at 8 % and the whole 200 at 10 %.
        { "refusing line taxed", true, 7760 },
    };
    for (const auto &c : cases) {
        documentfigures::Inputs in;
        in.lines.push_back({ .qty = 2, .unitPrice = 400, .taxRate = 8 });
        in.lines.push_back({ .qty = 4,
            .unitPrice = 50,
            .allowDiscount = false,
            .taxable = c.refusingLineTaxed,
            .taxRate = 10 });
        in.discount = { documentfigures::DiscountKind::Percentage, 10 };
        in.discountAppliesToTax = true;
        const documentfigures::Figures figures = documentfigures::figuresOf(in);
        EXPECT_EQ(figures.discount, 8000) << c.name;
        EXPECT_EQ(figures.tax, c.tax) << c.name;
        EXPECT_EQ(sum(figures.lineTaxes), figures.tax) << c.name;
    }
}

// The tax is rounded once on the sum of the lines' taxes, not line by line, and the lines' parts
// of it add up to it.
TEST(DocumentFiguresQuote, TaxIsRoundedOnceOnTheLinesTogether)
{
    const struct {
        const char *name;
        std::vector<documentfigures::Line> lines;
        Cents tax;
    } cases[] = {
        // Line by line 5,382.51 + 2.63 + 2.63 = 5,387.77.
        { "three lines at 21 %",
            { { .qty = 1, .unitPrice = 25631, .taxRate = 21 },
                { .qty = 2, .unitPrice = 6.25, .taxRate = 21 },
                { .qty = 1, .unitPrice = 12.5, .taxRate = 21 } },
            538776 },
        // Two rates: 0.825 + 0.825 + 0.35 = 2.00 where each rounded gives 2.01.
        { "two rates",
            { { .qty = 1, .unitPrice = 10, .taxRate = 8.25 },
                { .qty = 1, .unitPrice = 10, .taxRate = 8.25 },
                { .qty = 1, .unitPrice = 5, .taxRate = 7 } },
            200 },
        { "an untaxed line adds nothing",
            { { .qty = 3, .unitPrice = 12.5, .taxRate = 21 },
                { .qty = 1, .unitPrice = 99, .taxable = false, .taxRate = 21 } },
            788 },
    };
    for (const auto &c : cases) {
        documentfigures::Inputs in;
        in.lines = c.lines;
        const documentfigures::Figures figures = documentfigures::figuresOf(in);
        EXPECT_EQ(figures.tax, c.tax) << c.name;
        EXPECT_EQ(sum(figures.lineTaxes), figures.tax) << c.name;
        Cents byCategory = 0;
        for (const documentfigures::CategoryTax &entry : figures.taxByCategory)
            byCategory += entry.tax;
        EXPECT_EQ(byCategory, figures.tax) << c.name;
    }
}

TEST(DocumentFiguresQuote, ATypedDepositStaysAsTypedAndAPercentageFollowsTheTotal)
{
    documentfigures::Inputs in;
    in.lines.push_back({ .qty = 3, .unitPrice = 333.33, .taxRate = 8 });
    in.discount = { documentfigures::DiscountKind::Fixed, 100 };
    in.discountAppliesToTax = true;
    in.deposit = { .required = true, .percentage = 30, .typedAmount = 300 };
    EXPECT_EQ(documentfigures::figuresOf(in).deposit, 30000);
    in.deposit.typedAmount.reset();
    const documentfigures::Figures figures = documentfigures::figuresOf(in);
    EXPECT_EQ(figures.deposit, documentfigures::percentOf(figures.total, 30));
}

TEST(DocumentFiguresQuote, ADepositTypedAboveALoweredTotalLeavesNoInstalmentBelowZero)
{
    // 300 typed before 80 % off took the total to 216.
    documentfigures::Inputs in;
    in.lines.push_back({ .qty = 2, .unitPrice = 540 });
    in.discount = { documentfigures::DiscountKind::Percentage, 80 };
    in.deposit = { .required = true, .typedAmount = 300 };
    in.installments = 3;
    const documentfigures::Figures figures = documentfigures::figuresOf(in);
    EXPECT_EQ(figures.total, 21600);
    EXPECT_EQ(figures.depositAsked, 30000);
    EXPECT_EQ(figures.deposit, 21600);
    EXPECT_EQ(figures.afterDeposit, 0);
    EXPECT_EQ(figures.installments, (std::vector<documentfigures::Cents> { 0, 0, 0 }));
}

// Money paid beyond the total (carried from a replaced quote) is the client's credit: nothing is
// due, and the credit is apart from it.
TEST(DocumentFiguresQuote, PaidBeyondTheTotalIsCreditNotABalance)
{
    documentfigures::Inputs in;
    in.lines.push_back({ .qty = 3, .unitPrice = 108.25 });
    const struct {
        double paid;
        documentfigures::Cents balance;
        documentfigures::Cents credit;
    } cases[] = { { 1082.5, 0, 75775 }, { 324.75, 0, 0 }, { 100, 22475, 0 } };
    for (const auto &c : cases) {
        in.payments = c.paid;
        const documentfigures::Figures figures = documentfigures::figuresOf(in);
        EXPECT_EQ(figures.paid, documentfigures::toCents(c.paid)) << c.paid;
        EXPECT_EQ(figures.balance, c.balance) << c.paid;
        EXPECT_EQ(figures.credit, c.credit) << c.paid;
    }
}

TEST(DocumentFiguresInvoice, TheSubtotalIsTheLinesBeforeTheDiscount)
{
    documentfigures::InvoiceInputs in;
    in.lines = { { 4, 125.005, true }, { 0.33, 10.01, false }, { 1, -40, false } };
    in.tax = 40.0049;
    in.discount = 100;
    const documentfigures::InvoiceFigures figures = documentfigures::invoiceFiguresOf(in);
    EXPECT_EQ(figures.lineTotals, (std::vector<Cents> { 50002, 330, -4000 }));
    EXPECT_EQ(figures.subtotal, 46332);
    EXPECT_EQ(figures.taxableSubtotal, 50002);
    EXPECT_EQ(figures.tax, 4000);
    EXPECT_EQ(figures.total, 46332 + 4000 - 10000);
}

// Nothing to sum: the amount given stands, and the other is what it is before or after the tax
// and the discount, so that the subtotal, the tax, the discount and the total add up.
TEST(DocumentFiguresInvoice, WithoutLinesTheGivenAmountStandsAndTheOtherFollows)
{
    const struct {
        const char *name;
        std::optional<double> total;
        std::optional<double> subtotal;
        double tax;
        double discount;
        bool taxInclusive;
        Cents expectedSubtotal;
        Cents expectedTotal;
    } cases[] = {
        { "aTotalAlone", 640.25, {}, 0, 0, false, 64025, 64025 },
        { "aTotalWithItsTaxAndDiscount", 640.25, {}, 47.43, 25, false, 61782, 64025 },
        { "aTotalWhosePricesHoldTheTax", 640.25, {}, 47.43, 25, true, 66525, 64025 },
        { "aTotalOverASubtotalThatSaysOtherwise", 640.25, 100, 47.43, 0, false, 59282, 64025 },
        { "aSubtotalAlone", {}, 592.825, 47.43, 0, false, 59283, 64026 },
        { "nothing", {}, {}, 0, 0, false, 0, 0 },
    };
    for (const auto &c : cases) {
        documentfigures::InvoiceInputs in;
        in.givenTotal = c.total;
        in.givenSubtotal = c.subtotal;
        in.tax = c.tax;
        in.discount = c.discount;
        in.taxInclusive = c.taxInclusive;
        const documentfigures::InvoiceFigures figures = documentfigures::invoiceFiguresOf(in);
        EXPECT_EQ(figures.subtotal, c.expectedSubtotal) << c.name;
        EXPECT_EQ(figures.total, c.expectedTotal) << c.name;
        EXPECT_TRUE(figures.lineTotals.empty()) << c.name;
    }
}

// A state is one typed as its code or as its name, in any case, with or without accents; two
// names or two codes are one only when they read the same.
TEST(DocumentFiguresTaxRate, AStateIsMatchedByCodeOrName)
{
    const struct {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        { "IA", "Iowa", true },
        { "iowa ", "IA", true },
        { "ia", "IA", true },
        { "S\xc3\xa3o Paulo", "SP", true },
        { "sao paulo", "S\xc3\xa3o Paulo", true },
        { "New York", "NY", true },
        { "IA", "IL", false },
        { "Iowa", "Idaho", false },
        // "PA" is Pennsylvania and Pará, which are not one another.
        { "Pennsylvania", "Par\xc3\xa1", false },
        { "PA", "Par\xc3\xa1", true },
        { "", "", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentfigures::sameState(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// The account's rate, then the first state with an active rate, then the company's chosen
// default, then the rate marked default; an inactive rate is never taken.
TEST(DocumentFiguresTaxRate, AQuoteTakesTheRateOfWhomItIsFor)
{
    const std::vector<documentfigures::RateEntry> rates {
        { .id = "1", .state = "IA" },
        { .id = "2", .state = "Texas", .active = false },
        { .id = "3", .state = "" },
        { .id = "4", .state = "", .markedDefault = true },
        { .id = "5", .state = "", .active = false },
    };
    using Party = documentfigures::RateParty;
    const struct {
        const char *name;
        Party party;
        std::optional<std::size_t> index;
    } cases[] = {
        { "the account's rate", Party { .accountRateId = "3", .states = { "Iowa" } }, 2 },
        { "an inactive account rate gives way",
            Party { .accountRateId = "5", .states = { "Iowa" } }, 0 },
        { "the state by name", Party { .states = { "", "Iowa" }, .defaultRateId = "3" }, 0 },
        { "an inactive state rate gives way", Party { .states = { "TX" }, .defaultRateId = "3" },
            2 },
        { "the marked rate without a chosen one", Party { .states = { "TX" } }, 3 },
        { "an inactive chosen default gives way", Party { .defaultRateId = "5" }, 3 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentfigures::partyRateIndex(rates, c.party), c.index) << c.name;
    EXPECT_EQ(documentfigures::partyRateIndex({}, Party { .states = { "IA" } }), std::nullopt);
}

} // namespace
