// One kitchen sold and paid, taken through every write the stand-in's description says changes
// orders, invoices, payments or quotes: first the doors that move its money on purpose (each
// with the answer it must get), then every other such door as the description lists it, so a
// new route is met too, and last the two supersedes that end the job. After each door the job's
// money statement holds.

#include "billing/money_statement.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace jobmoneydoorstest {

// The records of the job the walk takes through the doors.
struct Job {
    SalesShop shop;
    QString project;
    QString firstQuote;
    QString quote;
    QString order;
    QString invoice;
    QString payment; // the last one recorded

    Json read(const QString &path) { return shop.backend.get(path, shop.ann).data(); }
    Json list(const char *collection)
    {
        return read(u"/"_s + QLatin1StringView(collection) + u"?per_page=100"_s);
    }
    double owed() { return read(u"/orders/"_s + order)["balance_due"].get<double>(); }

    // The id a path's record word stands for; a record the job has none of is "0".
    QString idFor(const QString &word) const
    {
        const std::map<QString, QString> ids { { u"quotes"_s, quote }, { u"orders"_s, order },
            { u"invoices"_s, invoice }, { u"payments"_s, payment }, { u"projects"_s, project } };
        const auto found = ids.find(word);
        return found == ids.end() || found->second.isEmpty() ? u"0"_s : found->second;
    }

    // A path of the description with the job's ids in it.
    QString filled(const std::string &door) const
    {
        QString path = QString::fromStdString(door);
        const QStringList words = path.split(u'/', Qt::SkipEmptyParts);
        QString word = words.value(0) == u"trash" ? words.value(1) : words.value(0);
        // "/orders/from-quote/{id}" names the quote, "/invoices/from-order/{id}" the order.
        if (const qsizetype at = words.indexOf(u"{id}"_s);
            at > 0 && words[at - 1].startsWith(u"from-"))
            word = words[at - 1].mid(5) + u's';
        path.replace(u"{id}"_s, idFor(word)).replace(u"{quote}"_s, quote);
        path.replace(u"{collection}"_s, u"notes"_s);
        static const QRegularExpression other(u"\\{[a-z_]+\\}"_s);
        return path.replace(other, u"1"_s);
    }

    // A new quote of the kitchen's project, sent, for `total` at 8.25 % tax.
    QString newQuote(double unitPrice)
    {
        return shop.quote(Json { { "project_id", project.toStdString() }, { "currency", "USD" },
            { "status", "sent" },
            { "line_items",
                Json::array({ Json { { "name", "Tall pantry" }, { "qty", 2 },
                    { "unit_price", unitPrice }, { "tax_rate", 8.25 } } }) } });
    }
};

// A door walked on purpose: what it sends and the answer it must get.
struct Step {
    const char *what;
    QByteArray method;
    std::string door; // as the description names it
    std::function<Json(Job &)> body;
    int status; // 0 for a door whose answer is its own
    std::function<void(Job &)> before = {};
    std::function<void(Job &, const Reply &)> after = {};
};

Json cash(double amount)
{
    return Json { { "amount", amount }, { "payment_method", "cash" },
        { "payment_date", "2027-01-04" } };
}

Json paymentOn(Job &job, const char *key, double amount, bool deposit = false)
{
    Json body = cash(amount);
    body[key] = (std::string_view(key) == "quote_id" ? job.quote
            : std::string_view(key) == "order_id"    ? job.order
                                                     : job.invoice)
                    .toStdString();
    if (deposit)
        body["is_deposit"] = true;
    return body;
}

void keepPayment(Job &job, const Reply &reply)
{
    job.payment = idOf(reply);
}

std::vector<Step> moneySteps()
{
    return {
        { "a deposit before the order", "POST", "/quotes/{id}/record-deposit",
            [](Job &) { return cash(200); }, 200 },
        { "the order, whose draft invoice takes the deposit", "POST", "/orders/from-quote/{id}",
            [](Job &) { return Json::object(); }, 201, {},
            [](Job &job, const Reply &reply) {
                job.order = idOf(reply);
                job.invoice
                    = QString::fromStdString(reply.json["invoice"]["id"].get<std::string>());
            } },
        { "the draft invoice paid on its own", "POST", "/payments",
            [](Job &job) { return paymentOn(job, "invoice_id", 500.35); }, 201, {}, keepPayment },
        { "the rest of the deposit, which the invoice's payment covered", "POST",
            "/quotes/{id}/record-deposit", [](Job &) { return cash(100); }, 422 },
        { "the rest on the order", "POST", "/orders/{id}/record-payment",
            [](Job &job) {
                return Json { { "method", "cash" }, { "amount", job.owed() } };
            },
            200 },
        { "more on the order paid in full", "POST", "/orders/{id}/record-payment",
            [](Job &) {
                return Json { { "method", "cash" }, { "amount", 100 } };
            },
            422 },
        { "a deposit on the job paid in full", "POST", "/quotes/{id}/record-deposit",
            [](Job &) { return cash(100); }, 422 },
        { "a payment by quote", "POST", "/payments",
            [](Job &job) { return paymentOn(job, "quote_id", 5000, true); }, 422 },
        { "a payment by order", "POST", "/payments",
            [](Job &job) { return paymentOn(job, "order_id", 3000); }, 422 },
        { "a payment by invoice", "POST", "/payments",
            [](Job &job) { return paymentOn(job, "invoice_id", 100); }, 422 },
        { "a payment made larger", "PUT", "/payments/{id}",
            [](Job &) {
                return Json { { "amount", 1500.35 } };
            },
            422 },
        { "the paid order cancelled", "POST", "/orders/{id}/cancel",
            [](Job &) { return Json::object(); }, 409 },
        { "the paid order deleted", "DELETE", "/orders/{id}", [](Job &) { return Json(); }, 409 },
        { "the paid invoice deleted", "DELETE", "/invoices/{id}", [](Job &) { return Json(); },
            409 },
        { "a second order made by hand for the quote", "POST", "/orders",
            [](Job &job) {
                return Json { { "quote_id", job.quote.toStdString() }, { "total", 10 } };
            },
            422 },
        { "a part refunded", "POST", "/payments/{id}/refund",
            [](Job &) {
                return Json { { "amount", 50 } };
            },
            200 },
        { "what it left paid by quote", "POST", "/payments",
            [](Job &job) { return paymentOn(job, "quote_id", 50, true); }, 201, {}, keepPayment },
        { "that payment deleted", "DELETE", "/payments/{id}", [](Job &) { return Json(); }, 200 },
        { "the job paid again on the order", "POST", "/orders/{id}/record-payment",
            [](Job &) {
                return Json { { "method", "cash" }, { "amount", 50 } };
            },
            200 },
        { "the deleted payment restored over it", "POST", "/trash/payments/{id}/restore",
            [](Job &) { return Json(); }, 422 },
    };
}

// The ends of the job: a smaller quote accepted over it with its money carried, which the new
// order holds with the excess as credit; then another with the money refunded; then the first
// quote deleted.
std::vector<Step> endingSteps()
{
    return {
        { "a smaller quote over it, the money carried", "POST", "/quotes/{id}/mark-accepted",
            [](Job &) {
                return Json { { "confirm_supersede", true }, { "payment_action", "carry_over" } };
            },
            200, [](Job &job) { job.quote = job.newQuote(187.5); } },
        { "its order, holding the carried money", "POST", "/orders/from-quote/{id}",
            [](Job &) { return Json::object(); }, 201, {},
            [](Job &job, const Reply &reply) {
                job.order = idOf(reply);
                // Paid more than its total, the client's credit is on the order.
                EXPECT_GT(job.read(u"/orders/"_s + job.order)["credit_amount"].get<double>(), 0);
            } },
        { "another quote over it, the money refunded", "POST", "/quotes/{id}/mark-accepted",
            [](Job &) {
                return Json { { "confirm_supersede", true }, { "payment_action", "refund" } };
            },
            200, [](Job &job) { job.quote = job.newQuote(2400.75); } },
        { "the first quote deleted", "DELETE", "/quotes/{id}", [](Job &) { return Json(); }, 200,
            [](Job &job) { job.quote = job.firstQuote; } },
    };
}

// The description's writes that change what the job's money is kept in.
std::vector<std::pair<std::string, std::string>> moneyDoors(Job &job)
{
    const Reply described = job.shop.backend.get(u"/openapi.json"_s, {});
    std::vector<std::pair<std::string, std::string>> doors;
    for (const auto &[path, item] : described.json["paths"].items()) {
        for (const auto &[method, operation] : item.items()) {
            const Json changes = operation.value("x-changes", Json::array());
            if (method == "get" || !changes.is_array())
                continue;
            for (const char *kept : { "orders", "invoices", "payments", "quotes" }) {
                if (std::ranges::find(changes, Json(kept)) != changes.end()) {
                    doors.emplace_back(
                        QByteArray::fromStdString(method).toUpper().toStdString(), path);
                    break;
                }
            }
        }
    }
    return doors;
}

void walk(Job &job, const Step &step)
{
    if (step.before)
        step.before(job);
    const Json body = step.body(job);
    const QString path = job.filled(step.door);
    const Reply reply = body.is_null()
        ? job.shop.backend.send(step.method, path, {}, job.shop.ann)
        : job.shop.backend.json(step.method, path, body, job.shop.ann);
    if (step.status != 0)
        EXPECT_EQ(reply.status, step.status)
            << step.what << ": " << step.method.toStdString() << ' ' << path.toStdString() << ' '
            << reply.bytes.toStdString();
    if (step.after && reply.status == step.status)
        step.after(job, reply);
    moneystatement::expectStatementHolds(job.shop.backend, job.shop.ann, step.what);
}

TEST(JobMoney, AddsUpThroughEveryDoorToIt)
{
    Job job;
    job.project = job.shop.project();
    job.firstQuote = job.quote
        = job.shop.quote(Json { { "project_id", job.project.toStdString() }, { "currency", "USD" },
            { "status", "sent" }, { "deposit_required", true }, { "deposit_amount", 300 },
            { "line_items",
                Json::array({ Json { { "name", "Base 24" }, { "qty", 2 }, { "unit_price", 450 },
                                  { "tax_rate", 8.25 } },
                    Json { { "name", "Wall 30" }, { "qty", 3 }, { "unit_price", 189.99 },
                        { "tax_rate", 8.25 } } }) } });
    ASSERT_EQ(job.shop.quoteAction(job.quote, "mark-accepted").status, 200);

    std::set<std::pair<std::string, std::string>> walked;
    for (const Step &step : moneySteps()) {
        walk(job, step);
        walked.emplace(step.method.toStdString(), step.door);
    }
    const Json paid = job.read(u"/orders/"_s + job.order);
    ASSERT_EQ(paid["payment_status"], "paid") << paid.dump();

    const std::vector<Step> ending = endingSteps();
    for (const Step &step : ending)
        walked.emplace(step.method.toStdString(), step.door);
    // Every other door, as the description lists it: what it does with an empty body and the
    // job's records is its own, the money adds up after it all the same.
    for (const auto &[method, door] : moneyDoors(job)) {
        if (walked.contains({ method, door }))
            continue;
        walk(job,
            Step { door.c_str(), QByteArray::fromStdString(method), door,
                [](Job &) { return Json::object(); }, 0 });
    }
    for (const Step &step : ending)
        walk(job, step);

    const Json carried = job.read(u"/orders/"_s + job.order);
    EXPECT_EQ(carried["status"], "cancelled") << carried.dump();
}

} // namespace jobmoneydoorstest
