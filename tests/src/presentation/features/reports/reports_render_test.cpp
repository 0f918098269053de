#include "reports_fixture.h"

#include "presentation/features/reports/reports_page/overview/revenue_chart.h"

#include "support/wait.h"

#include <cstdio>

#include <QDialog>

using namespace Qt::StringLiterals;

namespace reportsrendertest {

using reportstest::Json;
using reportstest::ReportsTest;
using testsupport::waitUntil;

// The overview and the sales tab of a month's figures and a salesperson's jobs, in every language
// at the wide and the narrow width, light and dark.
TEST_F(ReportsTest, OverviewSalesAndDrillSheetAreReadableInEveryLanguageAndWidth)
{
    scriptReports(reportstest::shopReports());
    signInScriptedWith(reportstest::kReportsAndPrices);
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 720), QSize(600, 900) }) {
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            ASSERT_NE(openReports(size, locale), nullptr);
            ASSERT_NE(shown<QWidget>(u"overviewTab"_s), nullptr);
            render(u"reports-overview-"_s + suffix);

            clickTab(u"reportsTabs"_s, 1);
            ASSERT_NE(shown<QWidget>(u"salesTab"_s), nullptr);
            render(u"reports-sales-"_s + suffix);

            click(shown<QWidget>(u"salesPersonRow_0"_s));
            auto *sheet = shown<QWidget>(u"reportDrillSheet"_s);
            ASSERT_NE(sheet, nullptr);
            render(u"reports-drill-"_s + suffix, sheet->window());
            static_cast<QDialog *>(sheet->window())->reject();
            ASSERT_TRUE(
                waitUntil([&] { return !window->findChild<QWidget *>(u"reportDrillSheet"_s); }));
        }
    }
}

// Thirteen months from March to March of a pt-BR company, its highest month a round figure and
// its last, read by an English, a Portuguese and a Spanish user at 1280×720: every month's name
// in the user's language, each year under its first month so that the two Marches differ, and
// the highest and the end dots inside the plot.
TEST_F(ReportsTest, TheRevenueChartAcrossAYearBoundaryReadsInTheUsersLanguage)
{
    Json reports = reportstest::shopReports();
    const char *const words[]
        = { "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez", "Jan", "Fev" };
    Json months = Json::array();
    for (int i = 0; i < 13; ++i) {
        const int month = (2 + i) % 12 + 1;
        const int year = i < 10 ? 2025 : 2026;
        char key[8];
        std::snprintf(key, sizeof key, "%04d-%02d", year, month);
        months.push_back({ { "label", words[i % 12] }, { "month", key },
            { "amount", i == 12 ? 100000.0 : 42000.5 + 3100.25 * i } });
    }
    reports["revenue"]["by_month"] = months;
    scriptReports(reports);
    signInScriptedWith(reportstest::kReportsAndPrices);
    const struct {
        QLocale locale;
        const char *tag;
        QStringList firsts;
    } languages[] = {
        { QLocale(QLocale::English), "en",
            { u"Mar<br>2025"_s, u"Apr"_s, u"Dec"_s, u"Jan<br>2026"_s } },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR",
            { u"Mar<br>2025"_s, u"Abr"_s, u"Dez"_s, u"Jan<br>2026"_s } },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es",
            { u"Mar<br>2025"_s, u"Abr"_s, u"Dic"_s, u"Ene<br>2026"_s } },
    };
    for (const auto &language : languages) {
        ASSERT_NE(openReports(QSize(1280, 720), language.locale), nullptr);
        auto *chart = shown<RevenueChart>(u"revenueChart"_s);
        ASSERT_NE(chart, nullptr);
        const QStringList labels = chart->monthLabels();
        ASSERT_EQ(labels.size(), 13);
        EXPECT_EQ((QStringList { labels[0], labels[1], labels[9], labels[10] }), language.firsts)
            << language.tag;
        EXPECT_NE(labels[0], labels[12]) << "the two Marches differ";
        const auto [first, last] = chart->xRange();
        EXPECT_LT(first, 0) << "room for the first dot";
        EXPECT_GT(last, 12) << "room for the last dot";
        render(u"reports-chart-"_s + QString::fromLatin1(language.tag) + u"-1280"_s, chart);
    }
}

} // namespace reportsrendertest
