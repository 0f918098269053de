/*
 * Runs a table of request bodies against the widget block routes: a body the routes know is taken,
 * and one with a missing, mistyped or extra member is refused by that member's name.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace widgetblockbodiestest {

class WidgetBlockBodies : public salestest::ShopBodyTable<WidgetBlockBodies> {
protected:
    // Fills the {block} in a row's path: it creates a block as the shop's owner and returns its
    // id, so the DELETE row aims at a block that exists.
    QString value(const QString &name) override
    {
        EXPECT_EQ(name, u"block");
        return salestest::idOf(shop->backend.json(
            "POST", u"/widget-blocks"_s, Json { { "email", "spam@example.com" } }, shop->ann));
    }
};

TEST_P(WidgetBlockBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The last value is the member a refusal must name, or null when the body is taken. A DELETE takes
// no body, so even "email", which the POST accepts, is refused there.
INSTANTIATE_TEST_SUITE_P(Backend, WidgetBlockBodies,
    testing::Values(BodyCase { "AnAddressWithItsReason", "POST", "/widget-blocks",
                        R"({"email":"joão@exemplo.pt","reason":"Mensagens repetidas"})", nullptr },
        BodyCase {
            "AnAddressAlone", "POST", "/widget-blocks", R"({"email":"x@example.com"})", nullptr },
        BodyCase { "NoAddress", "POST", "/widget-blocks", R"({"reason":"spam"})", "email" },
        BodyCase {
            "AnAddressThatIsAList", "POST", "/widget-blocks", R"({"email":["a@b.c"]})", "email" },
        BodyCase { "AnExpiryOfItsOwn", "POST", "/widget-blocks",
            R"({"email":"a@b.c","expires_at":"2027-01-01"})", "expires_at" },
        BodyCase { "DeletedWithABody", "DELETE", "/widget-blocks/{block}", R"({"email":"a@b.c"})",
            "email" }),
    backendtest::bodyCaseName);

} // namespace widgetblockbodiestest
