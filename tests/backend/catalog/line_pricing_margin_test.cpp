/*
 * Checks how cost multipliers, markup and modifications turn a list price into a selling price, a
 * cost and a margin. The set-up prices a starter line by the foot and finds one box, B30, which
 * request() orders twice, so the expected figures can be worked out by hand. The tests send that
 * body as a preview through priced() or through the typed client, and save it to a quote where
 * they need prices to be remembered.
 */
#include "live_client.h"

#include "data/datasources/catalog/catalog_datasource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace linepricingmargintest {

// The starter line priced at 120 a foot of base: a B30 lists at 300.
class LinePricingMargin : public backendtest::LiveClientTest {
protected:
    void SetUp() override
    {
        catalog = std::make_unique<CatalogDataSource>(apiClient());
        starter = awaitTask(catalog->addStarterCatalog()).id;
        // The figures are the rates for base, tall and wall boxes, with no line named between the
        // first two. B30 is 30 inches wide: 30 / 12 × 120 = 300. The result is the number of boxes
        // priced, so zero would mean the figures below have nothing to rest on.
        ASSERT_GT(awaitTask(catalog->priceStarterByRun(120.0, std::nullopt, 240.0, 60.0)), 0);
        for (const CatalogItem &item : awaitTask(catalog->allItems(starter, {}, {}))) {
            if (item.sku == u"B30"_s)
                b30 = item.id.toStdString();
        }
        // Stops before the tests if the line has no B30, since they would otherwise send an empty
        // item id.
        ASSERT_FALSE(b30.empty());
    }

    // Two of the same box, so a figure for one box is told apart from the line's total. The member
    // "mods" is left out when there are none, rather than sent as an empty list.
    Json request(Json mods = Json::array())
    {
        Json box { { "catalog_item_id", b30 }, { "qty", 2 } };
        if (!mods.empty())
            box["mods"] = std::move(mods);
        return Json { { "items", Json::array({ box }) }, { "labor", Json::array() },
            { "custom", Json::array() } };
    }

    // Asks for a preview and returns its data without checking the status; a refused request shows
    // up in the figures the caller compares.
    Json priced(const Json &body)
    {
        return backend.json("POST", u"/catalog/price"_s, body, ownerToken).data();
    }

    std::unique_ptr<CatalogDataSource> catalog;
    QString starter;
    std::string b30;
};

TEST_F(LinePricingMargin, WithoutAMultiplierTheCostIsTheListAndSaysSo)
{
    // Two boxes at 300 make 600. With no multiplier the cost equals the list price, so the margin
    // is 600 − 600 = 0.
    const Json pricing = priced(request());
    ASSERT_EQ(pricing["costs"].size(), 1);
    EXPECT_EQ(pricing["costs"][0]["multiplier_source"], "none");
    EXPECT_DOUBLE_EQ(pricing["subtotal"].get<double>(), 600);
    EXPECT_DOUBLE_EQ(pricing["gross_margin"].get<double>(), 0);
}

TEST_F(LinePricingMargin, TheMarkupSellsAboveTheCostAndTheMarginIsTheDifference)
{
    // Neither of the two scopes is named, so the multiplier holds for the company as a whole,
    // which the source "company" confirms below. 0.5 sets the cost and 1.5 marks that cost up.
    awaitTask(catalog->saveMultiplier(std::nullopt, std::nullopt, 0.5, 1.5));
    const Json pricing = priced(request());
    EXPECT_EQ(pricing["costs"][0]["multiplier_source"], "company");
    EXPECT_DOUBLE_EQ(pricing["costs"][0]["cost"].get<double>(), 150);
    // Two boxes sold at 300 × 0.5 × 1.5 = 225 that cost 150 each.
    EXPECT_DOUBLE_EQ(pricing["subtotal"].get<double>(), 450);
    // 450 sold less 2 × 150 of cost leaves 150.
    EXPECT_DOUBLE_EQ(pricing["gross_margin"].get<double>(), 150);
    // Reads the same request through the typed client, which must carry the margin over and not
    // flag a cost without a multiplier.
    const CatalogPricing read = awaitTask(catalog->price(request()));
    EXPECT_FALSE(read.hasCostWithoutMultiplier);
    EXPECT_EQ(read.grossMargin, 150);
}

TEST_F(LinePricingMargin, ModificationsAreSoldWithTheBoxAndTheirPricesAreRememberedOnceSaved)
{
    const Json deep = Json::array({ Json { { "name", "Deep" }, { "list_price", 40 } } });
    // The modification's price is added to each box: 2 × (300 + 40) = 680.
    const Json pricing = priced(request(deep));
    EXPECT_DOUBLE_EQ(pricing["subtotal"].get<double>(), 680);
    EXPECT_TRUE(pricing["remembered_mods"].empty());

    // A list price of 0 stands for a modification whose price was not given, which is what the
    // backend may fill from memory. "Shelf" has not been priced anywhere, so there is nothing to
    // remember for it.
    const Json unpricedDeep = Json::array({ Json { { "name", "Deep" }, { "list_price", 0 } },
        Json { { "name", "Shelf" }, { "list_price", 0 } } });
    // The preview above did name 40 for "Deep", yet it must leave no trace; this has to be asked
    // before the quote is saved.
    EXPECT_TRUE(priced(request(unpricedDeep))["remembered_mods"].empty())
        << "a preview keeps nothing";

    const std::string project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Oak" } }, ownerToken)
              .data()["id"];
    const std::string quote
        = backend.json("POST", u"/quotes"_s, Json { { "project_id", project } }, ownerToken)
              .data()["id"];
    const QString saving = u"/quotes/"_s + QString::fromStdString(quote) + u"/catalog-pricing"_s;
    // Saving to a quote is the step that makes the price of "Deep" remembered.
    ASSERT_EQ(backend.json("PUT", saving, request(deep), ownerToken).status, 200);
    const Json later = priced(request(unpricedDeep));
    // Just one of the two modifications comes back: "Deep" with the 40 that was saved, and not
    // "Shelf".
    ASSERT_EQ(later["remembered_mods"].size(), 1);
    EXPECT_EQ(later["remembered_mods"][0]["index"], 0);
    EXPECT_EQ(later["remembered_mods"][0]["name"], "Deep");
    EXPECT_DOUBLE_EQ(later["remembered_mods"][0]["list_price"].get<double>(), 40);

    // The other company sends the very same body, first company's item id included, and must get
    // no remembered price.
    const QString rival = backend.ownerWithCompany(u"rival@shop.test"_s, u"Rival"_s);
    EXPECT_EQ(backend.json("POST", u"/catalog/price"_s, request(unpricedDeep), rival)
                  .data()["remembered_mods"]
                  .size(),
        0)
        << "another company neither sees the item nor what this one paid";
}

} // namespace linepricingmargintest
