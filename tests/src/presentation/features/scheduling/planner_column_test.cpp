// A route's column of the planner: its stop cards show the job's area in the user's units.

#include "l10n/app_localizations.h"
#include "presentation/features/scheduling/planner/planner_activity_card.h"
#include "presentation/features/scheduling/planner/planner_column.h"
#include "presentation/features/scheduling/planner/planner_drag.h"

#include <QLabel>

#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace plannercolumntest {

// The numeric id also serves as the stop's order: "3" gives stopOrder 3, while text that is no
// number would give 0. Each record is copied into the next one, so the area has to be on the
// project before the activity takes it, and on the activity before the stop does.
DailyRouteStop stopWithArea(const QString &id, std::optional<double> squareFeet)
{
    RouteStopProject project;
    project.id = u"p"_s + id;
    project.name = u"Kitchen "_s + id;
    project.totalAreaSqft = squareFeet;
    RouteStopActivity activity;
    activity.id = u"a"_s + id;
    activity.project = project;
    DailyRouteStop stop;
    stop.id = id;
    stop.scheduledActivityId = activity.id;
    stop.stopOrder = id.toInt();
    stop.activity = activity;
    return stop;
}

TEST(PlannerColumn, StopCardsShowTheAreaInTheUsersUnits)
{
    PlannerRouteVm vm;
    vm.route.id = u"r"_s;
    vm.route.stops = { stopWithArea(u"1"_s, 12.5), stopWithArea(u"2"_s, 1200),
        stopWithArea(u"3"_s, std::nullopt), stopWithArea(u"4"_s, 0.0) };
    vm.letter = u"A"_s;
    // One square foot is about 0.0929 m², so 12.5 becomes 1.161 and reads "1,16 m²", and 1200
    // becomes 111.48 and reads "111,5 m²". A missing area and an area of zero both show nothing.
    const struct {
        const char *language;
        bool metric;
        QStringList shown; // per stop, empty where no area is shown
    } cases[] = {
        { "pt_BR", true, { u"1,16 m²"_s, u"111,5 m²"_s, QString(), QString() } },
        { "en", false, { u"12.5 sq ft"_s, u"1,200 sq ft"_s, QString(), QString() } },
    };
    for (const auto &c : cases) {
        vm.metric = c.metric;
        const AppLocalizations l10n { QLocale(QString::fromLatin1(c.language)) };
        // Declared before the column, which receives its address, so that it is destroyed after
        // the column.
        PlannerDrag drag;
        const std::unique_ptr<PlannerColumn> column(
            PlannerColumn::forRoute(vm, &drag, PlannerColumnActions {}, l10n));
        ASSERT_EQ(column->cards().size(), c.shown.size()) << c.language;
        for (qsizetype i = 0; i < c.shown.size(); ++i) {
            // A card without the label and one with an empty label both compare equal to the empty
            // string.
            const auto *area = column->cards().at(i)->findChild<QLabel *>(u"plannerCardArea"_s);
            EXPECT_EQ(area ? area->text() : QString(), c.shown.at(i)) << c.language << " " << i;
        }
    }
}

} // namespace plannercolumntest
