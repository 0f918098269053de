/*
 * Checks the functions that build and change an invoice draft without a window or a server: every
 * test makes a draft, applies replies or user choices to it, and reads its fields or the JSON body
 * made from it. New drafts come from newInvoiceDraft() and loaded ones from editedInvoiceDraft();
 * the apply, choose and switch functions then change that same draft in place. The small builders
 * at the top share the ids c1, a1 and p1, so that client, project and invoice fit together. Dates
 * are fixed, which keeps the due dates predictable.
 */
#include "presentation/features/billing/invoice_editor/invoice_editor_draft.h"

#include "data/models/billing/invoice.h"
#include "data/models/clients/client.h"
#include "data/models/projects/project.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace invoiceeditordrafttest {

// The id serves as the name too, so a test can tell by the id alone which rate was picked.
TaxRate rate(const char *id, double percentage)
{
    TaxRate made;
    made.id = QString::fromLatin1(id);
    made.name = made.id;
    made.taxPercentage = percentage;
    return made;
}

InvoiceLineItem line(const char *description, double quantity, double price, bool taxable)
{
    InvoiceLineItem made;
    made.description = QString::fromLatin1(description);
    made.quantity = quantity;
    made.price = price;
    made.isTaxable = taxable;
    return made;
}

// The account is set on the client itself, which is where the bill-to tests expect a1 to come from
// once the project brings this client into a draft.
Client clientWithAccount()
{
    Client client;
    client.id = u"c1"_s;
    client.name = u"Marta Lima"_s;
    client.accountId = u"a1"_s;
    client.accountName = u"Lima Builders"_s;
    return client;
}

Project project()
{
    Project made;
    made.id = u"p1"_s;
    made.clientId = u"c1"_s;
    made.client = clientWithAccount();
    return made;
}

// An invoice of 100.00 of taxable work with a tax of 8.25 on it.
Invoice taxedInvoice()
{
    Invoice invoice;
    invoice.id = u"i1"_s;
    invoice.currency = u"EUR"_s;
    invoice.clientId = u"c1"_s;
    invoice.invoiceNumber = u"INV-7"_s;
    invoice.tax = 8.25;
    invoice.lineItems = { line("Cabinets", 1, 100, true) };
    invoice.notes = u"Thanks"_s;
    return invoice;
}

// Carries a project and an order id but none of their contents: the draft is as it stands before
// any reply has arrived, with one blank line and no client.
InvoiceEditorDraft created()
{
    return newInvoiceDraft(u"USD"_s, QDate(2026, 3, 1), std::nullopt, u"p1"_s, u"o1"_s);
}

TEST(InvoiceEditorDraft, ANewInvoiceStartsWithOneBlankLineDueInThirtyDays)
{
    const InvoiceEditorDraft draft
        = newInvoiceDraft(u"USD"_s, QDate(2026, 3, 1), std::nullopt, std::nullopt, std::nullopt);
    ASSERT_EQ(draft.lines.size(), 1);
    EXPECT_EQ(draft.lines[0].quantityText, u"1"_s);
    EXPECT_EQ(draft.lines[0].priceText, u"0.00"_s);
    // 1 March plus 30 days is 31 March, the term used when no defaults have been applied.
    EXPECT_EQ(draft.dueDate, QDate(2026, 3, 31));
    EXPECT_FALSE(draft.projectFixed);
}

// The three replies of a new invoice for a project and an order may come in any order; the
// form ends the same: the project's title as the notes, the order's lines, the defaults' terms
// and due days, the client's account billed.
TEST(InvoiceEditorDraft, TheThreeLoadsEndTheSameInEveryArrivalOrder)
{
    const Json defaults { { "default_notes", "Pay within 10 days" }, { "default_terms", "Net 10" },
        { "default_due_days", 10 } };
    // The lambdas hold `defaults` by reference, so it has to be declared before them and outlive
    // the loop.
    const std::function<void(InvoiceEditorDraft &)> loads[] = {
        [&](InvoiceEditorDraft &draft) { applyInvoiceDefaults(draft, defaults); },
        [&](InvoiceEditorDraft &draft) { applyInvoiceProject(draft, project(), u"Kitchen"_s); },
        [&](InvoiceEditorDraft &draft) {
            applyOrderLines(draft, { line("Doors", 2, 50, true), line("Hinges", 4, 2.5, false) });
        },
    };
    // Has to start in ascending order: std::next_permutation goes on to the next larger
    // arrangement and returns false after the largest, so from 0, 1, 2 it gives all six orders,
    // while a later start would skip some.
    int order[] = { 0, 1, 2 };
    do {
        InvoiceEditorDraft draft = created();
        for (const int each : order)
            loads[each](draft);
        // Names the order in the failure message, for example "201" for order lines, then
        // defaults, then project.
        const QString name
            = QString::number(order[0]) + QString::number(order[1]) + QString::number(order[2]);
        EXPECT_EQ(draft.notes, u"Kitchen"_s) << name.toStdString();
        EXPECT_EQ(draft.terms, u"Net 10"_s) << name.toStdString();
        // Ten days from the defaults after 1 March, in place of the thirty the draft began with.
        EXPECT_EQ(draft.dueDate, QDate(2026, 3, 11)) << name.toStdString();
        ASSERT_EQ(draft.lines.size(), 2) << name.toStdString();
        EXPECT_EQ(draft.lines[0].description, u"Doors"_s);
        EXPECT_EQ(draft.lines[1].description, u"Hinges"_s);
        EXPECT_EQ(draft.billToType, u"account"_s);
        EXPECT_EQ(draft.billToAccountId, u"a1"_s);
        EXPECT_EQ(draft.clientId, u"c1"_s);
    } while (std::next_permutation(std::begin(order), std::end(order)));
}

TEST(InvoiceEditorDraft, NotesTheUserTypedStayWhateverArrivesAfter)
{
    InvoiceEditorDraft draft = created();
    draft.notes = u"Deliver on Monday"_s;
    // The text and its origin are separate fields, so writing the notes directly has to be paired
    // with marking them as typed; it is the typed origin that the later defaults and project title
    // must respect.
    draft.notesOrigin = InvoiceNotesOrigin::Typed;
    applyInvoiceDefaults(draft, Json { { "default_notes", "Default" } });
    applyInvoiceProject(draft, project(), u"Kitchen"_s);
    EXPECT_EQ(draft.notes, u"Deliver on Monday"_s);

    // Only the defaults: their notes and the payment details, a blank line apart.
    InvoiceEditorDraft plain = created();
    // The file list holds one object and a bare number; the number is dropped, which leaves one
    // attachment.
    applyInvoiceDefaults(plain,
        Json { { "default_notes", "Thanks" }, { "default_payment_info", "IBAN 1" },
            { "project_files",
                Json::array({ Json { { "name", "plan.pdf" }, { "url", "u" } }, 3 }) } });
    EXPECT_EQ(plain.notes, u"Thanks\n\nIBAN 1"_s);
    ASSERT_EQ(plain.attachments.size(), 1);
    EXPECT_EQ(plain.attachments[0]["name"], "plan.pdf");
}

TEST(InvoiceEditorDraft, TheOrdersLinesReplaceBlankLinesAndComeBeforeDescribedOnes)
{
    InvoiceEditorDraft draft = created();
    draft.addLine();
    draft.lines[1].description = u"Extra visit"_s;
    applyOrderLines(draft, { line("Doors", 2, 50, true) });
    ASSERT_EQ(draft.lines.size(), 2);
    EXPECT_EQ(draft.lines[0].description, u"Doors"_s);
    EXPECT_EQ(draft.lines[0].quantityText, u"2"_s);
    EXPECT_EQ(draft.lines[1].description, u"Extra visit"_s);
    // Lines are told apart by key, so a line that came with the order must not share one with a
    // line that was there before.
    EXPECT_NE(draft.lines[0].key, draft.lines[1].key);
}

TEST(InvoiceEditorDraft, ChoosingAccountAgainBillsTheClientsAccount)
{
    InvoiceEditorDraft draft = created();
    applyInvoiceProject(draft, project(), u"Kitchen"_s);
    // Billing the client clears the account id, so the second choice has to find a1 again from the
    // client the draft holds, not from the id it had before.
    chooseInvoiceBillTo(draft, u"client"_s);
    EXPECT_FALSE(draft.billToAccountId);
    chooseInvoiceBillTo(draft, u"account"_s);
    EXPECT_EQ(draft.billToAccountId, u"a1"_s);
    EXPECT_FALSE(invoiceDraftProblem(draft));

    // A client without an account cannot be billed through one.
    InvoiceEditorDraft alone = created();
    Client client;
    client.id = u"c2"_s;
    chooseInvoiceClient(alone, client);
    chooseInvoiceBillTo(alone, u"account"_s);
    EXPECT_EQ(invoiceDraftProblem(alone), InvoiceDraftProblem::NoBillToAccount);
}

TEST(InvoiceEditorDraft, ANewInvoiceIsTaxedAtTheFirstRateAboveZero)
{
    InvoiceEditorDraft draft = created();
    draft.lines[0].priceText = u"100.00"_s;
    draft.lines[0].taxable = true;
    // The zero rate is listed first and passed over; 5 % of the taxable 100.00 is 5.00. The 7 %
    // rate shows that list order decides, not size.
    applyInvoiceTaxRates(draft, { rate("zero", 0), rate("five", 5), rate("seven", 7) });
    ASSERT_TRUE(draft.rate);
    EXPECT_EQ(draft.rate->id, u"five"_s);
    EXPECT_EQ(draft.taxText, u"5.00"_s);
    // Only once per form.
    applyInvoiceTaxRates(draft, { rate("seven", 7) });
    EXPECT_EQ(draft.rate->id, u"five"_s);

    InvoiceEditorDraft untaxed = created();
    applyInvoiceTaxRates(untaxed, { rate("zero", 0) });
    // With nothing above zero to pick, the tax stays switched off.
    EXPECT_FALSE(untaxed.taxEnabled);
}

// `picked` is null when no rate should be taken, and `taxAfterAChange` is the tax expected once
// the draft has been recalculated.
struct ImpliedCase {
    const char *name;
    QList<TaxRate> rates;
    const char *picked;
    double taxAfterAChange;
};

// An edited invoice in euros (written with a decimal comma) with a tax of 8.25 on 100: the nearest
// rate within 0.1 is taken; with none that near, the loaded tax stays until a rate is picked.
TEST(InvoiceEditorDraft, AnEditedInvoiceTakesTheNearestRateOrKeepsItsTax)
{
    // A tax of 8.25 on 100 implies 8.25 %. Rate a at 8.2 is 0.05 away and within reach, b is exact
    // and beats it, while c at 9 and d at 5 are 0.75 and 3.25 away and are left alone.
    const ImpliedCase cases[] = {
        { "nearest wins", { rate("a", 8.2), rate("b", 8.25) }, "b", 8.25 },
        { "within 0.1", { rate("a", 8.2), rate("c", 9) }, "a", 8.20 },
        { "none near", { rate("c", 9), rate("d", 5) }, nullptr, 8.25 },
    };
    for (const ImpliedCase &c : cases) {
        InvoiceEditorDraft draft = editedInvoiceDraft(taxedInvoice(), QDate(2026, 3, 1));
        applyInvoiceTaxRates(draft, c.rates);
        // Taking a rate does not touch the loaded tax yet: even with 8.2 % picked it still reads
        // 8.25, and becomes 8.20 after the recalculation below.
        EXPECT_DOUBLE_EQ(draft.tax(), 8.25) << c.name;
        EXPECT_EQ(draft.rate ? draft.rate->id.toStdString() : std::string(),
            c.picked ? std::string(c.picked) : std::string())
            << c.name;
        // A new description changes no amount, so a different tax afterwards can come from the
        // recalculation alone.
        draft.lines[0].description = u"Cabinets and doors"_s;
        recalculateInvoiceTax(draft);
        EXPECT_DOUBLE_EQ(draft.tax(), c.taxAfterAChange) << c.name;
    }
}

TEST(InvoiceEditorDraft, TheTaxSwitchClearsTheRateAndOnAgainStaysAtZero)
{
    InvoiceEditorDraft draft = editedInvoiceDraft(taxedInvoice(), QDate(2026, 3, 1));
    switchInvoiceTax(draft, false);
    EXPECT_DOUBLE_EQ(draft.tax(), 0);
    EXPECT_FALSE(draft.rate);
    switchInvoiceTax(draft, true);
    // The rate was dropped with the switch, so switching on again has nothing to compute from; the
    // loaded 8.25 does not come back until a rate is chosen.
    EXPECT_DOUBLE_EQ(draft.tax(), 0);
    chooseInvoiceTaxRate(draft, rate("b", 8.25));
    EXPECT_DOUBLE_EQ(draft.tax(), 8.25);
    // Removing the taxed line lowers the tax at once.
    draft.addLine();
    // The blank line added first keeps the draft from running out of lines when the taxed one
    // goes.
    draft.removeLine(0);
    EXPECT_DOUBLE_EQ(draft.tax(), 0);
}

TEST(InvoiceEditorDraft, TheBodyHoldsTheTextsAsTypedAndLeavesEmptyNumbersOut)
{
    InvoiceEditorDraft draft = created();
    draft.clientId = u"c1"_s;
    draft.notes = u"   "_s;
    draft.lines[0].description = u" Doors "_s;
    draft.lines[0].quantityText = u"0.33"_s;
    draft.lines[0].priceText = u"10.01"_s;
    const Json body = invoiceBodyOf(draft);
    EXPECT_EQ(body["notes"], "   ");
    // Empty terms are sent as null and notes of spaces as they are, whereas an empty order or
    // invoice number has no key at all.
    EXPECT_TRUE(body["terms"].is_null());
    EXPECT_FALSE(body.contains("po_number"));
    EXPECT_FALSE(body.contains("invoice_number"));
    EXPECT_EQ(body["order_id"], "o1");
    EXPECT_EQ(body["issue_date"], "2026-03-01");
    // 0.33 times 10.01 is 3.3033, rounded to 3.30 in the subtotal although the price goes out as
    // typed.
    EXPECT_DOUBLE_EQ(body["subtotal"].get<double>(), 3.30);
    EXPECT_EQ(body["line_items"][0]["description"], " Doors ");
    EXPECT_DOUBLE_EQ(body["line_items"][0]["unit_price"].get<double>(), 10.01);
}

TEST(InvoiceEditorDraft, AnEditSendsOnlyWhatChangedAndTheAmountsWithTheLines)
{
    InvoiceEditorDraft draft = editedInvoiceDraft(taxedInvoice(), QDate(2026, 3, 1));
    // The body taken right after loading is the baseline that later bodies are compared with, so
    // it has to be made before the first change.
    const Json loaded = invoiceBodyOf(draft);
    EXPECT_EQ(loaded["currency"], "EUR");
    EXPECT_TRUE(invoiceChangesOf(loaded, invoiceBodyOf(draft)).empty());

    draft.terms = u"Net 15"_s;
    Json changes = invoiceChangesOf(loaded, invoiceBodyOf(draft));
    // Compares the whole object, so a key that slipped in beside the terms would fail here.
    EXPECT_EQ(changes, (Json { { "terms", "Net 15" } }));

    draft.lines[0].quantityText = u"2"_s;
    changes = invoiceChangesOf(loaded, invoiceBodyOf(draft));
    // A changed line takes the amounts with it as a group, the discount included although it was
    // not edited; notes and currency stay out.
    for (const char *key : { "terms", "line_items", "subtotal", "tax", "discount_amount", "total" })
        EXPECT_TRUE(changes.contains(key)) << key;
    EXPECT_FALSE(changes.contains("notes"));
    EXPECT_FALSE(changes.contains("currency"));
}

} // namespace invoiceeditordrafttest
