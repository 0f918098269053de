/*
 * Exercises the catalog datasource against a scripted server, from the requests it builds to the
 * replies it accepts or refuses. Table-driven suites cover request shapes, paging, saved quote
 * input, failures and awkward path values, while plain tests cover chunked lookups and lenient
 * reading. They share one pattern: script the reply, await the call on `catalog`, then inspect the
 * result and what `server` recorded. Replies scripted for the same method and path are served in
 * the order they were added, and the last one repeats, which the chunk and paging tests depend on.
 */
#include "data/datasources/catalog/catalog_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using dstest::bodyKeys;
using dstest::decodedQuery;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// The number goes into the id alone, so `item(7)` is i7 while the other fields are the same for
// every item. Tests therefore tell items apart by id.
Json item(int number)
{
    return { { "id", "i" + std::to_string(number) }, { "line_id", "L" }, { "sku", "B12" },
        { "kind", "base" } };
}

// A page of items; with `lastPage` above 0 the backend's count of pages goes with it.
Json itemPage(int count, int first = 0, int lastPage = 0)
{
    // Ids run on from `first`: `itemPage(100, 100)` holds i100 to i199, which lets several pages
    // form one unbroken sequence.
    Json items = Json::array();
    for (int i = 0; i < count; ++i)
        items.push_back(item(first + i));
    Json page { { "data", items } };
    // With `lastPage` at 0 there is no `meta` at all, so the reader has to judge by the size of a
    // page whether another one follows.
    if (lastPage > 0)
        page["meta"] = { { "current_page", 1 }, { "last_page", lastPage }, { "per_page", 500 } };
    return page;
}

const Json kLine { { "id", "L" }, { "manufacturer_id", "M" }, { "name", "Shaker" } };
const Json kManufacturer { { "id", "M" }, { "name", "Maker" } };
const Json kLaborRate { { "id", "R" }, { "kind", "install" }, { "name", "Install" } };

// Gathers the values of the repeated `ids[]` key in the order sent, passing over the other
// parameters, so that a chunk can be checked for both size and order.
QStringList idsSent(const testsupport::RecordedRequest &request)
{
    QStringList ids;
    for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"ids[]"_s)
            ids.append(value);
    }
    return ids;
}

class CatalogTest : public nettest::SharedClientTest {
protected:
    CatalogDataSource catalog { std::make_shared<ApiClient>(client, context) };
};

// Says how a row's body is checked: it must be empty, have these top-level keys, or have parts
// with these names. The last two compare names and their order but not the values.
enum class BodyForm { None, Keys, Multipart };

struct CatalogShapeCase {
    const char *name;
    testsupport::CaseCall<void(CatalogDataSource &)> call;
    QByteArray method;
    QString path;
    QString query;
    BodyForm body = BodyForm::None;
    // The defaults here and around let rows without a body, such as the GET and DELETE ones, stop
    // after the query.
    std::vector<std::string> keys = {};
    // This is the whole reply body, with nothing wrapped around it. Several rows give a bare
    // `kLine` or `item(1)` without `data`, and the call must be able to read that too.
    Json reply = Json { { "success", true }, { "data", Json::object() } };
};

class CatalogRequestShape : public CatalogTest,
                            public testing::WithParamInterface<CatalogShapeCase> { };

TEST_P(CatalogRequestShape, SendsMethodPathQueryAndBody)
{
    const CatalogShapeCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, ScriptedReply::json(200, c.reply));
    c.call(catalog);
    // One operation must cost exactly one request; the assertion also guards `first()` below.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(decodedQuery(request), c.query);
    switch (c.body) {
    case BodyForm::None:
        // The body is streamed into the failure message, because the bare check would say only
        // that it wasn't empty.
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
        break;
    case BodyForm::Keys:
        EXPECT_EQ(bodyKeys(request), c.keys);
        break;
    case BodyForm::Multipart: {
        // Names are collected in the order sent, so text fields such as `line_id` must come before
        // the file part for a price list to match.
        std::vector<std::string> names;
        for (const auto &part : request.parts)
            names.push_back(part.name.toStdString());
        EXPECT_EQ(names, c.keys);
        break;
    }
    }
}

const Json kPricing { { "success", true }, { "data", Json::object() } };

// Optional arguments decide which keys appear. An empty search text sends no `q`, and an unset
// page size goes out as 50. `getLines()` has no query, while `getLines(true)` sends
// `include_inactive=1`.
INSTANTIATE_TEST_SUITE_P(Catalog, CatalogRequestShape,
    testing::Values(CatalogShapeCase { "searchWithEmptyQueryAndNoKind",
                        [](auto &c) { awaitTask(c.searchItems(u"L"_s, { .query = u""_s })); },
                        "GET", u"/catalog/items"_s, u"line_id=L&per_page=50"_s },
        CatalogShapeCase { "searchWithQueryAndKind",
            [](auto &c) {
                // The query is compared decoded, so the space in "b 12" is written plainly here
                // whatever its encoding on the wire.
                awaitTask(c.searchItems(
                    u"L"_s, { .query = u"b 12"_s, .kind = u"accessory"_s, .perPage = 200 }));
            },
            "GET", u"/catalog/items"_s, u"line_id=L&q=b 12&kind=accessory&per_page=200"_s },
        CatalogShapeCase { "linesWithoutArguments", [](auto &c) { awaitTask(c.getLines()); }, "GET",
            u"/catalog/lines"_s, u""_s },
        CatalogShapeCase { "linesWithInactive", [](auto &c) { awaitTask(c.getLines(true)); }, "GET",
            u"/catalog/lines"_s, u"include_inactive=1"_s },
        CatalogShapeCase { "quoteInput", [](auto &c) { awaitTask(c.getQuoteInput(u"Q"_s)); }, "GET",
            u"/quotes/Q/catalog-pricing"_s, u""_s },
        CatalogShapeCase { "price",
            [](auto &c) {
                awaitTask(c.price({ { "lines", 1 } }));
            },
            "POST", u"/catalog/price"_s, u""_s, BodyForm::Keys, { "lines" }, kPricing },
        CatalogShapeCase { "quickEstimateLineOnly",
            [](auto &c) {
                // Only the line is known, so only `line_id` is sent; missing measurements are left
                // out, not sent as null or 0.
                awaitTask(c.quickEstimate(std::nullopt, u"L"_s, std::nullopt, std::nullopt));
            },
            "POST", u"/catalog/quick-estimate"_s, u""_s, BodyForm::Keys, { "line_id" } },
        CatalogShapeCase { "quickEstimateEverything",
            [](auto &c) { awaitTask(c.quickEstimate(10.5, u"L"_s, 2, 8.0)); }, "POST",
            u"/catalog/quick-estimate"_s, u""_s, BodyForm::Keys,
            { "line_id", "base_lf", "wall_lf", "tall_count" } },
        CatalogShapeCase { "starterRatesWithNothingPostsAnEmptyObject",
            [](auto &c) {
                // Without a line the call goes to the starter rates. The row after this one passes
                // L, which moves the call to that line's own path and puts L in the path instead
                // of the body.
                awaitTask(
                    c.priceStarterByRun(std::nullopt, std::nullopt, std::nullopt, std::nullopt));
            },
            "POST", u"/catalog/starter/rates"_s, u""_s, BodyForm::Keys, {},
            { { "data", { { "priced", 0 } } } } },
        CatalogShapeCase { "lineRatesInRunOrder",
            [](auto &c) { awaitTask(c.priceStarterByRun(1.0, u"L"_s, 3.0, 2.0)); }, "POST",
            u"/catalog/lines/L/rates"_s, u""_s, BodyForm::Keys, { "base", "wall", "tall" },
            { { "data", { { "priced", 4 } } } } },
        CatalogShapeCase { "activateWithoutLine",
            [](auto &c) { awaitTask(c.setLibraryActivation(true, std::nullopt, u"M"_s)); }, "POST",
            u"/catalog/library/activate"_s, u""_s, BodyForm::Keys, { "manufacturer_id" } },
        CatalogShapeCase { "deactivateOneLine",
            [](auto &c) { awaitTask(c.setLibraryActivation(false, u"L"_s, u"M"_s)); }, "POST",
            u"/catalog/library/deactivate"_s, u""_s, BodyForm::Keys,
            { "manufacturer_id", "line_id" } },
        CatalogShapeCase { "starterCatalogWithoutBody",
            [](auto &c) { awaitTask(c.addStarterCatalog()); }, "POST", u"/catalog/starter"_s, u""_s,
            BodyForm::None, {}, kLine },
        CatalogShapeCase { "newItemIsPosted",
            [](auto &c) {
                // The id alone picks the request: nullopt posts to the collection, and a known id
                // puts to the path ending in that id. Lines follow the same rule in the rows
                // below.
                awaitTask(c.saveItem(std::nullopt, { { "sku", "B12" } }));
            },
            "POST", u"/catalog/items"_s, u""_s, BodyForm::Keys, { "sku" }, item(1) },
        CatalogShapeCase { "knownItemIsPut",
            [](auto &c) {
                awaitTask(c.saveItem(u"i1"_s, { { "sku", "B12" } }));
            },
            "PUT", u"/catalog/items/i1"_s, u""_s, BodyForm::Keys, { "sku" }, item(1) },
        CatalogShapeCase { "newLineIsPosted",
            [](auto &c) {
                awaitTask(c.saveLine(std::nullopt, { { "name", "Shaker" } }));
            },
            "POST", u"/catalog/lines"_s, u""_s, BodyForm::Keys, { "name" }, kLine },
        CatalogShapeCase { "knownLineIsPutWithTheSameBody",
            [](auto &c) {
                // The id goes into the path and must not be added to the body, whose one key is
                // the same as for a new line.
                awaitTask(c.saveLine(u"L"_s, { { "name", "Shaker" } }));
            },
            "PUT", u"/catalog/lines/L"_s, u""_s, BodyForm::Keys, { "name" }, kLine },
        CatalogShapeCase { "newManufacturerIsPosted",
            [](auto &c) {
                awaitTask(c.saveManufacturer(std::nullopt, { { "name", "M" } }));
            },
            "POST", u"/catalog/manufacturers"_s, u""_s, BodyForm::Keys, { "name" }, kManufacturer },
        CatalogShapeCase { "knownLaborRateIsPut",
            [](auto &c) {
                awaitTask(c.saveLaborRate(u"R"_s, { { "rate", 5 } }));
            },
            "PUT", u"/catalog/labor-rates/R"_s, u""_s, BodyForm::Keys, { "rate" }, kLaborRate },
        CatalogShapeCase { "multiplierSendsAllFourKeys",
            [](auto &c) { awaitTask(c.saveMultiplier(u"M"_s, std::nullopt, 0.5, std::nullopt)); },
            "PUT", u"/catalog/multipliers"_s, u""_s, BodyForm::Keys,
            { "manufacturer_id", "line_id", "cost_multiplier", "sell_markup" } },
        CatalogShapeCase { "swatchUploadIsOneImagePart",
            [](auto &c) { awaitTask(c.uploadLineSwatchImage(u"L"_s, "png", u"s.png"_s)); }, "POST",
            u"/catalog/lines/L/swatch-image"_s, u""_s, BodyForm::Multipart, { "image" }, kLine },
        CatalogShapeCase { "swatchRemoval",
            [](auto &c) { awaitTask(c.removeLineSwatchImage(u"L"_s)); }, "DELETE",
            u"/catalog/lines/L/swatch-image"_s, u""_s },
        CatalogShapeCase { "deleteByKind",
            [](auto &c) { awaitTask(c.deleteEntity(u"labor-rates"_s, u"R"_s)); }, "DELETE",
            u"/catalog/labor-rates/R"_s, u""_s },
        CatalogShapeCase { "importRows",
            [](auto &c) {
                // The outer braces form the list of rows and the inner ones a row object, so this
                // imports one row with a single field.
                awaitTask(c.importRows({ { { "sku", "B" } } }, u"L"_s, u"csv"_s));
            },
            "POST", u"/catalog/items/import-rows"_s, u""_s, BodyForm::Keys,
            { "line_id", "source", "items" } },
        CatalogShapeCase { "priceListWithoutHint",
            [](auto &
                    c) { awaitTask(c.parsePriceList("%PDF", std::nullopt, u"list.pdf"_s, u"L"_s)); },
            "POST", u"/catalog/items/parse-price-list"_s, u""_s, BodyForm::Multipart,
            { "line_id", "file" } },
        CatalogShapeCase { "priceListWithHint",
            [](auto &c) { awaitTask(c.parsePriceList("%PDF", u"B"_s, u"list.pdf"_s, u"L"_s)); },
            "POST", u"/catalog/items/parse-price-list"_s, u""_s, BodyForm::Multipart,
            { "line_id", "column", "file" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogTest, ItemsByIdGoInChunksOfAHundredInOrder)
{
    // Three replies for one path, served in turn: 250 ids make chunks of 100, 100 and 50, and each
    // page carries on the ids of the one before.
    server.script("GET", u"/api/v1/catalog/items"_s, ScriptedReply::json(200, itemPage(100, 0)));
    server.script("GET", u"/api/v1/catalog/items"_s, ScriptedReply::json(200, itemPage(100, 100)));
    server.script("GET", u"/api/v1/catalog/items"_s, ScriptedReply::json(200, itemPage(50, 200)));
    QStringList ids;
    for (int i = 0; i < 250; ++i)
        ids.append(u"i%1"_s.arg(i));

    const QList<CatalogItem> items = awaitTask(catalog.itemsByIds(ids));

    ASSERT_EQ(server.requests().size(), 3);
    // Copied out per request so that the sizes and the chunk boundary can be checked separately.
    const QList<QStringList> sent { idsSent(server.requests()[0]), idsSent(server.requests()[1]),
        idsSent(server.requests()[2]) };
    EXPECT_EQ(sent[0].size(), 100);
    EXPECT_EQ(sent[1].size(), 100);
    EXPECT_EQ(sent[2].size(), 50);
    // The second chunk must start right after i99; an overlap or a gap at the boundary shows up
    // here even when the sizes are right.
    EXPECT_EQ(sent[1].first(), u"i100"_s);
    // The last chunk holds 50 ids and still asks for 100 per page, so the page size doesn't follow
    // the number of ids.
    EXPECT_EQ(server.requests()[2].query.queryItemValue(u"per_page"_s), u"100"_s);
    ASSERT_EQ(items.size(), 250);
    // With the total of 250, this shows that the pages were joined in request order, the last item
    // staying last.
    EXPECT_EQ(items[249].id, u"i249"_s);
}

// An empty list must end the lookup before the network. A request without ids would ask for items
// with no such restriction.
TEST_F(CatalogTest, NoIdsSendNothing)
{
    EXPECT_TRUE(awaitTask(catalog.itemsByIds({})).isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CatalogTest, AFailedChunkFailsTheWholeLookup)
{
    // 150 ids need two requests. The first succeeds and the second answers 500, so returning the
    // 100 items already read would hide 50 missing ones; the call must throw instead.
    server.script("GET", u"/api/v1/catalog/items"_s, ScriptedReply::json(200, itemPage(100)));
    server.script("GET", u"/api/v1/catalog/items"_s, ScriptedReply::json(500, Json::object()));
    QStringList ids;
    for (int i = 0; i < 150; ++i)
        ids.append(u"i%1"_s.arg(i));
    EXPECT_THROW(awaitTask(catalog.itemsByIds(ids)), AppException);
}

struct PagingCase {
    const char *name;
    // The sizes of the scripted pages. The last one repeats for as long as requests come, so `{
    // 500 }` alone can stand for 21 or 200 full pages.
    std::vector<int> pageSizes;
    int lastPage; // the count of pages each reply gives; 0 for none
    // Counted for refused lines as well, since how early the reading stops is part of what is
    // tested.
    qsizetype requests;
    std::optional<qsizetype> items; // none: refused, the line being longer than can be read
};

class AllItemsPaging : public CatalogTest, public testing::WithParamInterface<PagingCase> { };

TEST_P(AllItemsPaging, ReadsEveryPageOrRefusesALineLongerThanTheCap)
{
    const PagingCase &c = GetParam();
    for (int size : c.pageSizes)
        server.script("GET", u"/api/v1/catalog/items"_s,
            ScriptedReply::json(200, itemPage(size, 0, c.lastPage)));

    if (c.items) {
        const QList<CatalogItem> items
            = awaitTask(catalog.allItems(u"L"_s, u"base"_s, std::nullopt));
        EXPECT_EQ(items.size(), *c.items);
    } else {
        // Caught by hand because the message is checked too. `ADD_FAILURE` doesn't end the test,
        // so the request checks below still run if nothing was thrown.
        try {
            awaitTask(catalog.allItems(u"L"_s, u"base"_s, std::nullopt));
            ADD_FAILURE() << "a part of the line was given as the whole";
        } catch (const AppException &refused) {
            EXPECT_EQ(refused.message(),
                u"This line has more than 100000 items; it cannot be read whole."_s);
        }
    }
    EXPECT_EQ(server.requests().size(), c.requests);
    EXPECT_EQ(decodedQuery(server.requests().first()), u"line_id=L&kind=base&per_page=500"_s);
    // Rows that end after one request have no second entry to index. The first request names no
    // page; the number appears from page 2 on.
    if (server.requests().size() > 1) {
        EXPECT_EQ(decodedQuery(server.requests()[1]), u"line_id=L&kind=base&per_page=500&page=2"_s);
    }
}

// A page under 500 ends the line, so 499 items cost one request, while 1000 cost a third, empty
// page unless the reply counts its pages. 21 pages give 21 x 500 = 10500 items. A count of 201
// means up to 100500 items, over the cap of 100000, and is refused after the first reply. Without
// a count, 200 full pages reach the cap and the line is refused without asking for page 201.
INSTANTIATE_TEST_SUITE_P(Pages, AllItemsPaging,
    testing::Values(PagingCase { "shortFirstPage", { 499 }, 0, 1, 499 },
        PagingCase { "exactMultipleCostsOneEmptyPage", { 500, 500, 0 }, 0, 3, 1000 },
        PagingCase { "theLastPageCountedEndsTheLine", { 500, 500 }, 2, 2, 1000 },
        PagingCase { "pastTwentyPagesReadsOn", { 500 }, 21, 21, 10500 },
        PagingCase { "aCountPastTheCapIsRefusedAtOnce", { 500 }, 201, 1, std::nullopt },
        PagingCase { "fullPagesPastTheCapAreRefused", { 500 }, 0, 200, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogTest, PriceCompareLeavesTheCallersRequestAlone)
{
    server.script("POST", u"/api/v1/catalog/price-compare"_s,
        ScriptedReply::json(
            200, { { "data", Json::array({ { { "line_id", "L2" }, { "total", "1,200" } } }) } }));
    // Both calls below use this same object, so keys added to it by the first would leak into the
    // second.
    const Json request { { "lines", Json::array() } };

    const auto comparisons = awaitTask(catalog.priceCompare(request, { u"L1"_s, u"L2"_s }, {}));

    // The line ids must be added to a copy. The body sent then has the caller's `lines` first and
    // `line_ids` after it, and no `keep_line_ids`, because that list was empty.
    EXPECT_FALSE(request.contains("line_ids"));
    EXPECT_EQ(
        bodyKeys(server.requests().first()), (std::vector<std::string> { "lines", "line_ids" }));
    EXPECT_EQ(server.requests().first().json()["line_ids"], Json::array({ "L1", "L2" }));
    ASSERT_EQ(comparisons.size(), 1);
    EXPECT_EQ(comparisons.first().lineId, u"L2"_s);

    // A non-empty third argument adds the `keep_line_ids` key. The reply scripted above answers
    // this second request too.
    awaitTask(catalog.priceCompare(request, { u"L1"_s }, { u"L1"_s }));
    EXPECT_EQ(server.requests().last().json()["keep_line_ids"], Json::array({ "L1" }));
}

// The nulls have to be sent: a body without `line_id` or `sell_markup` would fail the comparison.
// The shape table checks just the names of these keys; this test checks their values.
TEST_F(CatalogTest, MultiplierForAWholeManufacturerSendsNulls)
{
    server.script(
        "PUT", u"/api/v1/catalog/multipliers"_s, ScriptedReply::json(200, Json::object()));
    awaitTask(catalog.saveMultiplier(u"M"_s, std::nullopt, 1.25, std::nullopt));
    EXPECT_EQ(server.requests().first().json(),
        Json::parse(
            R"({"manufacturer_id":"M","line_id":null,"cost_multiplier":1.25,"sell_markup":null})"));
}

struct QuoteInputCase {
    const char *name;
    // Raw text sent byte for byte, so a row can hold any reply, including ones whose `data` has
    // the wrong type.
    const char *reply;
    std::optional<Json> input;
    // Tells a refused reply from an absent input, as both leave `input` at nullopt.
    bool typeFailure = false;
};

class QuoteInputReply : public CatalogTest, public testing::WithParamInterface<QuoteInputCase> { };

TEST_P(QuoteInputReply, IsTheSavedInputOrNone)
{
    server.script("GET", u"/api/v1/quotes/Q/catalog-pricing"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    if (GetParam().typeFailure) {
        EXPECT_THROW(awaitTask(catalog.getQuoteInput(u"Q"_s)), JsonTypeError);
        return;
    }
    // Compares optionals, so nullopt matches only nullopt, and a saved input must be equal in
    // content.
    EXPECT_EQ(awaitTask(catalog.getQuoteInput(u"Q"_s)), GetParam().input);
}

// A missing `data`, a missing `input` and a null `input` all mean that nothing was saved. A value
// of the wrong type, such as the array `[1]` or the text "x", is a failure and must not pass for
// an unpriced quote.
INSTANTIATE_TEST_SUITE_P(Replies, QuoteInputReply,
    testing::Values(QuoteInputCase { "noData", "{}", std::nullopt },
        QuoteInputCase { "neverPriced", R"({"data":{}})", std::nullopt },
        QuoteInputCase { "nullInput", R"({"data":{"input":null}})", std::nullopt },
        QuoteInputCase { "saved", R"({"data":{"input":{"a":1}}})", Json { { "a", 1 } } },
        QuoteInputCase { "inputNotAnObject", R"({"data":{"input":[1]}})", std::nullopt, true },
        QuoteInputCase { "dataNotAnObject", R"({"data":"x"})", std::nullopt, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogTest, TypicalStarterRatesKeepTheirNulls)
{
    server.script("GET", u"/api/v1/catalog/starter/rates"_s,
        ScriptedReply::json(
            200, { { "data", { { "typical", { { "base", 120.5 }, { "tall", nullptr } } } } } }));
    const auto rates = awaitTask(catalog.typicalStarterRates());
    ASSERT_TRUE(rates);
    // `tall` keeps its key though its rate is null; a reader that skipped nulls would give only
    // `base`.
    EXPECT_EQ(rates->keys(), (QStringList { u"base"_s, u"tall"_s }));
    EXPECT_EQ(*rates->value(u"base"), 120.5);
    EXPECT_FALSE(*rates->value(u"tall"));
}

// A null `typical` is a valid answer meaning no rates. It differs from a reply without `data`,
// which the failure table below expects to be a type error.
TEST_F(CatalogTest, AStarterCatalogWithoutTypicalRatesGivesNone)
{
    server.script("GET", u"/api/v1/catalog/starter/rates"_s,
        ScriptedReply::json(200, { { "data", { { "typical", nullptr } } } }));
    EXPECT_FALSE(awaitTask(catalog.typicalStarterRates()));
}

struct CatalogFailureCase {
    const char *name;
    testsupport::CaseCall<void(CatalogDataSource &)> call;
    QByteArray method;
    QString path;
    ScriptedReply reply;
    // `Typed` expects an `AppException`, for transport and status errors; `TypeFailure` expects a
    // `JsonTypeError`, for a reply that arrived but has the wrong shape.
    enum { Typed, TypeFailure } expected;
};

class CatalogFailure : public CatalogTest,
                       public testing::WithParamInterface<CatalogFailureCase> { };

// The call runs inside the expectation, and `awaitTask` lets the exception out of the row's
// lambda. A call that returned normally would fail the row as well.
TEST_P(CatalogFailure, IsTypedOrPassesUnchanged)
{
    const CatalogFailureCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, c.reply);
    if (c.expected == CatalogFailureCase::Typed)
        EXPECT_THROW(c.call(catalog), AppException);
    else
        EXPECT_THROW(c.call(catalog), JsonTypeError);
}

// Each reply is scripted with the fault the row is named for. Rates are read strictly here: the
// text "12" is refused, whereas the quick estimate below accepts numbers written as text.
INSTANTIATE_TEST_SUITE_P(Replies, CatalogFailure,
    testing::Values(
        CatalogFailureCase { "transportFailureIsTyped", [](auto &c) { awaitTask(c.getLibrary()); },
            "GET", u"/catalog/library"_s, ScriptedReply::drop(), CatalogFailureCase::Typed },
        CatalogFailureCase { "errorStatusIsTyped", [](auto &c) { awaitTask(c.getLaborRates()); },
            "GET", u"/catalog/labor-rates"_s, ScriptedReply::json(403, Json::object()),
            CatalogFailureCase::Typed },
        CatalogFailureCase { "listOfNonObjects", [](auto &c) { awaitTask(c.getManufacturers()); },
            "GET", u"/catalog/manufacturers"_s,
            ScriptedReply::json(200, { { "data", Json::array({ 1 }) } }),
            CatalogFailureCase::TypeFailure },
        CatalogFailureCase { "savedPricingWithoutPricing",
            [](auto &c) { awaitTask(c.saveToQuote(u"Q"_s, Json::object())); }, "PUT",
            u"/quotes/Q/catalog-pricing"_s,
            ScriptedReply::json(200, { { "data", Json::object() } }),
            CatalogFailureCase::TypeFailure },
        CatalogFailureCase { "pricedCountNotAnInteger",
            [](auto &c) {
                // The scripted count is 2.5, which must be refused and not cut to 2.
                awaitTask(c.priceStarterByRun(1.0, std::nullopt, std::nullopt, std::nullopt));
            },
            "POST", u"/catalog/starter/rates"_s,
            ScriptedReply::json(200, { { "data", { { "priced", 2.5 } } } }),
            CatalogFailureCase::TypeFailure },
        CatalogFailureCase { "importWithoutDataObject",
            [](auto &c) { awaitTask(c.importRows({}, u"L"_s, u"csv"_s)); }, "POST",
            u"/catalog/items/import-rows"_s, ScriptedReply::json(200, { { "data", nullptr } }),
            CatalogFailureCase::TypeFailure },
        CatalogFailureCase { "starterRatesWithoutData",
            [](auto &c) { awaitTask(c.typicalStarterRates()); }, "GET", u"/catalog/starter/rates"_s,
            ScriptedReply::json(200, Json::object()), CatalogFailureCase::TypeFailure },
        CatalogFailureCase { "typicalRateAsText",
            [](auto &c) { awaitTask(c.typicalStarterRates()); }, "GET", u"/catalog/starter/rates"_s,
            ScriptedReply::json(200, { { "data", { { "typical", { { "base", "12" } } } } } }),
            CatalogFailureCase::TypeFailure }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogTest, SavedPricingIsReadFromItsPricingObject)
{
    server.script("PUT", u"/api/v1/quotes/Q/catalog-pricing"_s,
        ScriptedReply::json(200, { { "data", { { "pricing", { { "total", 99 } } } } } }));
    // The total sits in `data.pricing`, one level below `data`. An empty `data` object is a type
    // failure for this same call, as the table above shows.
    EXPECT_EQ(awaitTask(catalog.saveToQuote(u"Q"_s, { { "lines", 1 } })).total, 99);
}

TEST_F(CatalogTest, QuickEstimateReadsLenientAmounts)
{
    // The reply mixes usable and unusable amounts and leaves `total_high` out, so that one call
    // shows each way an amount is read.
    server.script("POST", u"/api/v1/catalog/quick-estimate"_s,
        ScriptedReply::json(200,
            { { "success", true },
                { "data",
                    { { "total", "1200.50" }, { "total_low", "about" },
                        { "boxes", Json::array({ { { "item", item(1) }, { "qty", 2.7 } } }) },
                        { "open_in", { { "base", "12.5" }, { "wall", true } } } } } }));
    const QuickEstimate estimate
        = awaitTask(catalog.quickEstimate(10.0, u"L"_s, std::nullopt, std::nullopt));
    // A number written as text is converted, so "1200.50" gives 1200.5. Text that isn't a number,
    // like "about", and a missing field both give 0 without failing the estimate.
    EXPECT_EQ(estimate.total, 1200.5);
    EXPECT_EQ(estimate.totalLow, 0);
    EXPECT_EQ(estimate.totalHigh, 0);
    ASSERT_EQ(estimate.boxes.size(), 1);
    // The fraction is cut off, not rounded: 2.7 becomes 2.
    EXPECT_EQ(estimate.boxes.first().qty, 2);
    EXPECT_EQ(*estimate.openIn.value(u"base"), 12.5);
    // A boolean isn't taken as a number, so true gives 0 and not 1, while its key stays in the
    // map.
    EXPECT_EQ(*estimate.openIn.value(u"wall"), 0);
}

class CatalogHostileSegment : public CatalogTest, public testing::WithParamInterface<QString> { };

TEST_P(CatalogHostileSegment, IsEncodedOrRefusedBeforeAnyRequest)
{
    const QString value = GetParam();
    // Pairs each call that puts a caller's value into a path with the path expected, where `{}`
    // marks the place of the value. The lambdas capture by reference, so they must run before this
    // function returns. `deleteEntity` appears twice because both its kind and its id become path
    // segments.
    const std::vector<std::pair<std::function<void()>, QString>> operations {
        { [&] { awaitTask(catalog.saveItem(value, Json::object())); }, u"/catalog/items/{}"_s },
        { [&] { awaitTask(catalog.saveLine(value, Json::object())); }, u"/catalog/lines/{}"_s },
        { [&] { awaitTask(catalog.saveManufacturer(value, Json::object())); },
            u"/catalog/manufacturers/{}"_s },
        { [&] { awaitTask(catalog.saveLaborRate(value, Json::object())); },
            u"/catalog/labor-rates/{}"_s },
        { [&] { awaitTask(catalog.uploadLineSwatchImage(value, "x", u"x.png"_s)); },
            u"/catalog/lines/{}/swatch-image"_s },
        { [&] { awaitTask(catalog.removeLineSwatchImage(value)); },
            u"/catalog/lines/{}/swatch-image"_s },
        { [&] { awaitTask(catalog.deleteEntity(value, u"7"_s)); }, u"/catalog/{}/7"_s },
        { [&] { awaitTask(catalog.deleteEntity(u"items"_s, value)); }, u"/catalog/items/{}"_s },
        { [&] { awaitTask(catalog.getQuoteInput(value)); }, u"/quotes/{}/catalog-pricing"_s },
        { [&] { awaitTask(catalog.saveToQuote(value, Json::object())); },
            u"/quotes/{}/catalog-pricing"_s },
        { [&] { awaitTask(catalog.priceStarterByRun(1.0, value, std::nullopt, std::nullopt)); },
            u"/catalog/lines/{}/rates"_s },
    };
    // Set up once, ahead of the loop, so that a request which does go out gets an answer whatever
    // path it took.
    dstest::answerEverything(server, Json::object());
    for (const auto &[call, pattern] : operations) {
        // Names the pattern in a failure message, since all operations share one test and the
        // check is the same line for each.
        SCOPED_TRACE(pattern.toStdString());
        // Drops what the previous operation sent, so that the check sees the requests of the
        // current one alone.
        server.clearRequests();
        dstest::expectOneSegmentOrRefused(server, pattern, value, call);
    }
}

// Gives one test per value, and each test runs that value through the whole list of operations; a
// new operation in the list is thus tried with all the values.
INSTANTIATE_TEST_SUITE_P(
    Values, CatalogHostileSegment, testing::ValuesIn(dstest::hostilePathValues()));

} // namespace
