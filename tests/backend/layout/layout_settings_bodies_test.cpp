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
        BodyCase { "ASheetAsTheSendDialogWritesIt", "PUT",
            "/projects/{project}/layout/countertop-sheet",
            R"({"fabricator_email":"mármores@exemplo.pt","sink_setback_in":2.5})", nullptr },
        BodyCase { "AnAddressThatIsANumber", "PUT", "/projects/{project}/layout/countertop-sheet",
            R"({"fabricator_email":7})", "fabricator_email" },
        BodyCase { "ASetbackBelowZero", "PUT", "/projects/{project}/layout/countertop-sheet",
            R"({"sink_setback_in":-1})", "sink_setback_in" }),
    backendtest::bodyCaseName);

} // namespace layoutsettingsbodiestest
