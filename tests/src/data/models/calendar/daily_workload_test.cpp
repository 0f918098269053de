/*
 * Checks how a day's activities are added up into counts by type, stops and install boxes, and how
 * square footage is worked out for one activity and for a project's day. Table rows hold small
 * step structs, which activityOf and areaActivity turn into ScheduledActivity records for
 * computeDailyWorkload, activitySqft and projectDaySqft. Box results depend on which activities
 * share a project id, and area results depend on the drawing that projectWithDrawing attaches. The
 * tests share no mutable state, so they can run in any order.
 */
#include "data/models/calendar/daily_workload.h"

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/projects/project.h"
#include "data/models/projects/project_extensions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace dailyworkloadtest {

using Type = ScheduledActivityType;

// The rows use designated initializers, which C++20 accepts only in declaration order, so moving a
// field breaks them. The defaults give a scheduled install that tracks time, and a row states just
// what differs.
struct Step {
    QString id;
    Type type = Type::Install;
    std::optional<QString> typeKey;
    std::optional<QString> projectId;
    std::optional<qint64> boxCount;
    bool cancelled = false;
    bool tracksTime = true;
};

ScheduledActivity activityOf(const Step &step)
{
    ScheduledActivity activity;
    activity.id = step.id;
    activity.type = step.type;
    activity.typeKey = step.typeKey;
    activity.projectId = step.projectId;
    activity.typeTracksTime = step.tracksTime;
    activity.status
        = step.cancelled ? ScheduledActivityStatus::Cancelled : ScheduledActivityStatus::Scheduled;
    // Without a project id or box count the activity keeps an empty project, which is how the rows
    // describe a job that belongs to no project.
    if (step.projectId || step.boxCount) {
        Project project;
        project.id = step.projectId.value_or(QString());
        project.boxCount = step.boxCount;
        activity.project = project;
    }
    return activity;
}

struct WorkloadCase {
    const char *name;
    QList<Step> steps;
    // QList equality is ordered, so the pairs must come out in the listed order as well as with
    // the right totals.
    QList<QPair<QString, int>> counts;
    int stops;
    int boxes;
    int withoutLayout;
};

class DailyWorkloadCount : public testing::TestWithParam<WorkloadCase> { };

TEST_P(DailyWorkloadCount, CountsTypesStopsAndBoxes)
{
    const WorkloadCase &c = GetParam();
    QList<ScheduledActivity> activities;
    for (const Step &step : c.steps)
        activities.append(activityOf(step));
    // Here big_install stands for install, so it lands in the install count and its boxes are
    // added. site_visit maps to measurement, yet its count stays under its own key.
    const QHash<QString, QStringList> countsAs { { u"big_install"_s, { u"install"_s } },
        { u"site_visit"_s, { u"measurement"_s } } };

    const DailyWorkload workload = computeDailyWorkload(activities, countsAs);

    EXPECT_EQ(workload.countsByType, c.counts);
    EXPECT_EQ(workload.stopCount, c.stops);
    EXPECT_EQ(workload.installBoxes, c.boxes);
    EXPECT_EQ(workload.installJobsWithoutLayout, c.withoutLayout);
}

// Boxes belong to the project, not to the visit: two p1 installs of 40 give 40, not 80, while p2
// has no box count and adds 1 to the jobs without layout. Installs with no project are not merged,
// so two of them make 2 such jobs. In the last row the invoice is counted by type but tracks no
// time, so three activities make 2 stops.
INSTANTIATE_TEST_SUITE_P(Days, DailyWorkloadCount,
    testing::Values(
        WorkloadCase { "onlyCancelled", { { .id = u"a"_s, .cancelled = true } }, {}, 0, 0, 0 },
        WorkloadCase { "oneProjectCountsItsBoxesOnce",
            { { .id = u"a"_s, .projectId = u"p1"_s, .boxCount = 40 },
                { .id = u"b"_s, .projectId = u"p1"_s, .boxCount = 40 },
                { .id = u"c"_s, .projectId = u"p2"_s } },
            { { u"install"_s, 3 } }, 3, 40, 1 },
        WorkloadCase { "laterActivityFillsAMissingBoxCount",
            { { .id = u"a"_s, .projectId = u"p1"_s },
                { .id = u"b"_s, .projectId = u"p1"_s, .boxCount = 12 } },
            { { u"install"_s, 2 } }, 2, 12, 0 },
        WorkloadCase { "installWithoutProjectIsItsOwnJob", { { .id = u"a"_s }, { .id = u"b"_s } },
            { { u"install"_s, 2 } }, 2, 0, 2 },
        WorkloadCase { "companyTypesAndTime",
            { { .id = u"a"_s,
                  .type = Type::Custom,
                  .typeKey = u"big_install"_s,
                  .projectId = u"p1"_s,
                  .boxCount = 8 },
                { .id = u"b"_s, .type = Type::Custom, .typeKey = u"site_visit"_s },
                { .id = u"c"_s, .type = Type::Invoice, .tracksTime = false } },
            { { u"install"_s, 1 }, { u"site_visit"_s, 1 }, { u"invoice"_s, 1 } }, 2, 8, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// Install leads with 2 although the others have 3. Delivery and measure tie at 3, so the name
// decides between them. A type that is not in the list counts as 0.
TEST(DailyWorkloadOrder, InstallFirstThenLargestThenByName)
{
    const DailyWorkload workload { .countsByType
        = { { u"measure"_s, 3 }, { u"install"_s, 2 }, { u"delivery"_s, 3 } } };
    EXPECT_EQ(workload.sortedByType(),
        (QList<QPair<QString, int>> {
            { u"install"_s, 2 }, { u"delivery"_s, 3 }, { u"measure"_s, 3 } }));
    EXPECT_EQ(workload.countFor(u"install"_s), 2);
    EXPECT_EQ(workload.countFor(u"repair"_s), 0);
}

// A drawing of 100 sq ft in total with areas k1 (30) and k2 (20).
Project projectWithDrawing(const char *total = "100")
{
    Project project;
    // The total is pasted in as raw JSON, so it must be the text of a number; "0" gives a drawing
    // whose areas still add up to 50.
    project.latestCountertopDrawing = DrawingSummary::fromJson(
        nlohmann::ordered_json::parse(std::string(R"({"total_area_sqft":)") + total
            + R"(,"areas":[{"id":"k1","name":"Kitchen","total_area_sqft":30},
                       {"id":"k2","name":"Island","total_area_sqft":20}]})"));
    return project;
}

// Rows fill this struct by position, so the field order is part of every row: { {}, {}, 75, false
// } means project footage 75 and no drawing.
struct AreaStep {
    QStringList areaIds;
    std::optional<double> phaseSqft;
    std::optional<double> projectSqft;
    bool drawing = true;
    const char *total = "100";
};

ScheduledActivity areaActivity(const AreaStep &step)
{
    ScheduledActivity activity;
    activity.areaIds = step.areaIds;
    activity.phaseSqft = step.phaseSqft;
    activity.projectSqft = step.projectSqft;
    if (step.drawing)
        activity.project = projectWithDrawing(step.total);
    return activity;
}

struct SqftCase {
    const char *name;
    AreaStep step;
    double sqft;
};

class ActivityArea : public testing::TestWithParam<SqftCase> { };

TEST_P(ActivityArea, FollowsPhaseAreasProjectThenDrawing)
{
    EXPECT_DOUBLE_EQ(activitySqft(areaActivity(GetParam().step)), GetParam().sqft);
}

// The rows walk down the fallbacks: phase footage 55 beats everything, then k1 + k2 = 30 + 20 =
// 50, then the project's 120, then the drawing's total of 100. An area id that matches nothing is
// passed over rather than counted as 0. A drawing total of 0 is replaced by the sum of its areas,
// and 0 is the answer when nothing is known.
INSTANTIATE_TEST_SUITE_P(Activities, ActivityArea,
    testing::Values(SqftCase { "phaseWins", { { u"k1"_s }, 55, 120 }, 55 },
        SqftCase { "namedAreas", { { u"k1"_s, u"k2"_s }, {}, 120 }, 50 },
        SqftCase { "unmatchedAreasFallToProject", { { u"zz"_s }, {}, 120 }, 120 },
        SqftCase { "unmatchedAreasFallToDrawing", { { u"zz"_s } }, 100 },
        SqftCase { "drawingWithoutTotalSumsItsAreas", { {}, {}, {}, true, "0" }, 50 },
        SqftCase { "noDrawingUsesProject", { {}, {}, 75, false }, 75 },
        SqftCase { "nothingKnown", { {}, {}, {}, false }, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectDayArea, WholeJobOrTheUnionOfAreas)
{
    EXPECT_DOUBLE_EQ(projectDaySqft({}), 0);
    // One activity without area ids covers the whole job, so the day is 120 and k1's 30 is not
    // added to it.
    EXPECT_DOUBLE_EQ(
        projectDaySqft({ areaActivity({ { u"k1"_s } }), areaActivity({ {}, {}, 120, false }) }),
        120);
    EXPECT_DOUBLE_EQ(projectDaySqft({ areaActivity({ {} }) }), 100);
    // k1 is named twice but counted once: 30 + 20 = 50, not 80.
    EXPECT_DOUBLE_EQ(
        projectDaySqft({ areaActivity({ { u"k1"_s } }), areaActivity({ { u"k1"_s, u"k2"_s } }) }),
        50);
    EXPECT_DOUBLE_EQ(projectDaySqft({ areaActivity({ { u"zz"_s } }) }), 100);
    // Without a drawing the size of k1 cannot be looked up, so the day comes to 0.
    EXPECT_DOUBLE_EQ(projectDaySqft({ areaActivity({ { u"k1"_s }, {}, {}, false }) }), 0);
}

} // namespace dailyworkloadtest
