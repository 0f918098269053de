/*
 * Checks the requests behind the order page by sending them to a running backend and reading the
 * records back. Most cases share one shop through pageShop(), so orders, payments and logged mails
 * of earlier cases stay in it, and a case makes its own order or quote and looks only at that. The
 * rights cases send requests as Max after withhold() has set his permissions; these stay as last
 * set, so a case that acts as him sets them first. The case on the language of mails builds a shop
 * of its own, because it changes the company's locale.
 */
#include "sales_fixture.h"

#include "support/mail_file.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// One shop for the cases of this file, with a payment method "Check" of Ann's company and a
// member, Max, whose rights each case takes away one at a time.
struct OrderPageShop {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // two below are made by requests through this shop.
    SalesShop &shop;
    QString checkMethod;
    // Max's access token, passed as the caller of a request; his user id is looked up from it in
    // withhold().
    QString max;

    OrderPageShop()
        : shop(keptForTheRun(std::make_unique<SalesShop>()))
        , checkMethod(idOf(shop.backend.json(
              "POST", u"/payment-methods"_s, Json { { "name", "Check" } }, shop.ann)))
        , max(shop.backend.memberOf(shop.ann, u"max@example.com"_s, u"admin"_s))
    { }

    // Max with `permission` taken away (or with every right back when it is empty).
    void withhold(const std::string &permission)
    {
        // The full set of seven rights is sent each time, so a right taken away by an earlier call
        // comes back with the next one. For "orders.edit" that key is false and the other six
        // true; an empty text equals no key, so all seven are true.
        Json rights = Json::object();
        for (const char *key : { "orders.edit", "orders.cancel", "payments.create",
                 "invoices.create", "crm.send_quotes", "orders.view", "payments.view" })
            rights[key] = permission != key;
        // The team member is addressed by company id and user id, not by token.
        const QString path
            = u"/companies/"_s + shop.companyOf(shop.ann) + u"/team/"_s + shop.backend.userId(max);
        const Reply changed
            = shop.backend.json("PUT", path, Json { { "permissions", rights } }, shop.ann);
        // Throwing ends the whole case. An ASSERT would only return from this function, and the
        // case would go on with whatever rights Max had before.
        if (changed.status != 200)
            throw std::runtime_error("permissions not changed: " + changed.bytes.toStdString());
    }
};

// Built by the first case that asks for it and then reused. Should the constructor throw, the
// static stays unset and the next call tries again.
OrderPageShop &pageShop()
{
    // Holds only the shop's reference and texts; the shop itself ends with the run.
    static OrderPageShop *shared = new OrderPageShop;
    return *shared;
}

// The action is appended as it stands, so it brings its own slash: order "42" with "/cancel" gives
// "/orders/42/cancel", and without an action "/orders/42".
QString orderPath(const QString &order, const char *action = "")
{
    return u"/orders/"_s + order + QString::fromLatin1(action);
}

// One request of the order page and the single right it depends on.
struct OrderRightCase {
    const char *name;
    const char *method;
    const char *path; // "{order}" and "{quote}" stand for a new order of Ann's and its quote
    // The text "{method}" in place of an object asks for a payment body, which can only be built
    // once the shop has given its "Check" method an id.
    Json body;
    // Has to be one of the keys listed in withhold(). Any other text would take nothing away, and
    // the first request would not be refused.
    const char *permission;
};

class OrderPageRights : public testing::TestWithParam<OrderRightCase> { };

// Sends the same request twice, first without the right and then with it. The refused one comes
// first, so the second still meets an order that nothing has changed.
TEST_P(OrderPageRights, TheWriteNeedsItsRightAndPassesWithIt)
{
    const OrderRightCase &c = GetParam();
    OrderPageShop &p = pageShop();
    // A new order for each case, so that cancelling or paying it in one case does not show in
    // another.
    const QString order = p.shop.order(Json { { "total", 1000 } });
    // The shop's helper gives only the order's id, so the id of its quote is read from the order's
    // record.
    const std::string quote
        = p.shop.backend.get(orderPath(order), p.shop.ann).data()["quote_id"].get<std::string>();
    // A path holds one of the two placeholders; replacing the other one then changes nothing.
    const QString path = QString::fromUtf8(c.path)
                             .replace(u"{order}"_s, order)
                             .replace(u"{quote}"_s, QString::fromStdString(quote));
    // For "recordPayment" this gives an amount of 10, well within the order's 1000, and the id of
    // "Check".
    const Json body = c.body.is_string() && c.body == "{method}"
        ? Json { { "amount", 10 }, { "method", p.checkMethod.toStdString() } }
        : c.body;

    p.withhold(c.permission);
    const Reply refused = p.shop.backend.json(c.method, path, body, p.max);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    // A 403 alone could come from some other missing right; the reply must name the very one that
    // was withheld.
    EXPECT_EQ(refused.json.value("required_permission", std::string()), c.permission);

    // With the right the request is looked at: answered, or refused for what it asks (the
    // order's invoice came with it), never for the right.
    p.withhold({});
    const Reply allowed = p.shop.backend.json(c.method, path, body, p.max);
    EXPECT_TRUE(allowed.status < 300 || allowed.status == 422) << allowed.bytes.toStdString();
    // The box lists answer files, not JSON.
    if (allowed.json.is_object())
        EXPECT_NE(allowed.json.value("error_code", std::string()), "permission_denied");
}

// The last argument turns each case's name into the end of the test's name. GoogleTest takes only
// letters, digits and underscores there and wants no name twice, hence names such as
// "changeNotes".
INSTANTIATE_TEST_SUITE_P(Backend, OrderPageRights,
    testing::Values(OrderRightCase { "changeNotes", "PATCH", "/orders/{order}",
                        Json { { "notes", "Rush" } }, "orders.edit" },
        OrderRightCase { "recordPayment", "POST", "/orders/{order}/record-payment", "{method}",
            "payments.create" },
        OrderRightCase {
            "cancel", "POST", "/orders/{order}/cancel", Json::object(), "orders.cancel" },
        OrderRightCase { "generateInvoice", "POST", "/invoices/from-order/{order}",
            Json { { "mode", "full" } }, "invoices.create" },
        OrderRightCase { "disableQuickBooks", "POST", "/orders/{order}/disable-quickbooks",
            Json::object(), "orders.edit" },
        OrderRightCase { "previewDepositRequest", "POST", "/quotes/{quote}/deposit-request-preview",
            Json::object(), "crm.send_quotes" },
        OrderRightCase { "sendDepositRequest", "POST", "/quotes/{quote}/deposit-request",
            Json { { "email", "client@example.com" } }, "crm.send_quotes" },
        OrderRightCase { "readFulfillment", "GET", "/orders/{order}/fulfillment", Json::object(),
            "orders.view" },
        OrderRightCase { "changeFulfillment", "PATCH", "/orders/{order}/fulfillment",
            Json { { "dealer_po", "PO 12" } }, "orders.edit" },
        OrderRightCase { "exportCsv", "GET", "/orders/{order}/fulfillment/export.csv",
            Json::object(), "orders.view" },
        OrderRightCase { "exportTsv", "GET", "/orders/{order}/fulfillment/export.tsv",
            Json::object(), "orders.view" },
        OrderRightCase { "exportText", "GET", "/orders/{order}/fulfillment/export.txt",
            Json::object(), "orders.view" }),
    [](const auto &info) { return std::string(info.param.name); });

// A member who may read orders but not payments reads the order's figures without its payments
// and their references, on every path that answers the order; given the right, he reads them.
TEST(OrderPagePayments, AreReadOnlyByThoseWhoMaySeePayments)
{
    OrderPageShop &p = pageShop();
    const QString order = p.shop.order(Json { { "total", 1000 } });
    // The reference is a text found nowhere else in the order, so finding it in a reply means that
    // the payment was shown.
    const Json payment { { "amount", 250.5 }, { "method", p.checkMethod.toStdString() },
        { "reference", "CHK-7781" } };
    ASSERT_LT(p.shop.backend.json("POST", orderPath(order, "/record-payment"), payment, p.shop.ann)
                  .status,
        300);
    // Reads the order as Max in three ways: by its id, as its row in the list, and as the reply to
    // an edit of its notes. The third needs "orders.edit", which stays granted while only
    // "payments.view" is withheld.
    const auto readsOfMax = [&] {
        // The shared shop collects orders from other cases, so a page of 100 is asked for. If the
        // order were not on it, fromList would stay null and the checks below would fail rather
        // than pass unnoticed.
        const Json listed = p.shop.backend.get(u"/orders?per_page=100"_s, p.max).data();
        Json fromList;
        for (const Json &row : listed) {
            if (QString::fromStdString(row["id"].get<std::string>()) == order)
                fromList = row;
        }
        return std::vector<Json> { p.shop.backend.get(orderPath(order), p.max).data(), fromList,
            p.shop.backend.json("PATCH", orderPath(order), Json { { "notes", "Rush" } }, p.max)
                .json["data"] };
    };

    p.withhold("payments.view");
    for (const Json &read : readsOfMax()) {
        ASSERT_TRUE(read.is_object());
        EXPECT_FALSE(read.contains("payments")) << read.dump();
        // Searching the whole text of the record also finds the reference if it sits in some
        // nested member other than "payments".
        EXPECT_EQ(read.dump().find("CHK-7781"), std::string::npos);
        // The sum paid is one of the order's own figures and stays visible without the right:
        // 250.5 of the 1000.
        EXPECT_EQ(read.value("amount_paid", 0.0), 250.5);
    }
    // The list of payments is closed altogether, while the order is still answered, only without
    // them.
    EXPECT_EQ(p.shop.backend.get(u"/payments"_s, p.max).status, 403);

    p.withhold({});
    for (const Json &read : readsOfMax()) {
        // Has to stop the case here: read is const, and operator[] on a const object must not be
        // given a key that is missing.
        ASSERT_TRUE(read.contains("payments")) << read.dump();
        EXPECT_EQ(read["payments"][0]["reference"], "CHK-7781");
    }
}

// One edit sent by Ann, who owns the company, so the outcome depends on the values and not on
// rights.
struct OrderChangeCase {
    const char *name;
    Json changes;
    int status;
};

class OrderChangeChecks : public testing::TestWithParam<OrderChangeCase> { };

// Compares the order before and after one edit. The money must be the same whether the edit is
// taken or refused; a refused edit must leave the whole record equal.
TEST_P(OrderChangeChecks, KeepTheDueDateAndNotesWellFormedAndTheMoneyTheServers)
{
    const OrderChangeCase &c = GetParam();
    OrderPageShop &p = pageShop();
    const QString order = p.shop.order(Json { { "total", 1000 } });
    const Json before = p.shop.backend.get(orderPath(order), p.shop.ann).data();

    const Reply changed = p.shop.backend.json("PATCH", orderPath(order), c.changes, p.shop.ann);
    ASSERT_EQ(changed.status, c.status) << changed.bytes.toStdString();
    const Json after = p.shop.backend.get(orderPath(order), p.shop.ann).data();
    // A figure missing from the record reads as null on both sides, so it counts as unchanged, but
    // one that appears or disappears with the edit fails.
    for (const char *money : { "total", "subtotal", "balance_due", "amount_paid" })
        EXPECT_EQ(after.value(money, Json()), before.value(money, Json())) << money;
    // Guards against an edit that is half applied: "moneyRefused" sends notes that would be fine
    // alone beside a total of 5, and the 422 must keep the notes out as well.
    if (c.status != 200) {
        EXPECT_EQ(after, before);
        return;
    }
    // Also covers clearing: a field sent as null must read back as null.
    for (const auto &[key, value] : c.changes.items()) {
        if (key == "notes" || key == "payment_due_date")
            EXPECT_EQ(after[key], value) << key;
    }
}

// The refused dates differ in kind: "2027-02-30" has the right shape but names no day,
// "31/01/2027" is a day in another notation, and 20270131 is a number instead of text. An empty
// object is refused too, rather than answered as an edit that changes nothing.
INSTANTIATE_TEST_SUITE_P(Backend, OrderChangeChecks,
    testing::Values(OrderChangeCase { "notes", Json { { "notes", "Deliver after 3 pm" } }, 200 },
        OrderChangeCase { "notesCleared", Json { { "notes", nullptr } }, 200 },
        OrderChangeCase { "notesNotText", Json { { "notes", 12 } }, 422 },
        OrderChangeCase { "notesTooLong", Json { { "notes", std::string(10001, 'x') } }, 422 },
        OrderChangeCase { "dueDate", Json { { "payment_due_date", "2027-01-31" } }, 200 },
        OrderChangeCase { "dueDateCleared", Json { { "payment_due_date", nullptr } }, 200 },
        OrderChangeCase { "dueDateOfNoDay", Json { { "payment_due_date", "2027-02-30" } }, 422 },
        OrderChangeCase {
            "dueDateWrittenOtherwise", Json { { "payment_due_date", "31/01/2027" } }, 422 },
        OrderChangeCase { "dueDateANumber", Json { { "payment_due_date", 20270131 } }, 422 },
        OrderChangeCase { "moneyRefused",
            Json { { "notes", "x" }, { "total", 5 }, { "subtotal", 5 }, { "balance_due", 0 } },
            422 },
        OrderChangeCase { "nothingToChange", Json::object(), 422 }),
    [](const auto &info) { return std::string(info.param.name); });

// A way of naming the payment method when a payment is recorded, and what becomes of it.
struct MethodCase {
    const char *name;
    // "{bobs}" stands for the id of a method that belongs to Bob's company.
    const char *method; // "{check}" stands for the id of Ann's "Check"
    int status;
    // The name the payment is expected to keep; looked at only when the status is 200.
    const char *stored;
};

class OrderPaymentMethods : public testing::TestWithParam<MethodCase> { };

// A method can be given by id or by name, and the payment keeps the name in both cases. A method
// of another company is refused just like one that does not exist.
TEST_P(OrderPaymentMethods, AreTheCompanysAndKeptByName)
{
    const MethodCase &c = GetParam();
    OrderPageShop &p = pageShop();
    const QString order = p.shop.order(Json { { "total", 1000 } });
    // The ids are filled in here because the list of cases is written before any shop exists.
    const QString method = QString::fromUtf8(c.method).replace(u"{check}"_s, p.checkMethod);
    const QString bobsMethod = idOf(p.shop.backend.json(
        "POST", u"/payment-methods"_s, Json { { "name", "Barter" } }, p.shop.bob));
    const QString given = method == u"{bobs}"_s ? bobsMethod : method;

    const Reply paid = p.shop.backend.json("POST", orderPath(order, "/record-payment"),
        Json { { "amount", 100 }, { "method", given.toStdString() } }, p.shop.ann);
    ASSERT_EQ(paid.status, c.status) << paid.bytes.toStdString();
    // Filtered by the new order, so payments that other cases recorded in the shared shop are not
    // counted.
    const Json payments = p.shop.backend.get(u"/payments?order_id="_s + order, p.shop.ann).data();
    // A refusal must leave no payment behind, not merely answer with 422.
    if (c.status != 200) {
        EXPECT_TRUE(payments.empty()) << payments.dump();
        return;
    }
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["payment_method"], c.stored);
}

INSTANTIATE_TEST_SUITE_P(Backend, OrderPaymentMethods,
    testing::Values(MethodCase { "byId", "{check}", 200, "Check" },
        MethodCase { "byName", "Check", 200, "Check" },
        MethodCase { "unknownName", "Bitcoin", 422, "" },
        MethodCase { "unknownId", "999999", 422, "" },
        MethodCase { "anotherCompanys", "{bobs}", 422, "" }),
    [](const auto &info) { return std::string(info.param.name); });

// The shop has no QuickBooks connected: its export and retry find none.
TEST(OrderQuickBooks, TheExportCanBeSwitchedOffAndNeedsAConnectionToRun)
{
    OrderPageShop &p = pageShop();
    const QString order = p.shop.order(Json { { "total", 1000 } });
    const Reply disabled = p.shop.backend.json(
        "POST", orderPath(order, "/disable-quickbooks"), Json::object(), p.shop.ann);
    ASSERT_EQ(disabled.status, 200) << disabled.bytes.toStdString();
    // Read back from the order, so the switch is known to be stored and not just acknowledged.
    EXPECT_EQ(
        p.shop.backend.get(orderPath(order), p.shop.ann).data()["quickbooks_status"], "disabled");
    for (const char *action : { "/export-quickbooks", "/retry-quickbooks" }) {
        EXPECT_EQ(p.shop.backend.json("POST", orderPath(order, action), Json::object(), p.shop.ann)
                      .status,
            404)
            << action;
    }
    // To Bob the order of another company is not found, rather than forbidden.
    EXPECT_EQ(p.shop.backend
                  .json("POST", orderPath(order, "/disable-quickbooks"), Json::object(), p.shop.bob)
                  .status,
        404);
}

// Gives each case a quote of 1000 with a deposit of 25 %, for a client whose address is used by no
// other case. That lets the mails of a case be picked out of the log the whole shop shares.
class DepositRequest : public testing::Test {
protected:
    OrderPageShop &p = pageShop();
    QString quote;

    std::string address;

    void SetUp() override
    {
        // Each case its own client: the shop refuses a second client of the same address.
        static int made = 0;
        // The counter is static and outlives the fixture object, which GoogleTest makes anew for
        // each case: ash1, ash2, ash3 and so on.
        address = "ash" + std::to_string(++made) + "@example.com";
        // The name carries markup and an ampersand on purpose; the preview case checks how they
        // come out in the mail.
        const QString client = idOf(p.shop.backend.json("POST", u"/clients"_s,
            Json { { "name", "<b>Ash & Co</b>" }, { "email", address } }, p.shop.ann));
        quote = p.shop.quote(Json { { "client_id", client.toStdString() }, { "total", 1000 },
            { "subtotal", 1000 }, { "deposit_required", true }, { "deposit_percentage", 25 } });
    }

    // Sends the deposit request as Ann and leaves the judging of the reply to the caller.
    Reply send(const Json &body)
    {
        return p.shop.backend.json(
            "POST", u"/quotes/"_s + quote + u"/deposit-request"_s, body, p.shop.ann);
    }

    // The parameter hides the member of the same name, so other recipients can be looked up too.
    // An entry that lacks one of the two keys gives null there, which equals no address.
    std::vector<Json> mailsTo(const std::string &address)
    {
        std::vector<Json> found;
        for (const Json &entry : p.shop.backend.get(u"/email-logs"_s, p.shop.ann).data()) {
            if (entry.value("recipient_email", Json()) == address
                || entry.value("recipient", Json()) == address)
                found.push_back(entry);
        }
        return found;
    }
};

TEST_F(DepositRequest, PreviewShowsTheMailWithTheClientsTextEscapedAndTheClientAsContact)
{
    const Reply preview = p.shop.backend.json(
        "POST", u"/quotes/"_s + quote + u"/deposit-request-preview"_s, Json::object(), p.shop.ann);
    ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
    const Json data = preview.data();
    EXPECT_FALSE(data["subject"].get<std::string>().empty());
    const std::string html = data["html"];
    // Each special character must be escaped, the ampersand included; the next check makes sure
    // the raw tag is not there as well.
    EXPECT_NE(html.find("&lt;b&gt;Ash &amp; Co&lt;/b&gt;"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>Ash"), std::string::npos) << html;
    // The deposit asked for: 25 % of 1000, written with two decimals.
    EXPECT_NE(html.find("250.00"), std::string::npos) << html;
    ASSERT_EQ(data["contacts"].size(), 1u);
    EXPECT_EQ(data["contacts"][0]["email"], address);
    // A preview must not send or log anything.
    EXPECT_TRUE(mailsTo(address).empty());
}

TEST_F(DepositRequest, GoesNowhereWhileAnAddressIsMalformed)
{
    // Three ways to be malformed: a bad main address, one bad address among the copies, and copies
    // given as plain text instead of a list, even though that text is a good address.
    for (const Json &body : { Json { { "email", "not-an-address" } },
             Json { { "cc", Json::array({ "ok@example.com", "broken" }) } },
             Json { { "cc", "ok@example.com" } } }) {
        EXPECT_EQ(send(body).status, 422) << body.dump();
    }
    EXPECT_TRUE(mailsTo(address).empty());
    // The good address beside the broken one must get nothing either. This holds only as long as
    // no other case in the shared shop mails to it.
    EXPECT_TRUE(mailsTo("ok@example.com").empty());
}

TEST_F(DepositRequest, IsLoggedWithALinkThatOpensTheQuoteWithoutASession)
{
    // No "email" is given, so the request goes to the address of the quote's client.
    const Reply sent = send(Json { { "cc", Json::array({ "partner@example.com" }) } });
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    const std::vector<Json> mails = mailsTo(address);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mailsTo("partner@example.com").size(), 1u);
    // The company's e-mail log and the program's log keep the link masked; the mail has it whole.
    const std::string kept = mails[0].value("body_html", std::string());
    EXPECT_NE(kept.find("/quote-links/view/[token]"), std::string::npos) << kept;
    // A token counts as leaked into the program's log if 20 or more hexadecimal digits follow the
    // path; the masked form does not match.
    EXPECT_FALSE(QRegularExpression(u"/quote-links/view/[0-9a-f]{20,}"_s)
                     .match(QString::fromUtf8(p.shop.backend.log()))
                     .hasMatch());
    // Qualified because the fixture's own mailsTo(), which reads the company's log, would
    // otherwise be found first. This one reads the mails written to the outbox folder.
    const auto mailed = testsupport::mailsTo(
        p.shop.backend.dataFolder() + u"/outbox"_s, QString::fromStdString(address));
    ASSERT_EQ(mailed.size(), 1);
    // The token ends at the first character that is not a hexadecimal digit, so the markup after
    // the link is left out.
    const QString link = QRegularExpression(u"https?://\\S+?/quote-links/view/[0-9a-f]+"_s)
                             .match(mailed[0].html)
                             .captured(0);
    // Fetched without any token, as a client with no account would open it.
    EXPECT_EQ(p.shop.backend.getUrl(link, {}).status, 200) << link.toStdString();
}

// A copy of the request is titled in the company's language, as the request itself is.
TEST(DepositRequestCopy, IsTitledInTheCompanysLanguage)
{
    // A shop of its own: a change of locale in the shared one would also change the mails of the
    // other cases.
    SalesShop shop;
    ASSERT_EQ(shop.backend
                  .json("PUT", u"/companies/"_s + shop.backend.companyId(shop.ann),
                      Json { { "locale", "pt-BR" }, { "country", "BR" } }, shop.ann)
                  .status,
        200);
    const QString client = idOf(shop.backend.json("POST", u"/clients"_s,
        Json { { "name", "João da Silva" }, { "email", "joao@cliente.example" } }, shop.ann));
    const QString quote
        = shop.quote(Json { { "client_id", client.toStdString() }, { "total", 1250.5 },
            { "subtotal", 1250.5 }, { "deposit_required", true }, { "deposit_percentage", 30 } });
    const Reply sent = shop.backend.json("POST", u"/quotes/"_s + quote + u"/deposit-request"_s,
        Json { { "cc", Json::array({ "maria@cliente.example" }) } }, shop.ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    // The two subjects are told apart by recipient, so the order of the log entries does not
    // matter.
    std::string request;
    std::string copy;
    for (const Json &entry : shop.backend.get(u"/email-logs"_s, shop.ann).data()) {
        if (entry.value("recipient_email", Json()) == "joao@cliente.example")
            request = entry.value("subject", std::string());
        if (entry.value("recipient_email", Json()) == "maria@cliente.example")
            copy = entry.value("subject", std::string());
    }
    // Without this check, a request that was never logged and a copy titled with the bare prefix
    // would pass as equal.
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(copy, "Cópia: " + request);
}

TEST(DepositRequestAddress, IsRefusedWhenNeitherGivenNorOnTheClient)
{
    OrderPageShop &p = pageShop();
    // The quote has no client and the request names no address, so there is nobody to send it to.
    const QString quote = p.shop.quote(Json { { "total", 100 } });
    EXPECT_EQ(
        p.shop.backend
            .json("POST", u"/quotes/"_s + quote + u"/deposit-request"_s, Json::object(), p.shop.ann)
            .status,
        422);
}

TEST(OrderFulfillment, ListsTheBoxesOfTheQuotesCatalogInput)
{
    OrderPageShop &p = pageShop();
    SalesShop &s = p.shop;
    const auto made = [&](const QString &path, const Json &body) {
        return idOf(s.backend.json("POST", path, body, s.ann)).toStdString();
    };
    // Made from the top down, since a line needs its manufacturer's id and an item needs its
    // line's id.
    const std::string maker = made(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } });
    const std::string line
        = made(u"/catalog/lines"_s, Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
    const std::string base = made(u"/catalog/items"_s,
        Json { { "line_id", line }, { "sku", "B24" }, { "description", "Base 24" },
            { "list_price", 300 } });
    const std::string wall = made(u"/catalog/items"_s,
        Json { { "line_id", line }, { "sku", "W3030" }, { "description", "Wall 30" },
            { "list_price", 200 } });
    const QString quote = s.quote(Json::object());
    // Two entries that differ where it matters below: the first has a quantity of 2, a hinge and a
    // modification, the second has only a quantity.
    const Json input { { "items",
        Json::array(
            { Json { { "catalog_item_id", base }, { "qty", 2 }, { "hinge", "L" },
                  { "mods",
                      Json::array({ Json { { "name", "Glass door" }, { "list_price", 40 } } }) } },
                Json { { "catalog_item_id", wall }, { "qty", 1 } } }) } };
    ASSERT_LT(
        s.backend.json("PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s, input, s.ann).status,
        300);
    // The order is made from the quote, so pricing and acceptance have to come before it.
    ASSERT_EQ(s.quoteAction(quote, "mark-accepted").status, 200);
    const QString order = idOf(s.backend.json(
        "POST", u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } }, s.ann));

    const Reply read = s.backend.get(orderPath(order, "/fulfillment"), s.ann);
    ASSERT_EQ(read.status, 200) << read.bytes.toStdString();
    const Json data = read.data();
    EXPECT_EQ(data["order"]["id"], order.toStdString());
    EXPECT_EQ(data["order"]["order_status"], "ordered");
    EXPECT_TRUE(data["deliveries"].empty());
    EXPECT_TRUE(data["claims"].empty());
    // One box for each entry of the input, not for each piece: quantities 2 and 1 give two boxes,
    // not three.
    ASSERT_EQ(data["boxes"].size(), 2u) << data.dump();
    const Json &first = data["boxes"][0];
    // Boxes are numbered from 0 in the order of the input.
    EXPECT_EQ(first["box"], 0);
    EXPECT_EQ(first["sku"], "B24");
    EXPECT_EQ(first["description"], "Base 24");
    EXPECT_EQ(first["qty"], 2);
    EXPECT_EQ(first["hinge"], "L");
    // Only the names of the modifications are listed; the price of 40 is not carried along.
    EXPECT_EQ(first["mods"], Json::array({ "Glass door" }));
    EXPECT_EQ(data["boxes"][1]["sku"], "W3030");
    // A hinge that was not given reads as null instead of being left out.
    EXPECT_TRUE(data["boxes"][1]["hinge"].is_null());

    EXPECT_EQ(s.backend.get(orderPath(order, "/fulfillment"), s.bob).status, 404);
    EXPECT_TRUE(s.backend.get(u"/fulfillment/projects"_s, s.ann).data().is_object());
}

} // namespace
