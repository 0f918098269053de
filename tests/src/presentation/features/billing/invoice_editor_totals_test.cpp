#include "presentation/features/billing/invoice_editor/invoice_editor_totals.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace invoiceeditortotalstest {

TEST(InvoiceEditorTotals, SumTheLinesTaxTheTaxableAndRoundTheTotal)
{
    // 0.33 × 10.01 = 3.3033 on a taxable line at 8.25 %.
    const QList<InvoiceEditorLine> lines { { 0.33, 10.01, true } };
    const InvoiceEditorTotals before = invoiceEditorTotals(lines, 0, 0, false);
    EXPECT_DOUBLE_EQ(before.subtotal, 3.30);
    EXPECT_DOUBLE_EQ(before.taxableSubtotal, 3.30);
    TaxRate rate;
    rate.taxPercentage = 8.25;
    const double tax = recalculatedInvoiceTax(true, rate, before.taxableSubtotal, 0);
    EXPECT_DOUBLE_EQ(tax, 0.27);
    EXPECT_DOUBLE_EQ(invoiceEditorTotals(lines, tax, 0, false).total, 3.57);

    const QList<InvoiceEditorLine> mixed { { 2, 50, true }, { 1, 25, false } };
    const InvoiceEditorTotals discounted = invoiceEditorTotals(mixed, 8.25, 10, false);
    EXPECT_DOUBLE_EQ(discounted.taxableSubtotal, 100);
    EXPECT_DOUBLE_EQ(discounted.total, 123.25);
    // Prices that hold the tax (an invoice of a tax-inclusive order): the total does not add it.
    EXPECT_DOUBLE_EQ(invoiceEditorTotals(mixed, 8.25, 10, true).total, 115);
    EXPECT_DOUBLE_EQ(invoiceEditorTotals({ { 1, 0.125, true } }, 0, 0, false).subtotal, 0.13);
    // Halves as they are written, as the stand-in and the PDF take them.
    EXPECT_DOUBLE_EQ(invoiceEditorTotals({ { 1, 1.005, true } }, 0, 0, false).subtotal, 1.01);
    // Fifty lines of 3.30 each: the subtotal is what the lines read, not the sum of 3.3033.
    const QList<InvoiceEditorLine> many(50, InvoiceEditorLine { 0.33, 10.01, true });
    EXPECT_DOUBLE_EQ(invoiceEditorTotals(many, 0, 0, false).subtotal, 165.00);
}

// Switched off the tax is nothing; a loaded tax that matched no rate stays until one is chosen.
TEST(InvoiceEditorTax, FollowsTheSwitchAndTheRateAndKeepsALoadedTaxWithoutOne)
{
    TaxRate rate;
    rate.taxPercentage = 10;
    EXPECT_DOUBLE_EQ(recalculatedInvoiceTax(false, rate, 100, 7.5), 0);
    EXPECT_DOUBLE_EQ(recalculatedInvoiceTax(true, rate, 100, 7.5), 10);
    EXPECT_DOUBLE_EQ(recalculatedInvoiceTax(true, std::nullopt, 120, 7.5), 7.5);
}

TaxRate rateOf(const char *name, double percentage)
{
    TaxRate rate;
    rate.name = QString::fromLatin1(name);
    rate.taxPercentage = percentage;
    return rate;
}

struct ImpliedCase {
    const char *name;
    QList<TaxRate> rates;
    double tax;
    double taxable;
    std::optional<QString> chosen;
};

class ImpliedRate : public testing::TestWithParam<ImpliedCase> { };

TEST_P(ImpliedRate, IsTheNearestWithinATenthOfAPoint)
{
    const ImpliedCase &c = GetParam();
    const std::optional<TaxRate> rate = impliedInvoiceTaxRate(c.rates, c.tax, c.taxable);
    EXPECT_EQ(rate ? std::optional(rate->name) : std::nullopt, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImpliedRate,
    testing::Values(ImpliedCase { "nearestNotFirst", { rateOf("A", 8.2), rateOf("B", 8.25) }, 8.25,
                        100, u"B"_s },
        ImpliedCase { "withinATenth", { rateOf("A", 8.0), rateOf("B", 8.3) }, 8.25, 100, u"B"_s },
        ImpliedCase { "tooFar", { rateOf("A", 8.0), rateOf("B", 9.0) }, 8.5, 100, std::nullopt },
        ImpliedCase {
            "equallyNearTakesTheFirst", { rateOf("A", 8.2), rateOf("B", 8.3) }, 8.25, 100, u"A"_s },
        ImpliedCase { "nothingTaxable", { rateOf("A", 8.25) }, 8.25, 0, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace invoiceeditortotalstest
