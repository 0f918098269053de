/*
 * Tests commissions over the backend's HTTP paths: how the amount is computed, which steps a
 * commission may go through, who may read or change it, and how the summary adds up. The three
 * tables share one shop, kept for the run, and create a fresh commission per case, so they check
 * that record and not the shop's totals. The summary test needs exact totals and builds its own
 * shop. Requests start from one valid body worth 100, over which a case lays just the members it
 * is about.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace commissionstest {

// Ann's shop with Cleo, a member who earns commissions.
struct CommissionShop {
    // The order of these members matters: cleo is made through shop, and cleoId is looked up with
    // cleo's token, so each must be declared after the one it uses. The shop is held by reference
    // and has to outlive this struct.
    SalesShop &shop;
    QString cleo;
    std::string cleoId;

    explicit CommissionShop(SalesShop &sales)
        : shop(sales)
        , cleo(shop.backend.memberOf(shop.ann, u"cleo@example.com"_s, u"sales"_s))
        , cleoId(shop.backend.userId(cleo).toStdString())
    {
        // Sent with Cleo's own token. It sets the name that the tests later expect as
        // recipient_name.
        shop.backend.json("PUT", u"/auth/profile"_s,
            Json { { "name", "Cleo" }, { "email", "cleo@example.com" } }, cleo);
    }

    // Lays `more` over a valid body, key by key at the top level. With commission_percentage 20
    // the rest stays and the commission becomes 20 % of 1000, or 200. An empty object leaves the
    // default of 100.
    Json body(Json more) const
    {
        Json body { { "recipient_type", "team_member" }, { "recipient_id", cleoId },
            { "commission_type", "inclusive" }, { "commission_rate_type", "percentage" },
            { "base_amount", 1000 }, { "commission_percentage", 10 } };
        for (auto &[key, value] : more.items())
            body[key] = value;
        return body;
    }

    // An empty token means Ann. The reply is returned unchecked, so that cases can look at
    // refusals as well as at created records.
    Reply create(Json more = Json::object(), const QString &token = {})
    {
        return shop.backend.json(
            "POST", u"/commissions"_s, body(std::move(more)), token.isEmpty() ? shop.ann : token);
    }
};

// Built on the first call and then reused, so records of earlier cases are still in it. A test
// that counts or totals needs a shop of its own.
CommissionShop &sharedShop()
{
    static CommissionShop shop(keptForTheRun(std::make_unique<SalesShop>()));
    return shop;
}

struct CreationCase {
    const char *name;
    // Laid over the default body, so it holds just what differs. It must be an object, even when
    // empty, because value() throws on any other kind of Json.
    Json body;
    int status;
    double amount; // when created
    const char *refusedField; // when refused
};

class CommissionCreation : public testing::TestWithParam<CreationCase> { };

TEST_P(CommissionCreation, ComputesTheAmountOrRefusesTheBody)
{
    const CreationCase &c = GetParam();
    CommissionShop &s = sharedShop();
    Json body = c.body;
    // Ids exist only once the shop runs, so the table writes "bob" and the real id is put in here.
    // When the member is absent, value() gives null, which doesn't equal the text, and the body
    // stays as it is.
    if (body.value("recipient_id", Json()) == "bob")
        body["recipient_id"] = s.shop.backend.userId(s.shop.bob).toStdString();
    // The quote is created with Bob's token, so it exists but belongs to another company. The
    // refusal is then about ownership and not about an unknown id.
    if (body.value("quote_id", Json()) == "bobs")
        body["quote_id"] = s.shop.quote(Json::object(), s.shop.bob).toStdString();
    const Reply reply = s.create(body);
    // ASSERT ends the case here, so a wrong status shows the reply's text instead of failing later
    // on members that aren't there.
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    if (c.status == 201) {
        const Json created = reply.data();
        EXPECT_EQ(created["commission_amount"], c.amount);
        // Nothing has been paid yet, so the whole amount is still due.
        EXPECT_EQ(created["balance_due"], c.amount);
        EXPECT_EQ(created["status"], "pending");
        EXPECT_EQ(created["recipient_name"], "Cleo");
    } else {
        EXPECT_TRUE(reply.json["errors"].contains(c.refusedField)) << reply.bytes.toStdString();
    }
}

// The first three rows show the rate types on a base of 1000 with 10 %. "percentage" gives 100;
// "fixed" gives its 120 and ignores the percentage still in the body; "both" adds 10 % of 1000 to
// 20 and gives 120. A base sent as the text "1000" counts as a number and gives 100, while "abc"
// is refused.
INSTANTIATE_TEST_SUITE_P(Backend, CommissionCreation,
    testing::Values(CreationCase { "percentage", Json::object(), 201, 100.0, "" },
        CreationCase { "fixed",
            Json { { "commission_rate_type", "fixed" }, { "commission_fixed_amount", 120 } }, 201,
            120.0, "" },
        CreationCase { "both",
            Json { { "commission_rate_type", "both" }, { "commission_fixed_amount", 20 } }, 201,
            120.0, "" },
        CreationCase { "unknownRecipientType", Json { { "recipient_type", "vendor" } }, 422, 0,
            "recipient_type" },
        CreationCase { "unknownCommissionType", Json { { "commission_type", "gross" } }, 422, 0,
            "commission_type" },
        CreationCase { "unknownRateType", Json { { "commission_rate_type", "tiered" } }, 422, 0,
            "commission_rate_type" },
        CreationCase { "negativeBase", Json { { "base_amount", -5 } }, 422, 0, "base_amount" },
        CreationCase {
            "baseThatIsNoNumber", Json { { "base_amount", "abc" } }, 422, 0, "base_amount" },
        CreationCase { "percentageThatIsNoNumber", Json { { "commission_percentage", "ten" } }, 422,
            0, "commission_percentage" },
        CreationCase {
            "baseBeyondTheMaximum", Json { { "base_amount", 1e308 } }, 422, 0, "base_amount" },
        CreationCase { "baseAsNumericText", Json { { "base_amount", "1000" } }, 201, 100.0, "" },
        CreationCase {
            "anotherCompanysUser", Json { { "recipient_id", "bob" } }, 422, 0, "recipient_id" },
        CreationCase {
            "anotherCompanysQuote", Json { { "quote_id", "bobs" } }, 422, 0, "quote_id" }),
    [](const auto &info) { return std::string(info.param.name); });

struct Step {
    const char *action; // "approve", "cancel" or "mark-paid"
    double amount; // for mark-paid
    // The status expected for this step alone; a refused step may be followed by others.
    int status;
    bool byBob = false; // another company's owner acts
};

struct LifecycleCase {
    const char *name;
    std::vector<Step> steps;
    const char *finalStatus;
    double amountPaid;
};

class CommissionLifecycle : public testing::TestWithParam<LifecycleCase> { };

// Each case starts from a pending commission of 100.
TEST_P(CommissionLifecycle, MovesOnlyAlongItsStates)
{
    const LifecycleCase &c = GetParam();
    CommissionShop &s = sharedShop();
    // A new commission for every case, as the steps change its state for good.
    const QString id = salestest::idOf(s.create());
    for (const Step &step : c.steps) {
        // Only mark-paid sends the amount. The other actions send an empty object, which is why
        // their rows carry a 0 that has no effect.
        const Json body = std::string(step.action) == "mark-paid"
            ? Json { { "amount", step.amount }, { "payment_method", "pix" } }
            : Json::object();
        const Reply reply = s.shop.backend.json("PUT",
            u"/commissions/"_s + id + u"/"_s + QString::fromUtf8(step.action), body,
            step.byBob ? s.shop.bob : s.shop.ann);
        // EXPECT lets the case go on after a wrong status, so the stored state below is still
        // compared.
        EXPECT_EQ(reply.status, step.status) << step.action << ' ' << reply.bytes.toStdString();
    }
    // Read back with Ann's token even when Bob acted, since the point is what his refused step
    // left behind in her shop.
    const Json stored = s.shop.backend.get(u"/commissions/"_s + id, s.shop.ann).data();
    EXPECT_EQ(stored["status"], c.finalStatus);
    EXPECT_EQ(stored["amount_paid"], c.amountPaid);
    EXPECT_EQ(stored["balance_due"], 100.0 - c.amountPaid);
}

// The final state shows that a refused step changes nothing: paying 150 of 100 gives 422 and
// leaves "approved" with 0 paid. Parts add up, so 40 is "partial" and 40 + 60 is "paid". After a
// payment, cancelling is refused and the 40 stays. Bob gets 404 and not 403, the answer for a
// commission that his company doesn't have.
INSTANTIATE_TEST_SUITE_P(Backend, CommissionLifecycle,
    testing::Values(LifecycleCase { "approve", { { "approve", 0, 200 } }, "approved", 0.0 },
        LifecycleCase {
            "approveTwice", { { "approve", 0, 200 }, { "approve", 0, 422 } }, "approved", 0.0 },
        LifecycleCase { "payWhilePending", { { "mark-paid", 50, 422 } }, "pending", 0.0 },
        LifecycleCase { "payInParts",
            { { "approve", 0, 200 }, { "mark-paid", 40, 200 }, { "mark-paid", 60, 200 } }, "paid",
            100.0 },
        LifecycleCase {
            "partial", { { "approve", 0, 200 }, { "mark-paid", 40, 200 } }, "partial", 40.0 },
        LifecycleCase { "payMoreThanOwed", { { "approve", 0, 200 }, { "mark-paid", 150, 422 } },
            "approved", 0.0 },
        LifecycleCase {
            "payNothing", { { "approve", 0, 200 }, { "mark-paid", 0, 422 } }, "approved", 0.0 },
        LifecycleCase { "cancelAfterAPayment",
            { { "approve", 0, 200 }, { "mark-paid", 40, 200 }, { "cancel", 0, 422 } }, "partial",
            40.0 },
        LifecycleCase { "cancelThenApprove", { { "cancel", 0, 200 }, { "approve", 0, 422 } },
            "cancelled", 0.0 },
        LifecycleCase { "anotherCompanyApproves", { { "approve", 0, 404, true } }, "pending", 0.0 },
        LifecycleCase { "anotherCompanyPays",
            { { "approve", 0, 200 }, { "mark-paid", 40, 404, true } }, "approved", 0.0 },
        LifecycleCase { "anotherCompanyCancels", { { "cancel", 0, 404, true } }, "pending", 0.0 }),
    [](const auto &info) { return std::string(info.param.name); });

struct RightCase {
    const char *name;
    const char *method;
    const char *path; // "{id}" stands for a pending commission of Ann's company
    const char *who; // "sam" views but may not manage; "mia", a plain member, may not view
    int status;
};

class CommissionRight : public testing::TestWithParam<RightCase> { };

// Reads need commissions.view and writes commissions.manage on every path, whatever the client
// offers; a refused write changes nothing.
TEST_P(CommissionRight, IsCheckedOnEveryPath)
{
    const RightCase &c = GetParam();
    CommissionShop &s = sharedShop();
    // Static, so that Mia joins the shared shop once and not again for each case.
    static const QString mia
        = s.shop.backend.memberOf(s.shop.ann, u"mia@example.com"_s, u"member"_s);
    const QString id = salestest::idOf(s.create());
    const Json before = s.shop.backend.get(u"/commissions/"_s + id, s.shop.ann).data();
    const QString path = QString::fromUtf8(c.path).replace(u"{id}"_s, id);
    // Any name other than "sam" acts as Mia, so a row for a third person needs a branch here.
    const QString token = std::string(c.who) == "sam" ? s.shop.sam : mia;
    // The body is a complete, valid creation, so a refused POST can't be put down to its contents.
    const Reply reply = s.shop.backend.json(c.method, path, s.body(Json::object()), token);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    if (c.status == 403)
        EXPECT_EQ(reply.json["error_code"], "permission_denied");
    // Compares the whole record and not just the status, so a refused write that touched any
    // member would show. For reads it holds as well.
    EXPECT_EQ(s.shop.backend.get(u"/commissions/"_s + id, s.shop.ann).data(), before);
}

INSTANTIATE_TEST_SUITE_P(Backend, CommissionRight,
    testing::Values(RightCase { "listWithView", "GET", "/commissions", "sam", 200 },
        RightCase { "summaryWithView", "GET", "/commissions/summary", "sam", 200 },
        RightCase { "listWithoutView", "GET", "/commissions", "mia", 403 },
        RightCase { "summaryWithoutView", "GET", "/commissions/summary", "mia", 403 },
        RightCase { "oneWithoutView", "GET", "/commissions/{id}", "mia", 403 },
        RightCase { "createWithoutManage", "POST", "/commissions", "sam", 403 },
        RightCase { "approveWithoutManage", "PUT", "/commissions/{id}/approve", "sam", 403 },
        RightCase { "cancelWithoutManage", "PUT", "/commissions/{id}/cancel", "sam", 403 },
        RightCase { "payWithoutManage", "PUT", "/commissions/{id}/mark-paid", "sam", 403 },
        RightCase { "changeWithoutManage", "PUT", "/commissions/{id}", "sam", 403 },
        RightCase { "deleteWithoutManage", "DELETE", "/commissions/{id}", "sam", 403 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CommissionSummary, TotalsTheCompanysCommissionsByStateAndRecipient)
{
    // A shop of its own, because commissions left by other cases in the shared one would shift
    // every total below.
    SalesShop sales;
    CommissionShop s(sales);
    auto act = [&s](const QString &id, const char *action, const Json &body = Json::object()) {
        s.shop.backend.json(
            "PUT", u"/commissions/"_s + id + u"/"_s + QString::fromUtf8(action), body, s.shop.ann);
    };
    s.create(); // pending 100
    const QString approved
        = salestest::idOf(s.create(Json { { "commission_percentage", 20 } })); // 200
    act(approved, "approve");
    const QString partial
        = salestest::idOf(s.create(Json { { "commission_percentage", 30 } })); // 300
    act(partial, "approve");
    // Paying 100 of 300 leaves 200 owed, and that remainder is what total_partial reports.
    act(partial, "mark-paid", Json { { "amount", 100 } });
    act(salestest::idOf(s.create(Json { { "commission_percentage", 5 } })), "cancel"); // 50
    // A commission of 999 in Bob's company. If the summary mixed companies, it would show in the
    // totals, the count and the recipients.
    s.shop.backend.json("POST", u"/commissions"_s,
        Json { { "recipient_type", "team_member" },
            { "recipient_id", s.shop.backend.userId(s.shop.bob).toStdString() },
            { "commission_type", "inclusive" }, { "commission_rate_type", "fixed" },
            { "commission_fixed_amount", 999 } },
        s.shop.bob);

    const Json summary = s.shop.backend.get(u"/commissions/summary"_s, s.shop.ann).data();
    // 100 pending + 200 approved + 300 partly paid make 600. The cancelled 50 stays out of this
    // total and has its own figure.
    EXPECT_EQ(summary["total_commission"], 600.0);
    EXPECT_EQ(summary["total_paid"], 100.0);
    EXPECT_EQ(summary["total_pending"], 100.0);
    EXPECT_EQ(summary["total_approved"], 200.0);
    EXPECT_EQ(summary["total_partial"], 200.0);
    EXPECT_EQ(summary["total_cancelled"], 50.0);
    // The cancelled commission is counted here, giving 4, but not in the recipient's count below,
    // which is 3.
    EXPECT_EQ(summary["total_count"], 4);
    EXPECT_EQ(summary["count_cancelled"], 1);
    ASSERT_EQ(summary["by_recipient"].size(), 1u);
    EXPECT_EQ(summary["by_recipient"][0]["recipient_name"], "Cleo");
    // For a recipient, total_pending is everything still unpaid: 100 + 200 + 200 = 500. The
    // company-wide total_pending above covers only commissions in the pending state, hence 100.
    EXPECT_EQ(summary["by_recipient"][0]["total_pending"], 500.0);
    EXPECT_EQ(summary["by_recipient"][0]["count"], 3);

    // A start date far ahead leaves every commission out, which shows that the filter reaches the
    // count.
    const Json future
        = s.shop.backend.get(u"/commissions/summary?date_from=2999-01-01"_s, s.shop.ann).data();
    EXPECT_EQ(future["total_count"], 0);
}

} // namespace commissionstest
