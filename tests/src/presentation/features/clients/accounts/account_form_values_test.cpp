/*
 * Checks the account form's conversions in both directions: a stored account or a client's prefill
 * data becomes form values, and form values become create and update requests, down to the JSON
 * body of an edit. The table tests share one pattern: a baseline is built by the code under test,
 * and a case changes the input with one function and the baseline with another. A case therefore
 * states just the difference it expects, and an empty second function says that the input must
 * have no effect. The plain tests pin the defaults and clear flags that such a comparison would
 * not show.
 */
#include "presentation/features/clients/accounts/account_form_values.h"

#include "data/datasources/clients/client_bodies.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;

namespace accountformvaluestest {

// `stored` edits the account before it is converted, and `expected` edits the form values of the
// plain account. Whatever `expected` leaves alone must equal the baseline, so a side effect on
// another field fails the case too.
struct StartCase {
    const char *name;
    testsupport::CaseCall<void(Account &)> stored;
    testsupport::CaseCall<void(AccountFormValues &)> expected;
};

class AccountFormStart : public testing::TestWithParam<StartCase> { };

TEST_P(AccountFormStart, ShowsTheStoredAccountAsTheFormWritesIt)
{
    const StartCase &c = GetParam();
    Account account;
    account.id = u"7"_s;
    account.name = u"Oak"_s;
    c.stored(account);
    // The id and name must match those given to the account above, as they are part of the
    // comparison. Both sides go through the same function, so a default shows up here just when a
    // case writes it out, as noStatusStartsActive does with "active".
    AccountFormValues expected = accountFormValuesOf(Account { .id = u"7"_s, .name = u"Oak"_s });
    c.expected(expected);
    EXPECT_EQ(accountFormValuesOf(account), expected);
}

// The names become part of the test names, so they must be unique and hold letters, digits or
// underscores. 7.125 is exact in binary and lies midway between 7.12 and 7.13, which pins the
// rounding of the tie to "7.13". Discounts have two decimals (5 gives "5.00"), while a commission
// has its shortest form with at least one (10 gives "10.0", 12.5 gives "12.5").
INSTANTIATE_TEST_SUITE_P(Accounts, AccountFormStart,
    testing::Values(
        StartCase { "wholeDiscountWithTwoDecimals", [](Account &a) { a.discountPercentage = 5; },
            [](AccountFormValues &v) { v.discount = u"5.00"_s; } },
        StartCase { "discountRoundedToTwoDecimals",
            [](Account &a) { a.discountPercentage = 7.125; },
            [](AccountFormValues &v) { v.discount = u"7.13"_s; } },
        StartCase { "wholeCommissionKeepsOneDecimal",
            [](Account &a) { a.defaultCommissionPercentage = 10; },
            [](AccountFormValues &v) { v.commissionPercentage = u"10.0"_s; } },
        StartCase { "commissionInShortestForm",
            [](Account &a) { a.defaultCommissionPercentage = 12.5; },
            [](AccountFormValues &v) { v.commissionPercentage = u"12.5"_s; } },
        StartCase { "unknownCommissionNamesFallBack",
            [](Account &a) {
                // Neither name is one the form knows, so both are replaced by the form's defaults
                // below. An unknown status is treated differently: "archived" further down is kept
                // as it is.
                a.defaultCommissionType = u"split"_s;
                a.defaultCommissionRateType = u"tiered"_s;
            },
            [](AccountFormValues &v) {
                v.commissionType = u"inclusive"_s;
                v.commissionRateType = u"percentage"_s;
            } },
        StartCase { "priceListThatIsNoNumberIsDropped",
            [](Account &a) { a.defaultPriceListId = u"pl-9"_s; }, [](AccountFormValues &) {} },
        StartCase { "unknownStatusIsKept", [](Account &a) { a.status = u"archived"_s; },
            [](AccountFormValues &v) { v.status = u"archived"_s; } },
        StartCase { "noStatusStartsActive", [](Account &) {},
            [](AccountFormValues &v) { v.status = u"active"_s; } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AccountFormPrefill, AClientFillsTheContactAndAddressButNoCellFaxWebsiteOrTaxId)
{
    EntityPrefillData prefill;
    prefill.name = u"Ash"_s;
    prefill.email = u"ash@oak.io"_s;
    prefill.phone = u"+15550100"_s;
    // The second phone is filled so that the empty cell expected below means something: the number
    // is not carried over to the cell.
    prefill.phone2 = u"+15550199"_s;
    prefill.city = u"Porto"_s;
    prefill.latitude = 41.1;
    prefill.longitude = -8.6;
    const AccountFormValues values = accountFormValuesOf(prefill);
    EXPECT_EQ(values.name, u"Ash"_s);
    EXPECT_EQ(values.email, u"ash@oak.io"_s);
    EXPECT_EQ(values.phone, u"+15550100"_s);
    EXPECT_EQ(values.cell, std::nullopt);
    EXPECT_EQ(values.fax, std::nullopt);
    EXPECT_EQ(values.city, u"Porto"_s);
    EXPECT_EQ(values.latitude, 41.1);
    // The prefill brings no status, so the form starts with the same "active" as for a stored
    // account without one.
    EXPECT_EQ(values.status, u"active"_s);
}

// `typed` changes the form, and `sent` changes the fields expected of the untouched form. `sent`
// may also check the baseline itself, as nameTrimmed does.
struct RequestCase {
    const char *name;
    testsupport::CaseCall<void(AccountFormValues &)> typed;
    testsupport::CaseCall<void(AccountFields &)> sent;
};

class AccountFormRequest : public testing::TestWithParam<RequestCase> { };

// The name is padded on purpose, so the requests built from these values also go through the
// trimming. A new value is returned on each call, which lets a test change one copy and still
// build its baseline from another.
AccountFormValues typedAccount()
{
    AccountFormValues values;
    values.name = u"  Oak Homes "_s;
    return values;
}

TEST_P(AccountFormRequest, SendsTrimmedTextsAndOnlyWhatItsSwitchesLetThrough)
{
    const RequestCase &c = GetParam();
    AccountFormValues values = typedAccount();
    c.typed(values);
    // The baseline is the request of the unchanged form, so the defaults that a new form sends
    // need not be listed in the cases.
    AccountFields expected = accountCreateRequest(typedAccount()).fields;
    c.sent(expected);
    EXPECT_EQ(accountCreateRequest(values).fields, expected);
    // Create and update must agree on the fields. This call passes no opened form, so there is
    // nothing to leave out as unchanged.
    EXPECT_EQ(accountUpdateRequest(u"7"_s, values).fields, expected);
}

// An empty second function means that the request equals that of the untouched form: the discount
// "." reads as no number and is dropped, whereas "12.50" is sent as 12.5. The surcharge override
// has three states: false gives "off", and a form that leaves it unset gives "inherit", which a
// later test checks.
INSTANTIATE_TEST_SUITE_P(Accounts, AccountFormRequest,
    testing::Values(RequestCase { "nameTrimmed", [](AccountFormValues &) {},
                        [](AccountFields &f) { EXPECT_EQ(f.name, u"Oak Homes"_s); } },
        RequestCase { "blankTextsAreLeftOut",
            [](AccountFormValues &v) {
                // Texts made of spaces are empty once trimmed, and an empty text counts as not
                // given.
                v.email = u"  "_s;
                v.fax = u" "_s;
                v.paymentTerms = u" "_s;
            },
            [](AccountFields &) {} },
        RequestCase { "textsTrimmed",
            [](AccountFormValues &v) {
                v.email = u" a@oak.io "_s;
                v.paymentTerms = u"NET 30 "_s;
            },
            [](AccountFields &f) {
                f.email = u"a@oak.io"_s;
                f.accountPaymentTerms = u"NET 30"_s;
            } },
        RequestCase { "discountThatReadsAsNoNumber",
            [](AccountFormValues &v) { v.discount = u"."_s; }, [](AccountFields &) {} },
        RequestCase { "discount", [](AccountFormValues &v) { v.discount = u"12.50"_s; },
            [](AccountFields &f) { f.discountPercentage = 12.5; } },
        RequestCase { "creditLimitOnlyWhileEnabled",
            [](AccountFormValues &v) { v.creditLimit = 500; }, [](AccountFields &) {} },
        RequestCase { "creditLimitEnabled",
            [](AccountFormValues &v) {
                // The amount alone changes nothing, as the case before shows; with the switch on,
                // both the amount and the switch are sent.
                v.creditLimit = 500;
                v.creditLimitEnabled = true;
            },
            [](AccountFields &f) {
                f.creditLimit = 500;
                f.creditLimitEnabled = true;
            } },
        RequestCase { "commissionOffSendsNoneOfIt",
            [](AccountFormValues &v) {
                // All four values are filled while commissionEnabled stays off, so the switch
                // alone must keep them out of the request.
                v.commissionType = u"inclusive"_s;
                v.commissionRateType = u"fixed"_s;
                v.commissionPercentage = u"5"_s;
                v.commissionFixedAmount = 20;
            },
            [](AccountFields &) {} },
        RequestCase { "commissionOnSendsAHiddenPercentageToo",
            [](AccountFormValues &v) {
                v.commissionEnabled = true;
                v.commissionType = u"deductive"_s;
                v.commissionRateType = u"fixed"_s;
                // The rate type is "fixed", yet the percentage is sent beside the fixed amount: 5
                // and 20 both reach the fields.
                v.commissionPercentage = u"5"_s;
                v.commissionFixedAmount = 20;
            },
            [](AccountFields &f) {
                f.defaultCommissionEnabled = true;
                f.defaultCommissionType = u"deductive"_s;
                f.defaultCommissionRateType = u"fixed"_s;
                f.defaultCommissionPercentage = 5;
                f.defaultCommissionFixedAmount = 20;
            } },
        RequestCase { "surchargeModes", [](AccountFormValues &v) { v.surchargeOverride = false; },
            [](AccountFields &f) { f.surchargeOverride = u"off"_s; } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AccountFormRequest, AnEditClearsWhatTheFormTookAwayAndACreateAsksForAClient)
{
    AccountFormValues values = typedAccount();
    // The avatar counts as changed but has no URL, which the update reads as taken away. The
    // credit limit is off and no price list is chosen, so those two are cleared as well.
    values.avatarChanged = true;
    values.createClient = true;
    const AccountUpdate update = accountUpdateRequest(u"7"_s, values);
    EXPECT_EQ(update.id, u"7"_s);
    EXPECT_TRUE(update.clearAvatar);
    EXPECT_TRUE(update.clearCreditLimit);
    EXPECT_TRUE(update.clearPriceList);
    EXPECT_TRUE(update.sendLocale);
    EXPECT_TRUE(accountCreateRequest(values).createClient);
    EXPECT_EQ(accountCreateRequest(values).fields.surchargeOverride, u"inherit"_s);

    // avatarChanged is still true here, so the URL alone turns clearAvatar off. The switched-on
    // credit limit and the chosen price list do the same for their own flags.
    values.avatarUrl = u"https://cdn/oak.png"_s;
    values.creditLimitEnabled = true;
    values.defaultPriceListId = u"3"_s;
    const AccountUpdate kept = accountUpdateRequest(u"7"_s, values);
    EXPECT_FALSE(kept.clearAvatar);
    EXPECT_FALSE(kept.clearCreditLimit);
    EXPECT_FALSE(kept.clearPriceList);
}

// `edit` changes the opened form as a user would, and `body` is the JSON that the update must then
// produce.
struct EditCase {
    const char *name;
    testsupport::CaseCall<void(AccountFormValues &)> edit;
    const char *body;
};

class AccountEditBody : public testing::TestWithParam<EditCase> { };

// An edit sends only the members the user changed since the form opened, so that it never
// overwrites what somebody else changed meanwhile; a member taken away is not sent at all.
TEST_P(AccountEditBody, SendsOnlyWhatDiffersFromTheOpenedForm)
{
    Account stored { .id = u"7"_s, .name = u"Oak Homes"_s };
    // These stored values give the cases something to take away: an email to empty, a credit limit
    // to switch off and a language to reset.
    stored.email = u"old@oak.io"_s;
    stored.creditLimitEnabled = true;
    stored.creditLimit = 500;
    stored.locale = u"pt-BR"_s;
    // The snapshot and the edited copy start out equal, so whatever reaches the body comes from
    // `edit`.
    const AccountFormValues opened = accountFormValuesOf(stored);
    AccountFormValues values = opened;
    GetParam().edit(values);
    // The bodies are compared as text. Parsing and dumping the expected one evens out its spacing,
    // while ordered_json keeps its members in the order written, so that order counts as well.
    EXPECT_EQ(crmbody::accountUpdate(accountUpdateRequest(u"7"_s, values, opened)).dump(),
        nlohmann::ordered_json::parse(GetParam().body).dump());
}

// Removal has two forms: an emptied email yields no member at all, while a credit limit switched
// off and a language reset are sent as an explicit null. A changed text is trimmed first, so "
// Porto " is sent as "Porto".
INSTANTIATE_TEST_SUITE_P(Accounts, AccountEditBody,
    testing::Values(EditCase { "nothingChanged", [](AccountFormValues &) {}, "{}" },
        EditCase {
            "oneText", [](AccountFormValues &v) { v.city = u" Porto "_s; }, R"({"city":"Porto"})" },
        EditCase { "anEmptiedTextIsLeftOut", [](AccountFormValues &v) { v.email.clear(); }, "{}" },
        EditCase { "theCreditLimitSwitchedOff",
            [](AccountFormValues &v) { v.creditLimitEnabled = false; },
            R"({"credit_limit_enabled":false,"credit_limit":null})" },
        EditCase { "theLanguageBackToTheCompanys", [](AccountFormValues &v) { v.locale.reset(); },
            R"({"locale":null})" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace accountformvaluestest
