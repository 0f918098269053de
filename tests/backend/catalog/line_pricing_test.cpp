/*
 * Checks line comparison, pricing by the running foot or metre, library activation, quote totals
 * and quick estimates against a live backend. The set-up gives each test a starter line with known
 * rates, and small helpers look up item ids, turn on library lines and build the request body.
 * Most calls go through the typed catalogue client, whose refusals arrive as AppException; raw
 * requests are used where the stored JSON itself matters. Expected totals follow from width ×
 * rate, so changing a rate in the set-up changes figures in many tests.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/catalog/catalog_datasource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace linepricingtest {

// A company with the starter line priced by the foot and the library's lines at hand.
class LinePricingLive : public backendtest::LiveClientTest {
protected:
    void SetUp() override
    {
        catalog = std::make_unique<CatalogDataSource>(apiClient());
        starter = awaitTask(catalog->addStarterCatalog()).id;
        // Rates per foot for base, tall and wall boxes, in that order around the empty line
        // argument. They give B30 = 30 / 12 × 120 = 300, SB36 = 36 / 12 × 120 = 360 and W3030 = 30
        // / 12 × 60 = 150, the prices used throughout.
        ASSERT_GT(awaitTask(catalog->priceStarterByRun(120.0, std::nullopt, 240.0, 60.0)), 0);
    }

    // Ids differ from line to line for the same SKU, so both are needed. An unknown SKU marks the
    // test as failed but lets it run on with an empty id.
    QString itemId(const QString &line, const QString &sku)
    {
        for (const CatalogItem &item : awaitTask(catalog->allItems(line, {}, {}))) {
            if (item.sku == sku)
                return item.id;
        }
        ADD_FAILURE() << "no " << sku.toStdString();
        return {};
    }

    // Gives nullopt for a box without a price and also for a SKU the line does not have, so a
    // check for nullopt says only that no price was found.
    std::optional<double> listPrice(const QString &line, const QString &sku)
    {
        for (const CatalogItem &item : awaitTask(catalog->allItems(line, {}, {}))) {
            if (item.sku == sku)
                return item.listPrice;
        }
        return std::nullopt;
    }

    // The library line of that name, turned on in the company's catalogue.
    QString activated(const QString &name)
    {
        // Searches by name across the makers because turning a line on needs the maker's id as
        // well as the line's. Returns at the first match.
        for (const LibraryManufacturer &maker : awaitTask(catalog->getLibrary())) {
            for (const LibraryLine &line : maker.lines) {
                if (line.name == name) {
                    awaitTask(catalog->setLibraryActivation(true, line.id, maker.id));
                    return line.id;
                }
            }
        }
        ADD_FAILURE() << "no library line " << name.toStdString();
        return {};
    }

    // Takes pairs of item id and quantity and keeps their order, which later tests rely on when
    // they address boxes by position. The same item may appear more than once.
    Json request(QList<std::pair<QString, int>> lines)
    {
        Json items = Json::array();
        for (const auto &[id, qty] : lines)
            items.push_back(Json { { "catalog_item_id", id.toStdString() }, { "qty", qty } });
        return Json { { "items", items }, { "labor", Json::array() }, { "custom", Json::array() } };
    }

    std::unique_ptr<CatalogDataSource> catalog;
    QString starter;
};

TEST_F(LinePricingLive, ComparisonMatchesSkusByTheirNormalFormAndPricesEachLine)
{
    const QString oak = activated(u"Heritage Oak"_s);
    const Json body = request({ { itemId(starter, u"B30"_s), 2 }, { itemId(starter, u"SB36"_s), 1 },
        { itemId(starter, u"W3030"_s), 1 } });
    const QList<LinePriceComparison> rows
        = awaitTask(catalog->priceCompare(body, { starter, oak }, {}));
    ASSERT_EQ(rows.size(), 2);
    // Starter: base 120/ft, wall 60/ft.
    EXPECT_EQ(rows[0].lineId, starter);
    // 600 for two B30, 360 for the SB36 and 150 for the W3030: 1110.
    EXPECT_DOUBLE_EQ(rows[0].total, 2 * 300 + 360 + 150);
    EXPECT_TRUE(rows[0].unmatched.isEmpty());
    EXPECT_EQ(rows[0].multiplierSource, u"none"_s);
    // Heritage Oak makes no SB36: it stays out of the total, with the nearest base as a hint.
    EXPECT_EQ(rows[1].lineName, u"Heritage Oak"_s);
    EXPECT_EQ(rows[1].manufacturer, u"Ridgeway Woodworks"_s);
    // Two B30 at 675 and one W3030 at 525 make 1875. The SB36 adds nothing because this line has
    // no match for it.
    EXPECT_DOUBLE_EQ(rows[1].total, 2 * 675 + 525);
    ASSERT_EQ(rows[1].unmatched.size(), 1);
    EXPECT_EQ(rows[1].unmatched[0].sku, u"SB36"_s);
    EXPECT_DOUBLE_EQ(rows[1].unmatched[0].qty, 1);
    EXPECT_EQ(rows[1].unmatched[0].suggestion, u"B36"_s);
    // Two of the three boxes found a counterpart. The first maps to the B30 of Heritage Oak, with
    // that line's own item id and not the starter's.
    ASSERT_EQ(rows[1].itemsMapped.size(), 2);
    EXPECT_EQ(rows[1].itemsMapped[0].json()["catalog_item_id"].get<std::string>(),
        itemId(oak, u"B30"_s).toStdString());

    // The second argument names the line, so the cost factor of 0.5 touches this one column: 1875
    // × 0.5 = 937.5. The source changes from "none" to "line".
    awaitTask(catalog->saveMultiplier(std::nullopt, oak, 0.5, std::nullopt));
    const QList<LinePriceComparison> halved
        = awaitTask(catalog->priceCompare(body, { starter, oak }, {}));
    EXPECT_DOUBLE_EQ(halved[1].total, (2 * 675 + 525) * 0.5);
    EXPECT_EQ(halved[1].multiplierSource, u"line"_s);
}

TEST_F(LinePricingLive, KeptLinesKeepTheirItemsInEveryColumn)
{
    const QString oak = activated(u"Heritage Oak"_s);
    const QString walnut = activated(u"Slab Walnut"_s);
    // The island stands on Slab Walnut, which Heritage Oak would otherwise replace.
    const Json body
        = request({ { itemId(starter, u"B30"_s), 1 }, { itemId(walnut, u"B36"_s), 1 } });
    // The third argument lists the lines whose boxes stay as they are. Row 1 is the Heritage Oak
    // column: its second box is still the walnut B36, so the total is 675 + 1140 = 1815.
    const QList<LinePriceComparison> kept
        = awaitTask(catalog->priceCompare(body, { starter, oak }, { walnut }));
    EXPECT_EQ(kept[1].itemsMapped[1].json()["catalog_item_id"].get<std::string>(),
        itemId(walnut, u"B36"_s).toStdString());
    EXPECT_DOUBLE_EQ(kept[1].total, 675 + 1140);
    // The same body without a kept line: the B36 now moves to Heritage Oak at 810, for 675 + 810 =
    // 1485.
    const QList<LinePriceComparison> moved
        = awaitTask(catalog->priceCompare(body, { starter, oak }, {}));
    EXPECT_DOUBLE_EQ(moved[1].total, 675 + 810);
}

TEST_F(LinePricingLive, ComparisonRefusesLinesTheCompanyDoesNotHold)
{
    const Json body = request({ { itemId(starter, u"B30"_s), 1 } });
    QString hidden;
    // Ends with the first line of the last library maker. Nothing is turned on in this test, so
    // that line exists in the library but is not part of the company's catalogue.
    for (const LibraryManufacturer &maker : awaitTask(catalog->getLibrary()))
        hidden = maker.lines.first().id;
    // Three kinds of refusal: no lines at all, an id that belongs to no line, and a library line
    // that has not been turned on. The last two also name the valid starter line, so one bad id is
    // enough to refuse the whole list.
    for (const QStringList &lines :
        { QStringList {}, QStringList { starter, u"999999"_s }, QStringList { starter, hidden } }) {
        try {
            // An accepted request does not throw, so the failure is recorded on the next line; a
            // refusal skips it and lands in the handler, where the status is checked.
            awaitTask(catalog->priceCompare(body, lines, {}));
            ADD_FAILURE() << "accepted " << lines.join(u',').toStdString();
        } catch (const AppException &error) {
            EXPECT_EQ(error.statusCode(), 422);
        }
    }
}

TEST_F(LinePricingLive, StarterRatesPriceOnlyBoxesWithoutAPrice)
{
    // The values are optional twice over: the outer one says whether the figure is listed, the
    // inner one whether it has a value. Both are checked before the number is used.
    const auto typical = awaitTask(catalog->typicalStarterRates());
    ASSERT_TRUE(typical);
    ASSERT_TRUE(typical->value(u"lines"_s));
    EXPECT_EQ(*typical->value(u"lines"_s), 3.0);
    ASSERT_TRUE(typical->value(u"base"_s));
    EXPECT_GT(typical->value(u"base"_s)->value_or(0), 0);

    // Every base, wall and tall box got its price in the set-up: none is left to price.
    EXPECT_EQ(awaitTask(catalog->priceStarterByRun(999.0, std::nullopt, {}, {})), 0);
    // Still 300 and not 30 / 12 × 999 = 2497.5, so the second run left the existing price alone.
    // U2484 follows the tall rate, 24 / 12 × 240 = 480, and F3 the base rate, 3 / 12 × 120 = 30.
    // CM8 has no price by the foot.
    EXPECT_EQ(listPrice(starter, u"B30"_s), 300);
    EXPECT_EQ(listPrice(starter, u"U2484"_s), 480);
    EXPECT_EQ(listPrice(starter, u"F3"_s), 30);
    EXPECT_EQ(listPrice(starter, u"CM8"_s), std::nullopt);

    const QString navy = activated(u"Coastal Navy"_s);
    // Only a wall rate is given, so just the five wall boxes are priced: W3630 costs 36 / 12 × 72
    // = 216, and B30 stays without a price.
    EXPECT_EQ(awaitTask(catalog->priceStarterByRun({}, navy, {}, 72.0)), 5);
    EXPECT_EQ(listPrice(navy, u"W3630"_s), 216);
    EXPECT_EQ(listPrice(navy, u"B30"_s), std::nullopt);

    // With no rate at all the request is refused with 422, not answered with a count of 0.
    try {
        awaitTask(catalog->priceStarterByRun({}, navy, {}, {}));
        ADD_FAILURE() << "priced with no rate";
    } catch (const AppException &error) {
        EXPECT_EQ(error.statusCode(), 422);
    }
}

// A user who measures in metres types a rate per metre: a box's price is its width in metres
// (0.0254 per inch) times the rate, not its width in feet.
TEST_F(LinePricingLive, ARatePerMetreMultipliesTheWidthInMetres)
{
    // The unit has to be set before pricing, since it decides whether the rates below are read per
    // metre or per foot.
    ASSERT_EQ(backend
                  .json("PUT", u"/auth/settings"_s,
                      Json { { "measurement_unit", "metric" }, { "currency", "EUR" } }, ownerToken)
                  .status,
        200);
    const QString navy = activated(u"Coastal Navy"_s);
    // 850.5 is the base rate and 600 the wall rate. Coastal Navy is named because its boxes have
    // no price yet; the starter's were priced by the foot in the set-up and would be skipped.
    ASSERT_GT(awaitTask(catalog->priceStarterByRun(850.5, navy, {}, 600.0)), 0);
    // Two widths for each rate. SB36 is 0.9144 m wide: 850.5 × 0.9144 = 777.6972, which rounds to
    // 777.70.
    const struct {
        const char *sku;
        double price;
    } cases[] = {
        // 36 in = 0.9144 m: 600 × 0.9144; by the foot it would have been 1,800.
        { "W3630", 548.64 },
        { "W1830", 274.32 },
        // 18 in = 0.4572 m: 850.5 × 0.4572 = 388.8486, to the cent.
        { "B18", 388.85 },
        { "SB36", 777.70 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(listPrice(navy, QString::fromLatin1(c.sku)), c.price) << c.sku;
}

TEST_F(LinePricingLive, LibraryLinesJoinTheCatalogueWithTheirOwnIdAndLeaveIt)
{
    // Reads the list again at each call, so the same question can be put before and after the line
    // is turned on and off.
    const auto names = [&] {
        QStringList listed;
        for (const CatalogLine &line : awaitTask(catalog->getLines(true)))
            listed.append(line.name);
        return listed;
    };
    EXPECT_FALSE(names().contains(u"Shaker White"_s));
    const QList<LibraryManufacturer> library = awaitTask(catalog->getLibrary());
    ASSERT_EQ(library.size(), 2);
    // The counts of priced items tell library lines that come with prices from those that come
    // without.
    EXPECT_EQ(library[1].lines[1].pricedItemsCount, 0);
    EXPECT_GT(library[0].lines[0].pricedItemsCount, 0);

    const QString shaker = activated(u"Shaker White"_s);
    const QList<CatalogLine> lines = awaitTask(catalog->getLines());
    // The line appears in the company's list under the same id it has in the library, and brings
    // its swatch colour with it.
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const CatalogLine &line) {
        return line.id == shaker && line.swatchHex == u"#F4F1EA"_s;
    }));
    EXPECT_TRUE(awaitTask(catalog->getLibrary())[0].lines[0].activated);

    // Turning the line off takes it out of the catalogue again, though the full list is asked for.
    awaitTask(catalog->setLibraryActivation(false, shaker, library[0].id));
    EXPECT_FALSE(names().contains(u"Shaker White"_s));
}

TEST_F(LinePricingLive, CatalogPricingIsStoredOnTheQuoteWithItsTotals)
{
    const QString project = QString::fromStdString(
        backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
            .data()["id"]
            .get<std::string>());
    const QString quote = QString::fromStdString(
        backend
            .json(
                "POST", u"/quotes"_s, Json { { "project_id", project.toStdString() } }, ownerToken)
            .data()["id"]
            .get<std::string>());
    // Two B30 make 600 and the CM8 adds nothing because it has no price. Less 10 % that is 540,
    // with the CM8 reported as unpriced.
    Json body = request({ { itemId(starter, u"B30"_s), 2 }, { itemId(starter, u"CM8"_s), 1 } });
    body["discount"] = Json { { "type", "percentage" }, { "value", 10 } };
    const CatalogPricing pricing = awaitTask(catalog->saveToQuote(quote, body));
    EXPECT_DOUBLE_EQ(pricing.total, 540);
    ASSERT_EQ(pricing.unpriced.size(), 1);
    EXPECT_EQ(pricing.unpriced[0].sku, u"CM8"_s);

    // Reads the quote back on its own, so the total is shown to be stored and not merely returned
    // by the save.
    const Json stored = backend.get(u"/quotes/"_s + quote, ownerToken).data();
    EXPECT_EQ(stored["line_items"].size(), 2) << "the box without a price is a line too";
    const Json &total = stored["total"];
    EXPECT_DOUBLE_EQ(
        total.is_string() ? std::stod(total.get<std::string>()) : total.get<double>(), 540);

    const QString other = backend.ownerWithCompany(u"rival@shop.test"_s, u"Rival"_s);
    // Another company gets 404 for the quote, as if it did not exist.
    EXPECT_EQ(
        backend.json("PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s, body, other).status,
        404);
}

// Figures as the stand-in writes them: a number, or its digits as text.
double amountIn(const Json &value)
{
    // A value that is neither, such as null for an absent figure, makes get<double>() throw, so it
    // fails the test instead of counting as 0.
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

// A kitchen of boxes of 3, one SKU in two hinges and a molding the line has no price for: every
// box is a line, in the request's order, the molding's at 0 and marked, and the lines add up to
// the subtotal the quote prints. The molding used to be left out of the lines while the order
// still named it.
TEST_F(LinePricingLive, EveryBoxIsALineAndTheLinesAddUpToTheSubtotal)
{
    const QString b24 = itemId(starter, u"B24"_s);
    // Replaces the 240 that the set-up's rate gave this box with a price in cents, so that
    // rounding comes into play in the totals below.
    awaitTask(catalog->saveItem(b24, Json { { "list_price", 187.45 } }));
    const Json project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
              .data()["id"];
    const QString quote = QString::fromStdString(
        backend.json("POST", u"/quotes"_s, Json { { "project_id", project } }, ownerToken)
            .data()["id"]
            .get<std::string>());
    // B24 stands at positions 0 and 2 with the molding between them. The two must stay separate
    // lines in this order, not be merged into one of 5.
    Json body = request({ { b24, 3 }, { itemId(starter, u"CM8"_s), 2 }, { b24, 2 },
        { itemId(starter, u"W3030"_s), 1 } });
    body["items"][0]["hinge"] = "L";
    body["items"][2]["hinge"] = "R";
    body["discount"] = Json { { "type", "percentage" }, { "value", 7.5 } };
    body["tax_percentage"] = 8.25;

    const auto saved
        = backend.json("PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s, body, ownerToken);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    const Json pricing = saved.data()["pricing"];
    const Json stored = backend.get(u"/quotes/"_s + quote, ownerToken).data();
    const Json &lines = stored["line_items"];
    ASSERT_EQ(lines.size(), 4);
    struct Expected {
        const char *sku;
        double qty;
        double unitPrice;
        bool unpriced;
    };
    const Expected expected[] = { { "B24", 3, 187.45, false }, { "CM8", 2, 0, true },
        { "B24", 2, 187.45, false }, { "W3030", 1, 150, false } };
    double billed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["sku"], expected[i].sku);
        EXPECT_EQ(lines[i]["type"], "cabinet");
        EXPECT_DOUBLE_EQ(amountIn(lines[i]["qty"]), expected[i].qty);
        EXPECT_DOUBLE_EQ(amountIn(lines[i]["unit_price"]), expected[i].unitPrice);
        // The stored line may leave the mark out, which counts as priced. The pricing's own lines
        // are read without a default, so there the mark must be present either way.
        EXPECT_EQ(lines[i].value("unpriced", false), expected[i].unpriced);
        EXPECT_EQ(pricing["line_items"][i]["sku"], expected[i].sku);
        EXPECT_EQ(pricing["line_items"][i]["unpriced"], expected[i].unpriced);
        billed += amountIn(lines[i]["total"]);
    }
    // 5 × 187.45 = 937.25, plus 150 for the W3030, gives 1087.25. The molding's two pieces at 0
    // add nothing.
    EXPECT_NEAR(billed, 5 * 187.45 + 150, 1e-9);
    EXPECT_NEAR(amountIn(pricing["subtotal"]), billed, 1e-9)
        << "the subtotal shown above the discount is what the lines add up to";
    // 1087.25 × 0.075 = 81.54375, kept to the cent as 81.54.
    EXPECT_NEAR(amountIn(stored["discount_amount"]), 81.54, 1e-9) << "7.5 % of 1087.25";
    // The name "subtotal" means two things: in the pricing it is the 1087.25 before the discount,
    // on the stored quote the 1005.71 after it.
    EXPECT_NEAR(amountIn(stored["subtotal"]), billed - 81.54, 1e-9)
        << "the quote keeps its subtotal after the discount";
    EXPECT_NEAR(amountIn(pricing["discount_amount"]), 81.54, 1e-9);
    // The tax is taken after the discount: 1005.71 × 0.0825 = 82.971, so 82.97.
    EXPECT_NEAR(amountIn(pricing["tax"]), 82.97, 1e-9) << "8.25 % of 1005.71";
    EXPECT_NEAR(amountIn(stored["total"]), amountIn(pricing["total"]), 1e-9);
    ASSERT_EQ(pricing["unpriced"].size(), 1) << "the answer still names the box without a price";
    EXPECT_EQ(pricing["unpriced"][0]["sku"], "CM8");

    // The preview prices the same request into the same lines.
    const Json preview = backend.json("POST", u"/catalog/price"_s, body, ownerToken).data();
    EXPECT_EQ(preview["line_items"], pricing["line_items"]);
    EXPECT_EQ(preview["total"], pricing["total"]);

    // The stored lines go back through the quote's own edit as they came, mark and all.
    const auto edited = backend.json(
        "PATCH", u"/quotes/"_s + quote, Json { { "line_items", lines } }, ownerToken);
    EXPECT_EQ(edited.status, 200) << edited.bytes.toStdString();
}

// New lines priced from the catalogue move a deposit taken by its percentage with the total;
// a typed one stays as typed, though it was half the total before.
TEST_F(LinePricingLive, CatalogPricingMovesAPercentageDepositAndKeepsATypedOne)
{
    // Makes a quote with one line of 4 × 250 = 1000 and a required deposit. The argument adds the
    // one member that differs, so 500 typed and 50 per cent both start at the same amount.
    const auto quoteWith = [&](const Json &deposit) {
        Json fields {
            { "project_id",
                backend
                    .json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
                    .data()["id"] },
            { "line_items",
                Json::array(
                    { { { "name", "Pantry cabinet" }, { "qty", 4 }, { "unit_price", 250 } } }) },
            { "deposit_required", true }
        };
        fields.update(deposit);
        const auto made = backend.json("POST", u"/quotes"_s, fields, ownerToken);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return QString::fromStdString(made.data()["id"].get<std::string>());
    };
    const QString typed = quoteWith(Json { { "deposit_amount", 500 } });
    const QString byPercentage = quoteWith(Json { { "deposit_percentage", 50 } });
    Json body = request({ { itemId(starter, u"B30"_s), 2 } });
    body["discount"] = Json { { "type", "percentage" }, { "value", 10 } };
    // Both quotes get the same new lines: 600 less 10 % is 540, down from 1000.
    for (const QString &quote : { typed, byPercentage })
        ASSERT_DOUBLE_EQ(awaitTask(catalog->saveToQuote(quote, body)).total, 540);
    const auto deposit = [&](const QString &quote) {
        const Json stored = backend.get(u"/quotes/"_s + quote, ownerToken).data();
        const Json &amount = stored["deposit_amount"];
        return amount.is_string() ? std::stod(amount.get<std::string>()) : amount.get<double>();
    };
    // The typed deposit stays at 500, although that is now far more than half of the total. The
    // one by percentage follows: 50 % of 540 is 270.
    EXPECT_DOUBLE_EQ(deposit(typed), 500);
    EXPECT_DOUBLE_EQ(deposit(byPercentage), 270);
}

TEST_F(LinePricingLive, APriceRequestIsPricedLikeASavedOneAndStoresNothing)
{
    Json body = request({ { itemId(starter, u"B30"_s), 2 }, { itemId(starter, u"CM8"_s), 1 } });
    body["discount"] = Json { { "type", "percentage" }, { "value", 10 } };
    // The same body that, saved to a quote, gives 540 with CM8 unpriced. The empty list of quotes
    // at the end shows that asking for a price makes no quote.
    const CatalogPricing pricing = awaitTask(catalog->price(body));
    EXPECT_DOUBLE_EQ(pricing.total, 540);
    ASSERT_EQ(pricing.unpriced.size(), 1);
    EXPECT_EQ(pricing.unpriced[0].sku, u"CM8"_s);
    EXPECT_TRUE(backend.get(u"/quotes"_s, ownerToken).data().empty());
}

TEST_F(LinePricingLive, QuickEstimateLaysThePricedBoxesAlongTheFeet)
{
    // Ten feet of base boxes and two tall boxes on the starter line, with no wall run.
    const QuickEstimate estimate = awaitTask(catalog->quickEstimate(10.0, starter, 2, {}));
    double inches = 0;
    double boxes = 0;
    for (const QuickEstimateBox &box : estimate.boxes) {
        ASSERT_GT(box.qty, 0) << box.item.sku.toStdString();
        // Only base boxes count toward the run in inches, while the price sums up all boxes. A
        // width or price that is absent counts as 0.
        if (box.item.kind == u"base"_s)
            inches += double(box.qty) * box.item.widthIn.value_or(0);
        boxes += double(box.qty) * box.item.listPrice.value_or(0);
    }
    ASSERT_FALSE(estimate.boxes.isEmpty());
    EXPECT_EQ(estimate.boxes.back().item.kind, u"tall"_s);
    EXPECT_EQ(estimate.boxes.back().qty, 2);
    // With no entry for an open gap the boxes fill the run exactly, so the gap is 0. With this
    // request a gap can only belong to the base run.
    const double open
        = estimate.openIn.entries().isEmpty() ? 0 : estimate.openIn.entries()[0].second;
    // Ten feet are 120 inches. The boxes come in fixed widths, so what they cannot cover must be
    // reported as open and not dropped.
    EXPECT_DOUBLE_EQ(inches + open, 120) << "the boxes and the gap left fill the ten feet";
    EXPECT_NEAR(estimate.total, boxes, 0.01);
    EXPECT_LT(estimate.totalLow, estimate.total);
    EXPECT_GT(estimate.totalHigh, estimate.total);
    // One price line for the base run, with the feet as its quantity, and one for the tall boxes.
    ASSERT_EQ(estimate.custom.size(), 2);
    EXPECT_EQ(estimate.custom[0].json()["qty"], 10);
    double lines = 0;
    for (const OpaqueJson &line : estimate.custom)
        lines += line.json()["qty"].get<double>() * line.json()["unit_price"].get<double>();
    // The tolerance leaves room for unit prices in whole cents: half a cent off over a quantity of
    // 10 is already 0.05.
    EXPECT_NEAR(lines, estimate.total, 0.05) << "the price lines stand for the same total";
}

// The estimate's lines reach a Brazilian shop's quote in its language.
TEST_F(LinePricingLive, QuickEstimateNamesItsLinesInTheCompanysLanguage)
{
    // The language is set on the company and not in the request, so it has to be changed before
    // the estimate is asked for.
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + companyId,
                      Json { { "locale", "pt-BR" }, { "country", "BR" } }, ownerToken)
                  .status,
        200);
    // Base, tall and wall figures are all given, so that the three kinds of line are named. They
    // come back as base, wall, tall, not in the order of the arguments.
    const QuickEstimate estimate = awaitTask(catalog->quickEstimate(10.0, starter, 2, 8.0));
    QStringList names;
    for (const OpaqueJson &line : estimate.custom)
        names << QString::fromStdString(line.json()["name"].get<std::string>());
    EXPECT_EQ(
        names, (QStringList { u"Armários de base"_s, u"Armários aéreos"_s, u"Armários altos"_s }));
}

TEST_F(LinePricingLive, QuickEstimateNamesTheFigureTheLineCannotPrice)
{
    const QString navy = activated(u"Coastal Navy"_s);
    // Returns the name of the figure the backend refused, an empty string if the refusal names
    // none, or "answered" if there was an estimate. The first key is taken, so a refusal of
    // several figures would show just one of them.
    const auto refusedOn = [&](std::optional<double> base, QString line,
                               std::optional<double> wall) {
        try {
            awaitTask(catalog->quickEstimate(base, line, {}, wall));
        } catch (const AppException &error) {
            EXPECT_EQ(error.statusCode(), 422);
            return error.errors() ? QString::fromStdString(error.errors()->items().begin().key())
                                  : QString();
        }
        return u"answered"_s;
    };
    // Coastal Navy has no base prices, so the feet of base are the figure at fault. With no figure
    // at all the answer names "figures", and an unknown line or a negative length is named by its
    // own member.
    EXPECT_EQ(refusedOn(8.0, navy, {}), u"base_lf"_s);
    EXPECT_EQ(refusedOn({}, navy, {}), u"figures"_s);
    EXPECT_EQ(refusedOn(8.0, u"999999"_s, {}), u"line_id"_s);
    EXPECT_EQ(refusedOn(-2.0, starter, {}), u"base_lf"_s);
    // Once the wall boxes have a price, the same line can answer for six feet of wall: the refusal
    // follows the missing prices and not the line.
    awaitTask(catalog->priceStarterByRun({}, navy, {}, 72.0));
    EXPECT_EQ(refusedOn({}, navy, 6.0), u"answered"_s) << "priced walls estimate";
}

} // namespace linepricingtest
