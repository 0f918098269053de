/*
 * Checks which boxes an order lists for the manufacturer, and that they stay as ordered when the
 * quote or the catalog changes later. The cases share one shop, but each makes its own quote and
 * order, so that they do not disturb one another. Most start from a quote priced from the catalog
 * and already accepted, turn it into an order and read the fulfillment back; two start from lines
 * typed by hand. Goods sold by a unit and work are followed too, into lists of their own beside
 * the boxes.
 */
#include "sales_fixture.h"
#include "stand_in_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace orderboxestest {

// The static is set up on the first call and the same shop is returned from then on. Records of
// earlier cases are still in it, so a case must look up its own ids and not count what the shop
// holds.
SalesShop &shop()
{
    static SalesShop &shared = keptForTheRun(std::make_unique<SalesShop>());
    return shared;
}

// Posts as Ann and gives the new record's id as std::string, the text type that goes straight into
// the Json bodies of later requests.
std::string made(const char *path, const Json &body)
{
    return idOf(shop().backend.json("POST", QString::fromLatin1(path), body, shop().ann))
        .toStdString();
}

// A quote of Ann's priced from the catalog with three B24 base boxes hinged left, with a glass
// door, two hinged right and three W3030 walls, and accepted.
struct CatalogQuote {
    std::string base;
    std::string wall;
    QString quote;

    // The manufacturer comes first, then the line, then the items, because each body carries the
    // id of the one before. Failures are thrown, since the ASSERT macros return from their
    // function and cannot be used in a constructor; GoogleTest reports the exception as a failure
    // of the case.
    CatalogQuote()
    {
        const std::string maker = made("/catalog/manufacturers", Json { { "name", "Oak Works" } });
        const std::string line
            = made("/catalog/lines", Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
        base = made("/catalog/items",
            Json { { "line_id", line }, { "sku", "B24" }, { "description", "Base 24" },
                { "list_price", 312.45 } });
        wall = made("/catalog/items",
            Json { { "line_id", line }, { "sku", "W3030" }, { "description", "Wall 30 x 30" },
                { "list_price", 189.99 } });
        quote = shop().quote(Json::object());
        const Reply priced = price(input());
        if (priced.status != 200)
            throw std::runtime_error("not priced: " + priced.bytes.toStdString());
        if (shop().quoteAction(quote, "mark-accepted").status != 200)
            throw std::runtime_error("quote not accepted");
    }

    // The position of an item here becomes its box number, from 0. The first two share one catalog
    // item and differ in quantity, hinge and door, so a list merged by item would show two boxes
    // where three are expected.
    [[nodiscard]] Json input() const
    {
        return Json {
            { "items",
                Json::array({ Json { { "catalog_item_id", base }, { "qty", 3 }, { "hinge", "L" },
                                  { "mods",
                                      Json::array({ Json {
                                          { "name", "Glass door" }, { "list_price", 40.5 } } }) } },
                    Json { { "catalog_item_id", base }, { "qty", 2 }, { "hinge", "R" } },
                    Json { { "catalog_item_id", wall }, { "qty", 3 } } }) },
            { "tax_percentage", 8.25 },
            { "discount", Json { { "type", "percentage" }, { "value", 5 } } }
        };
    }

    // Returns the reply unchecked, because one case expects a refusal. The body is the whole
    // input: a line missing from it is gone from the quote once the request is taken.
    [[nodiscard]] Reply price(const Json &body) const
    {
        return shop().backend.json(
            "PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s, body, shop().ann);
    }

    // Needs the quote accepted, which the constructor has done.
    [[nodiscard]] QString order() const
    {
        return idOf(shop().backend.json("POST", u"/orders/from-quote/"_s + quote,
            Json { { "payment_terms", "net_30" } }, shop().ann));
    }
};

// Returns the list by value, so a case can keep it and compare it with a later reading.
Json boxesOf(const QString &order)
{
    return shop()
        .backend.get(u"/orders/"_s + order + u"/fulfillment"_s, shop().ann)
        .data()["boxes"];
}

Json orderRecord(const QString &order)
{
    return shop().backend.get(u"/orders/"_s + order, shop().ann).data();
}

TEST(OrderBoxes, AreTheQuotesAsOrderedWithTheirQuantitiesHingesAndLinePrices)
{
    const CatalogQuote c;
    const QString order = c.order();
    const Json boxes = boxesOf(order);
    // An ASSERT, not an EXPECT: the loop below indexes three entries, and indexing a constant Json
    // array past its end is undefined.
    ASSERT_EQ(boxes.size(), 3u) << boxes.dump();

    const Json lines = orderRecord(order)["line_items"];
    ASSERT_EQ(lines.size(), 3u) << lines.dump();
    // The hinge is a Json so that it can be a text or null. The wall was sent without one, and its
    // box must say null rather than an empty text.
    struct Expected {
        const char *sku;
        const char *description;
        int qty;
        Json hinge;
        Json mods;
    };
    const Expected expected[] = {
        { "B24", "Base 24", 3, "L", Json::array({ "Glass door" }) },
        { "B24", "Base 24", 2, "R", Json::array() },
        { "W3030", "Wall 30 x 30", 3, nullptr, Json::array() },
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i]["box"], i);
        EXPECT_EQ(boxes[i]["sku"], expected[i].sku);
        EXPECT_EQ(boxes[i]["description"], expected[i].description);
        EXPECT_EQ(boxes[i]["qty"], expected[i].qty);
        EXPECT_EQ(boxes[i]["hinge"], expected[i].hinge);
        EXPECT_EQ(boxes[i]["mods"], expected[i].mods);
        // Each box is billed on its own line: the glass door is on the first B24's alone.
        EXPECT_EQ(boxes[i]["unit_price"], lines[i]["unit_price"]);
        EXPECT_EQ(lines[i]["qty"], expected[i].qty);
    }
    // Only the order of the two prices is fixed, not their amounts: the list price with the door
    // is 312.45 + 40.5 = 352.95 against 312.45 without.
    EXPECT_GT(boxes[0]["unit_price"].get<double>(), boxes[1]["unit_price"].get<double>());
}

// The boxes and the exported file are read before the changes and compared after them. The quote's
// input is changed straight in the stored data, because pricing through the API is refused while
// the quote has an order.
TEST(OrderBoxes, StayAsOrderedWhenTheQuoteAndTheCatalogChangeAfterwards)
{
    SalesShop &s = shop();
    const CatalogQuote c;
    const QString order = c.order();
    const Json ordered = boxesOf(order);
    const Reply file = s.backend.get(u"/orders/"_s + order + u"/fulfillment/export.txt"_s, s.ann);
    ASSERT_EQ(file.status, 200);

    // The quote's input cut to one wall, as the re-pricing of before left it, and the base box
    // renamed and dearer in the catalog.
    backendtest::StandInDatabase(s.backend.dataFolder())
        .setMember(c.quote, "catalog_input",
            Json { { "items",
                Json::array({ Json { { "catalog_item_id", c.wall }, { "qty", 1 } } }) } });
    // The change must have gone through, or the comparisons below would pass without proving
    // anything.
    ASSERT_EQ(s.backend
                  .json("PUT", u"/catalog/items/"_s + QString::fromStdString(c.base),
                      Json { { "description", "Base 24 deep" }, { "list_price", 350.1 } }, s.ann)
                  .status,
        200);

    EXPECT_EQ(boxesOf(order), ordered);
    EXPECT_EQ(s.backend.get(u"/orders/"_s + order + u"/fulfillment/export.txt"_s, s.ann).bytes,
        file.bytes);
}

// Takes copies of the order, its boxes and the quote, so that the refusal can be shown to have
// changed none of the three. The same body is sent again after the cancellation, when it must be
// taken.
TEST(OrderBoxes, AQuoteWithAnOrderIsNotRepricedUntilTheOrderIsCancelled)
{
    SalesShop &s = shop();
    const CatalogQuote c;
    const QString order = c.order();
    const Json orderBefore = orderRecord(order);
    const Json boxesBefore = boxesOf(order);
    const Json quoteBefore = s.quoteRecord(c.quote);
    Json fewer = c.input();
    // Index 1 is the pair hinged right. Three left-hinged bases and three walls remain, hence the
    // two items expected at the end.
    fewer["items"].erase(1);

    const Reply refused = c.price(fewer);
    EXPECT_EQ(refused.status, 409) << refused.bytes.toStdString();
    EXPECT_EQ(refused.json["error_code"], "quote_has_order");
    // value() gives the empty default when the member is absent, so a missing message fails this
    // check instead of throwing.
    EXPECT_FALSE(refused.json.value("message", std::string()).empty());
    EXPECT_EQ(refused.json["order_id"], order.toStdString());
    EXPECT_EQ(orderRecord(order), orderBefore);
    EXPECT_EQ(boxesOf(order), boxesBefore);
    EXPECT_EQ(s.quoteRecord(c.quote), quoteBefore);

    // A cancelled order holds nothing back, and keeps the boxes it had.
    ASSERT_EQ(
        s.backend.json("POST", u"/orders/"_s + order + u"/cancel"_s, Json::object(), s.ann).status,
        200);
    // From here the quote and the cancelled order differ: the quote holds two items while the
    // order still lists its three boxes.
    EXPECT_EQ(c.price(fewer).status, 200);
    EXPECT_EQ(s.quoteRecord(c.quote)["catalog_input"]["items"].size(), 2u);
    EXPECT_EQ(boxesOf(order), boxesBefore);
}

TEST(OrderBoxes, AnOrderKeptWithoutItsBoxesListsItsQuotes)
{
    SalesShop &s = shop();
    const CatalogQuote c;
    // An order made on the generic path, or kept by an older run, holds no box list.
    const QString order = idOf(s.backend.json("POST", u"/orders"_s,
        Json { { "quote_id", c.quote.toStdString() }, { "name", "Kitchen order" },
            { "total", 2436.75 } },
        s.ann));
    const Json boxes = boxesOf(order);
    // All three boxes have to come from the quote, as the body posted above names no goods. The
    // second one is checked because it shares its SKU with the first: quantity 2 and hinge R show
    // that the two were kept apart.
    ASSERT_EQ(boxes.size(), 3u) << boxes.dump();
    EXPECT_EQ(boxes[1]["sku"], "B24");
    EXPECT_EQ(boxes[1]["qty"], 2);
    EXPECT_EQ(boxes[1]["hinge"], "R");
}

// A quote typed by hand has no catalog input: the manufacturer is ordered its goods, each line of
// whole pieces; the installation and a countertop by the foot are no boxes.
TEST(OrderBoxes, OfAQuoteTypedByHandAreItsLinesOfWholePieces)
{
    SalesShop &s = shop();
    // Makes a line with no SKU, unit or tax category; a case adds those it needs.
    const auto line = [](const char *name, double qty, double price) {
        return Json { { "name", name }, { "qty", qty }, { "unit_price", price } };
    };
    Json base = line("Base cabinet B24", 2, 450);
    base["sku"] = "B24";
    Json install = line("Installation", 1, 650);
    // The quantity of 1 is whole, so the count alone could not keep this line out of the boxes.
    install["tax_category"] = "installation";
    const QString quote = s.quote(Json { { "currency", "USD" },
        { "line_items",
            Json::array({ base, line("Wall cabinet W3030", 3, 189.99), std::move(install),
                line("Quartz top", 12.5, 85) }) } });
    ASSERT_EQ(s.quoteAction(quote, "mark-accepted").status, 200);
    const QString order = idOf(s.backend.json(
        "POST", u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } }, s.ann));
    const Json boxes = boxesOf(order);
    // Four lines give two boxes: the installation is left out as work, the top for its 12.5. The
    // wall has no SKU, so it is known by its description.
    ASSERT_EQ(boxes.size(), 2u) << boxes.dump();
    EXPECT_EQ(boxes[0]["sku"], "B24");
    EXPECT_EQ(boxes[0]["description"], "Base cabinet B24");
    EXPECT_EQ(boxes[0]["qty"], 2);
    EXPECT_EQ(boxes[1]["description"], "Wall cabinet W3030");
    EXPECT_EQ(boxes[1]["qty"], 3);
    EXPECT_EQ(boxes[1]["unit_price"], 189.99);
}

// A quote priced by SKU bills its own lines beside the catalog's boxes: the moulding by the foot,
// the top by the square foot and the glass shelves are ordered by their unit, a cabinet typed in
// the quote's editor is made as a box after the catalog's, and the labour is said to be left
// out; none of them is dropped without a word.
TEST(OrderBoxes, TheLinesOfAQuoteBySkuBesideItsBoxesAreOrderedOrSaidLeftOut)
{
    SalesShop &s = shop();
    const CatalogQuote c;
    const std::string install = made("/catalog/labor-rates",
        Json { { "name", "Installation" }, { "kind", "installation" }, { "unit", "each" },
            { "rate", 85.5 } });
    // Starts from the three catalog boxes and adds lines that are not in the catalog. The quote is
    // accepted already, yet it can be priced again, since it has no order so far.
    Json input = c.input();
    input["custom"] = Json::array({
        Json { { "name", "Crown moulding" }, { "qty", 16.5 }, { "unit", "linear_ft" },
            { "unit_price", 12.75 } },
        Json { { "name", "Quartz countertop" }, { "qty", 42.75 }, { "unit", "sqft" },
            { "unit_price", 96.4 } },
        Json { { "name", "Glass shelves" }, { "qty", 4 }, { "unit_price", 38.9 } },
    });
    input["labor"] = Json::array({ Json { { "labor_rate_id", install }, { "qty", 6 } } });
    const Reply priced = c.price(input);
    ASSERT_EQ(priced.status, 200) << priced.bytes.toStdString();
    // The office adds a pantry cabinet in the quote's editor.
    Json lines = s.quoteRecord(c.quote)["line_items"];
    // The list is read first and sent back whole with the cabinet at its end, so the lines priced
    // above stay on the quote.
    lines.push_back(Json { { "name", "Pantry cabinet U2484" }, { "sku", "U2484" }, { "qty", 1 },
        { "unit_price", 1180 } });
    ASSERT_EQ(
        s.backend.json("PUT", u"/quotes/"_s + c.quote, Json { { "line_items", lines } }, s.ann)
            .status,
        200);
    const QString order = c.order();
    const Json read = s.backend.get(u"/orders/"_s + order + u"/fulfillment"_s, s.ann).data();

    const Json boxes = read["boxes"];
    // Three catalog boxes and the pantry cabinet make four. Numbering runs on from the catalog's 0
    // to 2, so the cabinet is box 3.
    ASSERT_EQ(boxes.size(), 4u) << boxes.dump();
    EXPECT_EQ(boxes[3]["sku"], "U2484");
    EXPECT_EQ(boxes[3]["box"], 3);
    // The unit is the one the order uses, not the one typed: "linear_ft" is read back as "lf",
    // "sqft" as "sq_ft", and the shelves, typed without a unit, as "each".
    struct ByUnit {
        const char *description;
        double qty;
        const char *unit;
    };
    const ByUnit expected[] = { { "Crown moulding", 16.5, "lf" },
        { "Quartz countertop", 42.75, "sq_ft" }, { "Glass shelves", 4, "each" } };
    const Json byUnit = read["ordered_by_unit"];
    // With the sizes equal, the loop's index is within both lists.
    ASSERT_EQ(byUnit.size(), std::size(expected)) << byUnit.dump();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].description);
        EXPECT_EQ(byUnit[i]["description"], expected[i].description);
        EXPECT_EQ(byUnit[i]["qty"], expected[i].qty);
        EXPECT_EQ(byUnit[i]["unit"], expected[i].unit);
    }
    const Json leftOut = read["left_out"];
    // The six units of labour are one entry here, with the reason that kept them from being
    // ordered.
    ASSERT_EQ(leftOut.size(), 1u) << leftOut.dump();
    EXPECT_EQ(leftOut[0]["description"], "Installation");
    EXPECT_EQ(leftOut[0]["reason"], "work");
}

// Runs and areas a quote keeps in metres are ordered in metres: never taken for feet.
TEST(OrderBoxes, RunsAndAreasKeptInMetresAreOrderedInMetres)
{
    SalesShop &s = shop();
    const QString quote = s.quote(Json { { "currency", "EUR" },
        { "line_items",
            Json::array({ Json { { "name", "Rodapé" }, { "qty", 4.2 }, { "unit", "linearM" },
                              { "unit_price", 11.5 } },
                Json { { "name", "Tampo de quartzo" }, { "qty", 3.5 }, { "unit", "sqm" },
                    { "unit_price", 310 } } }) } });
    ASSERT_EQ(s.quoteAction(quote, "mark-accepted").status, 200);
    const QString order = idOf(s.backend.json(
        "POST", u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } }, s.ann));
    const Json byUnit
        = s.backend.get(u"/orders/"_s + order + u"/fulfillment"_s, s.ann).data()["ordered_by_unit"];
    // Only the names of the units change, "linearM" to "m" and "sqm" to "sq_m". The quantities
    // must come back as typed: 4.2 metres turned into feet would read about 13.8.
    ASSERT_EQ(byUnit.size(), 2u) << byUnit.dump();
    EXPECT_EQ(byUnit[0]["unit"], "m");
    EXPECT_EQ(byUnit[0]["qty"], 4.2);
    EXPECT_EQ(byUnit[1]["unit"], "sq_m");
    EXPECT_EQ(byUnit[1]["qty"], 3.5);
}

} // namespace orderboxestest
