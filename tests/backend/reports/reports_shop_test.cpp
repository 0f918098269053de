/*
 * Fills one shop through the backend's HTTP routes and then checks the report totals against each
 * other and against the stored invoices. The fill runs once for the suite, with a clock file
 * rewritten as it goes, so the records fall on chosen days up to March 2027. The tests share that
 * shop and only read from it, which is why their order doesn't matter. Money is added as whole
 * cents, so sums taken month by month can be compared exactly with the all-time figure.
 */
#include "backend_process.h"
#include "reports_shop.h"

#include "support/temporary_data_folder.h"

#include "document_figures/document_figures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;
using documentfigures::toCents;

namespace {

// The everyday shop, written through the stand-in's routes over HTTP, ending on 15 March 2027
// in São Paulo.
struct FilledReportsShop {
    // Declared before the backend because members are built in this order and the backend's
    // arguments take a path from this folder.
    testsupport::TemporaryDataFolder clockFolder;
    // 87,600 hours are 3,650 days, far longer than the fourteen months the clock passes through,
    // so the one owner token serves for the whole fill and the reading after it.
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s), u"--session-idle-hours"_s,
            u"87600"_s, u"--session-lifetime-hours"_s, u"87600"_s } };
    QString owner = backend.ownerWithCompany(u"owner@example.com"_s, u"Marcenaria Ipê"_s);

    FilledReportsShop()
    {
        const reportsshop::Writer writer {
            [this](const QByteArray &method, const QString &path, const Json &body) {
                // A GET drops the body; every other method sends it as JSON, with the same owner's
                // token.
                const Reply reply = method == "GET" ? backend.get(path, owner)
                                                    : backend.json(method, path, body, owner);
                // Throwing stops the fill at the first refused write. A shop with a record missing
                // would otherwise only show up later as a total that is off.
                if (reply.status >= 300)
                    throw std::runtime_error(method.toStdString() + ' ' + path.toStdString()
                        + " answered " + reply.bytes.toStdString());
                return reply.data();
            },
            [this](const QDateTime &now) {
                // Truncating leaves a single instant in the file, written in UTC whatever zone it
                // came in. The file is flushed and closed when the lambda returns, before the
                // writer's next request.
                QFile file(clockFolder.filePath(u"now"_s));
                file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                file.write(now.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n');
            },
        };
        reportsshop::fillShop(writer, reportsshop::everydayShop(), QDate(2027, 3, 15),
            QTimeZone("America/Sao_Paulo"));
    }
};

class ReportsShopTest : public testing::Test {
protected:
    static void SetUpTestSuite() { shop = std::make_unique<FilledReportsShop>(); }
    static void TearDownTestSuite() { shop.reset(); }

    // Checks with EXPECT because googletest's ASSERT macros can't be used in a function that
    // returns a value.
    static Json read(const QString &path)
    {
        const Reply reply = shop->backend.get(path, shop->owner);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << ": " << reply.bytes.toStdString();
        return reply.data();
    }

    static inline std::unique_ptr<FilledReportsShop> shop;
};

// What a report set counts, in whole numbers: its jobs, quotes, pending activities, invoices
// and their money.
struct CountedFigures {
    std::int64_t jobs = 0;
    std::int64_t quotes = 0;
    std::int64_t pending = 0;
    std::int64_t invoices = 0;
    documentfigures::Cents revenue = 0;
    documentfigures::Cents sales = 0;
    documentfigures::Cents tax = 0;

    // Adds one period's two reports to the running figures, so the same code serves a single
    // all-time call or one call for each month. Each amount becomes cents before it is added,
    // which keeps floating-point drift out of the sums.
    void add(const Json &report, const Json &salesTax)
    {
        for (const Json &row : report["jobs_by_salesperson"])
            jobs += row["jobs"].get<std::int64_t>();
        for (const Json &row : report["quotes_by_salesperson"])
            quotes += row["quotes_created"].get<std::int64_t>();
        pending += report["pending_activities"]["total_pending"].get<std::int64_t>();
        invoices += report["revenue"]["orders_count"].get<std::int64_t>();
        revenue += toCents(report["revenue"]["total_revenue"].get<double>());
        sales += toCents(salesTax["summary"]["total_sales"].get<double>());
        tax += toCents(salesTax["summary"]["tax"].get<double>());
    }
};

TEST_F(ReportsShopTest, TheMonthsAddUpToAllTimeWithNothingCountedTwiceOrLeftOut)
{
    const Json all = read(u"/analytics/reports?period=all"_s);
    CountedFigures whole;
    whole.add(all, read(u"/analytics/sales-tax?period=all"_s));
    EXPECT_EQ(whole.jobs, reportsshop::everydayShop().projects);
    // February 2026 to March 2027, both included, are fourteen months.
    EXPECT_EQ(all["revenue"]["by_month"].size(), 14u);

    CountedFigures months;
    QDate first(2026, 2, 1);
    for (int month = 0; month < 14; ++month) {
        const QDate start = first.addMonths(month);
        // The first pass asks for 2026-02-01 to 2026-02-28, the last for 2027-03-01 to 2027-03-31.
        // The end is sent as midnight of the month's last day, so a record of later that day must
        // still be counted for the sums to match.
        const QString query = u"period=custom&start_date="_s + start.toString(Qt::ISODate)
            + u"T00:00:00.000&end_date="_s + start.addMonths(1).addDays(-1).toString(Qt::ISODate)
            + u"T00:00:00.000"_s;
        months.add(
            read(u"/analytics/reports?"_s + query), read(u"/analytics/sales-tax?"_s + query));
    }
    // Activities planned past the last month lie in all time alone.
    const Json ahead
        = read(u"/analytics/reports?period=custom&start_date=2027-04-01&end_date=2027-12-31"_s);
    months.pending += ahead["pending_activities"]["total_pending"].get<std::int64_t>();
    EXPECT_EQ(months.jobs, whole.jobs);
    EXPECT_EQ(months.quotes, whole.quotes);
    EXPECT_EQ(months.pending, whole.pending);
    EXPECT_EQ(months.invoices, whole.invoices);
    EXPECT_EQ(months.revenue, whole.revenue);
    EXPECT_EQ(months.sales, whole.sales);
    EXPECT_EQ(months.tax, whole.tax);
    EXPECT_EQ(read(u"/analytics/reports?period=12months"_s)["revenue"]["by_month"].size(), 12u);
}

TEST_F(ReportsShopTest, AllTimeRevenueIsTheStoredInvoicesOfTheCompanysCurrency)
{
    documentfigures::Cents stored = 0;
    std::int64_t issued = 0;
    int secondCurrency = 0;
    for (const Json &invoice : read(u"/invoices?all=true"_s)) {
        const std::string status = invoice["status"].get<std::string>();
        // The currency is looked at first, so an invoice in the second currency stays out of the
        // sum whatever its status.
        if (invoice["currency"] == reportsshop::kSecondCurrency)
            ++secondCurrency;
        else if (status != "draft" && status != "cancelled") {
            stored += toCents(invoice["total"].get<double>());
            ++issued;
        }
    }
    // Without such an invoice the comparison below would pass even if the report mixed currencies.
    ASSERT_GT(secondCurrency, 0) << "the shop bills in two currencies";
    const Json revenue = read(u"/analytics/reports?period=all"_s)["revenue"];
    EXPECT_EQ(revenue["orders_count"], issued);
    EXPECT_EQ(toCents(revenue["total_revenue"].get<double>()), stored);
    EXPECT_GT(toCents(revenue["paid"].get<double>()), 0);
    EXPECT_GT(toCents(revenue["partial"].get<double>()), 0);
    EXPECT_GT(toCents(revenue["unpaid"].get<double>()), 0);
}

} // namespace
