#include "reports_fixture.h"

#include "support/wait.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace reportsrendertest {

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

} // namespace reportsrendertest
