/*
 * Checks the activities report tab, from the share and colour helpers to the widgets it shows. The
 * widget tests sign in, script any server replies, turn JSON into reports and hand these to a new
 * tab, then look its parts up by object name. The figures come from the reports passed in, while a
 * type's name and colour may come from the company's settings on the server, so those are waited
 * for.
 */
#include "report_tabs_fixture.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "presentation/features/reports/reports_page/activities/activities_tab.h"

#include "ui/progress/linear_progress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace activitiestabtest {

using reporttest::Json;
using reporttest::ScriptedReply;

// Each count is divided by the sum of the counts: 3 and 1 give 3/4 and 1/4. The rows here share
// one type and still keep a share each. A sum of 0 gives shares of 0 instead of a division by
// zero, and no rows give no shares.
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
    // The colour changes with the first overdue activity: 0 is still forest, 1 is already brick.
    EXPECT_EQ(overdueColor(0).rgba(), fixedcolors::kForest);
    EXPECT_EQ(overdueColor(1).rgba(), fixedcolors::kBrick);
}

using ActivitiesTabTest = reporttest::ReportTabsTest;

TEST_F(ActivitiesTabTest, ShowsTheEmptyViewOnlyWithNothingPendingAndNoTypes)
{
    signInSeeingPrices();
    // The name only labels a failure, and the number of type lines is compared only for cases that
    // are not empty.
    struct Case {
        const char *name;
        Json pending;
        bool empty;
        qsizetype typeLines;
    };
    // Either a total or a type alone is enough to leave the empty view, so each is tried without
    // the other. The extra braces around a lone type make "by_type" an array of one object;
    // without them it would be the object itself.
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
        // The expected total is taken from the parsed reports, which also covers the case whose
        // JSON has no total.
        EXPECT_EQ(kpiValue(u"activitiesTotalPending"_s),
            QString::number(reports.pendingActivities.totalPending))
            << c.name;
        // The underscore in the prefix matters: the labels and the bar inside a line are named
        // "activityTypeName", "activityTypeCount" and "activityTypeShare", and would be counted as
        // lines without it.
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
    EXPECT_EQ(labelText(measure, u"activityTypeName"_s), u"Medição em campo"_s)
        << "the name comes from the type, not from the backend's label";
    EXPECT_EQ(labelText(measure, u"activityTypeCount"_s), u"6"_s);
    auto *bar = measure->findChild<ui::LinearProgress *>(u"activityTypeShare"_s);
    ASSERT_NE(bar, nullptr);
    // The type has 6 of the month's 9 activities, so the bar stands at about 0.667. A bar without
    // a value reads as -1, which no share can be, and fails.
    EXPECT_DOUBLE_EQ(bar->value().value_or(-1), 6.0 / 9.0);
    EXPECT_EQ(kpiValue(u"activitiesOverdue"_s), u"2"_s);
}

// Each type reads as the company's calendar names and colours it: a built-in one with the
// company's colour and the catalogue's name in the user's language, the company's own with its
// own name, colour and icon, and a key nobody names as it came.
TEST_F(ActivitiesTabTest, TypesTakeTheCompanysNamesAndColours)
{
    signInSeeingPrices();
    // Both replies are scripted before the tab is shown, so they are ready when it asks. The first
    // colours the built-in "install"; the second defines the company's own "site_visit".
    server.script("GET", u"/api/v1/companies/3/settings/activity-colors"_s,
        ScriptedReply::json(200, { { "data", { { "colors", { { "install", "#E53935" } } } } } }));
    server.script("GET", u"/api/v1/company-activity-types"_s,
        ScriptedReply::json(200,
            { { "data",
                { { { "id", "9" }, { "key", "site_visit" }, { "name", "Visita técnica" },
                    { "color_hex", "#8E24AA" }, { "icon", "home_repair_service" },
                    { "sort_order", 1 }, { "is_active", true } } } } }));
    const AnalyticsReports reports = reporttest::reportsOf({ { "pending_activities",
        { { "total_pending", 7 },
            { "by_type",
                { { { "type", "install" }, { "count", 3 } },
                    { { "type", "measurement" }, { "count", 1 } },
                    { { "type", "site_visit" }, { "count", 2 } },
                    { { "type", "mystery" }, { "count", 1 } } } } } } });
    showTab([&](QWidget *parent) { return new ActivitiesTab(container, reports, parent); },
        QLocale(QLocale::Spanish, QLocale::Spain));
    // A colour of 0 means that the colour is not compared, only the name. The others are the
    // scripted hex values with full alpha in front: "#E53935" becomes 0xFFE53935.
    struct Shown {
        const char *key;
        QString name;
        QRgb color;
    };
    for (const Shown &expected : { Shown { "install", u"Instalación"_s, 0xFFE53935 },
             Shown { "measurement", u"Medición"_s, 0 },
             Shown { "site_visit", u"Visita técnica"_s, 0xFF8E24AA },
             Shown { "mystery", u"mystery"_s, 0 } }) {
        SCOPED_TRACE(expected.key);
        QWidget *line = nullptr;
        // The line is looked up again on every try, so a line replaced when names or colours
        // arrive is not read through an old pointer. Name and colour must be right in the same
        // try.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            line = shownNow(u"activityType_"_s + QString::fromLatin1(expected.key));
            return line && labelText(line, u"activityTypeName"_s) == expected.name
                && (!expected.color
                    || line->findChild<ui::LinearProgress *>(u"activityTypeShare"_s)->color().rgba()
                        == expected.color);
        })) << (line ? labelText(line, u"activityTypeName"_s).toStdString() : "none");
    }
}

} // namespace activitiestabtest
