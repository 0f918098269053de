/*
 * Sends discount preset bodies to the backend in the forms a shop writes them, and checks that
 * each is accepted or refused with the offending member named. The table gives method, path, body
 * and that member, nullptr standing for acceptance; the shared base runs the request, and this
 * class supplies the preset for paths that hold "{preset}".
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace discountpresetbodiestest {

class DiscountPresetBodies : public salestest::ShopBodyTable<DiscountPresetBodies> {
protected:
    // Makes a fixed preset of 10 for the placeholder; another name in a path fails the check, as
    // this table knows just "preset".
    QString value(const QString &name) override
    {
        EXPECT_EQ(name, u"preset");
        return salestest::idOf(shop->backend.json("POST", u"/discount-presets"_s,
            Json { { "name", "Friends" }, { "type", "fixed" }, { "value", 10 } }, shop->ann));
    }
};

TEST_P(DiscountPresetBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The body of a DELETE is checked too: its stray "value" is refused rather than ignored.
INSTANTIATE_TEST_SUITE_P(Backend, DiscountPresetBodies,
    testing::Values(
        BodyCase { "APercentageAsItsEditorWritesIt", "POST", "/discount-presets",
            R"({"name":"Promoção de março","type":"percentage","value":12.5,"color":"#ffaa00",
    "is_active":true})",
            nullptr },
        BodyCase { "AnAmountTypedAsText", "PUT", "/discount-presets/{preset}",
            R"({"value":"150.75"})", nullptr },
        BodyCase {
            "SwitchedOff", "PUT", "/discount-presets/{preset}", R"({"is_active":false})", nullptr },
        BodyCase { "AValueBelowZero", "POST", "/discount-presets",
            R"({"name":"X","type":"fixed","value":-5})", "value" },
        BodyCase { "AKindOfNoDiscount", "PUT", "/discount-presets/{preset}", R"({"type":"free"})",
            "type" },
        BodyCase { "ANameThatIsANumber", "POST", "/discount-presets",
            R"({"name":5,"type":"fixed","value":1})", "name" },
        BodyCase { "AQuoteOfItsOwn", "PUT", "/discount-presets/{preset}", R"({"quote_id":"3"})",
            "quote_id" },
        BodyCase { "DeletedWithABody", "DELETE", "/discount-presets/{preset}", R"({"value":1})",
            "value" }),
    backendtest::bodyCaseName);

} // namespace discountpresetbodiestest
