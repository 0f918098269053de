#include "body_cases.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace discountpresetbodiestest {

class DiscountPresetBodies : public testing::TestWithParam<BodyCase> { };

TEST_P(DiscountPresetBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    static SalesShop *s = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    expectTakenOrRefused(s->backend, s->ann, GetParam(), [](const QString &name) {
        EXPECT_EQ(name, u"preset");
        return salestest::idOf(s->backend.json("POST", u"/discount-presets"_s,
            Json { { "name", "Friends" }, { "type", "fixed" }, { "value", 10 } }, s->ann));
    });
}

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
