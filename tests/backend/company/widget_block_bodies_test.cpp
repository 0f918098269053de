#include "body_cases.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace widgetblockbodiestest {

class WidgetBlockBodies : public testing::TestWithParam<BodyCase> { };

TEST_P(WidgetBlockBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    static SalesShop *s = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    expectTakenOrRefused(s->backend, s->ann, GetParam(), [](const QString &name) {
        EXPECT_EQ(name, u"block");
        return salestest::idOf(s->backend.json(
            "POST", u"/widget-blocks"_s, Json { { "email", "spam@example.com" } }, s->ann));
    });
}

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
