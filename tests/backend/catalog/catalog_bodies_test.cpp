/*
 * Sends request bodies for catalogue records, prices and estimates to a backend and checks that a
 * sound body is taken and a faulty one is refused by the name of its faulty member. The suite
 * set-up stores the ids of one manufacturer and one line, which the table rows reach through
 * placeholders in their paths and bodies. Items and quotes are made through value() when a row
 * names them. One test body serves the whole table, so a new case is a new row rather than a new
 * test.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using salestest::idOf;
using salestest::Json;

namespace {

// Ann's manufacturer ("{maker}") and line ("{line}"), shared by the cases; each case with a new
// base cabinet of the line ("{item}") and, where it names one, a new quote ("{quote}").
class CatalogBodies : public salestest::ShopBodyTable<CatalogBodies> {
protected:
    // Runs once before the first row. It hides the base's static function of the same name, so the
    // base's set-up happens only because it is called here, and it has to come first: the next
    // statement already uses shop.
    static void SetUpTestSuite()
    {
        ShopBodyTable::SetUpTestSuite();
        values[u"maker"_s] = idOf(shop->backend.json(
            "POST", u"/catalog/manufacturers"_s, Json { { "name", "Oak" } }, shop->ann));
        // The line is made after the manufacturer because its body carries the maker's id. The id
        // is turned into a std::string, a type the JSON library can store.
        values[u"line"_s] = idOf(shop->backend.json("POST", u"/catalog/lines"_s,
            Json { { "name", "Shaker" }, { "manufacturer_id", values[u"maker"_s].toStdString() } },
            shop->ann));
    }
    // Turns a placeholder's word into the text that replaces it. "item" and "quote" lead to a new
    // record, so a row that edits one does not disturb the shared line's other rows; other words,
    // such as "maker" and "line", go on to the base's lookup.
    QString value(const QString &word) override
    {
        // The item starts out with a price of 300 and a width of 24, so the rows that send a
        // faulty price or width have a good figure to leave in place.
        if (word == u"item") {
            return made("/catalog/items",
                R"({"line_id":"{line}","sku":"B24","kind":"base","width_in":24,"list_price":300})");
        }
        if (word == u"quote")
            return shop->quote();
        return BodyTable::value(word);
    }
    // Lists the items of the shared line, with a page size of 500 so that the items the rows add
    // stay on one page. A row whose change would show elsewhere gives its own path as the last
    // field, as ALabourRateInWords does with /catalog/labor-rates.
    QString witness() const override { return u"/catalog/items?line_id={line}&per_page=500"_s; }
};

TEST_P(CatalogBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// A row whose fifth field is nullptr expects its body to be taken; otherwise the field is the
// dotted path of the refused member, with list positions counted from 0, so "items.0.qty" is the
// quantity of the first box. Digits sent as text are taken ("289.95") while words are refused
// ("abc"). 1e308 still fits a double, so its refusal tests a limit on the figure and not the JSON
// parser. The row's name becomes the end of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backend, CatalogBodies,
    testing::Values(BodyCase { "AnItemAtAFractionalPrice", "POST", "/catalog/items",
                        R"({"line_id":"{line}","sku":"B24","kind":"base","description":"Base 24",
                "width_in":24,"height_in":34.5,"depth_in":24,"list_price":289.95})",
                        nullptr },
        BodyCase { "APriceTypedAsText", "PUT", "/catalog/items/{item}",
            R"({"list_price":"289.95"})", nullptr },
        BodyCase {
            "APriceCleared", "PUT", "/catalog/items/{item}", R"({"list_price":null})", nullptr },
        BodyCase { "ALineOfTheMaker", "POST", "/catalog/lines",
            R"({"manufacturer_id":"{maker}","name":"Slab","door_style":"Slab",
                "swatch_hex":"#6B4A2F","is_active":true})",
            nullptr },
        BodyCase { "ALabourRate", "POST", "/catalog/labor-rates",
            R"({"name":"Install","kind":"per_box","unit":"each","rate":45.5,"is_taxable":true})",
            nullptr },
        BodyCase { "TwoBoxesOfOneSkuWithModsDiscountAndTax", "POST", "/catalog/price",
            R"({"items":[{"catalog_item_id":"{item}","qty":2,"hinge":"L","area_name":"Kitchen",
                "mods":[{"name":"Glass door","list_price":40.5}]},
                {"catalog_item_id":"{item}","qty":1}],"labor":[],
                "custom":[{"name":"Haul away","qty":1,"unit_price":75.25,"is_taxable":false}],
                "discount":{"type":"percentage","value":10},"tax_percentage":8.25})",
            nullptr },
        BodyCase { "APricingSavedWithFiguresAsText", "PUT", "/quotes/{quote}/catalog-pricing",
            R"({"items":[{"catalog_item_id":"{item}","qty":2}],"tax_percentage":"8.25"})",
            nullptr },
        BodyCase { "PriceListRows", "POST", "/catalog/items/import-rows",
            R"({"line_id":"{line}","source":"csv","items":[
                {"sku":"W3030","kind":"wall","list_price":"210.40","width_in":30,"doors":2},
                {"sku":"SB36","kind":"base","list_price":350,"sink":true}]})",
            nullptr },
        BodyCase { "ANegativePrice", "POST", "/catalog/items",
            R"({"line_id":"{line}","sku":"B9","list_price":-100})", "list_price" },
        BodyCase { "APriceInWords", "PUT", "/catalog/items/{item}", R"({"list_price":"abc"})",
            "list_price", "/catalog/items/{item}" },
        BodyCase { "AHugePrice", "PUT", "/catalog/items/{item}", R"({"list_price":1e308})",
            "list_price", "/catalog/items/{item}" },
        BodyCase { "AnUnknownKind", "POST", "/catalog/items",
            R"({"line_id":"{line}","sku":"B9","kind":"cupboard"})", "kind" },
        BodyCase { "ALineOfNoRecord", "POST", "/catalog/items",
            R"({"line_id":"999999","sku":"B9","kind":"base"})", "line_id" },
        BodyCase { "ALineThatIsNoId", "PUT", "/catalog/items/{item}", R"({"line_id":"abc"})",
            "line_id", "/catalog/items/{item}" },
        BodyCase { "AnItemWithoutItsSku", "POST", "/catalog/items",
            R"({"line_id":"{line}","kind":"base"})", "sku" },
        BodyCase { "ANegativeWidth", "PUT", "/catalog/items/{item}", R"({"width_in":-5})",
            "width_in", "/catalog/items/{item}" },
        BodyCase { "ALineWithoutAName", "POST", "/catalog/lines",
            R"({"manufacturer_id":"{maker}"})", "name", "/catalog/lines?include_inactive=1" },
        BodyCase { "ALabourRateInWords", "POST", "/catalog/labor-rates",
            R"({"name":"Install","unit":"each","rate":"a lot"})", "rate", "/catalog/labor-rates" },
        BodyCase { "AMultiplierOfAnUnknownScope", "PUT", "/catalog/multipliers",
            R"({"cost_multiplier":0.5,"scope":"all"})", "scope", "/catalog/multipliers" },
        BodyCase { "APricingQuantityInWords", "POST", "/catalog/price",
            R"({"items":[{"catalog_item_id":"{item}","qty":"abc"}]})", "items.0.qty" },
        BodyCase { "ANegativePricingQuantity", "POST", "/catalog/price",
            R"({"items":[{"catalog_item_id":"{item}","qty":-2}]})", "items.0.qty" },
        BodyCase { "AHugePricingQuantity", "POST", "/catalog/price",
            R"({"items":[{"catalog_item_id":"{item}","qty":1e308}]})", "items.0.qty" },
        BodyCase { "ADiscountOfNoKind", "POST", "/catalog/price",
            R"({"items":[],"discount":{"type":"bogus","value":5}})", "discount.type" },
        BodyCase { "ASavedPricingOfNoBoxes", "PUT", "/quotes/{quote}/catalog-pricing",
            R"({"items":[1]})", "items.0", "/quotes/{quote}" },
        BodyCase { "LinesKeptThatAreNoList", "POST", "/catalog/price-compare",
            R"({"line_ids":["{line}"],"keep_line_ids":"{line}"})", "keep_line_ids" },
        BodyCase { "AnEstimateOfAnUnknownRun", "POST", "/catalog/quick-estimate",
            R"({"line_id":"{line}","base_lf":10,"island_lf":4})", "island_lf" },
        BodyCase { "AnImportedSizeInWords", "POST", "/catalog/items/import-rows",
            R"({"line_id":"{line}","items":[
                {"sku":"W3030","kind":"wall","list_price":210,"width_in":"wide"}]})",
            "items.0.width_in" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
