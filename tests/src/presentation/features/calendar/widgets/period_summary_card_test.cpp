/*
 * Checks the sums a period's summary is built from, and then one label of the card itself. Days go
 * through periodTotals, whose box total and a day count feed boxesPerDayNote.
 */
#include "presentation/features/calendar/widgets/period_summary_card.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace periodsummarytest {

DayWorkload dayOf(int boxes, int installs, int stops)
{
    DayWorkload day;
    day.workload.installBoxes = boxes;
    day.workload.stopCount = stops;
    // A day without installs gets no entry for the type at all, so the totals must cope with a
    // missing count.
    if (installs > 0)
        day.workload.countsByType.append({ u"install"_s, installs });
    return day;
}

TEST(PeriodSummary, TheDaysAddUpAndTheBoxesAverageOverTheDaysWithWork)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    const QList<DayWorkload> days { dayOf(10, 2, 3), dayOf(0, 0, 1), dayOf(5, 1, 2) };
    // Installs, boxes and stops: 2 + 0 + 1, 10 + 0 + 5 and 3 + 1 + 2.
    EXPECT_EQ(periodTotals(days), (PeriodTotals { 3, 15, 6 }));
    EXPECT_EQ(boxesPerDayNote(l10n, 15, days.size()), u"5.0/day avg"_s);
    EXPECT_EQ(boxesPerDayNote(l10n, 0, 0), std::nullopt);
    EXPECT_EQ(periodTotals({ dayOf(0, 0, 4) }), (PeriodTotals { 0, 0, 4 }));
}

TEST(PeriodSummary, TheCapacityHintShowsOnlyWithoutACapacity)
{
    for (const std::optional<qint64> capacity :
        { std::optional<qint64>(), std::optional<qint64>(1) }) {
        QWidget window;
        new LocalizationScope(&window, QLocale(QLocale::English));
        auto *card = new PeriodSummaryCard({ dayOf(3, 1, 1) }, capacity, &window);
        // Looks for the label's existence, as nothing is visible in a window never shown.
        EXPECT_EQ(
            card->findChild<QLabel *>(u"workloadCapacityHint"_s) != nullptr, !capacity.has_value());
    }
}

} // namespace periodsummarytest
