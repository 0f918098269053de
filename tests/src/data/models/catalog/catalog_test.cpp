/*
 * Pins how catalog records come out of JSON and go back into it. A small table feeds price texts
 * to CatalogItem, while the ReadCase tables pair an input with an Outcome and, where a value is
 * expected, a check on the parsed record. The remaining tests call fromJson directly to look at
 * defaults, summed counts and what toJson writes. No state is shared: each test builds its records
 * from literal JSON, so cases can be added or reordered freely.
 */
#include "data/models/catalog/catalog.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/written_as_read.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Prices and sizes are read leniently and never fail the item.
struct CatalogDecimalCase {
    const char *name;
    // Raw JSON, not the plain value: a text case brings its own quotes, so 412 arrives as a number
    // and "4.125e2" as a text.
    const char *listPrice;
    // std::nullopt stands for a price that could not be read while the item itself was still
    // built.
    std::optional<double> expected;
};

class CatalogItemDecimal : public testing::TestWithParam<CatalogDecimalCase> { };

TEST_P(CatalogItemDecimal, ReadsANumberOrNothing)
{
    // The object is left open after "list_price": and closed behind the case's text, so a case has
    // to be exactly one complete JSON value. Anything else would break the parse before the price
    // reading is reached.
    const auto json = Json::parse(std::string(R"({"id":"i","line_id":"l","sku":"B15",
        "kind":"base","list_price":)")
        + GetParam().listPrice + "}");
    EXPECT_EQ(CatalogItem::fromJson(json).listPrice, GetParam().expected);
}

// Blanks around a number and an exponent are accepted, 4.125e2 giving 412.5. A thousands separator
// voids the whole value: "1,412.50" gives nothing, not 1 or 1412.5. A boolean is not taken as 1
// either.
INSTANTIATE_TEST_SUITE_P(Json, CatalogItemDecimal,
    testing::Values(CatalogDecimalCase { "textWithBlanks", R"(" 412.50 ")", 412.5 },
        CatalogDecimalCase { "thousandsSeparator", R"("1,412.50")", std::nullopt },
        CatalogDecimalCase { "noNumber", R"("call us")", std::nullopt },
        CatalogDecimalCase { "wholeNumber", "412", 412.0 },
        CatalogDecimalCase { "exponent", R"("4.125e2")", 412.5 },
        CatalogDecimalCase { "boolean", "true", std::nullopt },
        CatalogDecimalCase { "object", R"({"v":1})", std::nullopt },
        CatalogDecimalCase { "null", "null", std::nullopt }),
    CaseName());

class CatalogLineRead : public testing::TestWithParam<ReadCase<CatalogLine>> { };

TEST_P(CatalogLineRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A required key that is absent ends in Missing, a key holding the wrong kind of value in Type.
// Counts are stricter than prices: "items_count":"3" fails although the text is a number. A null
// manufacturer means none, but a manufacturer object without its name fails the whole line.
INSTANTIATE_TEST_SUITE_P(Json, CatalogLineRead,
    testing::Values(
        ReadCase<CatalogLine> { "defaults", R"({"id":"l","manufacturer_id":"m","name":"Oak",
                                  "items_count":3.9,"manufacturer":null})",
            Outcome::Value,
            [](const CatalogLine &l) {
                // The fraction is cut, not rounded: 3.9 gives 3, where rounding would give 4.
                EXPECT_EQ(l.itemsCount, 3);
                // Neither flag is in the input, and their defaults differ: a line is active unless
                // told otherwise, but not a starter.
                EXPECT_TRUE(l.isActive);
                EXPECT_FALSE(l.isStarter);
                EXPECT_FALSE(l.manufacturer);
                EXPECT_FALSE(l.companyId);
            } },
        ReadCase<CatalogLine> { "itemsCountText",
            R"({"id":"l","manufacturer_id":"m","name":"Oak","items_count":"3"})", Outcome::Type },
        ReadCase<CatalogLine> { "manufacturerText",
            R"({"id":"l","manufacturer_id":"m","name":"Oak","manufacturer":"M"})", Outcome::Type },
        ReadCase<CatalogLine> { "manufacturerWithoutName",
            R"({"id":"l","manufacturer_id":"m","name":"Oak","manufacturer":{"id":"m"}})",
            Outcome::Missing },
        ReadCase<CatalogLine> {
            "nameMissing", R"({"id":"l","manufacturer_id":"m"})", Outcome::Missing },
        ReadCase<CatalogLine> { "isActiveText",
            R"({"id":"l","manufacturer_id":"m","name":"Oak","is_active":"yes"})", Outcome::Type }),
    CaseName());

TEST(CatalogItem, OptionsMustBeAnObjectAndAreWrittenAsNullWhenAbsent)
{
    // Left without its closing brace so that each use can either append an options key or simply
    // close the object.
    const char *base = R"({"id":"i","line_id":"l","sku":"B15","kind":"base")";
    // An empty array is not accepted as "no options"; leaving the key out is the way to say that.
    EXPECT_EQ(outcomeOf([&] {
        CatalogItem::fromJson(Json::parse(std::string(base) + R"(,"options":[]})"));
    }),
        Outcome::Type);
    const auto item = CatalogItem::fromJson(Json::parse(std::string(base) + "}"));
    EXPECT_FALSE(item.options);
    // The key has to stay in the output with null as its value; dropping it would make at() fail.
    EXPECT_TRUE(item.toJson().at("options").is_null());
}

TEST(LaborRateAndMultiplier, ReadTheirDefaults)
{
    // Only the unit is left out here, and it falls back to "each".
    EXPECT_EQ(LaborRate::fromJson(Json::parse(R"({"id":"r","kind":"demo","name":"Demo"})")).unit,
        u"each"_s);
    const auto companyDefault = CompanyMultiplier::fromJson(Json::parse(R"({"id":"x"})"));
    EXPECT_FALSE(companyDefault.manufacturerId);
    EXPECT_FALSE(companyDefault.lineId);
}

TEST(CatalogRecords, WriteEveryKeyAndReadBackEqual)
{
    // Absent values are spelled out as null in these texts, as with notes, depth_in and line,
    // instead of leaving the keys out. Whole decimals are written as 15.0 because a double is
    // dumped with its fraction.
    expectWrittenAsRead<Manufacturer>(R"({"id":"m","company_id":null,"name":"M",
        "website":"https://m.example","notes":null,"lines_count":4})");
    expectWrittenAsRead<CatalogLine>(R"({"id":"l","manufacturer_id":"m","company_id":"c",
        "name":"Oak","door_style":"Shaker","finish":"Natural","construction":null,
        "price_group":"B","is_active":false,"manufacturer":{"id":"m","name":"M"},
        "items_count":120,"swatch_hex":"#A0522D","swatch_image_url":null,"is_starter":true})");
    expectWrittenAsRead<CatalogItem>(R"({"id":"i","line_id":"l","company_id":null,"sku":"B15",
        "kind":"base","description":"Base 15","width_in":15.0,"height_in":34.5,"depth_in":null,
        "list_price":412.5,"options":{"modification":true,"image_url":"b15.png"}})");
    expectWrittenAsRead<LaborRate>(R"({"id":"r","kind":"per_lf_base","name":"Base LF",
        "unit":"lf","rate":12.5,"is_taxable":true})");
    expectWrittenAsRead<CompanyMultiplier>(R"({"id":"x","manufacturer_id":"m","line_id":null,
        "cost_multiplier":0.42,"sell_markup":1.8,"manufacturer":{"id":"m","name":"M"},
        "line":null})");
}

class LibraryManufacturerRead : public testing::TestWithParam<ReadCase<LibraryManufacturer>> { };

TEST_P(LibraryManufacturerRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Only the id is required. Each entry of lines has to be an object: one "x" behind a good line
// fails the whole manufacturer, as does a count given as text inside a line.
INSTANTIATE_TEST_SUITE_P(Json, LibraryManufacturerRead,
    testing::Values(ReadCase<LibraryManufacturer> { "onlyId", R"({"id":"m"})", Outcome::Value,
                        [](const LibraryManufacturer &m) {
                            EXPECT_EQ(m.name, u""_s);
                            EXPECT_FALSE(m.activated);
                            EXPECT_TRUE(m.lines.isEmpty());
                            EXPECT_FALSE(m.edition);
                            EXPECT_FALSE(m.effectiveFrom);
                            EXPECT_EQ(m.itemsCount(), 0);
                            EXPECT_EQ(m.pricedItemsCount(), 0);
                        } },
        ReadCase<LibraryManufacturer> { "flagsOnlyTrueCounts",
            R"({"id":"m","activated":1,"lines":[{"id":"l","activated":"true"},
               {"id":"k","activated":true}]})",
            Outcome::Value,
            [](const LibraryManufacturer &m) {
                // Only a JSON true sets these flags. The number 1 and the text "true" read as
                // false without failing, unlike is_active of CatalogLine, where a text ends in
                // Type.
                EXPECT_FALSE(m.activated);
                EXPECT_FALSE(m.lines[0].activated);
                EXPECT_TRUE(m.lines[1].activated);
            } },
        ReadCase<LibraryManufacturer> { "isoDate", R"({"id":"m","effective_from":"2025-02-01"})",
            Outcome::Value,
            [](const LibraryManufacturer &m) {
                // A text in another form, such as "Feb 1, 2025", leaves the date empty and keeps
                // the record, while a number in its place fails with Type.
                EXPECT_EQ(m.effectiveFrom, DateTime::parse(u"2025-02-01"));
            } },
        ReadCase<LibraryManufacturer> { "otherDateForm",
            R"({"id":"m","effective_from":"Feb 1, 2025"})", Outcome::Value,
            [](const LibraryManufacturer &m) { EXPECT_FALSE(m.effectiveFrom); } },
        ReadCase<LibraryManufacturer> {
            "dateNumber", R"({"id":"m","effective_from":20250201})", Outcome::Type },
        ReadCase<LibraryManufacturer> {
            "lineNotObject", R"({"id":"m","lines":[{"id":"l"},"x"]})", Outcome::Type },
        ReadCase<LibraryManufacturer> { "idMissing", R"({"name":"M"})", Outcome::Missing },
        ReadCase<LibraryManufacturer> { "itemsCountText",
            R"({"id":"m","lines":[{"id":"l","items_count":"3"}]})", Outcome::Type }),
    CaseName());

TEST(LibraryManufacturer, SumsItsLinesCounts)
{
    const auto m = LibraryManufacturer::fromJson(Json::parse(R"({"id":"m","lines":[
        {"id":"a","items_count":120,"priced_items_count":100},
        {"id":"b","items_count":80,"priced_items_count":0}]})"));
    // The two counts are added up independently: 120 + 80 = 200 items, of which 100 + 0 = 100 are
    // priced.
    EXPECT_EQ(m.itemsCount(), 200);
    EXPECT_EQ(m.pricedItemsCount(), 100);
}

TEST(LibraryManufacturer, ASumBeyondTheRangeStopsAtItsEnd)
{
    // The first count is already the largest qint64, so adding 5 with plain signed arithmetic
    // would overflow, which is undefined in C++. The sum has to stop at the maximum instead.
    const auto m = LibraryManufacturer::fromJson(Json::parse(R"({"id":"m","lines":[
        {"id":"a","items_count":9223372036854775807},{"id":"b","items_count":5}]})"));
    EXPECT_EQ(m.itemsCount(), std::numeric_limits<qint64>::max());
}

} // namespace
