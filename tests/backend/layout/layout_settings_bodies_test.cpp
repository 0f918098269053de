/*
 * Sends hand-written JSON bodies to a project's material prices and countertop sheet routes and
 * checks that each is either taken or refused with the offending member named. Every row of the
 * table becomes one test: the fixture creates a project for the {project} placeholder in the row's
 * path, and expectAnswer() compares the reply with the row's last field.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace layoutsettingsbodiestest {

class LayoutSettingsBodies : public salestest::ShopBodyTable<LayoutSettingsBodies> {
protected:
    // The rows' paths hold one placeholder, {project}, so any other name here means a mistyped
    // row. Each call posts a new project, so a row never meets prices that another row stored.
    QString value(const QString &name) override
    {
        EXPECT_EQ(name, u"project");
        return salestest::idOf(shop->backend.json(
            "POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, shop->ann));
    }
};

TEST_P(LayoutSettingsBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// One price past the members a body of prices takes, and a key past the length a key takes.
const std::string kTooManyPrices = [] {
    // The loop includes both ends, so the body holds 101 keys, k0 to k100, and k100 is the one its
    // row expects in the refusal. The comma goes before every key but the first, which keeps the
    // JSON valid: the refusal is then about the count and not the syntax.
    std::string body = "{";
    for (int i = 0; i <= 100; ++i)
        body += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    return body + "}";
}();
// One string serves twice: as the key inside the body and as the member the refusal must name. It
// has to stay above kKeyTooLong, since constants of one file are initialised from top to bottom.
const std::string kLongKey(256, 'k');
const std::string kKeyTooLong = R"({")" + kLongKey + R"(":1})";

// The last field is the member the refusal must name, or nullptr where the body is to be taken;
// "body" stands for the whole when the JSON is not an object, as with [62.5]. A price may come as
// a number, as a numeric string such as "31.90", or as null.
INSTANTIATE_TEST_SUITE_P(Backend, LayoutSettingsBodies,
    testing::Values(
        // The oversize parts' row has no price key: the dialog sends it under an empty one.
        BodyCase { "PricesAsTheDialogWritesThem", "PUT",
            "/projects/{project}/layout/material-prices",
            R"({"sheet_carcass":62.5,"sheet_back":"31.90","sheet_drawer":null,"":null,)"
            R"("banding":0.45,"hinge":3,"slide":12.75,"pull":4.2,"markup":35})",
            nullptr },
        BodyCase { "PricesUnderKeysThisBuildDoesNotList", "PUT",
            "/projects/{project}/layout/material-prices",
            R"({"mármore_carrara":189.99,"puxador_ç":7.5})", nullptr },
        BodyCase {
            "NoPricesAtAll", "PUT", "/projects/{project}/layout/material-prices", "{}", nullptr },
        BodyCase { "APriceBelowZero", "PUT", "/projects/{project}/layout/material-prices",
            R"({"sheet_carcass":12,"hinge":-3})", "hinge" },
        BodyCase { "APriceInWords", "PUT", "/projects/{project}/layout/material-prices",
            R"({"pull":"four"})", "pull" },
        BodyCase { "APriceOfAList", "PUT", "/projects/{project}/layout/material-prices",
            R"({"slide":[12]})", "slide" },
        BodyCase { "APriceOfAnObject", "PUT", "/projects/{project}/layout/material-prices",
            R"({"slide":{"price":12}})", "slide" },
        BodyCase { "APriceNotFinite", "PUT", "/projects/{project}/layout/material-prices",
            R"({"banding":"NaN"})", "banding" },
        BodyCase { "APricePastTheBound", "PUT", "/projects/{project}/layout/material-prices",
            R"({"banding":1e308})", "banding" },
        BodyCase { "PricesThatAreNoObject", "PUT", "/projects/{project}/layout/material-prices",
            R"([62.5])", "body" },
        BodyCase { "TooManyPrices", "PUT", "/projects/{project}/layout/material-prices",
            kTooManyPrices.c_str(), "k100" },
        BodyCase { "AKeyTooLong", "PUT", "/projects/{project}/layout/material-prices",
            kKeyTooLong.c_str(), kLongKey.c_str() },
        BodyCase { "ASheetAsTheSendDialogWritesIt", "PUT",
            "/projects/{project}/layout/countertop-sheet",
            R"({"fabricator_email":"mármores@exemplo.pt","sink_setback_in":2.5})", nullptr },
        BodyCase { "AnAddressThatIsANumber", "PUT", "/projects/{project}/layout/countertop-sheet",
            R"({"fabricator_email":7})", "fabricator_email" },
        BodyCase { "ASetbackBelowZero", "PUT", "/projects/{project}/layout/countertop-sheet",
            R"({"sink_setback_in":-1})", "sink_setback_in" }),
    backendtest::bodyCaseName);

} // namespace layoutsettingsbodiestest
