/*
 * These tests drive the payments part of the backend over HTTP and check what each write does to
 * the payment and to the invoice it pays. The parameterised suites share one shop, so a case makes
 * its own invoice, and its own project or client where needed, before it writes. They then read
 * the stored records back instead of relying on the reply alone. The statistics test starts a shop
 * of its own because it checks totals over a whole company. The durability test runs two backend
 * processes one after the other on a single data folder, killing the first in the middle of a
 * burst.
 */
#include "sales_fixture.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;
using salestest::BackendProcess;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// The shop is built on the first call and handed out again on later ones, so its records pile up
// from case to case. A test that uses it must look at records it made itself, never at totals of
// the company.
SalesShop &paymentShop()
{
    static SalesShop *shared = &keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// A payment list is posted in order to a new invoice of 1000. The expected status and field belong
// to the last reply, while the totals describe the invoice after the whole list.
struct RecordCase {
    const char *name;
    std::vector<Json> payments; // `amount` and any member to change, one after another
    int lastStatus;
    const char *field; // the field refused, "" on success
    double totalPaid;
    const char *status; // the invoice's status afterwards
};

class PaymentRecording : public testing::TestWithParam<RecordCase> { };

TEST_P(PaymentRecording, SumsThePaymentsIntoTheInvoice)
{
    const RecordCase &c = GetParam();
    SalesShop &s = paymentShop();
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    Reply last;
    // Each payment serves both as the amount and as the members to override. Just the last reply
    // is kept, so an earlier payment that was refused would show up in the totals below.
    for (const Json &payment : c.payments)
        last = s.pay(invoice, payment["amount"], payment);
    ASSERT_EQ(last.status, c.lastStatus) << last.bytes.toStdString();
    if (*c.field) {
        EXPECT_TRUE(last.json["errors"].contains(c.field)) << last.bytes.toStdString();
    }
    // The invoice is read back after refusals too, which shows that a refused payment left the
    // earlier sum alone: after 600, a refused 400.01 must still leave 600 paid and 400 due.
    const Json stored = s.invoiceRecord(invoice);
    EXPECT_EQ(stored["total_paid"], c.totalPaid);
    // The comparison is exact, so for a payment of 400.1 the backend must arrive at the same
    // double as 1000.0 - 400.1.
    EXPECT_EQ(stored["balance_due"], 1000.0 - c.totalPaid);
    EXPECT_EQ(stored["status"], c.status);
    // The payment date of the invoice must be set exactly when it is paid in full. The std::string
    // makes this a comparison of text, not of two pointers.
    EXPECT_EQ(stored["paid_at"].is_null(), std::string(c.status) != "paid");
}

// Builds one payment of the table. The amount is written last, so it wins over an "amount" already
// in `more`, and it is a Json so that a case can pass text such as "400.10" as well as a number.
Json amount(Json value, Json more = Json::object())
{
    more["amount"] = std::move(value);
    return more;
}

// Where a case overrides "invoice_id", the totals still refer to the invoice the test made, which
// therefore stays at 0 and "sent". The names become part of the test names, so they must be unique
// and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentRecording,
    testing::Values(RecordCase { "part", { amount(400) }, 201, "", 400, "partially_paid" },
        RecordCase { "whole", { amount(1000) }, 201, "", 1000, "paid" },
        RecordCase { "inParts", { amount(250.25), amount(749.75) }, 201, "", 1000, "paid" },
        RecordCase { "amountAsText", { amount("400.10") }, 201, "", 400.1, "partially_paid" },
        RecordCase { "pendingCountsNothing", { amount(400, Json { { "status", "pending" } }) }, 201,
            "", 0, "sent" },
        RecordCase { "moreThanTheBalance", { amount(600), amount(400.01) }, 422, "amount", 600,
            "partially_paid" },
        RecordCase { "zero", { amount(0) }, 422, "amount", 0, "sent" },
        RecordCase { "negative", { amount(-20) }, 422, "amount", 0, "sent" },
        RecordCase { "noMethod", { amount(20, Json { { "payment_method", "" } }) }, 422,
            "payment_method", 0, "sent" },
        RecordCase { "noDate", { amount(20, Json { { "payment_date", nullptr } }) }, 422,
            "payment_date", 0, "sent" },
        RecordCase { "unknownStatus", { amount(20, Json { { "status", "refunded" } }) }, 422,
            "status", 0, "sent" },
        RecordCase { "unknownInvoice", { amount(20, Json { { "invoice_id", "999999" } }) }, 422,
            "invoice_id", 0, "sent" }),
    [](const auto &info) { return std::string(info.param.name); });

// The numbers follow from a payment of 600 on an invoice of 1000. Refunding 200 leaves 400
// received, so the payment is "partially_refunded" and the invoice "partially_paid"; refunding the
// full 600 takes the invoice back to "sent".
struct RefundCase {
    const char *name;
    std::vector<Json> refunds; // amounts refunded one after another of a payment of 600
    int lastStatus;
    const char *paymentStatus;
    double totalPaid; // on the invoice of 1000 afterwards
    const char *invoiceStatus;
};

class PaymentRefund : public testing::TestWithParam<RefundCase> { };

TEST_P(PaymentRefund, LowersWhatTheInvoiceHasReceived)
{
    const RefundCase &c = GetParam();
    SalesShop &s = paymentShop();
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    const QString payment = idOf(s.pay(invoice, 600));
    const QString path = u"/payments/"_s + payment + u"/refund"_s;
    Reply last;
    // Refunds add up against the same payment. In "moreThanIsLeft" the first 500 is accepted and
    // leaves 100, so the following 200 is refused and the invoice keeps 100.
    for (const Json &refund : c.refunds)
        last = s.backend.json("POST", path, Json { { "amount", refund } }, s.ann);
    ASSERT_EQ(last.status, c.lastStatus) << last.bytes.toStdString();
    // A successful refund answers with the payment it changed, under the id it already had. A
    // refusal carries no such member, so the check is limited to status 200.
    if (c.lastStatus == 200) {
        EXPECT_EQ(last.data()["payment"]["id"], payment.toStdString());
    }
    // The status comes from a fresh read, not from the refund's reply, so it also proves that a
    // refused refund changed nothing.
    EXPECT_EQ(s.backend.get(u"/payments/"_s + payment, s.ann).data()["status"], c.paymentStatus);
    EXPECT_EQ(s.invoiceRecord(invoice)["total_paid"], c.totalPaid);
    EXPECT_EQ(s.invoiceRecord(invoice)["status"], c.invoiceStatus);
}

// The inner braces list the amounts: { 200 } is a single refund of 200, not a vector of 200
// elements.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentRefund,
    testing::Values(
        RefundCase { "part", { 200 }, 200, "partially_refunded", 400, "partially_paid" },
        RefundCase { "whole", { 600 }, 200, "refunded", 0, "sent" },
        RefundCase { "inTwoParts", { 200, 400 }, 200, "refunded", 0, "sent" },
        RefundCase { "moreThanPaid", { 600.01 }, 422, "completed", 600, "partially_paid" },
        RefundCase {
            "moreThanIsLeft", { 500, 200 }, 422, "partially_refunded", 100, "partially_paid" },
        RefundCase { "zero", { 0 }, 422, "completed", 600, "partially_paid" },
        RefundCase { "afterAWholeRefund", { 600, 1 }, 422, "refunded", 0, "sent" }),
    [](const auto &info) { return std::string(info.param.name); });

// One payment is raised, moved and deleted in turn, and each step starts from the state the one
// before left. The invoices are read after each accepted change because both the one losing the
// payment and the one gaining it must be recomputed.
TEST(PaymentChanges, CorrectingMovingAndDeletingAPaymentResettlesEveryInvoiceConcerned)
{
    SalesShop &s = paymentShop();
    const QString first = s.invoice(Json { { "total", 1000 } });
    const QString second = s.invoice(Json { { "total", 500 } });
    const QString payment = idOf(s.pay(first, 400));
    const QString path = u"/payments/"_s + payment;

    // The payment's own 400 must not count against the balance when it is corrected. Otherwise 600
    // would be the most it could become, and raising it to 1000 would be refused.
    ASSERT_EQ(s.backend.json("PUT", path, Json { { "amount", 1000 } }, s.ann).status, 200);
    EXPECT_EQ(s.invoiceRecord(first)["status"], "paid");
    // One cent over the invoice's total is refused, and the payment stays at 1000 for the next
    // step.
    EXPECT_EQ(s.backend.json("PUT", path, Json { { "amount", 1000.01 } }, s.ann).status, 422);

    // Invoice and amount change in one request and have to be judged together: the payment stands
    // at 1000, which would not fit the second invoice of 500, while 450 does.
    const Reply moved = s.backend.json(
        "PUT", path, Json { { "invoice_id", second.toStdString() }, { "amount", 450 } }, s.ann);
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    EXPECT_EQ(s.invoiceRecord(first)["total_paid"], 0.0);
    EXPECT_EQ(s.invoiceRecord(first)["status"], "sent");
    EXPECT_EQ(s.invoiceRecord(second)["total_paid"], 450.0);

    ASSERT_EQ(s.backend.send("DELETE", path, {}, s.ann).status, 200);
    EXPECT_EQ(s.invoiceRecord(second)["total_paid"], 0.0);
    EXPECT_EQ(s.invoiceRecord(second)["balance_due"], 500.0);
    // The listing must be empty as well, so that the zero total comes from the payment being gone
    // and not merely from a reset sum.
    EXPECT_EQ(s.backend.get(u"/invoices/"_s + second + u"/payments"_s, s.ann).data().size(), 0u);
}

// A payment is in the currency of what it pays; what was received in another currency than the
// company's is counted apart, never added to it.
TEST(PaymentStatistics, SumWhatWasReceivedLessRefundsEachCurrencyApart)
{
    // A shop of its own, because the exact counts below would be upset by payments that other
    // tests leave in the shared one.
    SalesShop s;
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    const Reply paid = s.pay(invoice, 300);
    EXPECT_EQ(paid.data()["currency"], "EUR") << paid.bytes.toStdString();
    const QString kept = idOf(paid);
    // A pending payment raises the number of payments and of pending ones, but adds nothing to the
    // amount received.
    s.pay(invoice, 200, Json { { "status", "pending" } });
    s.backend.json("POST", u"/payments/"_s + kept + u"/refund"_s, Json { { "amount", 50 } }, s.ann);
    const QString reais = s.invoice(Json { { "total", 681 }, { "currency", "BRL" } });
    EXPECT_EQ(s.pay(reais, 100.5).data()["currency"], "BRL");
    // The invoice is in BRL, so naming EUR is refused, and the attempt must not appear in the
    // counts below.
    const Reply otherCurrency = s.pay(reais, 100, Json { { "currency", "EUR" } });
    EXPECT_EQ(otherCurrency.status, 422);
    EXPECT_TRUE(otherCurrency.json["errors"].contains("currency"))
        << otherCurrency.bytes.toStdString();

    const Json stats = s.backend.get(u"/payments/stats"_s, s.ann).data();
    // 300 received less 50 refunded gives 250. The pending 200 is left out, and so is the 100.5 in
    // BRL, which has its own entry in "other_currencies".
    EXPECT_EQ(stats["total_amount"], 250.0);
    EXPECT_EQ(stats["currency"], "EUR");
    EXPECT_EQ(stats["other_currencies"],
        Json::array({ Json { { "currency", "BRL" }, { "payments", 1 }, { "total", 100.5 } } }));
    // The three are the 300, the pending 200 and the 100.5 in BRL. The refund is not a payment of
    // its own and the refused one was never stored.
    EXPECT_EQ(stats["total_payments"], 3);
    EXPECT_EQ(stats["pending_payments"], 1);
    EXPECT_EQ(stats["total_refunded"], 50.0);
    // Bob belongs to another company, so none of these payments may reach his figures.
    EXPECT_EQ(s.backend.get(u"/payments/stats"_s, s.bob).data()["total_payments"], 0);
}

// A stored photo of a check as the company's own upload answered it: "check_photos/<name>".
std::string storedCheckPhoto(SalesShop &s, const QString &token)
{
    // The length is given explicitly so that the file holds these eight bytes without the
    // literal's closing null. The token decides whose company the photo is stored for.
    const Reply stored
        = s.backend.form(u"/storage/upload"_s, { { u"folder"_s, u"check_photos"_s } },
            { { u"file"_s, u"check_1.png"_s, "image/png", QByteArray("\x89PNG\r\n\x1a\n", 8) } },
            token);
    // The upload answers with "path" at the top level of its JSON, not inside "data" as the
    // payment replies do.
    return stored.json["path"].get<std::string>();
}

struct CheckPhotoCase {
    const char *name;
    const char *path; // "{own}" and "{theirs}" stand for a photo stored by Ann's and Bob's company
    int status;
};

class CheckPhotoOfAPayment : public testing::TestWithParam<CheckPhotoCase> { };

// A payment may name a check photo if its path is one that the payer's company stored. The rule is
// tried first when the payment is made and then, for the accepted case, when it is changed.
TEST_P(CheckPhotoOfAPayment, IsAFileTheCompanyStored)
{
    const CheckPhotoCase &c = GetParam();
    SalesShop &s = paymentShop();
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    std::string path = c.path;
    // The placeholders are resolved here because a stored path is not known until the upload has
    // answered. Other paths go to the backend exactly as the table has them.
    if (path == "{own}")
        path = storedCheckPhoto(s, s.ann);
    else if (path == "{theirs}")
        path = storedCheckPhoto(s, s.bob);
    const Reply made = s.pay(invoice, 100, Json { { "check_photo_path", path } });
    ASSERT_EQ(made.status, c.status) << made.bytes.toStdString();
    // A refusal must name the photo's member and must not leave the 100 on the invoice. There is
    // no payment to change afterwards, so the case ends here.
    if (c.status != 201) {
        EXPECT_TRUE(made.json["errors"].contains("check_photo_path"));
        EXPECT_EQ(s.invoiceRecord(invoice)["total_paid"], 0.0);
        return;
    }
    EXPECT_EQ(made.data()["check_photo_path"], path);
    // A later change is held to the same rule.
    const Reply changed = s.backend.json("PUT", u"/payments/"_s + idOf(made),
        Json { { "check_photo_path", storedCheckPhoto(s, s.bob) } }, s.ann);
    EXPECT_EQ(changed.status, 422) << changed.bytes.toStdString();
}

// The refused paths differ in kind: a photo of another company, a name in the right folder that
// was never stored, a path that climbs out of the uploads, and a bare file name without its
// folder.
INSTANTIATE_TEST_SUITE_P(Backend, CheckPhotoOfAPayment,
    testing::Values(CheckPhotoCase { "ownStoredPhoto", "{own}", 201 },
        CheckPhotoCase { "anotherCompanysPhoto", "{theirs}", 422 },
        CheckPhotoCase { "neverStored", "check_photos/0123456789abcdef0123456789abcdef.png", 422 },
        CheckPhotoCase { "outsideTheUploads", "../backend.key", 422 },
        CheckPhotoCase { "noFolder", "check_1.png", 422 }),
    [](const auto &info) { return std::string(info.param.name); });

// Ann owns the invoice and the payment, and Bob sends the request. The status is what he must be
// answered.
struct ForeignPaymentCase {
    const char *name;
    const char *method;
    const char *path; // "{payment}" stands for Ann's payment
    Json body; // "{invoice}" as a value stands for Ann's invoice
    int status;
};

class PaymentOfAnotherCompany : public testing::TestWithParam<ForeignPaymentCase> { };

TEST_P(PaymentOfAnotherCompany, IsOutOfReachAndChangesNothing)
{
    const ForeignPaymentCase &c = GetParam();
    SalesShop &s = paymentShop();
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    const QString payment = idOf(s.pay(invoice, 100));
    // Both records are saved whole before Bob's request, so the comparison afterwards catches a
    // change to whichever member, not just to the amounts.
    const Json invoiceBefore = s.invoiceRecord(invoice);
    const Json paymentBefore = s.backend.get(u"/payments/"_s + payment, s.ann).data();
    Json body = c.body;
    // `value` throws unless the body is a JSON object, which is why cases without members use
    // Json::object() and not a default Json, which is null.
    if (body.value("invoice_id", Json()) == "{invoice}")
        body["invoice_id"] = invoice.toStdString();
    const Reply reply = s.backend.json(
        c.method, QString::fromUtf8(c.path).replace(u"{payment}"_s, payment), body, s.bob);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    EXPECT_EQ(s.invoiceRecord(invoice), invoiceBefore);
    EXPECT_EQ(s.backend.get(u"/payments/"_s + payment, s.ann).data(), paymentBefore);
}

// A payment addressed in the path answers 404, as if it did not exist. An invoice named in the
// body is refused with 422; that body has its amount, method and date filled in, so that the
// refusal is not for one of them being absent.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentOfAnotherCompany,
    testing::Values(
        ForeignPaymentCase { "read", "GET", "/payments/{payment}", Json::object(), 404 },
        ForeignPaymentCase {
            "change", "PUT", "/payments/{payment}", Json { { "amount", 1 } }, 404 },
        ForeignPaymentCase { "delete", "DELETE", "/payments/{payment}", Json::object(), 404 },
        ForeignPaymentCase {
            "refund", "POST", "/payments/{payment}/refund", Json { { "amount", 1 } }, 404 },
        ForeignPaymentCase { "payTheirInvoice", "POST", "/payments",
            Json { { "invoice_id", "{invoice}" }, { "amount", 5 }, { "payment_method", "Cash" },
                { "payment_date", "2026-01-01" } },
            422 }),
    [](const auto &info) { return std::string(info.param.name); });

// Sends `bodies` to /payments from several connections without waiting, and kills the program
// once `before` replies are in; gives every reply that arrived.
std::vector<Reply> paymentsUntilKilled(BackendProcess &backend, const QString &token,
    const std::vector<Json> &bodies, std::size_t before)
{
    // The manager owns the replies it creates, so it has to outlive the waiting and reading below.
    QNetworkAccessManager network;
    std::vector<QNetworkReply *> replies;
    for (const Json &body : bodies) {
        QNetworkRequest request(QUrl(backend.baseUrl() + u"/payments"_s));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // `post` returns at once and the replies advance while the event loop runs, so this loop
        // queues the whole burst before the first answer can be seen.
        replies.push_back(network.post(request, QByteArray::fromStdString(body.dump())));
    }
    auto finished = [&replies] {
        return std::size_t(std::count_if(replies.begin(), replies.end(),
            [](QNetworkReply *reply) { return reply->isFinished(); }));
    };
    testsupport::waitUntil([&] { return finished() >= before; }, std::chrono::seconds(60));
    backend.stop(true);
    // Requests cut off by the kill end with an error, and that counts as finished too. Waiting for
    // them settles each reply before it is read.
    testsupport::waitUntil([&] { return finished() == replies.size(); }, std::chrono::seconds(10));
    std::vector<Reply> arrived;
    for (QNetworkReply *reply : replies) {
        Reply result;
        // Without a response the attribute is unset and converts to 0, which is how the unanswered
        // requests are told apart and left out below.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.bytes = reply->readAll();
        // The last argument turns exceptions off, so an empty or cut-off body gives a discarded
        // value instead of ending the test.
        result.json = Json::parse(result.bytes.begin(), result.bytes.end(), nullptr, false);
        if (result.status != 0)
            arrived.push_back(std::move(result));
        reply->deleteLater();
    }
    return arrived;
}

// Payments the first process answered must be found by the second, and each invoice must agree
// with the payments stored for it. The folder is declared outside the inner block so that it
// outlives the first process, whose scope ends before the second one opens the same data.
TEST(PaymentDurability, AKillDuringABurstLosesNoRecordedPaymentNorBreaksAnInvoiceTotal)
{
    testsupport::TemporaryDataFolder folder;
    QString token;
    std::vector<QString> invoices;
    std::vector<Reply> arrived;
    {
        BackendProcess first(folder.path());
        token = first.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        for (int i = 0; i < 4; ++i) {
            invoices.push_back(idOf(first.json("POST", u"/invoices"_s,
                Json { { "status", "sent" }, { "total", 1000000 } }, token)));
        }
        std::vector<Json> bodies;
        // The 400 payments go round the 4 invoices, 100 to each, with amounts from 1.00 to 1.06.
        // An invoice thus receives at most 106 of its 1000000, and no payment is refused for
        // exceeding the balance.
        for (int i = 0; i < 400; ++i) {
            bodies.push_back(
                Json { { "invoice_id", invoices[std::size_t(i) % invoices.size()].toStdString() },
                    { "amount", 1 + (i % 7) * 0.01 }, { "payment_method", "Cash" },
                    { "payment_date", "2026-02-02" },
                    { "reference_number", "burst-" + std::to_string(i) } });
        }
        arrived = paymentsUntilKilled(first, token, bodies, 60);
    }
    // Fewer than 60 would mean that the wait ran out before the kill, and the checks below would
    // then prove little.
    ASSERT_GE(arrived.size(), 60u);

    // The token was issued by the first process, so these reads also need sign-ins to survive the
    // restart.
    BackendProcess second(folder.path());
    std::map<std::string, Json> stored;
    for (const QString &invoice : invoices) {
        double sum = 0;
        for (const Json &payment :
            second.get(u"/invoices/"_s + invoice + u"/payments"_s, token).data()) {
            stored[payment["id"]] = payment;
            sum += payment["amount"].get<double>();
        }
        const Json record = second.get(u"/invoices/"_s + invoice, token).data();
        // Adding amounts such as 1.01 in binary leaves tiny rounding errors that depend on the
        // order, hence the tolerance, which is far below a cent.
        EXPECT_NEAR(record["total_paid"].get<double>(), sum, 1e-6)
            << "invoice " << invoice.toStdString();
        EXPECT_NEAR(record["balance_due"].get<double>(), 1000000 - sum, 1e-6);
    }
    // The check runs one way: an answered payment must be stored, but a stored one may lack an
    // answer, since the kill can fall between the write and its reply.
    for (const Reply &reply : arrived) {
        ASSERT_EQ(reply.status, 201) << reply.bytes.toStdString();
        const std::string id = reply.json["data"]["id"];
        // This must stop the test before the next line, where operator[] would insert an empty
        // record for an id that is not there.
        ASSERT_TRUE(stored.contains(id)) << "payment " << id << " was answered but is gone";
        EXPECT_EQ(stored[id]["reference_number"], reply.json["data"]["reference_number"]);
    }
}

} // namespace

// One entry in `pageSizes` means one page requested. An expected size of 0 still requests the page
// and checks that it is empty.
struct ListCase {
    const char *name;
    const char *query; // "{project}" and "{client}" stand for the fixture's records
    int lastPage;
    std::vector<int> pageSizes; // the payments of page 1, 2, ...
};

class PaymentList : public testing::TestWithParam<ListCase> { };

// Three payments of a project of their own (one of them pending) and one of a client of its own.
TEST_P(PaymentList, PagesThePaymentsOfAStatusProjectOrClient)
{
    const ListCase &c = GetParam();
    SalesShop &s = paymentShop();
    // A new project and client for each case keep the filtered lists free of the payments other
    // cases left in the shared shop.
    const QString project = s.project();
    const QString client
        = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Ada Lee" } }, s.ann));
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    for (const char *status : { "completed", "pending", "completed" })
        s.pay(invoice, 10, Json { { "project_id", project.toStdString() }, { "status", status } });
    s.pay(invoice, 10, Json { { "client_id", client.toStdString() } });
    const QString query = QString::fromUtf8(c.query)
                              .replace(u"{project}"_s, project)
                              .replace(u"{client}"_s, client);
    // Pages count from 1, hence page + 1. With three payments and per_page=2, page 1 holds 2 and
    // page 2 holds 1, and both must report 2 as the last page.
    for (std::size_t page = 0; page < c.pageSizes.size(); ++page) {
        const Reply reply = s.backend.get(
            u"/payments?"_s + query + u"&page="_s + QString::number(page + 1), s.ann);
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
        EXPECT_EQ(reply.json["meta"]["last_page"], c.lastPage);
        EXPECT_EQ(int(reply.json["data"].size()), c.pageSizes[page]) << "page " << page + 1;
    }
}

// A filter that matches nothing still answers 200 with last_page 1, not 0, as
// "refundedOfTheProject" checks.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentList,
    testing::Values(ListCase { "projectInPages", "project_id={project}&per_page=2", 2, { 2, 1 } },
        ListCase { "pendingOfTheProject", "project_id={project}&status=pending", 1, { 1 } },
        ListCase { "completedOfTheProject", "project_id={project}&status=completed", 1, { 2 } },
        ListCase { "ofTheClient", "client_id={client}", 1, { 1 } },
        ListCase { "refundedOfTheProject", "project_id={project}&status=refunded", 1, { 0 } }),
    [](const auto &info) { return std::string(info.param.name); });
