/*
 * Reads a saved pricing request back into an editable draft and checks what the draft then holds
 * and sends. The saved boxes and labour carry ids but no names, so the names come from the priced
 * lines passed in beside the request, and some boxes may have no such line. The last test feeds
 * values that are missing or of the wrong kind, which must end in a JsonReadError and not in a
 * partly filled draft.
 */
#include "presentation/features/catalog_quote/draft/saved_draft.h"

#include "core/utils/json/json_failures.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace saveddrafttest {

using Json = nlohmann::ordered_json;

// Takes a JSON array of lines as text and wraps it in the object that CatalogPricing::fromJson
// reads. Totals are left out, as only the names on the lines matter to these tests.
CatalogPricing pricingOf(const char *lines)
{
    return CatalogPricing::fromJson(Json { { "line_items", Json::parse(lines) } });
}

TEST(SavedCatalogDraft, BoxesTakeTheNamesOfTheirOwnPricedLines)
{
    const Json input = Json::parse(R"({
        "items": [
            {"catalog_item_id": "a", "qty": 3.7, "hinge": "L",
             "mods": [{"name": "Deep", "list_price": 45.5}], "area_name": "Kitchen",
             "wall_ref": "w1", "position": 3},
            {"catalog_item_id": "gone", "qty": 2},
            {"catalog_item_id": 17, "qty": 1},
            {"catalog_item_id": "a", "qty": 2, "hinge": "R"},
            {"catalog_item_id": "c", "qty": 1}],
        "labor": [{"labor_rate_id": "r1", "qty": 3}],
        "custom": [{"name": "Top", "unit_price": 900}],
        "discount": {"type": "fixed", "value": 50},
        "tax_percentage": 7.5})");
    // The catalogue no longer holds the second box, so no line names it, and "c" came after the
    // last line: by position the later boxes would take the lines of the boxes before them.
    const CatalogPricing pricing = pricingOf(R"([
        {"type": "cabinet", "name": "B24 left", "sku": "B24", "catalog_item_id": "a"},
        {"type": "labor", "name": "Install"},
        {"type": "cabinet", "name": "W3030 Wall", "sku": "W3030", "catalog_item_id": 17},
        {"type": "cabinet", "name": "B24 right", "sku": "B24", "catalog_item_id": "a"}])");
    // Boxes 0 and 3 share the id "a" and take its two lines in order, left and then right. Box 2
    // matches on the number 17. Boxes 1 and 4 match nothing, and the labour line between the
    // cabinets must not be taken for a box.
    const layout::CatalogQuoteDraft draft = draftFromSaved(input, pricing);
    ASSERT_EQ(draft.items().size(), 5);
    // An empty pair stands for a box that no line names: its SKU and label stay empty.
    const std::pair<QString, QString> named[] = { { u"B24"_s, u"B24 left"_s }, {},
        { u"W3030"_s, u"W3030 Wall"_s }, { u"B24"_s, u"B24 right"_s }, {} };
    for (qsizetype i = 0; i < draft.items().size(); ++i) {
        EXPECT_EQ(draft.items()[i].sku, named[i].first) << i;
        EXPECT_EQ(draft.items()[i].label, named[i].second) << i;
    }
    const layout::DraftItem &first = draft.items()[0];
    EXPECT_EQ(first.qty, 3) << "a saved 3.7 is cut to a whole box count";
    EXPECT_EQ(first.hinge, u"L"_s);
    EXPECT_EQ(first.mods, (QList<layout::DraftMod> { { 45.5, u"Deep"_s } }));
    EXPECT_EQ(first.areaName, u"Kitchen"_s);
    EXPECT_EQ(first.position, 3);
    EXPECT_EQ(draft.items()[2].catalogItemId, u"17"_s) << "an id stored as a number";
    EXPECT_EQ(draft.items()[3].hinge, u"R"_s);
    ASSERT_EQ(draft.labor().size(), 1);
    // The saved labour row has only an id and a quantity, so this name can come only from the
    // priced labour line.
    EXPECT_EQ(draft.labor()[0].name, u"Install"_s);
    EXPECT_EQ(draft.labor()[0].qty, 3);
    ASSERT_EQ(draft.custom().size(), 1);
    // The saved row gives neither a quantity nor a tax flag: the defaults are 1 and taxable.
    EXPECT_EQ(draft.custom()[0].qty, 1);
    EXPECT_TRUE(draft.custom()[0].isTaxable);
    EXPECT_EQ(draft.discountType(), u"fixed"_s) << "a saved discount of another kind is kept";
    EXPECT_EQ(draft.discountValue(), 50);
    EXPECT_EQ(draft.taxPercentage(), 7.5);
    EXPECT_EQ(draft.toRequest()["discount"]["type"], "fixed");
}

// A line beside the boxes saved with its unit (a moulding by the foot) keeps it when the page
// saves the pricing again: the maker's order counts it in feet, not in pieces.
TEST(SavedCatalogDraft, ALinesUnitIsKeptThroughAnotherSave)
{
    const Json input = Json::parse(R"({
        "custom": [{"name": "Crown moulding", "qty": 16.5, "unit": "linear_ft", "unit_price": 12.75},
                   {"name": "Glass shelves", "qty": 4, "unit_price": 38.9}]})");
    // Custom rows carry their own names, so an empty list of priced lines is enough here.
    const Json again = draftFromSaved(input, pricingOf("[]")).toRequest()["custom"];
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]["unit"], "linear_ft");
    EXPECT_EQ(again[0]["qty"], 16.5);
    // The key is left out when no unit was saved, rather than sent empty.
    EXPECT_FALSE(again[1].contains("unit"));
}

TEST(SavedCatalogDraft, AValueOfTheWrongKindFailsTheWholeRead)
{
    // Three inputs lack a required field: the quantity of a box, the list price of a modification
    // and the rate id of labour. The others hold the wrong type: text for a quantity or a flag, a
    // number for a hinge, an object for the list of items, and an array for the whole request.
    for (const char *input : {
             R"({"items": [{"catalog_item_id": "a", "qty": "2"}]})",
             R"({"items": [{"catalog_item_id": "a"}]})",
             R"({"items": [{"catalog_item_id": "a", "qty": 1, "hinge": 4}]})",
             R"({"items": [{"catalog_item_id": "a", "qty": 1, "mods": [{"name": "Deep"}]}]})",
             R"({"labor": [{"qty": 1}]})",
             R"({"custom": [{"name": "Top", "unit_price": 1, "is_taxable": "yes"}]})",
             R"({"items": {}})",
             R"([])",
         }) {
        // Each input is well-formed JSON, so the parse succeeds and the exception comes from
        // reading the draft. The streamed input tells which case failed, as they all share this
        // line.
        EXPECT_THROW(draftFromSaved(Json::parse(input), CatalogPricing {}), JsonReadError) << input;
    }
}

} // namespace saveddrafttest
