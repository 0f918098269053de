/*
 * Pins which API origin the program settles on when the arguments, a variable and a built-in
 * default can each supply one, and which values are refused. A table of cases drives one
 * parameterised test: each row goes through chooseApiOrigin, and the result is compared with the
 * expected origin and with either an error or its absence. A separate test covers
 * withoutApiOriginOption, which strips the option from an argument list.
 */
#include "core/config/api_origin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only the row with neither option nor variable expects this value. A refused option or variable
// must give an empty origin instead of falling back to it.
const QString kBuiltIn = u"http://127.0.0.1:8787"_s;

// A refused row has to set `source`, because the check on the error text is built from it;
// accepted rows leave it null and it is not read.
struct OriginCase {
    const char *name;
    QStringList arguments;
    QString variable;
    QString origin; // empty: refused, with an error naming `source`
    const char *source = nullptr;
};

class ApiOriginChoiceTest : public testing::TestWithParam<OriginCase> { };

TEST_P(ApiOriginChoiceTest, TakesTheOptionThenTheVariableThenTheBuiltInOne)
{
    const OriginCase &c = GetParam();
    const ApiOriginChoice choice = chooseApiOrigin(c.arguments, c.variable, kBuiltIn);
    EXPECT_EQ(choice.origin, c.origin);
    // The origin was already compared above, so this branch only checks that the error begins with
    // the name of the input at fault. The rest of the wording may change freely.
    if (c.origin.isEmpty()) {
        EXPECT_TRUE(choice.error.startsWith(QString::fromLatin1(c.source)))
            << choice.error.toStdString();
    } else {
        EXPECT_TRUE(choice.error.isEmpty()) << choice.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Origins, ApiOriginChoiceTest,
    testing::Values(OriginCase { "nothingGiven", {}, {}, kBuiltIn },
        OriginCase { "optionWithItsValue",
            { u"torvanel://q/1"_s, u"--api-origin"_s, u"https://shop.example:8443"_s }, {},
            u"https://shop.example:8443"_s },
        OriginCase { "optionWithAnEqualsSign", { u"--api-origin=https://shop.example/"_s }, {},
            u"https://shop.example"_s },
        OriginCase { "optionWinsOverTheVariable", { u"--api-origin=http://localhost:9000"_s },
            u"https://other.example"_s, u"http://localhost:9000"_s },
        OriginCase { "variableAlone", {}, u"https://shop.example"_s, u"https://shop.example"_s },
        OriginCase {
            "plainHttpOnLoopback", {}, u"http://127.0.0.2:18787"_s, u"http://127.0.0.2:18787"_s },
        OriginCase {
            "plainHttpToLocalhost", {}, u"http://LocalHost:8787"_s, u"http://localhost:8787"_s },
        // A name under localhost may resolve, or be proxied, elsewhere.
        OriginCase { "plainHttpToANameUnderLocalhost", {}, u"http://shop.localhost:8787"_s, {},
            "TORVANEL_API_ORIGIN" },
        OriginCase { "plainHttpToAnotherHost", {}, u"http://192.168.1.20:8787"_s, {},
            "TORVANEL_API_ORIGIN" },
        OriginCase { "plainHttpToANameThatIsNotThisMachine",
            { u"--api-origin"_s, u"http://localhost.example"_s }, {}, {}, "--api-origin" },
        OriginCase {
            "aPath", { u"--api-origin=https://shop.example/api/v1"_s }, {}, {}, "--api-origin" },
        OriginCase {
            "aUser", { u"--api-origin=https://ana:pw@shop.example"_s }, {}, {}, "--api-origin" },
        OriginCase {
            "anotherScheme", { u"--api-origin=ftp://shop.example"_s }, {}, {}, "--api-origin" },
        OriginCase { "noHost", { u"--api-origin=https://"_s }, {}, {}, "--api-origin" },
        OriginCase { "optionWithoutItsValue", { u"--api-origin"_s }, {}, {}, "--api-origin" }),
    [](const auto &info) { return std::string(info.param.name); });

// The two spellings take up different numbers of arguments: the separated form removes two, the
// form with an equals sign one. Five arguments go in, and "a" and "b" remain in their order, so a
// repeated option is removed each time.
TEST(ApiOriginOption, IsTakenOutOfTheArgumentsWithItsValue)
{
    EXPECT_EQ(withoutApiOriginOption({ u"a"_s, u"--api-origin"_s, u"https://x.test"_s, u"b"_s,
                  u"--api-origin=https://y.test"_s }),
        (QStringList { u"a"_s, u"b"_s }));
}

} // namespace
