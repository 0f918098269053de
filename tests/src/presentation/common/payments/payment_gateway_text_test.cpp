/*
 * Checks how raw gateway answers become text for the user, in three independent tables: single
 * values turned into words, gateway names in their usual spelling, and whole JSON answers turned
 * into detail rows. The rows are built with the English texts, and their order is part of what is
 * checked.
 */
#include "presentation/common/payments/payment_gateway_text.h"

#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace paymentgatewaytexttest {

struct HumanizeCase {
    const char *name;
    // Held as JSON rather than a string, so that null and numbers can be cases too.
    Json value;
    const char *expected;
};

class HumanizedGatewayValue : public testing::TestWithParam<HumanizeCase> { };

TEST_P(HumanizedGatewayValue, ReadsAsWords)
{
    EXPECT_EQ(humanizeGatewayValue(GetParam().value), QString::fromUtf8(GetParam().expected));
}

// Words are split at capitals and separators, and only the first keeps its capital: `NotMatched`
// gives "Not matched", yet `APPROVED` stays one word. A run such as `__-` makes a single space.
// Blank, empty and null values all end as a dash, so a row never shows an empty value.
INSTANTIATE_TEST_SUITE_P(Values, HumanizedGatewayValue,
    testing::Values(HumanizeCase { "shouting", "APPROVED", "Approved" },
        HumanizeCase { "camelCase", "NotMatched", "Not matched" },
        HumanizeCase { "snakeCase", "partially_approved", "Partially approved" },
        HumanizeCase { "dashes", "no-match", "No match" },
        HumanizeCase { "runOfSeparators", "no__-match", "No match" },
        HumanizeCase { "blank", "   ", "—" }, HumanizeCase { "empty", "", "—" },
        HumanizeCase { "absent", nullptr, "—" }, HumanizeCase { "number", 42, "42" },
        HumanizeCase { "padded", "  matched ", "Matched" }),
    [](const auto &info) { return std::string(info.param.name); });

struct NameCase {
    const char *gateway;
    const char *expected;
};

class GatewayName : public testing::TestWithParam<NameCase> { };

TEST_P(GatewayName, IsTheKnownSpellingOrAsStored)
{
    EXPECT_EQ(gatewayDisplayName(QString::fromLatin1(GetParam().gateway)),
        QString::fromLatin1(GetParam().expected));
}

// Known names match in any case, and `AUTHORIZE_NET` and `authorizenet` lead to the same spelling.
// Moneris stands for a name passed through as it was stored.
INSTANTIATE_TEST_SUITE_P(Gateways, GatewayName,
    testing::Values(NameCase { "quickbooks", "QuickBooks" }, NameCase { "STRIPE", "Stripe" },
        NameCase { "PayPal", "PayPal" }, NameCase { "AUTHORIZE_NET", "Authorize.net" },
        NameCase { "authorizenet", "Authorize.net" }, NameCase { "Moneris", "Moneris" }));

struct RowsCase {
    const char *name;
    const char *response;
    bool details;
    // An empty list means the answer must produce no row at all, in step with `details` being
    // false.
    std::vector<std::pair<const char *, const char *>> rows; // key and value shown
};

class GatewayRows : public testing::TestWithParam<RowsCase> { };

TEST_P(GatewayRows, ShowWhatTheGatewayAnswered)
{
    const RowsCase &c = GetParam();
    const Json response = Json::parse(c.response);
    EXPECT_EQ(hasGatewayDetails(response), c.details);
    QList<std::pair<QString, QString>> shown;
    for (const GatewayDetailRow &row : gatewayDetailRows(response, AppLocalizations(u"en"_s)))
        shown.append({ row.key, row.value });
    // Keys are plain ASCII, but values can hold bullets and dashes, so those are decoded as UTF-8.
    QList<std::pair<QString, QString>> expected;
    for (const auto &[key, value] : c.rows)
        expected.append({ QString::fromLatin1(key), QString::fromUtf8(value) });
    EXPECT_EQ(shown, expected);
}

// A zip counts only beside a street, while a street alone shows its zip as N/A. A null status is
// missing, but a blank one still counts as a detail and shows a dash. Status and security code are
// put into words, whereas the street and zip results stay raw, as `NoMatch` shows. Snake case keys
// are a fallback: with both spellings present, `last4` "1" wins over `last_four` "2". The number
// 4242 is accepted like a string.
INSTANTIATE_TEST_SUITE_P(Answers, GatewayRows,
    testing::Values(RowsCase { "zipAloneIsNothing", R"({"avsZip":"Y"})", false, {} },
        RowsCase { "nullIsMissing", R"({"status":null,"authCode":null})", false, {} },
        RowsCase { "full",
            R"({"status":"APPROVED","authCode":"A1","cardType":"VISA","last4":"1111",
                "avsStreet":"Match","avsZip":"NoMatch","cardSecurityCodeMatch":"NotMatched"})",
            true,
            { { "status", "Approved" }, { "authCode", "A1" }, { "cardType", "VISA" },
                { "last4", "•••• 1111" }, { "avsStreet", "Street: Match  Zip: NoMatch" },
                { "cardSecurityCodeMatch", "Not matched" } } },
        RowsCase { "snakeKeysServeToo", R"({"card_type":"MC","last_four":4242})", true,
            { { "cardType", "MC" }, { "last4", "•••• 4242" } } },
        RowsCase { "camelKeysWin",
            R"({"cardType":"VISA","card_type":"MC","last4":"1","last_four":"2"})", true,
            { { "cardType", "VISA" }, { "last4", "•••• 1" } } },
        RowsCase { "streetWithoutZip", R"({"avsStreet":"Y"})", true,
            { { "avsStreet", "Street: Y  Zip: N/A" } } },
        RowsCase { "blankStatus", R"({"status":"  "})", true, { { "status", "—" } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentgatewaytexttest
