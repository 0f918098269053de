#include "sales_fixture.h"

#include <QDate>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// A shared shop that invoices its orders on completion, so that the cases invoice them by hand.
SalesShop &invoiceShop()
{
    static SalesShop *shared = [] {
        SalesShop *created = &keptForTheRun(std::make_unique<SalesShop>());
        const std::string company
            = created->backend.get(u"/auth/user"_s, created->ann).data()["user"]["company"]["id"];
        created->backend.json("PUT",
            u"/companies/"_s + QString::fromStdString(company) + u"/settings/invoice"_s,
            Json { { "defer_invoice_until_completion", true } }, created->ann);
        return created;
    }();
    return *shared;
}

std::string thisYear()
{
    return std::to_string(QDate::currentDate().year());
}

TEST(InvoiceNumbers, FollowEachCompanysSequenceAndItsConfiguredStart)
{
    SalesShop s;
    const QString first = s.invoice();
    const QString second = s.invoice();
    s.backend.send("DELETE", u"/invoices/"_s + second, {}, s.ann);
    const QString third = s.invoice();
    const QString bobs
        = idOf(s.backend.json("POST", u"/invoices"_s, Json { { "total", 5 } }, s.bob));
    EXPECT_EQ(s.invoiceRecord(first)["invoice_number"], "INV-" + thisYear() + "-0001");
    EXPECT_EQ(s.invoiceRecord(third)["invoice_number"], "INV-" + thisYear() + "-0003");
    EXPECT_EQ(s.backend.get(u"/invoices/"_s + bobs, s.bob).data()["invoice_number"],
        "INV-" + thisYear() + "-0001");

    ASSERT_EQ(s.backend
                  .json("PUT", u"/companies/"_s + s.companyOf(s.ann),
                      Json { { "invoice_number_start", 500 } }, s.ann)
                  .status,
        200);
    EXPECT_EQ(s.invoiceRecord(s.invoice())["invoice_number"], "INV-" + thisYear() + "-0500");
    EXPECT_EQ(s.invoiceRecord(s.invoice())["invoice_number"], "INV-" + thisYear() + "-0501");
}

TEST(InvoiceNumbers, InvoicesMadeAtOnceNeverShareANumber)
{
    SalesShop s;
    const auto replies = salestest::sendAtOnce(
        s.backend, "POST", u"/invoices"_s, Json { { "total", 10 } }, s.ann, 6);
    std::set<std::string> numbers;
    for (const Reply &reply : replies) {
        ASSERT_EQ(reply.status, 201) << reply.bytes.toStdString();
        numbers.insert(reply.data()["invoice_number"].get<std::string>());
    }
    EXPECT_EQ(numbers.size(), replies.size());
    EXPECT_TRUE(numbers.contains("INV-" + thisYear() + "-0006"));
}

struct CreateCase {
    const char *name;
    Json body;
    int status;
    const char *field; // refused field, "" on success
};

class InvoiceCreation : public testing::TestWithParam<CreateCase> { };

TEST_P(InvoiceCreation, StoresTheInvoiceWithWhatIsPaidAndDueOrRefusesTheField)
{
    const CreateCase &c = GetParam();
    SalesShop &s = invoiceShop();
    Json body = c.body;
    if (body.value("client_id", Json()) == "bobs")
        body["client_id"]
            = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "B" } }, s.bob))
                  .toStdString();
    const Reply reply = s.backend.json("POST", u"/invoices"_s, body, s.ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    if (c.status != 201) {
        EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
        return;
    }
    const Json invoice = s.invoiceRecord(idOf(reply));
    EXPECT_EQ(invoice["total_paid"], 0.0) << "what is paid comes from payments only";
    EXPECT_EQ(invoice["balance_due"], c.body.value("total", 0.0));
    EXPECT_EQ(invoice["status"], c.body.value("status", std::string("draft")));
    EXPECT_TRUE(invoice["invoice_number"].get<std::string>().starts_with("INV-"));
    const std::string issued = invoice["issue_date"];
    EXPECT_EQ(invoice["due_date"],
        QDate::fromString(QString::fromStdString(issued), Qt::ISODate)
            .addDays(30)
            .toString(Qt::ISODate)
            .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceCreation,
    testing::Values(CreateCase { "draftByDefault", Json { { "total", 250.5 } }, 201, "" },
        CreateCase { "issued", Json { { "status", "sent" }, { "total", 100 } }, 201, "" },
        CreateCase { "clientClaimsItIsPaid",
            Json { { "total", 100 }, { "total_paid", 100 }, { "balance_due", 0 } }, 422,
            "total_paid" },
        CreateCase {
            "createdAsPaid", Json { { "status", "paid" }, { "total", 100 } }, 422, "status" },
        CreateCase { "negativeTotal", Json { { "total", -1 } }, 422, "total" },
        CreateCase { "totalAsObject", Json { { "total", Json { { "a", 1 } } } }, 422, "total" },
        CreateCase { "lineWithoutDescription",
            Json { { "line_items", Json::array({ Json { { "total", 5 } } }) } }, 422,
            "line_items.0.description" },
        CreateCase { "impossibleDueDate", Json { { "due_date", "2026-13-01" } }, 422, "due_date" },
        CreateCase { "unknownClient", Json { { "client_id", "999999" } }, 422, "client_id" },
        CreateCase { "anotherCompanysClient", Json { { "client_id", "bobs" } }, 422, "client_id" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InvoiceChanges, KeepWhatOnlyTheServerSetsAndActivateOnlyADraft)
{
    SalesShop &s = invoiceShop();
    const QString id = s.invoice(Json { { "status", "draft" }, { "total", 800 } });
    const QString path = u"/invoices/"_s + id;
    const Json before = s.invoiceRecord(id);
    EXPECT_EQ(s.backend.json("PUT", path, Json { { "total_paid", 800 } }, s.ann).status, 422)
        << "what is paid follows the payments";
    const Reply changed = s.backend.json("PUT", path,
        Json { { "notes", "Thanks" }, { "invoice_number", "X-1" }, { "total", 900 } }, s.ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_EQ(changed.data()["notes"], "Thanks");
    EXPECT_EQ(changed.data()["total_paid"], 0.0);
    EXPECT_EQ(changed.data()["balance_due"], 900.0);
    EXPECT_EQ(changed.data()["invoice_number"], before["invoice_number"]);
    EXPECT_EQ(s.backend.json("PUT", path, Json { { "status", "paid" } }, s.ann).status, 422);

    const Reply activated = s.backend.send("POST", path + u"/activate"_s, {}, s.ann);
    ASSERT_EQ(activated.status, 200);
    EXPECT_EQ(activated.data()["status"], "sent");
    EXPECT_EQ(s.backend.send("POST", path + u"/activate"_s, {}, s.ann).status, 422);

    ASSERT_EQ(s.pay(id, 300).status, 201);
    EXPECT_EQ(s.backend.json("PUT", path, Json { { "total", 200 } }, s.ann).status, 422)
        << "the total cannot fall below what was paid";
    EXPECT_EQ(s.invoiceRecord(id)["total"], 900);
}

struct CancelCase {
    const char *name;
    double paid; // recorded on the invoice of 1000 before it is cancelled
    double refunded; // of that payment
    int status;
};

class InvoiceCancelling : public testing::TestWithParam<CancelCase> { };

// An invoice with money on it is not cancelled: the payments are refunded or moved first.
TEST_P(InvoiceCancelling, NeedsNoMoneyOnTheInvoice)
{
    const CancelCase &c = GetParam();
    SalesShop &s = invoiceShop();
    const QString id = s.invoice();
    if (c.paid > 0) {
        const QString payment = idOf(s.pay(id, c.paid));
        if (c.refunded > 0)
            ASSERT_EQ(s.backend
                          .json("POST", u"/payments/"_s + payment + u"/refund"_s,
                              Json { { "amount", c.refunded } }, s.ann)
                          .status,
                200);
    }
    const std::string before = s.invoiceRecord(id)["status"];

    const Reply reply
        = s.backend.json("PUT", u"/invoices/"_s + id, Json { { "status", "cancelled" } }, s.ann);

    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    EXPECT_EQ(s.invoiceRecord(id)["status"], c.status == 200 ? "cancelled" : before);
    if (c.status == 409)
        EXPECT_EQ(reply.json.value("error_code", Json()), "invoice_has_payments");
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceCancelling,
    testing::Values(CancelCase { "unpaid", 0, 0, 200 }, CancelCase { "partlyPaid", 400, 0, 409 },
        CancelCase { "paidInFull", 1000, 0, 409 }, CancelCase { "partlyRefunded", 400, 100, 409 },
        CancelCase { "refundedInFull", 400, 400, 200 }),
    [](const auto &info) { return std::string(info.param.name); });

struct FromOrderCase {
    const char *name;
    std::vector<const char *> modes; // invoices asked for, one after another
    int lastStatus;
    const char *lastType; // invoice_type of the last reply's invoice
    double lastTotal;
    int existing; // which reply made the invoice a refusal names, or -1
};

class InvoiceFromOrder : public testing::TestWithParam<FromOrderCase> { };

TEST_P(InvoiceFromOrder, InvoicesTheOrderOnceInFullOrDepositFirst)
{
    const FromOrderCase &c = GetParam();
    SalesShop &s = invoiceShop();
    const QString orderId = s.order(Json { { "total", 1000 }, { "subtotal", 1000 },
                                        { "line_items",
                                            Json::array({ Json { { "name", "Top" }, { "qty", 2 },
                                                { "unit_price", 500 }, { "total", 1000 } } }) } },
        Json { { "payment_terms", "net_30" }, { "deposit_required", true },
            { "deposit_percentage", 25 } });
    const QString path = u"/invoices/from-order/"_s + orderId;
    std::vector<Reply> replies;
    for (const char *mode : c.modes)
        replies.push_back(s.backend.json("POST", path, Json { { "mode", mode } }, s.ann));
    const Reply &last = replies.back();
    ASSERT_EQ(last.status, c.lastStatus) << last.bytes.toStdString();
    const Json invoice = c.lastStatus == 201 ? last.data() : last.json.value("invoice", Json());
    if (c.existing >= 0) {
        EXPECT_EQ(last.json["error"], "Invoice already exists for this order");
        EXPECT_EQ(invoice["id"], replies[std::size_t(c.existing)].data()["id"]);
    }
    if (*c.lastType) {
        EXPECT_EQ(invoice["invoice_type"], c.lastType);
        EXPECT_EQ(invoice["total"], c.lastTotal);
        EXPECT_EQ(invoice["order_id"], orderId.toStdString());
    }
    std::size_t made = 0;
    for (const Reply &reply : replies)
        made += reply.status == 201;
    EXPECT_EQ(s.backend.get(u"/invoices?order_id="_s + orderId, s.ann).data().size(), made);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceFromOrder,
    testing::Values(FromOrderCase { "full", { "full" }, 201, "full", 1000, -1 },
        FromOrderCase { "fullTwice", { "full", "full" }, 422, "full", 1000, 0 },
        FromOrderCase { "depositFirst", { "deposit_first" }, 201, "deposit", 250, -1 },
        FromOrderCase { "depositThenTheRest", { "deposit_first", "full" }, 201, "final", 750, -1 },
        FromOrderCase {
            "depositTwice", { "deposit_first", "deposit_first" }, 422, "deposit", 250, 0 },
        FromOrderCase { "afterTheRest", { "deposit_first", "full", "full" }, 422, "final", 750, 1 },
        FromOrderCase { "depositAfterFull", { "full", "deposit_first" }, 422, "full", 1000, 0 },
        FromOrderCase { "unknownMode", { "half" }, 422, "", 0, -1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InvoiceFromOrderPayments, PaymentsTakenOnTheOrderCountOnItsInvoice)
{
    SalesShop &s = invoiceShop();
    const QString orderId = s.order(Json { { "total", 1000 } });
    s.backend.json("POST", u"/orders/"_s + orderId + u"/record-payment"_s,
        Json { { "amount", 400 }, { "method", "cash" } }, s.ann);
    const Reply made = s.backend.json(
        "POST", u"/invoices/from-order/"_s + orderId, Json { { "mode", "full" } }, s.ann);
    ASSERT_EQ(made.status, 201);
    EXPECT_EQ(made.data()["total_paid"], 400.0);
    EXPECT_EQ(made.data()["balance_due"], 600.0);
    EXPECT_EQ(made.data()["status"], "partially_paid");
    const Json payments
        = s.backend.get(u"/invoices/"_s + idOf(made) + u"/payments"_s, s.ann).data();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["amount"], 400.0);

    const QString cancelled = s.order(Json { { "total", 10 } });
    s.backend.json("POST", u"/orders/"_s + cancelled + u"/cancel"_s, Json::object(), s.ann);
    EXPECT_EQ(s.backend
                  .json("POST", u"/invoices/from-order/"_s + cancelled, Json { { "mode", "full" } },
                      s.ann)
                  .status,
        422);
}

TEST(InvoiceLists, OverdueAndUnpaidFollowDueDatesAndPayments)
{
    SalesShop s;
    const QString late
        = s.invoice(Json { { "due_date", "2020-01-31" }, { "issue_date", "2020-01-01" } });
    const QString due = s.invoice(Json { { "due_date", "2099-01-31" } });
    const QString paid = s.invoice(Json { { "due_date", "2020-01-31" }, { "total", 50 } });
    s.pay(paid, 50);
    s.invoice(Json { { "status", "draft" }, { "due_date", "2020-01-31" } });
    const QString partly = s.invoice(Json { { "due_date", "2020-02-28" }, { "total", 80 } });
    s.pay(partly, 30);

    auto ids = [&s](const QString &query) {
        std::vector<std::string> found;
        for (const Json &invoice : s.backend.get(u"/invoices"_s + query, s.ann).data())
            found.push_back(invoice["id"]);
        return found;
    };
    EXPECT_EQ(ids(u"?overdue=true"_s),
        (std::vector<std::string> { late.toStdString(), partly.toStdString() }));
    EXPECT_EQ(ids(u"?unpaid=true"_s),
        (std::vector<std::string> { late.toStdString(), due.toStdString(), partly.toStdString() }));
    EXPECT_EQ(ids(u"?status=paid"_s), (std::vector<std::string> { paid.toStdString() }));
    EXPECT_EQ(s.backend.get(u"/invoices?unpaid=true"_s, s.bob).data().size(), 0u);

    const Json stats = s.backend.get(u"/invoices/stats"_s, s.ann).data();
    EXPECT_EQ(stats["total_invoices"], 5);
    EXPECT_EQ(stats["total"], 3130.0);
    EXPECT_EQ(stats["by_status"]["paid"]["count"], 1);
    EXPECT_EQ(stats["by_status"]["draft"]["count"], 1);
    EXPECT_EQ(stats["by_status"]["partially_paid"]["amount"], 80.0);
    EXPECT_EQ(stats["by_status"]["outstanding"]["count"], 3);
    EXPECT_EQ(stats["by_status"]["outstanding"]["amount"], 2050.0);
    EXPECT_EQ(stats["by_status"]["overdue"]["amount"], 1050.0);
    EXPECT_EQ(s.backend.get(u"/invoices/stats?date_from=2020-01-01&date_to=2020-12-31"_s, s.ann)
                  .data()["total_invoices"],
        1);
}

// An invoice's list row and page name its project as the project is now: its title, code and
// the stage it has moved to; an invoice of no project names none.
TEST(InvoiceLists, NameTheProjectAndTheStageItIsInNow)
{
    SalesShop s;
    const QString project = s.project();
    s.backend.json("PUT", u"/projects/"_s + project, Json { { "code", "K-7" } }, s.ann);
    const QString billed = s.invoice(Json { { "project_id", project.toStdString() } });
    const QString loose = s.invoice();
    const Json stages = s.backend.get(u"/kanban-stages"_s, s.ann).data();
    ASSERT_GE(stages.size(), 2u);
    const std::string later = stages[1]["slug"];
    ASSERT_EQ(s.backend
                  .json("PATCH", u"/projects/"_s + project + u"/stage"_s,
                      Json { { "stage", later } }, s.ann)
                  .status,
        200);

    auto shown = [&s](const QString &query, const QString &id) {
        for (const Json &invoice : s.backend.get(u"/invoices"_s + query, s.ann).data()) {
            if (invoice["id"] == id.toStdString())
                return invoice;
        }
        return Json();
    };
    for (const Json &invoice :
        { shown(u""_s, billed), shown(u"?unpaid=true"_s, billed), s.invoiceRecord(billed) }) {
        ASSERT_TRUE(invoice.is_object());
        EXPECT_EQ(invoice["project_name"], "Kitchen");
        EXPECT_EQ(invoice["project_code"], "K-7");
        EXPECT_EQ(invoice["project_kanban_stage"]["slug"], later);
        EXPECT_EQ(invoice["project_kanban_stage"]["name"], stages[1]["name"]);
    }
    for (const Json &invoice : { shown(u""_s, loose), s.invoiceRecord(loose) }) {
        EXPECT_TRUE(invoice["project_name"].is_null());
        EXPECT_TRUE(invoice["project_kanban_stage"].is_null());
    }
}

struct PaymentLinkCase {
    const char *name;
    Json body;
    int status;
    const char *field; // the field refused, "" on success
};

class PaymentLinkRequest : public testing::TestWithParam<PaymentLinkCase> { };

// The project's client is billed a sent invoice of the amount; no online link is promised.
TEST_P(PaymentLinkRequest, IssuesAnInvoiceForTheProjectsClient)
{
    const PaymentLinkCase &c = GetParam();
    SalesShop &s = invoiceShop();
    const std::string client
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, s.ann).data()["id"];
    const QString project = idOf(s.backend.json(
        "POST", u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", client } }, s.ann));
    const Reply reply = s.backend.json(
        "POST", u"/projects/"_s + project + u"/send-payment-link"_s, c.body, s.ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json listed = s.backend.get(u"/invoices?project_id="_s + project, s.ann).data();
    if (*c.field) {
        EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
        EXPECT_EQ(listed.size(), 0u);
        return;
    }
    const Json data = reply.data();
    EXPECT_EQ(data["email_sent"], false);
    EXPECT_FALSE(data.contains("pay_link"));
    const Json stored = s.invoiceRecord(QString::fromStdString(data["invoice"]["id"]));
    EXPECT_EQ(stored["status"], "sent");
    EXPECT_EQ(stored["client_id"], client);
    EXPECT_EQ(stored["total"], c.body["amount"]);
    EXPECT_EQ(stored["balance_due"], c.body["amount"]);
    EXPECT_EQ(listed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backend, PaymentLinkRequest,
    testing::Values(PaymentLinkCase { "amount", Json { { "amount", 250.5 } }, 200, "" },
        PaymentLinkCase { "described",
            Json { { "amount", 99.0 }, { "description", "Second instalment" } }, 200, "" },
        PaymentLinkCase { "zero", Json { { "amount", 0 } }, 422, "amount" },
        PaymentLinkCase { "missing", Json::object(), 422, "amount" }),
    [](const auto &info) { return std::string(info.param.name); });

struct ForeignInvoiceCase {
    const char *name;
    const char *method;
    const char *path; // "{invoice}" and "{order}" stand for Ann's records
    Json body;
};

class InvoiceOfAnotherCompany : public testing::TestWithParam<ForeignInvoiceCase> { };

TEST_P(InvoiceOfAnotherCompany, IsAbsentAndStaysUnchanged)
{
    const ForeignInvoiceCase &c = GetParam();
    SalesShop &s = invoiceShop();
    const QString orderId = s.order(Json { { "total", 300 } });
    const QString invoiceId = s.invoice(Json { { "status", "draft" } });
    const Json before = s.invoiceRecord(invoiceId);
    const QString path = QString::fromUtf8(c.path)
                             .replace(u"{invoice}"_s, invoiceId)
                             .replace(u"{order}"_s, orderId);
    const Reply reply = s.backend.json(c.method, path, c.body, s.bob);
    EXPECT_EQ(reply.status, 404) << reply.bytes.toStdString();
    EXPECT_EQ(s.invoiceRecord(invoiceId), before);
    EXPECT_EQ(s.backend.get(u"/invoices?order_id="_s + orderId, s.ann).data().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceOfAnotherCompany,
    testing::Values(ForeignInvoiceCase { "read", "GET", "/invoices/{invoice}", Json::object() },
        ForeignInvoiceCase { "change", "PUT", "/invoices/{invoice}", Json { { "notes", "x" } } },
        ForeignInvoiceCase { "activate", "POST", "/invoices/{invoice}/activate", Json::object() },
        ForeignInvoiceCase { "payments", "GET", "/invoices/{invoice}/payments", Json::object() },
        ForeignInvoiceCase {
            "fromOrder", "POST", "/invoices/from-order/{order}", Json { { "mode", "full" } } },
        ForeignInvoiceCase { "delete", "DELETE", "/invoices/{invoice}", Json::object() }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

struct StatsCurrencyCase {
    const char *name;
    const char *companyCurrency; // none: the pricing settings name no currency
    // Of the figures: 1,234.56 and 99.99 in dollars (0.99 paid), 1,000, 250.50 and 10.01 in euros.
    double total;
    int count;
    double outstanding;
    const char *currency; // the figures are in
};

class InvoiceStatsCurrency : public testing::TestWithParam<StatsCurrencyCase> { };

// Euros and dollars added together are no amount of either: the tiles count the company's own.
TEST_P(InvoiceStatsCurrency, SumOnlyTheCompanysCurrency)
{
    const StatsCurrencyCase &c = GetParam();
    SalesShop s;
    if (c.companyCurrency)
        ASSERT_EQ(s.backend
                      .json("PUT", u"/companies/"_s + s.companyOf(s.ann) + u"/settings/pricing"_s,
                          Json { { "currency", c.companyCurrency } }, s.ann)
                      .status,
            200);
    s.invoice(Json { { "total", 1234.56 }, { "currency", "USD" } });
    const QString dollars = s.invoice(Json { { "total", 99.99 }, { "currency", "USD" } });
    s.pay(dollars, 0.99);
    for (const double total : { 1000.0, 250.5, 10.01 })
        s.invoice(Json { { "total", total }, { "currency", "EUR" } });
    const Json stats = s.backend.get(u"/invoices/stats"_s, s.ann).data();
    EXPECT_EQ(stats["total"], c.total);
    EXPECT_EQ(stats["total_invoices"], c.count);
    EXPECT_EQ(stats["by_status"]["outstanding"]["amount"], c.outstanding);
    EXPECT_EQ(stats["currency"], c.currency);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceStatsCurrency,
    testing::Values(
        // Without a currency in its settings, the one most of its invoices are written in.
        StatsCurrencyCase { "mostWrittenWithoutSettings", nullptr, 1260.51, 3, 1260.51, "EUR" },
        StatsCurrencyCase { "dollarCompany", "USD", 1334.55, 2, 1333.56, "USD" },
        StatsCurrencyCase { "euroCompany", "EUR", 1260.51, 3, 1260.51, "EUR" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
