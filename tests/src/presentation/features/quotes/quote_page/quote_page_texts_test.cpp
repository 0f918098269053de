/*
 * Checks the functions that turn a quote's data into the words and figures of its page, from
 * single quantities and prices to the choice of layout for a width. No window or backend takes
 * part: the tests fill a Quote or QuoteLineItem by hand, or pass plain values, and compare the
 * results. They share one US dollar format, handed on as an object or through a plain function.
 * Several tests change one object step by step, so a later expectation depends on the fields set
 * before it.
 */
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/quote_totals.h"
#include "presentation/features/quotes/quote_page/decisions/quote_acceptance.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_texts.h"
#include "presentation/features/quotes/quote_page/quote_page_layout.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotepagetextstest {

const QuoteMoneyFormat kDollars { .currency = u"usd"_s, .localeTag = u"en-US"_s };

// Gives the shared format the shape of a plain function, which the tax text tests pass as their
// money formatter.
QString dollars(double amount)
{
    return kDollars(amount);
}

TEST(QuoteQtyText, RoundsToTwoDecimalsAndDropsATrailingZero)
{
    // Rounding comes before trimming: 1.999 becomes 2.00 and then loses both zeros, while 1.234 is
    // cut to 1.23. 12345.6 shows that thousands are not grouped.
    const std::vector<std::pair<double, const char *>> cases { { 3.0, "3" }, { 2.5, "2.5" },
        { 2.50, "2.5" }, { 2.25, "2.25" }, { 1.234, "1.23" }, { 1.999, "2" }, { 0, "0" },
        { 12345.6, "12345.6" } };
    for (const auto &[quantity, text] : cases)
        EXPECT_EQ(formatQuoteQty(quantity, u'.'), QString::fromUtf8(text)) << quantity;
    // The decimal mark comes from the caller, so the same quantity can read 2.25 or 2,25.
    EXPECT_EQ(formatQuoteQty(2.25, u','), u"2,25"_s);
}

// One line and the text expected for it. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores. A null type or unit leaves that field as
// QuoteLineItem initialises it.
struct PriceCase {
    const char *name;
    const char *type;
    const char *unit;
    double qty;
    double unitPrice;
    // How many equal units the quantity is spread over: 30 sq ft with 3 units reads "10 sq ft ×
    // 3", while 1 adds no factor.
    qint64 areaUnits;
    bool metric;
    const char *locale;
    const char *text;
};

class QuoteLinePrice : public testing::TestWithParam<PriceCase> { };

TEST_P(QuoteLinePrice, ReadsInTheUsersUnits)
{
    const PriceCase &c = GetParam();
    QuoteLineItem line;
    if (c.type)
        line.type = QString::fromUtf8(c.type);
    if (c.unit)
        line.unit = QString::fromUtf8(c.unit);
    line.qty = c.qty;
    line.unitPrice = c.unitPrice;
    line.areaUnits = c.areaUnits;
    const QLocale locale(QString::fromUtf8(c.locale));
    // One locale drives both the words and the money, and the quantity takes its decimal mark from
    // the money format, so the two figures in a text agree.
    const QuoteMoneyFormat money { .currency = u"usd"_s, .localeTag = locale.bcp47Name() };
    EXPECT_EQ(quoteLinePriceText(AppLocalizations(locale), line,
                  { .metric = c.metric, .decimalPoint = money.decimalPoint(), .money = money }),
        QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteLinePrice,
    testing::Values(PriceCase { "imperialSquareFeet", "material", "sqft", 107.639, 10, 1, false,
                        "en_US", "107.64 sq ft × $10.00" },
        PriceCase { "metricSquareMetres", "material", "sqft", 107.639, 10, 1, true, "en_US",
            "10 m² × $107.64" },
        PriceCase { "metricInPortuguese", "material", "sqft", 26.9098, 10, 1, true, "pt_BR",
            "2,5 m² × US$\u00a0107,64" },
        PriceCase {
            "perAreaUnit", "material", "sqft", 30, 45, 3, false, "en_US", "10 sq ft × 3 × $45.00" },
        PriceCase {
            "eachWithoutSuffix", nullptr, "each", 2, 120, 1, false, "en_US", "2 ea × $120.00" },
        PriceCase { "eachInPortuguese", "item", "each", 2, 120, 1, false, "pt_BR",
            "2 un × US$\u00a0120,00" },
        PriceCase { "hoursInSpanish", "item", "hour", 1.5, 80, 1, false, "es_ES",
            "1,5 h × 80,00\u00a0US$" },
        PriceCase { "cutoutCountedWhateverItsUnit", "sink_cutout", "flat", 1, 150, 1, false,
            "en_US", "1 ea × $150.00" },
        PriceCase { "noUnit", nullptr, nullptr, 2.5, 4, 1, false, "en_US", "2.5 × $4.00" }),
    [](const auto &info) { return std::string(info.param.name); });

// A zero rate only drops the percentage, but a line that is not taxable, or has no tax amount,
// gives an empty text.
TEST(QuoteLineTax, OnlyATaxableLineWithTax)
{
    const AppLocalizations l10n(u"en"_s);
    QuoteLineItem line;
    line.taxRate = 8.25;
    line.taxAmount = 12.38;
    EXPECT_EQ(quoteLineTaxText(l10n, line, dollars), u"Tax (8.25%): $12.38"_s);
    line.taxRate = 0;
    EXPECT_EQ(quoteLineTaxText(l10n, line, dollars), u"Tax: $12.38"_s);
    line.isTaxable = false;
    EXPECT_EQ(quoteLineTaxText(l10n, line, dollars), QString());
    // Made taxable again so that the zero amount alone explains the empty text.
    line.isTaxable = true;
    line.taxAmount = 0;
    EXPECT_EQ(quoteLineTaxText(l10n, line, dollars), QString());
}

// Known types match whatever their case, as "Edge_Finish" shows, but only as whole words: "edge"
// is not "edge_finish" and comes back as stored. The Portuguese text for "corner" equals the
// English one, so that check does not prove a translation.
TEST(QuoteLineTypeLabel, KnownTypesTranslatedOthersAsStored)
{
    const AppLocalizations en(u"en"_s);
    const AppLocalizations pt(u"pt"_s, u"BR"_s);
    EXPECT_EQ(quoteLineTypeLabel(en, u"Edge_Finish"_s), u"Edge"_s);
    EXPECT_EQ(quoteLineTypeLabel(en, u"waterfall_labor"_s), u"Waterfall"_s);
    EXPECT_EQ(quoteLineTypeLabel(en, u"fabrication"_s), u"Manufacturer order"_s);
    EXPECT_EQ(quoteLineTypeLabel(pt, u"corner"_s), u"Corner"_s);
    EXPECT_EQ(quoteLineTypeLabel(AppLocalizations(u"es"_s), u"item"_s), u"Artículo"_s);
    EXPECT_EQ(quoteLineTypeLabel(en, u"sink_cutout"_s), u"sink_cutout"_s);
    EXPECT_EQ(quoteLineTypeLabel(en, u"edge"_s), u"edge"_s);
    EXPECT_EQ(quoteLineTypeLabel(en, QString()), QString());
}

TEST(QuoteMoney, HiddenFiguresReadAsStars)
{
    // A copy, because the shared format is constant and has to stay visible for the checks below.
    QuoteMoneyFormat hidden = kDollars;
    hidden.visible = false;
    EXPECT_EQ(hidden(12.5), u"***"_s);
    EXPECT_EQ(kDollars(1234.5), u"$1,234.50"_s);
    // signedMoney writes a plus before gains, and the sign stands in front of the currency symbol.
    EXPECT_EQ(signedMoney(120, kDollars), u"+$120.00"_s);
    EXPECT_EQ(signedMoney(-5, kDollars), u"-$5.00"_s);
}

// The stored subtotal already has the discount taken off, so the amount before it is the sum of
// both: 900 + 100 = 1000.
TEST(QuoteTotalsRows, SubtotalBeforeTheDiscountAndItsLabel)
{
    const AppLocalizations l10n(u"en"_s);
    Quote quote;
    quote.subtotal = 900;
    EXPECT_EQ(quoteSubtotalBeforeDiscount(quote), 900);
    quote.discountAmount = 100;
    EXPECT_EQ(quoteSubtotalBeforeDiscount(quote), 1000);
    quote.discountType = u"fixed"_s;
    EXPECT_EQ(quoteDiscountLabel(l10n, quote), u"Discount"_s);
    quote.discountType = u"percentage"_s;
    // The discount value is stored as a positive number and the label adds the minus; whole
    // percentages show no decimals.
    const std::vector<std::pair<double, const char *>> labels { { 10, "Discount @ -10%" },
        { 12.5, "Discount @ -12.5%" }, { 7.5, "Discount @ -7.5%" } };
    for (const auto &[value, label] : labels) {
        quote.discountValue = value;
        EXPECT_EQ(quoteDiscountLabel(l10n, quote), QString::fromUtf8(label));
    }
}

// The difference is the option's price minus the base price, so a cheaper option is negative: 900
// against 1000 gives -100. Differences of 0.004 either way count as none, which keeps a row from
// announcing a change of $0.00.
TEST(MaterialOptionDifference, NoneBelowHalfACent)
{
    EXPECT_EQ(materialOptionDifference(1000, 1000), std::nullopt);
    EXPECT_EQ(materialOptionDifference(1000.004, 1000), std::nullopt);
    EXPECT_EQ(materialOptionDifference(999.996, 1000), std::nullopt);
    EXPECT_NEAR(materialOptionDifference(1250, 1000).value(), 250, 1e-9);
    EXPECT_NEAR(materialOptionDifference(900, 1000).value(), -100, 1e-9);
}

// For an accepted quote the time alone is not enough; a name must be there too.
TEST(QuoteAcceptance, ShownForAnAcceptorOrADeclineNote)
{
    Quote quote;
    quote.status = QuoteStatus::Accepted;
    quote.acceptedAt = DateTime::currentUtc();
    EXPECT_FALSE(quoteAcceptanceShown(quote));
    quote.acceptedByName = u"Ann Lee"_s;
    EXPECT_TRUE(quoteAcceptanceShown(quote));

    // The acceptor's name is still set here, yet a rejected quote ignores it and depends on its
    // note. The note is trimmed first, and the stock text "Rejected by client" counts as no note.
    quote.status = QuoteStatus::Rejected;
    quote.acceptanceNotes = u"  Rejected by client "_s;
    EXPECT_EQ(quoteAcceptanceNote(quote), std::nullopt);
    EXPECT_FALSE(quoteAcceptanceShown(quote));
    quote.acceptanceNotes = u" Too expensive "_s;
    EXPECT_EQ(quoteAcceptanceNote(quote), u"Too expensive"_s);
    EXPECT_TRUE(quoteAcceptanceShown(quote));
}

// Both limits belong to the wider layout: 1400 is already wide and 900 already medium.
TEST(QuotePageLayout, ByTheBodysWidth)
{
    EXPECT_EQ(quotePageLayoutFor(1400), QuotePageLayout::Wide);
    EXPECT_EQ(quotePageLayoutFor(1399), QuotePageLayout::Medium);
    EXPECT_EQ(quotePageLayoutFor(900), QuotePageLayout::Medium);
    EXPECT_EQ(quotePageLayoutFor(899), QuotePageLayout::Narrow);
}

} // namespace quotepagetextstest
