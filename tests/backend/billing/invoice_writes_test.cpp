#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

SalesShop &writesShop()
{
    static SalesShop *shared = &keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

struct RightCase {
    const char *name;
    const char *method;
    const char *path; // "{invoice}" stands for a draft of Ann's company
    Json body;
};

class InvoiceRight : public testing::TestWithParam<RightCase> { };

// A sales member holds none of the billing rights: each path refuses him and changes nothing,
// whatever the client shows him.
TEST_P(InvoiceRight, IsRefusedToAMemberWithoutItAndChangesNothing)
{
    const RightCase &c = GetParam();
    SalesShop &s = writesShop();
    const QString invoice = s.invoice(Json { { "status", "draft" } });
    const Json before = s.invoiceRecord(invoice);
    const QString path = QString::fromUtf8(c.path).replace(u"{invoice}"_s, invoice);
    const Reply reply = s.backend.json(c.method, path, c.body, s.sam);
    EXPECT_EQ(reply.status, 403) << reply.bytes.toStdString();
    EXPECT_EQ(s.invoiceRecord(invoice), before);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceRight,
    testing::Values(RightCase { "list", "GET", "/invoices", Json::object() },
        RightCase { "stats", "GET", "/invoices/stats", Json::object() },
        RightCase { "read", "GET", "/invoices/{invoice}", Json::object() },
        RightCase { "payments", "GET", "/invoices/{invoice}/payments", Json::object() },
        RightCase { "create", "POST", "/invoices", Json { { "total", 5 } } },
        RightCase { "change", "PUT", "/invoices/{invoice}", Json { { "notes", "x" } } },
        RightCase { "delete", "DELETE", "/invoices/{invoice}", Json::object() },
        RightCase { "activate", "POST", "/invoices/{invoice}/activate", Json::object() },
        RightCase { "send", "POST", "/invoices/{invoice}/send", Json { { "email", "a@b.co" } } },
        RightCase {
            "resend", "POST", "/invoices/{invoice}/resend", Json { { "email", "a@b.co" } } },
        RightCase { "plan", "POST", "/payment-plans",
            Json { { "frequency", "monthly" }, { "total_installments", 2 } } }),
    [](const auto &info) { return std::string(info.param.name); });

Json lineItem(double quantity, double price, bool taxable = true)
{
    return Json { { "description", "Cabinet" }, { "quantity", quantity }, { "unit_price", price },
        { "is_taxable", taxable } };
}

struct TotalsCase {
    const char *name;
    Json lines;
    double tax;
    double discount;
    double subtotal;
    double total;
};

class InvoiceTotals : public testing::TestWithParam<TotalsCase> { };

// The server sums what it stores from the lines, by the rounding every document takes.
TEST_P(InvoiceTotals, AreTheServersOwnFromTheLines)
{
    const TotalsCase &c = GetParam();
    SalesShop &s = writesShop();
    const Reply created = s.backend.json("POST", u"/invoices"_s,
        Json { { "line_items", c.lines }, { "tax", c.tax }, { "discount_amount", c.discount } },
        s.ann);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    EXPECT_EQ(created.data()["subtotal"], c.subtotal);
    EXPECT_EQ(created.data()["total"], c.total);

    // A changed tax sums the stored lines again.
    const Reply changed = s.backend.json(
        "PUT", u"/invoices/"_s + idOf(created), Json { { "tax", c.tax + 1 } }, s.ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_DOUBLE_EQ(changed.data()["total"].get<double>(), c.total + 1);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceTotals,
    testing::Values(
        TotalsCase { "taxedThird", Json::array({ lineItem(0.33, 10.01) }), 0.27, 0, 3.30, 3.57 },
        TotalsCase { "exactHalfGoesUp", Json::array({ lineItem(1, 0.125) }), 0, 0, 0.13, 0.13 },
        TotalsCase { "writtenHalfGoesUp", Json::array({ lineItem(1, 1.005) }), 0, 0, 1.01, 1.01 },
        TotalsCase {
            "justBelowHalfGoesDown", Json::array({ lineItem(1, 1.0049) }), 0, 0, 1.00, 1.00 },
        TotalsCase { "discounted", Json::array({ lineItem(2, 50), lineItem(1, 25, false) }), 8.25,
            10, 125, 123.25 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InvoiceBillTo, AnAccountBillToNamesAnAccountOfTheCompany)
{
    SalesShop &s = writesShop();
    const QString own
        = idOf(s.backend.json("POST", u"/accounts"_s, Json { { "name", "Oak" } }, s.ann));
    const QString foreign
        = idOf(s.backend.json("POST", u"/accounts"_s, Json { { "name", "Elm" } }, s.bob));
    const auto create = [&](Json fields) {
        fields["bill_to_type"] = "account";
        fields["total"] = 10;
        return s.backend.json("POST", u"/invoices"_s, fields, s.ann);
    };
    EXPECT_EQ(create(Json::object()).status, 422) << "no account";
    EXPECT_EQ(create(Json { { "bill_to_account_id", foreign.toStdString() } }).status, 422)
        << "another company's account";
    const Reply billed = create(Json { { "bill_to_account_id", own.toStdString() } });
    ASSERT_EQ(billed.status, 201) << billed.bytes.toStdString();
    EXPECT_EQ(s.backend
                  .json("PUT", u"/invoices/"_s + idOf(billed),
                      Json { { "bill_to_account_id", foreign.toStdString() } }, s.ann)
                  .status,
        422);
}

TEST(InvoiceSending, ADraftIsIssuedByItsSendAndEveryCopyIsChecked)
{
    SalesShop &s = writesShop();
    const QString invoice = s.invoice(Json { { "status", "draft" } });
    const QString send = u"/invoices/"_s + invoice + u"/send"_s;
    EXPECT_EQ(s.backend.json("POST", send, Json { { "email", "nobody" } }, s.ann).status, 422);
    EXPECT_EQ(
        s.backend
            .json("POST", send,
                Json { { "email", "ann@client.co" }, { "cc", { "ok@client.co", "bad" } } }, s.ann)
            .status,
        422);
    EXPECT_EQ(s.invoiceRecord(invoice)["status"], "draft");

    const Reply sent = s.backend.json("POST", send, Json { { "email", "ann@client.co" } }, s.ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    EXPECT_EQ(s.invoiceRecord(invoice)["status"], "sent");
    EXPECT_TRUE(s.invoiceRecord(invoice)["sent_at"].is_string());
}

TEST(InvoiceDeletion, MovesTheInvoiceToTheTrash)
{
    SalesShop &s = writesShop();
    const QString invoice = s.invoice();
    ASSERT_EQ(s.backend.send("DELETE", u"/invoices/"_s + invoice, {}, s.ann).status, 200);
    EXPECT_EQ(s.backend.get(u"/invoices/"_s + invoice, s.ann).status, 404);
    // The trash list carries its page inside `data`.
    const Json trashed = s.backend.get(u"/trash/invoices?per_page=100"_s, s.ann).data()["data"];
    const bool inTrash = std::any_of(trashed.begin(), trashed.end(),
        [&](const Json &each) { return each.value("id", Json()) == invoice.toStdString(); });
    EXPECT_TRUE(inTrash) << trashed.dump();
}

backendtest::FilePart pdfPart(const char *name, QByteArray bytes = "%PDF-1.4 kept")
{
    return { u"pdf"_s, QString::fromLatin1(name), "application/pdf", std::move(bytes) };
}

// The PDFs built for the chosen presets are kept for the send (the first replacing what an
// earlier try left) and go with the logged e-mail; without them the stand-in attaches its own.
TEST(InvoiceSharedPdfs, GoWithTheLoggedMailOfTheSend)
{
    SalesShop &s = writesShop();
    const QString invoice = s.invoice();
    const QString share = u"/invoices/"_s + invoice + u"/share-pdf"_s;
    const auto upload = [&](const char *name, const char *replace, QByteArray bytes) {
        return s.backend
            .form(share,
                { { u"label"_s, QString::fromLatin1(name) },
                    { u"replace"_s, QString::fromLatin1(replace) } },
                { pdfPart(name, std::move(bytes)) }, s.ann)
            .status;
    };
    EXPECT_EQ(upload("stale.pdf", "0", "%PDF-1.4 stale"), 201);
    EXPECT_EQ(upload("quote.pdf", "1", "%PDF-1.4 quote"), 201);
    EXPECT_EQ(upload("receipt.pdf", "0", "%PDF-1.4 receipt"), 201);
    EXPECT_EQ(upload("fake.pdf", "0", "<html>not a pdf</html>"), 422);

    const auto attachmentsOfSend = [&](bool shared) {
        const Reply sent = s.backend.json("POST", u"/invoices/"_s + invoice + u"/resend"_s,
            Json { { "email", "client@example.com" }, { "use_shared_pdfs", shared } }, s.ann);
        EXPECT_EQ(sent.status, 200) << sent.bytes.toStdString();
        const Json logs = s.backend.get(u"/email-logs?per_page=100"_s, s.ann).data();
        return logs.back().value("metadata", Json::object()).value("attachments", Json::array());
    };
    const Json shared = attachmentsOfSend(true);
    ASSERT_EQ(shared.size(), 2u) << shared.dump();
    EXPECT_EQ(shared[0]["file_name"], "quote.pdf");
    EXPECT_EQ(shared[1]["file_name"], "receipt.pdf");
    const Json own = attachmentsOfSend(false);
    ASSERT_EQ(own.size(), 1u) << own.dump();
    EXPECT_GT(own[0]["size"].get<int>(), 0);
}

struct PdfNameCase {
    const char *name;
    const char *given;
    const char *kept;
};

class InvoiceSharedPdfName : public testing::TestWithParam<PdfNameCase> { };

// The name a PDF is kept and mailed under is the last part of the one given, with nothing in it
// that could climb out of where it is put.
TEST_P(InvoiceSharedPdfName, IsConfined)
{
    const PdfNameCase &c = GetParam();
    SalesShop &s = writesShop();
    const QString invoice = s.invoice();
    const Reply shared = s.backend.form(u"/invoices/"_s + invoice + u"/share-pdf"_s,
        { { u"replace"_s, u"1"_s } }, { pdfPart(c.given) }, s.ann);
    ASSERT_EQ(shared.status, 201) << shared.bytes.toStdString();
    EXPECT_EQ(shared.data()["file_name"], c.kept);
    ASSERT_EQ(
        s.backend
            .json("POST", u"/invoices/"_s + invoice + u"/resend"_s,
                Json { { "email", "client@example.com" }, { "use_shared_pdfs", true } }, s.ann)
            .status,
        200);
    const Json logs = s.backend.get(u"/email-logs?per_page=100"_s, s.ann).data();
    EXPECT_EQ(logs.back()["metadata"]["attachments"][0]["file_name"], c.kept);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceSharedPdfName,
    testing::Values(PdfNameCase { "aPlainName", "Invoice INV-7.pdf", "Invoice INV-7.pdf" },
        PdfNameCase { "parentFolders", "../../../x.pdf", "x.pdf" },
        PdfNameCase { "backslashes", "C:\\temp\\..\\x.pdf", "x.pdf" },
        PdfNameCase { "controlCharacters", "in\tvoi\001ce.pdf", "invoice.pdf" },
        PdfNameCase { "aHiddenName", ".x.pdf", "x.pdf" },
        PdfNameCase { "noExtension", "invoice", "invoice.pdf" },
        PdfNameCase { "nothingLeft", "..", "document.pdf" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
