/*
 * Sends values to the backend that a shop would or would not keep, one request for each case of a
 * table, and checks whether they are taken or refused under the right member's name. All cases
 * share one shop, whose records are made on first use and named in the table by placeholders that
 * are filled in just before sending. What a case writes therefore stays for the cases after it:
 * one of them, for example, turns the issued invoice's currency to BRL.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace writtenvaluestest {

using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

// The shop is built at the first call and handed to keptForTheRun; the static pointer gives every
// later call the same one.
SalesShop &shop()
{
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// Ann's records the cases write to and name, made once: a draft invoice and an issued one, a
// line of the catalog, and the methods her company took on (a "Zelle" of its own among them).
QString filled(QString text)
{
    // The statics are made at the first call, whichever case that is, so a case run by itself
    // finds the same records as in a full run.
    SalesShop &s = shop();
    static const QString draft = s.invoice(Json { { "status", "draft" } });
    static const QString issued = s.invoice();
    // A line needs its manufacturer's id, so the manufacturer is made first.
    static const QString line = [&] {
        const QString maker = idOf(s.backend.json(
            "POST", u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } }, s.ann));
        return idOf(s.backend.json("POST", u"/catalog/lines"_s,
            Json { { "manufacturer_id", maker.toStdString() }, { "name", "Shaker White" } },
            s.ann));
    }();
    // The outcome is kept and not only checked once: if "Zelle" could not be added, each case that
    // calls this fails at the expectation below instead of only the first.
    static const bool methods = [&] {
        s.backend.send("POST", u"/payment-methods/reset-defaults"_s, {}, s.ann);
        return s.backend.json("POST", u"/payment-methods"_s, Json { { "name", "Zelle" } }, s.ann)
                   .status
            == 201;
    }();
    EXPECT_TRUE(methods);
    // Text without placeholders comes back as it was. With an issued invoice of id 12,
    // "/invoices/{issued}" becomes "/invoices/12". In the bodies the placeholders stand between
    // quotes, so ids are sent as strings.
    return text.replace(u"{draft}"_s, draft)
        .replace(u"{issued}"_s, issued)
        .replace(u"{line}"_s, line)
        .replace(u"{company}"_s, s.companyOf(s.ann));
}

struct ValueCase {
    const char *name;
    QByteArray method;
    const char *path; // "{company}": Ann's company
    const char *body; // "{draft}", "{issued}", "{line}": Ann's records
    const char *field; // the member refused, as the errors name it; none when it is taken
};

// GoogleTest finds this through the type's namespace and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << c.name;
}

class WrittenValues : public testing::TestWithParam<ValueCase> { };

// A value no shop keeps (a currency of no country, a method of any text, a formula for a code,
// a file of the server for a logo) is refused by name; the values a shop does keep are taken.
TEST_P(WrittenValues, AreRefusedUnlessAShopKeepsThem)
{
    const ValueCase &c = GetParam();
    SalesShop &s = shop();
    const Reply reply = s.backend.send(c.method, filled(QString::fromUtf8(c.path)),
        filled(QString::fromUtf8(c.body)).toUtf8(), s.ann);
    // Creations and updates share this branch, so any status below 300 counts as taken.
    if (!c.field) {
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return;
    }
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    // A reply without errors gives an empty object here, so the check fails with the reply's text.
    // The name is looked up as one key: "items.0.sku" is a member called just that, not a path
    // into nested objects.
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.field))
        << reply.bytes.toStdString();
}

// Many refusals stand beside a near neighbour that is taken, so that a rule too strict shows as
// well as one too loose: NaN beside BRL, a file's address beside one on the web. "zelle" matches
// the "Zelle" made above, whatever the case of its letters. The formula's text contains the two
// characters that would end a plain raw literal, hence its j delimiter. The names become test
// names, so they must be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, WrittenValues,
    testing::Values(ValueCase { "PaymentOnADraftInvoice", "POST", "/payments",
                        R"({"invoice_id":"{draft}","amount":120.5,"payment_method":"cash",)"
                        R"("payment_date":"2026-06-01"})",
                        "invoice_id" },
        ValueCase { "PaymentOnAnIssuedInvoice", "POST", "/payments",
            R"({"invoice_id":"{issued}","amount":120.5,"payment_method":"cash",)"
            R"("payment_date":"2026-06-01"})",
            nullptr },
        ValueCase { "PaymentByAPath", "POST", "/payments",
            R"({"amount":10,"payment_method":"../../etc/passwd","payment_date":"2026-06-01"})",
            "payment_method" },
        ValueCase { "PaymentByNaN", "POST", "/payments",
            R"({"amount":10,"payment_method":"NaN","payment_date":"2026-06-01"})",
            "payment_method" },
        ValueCase { "PaymentByACompanysOwnMethod", "POST", "/payments",
            R"({"amount":10,"payment_method":"zelle","payment_date":"2026-06-01"})", nullptr },
        ValueCase { "PaymentByADefaultMethodByItsName", "POST", "/payments",
            R"({"amount":10,"payment_method":"Credit Card","payment_date":"2026-06-01"})",
            nullptr },
        ValueCase { "InvoiceInSmallLetters", "POST", "/invoices",
            R"({"currency":"abc","line_items":[{"description":"Base 24","quantity":2,)"
            R"("unit_price":310.25}]})",
            "currency" },
        ValueCase {
            "InvoiceInNaN", "PATCH", "/invoices/{issued}", R"({"currency":"NaN"})", "currency" },
        ValueCase {
            "InvoiceInReais", "PATCH", "/invoices/{issued}", R"({"currency":"BRL"})", nullptr },
        ValueCase { "SkuWithANul", "POST", "/catalog/items/import-rows",
            R"({"line_id":"{line}","items":[{"sku":"B24\u0000","kind":"base",)"
            R"("list_price":310.25}]})",
            "items.0.sku" },
        ValueCase { "SkuThatIsAFormula", "POST", "/catalog/items/import-rows",
            R"j({"line_id":"{line}","items":[{"sku":"=HYPERLINK(\"https://x.example\")",)j"
            R"j("kind":"base","list_price":310.25}]})j",
            "items.0.sku" },
        ValueCase { "SkuInMarkup", "POST", "/catalog/items",
            R"({"line_id":"{line}","sku":"<b>W3030</b>","kind":"wall","list_price":199.9})",
            "sku" },
        ValueCase { "SkusAShopWrites", "POST", "/catalog/items/import-rows",
            R"({"line_id":"{line}","items":[{"sku":"B24-L","kind":"base","list_price":310.25},)"
            R"({"sku":"SB36 BUTT","kind":"base","list_price":402}]})",
            nullptr },
        ValueCase { "PdfLogoFromAFileOfTheServer", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"file:///etc/passwd"})", "pdf_logo_url" },
        ValueCase { "PdfLogoFromAPath", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"/etc/passwd"})", "pdf_logo_url" },
        ValueCase { "PdfLogoOfAPrintTemplateFromAFile", "POST",
            "/companies/{company}/document-templates",
            R"({"doc_type":"quote","name":"Kitchens","settings":)"
            R"({"pdf_logo_url":"file:///home/ann/.ssh/id_rsa"}})",
            "settings.pdf_logo_url" },
        ValueCase { "PdfLogoOnTheWeb", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"https://oak.example/logo.png"})", nullptr },
        ValueCase { "TestMailToAnyone", "POST",
            "/companies/{company}/settings/email-template/send-test",
            R"({"email":"someone@elsewhere.example"})", "email" },
        ValueCase { "TestMailToOneself", "POST",
            "/companies/{company}/settings/email-template/send-test",
            R"({"email":"ann@example.com"})", nullptr }),
    [](const testing::TestParamInfo<ValueCase> &info) { return std::string(info.param.name); });

} // namespace writtenvaluestest
