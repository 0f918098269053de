/*
 * Checks which drawing areas the hover popover lists for an activity, comparing them by id and in
 * order. An empty list of area ids on the activity means the whole drawing, and named ids narrow
 * it.
 */
#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace activityhoverpopovertest {

// Area a2 has an empty name, so asking for it also shows that a nameless area is found by its id.
ScheduledActivity withDrawing(QStringList areaIds)
{
    const nlohmann::ordered_json drawing { { "total_area_sqft", 60 },
        { "areas",
            { { { "id", "a1" }, { "name", "Island" }, { "total_area_sqft", 20 } },
                { { "id", "a2" }, { "name", "" }, { "total_area_sqft", 30 } },
                { { "id", "a3" }, { "name", "Bar" }, { "total_area_sqft", 10 } } } } };
    Project project;
    project.latestCountertopDrawing = DrawingSummary::fromJson(drawing);
    ScheduledActivity activity;
    activity.project = project;
    activity.areaIds = std::move(areaIds);
    return activity;
}

QStringList idsOf(const QList<DrawingAreaSummary> &areas)
{
    QStringList ids;
    // An area without an id adds an empty string, so it still counts in the comparison.
    for (const DrawingAreaSummary &area : areas)
        ids.append(area.id.value_or(QString()));
    return ids;
}

TEST(ActivityHoverPopover, TheAreasAreThoseTheActivityNamesElseAll)
{
    EXPECT_EQ(idsOf(hoverAreas(withDrawing({}))), (QStringList { u"a1"_s, u"a2"_s, u"a3"_s }));
    EXPECT_EQ(idsOf(hoverAreas(withDrawing({ u"a2"_s }))), QStringList { u"a2"_s });
    EXPECT_TRUE(hoverAreas(ScheduledActivity {}).isEmpty());
}

} // namespace activityhoverpopovertest
