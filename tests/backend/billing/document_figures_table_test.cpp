/*
 * Runs seeded quotes and invoices through the figures library and through the backend, and
 * compares the two in whole cents. Each document is computed first, sent with those figures, then
 * read back, and its stored lines are added up again. Invoices that are accepted go on to a part
 * payment and a payment plan, whose instalments must match the library's even shares.
 */
#include "sales_fixture.h"

#include "document_figures/document_figures.h"
#include "support/seeded_documents.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using documentfigures::Cents;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Documents of each kind: enough for every branch of the rule, few enough for a quick run.
constexpr int kEach = 100;

SalesShop &tableShop()
{
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// Gives -1 for a missing or non-numeric member, so that it isn't mistaken for a stored zero.
Cents storedCents(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_number()
        ? documentfigures::toCents(found->get<double>())
        : -1;
}

// What the library gives is what the stand-in stores, to the cent, and a reader adding the
// stored lines gets the printed subtotal and tax.
TEST(DocumentFiguresTable, TheStandInStoresWhatTheLibraryGives)
{
    SalesShop &s = tableShop();
    // The seed is fixed, not taken from the clock. The same object supplies the quotes, the
    // invoices and the picks further down.
    testsupport::SeededDocuments documents(20260116);
    for (int i = 0; i < kEach; ++i) {
        const Json sent = documents.quote();
        const documentfigures::Figures figures = testsupport::seededQuoteFigures(sent);
        Json body = sent;
        body["subtotal"] = documentfigures::fromCents(figures.subtotal);
        body["tax"] = documentfigures::fromCents(figures.tax);
        body["total"] = documentfigures::fromCents(figures.total);
        const QString id = s.quote(body);
        const Json stored = s.quoteRecord(id);
        ASSERT_EQ(storedCents(stored, "subtotal"), figures.subtotal) << sent.dump();
        ASSERT_EQ(storedCents(stored, "tax"), figures.tax) << sent.dump();
        ASSERT_EQ(storedCents(stored, "total"), figures.total) << sent.dump();
        // The stored deposit is compared only when the library gives one above zero.
        if (figures.deposit > 0)
            ASSERT_EQ(storedCents(stored, "deposit_amount"), figures.deposit) << sent.dump();
        Cents lines = 0;
        Cents taxes = 0;
        for (const Json &line : stored["line_items"]) {
            lines += storedCents(line, "total");
            taxes += storedCents(line, "tax_amount");
        }
        // A quote's subtotal is what remains after the discount, so the discount comes off the
        // line totals first. For invoices below, the lines equal the subtotal directly.
        ASSERT_EQ(lines - figures.discount, figures.subtotal) << sent.dump();
        ASSERT_EQ(taxes, figures.tax) << sent.dump();
    }
    for (int i = 0; i < kEach; ++i) {
        const Json sent = documents.invoice();
        const documentfigures::InvoiceFigures figures = testsupport::seededInvoiceFigures(sent);
        Json body = testsupport::withInvoiceFigures(sent, figures);
        const Reply reply = s.backend.json("POST", u"/invoices"_s, body, s.ann);
        // An invoice whose subtotal or total falls below zero must be refused. Nothing is stored
        // then, so the remaining checks are skipped.
        if (figures.subtotal < 0 || figures.total < 0) {
            ASSERT_EQ(reply.status, 422) << sent.dump();
            continue;
        }
        ASSERT_EQ(reply.status, 201) << reply.bytes.toStdString();
        const Json stored = s.invoiceRecord(idOf(reply));
        ASSERT_EQ(storedCents(stored, "total"), figures.total) << sent.dump();
        Cents lines = 0;
        for (const Json &line : stored["line_items"])
            lines += storedCents(line, "total");
        ASSERT_EQ(lines, storedCents(stored, "subtotal")) << sent.dump();

        // A plan of 2 to 24 shares of what is left after a partial payment: as previewed.
        const int count = documents.pick(2, 24);
        // Whole-cent division rounds down: a total of 10001 divided by 3 pays 3333 and leaves 6668
        // for the plan. A very small total can give 0, and then no payment is sent.
        const Cents paid = figures.total / documents.pick(2, 5);
        if (paid > 0)
            s.pay(idOf(reply), documentfigures::fromCents(paid));
        if (figures.total - paid <= 0)
            continue;
        const Reply plan = s.backend.json("POST", u"/payment-plans"_s,
            Json { { "invoice_id", idOf(reply).toStdString() }, { "frequency", "monthly" },
                { "start_date", "2099-01-31" }, { "total_installments", count } },
            s.ann);
        ASSERT_EQ(plan.status, 201) << plan.bytes.toStdString();
        // The shares are of the remainder, not of the invoice total, so the plan must have taken
        // the payment into account.
        const std::vector<Cents> previewed
            = documentfigures::evenShares(figures.total - paid, count);
        const Json installments = plan.data()["installments"];
        ASSERT_EQ(installments.size(), previewed.size());
        for (std::size_t k = 0; k < previewed.size(); ++k) {
            ASSERT_EQ(storedCents(installments[k], "amount"), previewed[k]);
            ASSERT_GE(previewed[k], 0);
        }
    }
}

} // namespace
