// Ordinary writes of a shop, in the orders that once left a job's money counted twice or lost:
// a payment moved between quotes, an invoice moved to another order or made twice, deletes and
// restores from the trash around a replaced order or quote, a quote with money deleted, an
// order made of a sent quote beside a paid one, money on a superseded quote or on nothing, a
// deposit paid through another route. Each step gets the answer it must, and after each the
// job's money statement holds.

#include "billing/money_statement.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace jobmoneysequencestest {

// Plays fixed orders of writes against one shared shop and checks the money statement after each
// of them. `sequences()` builds the data with the small helpers below, which return a `Step` or a
// run of steps without sending anything. For each sequence a test makes a new `Walk`, which sends
// the steps in order and keeps the ids from the answers, so a later step can name a record that an
// earlier one made. The records of one test stay in the shop for the next, so a sequence has to
// start with its own project. The last test sends its writes directly and checks the text of three
// refusals in three languages.
SalesShop &shop()
{
    // Made at the first call, from a test body: `sequences()` does not call this, so listing the
    // tests builds no shop.
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// One write: `{name}` in its path or in a text of its body is the id a step before kept under
// that name, `{name:key}` (a whole text of the body) that record's `key` as it is now.
struct Step {
    // Labels this step's failures, those of the statement check included.
    std::string what;
    QByteArray method;
    std::string path;
    // Null sends the request with no JSON body, while an empty object is sent as `{}`; the deletes
    // here use the first, a plain cancel the second.
    Json body;
    // Must match exactly, and it also gates `keep`: with another status no id is taken from the
    // answer.
    int status;
    // Kept from the answer: a name and where its id is ("/data/id", "/invoice/id").
    std::vector<std::pair<std::string, std::string>> keep = {};
    // Left null, the answer's `error_code` is not looked at, so a step that expects a refusal
    // should set it to tell one 409 or 422 from another.
    const char *code = nullptr; // the refusal's code
};

struct Sequence {
    // Becomes the last part of the test's name, so it must be unique in the list and hold nothing
    // but ASCII letters, digits and underscores.
    const char *name;
    std::vector<Step> steps;
};

// Carries the ids of one sequence from step to step. A text naming an id that was not kept goes
// out with its braces still in it, while a `{name:key}` figure of such a name throws from
// `_kept.at`, so a step that keeps an id has to come before the steps that use it.
class Walk {
public:
    explicit Walk(SalesShop &shop)
        : _shop(shop)
    { }

    // Fills in the step, sends it, checks the answer, keeps the ids, then checks the statement. A
    // wrong status is recorded without stopping, so the statement is still checked after it; a
    // missing id leaves this method at once, and the caller goes on with the next step.
    void take(const Step &step)
    {
        const QString path = filled(QString::fromStdString(step.path));
        // Filled here and not when the sequence is built, so a figure such as `{oa:balance_due}`
        // is read just before the write that uses it, after all the earlier steps have taken
        // effect.
        const Json body = filled(step.body);
        const Reply reply = step.body.is_null()
            ? _shop.backend.send(step.method, path, {}, _shop.ann)
            : _shop.backend.json(step.method, path, body, _shop.ann);
        EXPECT_EQ(reply.status, step.status)
            << step.what << ": " << step.method.toStdString() << ' ' << path.toStdString() << ' '
            << body.dump() << " -> " << reply.bytes.toStdString();
        // An answer without the key gives null, which equals no code, so the check fails with the
        // step's label instead of throwing.
        if (step.code)
            EXPECT_EQ(reply.json.value("error_code", Json()), step.code) << step.what;
        if (reply.status == step.status) {
            // The path starts with a slash, so section 0 is empty and section 1 is the collection:
            // `/orders/from-quote/{a}` gives `orders`.
            const QString collection = path.section(u'/', 1, 1);
            for (const auto &[name, pointer] : step.keep) {
                // A pointer that leads nowhere gives null, which the next line reports together
                // with the whole answer.
                const Json id = reply.json.value(Json::json_pointer(pointer), Json());
                ASSERT_TRUE(id.is_string()) << step.what << ' ' << reply.bytes.toStdString();
                // The collection is needed later to read the record for a figure. It comes from
                // the path, not from the answer: creating an order keeps `/data/id` under `orders`
                // and `/invoice/id` under `invoices`, and `/trash/payments/{pay}/restore` would
                // give `payments`. An id of any other collection than the path's, outside
                // `/invoice`, would be read from the wrong place.
                const QString kind = QString::fromStdString(pointer).startsWith(u"/invoice")
                    ? u"invoices"_s
                    : collection == u"trash" ? path.section(u'/', 2, 2)
                                             : collection;
                // A name used twice in a sequence points to the later record from here on.
                _kept[name] = { kind, QString::fromStdString(id.get<std::string>()) };
            }
        }
        // Runs after refusals and reads too: a write answered with 409 or 422 must leave the job's
        // money adding up just as an accepted one does.
        moneystatement::expectStatementHolds(_shop.backend, _shop.ann, step.what);
    }

private:
    QString filled(QString text) const
    {
        // The braces are part of what is looked for, so with both `o` and `o1` kept, `{o1}` is not
        // mistaken for `{o}` followed by a 1. The order of the names therefore does not matter.
        for (const auto &[name, record] : _kept)
            text.replace(u'{' + QString::fromStdString(name) + u'}', record.second);
        return text;
    }

    // Goes down through objects and arrays and fills the texts it finds; keys stay as written, and
    // so do numbers, booleans and null. The step itself is not changed, since the containers are
    // copied first.
    Json filled(const Json &body) const
    {
        if (body.is_object() || body.is_array()) {
            Json copy = body;
            for (auto &[key, value] : copy.items())
                value = filled(value);
            return copy;
        }
        if (!body.is_string())
            return body;
        // Anchored at both ends, so a figure is recognised only when it is the whole text. The
        // name may hold lower-case letters and digits, the key lower-case letters and underscores;
        // a kept name with a capital would not be found here and its text would be sent unfilled.
        static const QRegularExpression figure(u"^\\{([a-z0-9]+):([a-z_]+)\\}$"_s);
        const QString text = QString::fromStdString(body.get<std::string>());
        if (const auto match = figure.match(text); match.hasMatch()) {
            const auto &[kind, id] = _kept.at(match.captured(1).toStdString());
            // Read from the backend each time and returned as JSON, so a balance that the record
            // holds as a number goes into the body as a number and not as text. A key the record
            // lacks becomes null.
            const Json record = _shop.backend.get(u'/' + kind + u'/' + id, _shop.ann).data();
            return record.value(match.captured(2).toStdString(), Json());
        }
        return filled(text).toStdString();
    }

    SalesShop &_shop;
    std::map<std::string, std::pair<QString, QString>> _kept; // name: its collection and id
};

// A kitchen of the project kept as `project`: base and wall cabinets, a tenth off, taxed.
Json kitchen(const char *project, Json more = Json::object())
{
    // `project` is a name kept by the walk, not an id; the braces added here let the walk fill it
    // in. The lines come to 2 × 450.35 + 3 × 189.99 = 1470.67, and a tenth of that is 147.067,
    // which is no whole number of cents.
    Json quote { { "project_id", std::string("{") + project + "}" }, { "currency", "USD" },
        { "status", "sent" }, { "discount_type", "percentage" }, { "discount_value", 10 },
        { "line_items",
            Json::array({ Json { { "name", "Base 24" }, { "qty", 2 }, { "unit_price", 450.35 },
                              { "tax_rate", 8.25 } },
                Json { { "name", "Wall 30" }, { "qty", 3 }, { "unit_price", 189.99 },
                    { "tax_rate", 8.25 } } }) } };
    // Keys in `more` win over those above, and the merge is shallow: a `line_items` given there
    // replaces both cabinets.
    quote.update(more);
    return quote;
}

// The amount is JSON so that it can be a number or a figure such as `{a:deposit_due}`. What the
// money is paid on comes in through `more`: a quote, an order, an invoice, a project, or two of
// them at once.
Json cash(Json amount, Json more = Json::object())
{
    Json body { { "amount", std::move(amount) }, { "payment_method", "cash" },
        { "payment_date", "2027-02-03" } };
    body.update(more);
    return body;
}

const Json kNone = Json::object();

Step newProject(const std::string &project)
{
    return { "a project", "POST", "/projects", Json { { "title", "Kitchen" } }, 201,
        { { project, "/data/id" } } };
}

// The quote is created as sent, not accepted, so `accepted` has to follow where a sequence needs
// it sold.
Step newQuote(const std::string &project, const std::string &quote, Json more = kNone)
{
    return { "a quote of " + project, "POST", "/quotes", kitchen(project.c_str(), std::move(more)),
        201, { { quote, "/data/id" } } };
}

// The defaults are for a plain acceptance. Where the project already has an accepted quote, the
// body carries `confirm_supersede`; without it the step expects 409 and
// `quote_supersede_required`.
Step accepted(
    const std::string &quote, Json body = kNone, int status = 200, const char *code = nullptr)
{
    return { quote + " accepted", "POST", "/quotes/{" + quote + "}/mark-accepted", std::move(body),
        status, {}, code };
}

// One answer yields two ids, because the order comes with its invoice. Both names are needed, as
// later steps pay, move or delete the invoice apart from its order.
Step ordered(const std::string &quote, const std::string &order, const std::string &invoice)
{
    return { "the order of " + quote, "POST", "/orders/from-quote/{" + quote + "}", kNone, 201,
        { { order, "/data/id" }, { invoice, "/invoice/id" } } };
}

// The steps that sell `quote` of `project`: a project, its quote sent and accepted, its order
// with its invoice.
std::vector<Step> sold(const std::string &project, const std::string &quote,
    const std::string &order, const std::string &invoice, Json more = kNone)
{
    return { newProject(project), newQuote(project, quote, std::move(more)), accepted(quote),
        ordered(quote, order, invoice) };
}

// Keeps the order of the parts, which is the order of sending. All parts share one walk, so two
// jobs in a sequence need different names, such as `p1, a, oa, ia` and `p2, b, ob, ib`.
std::vector<Step> joined(std::vector<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (std::vector<Step> &part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

Step paid(const std::string &what, Json body, int status = 201,
    std::vector<std::pair<std::string, std::string>> keep = {}, const char *code = nullptr)
{
    return { what, "POST", "/payments", std::move(body), status, std::move(keep), code };
}

// Takes the amount from the order's own balance at that moment, so the total with discount and tax
// is not worked out here. This route names the method `method` and answers 200, unlike
// `/payments`, which takes `payment_method` and answers 201.
Step paidInFull(const std::string &order)
{
    return { "the order paid in full", "POST", "/orders/{" + order + "}/record-payment",
        Json { { "method", "cash" }, { "amount", "{" + order + ":balance_due}" } }, 200 };
}

// Asks for a fixed 300; the sequences then pay all of it or a part, such as 200 or 250.
const Json kDeposit { { "deposit_required", true }, { "deposit_amount", 300 } };

std::vector<Sequence> sequences()
{
    // Several entries send the same write twice with a change of state between, to show what the
    // refusal depends on. Moving `ia` to the order `oc` gets 409 while `ic` bills that order, and
    // 200 once `ic` is deleted; an invoice made by hand for `oa` goes from 409 to 201 in the same
    // way.
    return {
        { "PaymentMovedToAnotherQuote",
            joined({ sold("p1", "a", "oa", "ia"),
                { paid("paid on the invoice of a", cash(500.35, { { "invoice_id", "{ia}" } }), 201,
                      { { "pay", "/data/id" } }),
                    newProject("p2"), newQuote("p2", "b"), accepted("b"),
                    { "the payment moved to b by its quote", "PUT", "/payments/{pay}",
                        Json { { "quote_id", "{b}" } }, 200 },
                    ordered("b", "ob", "ib") } }) },
        { "PaymentNamingAnotherJobsRecords",
            joined({ sold("p1", "a", "oa", "ia"),
                { newProject("p2"), newQuote("p2", "b"), accepted("b"),
                    paid("a payment naming b and the invoice of a",
                        cash(400, { { "quote_id", "{b}" }, { "invoice_id", "{ia}" } }), 422, {},
                        "order_of_another_quote"),
                    ordered("b", "ob", "ib"),
                    paid("a payment naming the order of b and the invoice of a",
                        cash(100, { { "order_id", "{ob}" }, { "invoice_id", "{ia}" } }), 422, {},
                        "invoice_of_another_order") } }) },
        { "InvoiceMovedToAnotherOrder",
            joined({ sold("p1", "a", "oa", "ia"),
                { paid("paid on the invoice of a", cash(300, { { "invoice_id", "{ia}" } })) },
                sold("p2", "c", "oc", "ic"),
                { { "the invoice of a moved to the order of c, billed already", "PUT",
                      "/invoices/{ia}", Json { { "order_id", "{oc}" } }, 409, {},
                      "invoice_exists" },
                    { "the unpaid invoice of c deleted", "DELETE", "/invoices/{ic}", nullptr, 200 },
                    { "the invoice of a moved to the order of c", "PUT", "/invoices/{ia}",
                        Json { { "order_id", "{oc}" } }, 200 } } }) },
        { "SecondInvoiceMadeByHand",
            joined({ sold("p1", "a", "oa", "ia"),
                { { "an invoice by hand for the invoiced order", "POST", "/invoices",
                      Json { { "order_id", "{oa}" }, { "project_id", "{p1}" }, { "status", "sent" },
                          { "line_items",
                              Json::array({ Json { { "description", "Cabinets" }, { "quantity", 2 },
                                  { "unit_price", 612.4 } } }) } },
                      409, {}, "invoice_exists" },
                    { "its invoice deleted", "DELETE", "/invoices/{ia}", nullptr, 200 },
                    { "an invoice by hand in its place", "POST", "/invoices",
                        Json { { "order_id", "{oa}" }, { "project_id", "{p1}" },
                            { "status", "sent" },
                            { "line_items",
                                Json::array({ Json { { "description", "Cabinets" },
                                    { "quantity", 2 }, { "unit_price", 612.4 } } }) } },
                        201 } } }) },
        { "InvoiceRestoredAfterItsOrderWasReplaced",
            { newProject("p1"), newQuote("p1", "a", kDeposit), accepted("a"),
                { "a deposit", "POST", "/quotes/{a}/record-deposit", cash(300), 200 },
                ordered("a", "o1", "i1"),
                { "the invoice holding the deposit deleted", "DELETE", "/invoices/{i1}", nullptr,
                    200 },
                { "the order cancelled, the deposit back on the quote", "POST",
                    "/orders/{o1}/cancel", kNone, 200 },
                ordered("a", "o2", "i2"),
                { "the first invoice restored", "POST", "/trash/invoices/{i1}/restore", nullptr,
                    409, {}, "order_cancelled" } } },
        { "InvoiceRestoredBesideTheOneMadeInItsPlace",
            { newProject("p1"), newQuote("p1", "a", kDeposit), accepted("a"),
                { "a deposit", "POST", "/quotes/{a}/record-deposit", cash(300), 200 },
                ordered("a", "o", "i1"),
                { "the invoice deleted", "DELETE", "/invoices/{i1}", nullptr, 200 },
                { "another invoice of the order", "POST", "/invoices/from-order/{o}",
                    Json { { "mode", "full" } }, 201 },
                { "the first invoice restored", "POST", "/trash/invoices/{i1}/restore", nullptr,
                    409, {}, "invoice_exists" } } },
        { "InvoiceBilledToACancelledOrder",
            joined({ sold("p1", "a", "oa", "ia"),
                { { "the order cancelled with its invoice", "POST", "/orders/{oa}/cancel", kNone,
                    200 } },
                sold("p2", "b", "ob", "ib"),
                { { "the invoice of b moved to the cancelled order", "PUT", "/invoices/{ib}",
                    Json { { "order_id", "{oa}" } }, 409, {}, "order_cancelled" } } }) },
        { "DepositDeletedBeforeASupersedeRestoredAfter",
            { newProject("p1"), newQuote("p1", "a", kDeposit), accepted("a"),
                paid("a deposit", cash(200, { { "quote_id", "{a}" }, { "is_deposit", true } }), 201,
                    { { "deposit", "/data/id" } }),
                { "the deposit deleted", "DELETE", "/payments/{deposit}", nullptr, 200 },
                newQuote("p1", "b"), accepted("b", Json { { "confirm_supersede", true } }),
                { "the deposit restored onto the superseded quote", "POST",
                    "/trash/payments/{deposit}/restore", nullptr, 422, {}, "quote_closed" } } },
        { "OrderedAndPaidQuoteDeleted",
            joined({ sold("p1", "a", "oa", "ia"),
                { paidInFull("oa"),
                    { "the quote deleted", "DELETE", "/quotes/{a}", nullptr, 409, {},
                        "quote_has_order" },
                    { "the paid order's quote read", "GET", "/quotes/{a}", nullptr, 200 } } }) },
        { "QuoteHoldingADepositDeleted",
            { newProject("p1"), newQuote("p1", "a", kDeposit), accepted("a"),
                { "a deposit", "POST", "/quotes/{a}/record-deposit", cash(250), 200 },
                { "the quote deleted", "DELETE", "/quotes/{a}", nullptr, 409, {},
                    "quote_has_payments" },
                newQuote("p1", "b"), accepted("b", kNone, 409, "quote_supersede_required") } },
        { "OrderOfASentQuoteBesideAPaidOrder",
            joined({ sold("p1", "a", "oa", "ia"),
                { paidInFull("oa"), newQuote("p1", "b"),
                    { "Create Order on the sent quote", "POST", "/orders/from-quote/{b}", kNone,
                        409, {}, "quote_supersede_required" } } }) },
        { "MoneyOnASupersededQuoteOrOnNothing",
            { newProject("p1"), newQuote("p1", "a"), accepted("a"), newQuote("p1", "b"),
                accepted("b", Json { { "confirm_supersede", true } }),
                paid("a deposit on the superseded quote",
                    cash(100, { { "quote_id", "{a}" }, { "is_deposit", true } }), 422, {},
                    "quote_closed"),
                { "a deposit recorded on it", "POST", "/quotes/{a}/record-deposit", cash(100), 422,
                    {}, "quote_closed" },
                paid("money of the project alone, for its accepted quote",
                    cash(100, { { "project_id", "{p1}" } })),
                newProject("p2"), newQuote("p2", "c"),
                paid("money of a project that sold nothing yet",
                    cash(100, { { "project_id", "{p2}" } }), 422, {}, "payment_pays_nothing"),
                { "a draft invoice of the project", "POST", "/invoices",
                    Json { { "project_id", "{p1}" }, { "status", "draft" }, { "total", 480.5 } },
                    201, { { "draft", "/data/id" } } },
                paid("money paid on the draft, which issues it",
                    cash(80.5, { { "invoice_id", "{draft}" } })) } },
        { "DepositPaidThroughAnotherRoute",
            { newProject("p1"),
                newQuote(
                    "p1", "a", Json { { "deposit_required", true }, { "deposit_percentage", 30 } }),
                accepted("a"),
                paid("the deposit paid by the quote's Record Payment",
                    cash("{a:deposit_due}", { { "quote_id", "{a}" } }), 201,
                    { { "pay", "/data/id" } }),
                { "part of it refunded", "POST", "/payments/{pay}/refund",
                    Json { { "amount", 50 } }, 200 },
                ordered("a", "o", "i"),
                { "the rest of the deposit paid on the order", "POST", "/orders/{o}/record-payment",
                    Json { { "method", "cash" }, { "amount", 50 } }, 200 } } },
    };
}

class JobMoneySequences : public testing::TestWithParam<Sequence> { };

TEST_P(JobMoneySequences, KeepTheStatementAfterEachStep)
{
    // Made anew for each sequence, so names like `p1` and `a` can be used again in the next
    // without meeting old ids.
    Walk walk(shop());
    for (const Step &step : GetParam().steps)
        walk.take(step);
}

// Gives names such as
// `Shop/JobMoneySequences.KeepTheStatementAfterEachStep/PaymentMovedToAnotherQuote`, by which a
// single sequence can be run.
INSTANTIATE_TEST_SUITE_P(Shop, JobMoneySequences, testing::ValuesIn(sequences()),
    [](const auto &info) { return std::string(info.param.name); });

// What the job's rule refuses is said in the language the user reads, with the money as that
// language writes it: a Brazilian quote holding a deposit is not deleted, a sold one not ordered
// again, a superseded one takes no deposit.
TEST(JobMoneyRefusals, AreSaidInTheUsersLanguage)
{
    SalesShop &s = shop();
    const QString project = s.project();
    const QString replaced = s.quote(Json { { "project_id", project.toStdString() } });
    ASSERT_EQ(s.quoteAction(replaced, "mark-accepted").status, 200);
    // A second quote accepted in the same project is what closes `replaced`; without the
    // confirmation the acceptance would be refused.
    ASSERT_EQ(s.quoteAction(s.quote(Json { { "project_id", project.toStdString() } }),
                   "mark-accepted", Json { { "confirm_supersede", true } })
                  .status,
        200);
    // Holds a deposit but is not accepted or ordered, so that the deletion is refused for its
    // payments and not for an order.
    const QString waiting = s.quote(Json { { "currency", "BRL" }, { "total", 4820.9 },
        { "deposit_amount", 1250 }, { "deposit_required", true } });
    ASSERT_EQ(s.quoteAction(waiting, "record-deposit", cash(1250)).status, 200);
    const QString sold = s.quote(Json { { "currency", "BRL" }, { "total", 3100.45 } });
    ASSERT_EQ(s.quoteAction(sold, "mark-accepted").status, 200);
    // The first order has to succeed here, so that each attempt in the loop is a second one.
    ASSERT_EQ(s.backend.json("POST", u"/orders/from-quote/"_s + sold, kNone, s.ann).status, 201);
    const struct {
        const char *language;
        // Looked for inside the message, while the other two texts must match whole. The
        // Portuguese and Spanish parts leave out the currency sign, so its place is checked in
        // English alone.
        const char *holdsMoney; // a part of the deletion's refusal, the money in it
        const char *orderExists;
        const char *quoteClosed;
    } languages[] = {
        { "en-US", "R$1,250.00 paid toward it", "An order already exists for this quote.",
            "A deposit cannot be recorded on this quote." },
        { "pt-BR", "1.250,00 pagos", "Já existe um pedido para este orçamento.",
            "Não é possível registrar uma entrada neste orçamento." },
        { "es", "1.250,00", "Ya existe un pedido para este presupuesto.",
            "No se puede registrar un depósito en este presupuesto." },
    };
    // The three quotes serve every language, because each request in the loop is refused and is
    // expected to leave its quote as it was.
    for (const auto &c : languages) {
        // The user stays the same throughout, so the language of the message has to follow this
        // header of the request.
        const QList<std::pair<QByteArray, QByteArray>> reads { { "Accept-Language", c.language } };
        const Reply deleted
            = s.backend.json("DELETE", u"/quotes/"_s + waiting, kNone, s.ann, reads);
        EXPECT_EQ(deleted.status, 409) << deleted.bytes.toStdString();
        EXPECT_EQ(deleted.json["error_code"], "quote_has_payments");
        EXPECT_NE(deleted.json["message"].get<std::string>().find(c.holdsMoney), std::string::npos)
            << c.language << ": " << deleted.json["message"];
        const Reply again
            = s.backend.json("POST", u"/orders/from-quote/"_s + sold, kNone, s.ann, reads);
        // Codes are compared exactly, and this one is in capitals, unlike the other two.
        EXPECT_EQ(again.json["error_code"], "ORDER_ALREADY_EXISTS");
        EXPECT_EQ(again.json["message"], c.orderExists) << c.language;
        const Reply closed = s.backend.json(
            "POST", u"/quotes/"_s + replaced + u"/record-deposit"_s, cash(100), s.ann, reads);
        EXPECT_EQ(closed.json["error_code"], "quote_closed");
        EXPECT_EQ(closed.json["message"], c.quoteClosed) << c.language;
    }
}

} // namespace jobmoneysequencestest
