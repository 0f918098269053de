// The invoice's PDF: the quote document it is printed from, and the document itself as the
// shared builder writes it from what the stand-in holds, read back by qpdf and poppler.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

using namespace Qt::StringLiterals;

namespace invoicepdftest {

using authtest::Json;

// Gives each payment a transaction id derived from its id, so "p5" carries "tx-p5". The amount is
// the same 100 throughout, because the cases tell payments apart by status and reference alone.
Payment paymentOf(const char *id, PaymentStatus status, const char *reference)
{
    Payment payment;
    payment.id = QString::fromLatin1(id);
    payment.amount = 100;
    payment.status = status;
    payment.transactionId = u"tx-"_s + payment.id;
    // An empty string leaves referenceNumber unset, which leaves the transaction id as the one
    // reference the conversion can show. The pointer is dereferenced, so callers pass "" and not
    // null.
    if (*reference)
        payment.referenceNumber = QString::fromLatin1(reference);
    return payment;
}

// Only the unit varies: the category is "material" on each line, so a different type in the
// converted quote can only come from how the unit was read.
InvoiceLineItem unitLine(std::optional<QString> unit)
{
    InvoiceLineItem line;
    line.description = u"Quartz top"_s;
    line.taxCategory = u"material"_s;
    line.unit = std::move(unit);
    return line;
}

// Feeds the conversion one line per kind of unit and one payment per status, then reads the quote
// back as flat lists, so a dropped, added or reordered entry fails the comparison.
TEST(InvoiceAsQuote, CarriesTheInvoicesFiguresLinesAndCountedPayments)
{
    Invoice invoice;
    invoice.id = u"i1"_s;
    invoice.invoiceNumber = u"INV-7"_s;
    invoice.discountAmount = 25;
    // A real unit, blanks, no unit at all and "flat": blanks must count as missing, just as
    // nullopt does.
    invoice.lineItems
        = { unitLine(u"sqft"_s), unitLine(u"   "_s), unitLine(std::nullopt), unitLine(u"flat"_s) };
    const QList<Payment> payments { paymentOf("p1", PaymentStatus::Completed, "chk 12"),
        paymentOf("p2", PaymentStatus::Pending, ""), paymentOf("p3", PaymentStatus::Failed, ""),
        paymentOf("p4", PaymentStatus::Refunded, ""),
        paymentOf("p5", PaymentStatus::PartiallyRefunded, "") };
    const Quote quote = invoiceAsQuoteDocument(invoice, payments, std::nullopt);
    EXPECT_EQ(quote.number, u"INV-7"_s);
    EXPECT_EQ(quote.projectId, QString());
    EXPECT_EQ(quote.discountType, u"fixed"_s);
    // The discount travels as an amount: 25 arrives in discountAmount, while discountValue stays 0
    // even though the type is "fixed".
    EXPECT_EQ(quote.discountValue, 0);
    EXPECT_EQ(quote.discountAmount, 25);
    // A line without a unit is counted by the piece.
    QStringList types;
    QStringList units;
    // value_or turns a missing type or unit into an empty entry, so both lists keep one entry per
    // line and positions still match the invoice.
    for (const QuoteLineItem &line : quote.lineItems) {
        types << line.type.value_or(QString());
        units << line.unit.value_or(QString());
    }
    // "sqft" keeps its category "material"; the blank and the absent unit both become "item"
    // counted by "each"; "flat" keeps its unit but takes the type "other".
    EXPECT_EQ(types, (QStringList { u"material"_s, u"item"_s, u"item"_s, u"other"_s }));
    EXPECT_EQ(units, (QStringList { u"sqft"_s, u"each"_s, u"each"_s, u"flat"_s }));
    QStringList references;
    for (const PaymentSummary &summary : quote.payments)
        references << summary.reference.value_or(QString());
    // Of five payments two remain: completed p1 and partially refunded p5. p1 also has "tx-p1", so
    // "chk 12" shows that a reference number wins over the transaction id, while p5 falls back to
    // its own.
    EXPECT_EQ(references, (QStringList { u"chk 12"_s, u"tx-p5"_s }));

    invoice.discountAmount = 0;
    EXPECT_EQ(invoiceAsQuoteDocument(invoice, {}, std::nullopt).discountType, u"none"_s);
}

// Each attachment but the first fails in one way: a PDF with an address, an image without one, and
// an address without a type. Only a.png may become a page.
TEST(InvoiceImagePages, AreImagesWithAnAddressOnly)
{
    Invoice invoice;
    invoice.attachments = {
        OpaqueJson(Json { { "mime_type", "image/png" }, { "file_url", "https://f.test/a.png" },
            { "file_name", "a.png" } }),
        OpaqueJson(Json { { "mime_type", "application/pdf" }, { "url", "https://f.test/b.pdf" } }),
        OpaqueJson(Json { { "mime_type", "image/jpeg" }, { "name", "no address" } }),
        OpaqueJson(Json { { "url", "https://f.test/untyped" } }),
    };
    const auto pages = invoiceImagePages(invoice);
    // Asserted, not expected, because first() below needs a non-empty list.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first().name, u"a.png"_s);
    EXPECT_EQ(pages.first().url, u"https://f.test/a.png"_s);
}

class InvoicePdfBytes : public authtest::AuthScreenTest { };

// The document of an invoice the stand-in holds: a valid PDF in Roboto that prints the number,
// the due date, the totals, what was paid and what is still owed.
TEST_F(InvoicePdfBytes, AValidDocumentInRobotoWithTheInvoicesFigures)
{
    ASSERT_TRUE(useBackend());
    signInAsCompanyOwner();
    const auto client = container.read(apiClientProvider);
    // Waits for the reply and returns its "data" member, so the invoice exists before the payment
    // names its id.
    const auto post = [&](const QString &path, const Json &body) {
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    };
    // No total is posted: 12 × 180 + 2400 gives the 4,560.00 looked for below, and the payment of
    // 500 leaves 4,060.00. The lines name no unit either, yet print as "ea".
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "client_name", "Marta Lima" },
            { "issue_date", "2026-03-01" }, { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 12 },
                                  { "unit_price", 180 } },
                    Json { { "description", "Quartz top" }, { "quantity", 1 },
                        { "unit_price", 2400 } } }) } });
    const QString id = QString::fromStdString(invoice["id"].get<std::string>());
    post(u"/payments"_s,
        Json { { "invoice_id", invoice["id"] }, { "amount", 500 }, { "payment_method", "Cash" },
            { "payment_date", "2026-03-10" }, { "status", "completed" } });

    const QuotePdfBuildResult built = testsupport::awaitTask(buildInvoicePdf(
        container, AppLocalizations(u"en"_s), id, { .pricingMode = u"detailed"_s }));
    EXPECT_EQ(built.fileName,
        u"invoice_"_s + QString::fromStdString(invoice["invoice_number"].get<std::string>())
            + u".pdf"_s);
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"invoice.pdf"_s, built.bytes);
    // qpdf exits with 0 only when it finds neither errors nor warnings.
    EXPECT_EQ(testsupport::runProgram(u"qpdf"_s, { u"--check"_s, path }).exitCode, 0);
    // Matched as a substring, since an embedded subset is listed with a prefix before the font's
    // name and a style after it.
    EXPECT_TRUE(testsupport::runProgram(u"pdffonts"_s, { path }).out.contains(u"Roboto"_s));
    // "-layout" keeps words printed side by side on one line of text, which the whole-line matches
    // below rely on; "-" sends the text to standard output.
    const QString text
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out;
    for (const QString &shown :
        { QString::fromStdString(invoice["invoice_number"].get<std::string>()), u"Mar 31, 2026"_s,
            u"4,560.00"_s, u"500.00"_s, u"4,060.00"_s,
            // Detailed, each line prints its unit and its unit price.
            u"12 ea Shaker doors @ $180.00/ea"_s, u"1 ea Quartz top @ $2,400.00/ea"_s }) {
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in:\n" << text.toStdString();
    }
}

} // namespace invoicepdftest
