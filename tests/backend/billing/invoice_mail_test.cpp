#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

SalesShop &mailShop()
{
    static SalesShop *shared = &keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// The newest entry of the company's e-mail log to `address`.
Json lastMailTo(SalesShop &s, const std::string &address)
{
    Json last;
    for (const Json &entry : s.backend.get(u"/email-logs?all=true"_s, s.ann).data()) {
        if (entry.value("recipient_email", std::string()) == address
            && (last.is_null()
                || std::stoll(entry["id"].get<std::string>())
                    > std::stoll(last["id"].get<std::string>())))
            last = entry;
    }
    return last;
}

struct InvoiceMailCase {
    const char *name;
    const char *locale; // of the company; empty: none set
    const char *clientLocale; // of the client the invoice goes to; empty: none set
    const char *currency; // of the invoice
    const char *amountDue; // as the mail writes it
    const char *dueDate;
    // The mail's own words in its reader's language.
    const char *subject;
    const char *hello;
    const char *amountLabel;
    const char *dueLabel;
    const char *attached;
};

class InvoiceMail : public testing::TestWithParam<InvoiceMailCase> { };

// The mail of an invoice carries the invoice: what is left to pay in the invoice's currency and
// the day it is due, both as its reader's locale writes them (the company's when the client has
// none), the link to pay it online and the PDF it goes with, all in the reader's language; the
// preview shows that same mail with the link's token masked.
TEST_P(InvoiceMail, CarriesTheAmountDueTheDueDateThePaymentLinkAndThePdf)
{
    const InvoiceMailCase &c = GetParam();
    SalesShop &s = mailShop();
    const Reply localised = s.backend.json("PUT", u"/companies/"_s + s.companyOf(s.ann),
        Json { { "locale", *c.locale ? Json(c.locale) : Json() } }, s.ann);
    ASSERT_EQ(localised.status, 200) << localised.bytes.toStdString();
    const std::string address = std::string(c.name) + "@cedar.example";
    const QString client = QString::fromStdString(
        s.backend
            .json("POST", u"/clients"_s,
                Json { { "name", "Jordan Ellis" }, { "email", address },
                    { "locale", *c.clientLocale ? Json(c.clientLocale) : Json() } },
                s.ann)
            .data()["id"]
            .get<std::string>());
    const QString invoice = s.invoice(Json { { "client_id", client.toStdString() },
        { "invoice_number", std::string("INV-") + c.name }, { "total", 10210.95 },
        { "currency", c.currency }, { "due_date", "2027-01-31" } });
    ASSERT_EQ(s.pay(invoice, 5105.48).status, 201);
    const Json body { { "custom_message", "Thank you for choosing us & the oak doors." } };

    const Reply preview
        = s.backend.json("POST", u"/invoices/"_s + invoice + u"/email-preview"_s, body, s.ann);
    ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
    const Reply sent = s.backend.json("POST", u"/invoices/"_s + invoice + u"/send"_s, body, s.ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    const Json mail = lastMailTo(s, address);
    ASSERT_TRUE(mail.is_object());

    const std::string html = mail.value("body_html", std::string());
    EXPECT_EQ(mail["subject"], std::string(c.subject) + " INV-" + c.name);
    for (const std::string &expected : { std::string("<p>") + c.hello + " Jordan Ellis,</p>",
             std::string("Thank you for choosing us &amp; the oak doors."),
             std::string(c.amountLabel) + ": " + c.amountDue,
             std::string(c.dueLabel) + ": " + c.dueDate, std::string("/invoice-links/pay/[token]"),
             std::string(c.attached) + " INV-" + c.name + ".pdf" })
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
    const Json attachments = mail["metadata"].value("attachments", Json::array());
    ASSERT_EQ(attachments.size(), 1u) << mail.dump();
    EXPECT_GT(attachments[0].value("size", 0), 0);
    EXPECT_EQ(preview.data()["html"], html) << "the preview shows the mail that is sent";
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceMail,
    testing::Values(InvoiceMailCase { "en", "", "", "USD", "$5,105.47", "January 31, 2027",
                        "Your invoice", "Hello", "Amount due", "Due date", "Attached: Invoice" },
        InvoiceMailCase { "ptBR", "pt-BR", "", "BRL", "R$\u00a05.105,47", "31 de janeiro de 2027",
            "Sua fatura", "Olá", "Valor a pagar", "Vencimento", "Anexos: Fatura" },
        InvoiceMailCase { "esUSD", "es-MX", "", "USD", "USD\u00a05,105.47", "31 de enero de 2027",
            "Su factura", "Hola", "Importe a pagar", "Vencimiento", "Adjuntos: Factura" },
        InvoiceMailCase { "clientsOwn", "es-MX", "pt-BR", "USD", "US$\u00a05.105,47",
            "31 de janeiro de 2027", "Sua fatura", "Olá", "Valor a pagar", "Vencimento",
            "Anexos: Fatura" }),
    [](const auto &info) { return std::string(info.param.name); });

// A paid invoice is mailed without a link to pay it.
TEST(InvoiceMailOfAPaidInvoice, HasNoPaymentLink)
{
    SalesShop &s = mailShop();
    const QString invoice = s.invoice(Json { { "total", 480.75 }, { "currency", "USD" } });
    ASSERT_EQ(s.pay(invoice, 480.75).status, 201);
    const Reply sent = s.backend.json("POST", u"/invoices/"_s + invoice + u"/send"_s,
        Json { { "email", "paid@cedar.example" } }, s.ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    const std::string html = lastMailTo(s, "paid@cedar.example").value("body_html", std::string());
    EXPECT_EQ(html.find("Pay online"), std::string::npos) << html;
    EXPECT_NE(html.find("Amount due: $0.00"), std::string::npos) << html;
}

} // namespace
