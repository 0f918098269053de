#include "data/repositories/reports/analytics_repository.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/reports/analytics_datasource.h"
#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/sales_tax_report.h"

#include "../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace analyticsrepositorytest {

class AnalyticsRepositoryTest : public nettest::SharedClientTest {
protected:
    void answer(const QString &path, int status, const Json &body)
    {
        server.script("GET", u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }

    QString sentQuery() const
    {
        return server.requests().first().query.toString(QUrl::FullyDecoded);
    }

    AnalyticsRepository repository { std::make_shared<AnalyticsDatasource>(
        std::make_shared<ApiClient>(client, context)) };
};

struct PeriodCase {
    const char *name;
    ReportPeriod period;
    const char *query;
};

void PrintTo(const PeriodCase &value, std::ostream *out)
{
    *out << value.name;
}

DateTime at(const char16_t *text)
{
    return DateTime::parse(text).value();
}

class AnalyticsPeriod : public AnalyticsRepositoryTest,
                        public testing::WithParamInterface<PeriodCase> { };

TEST_P(AnalyticsPeriod, TravelsInTheQueryOfBothReports)
{
    answer(u"/analytics/reports"_s, 200, { { "data", nullptr } });
    answer(u"/analytics/sales-tax"_s, 200, Json::object());
    awaitTask(repository.getReports(GetParam().period));
    awaitTask(repository.getSalesTaxReport(GetParam().period));
    ASSERT_EQ(server.requests().size(), 2);
    for (const auto &request : server.requests())
        EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), QString::fromUtf8(GetParam().query));
    EXPECT_EQ(server.requests()[0].path, u"/api/v1/analytics/reports"_s);
    EXPECT_EQ(server.requests()[1].path, u"/api/v1/analytics/sales-tax"_s);
}

INSTANTIATE_TEST_SUITE_P(Periods, AnalyticsPeriod,
    testing::Values(PeriodCase { "periodOnly", { u"month"_s }, "period=month" },
        PeriodCase { "customUtcWithMilliseconds",
            { u"custom"_s, at(u"2025-01-01T00:00:00Z"), at(u"2025-01-31T23:59:59.250Z") },
            "period=custom&start_date=2025-01-01T00:00:00.000Z"
            "&end_date=2025-01-31T23:59:59.250Z" },
        PeriodCase { "localWithMicrosecondsAndNoOffset",
            { u"custom"_s, at(u"2025-03-07T08:30:00.123456"), std::nullopt },
            "period=custom&start_date=2025-03-07T08:30:00.123456" },
        PeriodCase { "endOnly", { u"custom"_s, std::nullopt, at(u"2025-03-07T00:00:00") },
            "period=custom&end_date=2025-03-07T00:00:00.000" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnalyticsRepositoryTest, ReadsTheReportUnderData)
{
    answer(u"/analytics/sales-tax"_s, 200,
        Json::parse(R"({"summary":{"orders":9},"data":{"summary":{"orders":3,"tax":12.5}}})"));
    const SalesTaxReport report = awaitTask(repository.getSalesTaxReport({ u"year"_s }));
    EXPECT_EQ(report.summary.orders, 3);
    EXPECT_EQ(report.summary.tax, 12.5);
}

struct FailureCase {
    const char *name;
    int status;
    Json body;
    bool transport; // else a type failure
};

void PrintTo(const FailureCase &value, std::ostream *out)
{
    *out << value.name;
}

class AnalyticsFailure : public AnalyticsRepositoryTest,
                         public testing::WithParamInterface<FailureCase> { };

TEST_P(AnalyticsFailure, ReachesTheCallerUnchanged)
{
    answer(u"/analytics/reports"_s, GetParam().status, GetParam().body);
    answer(u"/analytics/sales-tax"_s, GetParam().status, GetParam().body);
    if (GetParam().transport) {
        EXPECT_THROW(awaitTask(repository.getReports({ u"all"_s })), http::Failure);
        EXPECT_THROW(awaitTask(repository.getSalesTaxReport({ u"all"_s })), http::Failure);
    } else {
        EXPECT_THROW(awaitTask(repository.getReports({ u"all"_s })), JsonTypeError);
        EXPECT_THROW(awaitTask(repository.getSalesTaxReport({ u"all"_s })), JsonTypeError);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, AnalyticsFailure,
    testing::Values(FailureCase { "forbidden", 403, { { "message", "No" } }, true },
        FailureCase { "serverError", 500, Json::object(), true },
        FailureCase { "bodyAList", 200, Json::array(), false },
        FailureCase { "dataAList", 200, { { "data", Json::array() } }, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace analyticsrepositorytest
