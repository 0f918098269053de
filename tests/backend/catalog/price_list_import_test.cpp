/*
 * Sends price list rows to the backend over its HTTP API and checks what is stored, skipped or
 * refused. The tests start from one line holding B24 at 100, post rows through a shared helper and
 * read the line back, so the counts in an answer and the items kept are checked apart. The helpers
 * work on whichever line the fixture currently points to, which lets the library test swap in
 * another line and reuse them. The last test covers reading rows out of a PDF and imports nothing.
 */
#include "backend_process.h"

#include "support/text_pdf.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace pricelistimporttest {

// An owner's company with one line of its own holding B24 at 100.
class PriceListImport : public testing::Test {
protected:
    // The order matters: each id returned here goes into the next body, from manufacturer to line
    // to item.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const std::string maker = made(u"/catalog/manufacturers"_s, Json { { "name", "Oak" } });
        line = made(
            u"/catalog/lines"_s, Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
        // This one item makes B24 a held SKU in the tests below, and it is the single item they
        // count after a refused import.
        made(u"/catalog/items"_s,
            Json {
                { "line_id", line }, { "sku", "B24" }, { "kind", "base" }, { "list_price", 100 } });
    }

    std::string made(const QString &path, const Json &body)
    {
        const Reply reply = backend.json("POST", path, body, ann);
        // An EXPECT, since a gtest ASSERT can't be used in a function that returns a value. After
        // a failure the code still goes on to read the id.
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return reply.data()["id"].get<std::string>();
    }

    // The status is left to the caller because many tests want a refusal, and the token is a
    // parameter so that users other than Ann can try the same line.
    Reply import(const Json &rows, const QString &token)
    {
        return backend.json("POST", u"/catalog/items/import-rows"_s,
            Json { { "line_id", line }, { "source", "csv" }, { "items", rows } }, token);
    }

    // Reads as Ann whoever sent the import, so a refused user's attempt is checked through the
    // owner's view.
    Json items()
    {
        return backend.get(u"/catalog/items?line_id="_s + QString::fromStdString(line), ann).data();
    }

    // The price is a Json rather than a number so that a row can carry null.
    static Json row(const char *sku, const char *kind, Json price)
    {
        return Json { { "sku", sku }, { "kind", kind }, { "list_price", std::move(price) } };
    }

    BackendProcess backend;
    QString ann;
    std::string line;
};

TEST_F(PriceListImport, RowsAreUpsertedBySkuWithinTheLine)
{
    // B24 is already held and W3030 is new, hence one updated and one created. The spaces around
    // W3030 are deliberate.
    const Reply first
        = import(Json::array({ row("B24", "base", 120), row(" W3030 ", "wall", 200) }), ann);
    ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
    EXPECT_EQ(first.data()["created"], 1);
    EXPECT_EQ(first.data()["updated"], 1);
    EXPECT_EQ(first.data()["skipped"], Json::array());
    // W3030 now comes without spaces and still counts as an update, so the first import stored it
    // trimmed. B24 counts as updated too, though its price of 120 is the same as before.
    const Reply again
        = import(Json::array({ row("B24", "base", 120), row("W3030", "wall", 210) }), ann);
    EXPECT_EQ(again.data()["created"], 0);
    EXPECT_EQ(again.data()["updated"], 2);
    const Json stored = items();
    ASSERT_EQ(stored.size(), 2u);
    // With exactly two items stored, the one that is not B24 must be W3030, moved from 200 to 210.
    for (const Json &item : stored)
        EXPECT_EQ(item["list_price"], item["sku"] == "B24" ? 120 : 210) << item.dump();
}

TEST_F(PriceListImport, ARowWithABlockingIssueRefusesTheWholeImport)
{
    // Each field is the key expected in the errors: the row's index from zero, then the member.
    // For a repeated SKU the second row is named, so two W3030 rows give items.1.sku.
    const struct {
        Json rows;
        const char *field;
    } cases[] {
        { Json::array({ row("", "base", 10) }), "items.0.sku" },
        { Json::array({ row("W3030", "wall", -5) }), "items.0.list_price" },
        { Json::array({ row("W3030", "wall", nullptr) }), "items.0.list_price" },
        { Json::array({ row("W3030", "drawer", 10) }), "items.0.kind" },
        { Json::array({ row("W3030", "wall", 10), row("W3030", "wall", 12) }), "items.1.sku" },
        { Json::array({ Json { { "sku", "W3030" }, { "list_price", 10 } } }), "items.0.kind" },
        { Json::array({ Json { { "sku", "W3030" }, { "kind", "wall" } } }), "items.0.list_price" },
    };
    // The cases share one backend, and a refusal must store nothing, so W3030 is still a new SKU
    // each time. That is why leaving out its kind or price blocks the import, while a held SKU may
    // omit them.
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.field);
        const Reply refused = import(entry.rows, ann);
        EXPECT_EQ(refused.status, 422);
        EXPECT_TRUE(refused.json["errors"].contains(entry.field)) << refused.bytes.toStdString();
    }
    // The repeated SKU case opens with a row that is valid by itself, so an import stored row by
    // row would leave a second item here.
    EXPECT_EQ(items().size(), 1u) << "nothing of a refused import is stored";
}

TEST_F(PriceListImport, ARowOfAHeldSkuChangesOnlyWhatItBrings)
{
    const Json full { { "sku", "B24" }, { "kind", "base" }, { "description", "Base 24 two doors" },
        { "width_in", 24 }, { "height_in", 34.5 }, { "depth_in", 23.875 }, { "list_price", 120.5 },
        { "doors", 2 } };
    // B24 is held from SetUp, so this is an update that fills in the fields the later rows leave
    // out.
    ASSERT_EQ(import(Json::array({ full }), ann).status, 200);
    const Reply priced = import(Json::array({ Json { { "sku", "B24" }, { "list_price", 131.75 } },
                                    Json { { "sku", "B24 " }, { "description", "Base 24" } } }),
        ann);
    EXPECT_EQ(priced.status, 422) << "one SKU twice is refused, its space trimmed";
    const Reply price
        = import(Json::array({ Json { { "sku", "B24" }, { "list_price", 131.75 } } }), ann);
    ASSERT_EQ(price.status, 200) << price.bytes.toStdString();
    EXPECT_EQ(price.data()["updated"], 1);
    const Json stored = items();
    ASSERT_EQ(stored.size(), 1u);
    // Only the price may differ from the full row. The description must still be the long one,
    // which also shows that the refused import just before left nothing behind. The doors are
    // taken out because they are stored under options and checked there.
    Json expected = full;
    expected["list_price"] = 131.75;
    expected.erase("doors");
    // Walks the sent members only, so others in the stored item, such as its id, are not compared.
    for (const auto &[key, value] : expected.items())
        EXPECT_EQ(stored[0][key], value) << key;
    EXPECT_EQ(stored[0]["options"], (Json { { "doors", 2 } }))
        << "the fronts where items keep them";
    EXPECT_FALSE(stored[0].contains("doors"));

    // Neither kind nor price is sent, and sink is false rather than absent: it must be stored as
    // false, with the doors from the earlier import still beside it.
    const Json drawers { { "sku", "B24" }, { "drawers", 1 }, { "sink", false } };
    ASSERT_EQ(import(Json::array({ drawers }), ann).status, 200);
    EXPECT_EQ(items()[0]["options"], (Json { { "doors", 2 }, { "drawers", 1 }, { "sink", false } }))
        << "fronts join the ones kept";
}

TEST_F(PriceListImport, OnlyTheRightOnTheCompanysLineMayImport)
{
    // Dee belongs to Ann's company but lacks the right, which gives 403. Bob owns another company,
    // so for him the line is simply not found and the answer is 404.
    const QString dee = backend.memberOf(ann, u"dee@shop.test"_s, u"member"_s);
    EXPECT_EQ(import(Json::array({ row("B30", "base", 1) }), dee).status, 403);
    const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Elm"_s);
    EXPECT_EQ(import(Json::array({ row("B30", "base", 1) }), bob).status, 404);
    EXPECT_EQ(items().size(), 1u);
}

// A line of the catalog library takes the company's prices for the SKUs it holds and nothing
// else: no SKU is made, kinds and sizes stay, and its items still refuse a direct change.
TEST_F(PriceListImport, ALibraryLineTakesOnlyPricesOfItsOwnSkus)
{
    std::string navy;
    for (const Json &maker : backend.get(u"/catalog/library"_s, ann).data()) {
        for (const Json &entry : maker["lines"]) {
            // An id may come as a string or as a number. Dumping a string would keep its quotes
            // and spoil the paths built from it, so only other types are dumped.
            if (entry["name"] == "Coastal Navy")
                navy
                    = entry["id"].is_string() ? entry["id"].get<std::string>() : entry["id"].dump();
        }
    }
    ASSERT_FALSE(navy.empty());
    // From here import() and items() work on the library line instead of Ann's own.
    line = navy;
    // B24 is sent as a wall on purpose, to see that the stored base kind outlives the new price.
    // ZZ9 is not in the line and must come back by name in skipped.
    const Reply imported
        = import(Json::array({ row("B24", "wall", 150), row("ZZ9", "base", 10) }), ann);
    ASSERT_EQ(imported.status, 200) << imported.bytes.toStdString();
    EXPECT_EQ(imported.data()["created"], 0);
    EXPECT_EQ(imported.data()["updated"], 1);
    EXPECT_EQ(imported.data()["skipped"], Json::array({ "ZZ9" }));
    std::string b24;
    for (const Json &item : items()) {
        EXPECT_NE(item["sku"], "ZZ9");
        if (item["sku"] != "B24")
            continue;
        b24 = item["id"].get<std::string>();
        EXPECT_EQ(item["list_price"], 150);
        EXPECT_EQ(item["kind"], "base");
        EXPECT_EQ(item["width_in"], 24);
    }
    ASSERT_FALSE(b24.empty());
    // Ann's import has just changed this price, yet the same owner is refused when she edits the
    // item directly.
    EXPECT_EQ(backend
                  .json("PUT", u"/catalog/items/"_s + QString::fromStdString(b24),
                      Json { { "list_price", 1 } }, ann)
                  .status,
        403);
    EXPECT_EQ(backend
                  .json("POST", u"/catalog/items"_s,
                      Json { { "line_id", navy }, { "sku", "B99" }, { "kind", "base" } }, ann)
                  .status,
        403);
    const QString dee = backend.memberOf(ann, u"dee@shop.test"_s, u"member"_s);
    EXPECT_EQ(import(Json::array({ row("B24", "base", 1) }), dee).status, 403);
}

TEST_F(PriceListImport, APdfsTextIsReadOneSkuDescriptionAndPriceALineAndAPictureIsRefused)
{
    // The heading ends in a number as well, 2026, but only two rows may be found, so a number at
    // the end doesn't make a row by itself. In the W3030 text the last number, 275, is the price,
    // not one of the sizes before it.
    const QByteArray pdf = testsupport::textPdf({ u"Shaker price list 2026"_s,
        u"B24 Base 24 inch $1,234.50"_s, u"W3030 Wall 30 x 30 275"_s });
    const auto parse = [&](const QByteArray &bytes, const QString &name, QByteArray type) {
        return backend.form(u"/catalog/items/parse-price-list"_s,
            { { u"line_id"_s, QString::fromStdString(line) } },
            { { u"file"_s, name, std::move(type), bytes } }, ann);
    };
    const Reply read = parse(pdf, u"list.pdf"_s, "application/pdf");
    ASSERT_EQ(read.status, 200) << read.bytes.toStdString();
    const Json found = read.data()["items"];
    ASSERT_EQ(found.size(), 2u) << found.dump();
    EXPECT_EQ(found[0]["sku"], "B24");
    EXPECT_EQ(found[0]["description"], "Base 24 inch");
    EXPECT_EQ(found[0]["list_price"], 1234.5);
    EXPECT_EQ(found[0]["kind"], "base");
    // The text names no kind column, so the kind is worked out and the row is flagged for it.
    EXPECT_EQ(found[0]["issues"], Json::array({ "kind_guessed" }));
    EXPECT_EQ(found[1]["kind"], "wall");
    EXPECT_EQ(found[1]["sku"], "W3030");
    EXPECT_EQ(found[1]["list_price"], 275);
    EXPECT_TRUE(read.data()["note"].is_null());
    EXPECT_EQ(parse(QByteArray("\x89PNG\r\n\x1a\n", 8), u"shot.png"_s, "image/png").status, 422);
}

} // namespace pricelistimporttest
