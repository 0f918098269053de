/*
 * Drives payment plans over the backend's routes and reads the outcome back from the invoice
 * record, which carries its plan and instalments. The tests share one shop, and each makes its own
 * invoice, so no case depends on what another left behind. Most start from makePlan() or
 * thirdsPlan(), send one or more changes, then compare amounts, statuses or the whole record.
 * Refusals are checked together with the state they must leave unchanged. The later tests cover
 * how linked and unlinked payments are spread over the instalments.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// The static is set on the first call, and later calls return the same shop. Tests must therefore
// not count on it being empty, nor change anything beyond the records they made.
SalesShop &planShop()
{
    static SalesShop *shared = &keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// The count is Json and not an int so that a case can send 2.5. The start date is the last day of
// a 31-day month, which makes the monthly case show what happens in a shorter one.
Json planBody(const QString &invoice, Json count, const char *frequency = "monthly")
{
    return Json { { "invoice_id", invoice.toStdString() }, { "frequency", frequency },
        { "start_date", "2099-01-31" }, { "total_installments", std::move(count) } };
}

// For a refused case amounts and dueDates stay empty, since the test returns before reading them.
struct PlanCase {
    const char *name;
    // The test pays 100 on this invoice first, so a total of 1000 leaves 900 to split.
    Json invoice; // fields of the invoice the plan is for
    Json count;
    const char *frequency;
    int status;
    // Its length is also the number of instalments the plan must report.
    std::vector<double> amounts; // of the instalments made
    // May be shorter than amounts; instalments without an entry have their date unchecked.
    std::vector<const char *> dueDates;
};

class PaymentPlanSetUp : public testing::TestWithParam<PlanCase> { };

TEST_P(PaymentPlanSetUp, SplitsTheBalanceIntoDatedInstalments)
{
    const PlanCase &c = GetParam();
    SalesShop &s = planShop();
    const QString invoice = s.invoice(c.invoice);
    // It must come before the plan is requested. It also makes the "paidInvoice" row work: a total
    // of 100 less 100 leaves nothing to split, hence 422.
    s.pay(invoice, 100); // the plan splits what is left
    const Reply reply = s.backend.json(
        "POST", u"/payment-plans"_s, planBody(invoice, c.count, c.frequency), s.ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Read from the invoice and not from the reply, so that a refused request which still stored a
    // plan would be noticed. The default gives null when the member is absent.
    const Json plan = s.invoiceRecord(invoice).value("payment_plan", Json());
    if (c.status != 201) {
        EXPECT_TRUE(plan.is_null());
        return;
    }
    // Stops here if there is no plan, as the lookups below need an object.
    ASSERT_TRUE(plan.is_object());
    EXPECT_EQ(plan["status"], "active");
    EXPECT_EQ(plan["total_installments"], c.amounts.size());
    const Json installments = plan["installments"];
    ASSERT_EQ(installments.size(), c.amounts.size());
    for (std::size_t i = 0; i < c.amounts.size(); ++i) {
        // Compared exactly, with no tolerance: a cent lost in the division has to fail.
        EXPECT_EQ(installments[i]["amount"], c.amounts[i]);
        EXPECT_EQ(installments[i]["installment_number"], i + 1);
        EXPECT_EQ(installments[i]["status"], "pending");
        // The 100 already lowered the balance being split. Counting it on the first instalment as
        // well would credit it twice.
        EXPECT_EQ(installments[i]["paid_amount"], 0.0) << "paid before the plan, not again";
        if (i < c.dueDates.size()) {
            EXPECT_EQ(installments[i]["due_date"], c.dueDates[i]);
        }
    }
}

// After the 100 paid by the test this leaves 900: three instalments of 300 or two of 450.
const Json kIssued { { "total", 1000.0 } };

// Cents that do not divide go to the last instalment: 100 in three is 33.33, 33.33 and 33.34.
// Monthly dates are counted from the start date and cut to the length of the month, so 31 January
// gives 28 February and then 31 March again, not 28 March. Weekly steps are 7 days and biweekly
// ones 14. Counts of 1 and 25 are refused, as is a frequency the backend does not know.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentPlanSetUp,
    testing::Values(PlanCase { "monthly", kIssued, 3, "monthly", 201, { 300, 300, 300 },
                        { "2099-01-31", "2099-02-28", "2099-03-31" } },
        PlanCase { "unevenCents", Json { { "total", 200.0 } }, 3, "weekly", 201,
            { 33.33, 33.33, 33.34 }, { "2099-01-31", "2099-02-07", "2099-02-14" } },
        // What the plan screen previews for 300.15 in three.
        PlanCase { "evenCents", Json { { "total", 400.15 } }, 3, "monthly", 201,
            { 100.05, 100.05, 100.05 }, {} },
        PlanCase {
            "biweekly", kIssued, 2, "biweekly", 201, { 450, 450 }, { "2099-01-31", "2099-02-14" } },
        PlanCase { "oneInstalment", kIssued, 1, "monthly", 422, {}, {} },
        PlanCase { "tooMany", kIssued, 25, "monthly", 422, {}, {} },
        PlanCase { "fractionalCount", kIssued, 2.5, "monthly", 422, {}, {} },
        PlanCase { "unknownFrequency", kIssued, 3, "daily", 422, {}, {} },
        PlanCase { "paidInvoice", Json { { "total", 100.0 } }, 3, "monthly", 422, {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

// A plan of four instalments of 250 on an issued invoice of 1000.
struct Plan {
    QString invoice;
    QString plan;
    // Ids in the order the plan had when it was made. They are not refreshed, so after a change of
    // dates or a split an index here need not match the position in the plan.
    std::vector<QString> installments;
};

// The invoice has no payment yet, so the whole 1000 is split, monthly from 2099-01-31. Tests rely
// on the four ids being there and index them without a check.
Plan makePlan(SalesShop &s)
{
    Plan made;
    made.invoice = s.invoice(Json { { "total", 1000 } });
    const Reply plan
        = s.backend.json("POST", u"/payment-plans"_s, planBody(made.invoice, 4), s.ann);
    made.plan = idOf(plan);
    // A named copy owns its data, so the loop does not depend on how long the reply's own value
    // lives.
    const Json installments = plan.data()["installments"];
    for (const Json &installment : installments)
        made.installments.push_back(QString::fromStdString(installment["id"].get<std::string>()));
    return made;
}

// Asks the backend anew on each call and keeps the order of the record, so comparing the result
// checks the order of the instalments along with their amounts.
std::vector<double> amountsOf(SalesShop &s, const Plan &plan)
{
    std::vector<double> amounts;
    const Json installments = s.invoiceRecord(plan.invoice)["payment_plan"]["installments"];
    for (const Json &installment : installments)
        amounts.push_back(installment["amount"].get<double>());
    return amounts;
}

TEST(PaymentPlanSetUpTwice, AnInvoiceHasOnePlan)
{
    SalesShop &s = planShop();
    const Plan plan = makePlan(s);
    // The body is well formed and the 1000 is still unpaid, which leaves the existing plan as the
    // reason for the refusal.
    EXPECT_EQ(
        s.backend.json("POST", u"/payment-plans"_s, planBody(plan.invoice, 2), s.ann).status, 422);
}

TEST(PaymentPlanSaving, KeepsTheTotalAndRenumbersByDueDate)
{
    SalesShop &s = planShop();
    const Plan plan = makePlan(s);
    const QString path = u"/payment-plans/"_s + plan.plan + u"/installments"_s;
    auto save = [&](Json list) {
        return s.backend.json("PUT", path, Json { { "installments", std::move(list) } }, s.ann);
    };
    // The list replaces the plan. Two instalments are kept by id, the one without an id is new,
    // and the two ids not sent are dropped, so four become three. 100, 400 and 500 make the 1000
    // of the plan.
    const Json kept = Json::array({ Json { { "id", plan.installments[0].toStdString() },
                                        { "amount", 100 }, { "due_date", "2026-05-01" } },
        Json { { "id", plan.installments[1].toStdString() }, { "amount", 400 },
            { "due_date", "2026-02-01" } },
        Json { { "amount", 500 }, { "due_date", "2026-03-01" } } });
    ASSERT_EQ(save(kept).status, 200);
    // Sent as May, February, March, they come back by date: 400, 500, 100.
    EXPECT_EQ(amountsOf(s, plan), (std::vector<double> { 400, 500, 100 }));
    EXPECT_EQ(s.invoiceRecord(plan.invoice)["payment_plan"]["total_installments"], 3);

    // Taken after the good save, so the comparison at the end shows that none of the four refused
    // lists changed anything, not even in part.
    const Json before = s.invoiceRecord(plan.invoice);
    EXPECT_EQ(
        save(Json::array({ Json { { "amount", 999 }, { "due_date", "2026-02-01" } } })).status, 422)
        << "the instalments must add up to the plan";
    // The amount adds up to 1000 and the date is real, so the refusal rests on the id, which is
    // not one of this plan's.
    EXPECT_EQ(save(Json::array({ Json {
                       { "id", "999999" }, { "amount", 1000 }, { "due_date", "2026-02-01" } } }))
                  .status,
        422);
    // A day that February does not have is refused, not moved to the next valid date.
    EXPECT_EQ(
        save(Json::array({ Json { { "amount", 1000 }, { "due_date", "2026-02-30" } } })).status,
        422);
    EXPECT_EQ(save(Json::array()).status, 422);
    EXPECT_EQ(s.invoiceRecord(plan.invoice), before);
}

struct SplitCase {
    const char *name;
    Json parts;
    int status;
    // The whole plan and not just the parts; for a refused split it is the four times 250 from
    // before.
    std::vector<double> amounts; // of the plan afterwards
};

class PaymentPlanSplit : public testing::TestWithParam<SplitCase> { };

TEST_P(PaymentPlanSplit, ReplacesOneInstalmentByPartsOfTheSameAmount)
{
    const SplitCase &c = GetParam();
    SalesShop &s = planShop();
    const Plan plan = makePlan(s);
    // The second instalment is split, not the first, so that the parts have to appear in the
    // middle of the list.
    const Reply reply
        = s.backend.json("POST", u"/installments/"_s + plan.installments[1] + u"/split"_s,
            Json { { "installments", c.parts } }, s.ann);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    EXPECT_EQ(amountsOf(s, plan), c.amounts);
}

// The parts must make up exactly 250: 100 and 149.99 are a cent short. The right sum is not enough
// by itself, as a single part of 250 and a pair of 0 and 250 are refused too. A date with a time
// of day is accepted. The parts fall before the third instalment of 31 March, so they take the
// second one's place.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentPlanSplit,
    testing::Values(SplitCase { "inTwo",
                        Json::array({ Json { { "amount", 100 }, { "due_date", "2099-02-28" } },
                            Json { { "amount", 150 }, { "due_date", "2099-03-10T12:00:00Z" } } }),
                        200, { 250, 100, 150, 250, 250 } },
        SplitCase { "partsTooSmall",
            Json::array({ Json { { "amount", 100 }, { "due_date", "2099-02-28" } },
                Json { { "amount", 149.99 }, { "due_date", "2099-03-10" } } }),
            422, { 250, 250, 250, 250 } },
        SplitCase { "onePart",
            Json::array({ Json { { "amount", 250 }, { "due_date", "2099-02-28" } } }), 422,
            { 250, 250, 250, 250 } },
        SplitCase { "zeroPart",
            Json::array({ Json { { "amount", 0 }, { "due_date", "2099-02-28" } },
                Json { { "amount", 250 }, { "due_date", "2099-03-10" } } }),
            422, { 250, 250, 250, 250 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PaymentPlanLinks, APaymentOfTheInvoicePaysOneInstalmentOnly)
{
    SalesShop &s = planShop();
    const Plan plan = makePlan(s);
    // A second invoice with its own plan provides a payment that exists and has the right amount
    // but belongs elsewhere.
    const Plan other = makePlan(s);
    const QString payment = idOf(s.pay(plan.invoice, 250));
    const QString foreign = idOf(s.pay(other.invoice, 250));
    // One path serves both directions: POST links a payment and DELETE unlinks it.
    const QString link = u"/installments/"_s + plan.installments[0] + u"/link-payment"_s;

    EXPECT_EQ(s.backend.json("POST", link, Json { { "payment_id", foreign.toStdString() } }, s.ann)
                  .status,
        422)
        << "a payment of another invoice";
    const Reply linked
        = s.backend.json("POST", link, Json { { "payment_id", payment.toStdString() } }, s.ann);
    ASSERT_EQ(linked.status, 200) << linked.bytes.toStdString();
    EXPECT_EQ(linked.data()["payment_id"], payment.toStdString());
    EXPECT_EQ(linked.data()["status"], "paid");
    // The second instalment is still unpaid, so what stands in the way is the payment being linked
    // already.
    EXPECT_EQ(s.backend
                  .json("POST", u"/installments/"_s + plan.installments[1] + u"/link-payment"_s,
                      Json { { "payment_id", payment.toStdString() } }, s.ann)
                  .status,
        422)
        << "one payment, one instalment";
    // The parts add up to 250, so the sum cannot be the cause of the refusal.
    EXPECT_EQ(s.backend
                  .json("POST", u"/installments/"_s + plan.installments[0] + u"/split"_s,
                      Json { { "installments",
                          Json::array({ Json { { "amount", 100 }, { "due_date", "2026-02-01" } },
                              Json { { "amount", 150 }, { "due_date", "2026-02-02" } } }) } },
                      s.ann)
                  .status,
        422)
        << "a paid instalment is not split";

    const Reply unlinked = s.backend.send("DELETE", link, {}, s.ann);
    ASSERT_EQ(unlinked.status, 200);
    EXPECT_TRUE(unlinked.data()["payment_id"].is_null());
    EXPECT_EQ(unlinked.data()["payment_ids"], Json::array());
    // The 250 remains a payment of the invoice, and payments without a link fill the instalments
    // in the plan's order. The status alone therefore does not tell whether a link exists;
    // payment_id and payment_ids do.
    EXPECT_EQ(unlinked.data()["status"], "paid") << "paid on the invoice, it still pays the first";
    // With no link left there is nothing to undo, and the repeated call is refused instead of
    // passing silently.
    EXPECT_EQ(s.backend.send("DELETE", link, {}, s.ann).status, 422);

    // Linked again so that the deletion below meets a payment in use.
    s.backend.json("POST", link, Json { { "payment_id", payment.toStdString() } }, s.ann);
    ASSERT_EQ(s.backend.send("DELETE", u"/payments/"_s + payment, {}, s.ann).status, 200);
    const Json first = s.invoiceRecord(plan.invoice)["payment_plan"]["installments"][0];
    EXPECT_TRUE(first["payment_id"].is_null()) << "a deleted payment pays nothing";
    // Unlike unlinking, deleting takes the money off the invoice, so nothing is left to pay this
    // instalment.
    EXPECT_NE(first["status"], "paid");
}

TEST(PaymentPlanInstalments, ChangingOrDeletingOneKeepsThePlanConsistent)
{
    SalesShop &s = planShop();
    const Plan plan = makePlan(s);
    // The last instalment, so that an earlier date has to move it past the three others.
    const QString path = u"/installments/"_s + plan.installments[3];
    const Reply changed = s.backend.json(
        "PUT", path, Json { { "amount", 300 }, { "due_date", "2026-01-01" } }, s.ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    // 2026 lies before the 2099 dates of the rest, so number 4 becomes number 1.
    EXPECT_EQ(changed.data()["installment_number"], 1);
    // The amounts now make 1050. Changing a single instalment may alter the sum of the plan, which
    // saving the whole list may not.
    EXPECT_EQ(amountsOf(s, plan), (std::vector<double> { 300, 250, 250, 250 }));
    EXPECT_EQ(s.backend.json("PUT", path, Json { { "amount", -3 } }, s.ann).status, 422);

    // The path holds the id and not the number, so it still reaches the same instalment after the
    // move. What remains is 750, and the plan counts three.
    ASSERT_EQ(s.backend.send("DELETE", path, {}, s.ann).status, 200);
    EXPECT_EQ(amountsOf(s, plan), (std::vector<double> { 250, 250, 250 }));
    EXPECT_EQ(s.invoiceRecord(plan.invoice)["payment_plan"]["total_installments"], 3);
}

// The bodies that carry lists add up (1000 for the plan, 125 and 125 for an instalment of 250), so
// the request is not wrong in its sums.
struct ForeignPlanCase {
    const char *name;
    const char *method;
    const char *path; // "{plan}" and "{installment}" stand for Ann's records
    Json body;
};

class PaymentPlanOfAnotherCompany : public testing::TestWithParam<ForeignPlanCase> { };

TEST_P(PaymentPlanOfAnotherCompany, IsAbsentAndStaysUnchanged)
{
    const ForeignPlanCase &c = GetParam();
    SalesShop &s = planShop();
    const Plan plan = makePlan(s);
    const Json before = s.invoiceRecord(plan.invoice);
    // A placeholder that the path does not contain is simply not replaced, so one expression
    // serves both kinds of route.
    const QString path = QString::fromUtf8(c.path)
                             .replace(u"{plan}"_s, plan.plan)
                             .replace(u"{installment}"_s, plan.installments[0]);
    // Bob gets the answer for a record that does not exist, not 403, which would tell him that the
    // id is in use.
    EXPECT_EQ(s.backend.json(c.method, path, c.body, s.bob).status, 404);
    EXPECT_EQ(s.invoiceRecord(plan.invoice), before);
}

INSTANTIATE_TEST_SUITE_P(Backend, PaymentPlanOfAnotherCompany,
    testing::Values(
        ForeignPlanCase { "save", "PUT", "/payment-plans/{plan}/installments",
            Json { { "installments",
                Json::array({ Json { { "amount", 1000 }, { "due_date", "2026-09-09" } } }) } } },
        ForeignPlanCase {
            "change", "PUT", "/installments/{installment}", Json { { "amount", 1 } } },
        ForeignPlanCase { "delete", "DELETE", "/installments/{installment}", Json::object() },
        ForeignPlanCase { "split", "POST", "/installments/{installment}/split",
            Json { { "installments",
                Json::array({ Json { { "amount", 125 }, { "due_date", "2026-09-09" } },
                    Json { { "amount", 125 }, { "due_date", "2026-09-10" } } }) } } },
        ForeignPlanCase { "link", "POST", "/installments/{installment}/link-payment",
            Json { { "payment_id", "1" } } },
        ForeignPlanCase {
            "unlink", "DELETE", "/installments/{installment}/link-payment", Json::object() }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The editor saves the instalments still to pay; a paid one stays without being sent, and what
// is sent adds up to what is left.
TEST(PaymentPlanSavingAfterAPayment, TakesTheUnpaidInstalmentsAndKeepsThePaidOne)
{
    SalesShop &s = planShop();
    const Plan plan = makePlan(s);
    // The payment covers the first instalment in full, leaving 750 for the other three.
    const QString payment = idOf(s.pay(plan.invoice, 250));
    ASSERT_EQ(s.backend
                  .json("POST", u"/installments/"_s + plan.installments[0] + u"/link-payment"_s,
                      Json { { "payment_id", payment.toStdString() } }, s.ann)
                  .status,
        200);
    const QString path = u"/payment-plans/"_s + plan.plan + u"/installments"_s;
    const auto save = [&](Json list) {
        return s.backend.json("PUT", path, Json { { "installments", std::move(list) } }, s.ann);
    };
    // An empty id leaves the member out, which asks for a new instalment.
    const auto part = [](const QString &id, double amount, const char *due) {
        Json one { { "amount", amount }, { "due_date", due } };
        if (!id.isEmpty())
            one["id"] = id.toStdString();
        return one;
    };

    EXPECT_EQ(save(Json::array({ part(plan.installments[1], 1000, "2099-03-01") })).status, 422)
        << "the whole plan again, though a quarter is paid";
    // 100 and 650 do make the 750 still open, so the sum is not the reason here: the paid
    // instalment would drop from 250 to 100.
    EXPECT_EQ(save(Json::array({ part(plan.installments[0], 100, "2099-01-31"),
                       part(plan.installments[1], 650, "2099-03-01") }))
                  .status,
        422)
        << "a paid instalment keeps its amount";
    // 500 and 250 make the 750. The second instalment is kept and changed, the third and fourth
    // are dropped by not being sent, and the first stays although it is not sent either.
    const Reply saved = save(Json::array(
        { part(plan.installments[1], 500, "2099-03-01"), part({}, 250, "2099-04-01") }));
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    EXPECT_EQ(amountsOf(s, plan), (std::vector<double> { 250, 500, 250 }));
    EXPECT_EQ(s.invoiceRecord(plan.invoice)["payment_plan"]["installments"][0]["status"], "paid");
}

} // namespace

namespace {

// A shop's plan: an invoice of 1,000.00 in three instalments of 333.33, 333.33 and 333.34.
Plan thirdsPlan(SalesShop &s)
{
    // Starts from four instalments of 250 and saves three over them; the fourth goes because its
    // id is not sent. Going through the save gives dates on the first of February, March and
    // April.
    Plan plan = makePlan(s);
    Json thirds = Json::array();
    const double amounts[] = { 333.33, 333.33, 333.34 };
    // The date text puts a zero before the month, which holds only while i + 2 has one digit.
    for (std::size_t i = 0; i < 3; ++i)
        thirds.push_back(Json { { "id", plan.installments[i].toStdString() },
            { "amount", amounts[i] }, { "due_date", "2099-0" + std::to_string(i + 2) + "-01" } });
    const Reply saved = s.backend.json("PUT", u"/payment-plans/"_s + plan.plan + u"/installments"_s,
        Json { { "installments", thirds } }, s.ann);
    // An ASSERT returns without a value, so it cannot be used in a function that returns a Plan.
    // On failure the test goes on with the ids it has.
    EXPECT_EQ(saved.status, 200) << saved.bytes.toStdString();
    // Drops the id of the instalment that no longer exists, to keep the indexes in step with the
    // saved plan.
    plan.installments.resize(3);
    return plan;
}

struct PartialCase {
    const char *name;
    // Counted from 0, so 2 is the instalment of 333.34.
    std::size_t linkedTo; // the instalment each payment is linked to
    std::vector<double> payments; // each paid on the invoice and linked
    // Zero means no refund. The last payment is the unlinked one when the row has one, otherwise
    // the last linked.
    double refunded; // of the last payment afterwards
    // One entry for each payment, as the test reads both lists with the same index.
    std::vector<int> linkStatuses;
    std::vector<double> paidAmounts; // of the three instalments
    std::vector<const char *> statuses;
    double planLeft; // what the instalments still ask for
    double balanceDue; // of the invoice
    const char *planStatus;
    // Placed last with a default so that rows without such a payment can leave it out.
    double unlinked = 0; // paid on the invoice without a link, after the linked payments
};

class InstalmentPaidInPart : public testing::TestWithParam<PartialCase> { };

TEST_P(InstalmentPaidInPart, CountsWhatThePaymentsHold)
{
    const PartialCase &c = GetParam();
    SalesShop &s = planShop();
    const Plan plan = thirdsPlan(s);
    const QString link = u"/installments/"_s + plan.installments[c.linkedTo] + u"/link-payment"_s;
    QString last;
    for (std::size_t i = 0; i < c.payments.size(); ++i) {
        // The payment is made on the invoice before the link is tried, so it counts there even
        // when the link is refused.
        last = idOf(s.pay(plan.invoice, c.payments[i]));
        const Reply linked
            = s.backend.json("POST", link, Json { { "payment_id", last.toStdString() } }, s.ann);
        EXPECT_EQ(linked.status, c.linkStatuses[i]) << linked.bytes.toStdString();
    }
    // Must follow the linked payments and precede the refund, because it takes over as the payment
    // to refund.
    if (c.unlinked > 0)
        last = idOf(s.pay(plan.invoice, c.unlinked));
    if (c.refunded > 0) {
        ASSERT_EQ(s.backend
                      .json("POST", u"/payments/"_s + last + u"/refund"_s,
                          Json { { "amount", c.refunded } }, s.ann)
                      .status,
            200);
    }
    // One record is read after all payments and refunds, so the instalments, the plan and the
    // balance are compared at the same moment.
    const Json invoice = s.invoiceRecord(plan.invoice);
    const Json installments = invoice["payment_plan"]["installments"];
    std::vector<double> paidAmounts;
    std::vector<std::string> statuses;
    double left = 0;
    for (const Json &one : installments) {
        paidAmounts.push_back(one["paid_amount"].get<double>());
        statuses.push_back(one["status"].get<std::string>());
        left += one["amount"].get<double>() - one["paid_amount"].get<double>();
    }
    EXPECT_EQ(paidAmounts, c.paidAmounts);
    // The expected texts are turned into strings so that their contents are compared, not
    // pointers.
    EXPECT_EQ(statuses, std::vector<std::string>(c.statuses.begin(), c.statuses.end()));
    // The sum of differences collects rounding errors of double, hence a tolerance well below a
    // cent. The single amounts are compared exactly.
    EXPECT_NEAR(left, c.planLeft, 0.001);
    EXPECT_EQ(invoice["balance_due"], c.balanceDue);
    EXPECT_EQ(invoice["payment_plan"]["status"], c.planStatus);
}

// A linked payment first fills its own instalment, and the rest goes to the others from the start
// of the plan. 700.01 on the first gives 333.33, 333.33 and 33.35; 400 on the third fills its
// 333.34 and puts 66.66 on the first. An unlinked 100 skips nothing and lands on the first even if
// the second is paid. Refunds lower what is spread: 700 less 450 leaves 250. In these rows the
// plan's remainder equals the invoice's balance, and the plan is completed when both reach 0.
INSTANTIATE_TEST_SUITE_P(Backend, InstalmentPaidInPart,
    testing::Values(PartialCase { "fiftyOfAThird", 0, { 50 }, 0, { 200 }, { 50, 0, 0 },
                        { "pending", "pending", "pending" }, 950, 950, "active" },
        PartialCase { "twoPartsMakeItWhole", 0, { 50, 283.33 }, 0, { 200, 200 }, { 333.33, 0, 0 },
            { "paid", "pending", "pending" }, 666.67, 666.67, "active" },
        PartialCase { "threeCentPieces", 0, { 0.01, 0.01, 0.01 }, 0, { 200, 200, 200 },
            { 0.03, 0, 0 }, { "pending", "pending", "pending" }, 999.97, 999.97, "active" },
        // The second payment is refused the paid instalment and pays the next one unlinked.
        PartialCase { "wholeThenMore", 0, { 333.33, 10 }, 0, { 200, 422 }, { 333.33, 10, 0 },
            { "paid", "pending", "pending" }, 656.67, 656.67, "active" },
        // What a payment holds beyond its instalment pays the next ones.
        PartialCase { "moreThanTheInstalment", 0, { 400 }, 0, { 200 }, { 333.33, 66.67, 0 },
            { "paid", "pending", "pending" }, 600, 600, "active" },
        PartialCase { "overTwoInstalments", 0, { 700.01 }, 0, { 200 }, { 333.33, 333.33, 33.35 },
            { "paid", "paid", "pending" }, 299.99, 299.99, "active" },
        PartialCase { "beyondTheLastGoesToTheFirst", 2, { 400 }, 0, { 200 }, { 66.66, 0, 333.34 },
            { "pending", "pending", "paid" }, 600, 600, "active" },
        PartialCase { "theWholeInvoiceAtOnce", 0, { 1000 }, 0, { 200 }, { 333.33, 333.33, 333.34 },
            { "paid", "paid", "paid" }, 0, 0, "completed" },
        PartialCase { "refundedInPart", 0, { 333.33 }, 300.5, { 200 }, { 32.83, 0, 0 },
            { "pending", "pending", "pending" }, 967.17, 967.17, "active" },
        PartialCase { "refundBackBelowTheInstalment", 0, { 400 }, 100, { 200 }, { 300, 0, 0 },
            { "pending", "pending", "pending" }, 700, 700, "active" },
        // Paid against the whole balance, not linked: the same rule, in the plan's order.
        PartialCase { "unlinkedInPart", 0, {}, 0, {}, { 120.5, 0, 0 },
            { "pending", "pending", "pending" }, 879.5, 879.5, "active", 120.5 },
        PartialCase { "unlinkedOverTwoInstalments", 0, {}, 0, {}, { 333.33, 333.33, 33.34 },
            { "paid", "paid", "pending" }, 300, 300, "active", 700 },
        PartialCase { "unlinkedBesideALinkedOne", 1, { 333.33 }, 0, { 200 }, { 100, 333.33, 0 },
            { "pending", "paid", "pending" }, 566.67, 566.67, "active", 100 },
        PartialCase { "unlinkedRefunded", 0, {}, 450, {}, { 250, 0, 0 },
            { "pending", "pending", "pending" }, 750, 750, "active", 700 },
        PartialCase { "unlinkedTheWholeInvoice", 0, {}, 0, {}, { 333.33, 333.33, 333.34 },
            { "paid", "paid", "paid" }, 0, 0, "completed", 1000 }),
    [](const auto &info) { return std::string(info.param.name); });

// Once paid in part, an instalment asks at least for what was paid and keeps its payments; its
// payment unlinked still pays the plan, as one paid against the whole balance.
TEST(InstalmentPaidInPart, KeepsWhatWasPaidThroughChangesAndLetsItGoOnUnlink)
{
    SalesShop &s = planShop();
    const Plan plan = thirdsPlan(s);
    const QString first = u"/installments/"_s + plan.installments[0];
    // 120.5 of 333.33: the instalment holds money but is still pending, which is the state the
    // refusals below depend on.
    const QString payment = idOf(s.pay(plan.invoice, 120.5));
    ASSERT_EQ(s.backend
                  .json("POST", first + u"/link-payment"_s,
                      Json { { "payment_id", payment.toStdString() } }, s.ann)
                  .status,
        200);
    const Json before = s.invoiceRecord(plan.invoice);

    // 100 is less than the 120.5 already paid.
    EXPECT_EQ(s.backend.json("PUT", first, Json { { "amount", 100 } }, s.ann).status, 422);
    EXPECT_EQ(s.backend.send("DELETE", first, {}, s.ann).status, 422);
    // 100 and 233.33 make the 333.33 of the instalment, so it is the payment on it that forbids
    // the split.
    EXPECT_EQ(s.backend
                  .json("POST", first + u"/split"_s,
                      Json { { "installments",
                          Json::array({ Json { { "amount", 100 }, { "due_date", "2099-02-01" } },
                              Json { { "amount", 233.33 }, { "due_date", "2099-02-02" } } }) } },
                      s.ann)
                  .status,
        422);
    const QString plans = u"/payment-plans/"_s + plan.plan + u"/installments"_s;
    // The list adds up to 1000 and is refused for the first entry alone.
    EXPECT_EQ(s.backend
                  .json("PUT", plans,
                      Json { { "installments",
                          Json::array({ Json { { "id", plan.installments[0].toStdString() },
                                            { "amount", 100 }, { "due_date", "2099-02-01" } },
                              Json { { "id", plan.installments[1].toStdString() },
                                  { "amount", 900 }, { "due_date", "2099-03-01" } } }) } },
                      s.ann)
                  .status,
        422)
        << "below what was paid on it";
    EXPECT_EQ(s.backend
                  .json("PUT", plans,
                      Json { { "installments",
                          Json::array({ Json { { "id", plan.installments[1].toStdString() },
                              { "amount", 1000 }, { "due_date", "2099-03-01" } } }) } },
                      s.ann)
                  .status,
        422)
        << "an instalment with a payment is not dropped";
    // Covers the five refusals above at once: the record is the same as before them.
    EXPECT_EQ(s.invoiceRecord(plan.invoice), before);

    // An instalment paid in part is sent with its full amount, and the list adds up to the whole
    // 1000: 120.5 and 879.5. The third holds no payment, so it may be dropped. 120.5 is the lowest
    // amount the first can take.
    const Reply moved = s.backend.json("PUT", plans,
        Json { { "installments",
            Json::array({ Json { { "id", plan.installments[0].toStdString() }, { "amount", 120.5 },
                              { "due_date", "2099-02-01" } },
                Json { { "id", plan.installments[1].toStdString() }, { "amount", 879.5 },
                    { "due_date", "2099-03-01" } } }) } },
        s.ann);
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    EXPECT_EQ(moved.data()["installments"][0]["status"], "paid")
        << "lowered to what was paid, it is paid";

    const Reply unlinked = s.backend.send("DELETE", first + u"/link-payment"_s, {}, s.ann);
    ASSERT_EQ(unlinked.status, 200);
    EXPECT_EQ(unlinked.data()["payment_ids"], Json::array());
    // The link is gone but the money is still on the invoice, and as an unlinked payment it fills
    // the plan from the first instalment, which is this one.
    EXPECT_EQ(unlinked.data()["paid_amount"], 120.5);
}

} // namespace
