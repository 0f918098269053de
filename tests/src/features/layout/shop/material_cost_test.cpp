/*
 * Checks how material totals become money: typed prices are parsed and written back, labels are
 * shortened, and materialQuoteDraft turns priced totals into custom quote lines. Prices are looked
 * up by the id that begins each total, and the same table carries the markup as a percentage under
 * its own key. materialTotal works from the same inputs, so the dialog's sum and the quote lines
 * have to agree to the cent.
 */
#include "features/layout/shop/material_cost.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

TEST(MaterialCost, TypedPrices)
{
    // Point and comma both work as the decimal sign and outer blanks are dropped. Empty text, a
    // lone separator or a second separator gives no price, which differs from a price of 0.
    const std::vector<std::pair<QString, std::optional<double>>> cases { { u"12.5"_s, 12.5 },
        { u" 12,5 "_s, 12.5 }, { u"100"_s, 100.0 }, { QString(), std::nullopt },
        { u"."_s, std::nullopt }, { u","_s, std::nullopt }, { u"1.2.3"_s, std::nullopt } };
    for (const auto &[text, price] : cases)
        EXPECT_EQ(typedPrice(text), price) << text.toStdString();
}

TEST(MaterialCost, RememberedPricesAsTyped)
{
    // At most two decimals are written and trailing zeros go, so 0.999 becomes 1 and 12.5 does not
    // become 12.50. The flag selects the comma as decimal sign.
    const std::vector<std::tuple<double, bool, QString>> cases { { 12.5, false, u"12.5"_s },
        { 100, false, u"100"_s }, { 12.5, true, u"12,5"_s }, { 0.999, false, u"1"_s },
        { 7.25, true, u"7,25"_s } };
    for (const auto &[price, comma, text] : cases)
        EXPECT_EQ(priceText(price, comma), text) << price;
}

TEST(MaterialCost, ShortLabels)
{
    EXPECT_EQ(shortTotalLabel(u"Sheets 0.75 in (cutting plan)"_s), u"Sheets 0.75 in"_s);
    EXPECT_EQ(shortTotalLabel(u"Drawer slides (pairs)"_s), u"Drawer slides"_s);
    EXPECT_EQ(shortTotalLabel(u"Hinges"_s), u"Hinges"_s);
    // Only a closing remark goes.
    EXPECT_EQ(shortTotalLabel(u"Pulls (bar) each"_s), u"Pulls (bar) each"_s);
}

// A length's quote line says what its quantity counts: 559 of "Edge banding" alone reads as a
// count of rolls or pieces.
TEST(MaterialCost, AQuoteLineOfALengthNamesItsUnit)
{
    // The unit comes from the formatted text that closes the total: 559 ft gives (ft), while a
    // bare 28 adds nothing to the name. That way it follows the shop's units, as the metric draft
    // below shows with m.
    const QList<CutTotal> totals { { u"banding"_s, u"Edge banding"_s, 559, u"559 ft"_s },
        { u"hinge"_s, u"Hinges"_s, 28, u"28"_s } };
    const QHash<QString, double> prices { { u"banding"_s, 0.35 }, { u"hinge"_s, 4 } };
    const CatalogQuoteDraft imperial = materialQuoteDraft(totals, prices);
    ASSERT_EQ(imperial.custom().size(), 2);
    EXPECT_EQ(imperial.custom()[0].name, u"Edge banding (ft)"_s);
    EXPECT_EQ(imperial.custom()[1].name, u"Hinges"_s);
    const CatalogQuoteDraft metric
        = materialQuoteDraft({ { u"banding"_s, u"Fita de borda"_s, 170.4, u"170,4 m"_s } }, prices);
    EXPECT_EQ(metric.custom().at(0).name, u"Fita de borda (m)"_s);
}

TEST(MaterialCost, QuoteDraftAddsTheMarkupToPricedRows)
{
    const QList<CutTotal> totals { { u"sheet_carcass"_s, u"Sheets 0.75 in (cutting plan)"_s, 3,
                                       u"3"_s },
        { u"banding"_s, u"Edge banding"_s, 41.333, u"41.3 ft"_s },
        { u"slide"_s, u"Drawer slides (pairs)"_s, 4, u"4"_s } };
    // A markup of 10 makes 60 into 66. It is no total of its own, so it adds no line.
    const CatalogQuoteDraft draft = materialQuoteDraft(
        totals, { { u"sheet_carcass"_s, 60 }, { u"slide"_s, 12.345 }, { u"markup"_s, 10 } });
    ASSERT_EQ(draft.custom().size(), 2); // the banding has no price
    const DraftCustom &sheets = draft.custom()[0];
    EXPECT_EQ(std::tuple(sheets.name, sheets.qty, sheets.unitPrice, sheets.isTaxable),
        std::tuple(u"Sheets 0.75 in"_s, 3.0, 66.0, true));
    const DraftCustom &slides = draft.custom()[1];
    EXPECT_EQ(slides.name, u"Drawer slides"_s);
    EXPECT_DOUBLE_EQ(slides.unitPrice, 13.5795); // 12.345 × 1.1
    EXPECT_TRUE(draft.items().isEmpty());

    // With no markup entry the unit price passes unchanged, and the quantity is rounded to two
    // decimals, 41.333 to 41.33.
    const CatalogQuoteDraft plain = materialQuoteDraft(
        { { u"banding"_s, u"Edge banding"_s, 41.333, u"41.3 ft"_s } }, { { u"banding"_s, 0.5 } });
    ASSERT_EQ(plain.custom().size(), 1);
    EXPECT_DOUBLE_EQ(plain.custom()[0].qty, 41.33);
    EXPECT_DOUBLE_EQ(plain.custom()[0].unitPrice, 0.5);
}

// The marked-up lines come to the same money as the dialog's total: the unit price is not
// rounded to the cent before it is multiplied.
TEST(MaterialCost, MarkupReachesTheTotalAndTheQuoteToTheCent)
{
    const QList<CutTotal> totals { { u"banding"_s, u"Edge banding"_s, 559, u"559 ft"_s } };
    const QHash<QString, double> prices { { u"banding"_s, 0.35 }, { u"markup"_s, 35 } };
    EXPECT_NEAR(materialTotal(totals, prices), 264.1275, 1e-9);
    EXPECT_NEAR(materialTotal(totals, { { u"banding"_s, 0.35 } }), 195.65, 1e-9);
    // The unit price stays at 0.35 × 1.35 = 0.4725, and 559 of it make 264.1275. Rounded first to
    // 0.47, the line would come to 262.73.
    const DraftCustom line = materialQuoteDraft(totals, prices).custom().at(0);
    EXPECT_EQ(std::round(line.qty * line.unitPrice * 100) / 100, 264.13);
}

} // namespace
} // namespace layout
