/*
 * Opens stored and new quotes as editor state, then turns that state back into the values that are
 * sent, checking both directions against literal figures. A quote's JSON becomes editable texts in
 * the user's units; client, project and tax defaults fill what is still open; the saving functions
 * read the texts back into shop units, cents and optional fields. How a typed price is read
 * depends on a static switch, so the tests that type prices run under a fixture that sets it.
 */
#include "presentation/features/quotes/quote_form/quote_editor_loading.h"
#include "presentation/features/quotes/quote_form/quote_editor_saving.h"

#include "data/models/clients/client.h"
#include "data/models/projects/project.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace quoteeditorsavingtest {

// A fixed moment handed to quoteEditorStateFor, so that no expectation depends on the day or hour
// the tests run.
const QDateTime kNow(QDate(2026, 11, 1), QTime(1, 30));

class QuoteEditorSaving : public testing::Test {
protected:
    // The switch is static and outlives a test, so it is set before the test and put back to the
    // same value afterwards, whatever happened in between.
    void SetUp() override { CurrencyInputFormatter::wholeUnitMode = true; }
    void TearDown() override { CurrencyInputFormatter::wholeUnitMode = true; }
};

Quote storedQuote()
{
    // The first line is stored per square foot: 107.639 sqft at 9.2903 each, which is 10 square
    // metres at 100. The add-on's quantity is a string while the lines have numbers, so reading
    // must accept both.
    return Quote::fromJson(Json::parse(R"({
        "id": "q1", "company_id": "c1", "project_id": "p1", "currency": "USD",
        "name": "Kitchen", "discount_type": "percentage", "discount_value": 10,
        "deposit_required": true, "deposit_percentage": 30, "installments_count": 3,
        "payment_terms": "installments", "salesperson": {"id": "7", "name": "Sam", "email": "s@x.io"},
        "bill_to_account": {"name": "Acme"},
        "line_items": [
            {"type": "material", "name": "Top", "qty": 107.639, "unit_price": 9.2903,
             "unit": "sqft", "tax_rate": 0, "is_taxable": false},
            {"type": "item", "name": "Sink", "qty": 1, "unit_price": 250, "tax_rate": 8}
        ],
        "optional_items": [{"name": "Crown molding", "qty": "2", "unit_price": 45}]
    })"));
}

TEST_F(QuoteEditorSaving, OpeningAQuoteFillsTheFields)
{
    // EUR is the currency to fall back on and must lose to the stored USD; the flag after it asks
    // for metric units.
    const QuoteEditorState state = quoteEditorStateFor(storedQuote(), {}, u"EUR"_s, true, kNow);
    EXPECT_EQ(state.nameText, u"Kitchen"_s);
    // The JSON names no tax rate for the quote as a whole, which is shown as 0 and not as an empty
    // field.
    EXPECT_EQ(state.legacyTaxRateText, u"0"_s);
    EXPECT_EQ(state.discountValueText, u"10.0"_s);
    EXPECT_EQ(state.depositPercentageText, u"30.0"_s);
    EXPECT_EQ(state.installmentsText, u"3"_s);
    EXPECT_EQ(state.currency, u"USD"_s);
    EXPECT_EQ(state.projectId, u"p1"_s);
    EXPECT_EQ(state.salespersonId, u"7"_s);
    EXPECT_EQ(state.billToAccountName, u"Acme"_s);
    ASSERT_EQ(state.lineItems.size(), 2);
    EXPECT_EQ(state.lineItems.at(0).qtyText, u"10"_s) << "square metres for a metric user";
    // The price is converted the opposite way to the quantity: 9.2903 per square foot times
    // 10.7639 is 99.9999, shown as 100.00. The second line has no sqft unit, so its quantity of 1
    // stays as stored.
    EXPECT_EQ(state.lineItems.at(0).unitPriceText, u"100.00"_s);
    EXPECT_EQ(state.lineItems.at(1).qtyText, u"1"_s);
    ASSERT_EQ(state.optionalItems.size(), 1);
    EXPECT_EQ(state.optionalItems.at(0).qtyText, u"2"_s);
    EXPECT_EQ(state.optionalItems.at(0).unitPriceText, u"45.00"_s);
}

TEST(QuoteEditorOpening, ANewQuoteStartsWithOneLineUnlessItWaitsForItsProject)
{
    // With no stored quote, no project and no currency, every value checked here is a built-in
    // default: BRL, a 50 % deposit, two installments and no discount.
    const QuoteEditorState plain = quoteEditorStateFor({}, {}, {}, false, kNow);
    EXPECT_EQ(plain.lineItems.size(), 1);
    EXPECT_EQ(plain.currency, u"BRL"_s);
    EXPECT_EQ(plain.depositPercentageText, u"50"_s);
    EXPECT_EQ(plain.installmentsText, u"2"_s);
    EXPECT_EQ(plain.discountValueText, u"0"_s);
    const QuoteEditorState forProject = quoteEditorStateFor({}, u"p9"_s, u"USD"_s, false, kNow);
    // Given a project, the state opens without lines; an empty line here would stand beside those
    // that the project may bring.
    EXPECT_TRUE(forProject.lineItems.isEmpty());
    EXPECT_EQ(forProject.projectId, u"p9"_s);
    // An empty project id counts as no project, so it is not kept as an id that leads nowhere.
    EXPECT_FALSE(quoteEditorStateFor({}, u""_s, {}, false, kNow).projectId);
}

TEST(QuoteEditorOpening, ClientDefaultsTakeTheAccountsDiscountAndKeepTypedTerms)
{
    QuoteEditorState state;
    // The first number wins unless it is 0: here 0 gives way to 7.5, while below 5 stands against
    // the same 7.5. The chosen number is written with two decimals.
    applyClientDefaults(state, 0, 7.5, u"Net 30"_s);
    EXPECT_EQ(state.discountType, u"percentage"_s);
    EXPECT_EQ(state.discountValueText, u"7.50"_s);
    EXPECT_EQ(state.paymentDescriptionText, u"Net 30"_s);

    QuoteEditorState typed;
    typed.paymentDescriptionText = u"Half now"_s;
    // Terms that are already typed are left alone, although the discount is still filled in by the
    // same call.
    applyClientDefaults(typed, 5, 7.5, u"Net 30"_s);
    EXPECT_EQ(typed.discountValueText, u"5.00"_s);
    EXPECT_EQ(typed.paymentDescriptionText, u"Half now"_s);
}

TEST(QuoteEditorOpening, DefaultTaxRateFillsLinesWithoutRate)
{
    Company company;
    company.taxesEnabled = true;
    QuoteEditorState edited;
    edited.company = company;
    edited.lineItems = { QuoteEditorLine {}, QuoteEditorLine {} };
    edited.lineItems[0].isTaxable = false;
    edited.lineItems[1].taxRate = 3;
    QuoteEditorState fresh = edited;
    QuoteEditorState taxAll = edited;

    applyDefaultTaxRate(edited, 8, false, true, false);
    EXPECT_EQ(edited.lineItems.at(0).taxRate, 8);
    EXPECT_FALSE(edited.lineItems.at(0).isTaxable) << "an edited quote keeps its taxed flags";
    EXPECT_EQ(edited.lineItems.at(1).taxRate, 3);

    applyDefaultTaxRate(fresh, 8, false, true, true);
    EXPECT_FALSE(fresh.lineItems.at(0).isTaxable) << "other lines are not taxed by default";
    applyDefaultTaxRate(taxAll, 8, true, true, true);
    EXPECT_TRUE(taxAll.lineItems.at(0).isTaxable);
}

TEST(QuoteEditorOpening, ProjectBillToOffersTheClientsAccountOncePerProject)
{
    Project project;
    project.salespersonId = u"11"_s;
    Client client;
    client.id = u"cl"_s;
    client.name = u"Ann"_s;
    client.accountId = u"ac"_s;
    client.accountName = u"Ann Ltd"_s;
    QuoteEditorState state;
    // The first call for a project picks the account as the one to bill, since the client has one,
    // and also brings over the client and the project's salesperson.
    applyProjectBillTo(state, project, client, true);
    EXPECT_EQ(state.clientId, u"cl"_s);
    EXPECT_EQ(state.salespersonId, u"11"_s);
    EXPECT_TRUE(state.hasBillToAccount);
    EXPECT_EQ(state.billToType, u"account"_s);
    EXPECT_EQ(state.billToAccountName, u"Ann Ltd"_s);

    state.billToType = u"client"_s;
    // A second call, as when the data arrives again, must not undo the user's choice of the
    // client. The state remembers that the default was already given.
    applyProjectBillTo(state, project, client, true);
    EXPECT_EQ(state.billToType, u"client"_s) << "chosen once for the project";

    client.accountId.reset();
    // Once the client has no account, the account's id and its offer are withdrawn, even though
    // the default is not chosen anew.
    applyProjectBillTo(state, project, client, true);
    EXPECT_FALSE(state.hasBillToAccount);
    EXPECT_EQ(state.billToClientName, u"Ann"_s);
    EXPECT_FALSE(state.billToAccountId);

    state.projectId = u"p1"_s;
    EXPECT_FALSE(changeProject(state, u"p1"_s)) << "the same project loads nothing";
    // The result says whether there is a project to load. A real change also clears
    // billToTypeDefaulted, so the new project may choose its own default; without that, the choice
    // for p1 would stick to p2.
    EXPECT_TRUE(changeProject(state, u"p2"_s));
    EXPECT_FALSE(state.billToTypeDefaulted);
    // Clearing the project is a change too, but it leaves nothing to load, hence false.
    EXPECT_FALSE(changeProject(state, {}));
    EXPECT_EQ(state.billToType, u"client"_s);
}

TEST_F(QuoteEditorSaving, LineObjectsAreInShopUnitsWithTheirKeysInOrder)
{
    QuoteEditorState state;
    // Typed in square metres, sent in square feet: 10 becomes 107.639 and 100 becomes 9.2903. The
    // tax is 7.5 % of 1,000, which is 75.00, and comes out although the state has no company.
    state.useMetric = true;
    QuoteEditorLine top;
    top.typeText = u" material "_s;
    top.nameText = u" Top "_s;
    top.qtyText = u"10"_s;
    top.unitPriceText = u"100"_s;
    top.taxRate = 7.5;
    top.hiddenOnQuote = true;
    top.areaName = u"Kitchen"_s;
    top.areaUnits = 2;
    // An untouched line is sent with defaults: type item, quantity 1, price 0. The hidden flag and
    // the area are left out altogether when they are not set.
    QuoteEditorLine blank;
    state.lineItems = { top, blank };
    const Json expected = Json::parse(R"([
        {"type": "material", "name": "Top", "qty": 107.639, "unit_price": 9.2903, "unit": "sqft",
         "discount_type": "none", "discount_value": 0.0, "allow_discount": true,
         "editable_price_on_quote": true, "tax_category": "other", "tax_rate": 7.5,
         "tax_amount": 75.0, "is_taxable": true, "hidden_on_quote": true,
         "area_name": "Kitchen", "area_units": 2},
        {"type": "item", "name": "", "qty": 1.0, "unit_price": 0.0, "unit": "each",
         "discount_type": "none", "discount_value": 0.0, "allow_discount": true,
         "editable_price_on_quote": true, "tax_category": "other", "tax_rate": 0.0,
         "tax_amount": 0.0, "is_taxable": true}
    ])");
    // Json is ordered_json here, whose comparison also looks at the order of the keys, so a moved
    // key fails the test even when all values agree.
    EXPECT_EQ(quoteLineItemsBody(state), expected);
}

TEST_F(QuoteEditorSaving, AddOnsCarryTheirShareOfTaxInCents)
{
    QuoteEditorState state;
    state.company = Company {};
    // With taxes switched off for the company, the quote-wide rate applies: 8.25 % of a line of
    // 1,000 is 82.50, which gives the add-ons a rate of 0.0825.
    state.company->taxesEnabled = false;
    QuoteEditorLine l;
    l.unitPriceText = u"1000"_s;
    state.lineItems = { l };
    state.legacyTaxRateText = u"8.25"_s;
    OptionalItemDraft chosen = OptionalItemDraft::make(u"Crown molding"_s, 2, 45);
    chosen.selected = true;
    chosen.description = u"Oak"_s;
    state.optionalItems = { OptionalItemDraft::make(u"  "_s), chosen };
    EXPECT_DOUBLE_EQ(optionalItemsTaxRate(state), 0.0825);
    // Two at 45 make 90, and 8.25 % of that is 7.425, sent as 7.43. The add-on whose name is blank
    // is dropped.
    EXPECT_EQ(optionalItemsBody(state), Json::parse(R"([{"name": "Crown molding",
        "description": "Oak", "qty": 2.0, "unit_price": 45.0, "tax": 7.43, "selected": true}])"));

    // Without lines there is no subtotal to divide the tax by, so the typed rate is taken
    // directly, as a fraction.
    state.lineItems.clear();
    EXPECT_DOUBLE_EQ(optionalItemsTaxRate(state), 0.0825) << "no subtotal: the legacy rate";
}

TEST(QuoteEditorAddOns, StoredAddOnsReadLeniently)
{
    const auto read
        = [](const char *json) { return OptionalItemDraft::fromJson(Json::parse(json)); };
    const OptionalItemDraft a = read(R"({"name": "Crown molding", "qty": "2", "unit_price": 45})");
    EXPECT_EQ(a.nameText, u"Crown molding"_s);
    EXPECT_EQ(a.qtyText, u"2"_s);
    EXPECT_EQ(a.unitPriceText, u"45.00"_s);
    EXPECT_FALSE(a.selected);
    // A missing quantity reads as 1. A price of 0 becomes an empty text, unlike the 45 above,
    // which is written out as 45.00.
    const OptionalItemDraft b = read(R"({"name": "x", "unit_price": 0, "selected": "true"})");
    EXPECT_EQ(b.qtyText, u"1"_s);
    EXPECT_EQ(b.unitPriceText, u""_s);
    EXPECT_FALSE(b.selected) << "only the value true chooses";
    const OptionalItemDraft c = read(R"({"qty": 1.5, "selected": true})");
    EXPECT_EQ(c.qtyText, u"1.5"_s);
    EXPECT_TRUE(c.selected);
    OptionalItemDraft d = c;
    // Text that is no number counts as a quantity of 1 for an add-on, whereas on a quote line it
    // counts as 0.
    d.qtyText = u"many"_s;
    EXPECT_EQ(d.qty(), 1);
}

TEST_F(QuoteEditorSaving, NewAndEditedQuotesSendTheirValues)
{
    QuoteEditorState state = quoteEditorStateFor({}, {}, u"USD"_s, false, kNow);
    // The client is what is missing: the state cannot be saved until it has one, even though a
    // line is already there.
    EXPECT_FALSE(canSaveQuote(state));
    state.clientId = u"cl"_s;
    EXPECT_TRUE(canSaveQuote(state));
    state.lineItems[0].qtyText = u"3"_s;
    // Three at 333.333 come to 999.999, which is no whole number of cents. The draft is compared
    // exactly with the state below, so both must be rounded alike.
    state.lineItems[0].unitPriceText = u"333.333"_s;
    state.depositRequired = true;
    state.depositPercentageText = u"50"_s;

    const QuoteDraft draft = quoteDraftOf(state);
    EXPECT_FALSE(draft.name) << "a new quote without a name sends none";
    EXPECT_FALSE(draft.projectId);
    EXPECT_EQ(draft.status, u"draft"_s);
    EXPECT_FALSE(draft.discountType);
    EXPECT_FALSE(draft.billToType);
    EXPECT_EQ(draft.groupCutoutLineItems, false);
    EXPECT_EQ(draft.optionalItems, Json::array());
    EXPECT_EQ(draft.total, state.total());
    EXPECT_EQ(draft.depositAmount, state.depositAmount());
    // The state holds an installment count from the start, but it is sent only once the payment
    // terms are installments.
    EXPECT_FALSE(draft.installmentsCount);

    state.paymentTerms = u"installments"_s;
    state.installmentsText = u"3"_s;
    const QuoteChanges changes = quoteChangesOf(state);
    // The comparison fails on an absent optional as well, so this proves that an empty name is
    // really sent, where the draft above leaves it out.
    EXPECT_EQ(changes.name, u""_s) << "an edited quote sends its cleared name";
    // An absent id alone would not tell "leave it" from "remove it", so an edited quote says
    // outright that the project and the salesperson are cleared.
    EXPECT_TRUE(changes.clearProject);
    EXPECT_TRUE(changes.clearSalesperson);
    EXPECT_EQ(changes.installmentsCount, 3);
}

// A new quote's discount lowers what is taxed, as it lowers what the client pays: 7 % is taken of
// 4,337.10, not of the 4,819.00 before the 10 % off (303.60, not 337.33). The new quote leaves
// the flag unsaid, which the stand-in reads the same way; an edited one says what it holds.
TEST_F(QuoteEditorSaving, ANewQuotesDiscountLowersTheTaxedAmount)
{
    QuoteEditorState state = quoteEditorStateFor({}, {}, u"USD"_s, false, kNow);
    Company company;
    company.taxesEnabled = true;
    state.company = company;
    state.clientId = u"cl"_s;
    // The lines come to 6 x 612.50 = 3,675.00 and 22 x 52 = 1,144.00. A new quote already has its
    // first line, so only the second is added.
    state.lineItems[0].qtyText = u"6"_s;
    state.lineItems[0].unitPriceText = u"612.50"_s;
    state.lineItems[0].taxRate = 7;
    state.lineItems[0].isTaxable = true;
    state.addLineItem();
    state.lineItems[1].qtyText = u"22"_s;
    state.lineItems[1].unitPriceText = u"52"_s;
    state.lineItems[1].taxRate = 7;
    state.lineItems[1].isTaxable = true;
    state.discountType = u"percentage"_s;
    state.discountValueText = u"10"_s;
    const QuoteEditorTotals totals = state.totals();
    EXPECT_DOUBLE_EQ(totals.subtotalAfterAllDiscounts, 4337.1);
    EXPECT_DOUBLE_EQ(totals.tax, 303.6);
    EXPECT_DOUBLE_EQ(totals.total, 4640.7);
    const QuoteDraft draft = quoteDraftOf(state);
    // The fallback of 0 makes a draft without a tax fail the comparison instead of throwing.
    EXPECT_DOUBLE_EQ(draft.tax.value_or(0), 303.6);
    EXPECT_EQ(quoteChangesOf(state).discountAppliesToTax, true);
}

} // namespace quoteeditorsavingtest
