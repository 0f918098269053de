/*
 * Checks how a box count reads against an optional daily capacity, and which days of a month are
 * reported as having work. Both tests call free functions on values built in place, with no widget
 * or backend.
 */
#include "presentation/features/calendar/widgets/workload_capacity.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_workload_catalog_quote.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace workloadcapacitytest {

TEST(WorkloadCapacity, TheBoxesReadAgainstTheDailyCapacity)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    struct Case {
        int boxes;
        std::optional<qint64> capacity;
        QString against;
        bool over;
        std::optional<double> fill;
    };
    // Fill is the share of the capacity in use, 9 of 12 giving 0.75, and it stops at 1.0 even for
    // 14 of 12. Exactly 12 is full but not over. Without a capacity the text is empty and the fill
    // is unset.
    const Case cases[] = {
        { 14, 12, u"2 boxes over"_s, true, 1.0 },
        { 9, 12, u"3 boxes left"_s, false, 0.75 },
        { 12, 12, u"0 boxes left"_s, false, 1.0 },
        { 13, 12, u"1 box over"_s, true, 1.0 },
        { 9, std::nullopt, QString(), false, std::nullopt },
    };
    for (const Case &c : cases) {
        const WorkloadCapacity shown = workloadCapacity(l10n, c.boxes, c.capacity);
        EXPECT_EQ(shown.boxes, texts::catalogQuoteBoxes(l10n, c.boxes));
        EXPECT_EQ(shown.against, c.against) << c.boxes;
        EXPECT_EQ(shown.over, c.over) << c.boxes;
        EXPECT_EQ(shown.fill, c.fill) << c.boxes;
    }
}

TEST(WorkloadCapacity, OnlyDaysWithActivitiesThatAreNotCancelledHaveWork)
{
    ScheduledActivity install;
    install.id = u"1"_s;
    install.type = ScheduledActivityType::Install;
    install.typeKey = u"install"_s;
    ScheduledActivity cancelled = install;
    cancelled.status = ScheduledActivityStatus::Cancelled;
    ScheduledActivity siteVisit = install;
    siteVisit.type = ScheduledActivityType::Custom;
    siteVisit.typeKey = u"site_install"_s;
    CompanyActivityType counted;
    counted.key = u"site_install"_s;
    // The custom type counts as an install, so 3 January adds up to two installs.
    counted.countsAs = { u"install"_s };
    const QMap<QString, QList<ScheduledActivity>> days {
        { u"2025-01-02"_s, { cancelled } },
        { u"2025-01-03"_s, { install, siteVisit } },
        { u"2025-02-01"_s, { install } },
    };
    // The 2 January entry drops out because its one activity is cancelled, and 1 February because
    // it lies outside January.
    const QList<DayWorkload> busy
        = daysWithWork(days, QDate(2025, 1, 1), workloadTypeGroups({ counted }));
    ASSERT_EQ(busy.size(), 1);
    EXPECT_EQ(busy.first().date, QDate(2025, 1, 3));
    EXPECT_EQ(busy.first().workload.countFor(u"install"_s), 2);
}

} // namespace workloadcapacitytest
