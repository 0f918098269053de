/*
 * Sends a table of request bodies to the quote routes, some to be taken and others to be refused
 * with the name of the member at fault. The class supplies what is particular to quotes: an id for
 * the "{quote}" placeholder and the address that belongs to a case's path. The sending and
 * comparing are left to expectAnswer() of the base table, so a new case is one more row.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace {

// Each case on a new quote of Ann's, of 1000 on a project of its own ("{quote}").
class QuoteBodies : public salestest::ShopBodyTable<QuoteBodies> {
protected:
    // Gives the id that replaces a placeholder. "quote" is the one word known here: another word
    // fails the check, though a quote's id is still returned.
    QString value(const QString &word) override
    {
        EXPECT_EQ(word, u"quote");
        return shop->quote();
    }
    // The placeholder is left unreplaced in the returned address.
    QString witness() const override
    {
        // A path with the placeholder leads to that quote, also when it goes further:
        // "/quotes/{quote}/send" gives "/quotes/{quote}". A case that posts to "/quotes" has no id
        // to name beforehand, so it gets the list, with up to 100 quotes on the page.
        return QString::fromUtf8(GetParam().path).contains(u"{quote}"_s)
            ? u"/quotes/{quote}"_s
            : u"/quotes?per_page=100"_s;
    }
};

TEST_P(QuoteBodies, AreTakenOrRefusedNamingTheMember)
{
    // Works on the current row, which GetParam() also gives to witness().
    expectAnswer();
}

// The last item of a row is the member a refusal must name, or null for a body to be taken. Lines
// count from 0, so "line_items.0.qty" is the first line's quantity. Numbers typed as text are
// taken ("3", "80.50"), words are not ("abc"). 1e308 is a valid JSON number and fits a double, yet
// is refused as a quantity. Flags have to be true or false, not "yes", and an empty object names
// "body", having no member to blame. The raw strings may run over several lines, as JSON ignores
// line breaks between its members.
INSTANTIATE_TEST_SUITE_P(Backend, QuoteBodies,
    testing::Values(
        BodyCase { "TwoLinesOfOneSkuAtFractionalPricesWithDiscountAndTax", "POST", "/quotes",
            R"({"name":"Kitchen","currency":"USD","discount_type":"percentage",
                "discount_value":5,"line_items":[
                {"type":"cabinet","name":"Base 24","sku":"B24","qty":2,"unit_price":289.95,
                 "unit":"each","tax_category":"material","tax_rate":8.25,"is_taxable":true},
                {"type":"cabinet","name":"Base 24","sku":"B24","qty":1.5,"unit_price":289.95,
                 "discount_type":"fixed","discount_value":10.5,"tax_rate":8.25}]})",
            nullptr },
        BodyCase { "AmountsTypedAsText", "PUT", "/quotes/{quote}",
            R"({"line_items":[{"name":"Install","qty":"3","unit_price":"80.50"}],
                "deposit_required":true,"deposit_percentage":"25"})",
            nullptr },
        BodyCase { "TermsWithASchedule", "PUT", "/quotes/{quote}",
            R"({"payment_terms":"installments","installments_count":2,
                "installments_schedule":[{"amount":500,"due_date":"2027-02-01"},
                {"amount":500,"due_date":null}],"payment_due_date":null})",
            nullptr },
        BodyCase { "ADepositTypedAsText", "POST", "/quotes/{quote}/record-deposit",
            R"({"payment_method":"check","payment_date":"2027-01-05","amount":"150.50",
                "reference_number":"1042","export_quickbooks":false})",
            nullptr },
        BodyCase {
            "LinesThatAreNoObjects", "POST", "/quotes", R"({"line_items":[1,2]})", "line_items.0" },
        BodyCase { "ALineOfAnUnknownMember", "PUT", "/quotes/{quote}",
            R"({"line_items":[{"name":"Top","qty":1,"unit_price":10,"colour":"red"}]})",
            "line_items.0.colour" },
        BodyCase { "AQuantityInWords", "POST", "/quotes",
            R"({"line_items":[{"name":"Top","qty":"abc","unit_price":10}]})", "line_items.0.qty" },
        BodyCase { "AHugeQuantity", "POST", "/quotes",
            R"({"line_items":[{"name":"Top","qty":1e308,"unit_price":10}]})", "line_items.0.qty" },
        BodyCase { "AHugeNegativeQuantity", "PUT", "/quotes/{quote}",
            R"({"line_items":[{"name":"Top","qty":-9.2e18,"unit_price":10}]})",
            "line_items.0.qty" },
        BodyCase { "ANegativePrice", "POST", "/quotes",
            R"({"line_items":[{"name":"Top","qty":1,"unit_price":-100}]})",
            "line_items.0.unit_price" },
        BodyCase { "ATaxInWords", "POST", "/quotes", R"({"tax":"high"})", "tax" },
        BodyCase { "ADiscountThatIsAFlag", "PUT", "/quotes/{quote}",
            R"({"discount_type":"fixed","discount_value":true})", "discount_value" },
        BodyCase { "ACurrencyThatIsAFlag", "POST", "/quotes", R"({"currency":true})", "currency" },
        BodyCase {
            "ACurrencyThatIsAnObject", "PUT", "/quotes/{quote}", R"({"currency":{}})", "currency" },
        BodyCase {
            "ACurrencyOfWords", "POST", "/quotes", R"({"currency":"US dollars"})", "currency" },
        BodyCase {
            "ACurrencyOfNoCode", "PUT", "/quotes/{quote}", R"({"currency":"u$"})", "currency" },
        BodyCase { "AnUnknownStatus", "POST", "/quotes", R"({"status":"<script>"})", "status" },
        BodyCase { "NothingToChange", "PUT", "/quotes/{quote}", "{}", "body" },
        BodyCase { "AnApproverThatIsNoId", "POST", "/quotes/{quote}/submit-for-approval",
            R"({"approver_id":{"id":1}})", "approver_id" },
        BodyCase { "AcceptanceNotesThatAreNoText", "POST", "/quotes/{quote}/mark-accepted",
            R"({"notes":12})", "notes" },
        BodyCase { "AnUnknownPaymentAction", "POST", "/quotes/{quote}/mark-accepted",
            R"({"confirm_supersede":true,"payment_action":"keep"})", "payment_action" },
        BodyCase { "AConfirmationInWords", "POST", "/quotes/{quote}/cancel-acceptance",
            R"({"confirm_cancel_with_orders":"yes"})", "confirm_cancel_with_orders" },
        BodyCase { "APdfFlagInWords", "POST", "/quotes/{quote}/send",
            R"({"email":"ash@example.com","send_pdf":"yes"})", "send_pdf" },
        BodyCase { "AnUnknownPreview", "POST", "/quotes/{quote}/email-preview", R"({"type":"<b>"})",
            "type" },
        BodyCase { "ALinkWithAValidityOfItsOwn", "POST", "/quotes/{quote}/share-link",
            R"({"valid_until":"2099-01-01"})", "valid_until" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
