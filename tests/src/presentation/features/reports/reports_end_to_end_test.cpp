#include "core/route_ids/workspace_route_ids.h"
#include "csv_rows.h"
#include "reports_fixture.h"
#include "reports_shop.h"
#include "src/core/utils/local_zone_guard.h"

#include "presentation/common/session/auth_provider.h"
#include "presentation/features/reports/reports_page/overview/revenue_chart.h"
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include "support/outside_program.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_range_picker.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace reportsendtoendtest {

using reportstest::Json;
using testsupport::waitUntil;

const QTimeZone kNewYork("America/New_York");
// A Monday in the shop's zone: March holds three jobs, on the 1st, 6th and 11th, none this week.
const QDate kLastDay(2027, 3, 15);

struct Reply {
    int status = 0;
    Json body;
};

class ReportsEndToEndTest : public reportstest::ReportsTest {
protected:
    /// Sends a request to the stand-in as the holder of `token`, apart from the app's session.
    Reply request(
        const QByteArray &verb, const QString &path, const Json &body, const QString &token) const
    {
        QNetworkAccessManager network;
        QNetworkRequest sent(QUrl(backend->baseUrl() + path));
        sent.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        sent.setRawHeader("Accept", "application/json");
        sent.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply *reply = verb == "GET"
            ? network.get(sent)
            : network.sendCustomRequest(sent, verb, QByteArray::fromStdString(body.dump()));
        waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(30));
        Reply answered { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            Json::parse(reply->readAll().toStdString(), nullptr, false) };
        reply->deleteLater();
        return answered;
    }

    /// The fourteen months of the everyday shop, written by its owner Ana up to noon of
    /// `kLastDay` in New York, where the app's clock then stands.
    void fillTheShop()
    {
        ownerToken = QString::fromStdString(sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", "ana@shop.com" }, { "password", "correct horse" } },
            {})["data"]["token"]
                                                .get<std::string>());
        const reportsshop::Writer writer {
            [this](const QByteArray &method, const QString &path, const Json &body) {
                const Reply reply = request(method, path, body, ownerToken);
                if (reply.status >= 300)
                    throw std::runtime_error(method.toStdString() + ' ' + path.toStdString()
                        + " answered " + reply.body.dump());
                return reply.body.value("data", Json::object());
            },
            [this](const QDateTime &now) { backend->setClock(now); },
        };
        reportsshop::fillShop(writer, reportsshop::everydayShop(), kLastDay, kNewYork);
        testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    }

    /// Ana's own session at the stand-in, apart from the app's.
    QString ownerToken;

    /// The jobs of the report set now shown, once it has loaded.
    qint64 shownJobs(ReportsScreen *screen)
    {
        std::optional<AnalyticsReports> reports;
        EXPECT_TRUE(waitUntil([&] {
            const auto value = container.read(reportsProvider(screen->filters()));
            if (!value.isLoading() && value.hasValue())
                reports = value.value();
            return reports.has_value() && shown<QWidget>(u"overviewTab"_s) != nullptr;
        }));
        if (!reports)
            return -1;
        return std::accumulate(reports->jobsBySalesperson.begin(), reports->jobsBySalesperson.end(),
            qint64(0), [](qint64 sum, const SalespersonReport &row) { return sum + row.jobs; });
    }
};

// The owner reads the shop's months period by period from the sidebar, saves both files, opens
// a customer's invoice and drills a salesperson's job open; a member without the analytics right
// meets the wall, and the stand-in refuses her direct request as well.
TEST_F(ReportsEndToEndTest, AShopsMonthsReadByPeriodSavedDrilledAndWalledOff)
{
    clock->moveAhead(
        QDateTime::currentDateTime().msecsTo(QDateTime(kLastDay, QTime(12, 0), kNewYork)));
    clock->stop();
    ASSERT_TRUE(useBackend(
        { u"--session-idle-hours"_s, u"87600"_s, u"--session-lifetime-hours"_s, u"87600"_s }));
    watchQueries();
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    ASSERT_NO_FATAL_FAILURE(fillTheShop());

    open(locationOf(routeids::dashboard), QLocale(QLocale::English), QSize(1280, 900));
    click(shown<QWidget>(u"sidebarTile:/analytics"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::analytics); }))
        << location().toStdString();
    auto *screen = shown<ReportsScreen>(u"reportsScreen"_s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shownJobs(screen), 3);

    // Three jobs a month over fourteen months; none came in this week.
    struct Period {
        int index;
        qint64 jobs;
    };
    for (const Period &p : { Period { 0, 0 }, Period { 2, 0 }, Period { 3, 3 }, Period { 4, 9 },
             Period { 5, 9 }, Period { 6, 18 }, Period { 7, 36 }, Period { 8, 42 } }) {
        clock->moveAhead(1000);
        clickTab(u"reportsPeriodTabs"_s, p.index);
        ASSERT_TRUE(waitUntil([&] { return screen->periodIndex() == p.index; })) << p.index;
        EXPECT_EQ(shownJobs(screen), p.jobs) << reportPeriodPresets()[p.index].toStdString();
    }

    // February as a range of its own days: its three jobs.
    testsupport::whenShown<ui::DateRangePicker>([](ui::DateRangePicker *picker) {
        picker->pickDate(QDate(2027, 2, 1));
        picker->pickDate(QDate(2027, 2, 28));
        picker->accept();
    });
    click(shown<ui::IconButton>(u"reportsCustomRange"_s));
    ASSERT_TRUE(waitUntil([&] { return screen->filters().period == u"custom"; }));
    EXPECT_EQ(shownJobs(screen), 3);

    // All time again, saved as both files.
    clock->moveAhead(1000);
    clickTab(u"reportsPeriodTabs"_s, 8);
    ASSERT_EQ(shownJobs(screen), 42);
    ASSERT_TRUE(exports.isValid());
    const Json rows = reporttest::pythonCsvRows(saveExport(u"csv"_s));
    ASSERT_TRUE(rows.is_array());
    QStringList salespeople;
    for (const Json &row : rows)
        if (row.size() == 4)
            salespeople.append(QString::fromStdString(row[0].get<std::string>()));
    for (const QString &name :
        { u"Ana Beatriz Conceição"_s, u"João Pereira"_s, u"María José Núñez"_s })
        EXPECT_TRUE(salespeople.contains(name)) << salespeople.join(u'|').toStdString();
    const QByteArray pdf = saveExport(u"pdf"_s);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(
        testsupport::runProgram(u"qpdf"_s, { u"--check"_s, exports.filePath(u"chosen.pdf"_s) })
            .exitCode,
        0);

    // The customer who paid most, unfolded: the first of her invoices opens its page.
    const AnalyticsReports allTime = container.read(reportsProvider(screen->filters())).value();
    ASSERT_FALSE(allTime.paidByCustomer.isEmpty());
    ASSERT_FALSE(allTime.paidByCustomer[0].invoices.isEmpty());
    const QString invoice = allTime.paidByCustomer[0].invoices[0].id;
    clickTab(u"reportsTabs"_s, 3);
    auto *customer = shown<QWidget>(u"customer_0"_s);
    ASSERT_NE(customer, nullptr);
    click(customer->findChild<QWidget *>(u"customerHeader"_s));
    // Once laid out, the list is scrolled to the line, as the user would, before it is clicked.
    auto *line = shown<QWidget>(u"customerInvoice_"_s + invoice);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(waitUntil([&] { return line->height() > 0; }));
    shown<QScrollArea>(u"customersScroll"_s)->ensureWidgetVisible(line);
    click(line);
    ASSERT_TRUE(waitUntil([&] {
        return location() == locationOf(routeids::invoiceDetail, { { u"id", invoice } });
    })) << location().toStdString();

    // Back to the reports from the sidebar, where they were left: the first salesperson's first
    // job of all time opens its project page.
    click(shown<QWidget>(u"sidebarTile:/analytics"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::analytics); }))
        << location().toStdString();
    ASSERT_FALSE(allTime.jobsBySalesperson.isEmpty());
    ASSERT_FALSE(allTime.jobsBySalesperson[0].jobsDetail.isEmpty());
    const QString project = allTime.jobsBySalesperson[0].jobsDetail[0].id;
    clickTab(u"reportsTabs"_s, 1);
    click(shown<QWidget>(u"salesPersonRow_0"_s));
    auto *sheet = shown<QWidget>(u"reportDrillSheet"_s);
    ASSERT_NE(sheet, nullptr);
    click(sheet->findChild<QWidget *>(u"reportDrillRow_0"_s));
    ASSERT_TRUE(waitUntil([&] {
        return location() == locationOf(routeids::projectDetail, { { u"id", project } });
    })) << location().toStdString();

    // A finance member whose analytics right the owner took away meets the wall, nothing is
    // asked for her, and the stand-in refuses her own request naming that right.
    const Json fatima = addSignedInMember(u"Fátima Nogueira"_s, u"fatima@shop.com"_s, "finance");
    const QString fatimaToken = QString::fromStdString(fatima["data"]["token"].get<std::string>());
    const QString fatimaId
        = QString::fromStdString(fatima["data"]["user"]["id"].dump()).remove(u'"');
    const QString company = container.read(authProvider).user->company->id;
    ASSERT_LT(request("PUT", u"/companies/"_s + company + u"/team/"_s + fatimaId,
                  Json { { "permissions", { { "company.analytics", false } } } }, ownerToken)
                  .status,
        300);
    testsupport::awaitTask(container.notifier(authProvider)->logout());
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"fatima@shop.com"_s, u"long enough 1"_s)));
    const qsizetype asked = queries->to(u"/analytics/reports"_s).size();
    open(locationOf(routeids::analytics), QLocale(QLocale::English), QSize(1280, 900));
    EXPECT_NE(shown<QWidget>(u"reportsAccessWall"_s), nullptr);
    EXPECT_EQ(queries->to(u"/analytics/reports"_s).size(), asked);
    const Reply refused
        = request("GET", u"/analytics/reports?period=month"_s, Json::object(), fatimaToken);
    EXPECT_EQ(refused.status, 403) << refused.body.dump();
    EXPECT_EQ(refused.body.value("required_permission", Json()), "company.analytics")
        << refused.body.dump();
}

// The machine in UTC, the company in São Paulo and then in Berlin: both files' titles name the
// company's days of February and March, and the PDF is on the US shop's Letter paper; all time
// lists the invoices in the second currency apart and labels each of its fourteen months, the
// repeated ones with their year.
TEST_F(ReportsEndToEndTest, ExportsNameTheCompanysDaysAndEveryMonthAndCurrencyIsShown)
{
    const testsupport::LocalZoneGuard utc("UTC");
    clock->moveAhead(
        QDateTime::currentDateTime().msecsTo(QDateTime(kLastDay, QTime(12, 0), kNewYork)));
    clock->stop();
    ASSERT_TRUE(useBackend(
        { u"--session-idle-hours"_s, u"87600"_s, u"--session-lifetime-hours"_s, u"87600"_s }));
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    ASSERT_NO_FATAL_FAILURE(fillTheShop());
    const QString company = container.read(authProvider).user->company->id;
    ASSERT_LT(
        request("PUT", u"/companies/"_s + company, Json { { "country", "US" } }, ownerToken).status,
        300);
    open(locationOf(routeids::analytics), QLocale(QLocale::English), QSize(1280, 900));
    auto *screen = shown<ReportsScreen>(u"reportsScreen"_s);
    ASSERT_NE(screen, nullptr);

    for (const char *zone : { "America/Sao_Paulo", "Europe/Berlin" }) {
        ASSERT_LT(
            request("PUT", u"/companies/"_s + company, Json { { "timezone", zone } }, ownerToken)
                .status,
            300);
        clock->moveAhead(1000);
        clickTab(u"reportsPeriodTabs"_s, 5);
        ASSERT_TRUE(waitUntil([&] { return screen->periodIndex() == 5; }));
        testsupport::whenShown<ui::DateRangePicker>([](ui::DateRangePicker *picker) {
            picker->pickDate(QDate(2027, 2, 1));
            picker->pickDate(QDate(2027, 3, 31));
            picker->accept();
        });
        click(shown<ui::IconButton>(u"reportsCustomRange"_s));
        ASSERT_TRUE(waitUntil([&] { return screen->filters().period == u"custom"; }));
        ASSERT_GE(shownJobs(screen), 0);

        const QString title = u"Reports (Feb 1, 2027 - Mar 31, 2027)"_s;
        const QByteArray csv = saveExport(u"csv"_s);
        EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << zone << ": Excel reads it as UTF-8";
        EXPECT_TRUE(suggestedName.endsWith(u".csv"_s)) << suggestedName.toStdString();
        const Json rows = reporttest::pythonCsvRows(csv);
        ASSERT_TRUE(rows.is_array() && !rows.empty()) << zone;
        EXPECT_EQ(rows[0][0], title.toStdString()) << zone;
        ASSERT_TRUE(saveExport(u"pdf"_s).startsWith("%PDF"));
        const testsupport::ProgramRun text = testsupport::runProgram(
            u"pdftotext"_s, { exports.filePath(u"chosen.pdf"_s), u"-"_s });
        EXPECT_TRUE(text.out.contains(title)) << zone << ": " << text.out.left(200).toStdString();
        const testsupport::ProgramRun info
            = testsupport::runProgram(u"pdfinfo"_s, { exports.filePath(u"chosen.pdf"_s) });
        EXPECT_TRUE(info.out.contains(u"612 x 792"_s))
            << "a US shop's Letter paper: " << info.out.toStdString();
    }

    clock->moveAhead(1000);
    clickTab(u"reportsPeriodTabs"_s, 8);
    ASSERT_EQ(shownJobs(screen), 42);
    auto *other = shown<QLabel>(
        u"overviewOtherCurrency_"_s + QString::fromLatin1(reportsshop::kSecondCurrency));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->text().contains(u"R$"_s)) << other->text().toStdString();
    auto *chart = shown<RevenueChart>(QString());
    ASSERT_NE(chart, nullptr);
    const QStringList labels = chart->monthLabels();
    EXPECT_EQ(labels,
        (QStringList { u"Feb<br>2026"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s, u"Jul"_s, u"Aug"_s,
            u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s, u"Jan<br>2027"_s, u"Feb"_s,
            u"Mar<br>2027"_s }));
}

} // namespace reportsendtoendtest
