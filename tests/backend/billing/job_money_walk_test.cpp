// Three jobs of one shop walked at random through every door the stand-in's description says
// changes quotes, orders, invoices or payments (instalments are the invoices'), each with a body
// made from the door's own schema: ids of the same job's and of another job's quotes, orders,
// invoices and payments, amounts at, above and below what is due, deletes and restores from the
// trash. After every step the job's money statement holds, and no door fails as a server.

#include "billing/money_statement.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <random>
#include <set>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace jobmoneywalktest {

// The test's last check wants each door walked at least once, so the steps must suffice for that;
// when the description gains doors, this number may have to grow.
constexpr int kSteps = 500;
// A fixed seed lets a failing walk be repeated. The standard fixes what mt19937 yields but not how
// the distributions and the shuffle use it, so another standard library may walk another way.
constexpr unsigned kSeed = 177;

// A write of the description: its method, its path, and the schema of its body.
struct Door {
    QByteArray method;
    std::string path;
    Json schema;
};

std::vector<Door> moneyDoors(SalesShop &shop)
{
    static const std::set<std::string> kMoney { "quotes", "orders", "invoices", "payments" };
    const Json described = shop.backend.get(u"/openapi.json"_s, {}).json;
    std::vector<Door> doors;
    for (const auto &[path, item] : described["paths"].items()) {
        for (const auto &[method, operation] : item.items()) {
            const Json changes = operation.value("x-changes", Json::array());
            if (method == "get" || !changes.is_array()
                || std::ranges::none_of(changes, [](const Json &word) {
                       return word.is_string() && kMoney.contains(word.get<std::string>());
                   }))
                continue;
            // In a JSON pointer ~1 stands for a slash, so the key looked up is application/json.
            // An operation without this path gets null, and its door is later sent without a body.
            const Json body = operation.value(
                Json::json_pointer("/requestBody/content/application~1json/schema"), Json());
            doors.push_back(Door { QByteArray::fromStdString(method).toUpper(), path,
                body.is_object() ? body : Json() });
        }
    }
    return doors;
}

// The walk's records: what the books hold now, and what went to the trash.
struct Pools {
    // Replaced whole after each step, unlike the lists below, which are only added to: the id of a
    // restored record stays in trashed, so a later step may ask to restore it again.
    moneystatement::Books books;
    std::map<std::string, std::vector<std::string>> trashed; // by collection
    std::vector<std::string> projects;
    std::vector<std::string> plans;
    std::vector<std::string> installments;
};

// Turns a door into a request. One generator drives the order of doors, the ids, the amounts and
// the choice of members, so one draw more or less changes the rest of the walk. The pools are held
// by reference, which is how idsOf sees the books the test has just read.
class Walker {
public:
    Walker(SalesShop &shop, Pools &pools)
        : _shop(shop)
        , _pools(pools)
        , _random(kSeed)
    { }

    // A door, with the ids of the walk's records in its path and a body of its schema.
    std::pair<QString, Json> filled(const Door &door)
    {
        QString path = QString::fromStdString(door.path);
        const QStringList words = path.split(u'/', Qt::SkipEmptyParts);
        // The first word of the path names the collection its id is drawn from:
        // /invoices/{id}/activate takes an invoice. Two forms differ: /trash/quotes/{id}/restore
        // draws from the trashed quotes, and /orders/from-quote/{id} from the quotes, by cutting
        // from- off the word before the id and adding an s.
        std::string kind = words.value(0).toStdString();
        if (kind == "trash")
            kind = "trashed:" + words.value(1).toStdString();
        else if (const qsizetype at = words.indexOf(u"{id}"_s);
                 at > 0 && words[at - 1].startsWith(u"from-"))
            kind = words[at - 1].mid(5).toStdString() + "s";
        // Drawn before the body is made, because dueOf falls back on this id when the body names
        // no record.
        _pathRecord = idOf(kind);
        path.replace(u"{id}"_s, QString::fromStdString(_pathRecord));
        // This pattern fits {id} too, so it must run after the drawn id has been put in; the
        // placeholders still left become 1.
        static const QRegularExpression other(u"\\{[a-z_]+\\}"_s);
        path.replace(other, u"1"_s);
        return { path, door.schema.is_null() ? Json() : bodyOf(door.schema, kind) };
    }

    // The choices must not be empty, as size() - 1 would wrap round to a huge index. The result
    // refers into the vector handed in, so a caller passing a temporary has to copy it within the
    // same expression.
    template <typename T> const T &oneOf(const std::vector<T> &choices)
    {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(_random)];
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(_random); }
    // The doors in an order of their own, every door once a round and those of the money's own
    // records (quotes, orders, invoices, payments, plans and instalments, their trash) more.
    std::vector<const Door *> round(const std::vector<Door> &doors)
    {
        static const QRegularExpression records(u"^/(quotes|orders|invoices|payments|"
                                                u"payment-plans|installments|trash)/"_s);
        // Matched against the method and the path together. The second alternative takes PUT and
        // PATCH on payments; those without an anchor match anywhere, so POST
        // /orders/{id}/record-payment is caught by record-.
        static const QRegularExpression moving(u"^POST /payments/$|^P[UA]T[CH]* /payments/|"
                                               u"record-|refund|accepted|from-|restore|^DELETE"_s);
        std::vector<const Door *> order;
        for (const Door &door : doors) {
            const QString path = QString::fromStdString(door.path + "/");
            const bool ofRecords = records.match(path).hasMatch();
            // For instance DELETE /invoices/{id} goes in 12 times, PATCH /quotes/{id} 3 times, and
            // a door of projects once.
            const int copies = !ofRecords                                                 ? 1
                : moving.match(QString::fromLatin1(door.method) + u' ' + path).hasMatch() ? 12
                                                                                          : 3;
            for (int copy = 0; copy < copies; ++copy)
                order.push_back(&door);
        }
        std::ranges::shuffle(order, _random);
        return order;
    }

private:
    std::vector<std::string> idsOf(const std::string &kind) const
    {
        const auto live = [](const Json &records) {
            std::vector<std::string> ids;
            for (const Json &record : records)
                ids.push_back(record["id"].get<std::string>());
            return ids;
        };
        if (kind == "quotes")
            return live(_pools.books.quotes);
        if (kind == "orders")
            return live(_pools.books.orders);
        if (kind == "invoices")
            return live(_pools.books.invoices);
        if (kind == "payments")
            return live(_pools.books.payments);
        if (kind == "projects")
            return _pools.projects;
        if (kind == "payment-plans")
            return _pools.plans;
        if (kind == "installments")
            return _pools.installments;
        // The prefix is 8 characters long, so trashed:invoices looks up invoices. Until the walk
        // has deleted something of that collection there is no entry for it.
        if (kind.starts_with("trashed:")) {
            const auto found = _pools.trashed.find(kind.substr(8));
            return found == _pools.trashed.end() ? std::vector<std::string> {} : found->second;
        }
        return {};
    }

    // With nothing of that kind to name, the door gets a made-up id; the request is still sent and
    // must not make the door fail as a server.
    std::string idOf(const std::string &kind)
    {
        const std::vector<std::string> ids = idsOf(kind);
        return ids.empty() ? "999999" : oneOf(ids);
    }

    // What is due on the record the body names, else the door's own: an order's or an
    // invoice's balance, a quote's deposit still due or its total.
    double dueOf(const Json &body)
    {
        // The door's own id goes under all three names, since its kind is not known here; the
        // lookup below finds which collection holds it, invoices first. The body is copied so that
        // these names do not end up in the request.
        Json named = body;
        if (!named.contains("invoice_id") && !named.contains("order_id")
            && !named.contains("quote_id"))
            for (const char *key : { "invoice_id", "order_id", "quote_id" })
                named[key] = _pathRecord;
        for (const auto &[key, records] :
            { std::pair<const char *, const Json *> { "invoice_id", &_pools.books.invoices },
                { "order_id", &_pools.books.orders }, { "quote_id", &_pools.books.quotes } }) {
            const std::string id
                = named.value(key, Json()).is_string() ? named[key].get<std::string>() : "";
            for (const Json &record : *records)
                if (record["id"] == id) {
                    // The first of these keys that the record has is taken, even when it holds
                    // null, which then counts as 0 due.
                    const Json due = record.value(
                        "balance_due", record.value("deposit_due", record.value("total", Json(0))));
                    return due.is_number() ? due.get<double>() : 0.0;
                }
        }
        // No known record is named: take the balance of some order, or 500 when there are no
        // orders.
        const Json &orders = _pools.books.orders;
        if (orders.empty())
            return 500;
        const Json due
            = oneOf(std::vector<Json>(orders.begin(), orders.end())).value("balance_due", Json(0));
        return due.is_number() ? due.get<double>() : 0.0;
    }

    double amountNear(double due)
    {
        // For 350 due: 350, 350.01, 349.99, half of it (175), and two amounts that do not depend
        // on it. With 0 due the third is 0.01 instead of negative.
        const std::vector<double> amounts { due, due + 0.01, std::max(0.01, due - 0.01),
            std::round(due * 50) / 100, 0.35, 1234.56 };
        return std::round(oneOf(amounts) * 100) / 100;
    }

    // A value of `schema` for the member `name`.
    Json valueOf(const std::string &name, Json schema, const Json &body)
    {
        if (schema.contains("oneOf"))
            schema = schema["oneOf"][0];
        Json type = schema.value("type", Json("string"));
        if (type.is_array())
            type = type[0];
        if (schema.contains("enum")) {
            std::vector<Json> words;
            for (const Json &word : schema["enum"])
                if (!word.is_null())
                    words.push_back(word);
            return words.empty() ? Json() : oneOf(words);
        }
        // Ids are handled before the types, or a string id would end as the word Walked below. A
        // name with no collection here gives null, which bodyOf leaves out unless the member is
        // needed.
        if (name.ends_with("_id") || name.ends_with("_ids")) {
            const std::string kind = name == "quote_id" || name == "supersedes_quote_id" ? "quotes"
                : name == "order_id"                                                     ? "orders"
                : name == "invoice_id" ? "invoices"
                : name == "payment_id" ? "payments"
                : name == "project_id" ? "projects"
                                       : "";
            if (kind.empty())
                return Json();
            if (type == "array")
                return Json::array({ idOf(kind) });
            return idOf(kind);
        }
        if (type == "boolean")
            return chance(0.5);
        if (type == "number" || type == "integer") {
            // The amount due depends on the links already in the body, which is why bodyOf puts
            // them in first.
            if (name.find("amount") != std::string::npos || name == "total" || name == "subtotal")
                return amountNear(dueOf(body));
            if (type == "integer") {
                // The span is at most 12 above the minimum: without a maximum, a minimum of 2
                // gives 2 to 14; with a maximum of 5 it gives 2 to 5.
                const double lowest = schema.value("minimum", 0.0);
                const double highest = std::min(schema.value("maximum", lowest + 12), lowest + 12);
                return std::llround(
                    std::uniform_real_distribution<double>(lowest, highest)(_random));
            }
            return std::round(std::uniform_real_distribution<double>(0, 40)(_random) * 100) / 100;
        }
        if (type == "array") {
            // A line of the kind the door takes: its names, its quantity and its price.
            const Json item = schema.value("items", Json::object());
            if (!item.contains("properties"))
                return Json::array();
            static const Json kLine { { "name", "Base 24" }, { "description", "Base 24" },
                { "qty", 3 }, { "quantity", 3 }, { "unit_price", 189.99 }, { "tax_rate", 8.25 },
                { "amount", 250.5 }, { "due_date", "2027-05-01" } };
            Json line = Json::object();
            for (const auto &[member, shape] : item["properties"].items())
                if (kLine.contains(member))
                    line[member] = kLine[member];
            return Json::array({ line });
        }
        if (type == "object")
            return Json::object();
        // The month has one digit, hence the 0 before it, and each of these months has a 15th.
        if (name.find("date") != std::string::npos)
            return "2027-0" + std::to_string(std::uniform_int_distribution<int>(1, 9)(_random))
                + "-15";
        // An order's payment names one of the company's own methods, which is cash here.
        if (name == "method")
            return "cash";
        if (name.find("method") != std::string::npos)
            return oneOf(std::vector<std::string> { "cash", "check", "bank_transfer" });
        if (name == "currency")
            return oneOf(std::vector<std::string> { "USD", "BRL" });
        return "Walked";
    }

    // Builds the body in two passes: first the links to records, then the other members, each made
    // with sight of what is already in the body. Members the schema does not describe are never
    // added.
    Json bodyOf(const Json &schema, const std::string &kind)
    {
        Json body = Json::object();
        const Json required = schema.value("required", Json::array());
        const Json properties = schema.value("properties", Json::object());
        // What money is paid with goes in always; what it names, one record mostly, now and
        // then two (of one job or of two) or none; what moves money most often, the rest now and
        // then.
        static const std::set<std::string> kPaying { "amount", "payment_method", "method",
            "payment_date" };
        static const std::set<std::string> kMoving { "confirm_supersede", "payment_action",
            "refund_difference", "mode", "status", "is_deposit", "total", "line_items",
            "payment_id", "confirm_cancel_with_orders", "supersedes_quote_id",
            "skip_deposit_requirement", "deposit_amount", "deposit_percentage", "deposit_required",
            "total_installments", "frequency", "start_date" };
        std::vector<std::string> links;
        for (const char *link : { "quote_id", "order_id", "invoice_id" })
            if (properties.contains(link))
                links.emplace_back(link);
        std::ranges::shuffle(links, _random);
        const double many = std::uniform_real_distribution<double>(0, 1)(_random);
        // One draw decides: below 0.1 no link, from there to 0.75 one, above that two, or as many
        // as the schema offers. Shuffling first makes it random which ones are cut off.
        links.resize(std::min<std::size_t>(links.size(), many < 0.1 ? 0 : many < 0.75 ? 1 : 2));
        // From quote_id the last 3 characters go and an s is added, giving quotes. The ids are
        // drawn one by one, so an invoice and an order in one body need not belong together.
        for (const std::string &link : links)
            body[link] = idOf(link.substr(0, link.size() - 3) + "s");
        for (const auto &[name, member] : properties.items()) {
            // A link cut off above stays out, even one the schema requires, since this test comes
            // before the one for needed members.
            if (body.contains(name)
                || (name.ends_with("_id") && !kMoving.contains(name) && name != "project_id"))
                continue;
            const bool needed = std::ranges::find(required, Json(name)) != required.end()
                || kPaying.contains(name);
            if (!needed && !chance(kMoving.contains(name) ? 0.6 : 0.1))
                continue;
            const Json value = valueOf(name, member, body);
            // A needed member with no value is sent as null rather than left out.
            if (!value.is_null() || needed)
                body[name] = value;
        }
        return body;
    }

    SalesShop &_shop;
    Pools &_pools;
    std::mt19937 _random;
    std::string _pathRecord; // the id in the path of the door being filled
};

// Three kitchens of the shop: one sold, ordered and paid by instalments, one accepted with a
// deposit paid, one in Brazilian reais sent to its client; each on a project that further
// quotes may supersede.
void openThreeJobs(SalesShop &shop, Pools &pools)
{
    // Makes one quote on a project of its own and remembers the project. What is in more is added
    // to the fields or replaces them. The lines come to 2 x 450.35 + 3 x 189.99 = 1470.67, and 5
    // percent of that is 73.5335, which is not whole cents.
    const auto kitchen = [&](const char *currency, Json more) {
        const QString project = shop.project();
        pools.projects.push_back(project.toStdString());
        Json fields { { "project_id", project.toStdString() }, { "currency", currency },
            { "status", "sent" }, { "discount_type", "percentage" }, { "discount_value", 5 },
            { "line_items",
                Json::array({ Json { { "name", "Base 24" }, { "qty", 2 }, { "unit_price", 450.35 },
                                  { "tax_rate", 8.25 } },
                    Json { { "name", "Wall 30" }, { "qty", 3 }, { "unit_price", 189.99 },
                        { "tax_rate", 8.25 } } }) } };
        fields.update(more);
        return shop.quote(fields);
    };
    const QString sold = kitchen("USD", Json::object());
    // The ASSERT macros return from this function alone, which has to be void for them; the test
    // itself goes on until its own check of HasFailure.
    ASSERT_EQ(shop.quoteAction(sold, "mark-accepted").status, 200);
    const Reply ordered
        = shop.backend.json("POST", u"/orders/from-quote/"_s + sold, Json::object(), shop.ann);
    ASSERT_EQ(ordered.status, 201);
    // Its invoice, issued, is paid in three monthly instalments.
    const std::string invoice = ordered.json["invoice"]["id"];
    ASSERT_EQ(shop.backend
                  .send("POST", u"/invoices/"_s + QString::fromStdString(invoice) + u"/activate"_s,
                      {}, shop.ann)
                  .status,
        200);
    const Reply plan = shop.backend.json("POST", u"/payment-plans"_s,
        Json { { "invoice_id", invoice }, { "frequency", "monthly" },
            { "start_date", "2027-02-01" }, { "total_installments", 3 } },
        shop.ann);
    ASSERT_EQ(plan.status, 201) << plan.bytes.toStdString();
    // idsOf does not take plans and instalments from the books, so their ids are collected here,
    // and again in the walk when a plan is made.
    pools.plans.push_back(plan.data()["id"].get<std::string>());
    for (const Json &installment : plan.data()["installments"])
        pools.installments.push_back(installment["id"].get<std::string>());
    const QString deposit
        = kitchen("USD", Json { { "deposit_required", true }, { "deposit_percentage", 30 } });
    ASSERT_EQ(shop.quoteAction(deposit, "mark-accepted").status, 200);
    ASSERT_EQ(shop.quoteAction(deposit, "record-deposit",
                      Json { { "amount", 200 }, { "payment_method", "cash" },
                          { "payment_date", "2027-01-10" } })
                  .status,
        200);
    kitchen("BRL", Json::object());
}

TEST(JobMoneyWalk, KeepsTheStatementThroughEveryDoorInRandomOrder)
{
    SalesShop shop;
    Pools pools;
    openThreeJobs(shop, pools);
    pools.books = moneystatement::readBooks(shop.backend, shop.ann);
    const std::vector<Door> doors = moneyDoors(shop);
    // With few doors the walk would prove little, and with none next.back() below would read an
    // empty vector.
    ASSERT_GT(doors.size(), 20u);
    Walker walker(shop, pools);
    std::set<std::string> walked;
    std::vector<const Door *> next;
    for (int step = 0; step < kSteps; ++step) {
        if (next.empty())
            next = walker.round(doors);
        const Door &door = *next.back();
        next.pop_back();
        auto [path, body] = walker.filled(door);
        const Reply reply = body.is_null() ? shop.backend.send(door.method, path, {}, shop.ann)
                                           : shop.backend.json(door.method, path, body, shop.ann);
        const std::string what = std::to_string(step) + ' ' + door.method.toStdString() + ' '
            + path.toStdString() + ' ' + body.dump();
        // An outside service the stand-in does not play answers 501, as documented.
        ASSERT_TRUE(reply.status < 500 || reply.status == 501)
            << what << " -> " << reply.bytes.toStdString();
        // Counted whatever the answer, refusals included, and under the path as described, so that
        // the count can be compared with the list of doors.
        walked.insert(door.method.toStdString() + ' ' + door.path);
        if (reply.status < 300) {
            const QStringList words = path.split(u'/', Qt::SkipEmptyParts);
            // Two words mean a record itself, as in DELETE /invoices/7, which files 7 under
            // invoices. A longer path, such as one under /trash, is not noted.
            if (door.method == "DELETE" && words.size() == 2)
                pools.trashed[words[0].toStdString()].push_back(words[1].toStdString());
            if (words.value(0) == u"payment-plans" && door.method == "POST") {
                const Json plan = reply.data();
                if (plan.contains("id"))
                    pools.plans.push_back(plan["id"].get<std::string>());
                for (const Json &installment : plan.value("installments", Json::array()))
                    pools.installments.push_back(installment["id"].get<std::string>());
            }
        }
        // Read again after refusals too: a refused request must leave the statement whole as well.
        pools.books = moneystatement::readBooks(shop.backend, shop.ann);
        for (const std::string &broken : moneystatement::statementBreaks(pools.books))
            ADD_FAILURE() << "after " << what << ": " << broken;
        // The breaks of this step have all been listed by now. The walk stops because later steps
        // would go on from books already wrong.
        if (HasFailure())
            return;
    }
    EXPECT_EQ(walked.size(), doors.size());
}

} // namespace jobmoneywalktest
