/*
 * Reads analytics reports from JSON and pins down which oddities are tolerated and which fail the
 * read. Every row goes through runReadCase, and rows that end in Outcome::Value inspect the record
 * afterwards. Missing sections and wrongly shaped stage maps turn into empty ones, while amounts,
 * counts and the period are held to their types and required keys.
 */
#include "data/models/reports/analytics_reports.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class AnalyticsReportsRead : public testing::TestWithParam<ReadCase<AnalyticsReports>> { };

TEST_P(AnalyticsReportsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Numbers are strict about type but not about fractions: an orders count of 12.9 is cut to 12,
// while "12" as text fails with Outcome::Type. A period is optional, yet one that is present needs
// its end, or the read fails with Outcome::Missing.
INSTANTIATE_TEST_SUITE_P(Json, AnalyticsReportsRead,
    testing::Values(ReadCase<AnalyticsReports> { "empty", "{}", Outcome::Value,
                        [](const AnalyticsReports &r) {
                            EXPECT_FALSE(r.period);
                            EXPECT_TRUE(r.jobsBySalesperson.isEmpty());
                            EXPECT_TRUE(r.jobsByStage.isEmpty());
                            EXPECT_EQ(r.pendingActivities.totalPending, 0);
                            EXPECT_TRUE(r.revenue.byMonth.isEmpty());
                        } },
        ReadCase<AnalyticsReports> { "stagesAsListOrText",
            R"({"jobs_by_stage":[],"jobs_by_stage_jobs":"x"})", Outcome::Value,
            [](const AnalyticsReports &r) {
                // A list or a text in place of either stage map reads as no stages at all, not as
                // a failure.
                EXPECT_TRUE(r.jobsByStage.isEmpty());
                EXPECT_TRUE(r.jobsByStageJobs.isEmpty());
            } },
        ReadCase<AnalyticsReports> { "stageNull",
            R"({"jobs_by_stage":{"lead":null,"design":2.9},
                                      "jobs_by_stage_jobs":{"lead":null}})",
            Outcome::Value,
            [](const AnalyticsReports &r) {
                // ASSERT stops the check here if an entry is missing, since the lines below index
                // into the list.
                ASSERT_EQ(r.jobsByStage.size(), 2);
                EXPECT_EQ(r.jobsByStage[0].second, 0);
                // The stages are pairs in the order they arrived, so index 1 is "design", whose
                // 2.9 is cut to 2. The null for "lead" counts as 0 above.
                EXPECT_EQ(r.jobsByStage[1].second, 2);
                EXPECT_TRUE(r.jobsByStageJobs[0].second.isEmpty());
            } },
        ReadCase<AnalyticsReports> { "ordersCountReal", R"({"revenue":{"orders_count":12.9}})",
            Outcome::Value,
            [](const AnalyticsReports &r) { EXPECT_EQ(r.revenue.ordersCount, 12); } },
        ReadCase<AnalyticsReports> {
            "ordersCountText", R"({"revenue":{"orders_count":"12"}})", Outcome::Type },
        ReadCase<AnalyticsReports> {
            "revenueText", R"({"revenue":{"total_revenue":"1200.50"}})", Outcome::Type },
        ReadCase<AnalyticsReports> {
            "periodWithoutEnd", R"({"period":{"start":"2024-01-01"}})", Outcome::Missing },
        ReadCase<AnalyticsReports> { "months",
            R"({"revenue":{"by_month":[{"label":"","month":"2024-01"},
                                      {"month":"2024-11"},{}]}})",
            Outcome::Value,
            [](const AnalyticsReports &r) {
                // A label that was sent wins even when it is empty, so the month is not used for
                // it.
                EXPECT_EQ(r.revenue.byMonth[0].label, QString());
                // Without a label, the month supplies one: "2024-11" is taken as the first day of
                // that month at midnight. With neither, the label stays empty, and a month such as
                // "11/2024" fails with Outcome::Format.
                EXPECT_EQ(r.revenue.byMonth[1].label, u"2024-11-01 00:00:00.000"_s);
                EXPECT_EQ(r.revenue.byMonth[2].label, QString());
            } },
        ReadCase<AnalyticsReports> {
            "badMonth", R"({"revenue":{"by_month":[{"month":"11/2024"}]}})", Outcome::Format },
        ReadCase<AnalyticsReports> { "unnamedRows",
            R"({"jobs_by_salesperson":[{"name":null}],
                                      "pending_activities":{"by_type":[{"count":2}]}})",
            Outcome::Value,
            [](const AnalyticsReports &r) {
                EXPECT_EQ(r.jobsBySalesperson[0].name, u"Unassigned"_s);
                EXPECT_EQ(r.pendingActivities.byType[0].type, u"unknown"_s);
                EXPECT_EQ(r.pendingActivities.byType[0].label, u"Unknown"_s);
            } },
        ReadCase<AnalyticsReports> { "customers",
            R"({"paid_by_customer":[{"client_id":42,"name":" Ann ",
                                      "email":" a@b.c ","last_paid_at":"someday",
                                      "invoices":[{"id":null,"paid_at":"2024-01-01"}]}]})",
            Outcome::Value,
            [](const AnalyticsReports &r) {
                const PaidCustomerReport &c = r.paidByCustomer[0];
                // A numeric id is turned into text.
                EXPECT_EQ(c.clientId, u"42"_s);
                EXPECT_EQ(c.name, u"Ann"_s);
                // The name is trimmed, but the email keeps its spaces.
                EXPECT_EQ(c.email, u" a@b.c "_s);
                // A text that is no date leaves the moment absent, while a number in the same
                // field fails with Outcome::Type, as the last row shows.
                EXPECT_FALSE(c.lastPaidAt);
                EXPECT_EQ(c.invoices[0].id, QString());
                EXPECT_TRUE(c.invoices[0].paidAt);
            } },
        ReadCase<AnalyticsReports> {
            "lastPaidNumber", R"({"paid_by_customer":[{"last_paid_at":5}]})", Outcome::Type }),
    CaseName());

} // namespace
