#include "data/models/catalog/catalog_pricing.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class CatalogPricingRead : public testing::TestWithParam<ReadCase<CatalogPricing>> { };

TEST_P(CatalogPricingRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, CatalogPricingRead,
    testing::Values(ReadCase<CatalogPricing> { "empty", "{}", Outcome::Value,
                        [](const CatalogPricing &p) {
                            EXPECT_TRUE(p.lineItems.isEmpty());
                            EXPECT_EQ(p.subtotal + p.discountAmount + p.tax + p.total, 0.0);
                            EXPECT_FALSE(p.grossMargin);
                            EXPECT_FALSE(p.taxPercentage);
                            EXPECT_FALSE(p.taxRateSource);
                            EXPECT_TRUE(p.unpriced.isEmpty());
                            EXPECT_TRUE(p.rememberedMods.isEmpty());
                            EXPECT_FALSE(p.hasCostWithoutMultiplier);
                        } },
        ReadCase<CatalogPricing> { "amountsFromTextOrZero",
            R"({"total":" 1234.5 ","subtotal":"n/a","tax":true,"gross_margin":"unknown",
               "tax_percentage":8.25})",
            Outcome::Value,
            [](const CatalogPricing &p) {
                EXPECT_EQ(p.total, 1234.5);
                EXPECT_EQ(p.subtotal, 0.0);
                EXPECT_EQ(p.tax, 0.0);
                EXPECT_EQ(p.grossMargin, 0.0);
                EXPECT_EQ(p.taxPercentage, 8.25);
            } },
        ReadCase<CatalogPricing> { "costWithoutMultiplierBesideAText",
            R"({"costs":["x",{"multiplier_source":"line"},{"multiplier_source":"none"}]})",
            Outcome::Value,
            [](const CatalogPricing &p) { EXPECT_TRUE(p.hasCostWithoutMultiplier); } },
        ReadCase<CatalogPricing> { "everyCostHasAMultiplier",
            R"({"costs":[{"multiplier_source":"line"},{"multiplier_source":null}]})",
            Outcome::Value,
            [](const CatalogPricing &p) { EXPECT_FALSE(p.hasCostWithoutMultiplier); } },
        ReadCase<CatalogPricing> {
            "costsAnObject", R"({"costs":{"multiplier_source":"none"}})", Outcome::Type },
        ReadCase<CatalogPricing> { "unpricedTextForms",
            R"({"unpriced":[{"catalog_item_id":17,"line_id":"l"}]})", Outcome::Value,
            [](const CatalogPricing &p) {
                EXPECT_EQ(p.unpriced, (QList<UnpricedItem> { { u"17"_s, u"l"_s, u"null"_s } }));
            } },
        ReadCase<CatalogPricing> { "rememberedModIndexCut",
            R"({"remembered_mods":[{"index":2.7,"list_price":"35","name":"FE"}]})", Outcome::Value,
            [](const CatalogPricing &p) {
                EXPECT_EQ(p.rememberedMods, (QList<RememberedMod> { { 2, 35.0, u"FE"_s } }));
            } },
        ReadCase<CatalogPricing> { "rememberedModWithoutIndex",
            R"({"remembered_mods":[{"name":"FE"}]})", Outcome::Missing },
        ReadCase<CatalogPricing> {
            "rememberedModIndexText", R"({"remembered_mods":[{"index":"2"}]})", Outcome::Type },
        ReadCase<CatalogPricing> {
            "lineNotAnObject", R"({"line_items":[{"type":"labor"},3]})", Outcome::Type },
        ReadCase<CatalogPricing> {
            "taxRateSourceNumber", R"({"tax_rate_source":1})", Outcome::Type }),
    CaseName());

TEST(PricedLine, ReadsItsDefaultsAndTheItemIdAsText)
{
    const auto line = PricedLine::fromJson(Json::parse(R"({"catalog_item_id":17,"qty":2})"));
    EXPECT_EQ(line.type, u"custom"_s);
    EXPECT_EQ(line.name, u""_s);
    EXPECT_EQ(line.unit, u"each"_s);
    EXPECT_EQ(line.catalogItemId, u"17"_s);
    EXPECT_EQ(line.total, 0.0);
    EXPECT_EQ(outcomeOf([] { PricedLine::fromJson(Json::parse(R"({"name":5})")); }), Outcome::Type);
}

class LinePriceComparisonRead : public testing::TestWithParam<ReadCase<LinePriceComparison>> { };

TEST_P(LinePriceComparisonRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, LinePriceComparisonRead,
    testing::Values(
        ReadCase<LinePriceComparison> { "unmatchedAndMappedItems",
            R"({"line_id":"l","total":"990","unmatched":[{"qty":"2","sku":"B15",
               "suggestion":{"sku":"B18"}},{"qty":1,"sku":7,"suggestion":null},
               {"sku":"W30","suggestion":{}}],"items_mapped":[{"catalog_item_id":"c","qty":2}]})",
            Outcome::Value,
            [](const LinePriceComparison &c) {
                EXPECT_EQ(c.lineName, u""_s);
                EXPECT_EQ(c.total, 990.0);
                EXPECT_EQ(c.unmatched,
                    (QList<UnmatchedItem> { { 2.0, u"B15"_s, u"B18"_s },
                        { 1.0, u"7"_s, std::nullopt }, { 0.0, u"W30"_s, std::nullopt } }));
                ASSERT_EQ(c.itemsMapped.size(), 1);
                EXPECT_EQ(
                    c.itemsMapped[0].json(), Json::parse(R"({"catalog_item_id":"c","qty":2})"));
            } },
        ReadCase<LinePriceComparison> { "lineIdMissing", R"({"total":1})", Outcome::Missing },
        ReadCase<LinePriceComparison> { "lineIdNumber", R"({"line_id":4})", Outcome::Type },
        ReadCase<LinePriceComparison> { "suggestionAText",
            R"({"line_id":"l","unmatched":[{"sku":"B15","suggestion":"B18"}]})", Outcome::Type },
        ReadCase<LinePriceComparison> {
            "mappedItemNotAnObject", R"({"line_id":"l","items_mapped":[1]})", Outcome::Type }),
    CaseName());

} // namespace
