/*
 * Sends six money requests as nine callers and holds each answer to the status in a table.
 * rightsTable pairs the paths with the roles, which gives 54 cases; a case first makes its own
 * records as Ann, then sends the request under test with the role's token. What follows depends on
 * the status received: after a refusal the path may check that nothing changed, after a success it
 * may check the result. The cases share one shop, so these checks look only at the records their
 * own case made.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::keptForTheRun;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Ann's company with a member of every built-in role; Bob, of the other company, stands for
// whoever must not learn that Ann's records exist.
class MoneyShop {
public:
    static MoneyShop &get()
    {
        // Built when a case first asks for it, not while the table is put together, and left
        // undeleted so that later cases find the same shop and members.
        static MoneyShop *shared = new MoneyShop(keptForTheRun(std::make_unique<SalesShop>()));
        return *shared;
    }

    QString token(const std::string &role)
    {
        if (role == "owner")
            return shop.ann;
        if (role == "other company")
            return shop.bob;
        // A member is made for the first case of its role and the token kept, so that a role is
        // signed up once for the run.
        auto found = members.find(role);
        if (found == members.end()) {
            const QString email = QString::fromStdString(role) + u"@oak.example"_s;
            found = members
                        .emplace(role,
                            shop.backend.memberOf(shop.ann, email, QString::fromStdString(role)))
                        .first;
        }
        return found->second;
    }

    SalesShop &shop;

private:
    explicit MoneyShop(SalesShop &s)
        : shop(s)
    { }
    std::map<std::string, QString> members;
};

// One money path: what it makes beforehand as Ann, the request the role sends, and what must
// stay as it was when the request is refused.
struct MoneyPath {
    // Becomes part of the test's name, so two paths need different names.
    const char *name;
    // Makes the records with Ann's token and uses the given token for the last request alone,
    // whose reply is the one judged.
    std::function<Reply(SalesShop &, const QString &token)> ask;
    // Checked after a refusal: nothing the request would change has changed.
    std::function<void(SalesShop &)> unchanged;
    // Checked after the request went through.
    std::function<void(SalesShop &, const Reply &)> granted = {};
};

// The request and its check are separate closures, and the table copies them once per role. The
// shared pointer lets the copies see one id, which the request overwrites before the check reads
// it.
MoneyPath refundOnSupersede()
{
    auto first = std::make_shared<QString>();
    return { "refundThroughMarkAccepted",
        [first](SalesShop &shop, const QString &token) {
            // Both quotes are on one project, so accepting the second supersedes the first, whose
            // deposit is then the money to refund.
            const std::string project = shop.project().toStdString();
            *first = shop.quote(Json { { "project_id", project }, { "total", 1234.56 } });
            const QString second
                = shop.quote(Json { { "project_id", project }, { "total", 987.65 } });
            EXPECT_EQ(shop.quoteAction(*first, "mark-accepted").status, 200);
            EXPECT_EQ(shop.quoteAction(*first, "record-deposit",
                              Json { { "payment_method", "cash" }, { "payment_date", "2026-03-01" },
                                  { "amount", 370.37 } })
                          .status,
                200);
            return shop.quoteAction(second, "mark-accepted",
                Json { { "confirm_supersede", true }, { "payment_action", "refund" } }, token);
        },
        [first](SalesShop &shop) {
            EXPECT_EQ(shop.quoteRecord(*first)["status"], "accepted");
            // The list holds the payments of other cases too, so those of this quote are picked
            // out.
            for (const Json &payment : shop.backend.get(u"/payments?all=true"_s, shop.ann).data()) {
                if (payment.value("quote_id", Json()) == first->toStdString())
                    EXPECT_EQ(payment["refunded_amount"], 0.0);
            }
        } };
}

// A read changes nothing, so there is no check after a refusal.
MoneyPath readPayment()
{
    return { "readOnePayment",
        [](SalesShop &shop, const QString &token) {
            const QString invoice = shop.invoice();
            const QString payment = salestest::idOf(shop.pay(invoice, 45.5));
            return shop.backend.get(u"/payments/"_s + payment, token);
        },
        {} };
}

MoneyPath recordQuoteDeposit()
{
    auto quote = std::make_shared<QString>();
    return { "recordQuoteDeposit",
        [quote](SalesShop &shop, const QString &token) {
            *quote = shop.quote(Json {
                { "total", 2500.4 }, { "deposit_required", true }, { "deposit_percentage", 30 } });
            // 750.12 is the 30 percent of 2500.40 that the quote asks for.
            return shop.quoteAction(*quote, "record-deposit",
                Json { { "payment_method", "check" }, { "payment_date", "2026-03-02" },
                    { "amount", 750.12 } },
                token);
        },
        [quote](SalesShop &shop) {
            // A refused deposit must leave no payment naming this quote. The amount would not
            // tell, as the other roles' cases use the same one.
            for (const Json &payment : shop.backend.get(u"/payments?all=true"_s, shop.ann).data())
                EXPECT_NE(payment.value("quote_id", Json()), quote->toStdString());
        } };
}

MoneyPath refundPayment()
{
    auto payment = std::make_shared<QString>();
    return { "refundPayment",
        [payment](SalesShop &shop, const QString &token) {
            *payment = salestest::idOf(shop.pay(shop.invoice(), 80.25));
            return shop.backend.json("POST", u"/payments/"_s + *payment + u"/refund"_s,
                Json { { "amount", 20.05 } }, token);
        },
        [payment](SalesShop &shop) {
            EXPECT_EQ(
                shop.backend.get(u"/payments/"_s + *payment, shop.ann).data()["refunded_amount"],
                0.0);
        } };
}

MoneyPath deleteInvoice()
{
    auto invoice = std::make_shared<QString>();
    return { "deleteInvoice",
        [invoice](SalesShop &shop, const QString &token) {
            *invoice = shop.invoice();
            return shop.backend.send("DELETE", u"/invoices/"_s + *invoice, {}, token);
        },
        [invoice](SalesShop &shop) {
            EXPECT_EQ(shop.backend.get(u"/invoices/"_s + *invoice, shop.ann).status, 200);
        } };
}

MoneyPath makePaymentLink()
{
    auto invoice = std::make_shared<QString>();
    return { "makeInvoicePaymentLink",
        [invoice](SalesShop &shop, const QString &token) {
            *invoice = shop.invoice();
            return shop.backend.send(
                "POST", u"/invoices/"_s + *invoice + u"/payment-link"_s, {}, token);
        },
        [invoice](SalesShop &shop) {
            EXPECT_TRUE(shop.invoiceRecord(*invoice).value("payment_url", Json()).is_null());
        },
        // The invoice says it has a link, which its readers never get from it.
        [invoice](SalesShop &shop, const Reply &made) {
            // The token is what follows the last slash: a link ending in /abc must be stored
            // ending in /[token], with abc nowhere in it.
            const std::string link = made.data()["url"].get<std::string>();
            const std::string token = link.substr(link.rfind('/') + 1);
            const std::string stored = shop.invoiceRecord(*invoice)["payment_url"];
            EXPECT_EQ(stored, link.substr(0, link.rfind('/') + 1) + "[token]");
            EXPECT_EQ(stored.find(token), std::string::npos);
        } };
}

struct RightsCase {
    MoneyPath path;
    const char *role;
    int status;
};

class MoneyRights : public testing::TestWithParam<RightsCase> { };

TEST_P(MoneyRights, TheStandInAnswersEachRoleAsItsRightsSay)
{
    const RightsCase &c = GetParam();
    MoneyShop &money = MoneyShop::get();
    const Reply reply = c.path.ask(money.shop, money.token(c.role));
    // EXPECT, not ASSERT, so the checks below still run when the status is wrong; they go by the
    // status received, not by the one in the table.
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    if (reply.status >= 400 && c.path.unchanged)
        c.path.unchanged(money.shop);
    if (reply.status < 400 && c.path.granted)
        c.path.granted(money.shop, reply);
}

// Each path with the built-in roles' default rights: granted, refused (403), or another
// company's record (404).
std::vector<RightsCase> rightsTable()
{
    struct Row {
        MoneyPath path;
        // Answers of owner, admin, member, installer, sales, finance, facility manager,
        // accountant and the other company's owner.
        std::array<int, 9> answers;
    };
    // The order is that of the columns in answers: roles[i] goes with answers[i], so the two must
    // be changed together. The fourth role is sent as fabricator.
    const std::array<const char *, 9> roles { "owner", "admin", "member", "fabricator", "sales",
        "finance", "facility_manager", "accountant", "other company" };
    // A row short of a figure still compiles, with 0 in the last place, and that case then fails.
    const std::vector<Row> rows {
        { refundOnSupersede(), { 200, 403, 403, 403, 403, 403, 403, 403, 404 } },
        { readPayment(), { 200, 200, 403, 403, 403, 200, 200, 403, 404 } },
        { recordQuoteDeposit(), { 200, 200, 403, 403, 403, 200, 200, 403, 404 } },
        { refundPayment(), { 200, 403, 403, 403, 403, 200, 403, 403, 404 } },
        { deleteInvoice(), { 200, 403, 403, 403, 403, 200, 403, 403, 404 } },
        { makePaymentLink(), { 201, 201, 403, 403, 403, 201, 201, 403, 404 } },
    };
    std::vector<RightsCase> cases;
    for (const Row &row : rows) {
        for (std::size_t i = 0; i < roles.size(); ++i)
            cases.push_back({ row.path, roles[i], row.answers[i] });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Roles, MoneyRights, testing::ValuesIn(rightsTable()), [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in these names, so the last column
        // of deleteInvoice becomes deleteInvoice_other_company.
        std::string name = std::string(info.param.path.name) + "_" + info.param.role;
        for (char &ch : name) {
            // isalnum is undefined for most negative values, which a plain char can hold; hence
            // the cast.
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

} // namespace
