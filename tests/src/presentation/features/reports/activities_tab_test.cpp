#include "report_tabs_fixture.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "presentation/features/reports/reports_page/activities/activities_tab.h"

#include "ui/progress/linear_progress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace activitiestabtest {

using reporttest::Json;

TEST(ActivityTypes, KnownKeysHaveTheirOwnLookAndOthersShowThemselvesInGrey)
{
    const AppLocalizations english(u"en"_s);
    struct Case {
        QString key;
        QString name;
        QString icon;
        QRgb color;
    };
    const Case cases[] = {
        { u"template"_s, u"Measure"_s, u"straighten"_s, fixedcolors::kForest },
        { u"fabrication"_s, u"Manufacturer order"_s, u"precision_manufacturing"_s,
            fixedcolors::kAmber500 },
        { u"install"_s, u"Installation"_s, u"build"_s, fixedcolors::kBlue500 },
        { u"invoice"_s, u"Billing"_s, u"receipt_long"_s, fixedcolors::kPurple500 },
        { u"repair"_s, u"Repair"_s, u"handyman"_s, fixedcolors::kUmber },
        { u"delivery"_s, u"Delivery"_s, u"local_shipping"_s, fixedcolors::kCyan500 },
        { u"Install"_s, u"Install"_s, u"event"_s, fixedcolors::kGrey500 },
        { u"unknown"_s, u"unknown"_s, u"event"_s, fixedcolors::kGrey500 },
        { u"site_visit"_s, u"site_visit"_s, u"event"_s, fixedcolors::kGrey500 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(activityTypeName(c.key, english), c.name) << c.key.toStdString();
        EXPECT_EQ(activityTypeIcon(c.key), c.icon) << c.key.toStdString();
        EXPECT_EQ(activityTypeColor(c.key).rgba(), c.color) << c.key.toStdString();
    }
    EXPECT_EQ(activityTypeName(u"template"_s, AppLocalizations(u"pt"_s, u"BR"_s)), u"Medição"_s);
}

TEST(ActivityTypes, SharesAreOfTheCountedRowsNotOfTheTotal)
{
    const auto types = [](std::initializer_list<qint64> counts) {
        QList<ActivityTypeBreakdown> list;
        for (qint64 count : counts)
            list.append({ .type = u"repair"_s, .count = count });
        return list;
    };
    EXPECT_EQ(activityTypeShares(types({ 3, 1 })), (QList<double> { 0.75, 0.25 }));
    EXPECT_EQ(activityTypeShares(types({ 0, 0 })), (QList<double> { 0, 0 }));
    EXPECT_TRUE(activityTypeShares({}).isEmpty());
    EXPECT_EQ(overdueColor(0).rgba(), fixedcolors::kForest);
    EXPECT_EQ(overdueColor(1).rgba(), fixedcolors::kBrick);
}

using ActivitiesTabTest = reporttest::ReportTabsTest;

TEST_F(ActivitiesTabTest, ShowsTheEmptyViewOnlyWithNothingPendingAndNoTypes)
{
    signInSeeingPrices();
    struct Case {
        const char *name;
        Json pending;
        bool empty;
        qsizetype typeLines;
    };
    const Case cases[] = {
        { "nothing", Json::object(), true, 0 },
        { "totalWithoutTypes", { { "total_pending", 5 } }, false, 0 },
        { "typeWithoutTotal", { { "by_type", { { { "type", "repair" }, { "count", 1 } } } } },
            false, 1 },
        { "both",
            { { "total_pending", 4 }, { "overdue", 1 },
                { "by_type",
                    { { { "type", "install" }, { "count", 3 } },
                        { { "type", "Entrega" }, { "count", 1 } } } } },
            false, 2 },
    };
    for (const Case &c : cases) {
        const AnalyticsReports reports
            = reporttest::reportsOf({ { "pending_activities", c.pending } });
        showTab([&](QWidget *parent) { return new ActivitiesTab(container, reports, parent); });
        EXPECT_EQ(shownNow(u"activitiesEmpty"_s) != nullptr, c.empty) << c.name;
        if (c.empty)
            continue;
        EXPECT_EQ(kpiValue(u"activitiesTotalPending"_s),
            QString::number(reports.pendingActivities.totalPending))
            << c.name;
        qsizetype lines = 0;
        for (QWidget *each : window->findChildren<QWidget *>())
            if (each->objectName().startsWith(u"activityType_"_s) && each->isVisible())
                ++lines;
        EXPECT_EQ(lines, c.typeLines) << c.name;
    }
}

TEST_F(ActivitiesTabTest, EachTypeLineFillsItsBarToItsShareAndShowsItsCount)
{
    signInSeeingPrices();
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    showTab([&](QWidget *parent) { return new ActivitiesTab(container, reports, parent); },
        QLocale(QLocale::Portuguese, QLocale::Brazil));
    QWidget *measure = shown(u"activityType_template"_s);
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(labelText(measure, u"activityTypeName"_s), u"Medição"_s)
        << "the name comes from the type, not from the backend's label";
    EXPECT_EQ(labelText(measure, u"activityTypeCount"_s), u"6"_s);
    auto *bar = measure->findChild<ui::LinearProgress *>(u"activityTypeShare"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->value().value_or(-1), 6.0 / 9.0);
    EXPECT_EQ(kpiValue(u"activitiesOverdue"_s), u"2"_s);
}

} // namespace activitiestabtest
