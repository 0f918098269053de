/*
 * Pins down the order of schedule steps in two ways: sorting a whole upcoming list, where steps
 * are clustered by key and final steps close their cluster, and comparing just two steps, in
 * either date direction. Both are table driven. Short literals become activities, one call is made
 * per case, and the outcome is checked as a list of ids or as a sign. Within a case the ids must
 * be unique, because keys are looked up by id.
 */
#include "presentation/common/schedule/schedule_step_order.h"

#include "data/models/calendar/scheduled_activity.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace schedulesteporder {

// One activity of a case: its id, type, local date ("" for none, "2024-06-01" or a full date
// and time) and cluster key.
struct Step {
    const char *id;
    const char *type;
    const char *date;
    // Area ids joined with "|", such as "A|B"; left empty, the step has no areas.
    const char *key = "";
};

ScheduledActivity activityOf(const Step &step)
{
    ScheduledActivity activity;
    activity.id = QString::fromUtf8(step.id);
    activity.typeKey = QString::fromUtf8(step.type);
    if (*step.date)
        activity.scheduledDate = DateTime::parse(QString::fromUtf8(step.date));
    // Empty parts are dropped, so "" gives no areas and "|A" gives just A. The raw text with its
    // empty part still reaches the sort through the key function of the test.
    activity.areaIds = QString::fromUtf8(step.key).split(u'|', Qt::SkipEmptyParts);
    return activity;
}

QStringList textsOf(const std::vector<const char *> &texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

QStringList idsOf(const QList<ScheduledActivity> &activities)
{
    QStringList ids;
    for (const ScheduledActivity &activity : activities)
        ids.append(activity.id);
    return ids;
}

// A list of steps in input order with the ids expected after sorting.
struct UpcomingCase {
    const char *name;
    std::vector<Step> steps;
    // Types in the order they run on one day; a type missing here follows the listed ones of that
    // day.
    std::vector<const char *> stepOrder;
    // Types that go to the end of their cluster whatever their date, in this order among
    // themselves.
    std::vector<const char *> finalSteps;
    std::vector<const char *> expected;
};

class UpcomingOrder : public testing::TestWithParam<UpcomingCase> { };

TEST_P(UpcomingOrder, PutsTheStepsInTheOrderTheWorkRuns)
{
    const UpcomingCase &c = GetParam();
    QList<ScheduledActivity> activities;
    for (const Step &step : c.steps)
        activities.append(activityOf(step));
    // Gives each activity the key text as the case wrote it. The result of the search is used
    // unchecked, which holds because each activity was built from a step of the same case.
    const auto keyOf = [&c](const ScheduledActivity &activity) {
        const auto step = std::find_if(c.steps.cbegin(), c.steps.cend(),
            [&activity](const Step &s) { return activity.id == QString::fromUtf8(s.id); });
        return QString::fromUtf8(step->key);
    };
    // Sorts the list in place, so the ids are read from the same list afterwards.
    sortUpcomingSteps(activities, textsOf(c.stepOrder), textsOf(c.finalSteps), keyOf);
    EXPECT_EQ(idsOf(activities), textsOf(c.expected));
}

// A cluster is placed by its earliest date, final steps included: p1 has install on 1 June and
// work on 5 June, so it precedes p2 of 2 June, and inside it work goes before install. An install
// on "A|B" can join either cluster and takes B, which starts on 1 June, not A of 2 June. Two
// wholly empty keys do match, so bare follows noArea, but the empty part of "|A" links to nothing
// and that install stays with areaWork.
INSTANTIATE_TEST_SUITE_P(Cases, UpcomingOrder,
    testing::Values(
        UpcomingCase { "withoutFinalStepsByDayThenStepOrderThenTimeUndatedLast",
            { { "undated", "measurement", "" }, { "lateInstall", "install", "2024-06-02T15:00:00" },
                { "earlyInstall", "install", "2024-06-02T09:00:00" },
                { "delivery", "delivery", "2024-06-02T16:00:00" },
                { "first", "inspection", "2024-06-01" } },
            { "delivery", "install" }, {},
            { "first", "delivery", "earlyInstall", "lateInstall", "undated" } },
        UpcomingCase { "unlistedTypeAfterListedOnesOfTheDay",
            { { "custom", "painting", "2024-06-01T08:00:00" },
                { "install", "install", "2024-06-01T10:00:00" } },
            { "install" }, {}, { "install", "custom" } },
        UpcomingCase { "installationJoinsTheEarliestClusterSharingAnArea",
            { { "measureA", "measurement", "2024-06-02", "A" },
                { "install", "install", "2024-06-03", "A|B" },
                { "deliveryB", "delivery", "2024-06-01", "B" } },
            {}, { "install" }, { "deliveryB", "install", "measureA" } },
        UpcomingCase { "finalStepOfAnExactKeyJoinsALaterClusterAndGoesLast",
            { { "install", "install", "2024-06-01", "p1" },
                { "other", "measurement", "2024-06-02", "p2" },
                { "work", "delivery", "2024-06-05", "p1" } },
            {}, { "install" }, { "work", "install", "other" } },
        UpcomingCase { "finalStepSharingNothingFormsItsOwnClusterByItsDate",
            { { "later", "measurement", "2024-06-05", "A" },
                { "install", "install", "2024-06-03", "C" },
                { "early", "delivery", "2024-06-01", "B" } },
            {}, { "install" }, { "early", "install", "later" } },
        UpcomingCase { "finalStepsInsideAClusterFollowTheirOwnOrder",
            { { "install", "install", "2024-06-01", "A" },
                { "inspect", "inspection", "2024-05-30", "A" },
                { "measure", "measurement", "2024-06-04", "A" } },
            {}, { "inspection", "install" }, { "measure", "inspect", "install" } },
        UpcomingCase { "emptyKeyNeverLinksAFinalStepToAnotherCluster",
            { { "noArea", "delivery", "2024-06-01", "" },
                { "areaWork", "measurement", "2024-06-02", "A" },
                { "install", "install", "2024-06-03", "|A" },
                { "bare", "install", "2024-06-04", "" } },
            {}, { "install" }, { "noArea", "bare", "areaWork", "install" } }),
    [](const auto &info) { return std::string(info.param.name); });

// Two steps and the settings under which they are compared. No key takes part in the comparison,
// so clusters play no role here.
struct CompareCase {
    const char *name;
    Step a;
    Step b;
    std::vector<const char *> stepOrder;
    std::vector<const char *> finalSteps;
    // True turns the dates and times around, but neither the step order within a day nor the place
    // of undated steps.
    bool newestFirst;
    int expected; // the sign of the result
};

class StepComparison : public testing::TestWithParam<CompareCase> { };

TEST_P(StepComparison, OrdersTwoSteps)
{
    const CompareCase &c = GetParam();
    const int result = compareScheduleSteps(activityOf(c.a), activityOf(c.b), textsOf(c.stepOrder),
        textsOf(c.finalSteps), c.newestFirst);
    // Reduces the result to -1, 0 or 1, since the size of a comparison result has no meaning: 5
    // becomes 1 - 0 = 1 and -5 becomes 0 - 1 = -1.
    EXPECT_EQ((result > 0) - (result < 0), c.expected);
}

// The sign is positive when the first step goes after the second. An install of 1 June follows a
// delivery of 3 June when install is a final step and the order runs forward; newest first ignores
// final steps, so an install of 3 June precedes a delivery of 1 June by date alone. Two undated
// steps tie at 0 even though the step order lists their types differently.
INSTANTIATE_TEST_SUITE_P(Cases, StepComparison,
    testing::Values(
        CompareCase { "newestFirstPutsTheLaterDayFirst", { "a", "delivery", "2024-06-01" },
            { "b", "delivery", "2024-06-03" }, {}, {}, true, 1 },
        CompareCase { "newestFirstKeepsTheStepOrderWithinADay",
            { "a", "install", "2024-06-01T08:00:00" }, { "b", "delivery", "2024-06-01T09:00:00" },
            { "delivery", "install" }, {}, true, 1 },
        CompareCase { "newestFirstLaterTimeFirstWithinAStep",
            { "a", "install", "2024-06-01T08:00:00" }, { "b", "install", "2024-06-01T09:00:00" },
            {}, {}, true, 1 },
        CompareCase { "newestFirstIgnoresFinalSteps", { "a", "install", "2024-06-03" },
            { "b", "delivery", "2024-06-01" }, {}, { "install" }, true, -1 },
        CompareCase { "finalStepAfterAnEarlierDayOfOtherWork", { "a", "install", "2024-06-01" },
            { "b", "delivery", "2024-06-03" }, {}, { "install" }, false, 1 },
        CompareCase { "undatedGoesLastEvenNewestFirst", { "a", "delivery", "" },
            { "b", "delivery", "2024-06-03" }, {}, {}, true, 1 },
        CompareCase { "twoUndatedTie", { "a", "delivery", "" }, { "b", "install", "" },
            { "install", "delivery" }, {}, false, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace schedulesteporder
