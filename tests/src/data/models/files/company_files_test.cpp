/*
 * Pins the reading and writing of a company's file listing, its storage usage and the dashboard
 * summary. Absent totals read as zero, and wrongly typed ones fail in the listing. The tests go
 * from JSON to value and mostly back again, so a key that is read but not written, or the reverse,
 * shows up. The dashboard tests also fix which numbers are whole counts and which are real
 * amounts, in the JSON as well as in the readable text form.
 */
#include "data/models/files/company_files.h"
#include "data/models/files/company_storage_usage.h"
#include "data/models/reports/dashboard_summary.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class CompanyFilesRead : public testing::TestWithParam<ReadCase<CompanyFilesResponse>> { };

TEST_P(CompanyFilesRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A project group must carry its project_id: without one the whole response fails with Missing,
// even when its file list is empty. A file entry that is not an object fails with Type, so one bad
// entry rejects the reply.
INSTANTIATE_TEST_SUITE_P(Json, CompanyFilesRead,
    testing::Values(ReadCase<CompanyFilesResponse> { "empty", "{}", Outcome::Value,
                        [](const CompanyFilesResponse &r) {
                            EXPECT_EQ(r, CompanyFilesResponse {});
                            EXPECT_EQ(r.humanSize, u"0 B"_s);
                        } },
        ReadCase<CompanyFilesResponse> { "sizeTruncated", R"({"total_size":1536.9})",
            Outcome::Value, [](const CompanyFilesResponse &r) { EXPECT_EQ(r.totalSize, 1536); } },
        ReadCase<CompanyFilesResponse> { "sizeText", R"({"total_size":"1536"})", Outcome::Type },
        ReadCase<CompanyFilesResponse> {
            "groupWithoutProject", R"({"projects":[{"files":[]}]})", Outcome::Missing },
        ReadCase<CompanyFilesResponse> {
            "fileNotObject", R"({"projects":[{"project_id":"p","files":[3]}]})", Outcome::Type }),
    CaseName());

TEST(CompanyFilesResponse, WritesEveryKeyAndReadsBackEqual)
{
    // The title is null on purpose, to take the empty case of an optional member through both
    // directions.
    expectRoundTrip<CompanyFilesResponse>(R"({"total_files":2,"total_size":10,
        "human_size":"10 B","projects":[{"project_id":"p","project_title":null,
        "files":[{"name":"a.pdf","size":10}],"total_size":10}],"project_files_size":10,
        "project_files_human":"10 B","company_assets":[{"url":"x"}],"company_assets_size":0,
        "company_assets_human":"0 B"})");
}

TEST(CompanyStorageUsage, EmptyObjectHasZeroSizesAndNoTexts)
{
    const auto usage = CompanyStorageUsage::fromJson(Json::object());
    EXPECT_EQ(usage, CompanyStorageUsage {});
    // The readable total has no default text here, unlike the file listing, whose readable size
    // starts as "0 B".
    EXPECT_FALSE(usage.totalHuman);
    EXPECT_EQ(usage.toJson().size(), 11u);
    // The calculation time is a plain word, so this also shows that the field is carried as text
    // and not parsed as a date.
    expectRoundTrip<CompanyStorageUsage>(R"({"total_bytes":5,"total_human":"5 B",
        "calculated_at":"yesterday"})");
}

TEST(DashboardSummary, MissingPartsAreAllZeroAndAmountsStayReal)
{
    // The two numbers are given in the opposite form to their fields: a whole number for an amount
    // and a fraction for a count.
    const auto summary = DashboardSummary::fromJson(
        Json::parse(R"({"invoice_stats":{"overdue_total":5},"active_projects_count":2.5})"));
    EXPECT_EQ(summary.openQuotes, OpenQuotesData {});
    EXPECT_EQ(summary.invoiceStats.overdueTotal, 5.0);
    // A count loses its fraction: 2.5 active projects read as 2.
    EXPECT_EQ(summary.activeProjectsCount, 2);
    EXPECT_FALSE(summary.isGettingStarted);
    // Written out, the amount 5 becomes 5.0 while counts stay whole, and parts absent from the
    // reply appear in full with zero values. The adjacent literals join into one text, so the
    // order of the keys is fixed too.
    EXPECT_EQ(summary.toJson().dump(),
        R"({"invoice_stats":{"overdue_count":0,"overdue_total":5.0,"currency":"","totals":[]},)"
        R"("payment_stats":{"total_completed":0.0,"currency":"","totals":[]},)"
        R"("open_quotes":{"count":0,"total":0.0,"currency":"","totals":[]},)"
        R"("active_projects_count":2,"today_tasks_count":0,"pending_warnings_count":0,)"
        R"("is_getting_started":false})");
    EXPECT_EQ(DashboardSummary::fromJson(Json::object()), DashboardSummary {});
    // Each currency's figure apart, as written and read again.
    const auto currencies = DashboardSummary::fromJson(Json::parse(R"({"invoice_stats":
        {"overdue_count":2,"overdue_total":1650.1,"currency":"BRL","totals":[
        {"currency":"BRL","count":1,"total":1650.1},{"currency":"EUR","count":1,"total":6000}]}})"));
    // The currencies are neither added up nor converted: 1650.1 and 6000 stay separate entries in
    // the order of the reply, and the overall figure of the reply belongs to BRL.
    EXPECT_EQ(currencies.invoiceStats.totals,
        (QList<CurrencyTotal> { { u"BRL"_s, 1, 1650.1 }, { u"EUR"_s, 1, 6000 } }));
    EXPECT_EQ(currencies.invoiceStats.currency, u"BRL"_s);
    EXPECT_EQ(DashboardSummary::fromJson(currencies.toJson()), currencies);
}

} // namespace

namespace {

TEST(DashboardSummary, TextFormNamesEveryFieldWithRealsAsReals)
{
    // The text form uses the member names, not the JSON keys, and shows a real with its decimal
    // part, so 1500 appears as 1500.0.
    EXPECT_EQ(PaymentStatsData { .totalCompleted = 1500 }.toText(),
        u"PaymentStatsData(totalCompleted: 1500.0, currency: , totals: [])"_s);
    EXPECT_EQ(InvoiceStatsData {}.toText(),
        u"InvoiceStatsData(overdueCount: 0, overdueTotal: 0.0, currency: , totals: [])"_s);
    // Only the beginning is compared, which is enough to show that the summary nests the text form
    // of its parts.
    EXPECT_TRUE(DashboardSummary {}.toText().startsWith(
        u"DashboardSummary(invoiceStats: InvoiceStatsData(overdueCount: 0"_s));
}

} // namespace
