/*
 * Checks both directions of the client form's conversions: typed values into request JSON, and
 * stored figures into the text the form shows. Each body case changes a fresh set of values, sends
 * it through the create or the update builder, and compares the serialised result with a literal
 * in which `@` stands for the members shared by the cases. The figure cases call one formatting or
 * checking function each and compare its text. A last test fills the form's values from an
 * existing client.
 */
#include "presentation/features/clients/client_form/client_form_values.h"

#include "data/datasources/clients/client_bodies.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The members every body of the form carries, whatever was typed.
const char *const kAlways = R"("po_required":false,"tax_exempt":false,"surcharge_override":null,)"
                            R"("credit_limit_enabled":false,"commission_enabled":false,)"
                            R"("commission_visible_to_customer":false)";

// The blanks around the name are deliberate: the body cases expect "Ann", so each of them also
// fails if the name is no longer trimmed.
ClientFormValues ann()
{
    ClientFormValues values;
    values.name = u"  Ann  "_s;
    return values;
}

// One request body: the change made to the values of `ann()`, the builder to use and the JSON
// expected from it.
struct BodyCase {
    const char *name;
    // Takes the values by reference and edits them in place; a case with an empty lambda sends
    // them as `ann()` made them.
    testsupport::CaseCall<void(ClientFormValues &)> change;
    // True builds the body of an update for client "c1", false that of a new client. The two
    // differ for unset values: an update sends null for the dealer type and the locale, where a
    // create leaves them out.
    bool update;
    std::string body; // with kAlways where `@` stands
};

// Replaces the first `@` only, so a body may hold one at most. `{"name":"Ann",@}` becomes the name
// followed by the six shared members; a body without the sign comes back unchanged.
std::string expanded(const std::string &body)
{
    std::string text = body;
    // The position is tested because find() gives npos for a body written out in full, and
    // replace() throws when it starts past the end of the text.
    if (const auto at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, kAlways);
    return text;
}

// The suite name and the case name together make up the test's name, so a case name must be unique
// and hold only letters, digits and underscores.
class ClientFormBodies : public testing::TestWithParam<BodyCase> { };

// Both sides are compared as text. With ordered_json the members keep their order, so a body with
// the right members in another order fails too.
TEST_P(ClientFormBodies, SendWhatTheFormHolds)
{
    ClientFormValues values = ann();
    GetParam().change(values);
    const Json body = GetParam().update
        ? crmbody::clientUpdate(clientUpdateRequest(u"c1"_s, values))
        : crmbody::newClient(clientCreateRequest(values));
    // Parsing the expected literal and dumping it again evens out its spacing but keeps the kind
    // of number: 10.0 stays "10.0" and would not match a whole 10.
    EXPECT_EQ(body.dump(), Json::parse(expanded(GetParam().body)).dump());
}

INSTANTIATE_TEST_SUITE_P(Bodies, ClientFormBodies,
    testing::Values(BodyCase { "createTrimsTheNameAndSendsTheSwitches", [](ClientFormValues &) {},
                        false, R"({"name":"Ann","type":"customer",@})" },
        BodyCase { "createLeavesOutEmptiedTexts",
            [](ClientFormValues &v) {
                // Blank-only texts, a line break included, are empty once trimmed and so leave no
                // member in a new client's body, while " Porto " is sent as "Porto".
                v.email = u"  "_s;
                v.notes = u"\n"_s;
                v.city = u" Porto "_s;
            },
            false, R"({"name":"Ann","type":"customer","city":"Porto",@})" },
        BodyCase { "createSendsTheSourceAndTheCustomDealerType",
            [](ClientFormValues &v) {
                // `create_account` falls between the credit limit and the commission members. As
                // order counts, this case writes the shared members out and cannot use `@`.
                v.type = ClientType::Dealer;
                v.dealerTypeCustom = u" Stone yard "_s;
                v.source = ClientSource::tradeShow;
                v.createAccount = true;
            },
            false,
            R"({"name":"Ann","type":"dealer","dealer_type_custom":"Stone yard","source":"trade_show",)"
            R"("po_required":false,"tax_exempt":false,"surcharge_override":null,)"
            R"("credit_limit_enabled":false,"create_account":true,"commission_enabled":false,)"
            R"("commission_visible_to_customer":false})" },
        BodyCase { "aCustomerSendsNoDealerType",
            [](ClientFormValues &v) { v.dealerType = DealerType::Designer; }, true,
            R"({"name":"Ann","default_pricing_tier_id":null,"type":"customer","dealer_type":null,)"
            R"("dealer_type_custom":null,"account_id":null,"locale":null,@})" },
        BodyCase { "updateKeepsTheAccountWhileItsNameIsTyped",
            [](ClientFormValues &v) {
                // With typed account text, the update carries `account_name` in the place where
                // the other update cases send `account_id`, never both.
                v.accountText = u"Oak"_s;
                v.locale = u"pt-BR"_s;
            },
            true,
            R"({"name":"Ann","default_pricing_tier_id":null,"type":"customer","dealer_type":null,)"
            R"("dealer_type_custom":null,"account_name":"Oak","locale":"pt-BR",@})" },
        BodyCase { "updateSendsAChangedPictureAsAvatarUrl",
            [](ClientFormValues &v) {
                // The changed flag decides whether `avatar_url` is sent at all: with it and an
                // address the address goes out, with it and no address null does, and the updates
                // that leave it unset have no such member.
                v.avatarUrl = u"https://cdn.example.com/a.png"_s;
                v.avatarChanged = true;
            },
            true,
            R"({"name":"Ann","default_pricing_tier_id":null,"type":"customer","dealer_type":null,)"
            R"("dealer_type_custom":null,"account_id":null,"locale":null,"po_required":false,)"
            R"("tax_exempt":false,"surcharge_override":null,"credit_limit_enabled":false,)"
            R"("avatar_url":"https://cdn.example.com/a.png","commission_enabled":false,)"
            R"("commission_visible_to_customer":false})" },
        BodyCase { "updateClearsARemovedPicture",
            [](ClientFormValues &v) { v.avatarChanged = true; }, true,
            R"({"name":"Ann","default_pricing_tier_id":null,"type":"customer","dealer_type":null,)"
            R"("dealer_type_custom":null,"account_id":null,"locale":null,"po_required":false,)"
            R"("tax_exempt":false,"surcharge_override":null,"credit_limit_enabled":false,)"
            R"("avatar_url":null,"commission_enabled":false,"commission_visible_to_customer":false})" },
        BodyCase { "commissionOffKeepsTheTypedFigures",
            [](ClientFormValues &v) {
                // Commission stays switched off here, yet the typed "7.5" is sent as the number
                // 7.5. The type and the rate type set beside it are not part of the expected body.
                v.commissionType = CommissionType::Inclusive;
                v.commissionRateType = CommissionRateType::Percentage;
                v.commissionPercentage = u"7.5"_s;
            },
            false,
            R"({"name":"Ann","type":"customer","po_required":false,"tax_exempt":false,)"
            R"("surcharge_override":null,"credit_limit_enabled":false,"commission_enabled":false,)"
            R"("commission_percentage":7.5,"commission_visible_to_customer":false})" },
        BodyCase { "creditLimitOnlyWhileEnabled",
            [](ClientFormValues &v) {
                // A limit of 1500.5 is set while its switch is off, so the body has no amount. The
                // surcharge shows that false differs from unset: unset goes out as null, false as
                // false.
                v.creditLimit = 1500.5;
                v.surchargeOverride = false;
            },
            false,
            R"({"name":"Ann","type":"customer","po_required":false,"tax_exempt":false,)"
            R"("surcharge_override":false,"credit_limit_enabled":false,"commission_enabled":false,)"
            R"("commission_visible_to_customer":false})" },
        BodyCase { "discountReadAsANumber", [](ClientFormValues &v) { v.discount = u"10.00"_s; },
            false, R"({"name":"Ann","discount_percentage":10.0,"type":"customer",@})" }),
    [](const auto &info) { return std::string(info.param.name); });

// One text shown by the form. The call runs inside the test, not while the cases are listed.
struct TextCase {
    const char *name;
    testsupport::CaseCall<QString()> text;
    QString expected;
};

class ClientFormFigures : public testing::TestWithParam<TextCase> { };

// QString treats a null and an empty string as equal, so the cases expecting `QString()` ask for
// no text and do not tell the two apart.
TEST_P(ClientFormFigures, ShowAsAgreed)
{
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// Discounts are shown with two decimals (10 as "10.00", 12.345 as "12.35"), commissions with at
// least one and no padding beyond that (10 as "10.0", 0.25 as "0.25"). The maximum is itself
// allowed: 30 of 30 passes and 30.5 gives the message back, as does text that is no number.
INSTANTIATE_TEST_SUITE_P(Figures, ClientFormFigures,
    testing::Values(
        TextCase { "discountTwoDecimals", [] { return discountFormText(10); }, u"10.00"_s },
        TextCase { "discountRounded", [] { return discountFormText(12.345); }, u"12.35"_s },
        TextCase { "noDiscount", [] { return discountFormText(std::nullopt); }, QString() },
        TextCase {
            "commissionWholeKeepsOneDecimal", [] { return commissionFormText(10); }, u"10.0"_s },
        TextCase { "commissionShortest", [] { return commissionFormText(7.5); }, u"7.5"_s },
        TextCase { "commissionCents", [] { return commissionFormText(0.25); }, u"0.25"_s },
        TextCase { "discountAtTheMaximumPasses",
            [] { return discountProblem(u"30"_s, 30, u"Between 0 and 30"_s); }, QString() },
        TextCase { "discountAboveTheMaximumFails",
            [] { return discountProblem(u"30.5"_s, 30, u"Between 0 and 30"_s); },
            u"Between 0 and 30"_s },
        TextCase { "discountNotANumberFails",
            [] { return discountProblem(u"ten"_s, 30, u"Between 0 and 30"_s); },
            u"Between 0 and 30"_s },
        TextCase {
            "emptyDiscountPasses", [] { return discountProblem(u" "_s, 30, u"x"_s); }, QString() }),
    [](const auto &info) { return std::string(info.param.name); });

// The way back from a stored client: numbers become the same text the formatting cases expect, and
// the source's stored word becomes its enum value.
TEST(ClientFormStart, AnEditedClientStartsWithItsValues)
{
    Client client;
    client.name = u"Ann"_s;
    client.source = u"walk_in"_s;
    client.discountPercentage = 10;
    client.commissionPercentage = 5;
    // "abc" is a price list id the form does not take over: its value starts unset, without an
    // error.
    client.priceListId = u"abc"_s;
    const ClientFormValues values = clientFormValuesOf(client);
    EXPECT_EQ(values.source, ClientSource::walkIn);
    EXPECT_EQ(values.discount, u"10.00"_s);
    EXPECT_EQ(values.commissionPercentage, u"5.0"_s);
    EXPECT_EQ(values.priceListId, std::nullopt);
}

} // namespace
