/*
 * Checks the JSON reading and writing of payment plans and of the installments nested in them. Two
 * helpers hold a valid base object for each record and lay a few changed keys over it, so a case
 * differs from good input only in what it tests. The resulting texts feed two tables of read
 * cases, one for each record, and a round trip then takes a plan with one installment through both
 * writers.
 */
#include "data/models/billing/payment_plan.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/billing_test_json.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace paymentplantest {

// A key in `extra` that the base already has takes the new value, so `"frequency":"yearly"` spoils
// one field and leaves the others valid. Keys can be replaced this way but not removed, which is
// why the case for a missing count spells out its whole JSON.
std::string planJson(const char *extra = "")
{
    return withKeys(R"({"total_installments":3,"frequency":"monthly","start_date":"2024-03-01",
        "status":"active","created_at":"2024-03-01","updated_at":"2024-03-01"})",
        extra);
}

// The base leaves out the ids and the amount, so the minimal case shows that an installment can be
// read without them.
std::string installmentJson(const char *extra = "")
{
    return withKeys(R"({"installment_number":1,"due_date":"2024-04-01","status":"pending",
        "created_at":"2024-03-01","updated_at":"2024-03-01"})",
        extra);
}

class PaymentPlanRead : public testing::TestWithParam<ReadCase<PaymentPlan>> { };

TEST_P(PaymentPlanRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// These strings live at namespace scope because the tables below take their c_str() pointers. A
// temporary string would be gone before the tests run.
const std::string kPlanMinimal = planJson();
const std::string kPlanIdNumber = planJson(R"("id":17,"installment_amount":"250.5",)");
const std::string kPlanAmountObject = planJson(R"("installment_amount":{"v":1},)");
// The count accepts a fraction and drops it, so 3.9 is read as 3 and not rounded to 4. The text
// "3" in the next string is refused with Type, although the amount does accept numbers written as
// text.
const std::string kPlanCountFraction = planJson(R"("total_installments":3.9,)");
const std::string kPlanCountText = planJson(R"("total_installments":"3",)");
const std::string kPlanFrequency = planJson(R"("frequency":"yearly",)");
const std::string kPlanBadStart = planJson(R"("start_date":"soon",)");
const std::string kPlanInstallmentsObject = planJson(R"("installments":{},)");
const std::string kPlanInstallmentText = planJson(R"("installments":["x"],)");
// This installment has no due_date, created_at or updated_at. The whole plan then ends in Missing;
// the bad entry is not skipped.
const std::string kPlanInstallmentFails
    = planJson(R"("installments":[{"installment_number":1,"status":"paid"}],)");

INSTANTIATE_TEST_SUITE_P(Json, PaymentPlanRead,
    testing::Values(ReadCase<PaymentPlan> { "minimal", kPlanMinimal.c_str(), Outcome::Value,
                        [](const PaymentPlan &p) {
                            // The plan's own id and invoice id fall back to the text "null" when
                            // absent, whereas the missing list becomes empty and the missing
                            // amount 0.
                            EXPECT_EQ(p.id, u"null"_s);
                            EXPECT_EQ(p.invoiceId, u"null"_s);
                            EXPECT_TRUE(p.installments.isEmpty());
                            EXPECT_EQ(p.installmentAmount, 0);
                        } },
        ReadCase<PaymentPlan> { "idNumberAndAmountText", kPlanIdNumber.c_str(), Outcome::Value,
            [](const PaymentPlan &p) {
                EXPECT_EQ(p.id, u"17"_s);
                // The id 17 arrived as a number but is written as the text "17", so the JSON type
                // changes on the way out.
                EXPECT_EQ(p.toJson()["id"], Json("17"));
                EXPECT_EQ(p.installmentAmount, 250.5);
            } },
        ReadCase<PaymentPlan> { "amountObject", kPlanAmountObject.c_str(), Outcome::Value,
            [](const PaymentPlan &p) { EXPECT_EQ(p.installmentAmount, 0); } },
        ReadCase<PaymentPlan> { "countFraction", kPlanCountFraction.c_str(), Outcome::Value,
            [](const PaymentPlan &p) { EXPECT_EQ(p.totalInstallments, 3); } },
        ReadCase<PaymentPlan> { "countText", kPlanCountText.c_str(), Outcome::Type },
        ReadCase<PaymentPlan> { "countMissing",
            R"({"frequency":"monthly","start_date":"2024-03-01","status":"active",
            "created_at":"2024-03-01","updated_at":"2024-03-01"})",
            Outcome::Missing },
        ReadCase<PaymentPlan> { "unknownFrequency", kPlanFrequency.c_str(), Outcome::Argument },
        ReadCase<PaymentPlan> { "startNotIso", kPlanBadStart.c_str(), Outcome::Format },
        ReadCase<PaymentPlan> {
            "installmentsObject", kPlanInstallmentsObject.c_str(), Outcome::Type },
        ReadCase<PaymentPlan> { "installmentText", kPlanInstallmentText.c_str(), Outcome::Type },
        ReadCase<PaymentPlan> {
            "installmentFailsThePlan", kPlanInstallmentFails.c_str(), Outcome::Missing }),
    CaseName());

class InstallmentRead : public testing::TestWithParam<ReadCase<Installment>> { };

TEST_P(InstallmentRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// As with the plan texts, these must outlive the table that points into them.
const std::string kInstallmentMinimal = installmentJson();
const std::string kInstallmentIds = installmentJson(R"("invoice_id":5,"payment_id":"p9",)");
const std::string kInstallmentStatus = installmentJson(R"("status":"late",)");
const std::string kInstallmentNumberMissing = R"({"due_date":"2024-04-01","status":"paid",
    "created_at":"2024-03-01","updated_at":"2024-03-01"})";

INSTANTIATE_TEST_SUITE_P(Json, InstallmentRead,
    testing::Values(ReadCase<Installment> { "minimal", kInstallmentMinimal.c_str(), Outcome::Value,
                        [](const Installment &i) {
                            // Unlike the plan, an installment leaves an absent invoice id unset
                            // instead of giving it the text "null".
                            EXPECT_FALSE(i.paymentId);
                            EXPECT_FALSE(i.invoiceId);
                            EXPECT_TRUE(i.toJson()["payment_id"].is_null());
                        } },
        ReadCase<Installment> { "idsAsTextForms", kInstallmentIds.c_str(), Outcome::Value,
            [](const Installment &i) {
                // The number 5 and the text "p9" both end up as text, so callers need not care
                // which form the JSON used.
                EXPECT_EQ(i.invoiceId, u"5"_s);
                EXPECT_EQ(i.paymentId, u"p9"_s);
            } },
        ReadCase<Installment> { "unknownStatus", kInstallmentStatus.c_str(), Outcome::Argument },
        ReadCase<Installment> {
            "numberMissing", kInstallmentNumberMissing.c_str(), Outcome::Missing }),
    CaseName());

TEST(PaymentPlan, WritesEveryKeyAndReadsBackEqual)
{
    // The installment has a null invoice_id beside a set payment_id, so an unset and a set
    // optional id are both tried inside the nested list. The start date has no zone mark while the
    // other dates end in Z.
    expectRoundTrip<PaymentPlan>(R"({"id":"pl","invoice_id":"i","total_installments":2,
        "installment_amount":"250,00","frequency":"biweekly","start_date":"2024-03-01T00:00:00.000",
        "status":"completed","installments":[{"id":"a","payment_plan_id":"pl","invoice_id":null,
        "installment_number":1,"due_date":"2024-04-01T00:00:00.000Z","amount":125.5,
        "status":"overdue","payment_id":"p","created_at":"2024-03-01T00:00:00.000Z",
        "updated_at":"2024-03-01T00:00:00.000Z"}],"created_at":"2024-03-01T00:00:00.000Z",
        "updated_at":"2024-03-01T00:00:00.000Z"})");
}

} // namespace paymentplantest
