// A São Paulo shop's office day against the stand-in and a real mail server, in Portuguese: a
// quote with 10 % off and ICMS at 18 %, mailed, accepted by the client through the mailed link,
// its deposit paid by PIX, the order and its invoice mailed, and the rest paid in two payments.
// Every mail the server takes is read as a mail program reads it: Portuguese, reais written
// "R$ 1.234,56" and days "3 de fevereiro de 2027"; the tax is one figure on the quote, its PDF,
// the invoice and the Sales Tax report, which names the company's rate.

#include "backend_process.h"

#include "core/utils/pdf_fonts.h"
#include "data/models/quotes/fulfillment.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "support/mail_file.h"
#include "support/outside_program.h"
#include "support/smtp_sink.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace officeroadinportuguesetest {

// 4 x 1.250,00 and 3 x 1.436,67 = 9.310,01; 10 % off is 931,00; 18 % of the 8.379,01 the client
// pays is 1.508,2218, so 1.508,22; total 9.887,23; 30 % of it down is 2.966,17.
constexpr double kTax = 1508.22;
constexpr double kTotal = 9887.23;
constexpr double kDeposit = 2966.17;

// Hands back a created record's id as text, so callers can put it in a path or a JSON body. It
// uses EXPECT because gtest's ASSERT macros only work in functions that return void; a wrong
// status is recorded and the test goes on.
std::string madeId(const Reply &reply)
{
    EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
    const Json id = reply.data()["id"];
    // A string id is unwrapped, since dump() would keep its quotes; a numeric id such as 7 becomes
    // "7" through dump().
    return id.is_string() ? id.get<std::string>() : id.dump();
}

// Reads money that may arrive as a string ("1508.22") or as a number, so the comparisons below
// don't depend on which form a route uses. Text that isn't a number, or a null, throws here.
double amount(const Json &value)
{
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

// One shop with its own mail server, clock file and backend process for each test. SetUp() joins
// them and signs the owner in; call(), mailsFrom(), expectPortuguese() and pdfText() then work on
// that state. The members' order matters: they are destroyed in reverse, so the backend goes
// before the mail sink and the clock folder it was started with.
class OfficeRoadInPortuguese : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps gtest from running the test body, so each ASSERT here
        // guards what the later steps build on.
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        // Written before the backend starts, because the file's path is one of its arguments. The
        // payments below are dated on this day, and the quote's last valid day, 3 February, is
        // thirty days after it.
        clockFolder.write(u"now"_s, "2027-01-04T12:00:00.000Z");
        // Built here and not with the fixture's other members, since its arguments need the
        // running sink's authorities and the clock file's path.
        backend.emplace(QString(),
            QStringList { u"--mail-authorities"_s, sink.authorities(), u"--clock-file"_s,
                clockFolder.filePath(u"now"_s) });
        // The account is registered with locale pt-BR and currency BRL; the token in the reply is
        // what call() sends from here on.
        const Reply registered = backend->json("POST", u"/auth/register"_s,
            Json { { "name", "Rita Lopes" }, { "email", "rita@marcenariasol.example" },
                { "password", "secret-pass" }, { "password_confirmation", "secret-pass" },
                { "locale", "pt-BR" }, { "currency", "BRL" } });
        ASSERT_EQ(registered.status, 201) << registered.bytes.toStdString();
        rita = QString::fromStdString(registered.data()["token"].get<std::string>());
        ASSERT_EQ(backend
                      ->json("POST", u"/companies"_s,
                          Json { { "name", "Marcenaria Sol" }, { "country", "BR" },
                              { "state", "SP" }, { "email", "contato@marcenariasol.example" } },
                          rita)
                      .status,
            201);
        // Prefix for the routes under this company. The id can only be asked for once the company
        // has been created.
        company = u"/companies/"_s + backend->companyId(rita);
        ASSERT_EQ(
            call("PUT", company + u"/pricing/settings"_s, Json { { "currency", "BRL" } }).status,
            200);
        // Points the company's mail at the sink: the port is the one the sink listens on, and the
        // user name and password must match those given to the `sink` member, or the two would not
        // agree at login.
        const Reply server = call("PUT", company + u"/settings/email-template/smtp"_s,
            Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                { "username", "sol" }, { "password", "Correct horse 42" },
                { "from_email", "orcamentos@marcenariasol.example" },
                { "from_name", "Marcenaria Sol" } });
        ASSERT_EQ(server.status, 200) << server.bytes.toStdString();
    }

    // Sends a request as the shop's owner. Steps the client takes must not use it: they go through
    // `backend` with an empty token.
    Reply call(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        return backend->json(method, path, body, rita);
    }

    // The mails the server took from `taken` on, as a mail program reads them.
    std::vector<Json> mailsFrom(qsizetype taken, qsizetype expected)
    {
        // Waits up to 30 seconds until at least `expected` mails have come after the first
        // `taken`. With `expected` 0 the condition already holds, so the call just reads what is
        // there.
        EXPECT_TRUE(
            testsupport::waitUntil([&] { return sink.messages().size() >= taken + expected; }, 30s))
            << sink.messages().size();
        std::vector<Json> mails;
        // The list is taken once after the wait and read to its end, so the result can hold more
        // than `expected` mails. Callers either check the size or take the last one.
        const QStringList files = sink.messages();
        for (qsizetype i = taken; i < files.size(); ++i) {
            const testsupport::ProgramRun read = testsupport::readMailFile(files.at(i));
            EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
            mails.push_back(Json::parse(read.out.toStdString()));
        }
        return mails;
    }

    // A mail the client reads in Portuguese: none of the words the English one has, no dollar.
    static void expectPortuguese(const Json &mail)
    {
        // A mail without an HTML part or a subject counts as empty text here instead of throwing,
        // so this check alone doesn't prove that a mail has any content.
        const std::string html = mail.value("html", std::string());
        const std::string subject = mail.value("subject", std::string());
        for (const char *english : { "Hello", "Your quote", "Your invoice", "Amount due",
                 "Due date", "Pay online", "Attached", "Thank you", "Sent with" })
            EXPECT_EQ((subject + html).find(english), std::string::npos)
                << english << " in " << subject << "\n"
                << html;
        // A dollar sign passes only straight after an R: "R$ 10" is fine, while "$10" at the
        // start, " $10" and "US$ 10" all match and fail.
        EXPECT_FALSE(QString::fromStdString(html).contains(QRegularExpression(u"(^|[^R])\\$"_s)))
            << html;
    }

    // The PDF's text as pdftotext -layout reads it, its blanks folded unless `asLaidOut`.
    static QString pdfText(const QByteArray &bytes, bool asLaidOut = false)
    {
        // The folder has to outlive the pdftotext run, which reads the file from it; the text is
        // captured before the function returns.
        const testsupport::TemporaryDataFolder folder;
        const QString path = folder.write(u"document.pdf"_s, bytes);
        const QString text
            = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out;
        // simplified() turns runs of blanks, line breaks and no-break spaces into one plain space,
        // so a figure is found however the layout spaced it. The laid-out form is for comparing
        // with a whole attachment.
        return asLaidOut ? text : text.simplified();
    }

    testsupport::SmtpSink sink { u"sol"_s, u"Correct horse 42"_s };
    testsupport::TemporaryDataFolder clockFolder;
    std::optional<BackendProcess> backend;
    QString rita;
    QString company;
};

TEST_F(OfficeRoadInPortuguese, FromTheQuoteToTheLastPaymentInPortugueseWithOneTax)
{
    // The Sales Tax report at the end must name this rate and show its 18 %, so the name and
    // figure here and there change together.
    call("POST", company + u"/tax-rates"_s,
        Json { { "name", "ICMS SP" }, { "tax_percentage", 18 }, { "state", "SP" } });
    ASSERT_EQ(call("POST", u"/payment-methods"_s, Json { { "name", "PIX" } }).status, 201);
    const std::string client = madeId(call("POST", u"/clients"_s,
        Json { { "name", "Maria Souza" }, { "email", "maria@cliente.example" },
            { "state", "São Paulo" } }));
    const std::string project = madeId(call("POST", u"/projects"_s,
        Json { { "title", "Cozinha Souza" }, { "client_id", client },
            { "address", "Avenida Paulista, 1578" }, { "city", "São Paulo" }, { "state", "SP" } }));
    // Both lines carry the same 18 % and the same category, which is why the report can be
    // expected to hold a single row.
    const auto line = [](const char *name, double qty, double price) {
        return Json { { "name", name }, { "qty", qty }, { "unit_price", price }, { "tax_rate", 18 },
            { "tax_category", "material" } };
    };
    const Reply made = call("POST", u"/quotes"_s,
        Json { { "project_id", project }, { "client_id", client }, { "name", "Cozinha" },
            { "currency", "BRL" }, { "valid_until", "2027-02-03" },
            { "line_items",
                Json::array(
                    { line("Armário base B60", 4, 1250), line("Armário aéreo A80", 3, 1436.67) }) },
            { "discount_type", "percentage" }, { "discount_value", 10 },
            { "payment_terms", "custom" }, { "deposit_required", true },
            { "deposit_percentage", 30 } });
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString quote = QString::fromStdString(madeId(made));
    // The quote is read back, so the figures checked are the stored ones and not merely those in
    // the reply to its creation.
    Json stored = call("GET", u"/quotes/"_s + quote).data();
    // EXPECT_DOUBLE_EQ allows only a few units in the last binary place, so the tax must already
    // be rounded to the cent: 1508.2218 would fail against 1508.22.
    EXPECT_DOUBLE_EQ(amount(stored["tax"]), kTax) << stored.dump();
    EXPECT_DOUBLE_EQ(amount(stored["total"]), kTotal);
    EXPECT_DOUBLE_EQ(amount(stored["deposit_amount"]), kDeposit);

    // The quote's PDF, as the program prints it in Portuguese, says the same tax.
    QuotePdfInputs inputs;
    // The PDF is built from the JSON the backend returned, so its figures come from the stored
    // quote and not from numbers typed in again.
    inputs.quote = Quote::fromJson(stored);
    inputs.pricingMode = u"detailed"_s;
    const QByteArray quotePdfBytes
        = buildQuotePdf(inputs, AppLocalizations(QLocale(QLocale::Portuguese, QLocale::Brazil)),
            PdfFonts::shared().loadTheme())
              .bytes;
    const QString quotePdf = pdfText(quotePdfBytes);
    for (const QString &figure : { u"R$ 1.508,22"_s, u"R$ 9.887,23"_s, u"30% do total"_s })
        EXPECT_TRUE(quotePdf.contains(figure))
            << figure.toStdString() << " in " << quotePdf.toStdString();
    // The upload has to come before the mail, because the send request names the PDF by the URL
    // this reply gives.
    const Reply shared = backend->form(u"/quotes/"_s + quote + u"/share-pdf"_s, {},
        { backendtest::FilePart {
            u"pdf"_s, u"Orcamento.pdf"_s, "application/pdf", quotePdfBytes } },
        rita);
    ASSERT_EQ(shared.status, 201) << shared.bytes.toStdString();

    // Mailed: in Portuguese, with the link the client decides on.
    ASSERT_EQ(call("PUT", u"/quotes/"_s + quote, Json { { "status", "sent" } }).status / 100, 2);
    const Reply sent = call("POST", u"/quotes/"_s + quote + u"/send"_s,
        Json { { "send_pdf", true }, { "send_link", true }, { "pdf_url", shared.data()["url"] } });
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    // Counted from the very first mail, so the size check below also shows that registering,
    // setting up the company and making the quote had mailed nothing by then.
    std::vector<Json> mails = mailsFrom(0, 1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["to"], "maria@cliente.example");
    expectPortuguese(mails[0]);
    ASSERT_EQ(mails[0]["attachments"].size(), 1u) << mails[0].dump();
    EXPECT_NE(mails[0]["attachments"][0].value("text", std::string()).find("R$ 1.508,22"),
        std::string::npos)
        << "the mailed PDF carries the tax";
    const QString quoteMail = QString::fromStdString(mails[0]["html"].get<std::string>());
    // Captures the whole address of the link whose path ends in a token of letters, digits,
    // hyphens and underscores. Without a match captured(1) is empty, which the ASSERT below
    // catches.
    const QString link = QRegularExpression(u"href=\"([^\"]+/quote-links/view/[A-Za-z0-9_-]+)\""_s)
                             .match(quoteMail)
                             .captured(1);
    ASSERT_FALSE(link.isEmpty()) << quoteMail.toStdString();

    // Accepted in the browser: the page and its thanks in Portuguese, money in reais.
    const QString path = QUrl(link).path().mid(QUrl(link).path().indexOf(u"/quote-links/"_s));
    // `path` is the link cut down to start at /quote-links/, so the request goes to this test's
    // backend whatever host or prefix the mail carries. The token is empty because the client
    // isn't signed in, and the Accept header asks for a page as a browser does.
    const Reply page = backend->json(
        "GET", path, Json::object(), {}, { { "Accept", "text/html,application/xhtml+xml" } });
    ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
    const QString pageText = QString::fromUtf8(page.bytes);
    // The page is searched as it came, so the space inside the amount must be the no-break one;
    // pdfText() folds it to a plain space in the check on the PDF.
    for (const QString &said : { u"Aprovar"_s, u"R$\u00a01.508,22"_s, u"3 de fevereiro de 2027"_s })
        EXPECT_TRUE(pageText.contains(said)) << said.toStdString() << "\n"
                                             << pageText.toStdString();
    // Posted as a browser submits a form, where "+" stands for a space in the signer's name.
    const Reply approved = backend->send("POST", path + u"/approve"_s, "signer_name=Maria+Souza",
        {}, "application/x-www-form-urlencoded");
    ASSERT_EQ(approved.status, 200) << approved.bytes.toStdString();
    EXPECT_TRUE(QString::fromUtf8(approved.bytes).contains(u"Obrigado"_s))
        << approved.bytes.toStdString();
    // Read from the owner's side, to show that the client's approval without a login changed the
    // stored quote.
    EXPECT_EQ(call("GET", u"/quotes/"_s + quote).data()["status"], "accepted");

    // The deposit by PIX, the order and its invoice, mailed.
    const Reply deposit = call("POST", u"/quotes/"_s + quote + u"/record-deposit"_s,
        Json { { "payment_method", "PIX" }, { "payment_date", "2027-01-04" },
            { "amount", kDeposit }, { "export_quickbooks", false } });
    ASSERT_EQ(deposit.status, 200) << deposit.bytes.toStdString();
    const Reply ordered = call("POST", u"/orders/from-quote/"_s + quote, Json::object());
    ASSERT_EQ(ordered.status / 100, 2) << ordered.bytes.toStdString();
    const std::string order = madeId(ordered);
    Json invoice;
    // The order may already have brought its invoice with it, so the list is searched by order id
    // first. `invoice` stays null when none belongs to this order.
    for (const Json &each : call("GET", u"/invoices?per_page=100"_s).data())
        if (each.value("order_id", Json()) == Json(order))
            invoice = each;
    // Asking for an invoice only when none was found keeps the order from being billed twice,
    // which would upset the amount due and the report's tax.
    if (invoice.is_null()) {
        const Reply invoiced
            = call("POST", u"/invoices/from-order/"_s + QString::fromStdString(order),
                Json { { "mode", "full" } });
        ASSERT_EQ(invoiced.status / 100, 2) << invoiced.bytes.toStdString();
        invoice = invoiced.data();
    }
    const QString invoiceId = QString::fromStdString(invoice["id"].get<std::string>());
    EXPECT_DOUBLE_EQ(amount(invoice["tax"]), kTax) << invoice.dump();
    // Taken just before the send, so mails that the deposit or the order may have caused are not
    // mistaken for the invoice's.
    const qsizetype taken = sink.messages().size();
    const Reply mailed = call("POST", u"/invoices/"_s + invoiceId + u"/send"_s,
        Json { { "email", "maria@cliente.example" } });
    ASSERT_EQ(mailed.status, 200) << mailed.bytes.toStdString();
    mails = mailsFrom(taken, 1);
    ASSERT_FALSE(mails.empty());
    const Json invoiceMail = mails.back();
    expectPortuguese(invoiceMail);
    // The amount due is the total less the deposit: 9.887,23 − 2.966,17 = 6.921,06.
    const std::string invoiceHtml = invoiceMail["html"];
    // What is left after the deposit, and its day, as Brazil writes them.
    for (const char *said :
        { "Valor a pagar: R$\u00a06.921,06", "Vencimento: 3 de fevereiro de 2027" })
        EXPECT_NE(invoiceHtml.find(said), std::string::npos) << said << "\n" << invoiceHtml;

    // The order goes to the maker, in the company's language, with its PDF and where to ship.
    const std::string maker
        = madeId(call("POST", u"/catalog/manufacturers"_s, Json { { "name", "Móveis Ipê" } }));
    const QString fulfillment = u"/orders/"_s + QString::fromStdString(order) + u"/fulfillment"_s;
    // The maker, its address and the order number are stored before the fulfillment is read back,
    // because the purchase order is built from that reading and the mail must go to that address.
    ASSERT_EQ(call("PATCH", fulfillment,
                  Json { { "manufacturer_id", maker }, { "supplier_email", "pedidos@ipe.example" },
                      { "dealer_po", "PC-77" } })
                  .status,
        200);
    // Placed as the page places it: with the purchase order it made, in Portuguese, on A4.
    const OrderFulfillment placing
        = OrderFulfillment::fromJson(backend->get(fulfillment, rita).data());
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // The locale is captured by value, so the day formatter holds its own copy. The date passed is
    // the day in the clock file.
    const QByteArray purchaseOrder = buildPurchaseOrderPdf(placing,
        { .buyer = u"Marcenaria Sol"_s, .shipTo = u"Avenida Paulista, 1578, São Paulo, SP"_s },
        { .l10n = AppLocalizations(brazil),
            .day = [brazil](QDate day) { return brazil.toString(day, QLocale::ShortFormat); },
            .a4 = true },
        QDate(2027, 1, 4));
    const qsizetype beforeTheMaker = sink.messages().size();
    // A form upload that carries the PDF and names PATCH in its _method field. Setting the status
    // to "ordered" is what makes the mail to the maker go out.
    ASSERT_EQ(
        backend
            ->form(fulfillment,
                { { u"_method"_s, u"PATCH"_s }, { u"order_status"_s, u"ordered"_s } },
                { { u"purchase_order"_s, u"PO-PC-77.pdf"_s, "application/pdf", purchaseOrder } },
                rita)
            .status,
        200);
    mails = mailsFrom(beforeTheMaker, 1);
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back()["to"], "pedidos@ipe.example");
    EXPECT_NE(mails.back().value("subject", std::string()).find("Pedido de compra PO PC-77"),
        std::string::npos)
        << mails.back().dump();
    ASSERT_EQ(mails.back()["attachments"].size(), 1u) << mails.back().dump();
    // Compares the attachment's whole text with that of the PDF built above, line breaks and
    // columns included, so the maker must get this very document and not another one with similar
    // words.
    EXPECT_EQ(QString::fromStdString(mails.back()["attachments"][0].value("text", std::string())),
        pdfText(purchaseOrder, true));
    const std::string html = mails.back().value("html", std::string());
    for (const char *said : { "PC-77", "Entregar em: Avenida Paulista, 1578",
             "4 x Armário base B60", "O pedido de compra segue anexo." })
        EXPECT_NE(html.find(said), std::string::npos) << said << "\n" << html;
    // The seven boxes are the two lines' quantities added up, 4 + 3.
    for (const char *printed :
        { "PEDIDO DE COMPRA", "PO PC-77", "Entregar em", "Armário base B60", "Total: 7 caixas" })
        EXPECT_NE(mails.back()["attachments"][0].value("text", std::string()).find(printed),
            std::string::npos)
            << printed;
    expectPortuguese(mails.back());

    // The rest in two payments, the last one pays the invoice.
    for (const double paid : { 4000.0, 2921.06 }) {
        // The two amounts make up exactly what was left: 4.000,00 + 2.921,06 = 6.921,06. Changing
        // a price, the discount or the deposit means changing them too, or the invoice won't end
        // up paid.
        const Reply payment = call("POST", u"/payments"_s,
            Json { { "amount", paid }, { "payment_method", "PIX" },
                { "payment_date", "2027-01-04" }, { "invoice_id", invoiceId.toStdString() } });
        ASSERT_EQ(payment.status, 201) << payment.bytes.toStdString();
    }
    // Read again after the payments, since the earlier copy still holds the state from before
    // them.
    invoice = call("GET", u"/invoices/"_s + invoiceId).data();
    EXPECT_EQ(invoice["status"], "paid") << invoice.dump();
    EXPECT_DOUBLE_EQ(amount(invoice["tax"]), kTax);

    // The Sales Tax report: the same tax, on the base the client paid, at the company's rate.
    const Reply report = call("GET",
        u"/analytics/sales-tax?period=custom"
        u"&start_date=2027-01-01T00:00:00.000"
        u"&end_date=2027-12-31T23:59:59.000"_s);
    ASSERT_EQ(report.status, 200) << report.bytes.toStdString();
    const Json rows = report.data()["by_rate"];
    // Exactly one row: tax filed under a second name or rate would add another and fail here,
    // before the row's figures are looked at.
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["name"], "ICMS SP");
    EXPECT_EQ(rows[0]["rate"], 18.0);
    EXPECT_DOUBLE_EQ(amount(rows[0]["tax"]), kTax);
    // The base is the price after the discount, 9.310,01 − 931,00, and 18 % of it rounds to the
    // tax checked above. The price before the discount, or the total with tax, would not match.
    EXPECT_DOUBLE_EQ(amount(rows[0]["taxable_sales"]), 8379.01);

    // Everything the server took went to the client in Portuguese.
    for (const Json &each : mailsFrom(0, 0))
        expectPortuguese(each);
}

} // namespace officeroadinportuguesetest
