/*
 * Checks which invoice request bodies the backend takes and which it refuses, over creating,
 * changing, sending, previewing and invoicing from an order. Each row of the table is one request,
 * with nullptr when it should be taken or the member that the refusal should name. A fault inside
 * a line is named by its path, counted from zero, such as line_items.0.quantity. Ids in the paths
 * come from value(), which creates the order or draft invoice that the row asks for.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace invoicebodiestest {

class InvoiceBodies : public salestest::ShopBodyTable<InvoiceBodies> {
protected:
    // Called for a name written in braces, and creates a new record on each call, so a row that
    // changes its invoice doesn't affect another row.
    QString value(const QString &name) override
    {
        if (name == u"order")
            return shop->order(Json { { "total", 1000 } });
        // Any name but "order" and "invoice" fails here, yet still gets an invoice, as EXPECT_EQ
        // doesn't stop the function. A new placeholder needs its own branch above.
        EXPECT_EQ(name, u"invoice");
        // A draft with a total and no lines. Rows that send line_items therefore give the invoice
        // its first lines.
        return shop->invoice(Json { { "status", "draft" }, { "total", 1000 } });
    }
};

TEST_P(InvoiceBodies, AreTakenAsAShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The figures of the first row agree with each other, which matters when they are changed: 3 x
// 289.95 = 869.85 and 2.5 x 289.95 = 724.875, rounded to 724.88, make 1594.73; adding 127.58 tax
// and taking off 50 gives 1672.31. A negative unit price is taken, as in 1000 less a deposit of
// 300, but a quantity of 1e308 or -9.2e18 is refused. An empty object and no body at all are both
// refused under the name "body".
INSTANTIATE_TEST_SUITE_P(Backend, InvoiceBodies,
    testing::Values(BodyCase { "TwoLinesOfOneSkuWithTaxAndDiscount", "POST", "/invoices",
                        R"({"currency":"EUR","issue_date":"2026-05-01","due_date":"2026-05-31",
                "line_items":[
                  {"description":"B600 base","quantity":3,"unit_price":289.95,"total":869.85,
                   "tax_category":"cabinet","is_taxable":true,"area_name":"Kitchen"},
                  {"description":"B600 base","quantity":2.5,"price":289.95,"unit_price":289.95,
                   "total":724.88,"is_taxable":true}],
                "subtotal":1594.73,"tax":127.58,"discount_amount":50,"total":1672.31,
                "notes":"Thanks","terms":null,"po_number":"PO-77","attachments":[]})",
                        nullptr },
        BodyCase { "TypedAmountsAsText", "POST", "/invoices",
            R"({"line_items":[{"description":"Fit","quantity":"1.5","unit_price":"80.10"}],
                "tax":"12.00","discount_amount":"5.50"})",
            nullptr },
        BodyCase { "ALineTakingTheDepositOff", "PUT", "/invoices/{invoice}",
            R"({"line_items":[{"description":"Tops","quantity":1,"unit_price":1000},
                {"description":"Less deposit","quantity":1,"unit_price":-300}]})",
            nullptr },
        BodyCase { "ANewDueDate", "PATCH", "/invoices/{invoice}", R"({"due_date":"2026-08-01"})",
            nullptr },
        BodyCase { "SentWithCopiesAndLayouts", "POST", "/invoices/{invoice}/send",
            R"({"email":"ann@client.co","cc":["bo@client.co"],"custom_message":"Thanks",
                "use_shared_pdfs":true,"pdf_layouts":[{"label":"Full","show_quantities":true}]})",
            nullptr },
        BodyCase { "EmailPreview", "POST", "/invoices/{invoice}/email-preview",
            R"({"custom_message":"Hello"})", nullptr },
        BodyCase { "LinesThatAreNoObjects", "POST", "/invoices", R"({"line_items":[1,2]})",
            "line_items.0" },
        BodyCase { "QuantityAsWords", "POST", "/invoices",
            R"({"line_items":[{"description":"x","quantity":"abc","unit_price":1}]})",
            "line_items.0.quantity" },
        BodyCase { "QuantityBeyondAnyShop", "POST", "/invoices",
            R"({"line_items":[{"description":"x","quantity":1e308,"unit_price":1}]})",
            "line_items.0.quantity" },
        BodyCase { "QuantityFarBelowZero", "PUT", "/invoices/{invoice}",
            R"({"line_items":[{"description":"x","quantity":-9.2e18,"unit_price":1}]})",
            "line_items.0.quantity" },
        BodyCase { "ALineMemberNotTaken", "POST", "/invoices",
            R"({"line_items":[{"description":"x","quantity":1,"cost":3}]})", "line_items.0.cost" },
        BodyCase { "TaxAsWords", "POST", "/invoices", R"({"tax":"lots"})", "tax" },
        BodyCase { "TaxAsTrue", "PUT", "/invoices/{invoice}", R"({"tax":true})", "tax" },
        BodyCase { "DiscountAsAnObject", "POST", "/invoices", R"({"discount_amount":{}})",
            "discount_amount" },
        BodyCase { "CurrencyAsTrue", "POST", "/invoices", R"({"currency":true})", "currency" },
        BodyCase { "CurrencyAsAnObject", "POST", "/invoices", R"({"currency":{}})", "currency" },
        BodyCase {
            "CurrencyOfFiveMegabytes", "POST", "/invoices", R"({"currency":"{5MB}"})", "currency" },
        BodyCase { "CurrencyThatIsNoCode", "PUT", "/invoices/{invoice}", R"({"currency":"U$D"})",
            "currency" },
        BodyCase { "StatusTheServerSets", "POST", "/invoices", R"({"status":"paid"})", "status" },
        BodyCase { "ImportedFromQuickBooks", "POST", "/invoices",
            R"({"source":"quickbooks","quickbooks_invoice_id":"77","total":640.25})", nullptr },
        BodyCase { "ASourceOfNoKnownKind", "POST", "/invoices", R"({"source":"fax"})", "source" },
        BodyCase { "NothingToChange", "PUT", "/invoices/{invoice}", "{}", "body" },
        BodyCase { "NoBodyAtAll", "PATCH", "/invoices/{invoice}", "", "body" },
        BodyCase { "CopiesThatAreNoList", "POST", "/invoices/{invoice}/send",
            R"({"email":"ann@client.co","cc":"bo@client.co"})", "cc" },
        BodyCase { "AnUnknownMode", "POST", "/invoices/from-order/{order}", R"({"mode":"half"})",
            "mode" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace invoicebodiestest
