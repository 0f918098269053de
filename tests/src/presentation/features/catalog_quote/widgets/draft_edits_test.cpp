/*
 * Checks that edits to a quote draft give the expected lines and the expected request JSON. Each
 * edit returns a changed copy and leaves the draft it was called on as it was, so the tests chain
 * edits and compare several outcomes from one draft.
 */
#include "features/layout/domain/quote_draft.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace drafteditstest {

// The edits the page's sections make to a draft, and what reaches the backend of them.
TEST(CatalogQuoteDraftEdits, QuantitiesExtraLinesDiscountAndTax)
{
    const layout::CatalogItem base { .id = u"A"_s, .sku = u"B24"_s, .kind = u"base"_s };
    const layout::CatalogItem wall { .id = u"W"_s, .sku = u"W24"_s, .kind = u"wall"_s };
    layout::CatalogQuoteDraft draft = layout::CatalogQuoteDraft {}.setDiscount(10);
    EXPECT_TRUE(draft.isEmpty()) << "a discount alone prices nothing";
    draft = draft.addItem(base, 2).addItem(wall, 1, u"R"_s);
    EXPECT_EQ(draft.setItemQty(0, 3).items()[0].qty, 3);
    // Row 0 is taken out and the wall moves up to index 0; draft itself still has two rows, as the
    // check with row 5 relies on.
    const layout::CatalogQuoteDraft fewer = draft.setItemQty(0, 0);
    ASSERT_EQ(fewer.items().size(), 1) << "a quantity of 0 takes the box out";
    EXPECT_EQ(fewer.items()[0].catalogItemId, u"W"_s);
    EXPECT_EQ(draft.setItemQty(5, 1).items().size(), 2) << "a row no longer there changes nothing";

    draft = draft.addCustom({ .name = u"Top"_s, .qty = 1, .unitPrice = 900 })
                .addCustom({ .name = u"Haul"_s, .qty = 1, .unitPrice = 80 });
    ASSERT_EQ(draft.removeCustom(0).custom().size(), 1);
    EXPECT_EQ(draft.removeCustom(0).custom()[0].name, u"Haul"_s);

    // Without a rate of its own the draft leaves the key out of the request rather than sending 0
    // or null.
    EXPECT_FALSE(draft.toRequest().contains("tax_percentage"));
    const auto request = draft.withTaxPercentage(7.5).toRequest();
    EXPECT_EQ(request["tax_percentage"], 7.5);
    EXPECT_EQ(request["discount"]["value"], 10);
    EXPECT_EQ(request["items"][1]["hinge"], "R");
}

TEST(CatalogQuoteDraftEdits, ModificationPricesGoToTheRequest)
{
    const layout::CatalogQuoteDraft draft
        = layout::CatalogQuoteDraft {}.addItem({ .id = u"A"_s, .sku = u"B24"_s }, 1);
    // The modification's price of 45 travels inside its own item's mods, under list_price.
    EXPECT_EQ(draft.setItemMods(0, { { 45, u"Deep"_s } })
                  .toRequest()["items"][0]["mods"][0]["list_price"],
        45);
}

} // namespace drafteditstest
