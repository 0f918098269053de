#include "body_cases.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace layoutsettingsbodiestest {

class LayoutSettingsBodies : public testing::TestWithParam<BodyCase> { };

TEST_P(LayoutSettingsBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    static SalesShop *s = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    expectTakenOrRefused(s->backend, s->ann, GetParam(), [](const QString &name) {
        EXPECT_EQ(name, u"project");
        return salestest::idOf(
            s->backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, s->ann));
    });
}

INSTANTIATE_TEST_SUITE_P(Backend, LayoutSettingsBodies,
    testing::Values(
        BodyCase { "PricesAsTheDialogWritesThem", "PUT",
            "/projects/{project}/layout/material-prices",
            R"({"sheet_carcass":62.5,"sheet_back":"31.90","sheet_drawer":null,"banding":0.45,
    "hinge":3,"slide":12.75,"pull":4.2,"markup":35})",
            nullptr },
        BodyCase { "ASheetAsTheSendDialogWritesIt", "PUT",
            "/projects/{project}/layout/countertop-sheet",
            R"({"fabricator_email":"mármores@exemplo.pt","sink_setback_in":2.5})", nullptr },
        BodyCase { "APriceBelowZero", "PUT", "/projects/{project}/layout/material-prices",
            R"({"hinge":-3})", "hinge" },
        BodyCase { "APriceInWords", "PUT", "/projects/{project}/layout/material-prices",
            R"({"pull":"four"})", "pull" },
        BodyCase { "AKeyOfNoMaterial", "PUT", "/projects/{project}/layout/material-prices",
            R"({"marble":10})", "marble" },
        BodyCase { "AnAddressThatIsANumber", "PUT", "/projects/{project}/layout/countertop-sheet",
            R"({"fabricator_email":7})", "fabricator_email" },
        BodyCase { "ASetbackBelowZero", "PUT", "/projects/{project}/layout/countertop-sheet",
            R"({"sink_setback_in":-1})", "sink_setback_in" }),
    backendtest::bodyCaseName);

} // namespace layoutsettingsbodiestest
