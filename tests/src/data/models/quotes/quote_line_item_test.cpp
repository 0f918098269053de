/*
 * Checks how quote lines and custom items are read from JSON and written back. Both types have
 * their own read table, run through runReadCase, and the tests after them cover what toJson
 * writes, including the keys it leaves out. The two types differ in leniency: a line's quantity
 * may be text, a custom item's may not. Defaults matter throughout, since an empty object is a
 * valid input for both.
 */
#include "data/models/quotes/quote_line_item.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class QuoteLineItemRead : public testing::TestWithParam<ReadCase<QuoteLineItem>> { };

TEST_P(QuoteLineItemRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Leniency is decided field by field. "qty" takes " 2.5 " and even "two", but "area_units" and
// "position" given as the text "3" fail with Outcome::Type, and so does a list of mods with one
// number in it.
INSTANTIATE_TEST_SUITE_P(Json, QuoteLineItemRead,
    testing::Values(ReadCase<QuoteLineItem> { "emptyObject", "{}", Outcome::Value,
                        [](const QuoteLineItem &line) {
                            EXPECT_EQ(line, QuoteLineItem {});
                            EXPECT_EQ(line.qty, 1.0);
                            EXPECT_EQ(line.discountType, u"none"_s);
                            EXPECT_TRUE(
                                line.allowDiscount && line.editablePriceOnQuote && line.isTaxable);
                            EXPECT_EQ(line.areaUnits, 1);
                            // These are the 24 keys of a full line less "wall_ref" and "position",
                            // which are left out when unset.
                            EXPECT_EQ(line.toJson().size(), 22u);
                        } },
        ReadCase<QuoteLineItem> { "qtyAsText", R"({"qty":" 2.5 "})", Outcome::Value,
            [](const QuoteLineItem &line) { EXPECT_EQ(line.qty, 2.5); } },
        ReadCase<QuoteLineItem> { "qtyTextThatIsNoNumber", R"({"qty":"two"})", Outcome::Value,
            [](const QuoteLineItem &line) { EXPECT_EQ(line.qty, 0.0); } },
        ReadCase<QuoteLineItem> { "qtyNull", R"({"qty":null,"discount_type":null})", Outcome::Value,
            [](const QuoteLineItem &line) {
                // Null means not given and yields the default 1, unlike the unreadable text "two"
                // in the row before, which yields 0.
                EXPECT_EQ(line.qty, 1.0);
                EXPECT_EQ(line.discountType, u"none"_s);
            } },
        ReadCase<QuoteLineItem> { "olderNamesReadAsTheNewer",
            R"({"quantity":3,"price":"420.5","qty":null})", Outcome::Value,
            [](const QuoteLineItem &line) {
                // A null "qty" does not block the older name: the reader goes on to "quantity" and
                // takes its 3.
                EXPECT_EQ(line.qty, 3.0);
                EXPECT_EQ(line.unitPrice, 420.5);
            } },
        ReadCase<QuoteLineItem> { "newerNamesBeforeTheOlder",
            R"({"qty":2,"quantity":3,"unit_price":10,"price":12})", Outcome::Value,
            [](const QuoteLineItem &line) {
                // With both names present the newer one wins, whatever their order in the text.
                EXPECT_EQ(line.qty, 2.0);
                EXPECT_EQ(line.unitPrice, 10.0);
            } },
        ReadCase<QuoteLineItem> { "areaUnitsCutTowardZero", R"({"area_units":2.9})", Outcome::Value,
            [](const QuoteLineItem &line) { EXPECT_EQ(line.areaUnits, 2); } },
        ReadCase<QuoteLineItem> { "modsNull", R"({"mods":null})", Outcome::Value,
            [](const QuoteLineItem &line) {
                EXPECT_TRUE(line.mods.isEmpty());
                // A null list is written back as an empty array, so null does not survive a round
                // trip here.
                EXPECT_EQ(line.toJson()["mods"], Json::array());
            } },
        ReadCase<QuoteLineItem> { "areaUnitsAsText", R"({"area_units":"3"})", Outcome::Type },
        ReadCase<QuoteLineItem> { "positionAsText", R"({"position":"3"})", Outcome::Type },
        ReadCase<QuoteLineItem> { "modsHoldingANumber", R"({"mods":["left",2]})", Outcome::Type },
        ReadCase<QuoteLineItem> { "hiddenAsText", R"({"hidden_on_quote":"true"})", Outcome::Type },
        ReadCase<QuoteLineItem> { "nameNumber", R"({"name":5})", Outcome::Type }),
    CaseName());

class QuoteCustomItemRead : public testing::TestWithParam<ReadCase<QuoteCustomItem>> { };

TEST_P(QuoteCustomItemRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The quantity is a whole number: 2.7 is cut to 2, and the text "2" is refused.
INSTANTIATE_TEST_SUITE_P(Json, QuoteCustomItemRead,
    testing::Values(ReadCase<QuoteCustomItem> { "emptyObject", "{}", Outcome::Value,
                        [](const QuoteCustomItem &item) {
                            EXPECT_EQ(item, QuoteCustomItem {});
                            EXPECT_EQ(item.quantity, 1);
                            EXPECT_EQ(item.type, u"charge"_s);
                            // An unset area id is written as null, not left out. The numbers
                            // compare by value, so this does not tell 0 from 0.0.
                            EXPECT_EQ(
                                item.toJson(), Json::parse(R"({"id":"","name":"","description":"",
                                    "quantity":1,"unit_price":0.0,"type":"charge",
                                    "area_id":null})"));
                        } },
        ReadCase<QuoteCustomItem> { "quantityCutTowardZero", R"({"quantity":2.7})", Outcome::Value,
            [](const QuoteCustomItem &item) { EXPECT_EQ(item.quantity, 2); } },
        ReadCase<QuoteCustomItem> { "quantityAsText", R"({"quantity":"2"})", Outcome::Type },
        ReadCase<QuoteCustomItem> { "areaIdNumber", R"({"area_id":4})", Outcome::Type }),
    CaseName());

TEST(QuoteLineItem, WritesItsWallPlaceOnlyWhenItHasOne)
{
    const QuoteLineItem placed { .wallRef = u"w2"_s, .position = 3 };
    EXPECT_EQ(placed.toJson()["wall_ref"], "w2");
    EXPECT_EQ(placed.toJson()["position"], 3);

    // A line without a wall place omits both keys, while an unset "unit" is still written as null.
    // A reader of this JSON can therefore not treat the optional keys alike.
    const Json unplaced = QuoteLineItem {}.toJson();
    EXPECT_FALSE(unplaced.contains("wall_ref"));
    EXPECT_FALSE(unplaced.contains("position"));
    EXPECT_TRUE(unplaced.contains("unit"));
    EXPECT_TRUE(unplaced["unit"].is_null());
}

TEST(QuoteLineItem, WritesEveryKeyAndReadsBackEqual)
{
    // Several values differ from the defaults on purpose of the check, such as "allow_discount"
    // false and "area_units" 2, so a key that was skipped would show. The position of 0 matters
    // too: zero is a real place and must not be taken for none. The total is 42.5 times 80, or
    // 3400, with the 10 percent discount left out of it.
    expectRoundTrip<QuoteLineItem>(R"({"type":"material","name":"Quartz","qty":42.5,
        "unit_price":80,"total":3400,"hidden_on_quote":true,"unit":"sqft",
        "discount_type":"percentage","discount_value":10,"allow_discount":false,
        "editable_price_on_quote":false,"tax_category":"material","tax_rate":7.5,
        "tax_amount":255,"is_taxable":true,"area_name":"Kitchen","area_id":"a1",
        "area_units":2,"sku":"B24","catalog_item_id":"c9","hinge":"left","mods":["FE","GD"],
        "wall_ref":"w1","position":0})");
    expectRoundTrip<QuoteCustomItem>(R"({"id":"x1","name":"Haul away","description":"Old top",
        "quantity":2,"unit_price":75.5,"type":"fee","area_id":"a1"})");
}

} // namespace
