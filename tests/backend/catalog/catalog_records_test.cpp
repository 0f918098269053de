/*
 * Checks who may read and change catalogue manufacturers, lines, items, labour rates and
 * multipliers, and how a line's door photo is stored. Before each test the set-up makes a small
 * catalogue for the owner and turns on one line of the shared library, so tests can set the
 * company's own records against the library's. The permission tests walk a table of requests and
 * compare status codes: 403 for a missing right or a library record, 404 for another company's
 * record. Where a refusal should leave data alone, some of them read the records back.
 */
#include "live_client.h"

#include "data/datasources/catalog/catalog_datasource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace catalogrecordstest {

// The owner's own manufacturer with one line, one item and a multiplier, and a library line
// turned on.
class CatalogRecords : public backendtest::LiveClientTest {
protected:
    // Runs before each test, in the order the records depend on each other: the line needs the
    // maker's id, and the item and the multiplier need ids made before them. A failed ASSERT here
    // ends the set-up, and the test body is then not run.
    void SetUp() override
    {
        maker = made(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } });
        line = made(
            u"/catalog/lines"_s, Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
        item = made(u"/catalog/items"_s,
            Json { { "line_id", line }, { "sku", "B24" }, { "kind", "base" } });
        // A multiplier is saved by PUT on the collection, with the manufacturer as its scope, so
        // it does not go through made(), which posts. Its id is kept for the test that tries to
        // delete it.
        const auto saved = backend.json("PUT", u"/catalog/multipliers"_s,
            Json { { "manufacturer_id", maker }, { "cost_multiplier", 0.5 } }, ownerToken);
        ASSERT_LT(saved.status, 300) << saved.bytes.toStdString();
        multiplier = saved.data()["id"].get<std::string>();
        CatalogDataSource catalog(apiClient());
        // Takes the first library manufacturer that has a line, and that maker's first line. Once
        // libraryLine is filled the condition skips the remaining entries, so just one line is
        // turned on.
        for (const LibraryManufacturer &entry : awaitTask(catalog.getLibrary())) {
            if (entry.lines.isEmpty() || !libraryLine.empty())
                continue;
            libraryMaker = entry.id.toStdString();
            libraryLine = entry.lines.first().id.toStdString();
            awaitTask(catalog.setLibraryActivation(true, entry.lines.first().id, entry.id));
        }
        // Without a library line the ids below would be empty and the library tests would ask for
        // paths that name no record.
        ASSERT_FALSE(libraryLine.empty());
        const Json items
            = backend
                  .get(u"/catalog/items?line_id="_s + QString::fromStdString(libraryLine),
                      ownerToken)
                  .data();
        ASSERT_FALSE(items.empty());
        libraryItem = items[0]["id"].get<std::string>();
    }

    // Posts a record as the owner and returns its id. The status is checked with EXPECT because
    // ASSERT needs a function that returns void; after a refusal, reading an id that is not text
    // throws and ends the test.
    std::string made(const QString &path, const Json &body)
    {
        const auto reply = backend.json("POST", path, body, ownerToken);
        EXPECT_LT(reply.status, 300) << path.toStdString();
        return reply.data()["id"].get<std::string>();
    }

    // Builds the path of one record: at("items", "7") gives "/catalog/items/7".
    static QString at(const char *collection, const std::string &id)
    {
        return u"/catalog/"_s + QString::fromLatin1(collection) + u'/' + QString::fromStdString(id);
    }

    std::string maker;
    std::string line;
    std::string item;
    std::string multiplier;
    std::string libraryMaker;
    std::string libraryLine;
    std::string libraryItem;
};

TEST_F(CatalogRecords, ManufacturersCountTheirLinesAndTheLibrarysNameNoCompany)
{
    const Json makers = backend.get(u"/catalog/manufacturers"_s, ownerToken).data();
    // Returns a copy of the record with that id, or a null value when the list has none. The
    // ASSERTs on null therefore come before the checks of single members.
    const auto find = [&](const std::string &id) {
        for (const Json &entry : makers) {
            if (entry["id"] == id)
                return entry;
        }
        return Json();
    };
    ASSERT_FALSE(find(maker).is_null());
    // The set-up made exactly one line for this maker. The library maker's number of lines is not
    // set here, so it is only held to at least one.
    EXPECT_EQ(find(maker)["lines_count"], 1);
    EXPECT_FALSE(find(maker)["company_id"].is_null());
    ASSERT_FALSE(find(libraryMaker).is_null());
    EXPECT_GE(find(libraryMaker)["lines_count"].get<int>(), 1);
    EXPECT_TRUE(find(libraryMaker)["company_id"].is_null());
}

TEST_F(CatalogRecords, EveryChangeNeedsThePriceListsRight)
{
    // A plain member of the owner's company, so a refusal comes from the missing right and not
    // from belonging to another company.
    const QString member = backend.memberOf(ownerToken, u"dee@shop.test"_s, u"member"_s);
    // The PUT and DELETE rows name records that exist, and the POST rows name a real maker or
    // line, so the missing right is what stands in the way.
    const struct {
        QByteArray method;
        QString path;
        Json body;
    } writes[] {
        { "POST", u"/catalog/manufacturers"_s, Json { { "name", "Mine" } } },
        { "PUT", at("manufacturers", maker), Json { { "name", "Mine" } } },
        { "DELETE", at("manufacturers", maker), Json() },
        { "POST", u"/catalog/lines"_s, Json { { "name", "Mine" }, { "manufacturer_id", maker } } },
        { "PUT", at("lines", line), Json { { "name", "Mine" } } },
        { "DELETE", at("lines", line), Json() },
        { "POST", u"/catalog/items"_s, Json { { "line_id", line }, { "sku", "W3030" } } },
        { "PUT", at("items", item), Json { { "list_price", 1 } } },
        { "DELETE", at("items", item), Json() },
        { "POST", u"/catalog/labor-rates"_s, Json { { "name", "Install" }, { "rate", 50 } } },
        { "PUT", u"/catalog/multipliers"_s, Json { { "cost_multiplier", 0.4 } } },
        { "DELETE", at("multipliers", multiplier), Json() },
    };
    for (const auto &write : writes) {
        // The rows share one EXPECT, so the method and path are added to a failure to tell which
        // row it was.
        SCOPED_TRACE(write.method.toStdString() + " " + write.path.toStdString());
        EXPECT_EQ(backend.json(write.method, write.path, write.body, member).status, 403);
    }
    // The same member may still read the list, which shows that the token works and that the 403s
    // are about changing records.
    EXPECT_EQ(backend.get(u"/catalog/manufacturers"_s, member).status, 200);
    // A 403 does not prove that nothing was written, so the owner reads the records back. The one
    // multiplier is the set-up's: the refused PUT added none and the refused DELETE took none
    // away.
    EXPECT_EQ(backend.get(u"/catalog/multipliers"_s, ownerToken).data().size(), 1u)
        << "the refused delete left the multiplier";
    // A multiplier is saved by its scope only, never posted as a bare record.
    EXPECT_GE(
        backend
            .json("POST", u"/catalog/multipliers"_s, Json { { "cost_multiplier", 2 } }, ownerToken)
            .status,
        400);
    EXPECT_EQ(backend.get(at("items", item), ownerToken).data()["sku"], "B24")
        << "nothing refused changed the item";
}

// Sent with the owner's token, so even the highest role in the company is refused. The last row
// comes from the other side: the item is the company's own, but moving it to a library line would
// add to what the library owns.
TEST_F(CatalogRecords, WhatTheLibraryOwnsIsChangedByNoOne)
{
    const struct {
        QByteArray method;
        QString path;
        Json body;
    } writes[] {
        { "PUT", at("manufacturers", libraryMaker), Json { { "name", "Mine" } } },
        { "DELETE", at("manufacturers", libraryMaker), Json() },
        { "PUT", at("lines", libraryLine), Json { { "name", "Mine" } } },
        { "DELETE", at("lines", libraryLine), Json() },
        { "POST", u"/catalog/items"_s, Json { { "line_id", libraryLine }, { "sku", "ZZ1" } } },
        { "PUT", at("items", libraryItem), Json { { "list_price", 1 } } },
        { "DELETE", at("items", libraryItem), Json() },
        { "PUT", at("items", item), Json { { "line_id", libraryLine } } },
    };
    for (const auto &write : writes) {
        SCOPED_TRACE(write.method.toStdString() + " " + write.path.toStdString());
        EXPECT_EQ(backend.json(write.method, write.path, write.body, ownerToken).status, 403);
    }
    // The counterpart to the refusals: the same token and the same kind of request succeed on an
    // own item, so the 403s above are due to the library record.
    EXPECT_EQ(
        backend.json("PUT", at("items", item), Json { { "list_price", 120 } }, ownerToken).status,
        200)
        << "the company's own item changes";
}

// Expects 404 where a library record gives 403: the answer does not tell the other company that a
// record with this id exists.
TEST_F(CatalogRecords, AnotherCompanysRecordsAreAbsent)
{
    const QString stranger = backend.ownerWithCompany(u"other@shop.test"_s, u"Other"_s);
    for (const QString &path :
        { at("manufacturers", maker), at("lines", line), at("items", item) }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(backend.json("PUT", path, Json { { "name", "Mine" } }, stranger).status, 404);
        EXPECT_EQ(backend.json("DELETE", path, Json(), stranger).status, 404);
    }
}

TEST_F(CatalogRecords, LinesCountTheirItemsAndNameTheirMaker)
{
    const Json lines = backend.get(u"/catalog/lines?include_inactive=1"_s, ownerToken).data();
    // The checks of each line sit inside the loop and would be skipped without notice if the line
    // were not listed. The two flags make that a failure.
    bool own = false;
    bool library = false;
    for (const Json &entry : lines) {
        if (entry["id"] == line) {
            own = true;
            EXPECT_EQ(entry["items_count"], 1);
            EXPECT_EQ(entry["manufacturer"]["name"], "Oak Works");
            EXPECT_FALSE(entry["company_id"].is_null());
        } else if (entry["id"] == libraryLine) {
            library = true;
            EXPECT_GE(entry["items_count"].get<int>(), 1);
        }
    }
    EXPECT_TRUE(own && library);
}

// The eight signature bytes that open a PNG, then 32 filler bytes: 40 bytes that do not form a
// real picture. An upload that is taken was therefore judged by its opening bytes and not decoded.
const QByteArray kPng = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(32, 'p');

TEST_F(CatalogRecords, ALinesDoorPhotoIsAPictureByItsBytesServedFromTheLine)
{
    const QString swatch = at("lines", line) + u"/swatch-image"_s;
    // The uploads share the file name door.png and the type image/png, so the answers can differ
    // only by the part's name and the bytes. The one too big has a good signature and 8 MiB more
    // after it, 8,388,648 bytes in all, so its size is what refuses it. The good picture comes
    // last, so the checks below read what it stored.
    const struct {
        const char *what;
        QString name;
        QByteArray bytes;
        int status;
    } uploads[] {
        { "a GIF", u"image"_s, QByteArray("GIF89a") + QByteArray(16, 'g'), 422 },
        { "PNG bytes in another part", u"photo"_s, kPng, 422 },
        { "too big", u"image"_s, kPng + QByteArray(8 * 1024 * 1024, 'x'), 422 },
        { "a PNG", u"image"_s, kPng, 200 },
    };
    for (const auto &upload : uploads) {
        SCOPED_TRACE(upload.what);
        EXPECT_EQ(backend
                      .form(swatch, {},
                          { { upload.name, u"door.png"_s, "image/png", upload.bytes } }, ownerToken)
                      .status,
            upload.status);
    }
    const Json stored = backend.get(at("lines", line), ownerToken).data();
    ASSERT_TRUE(stored["swatch_image_url"].is_string());
    // Follows the URL in the line's record and compares the bytes, which shows that the picture is
    // served just as it was sent.
    EXPECT_EQ(backend
                  .getUrl(QString::fromStdString(stored["swatch_image_url"].get<std::string>()),
                      ownerToken)
                  .bytes,
        kPng);
    // After the delete the line itself remains and its URL goes back to null.
    EXPECT_EQ(backend.send("DELETE", swatch, {}, ownerToken).status, 200);
    EXPECT_TRUE(backend.get(at("lines", line), ownerToken).data()["swatch_image_url"].is_null());
}

TEST_F(CatalogRecords, ADoorPhotoNeedsTheRightAndAnOwnLineOfTheCompany)
{
    const QString member = backend.memberOf(ownerToken, u"dee@shop.test"_s, u"member"_s);
    const QString stranger = backend.ownerWithCompany(u"other@shop.test"_s, u"Other"_s);
    // Pairs a line with a token so that one rule decides each row: the right, the library's
    // ownership, or the company.
    const struct {
        const char *who;
        std::string line;
        QString token;
        int status;
    } cases[] {
        { "a member without the right", line, member, 403 },
        { "the owner, on a library line", libraryLine, ownerToken, 403 },
        { "another company", line, stranger, 404 },
    };
    for (const auto &write : cases) {
        SCOPED_TRACE(write.who);
        const QString swatch = at("lines", write.line) + u"/swatch-image"_s;
        EXPECT_EQ(
            backend
                .form(swatch, {}, { { u"image"_s, u"door.png"_s, "image/png", kPng } }, write.token)
                .status,
            write.status);
        // The delete must meet the same refusal as the upload, though no photo is stored: the
        // rights are answered first.
        EXPECT_EQ(backend.send("DELETE", swatch, {}, write.token).status, write.status);
    }
}

} // namespace catalogrecordstest
