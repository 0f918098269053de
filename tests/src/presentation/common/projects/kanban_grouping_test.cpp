/*
 * Checks how projects are spread over kanban columns, which of them are hidden, and how the cards
 * in a column are sorted. Compact specs are turned into projects, grouped, and rendered to a short
 * string, so one comparison covers columns, cards and their order. Filters are also tested alone
 * on single projects, and the grouping by fixed stage has a test of its own. Time is passed in as
 * a constant, so results do not depend on the clock.
 */
#include "presentation/common/projects/kanban_grouping.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbangroupingtest {

// Later than the dates the cases use: day(0) lies about 115 days before it. A project without a
// creation date, which counts as created now, is therefore newer than the dated ones.
const DateTime kNow = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'000'000, true);

// A date n days after a fixed start, in microseconds. Only the order of the results matters, for
// example day(2) before day(9).
DateTime day(int n)
{
    return DateTime::fromMicrosecondsSinceEpoch(
        1'690'000'000'000'000 + qint64(n) * 86'400'000'000, true);
}

KanbanStage kanbanStage(const QString &slug, bool cancelled = false)
{
    KanbanStage stage;
    // The id differs from the slug, so code that used the id as the column key would show up in
    // the rendered string.
    stage.id = slug + u"-id"_s;
    stage.slug = slug;
    stage.isCancelled = cancelled;
    return stage;
}

// Without a slug the phase has no kanban stage of its own, and its card falls back to the
// project's column. Without a deadline day the field is left unset.
ProjectPhase phase(const QString &id, std::optional<QString> slug, std::optional<int> deadlineDay)
{
    ProjectPhase p;
    p.id = id;
    if (slug)
        p.kanbanStage = kanbanStage(*slug);
    if (deadlineDay)
        p.deadlineAt = day(*deadlineDay);
    return p;
}

// A project in kanban stage "design" unless told otherwise.
struct P {
    // The cases use designated initializers, which must follow the order of declaration, so moving
    // a field here can stop them from compiling.
    QString id;
    // Set to nullopt for a project without a kanban stage; its column then comes from the fixed
    // stage below.
    std::optional<QString> slug = u"design"_s;
    ProjectStage stage = ProjectStage::Design;
    ProjectPriority priority = ProjectPriority::Medium;
    std::optional<int> createdDay;
    // The project's own deadline. A phase card is sorted by the deadline of its phase when that
    // has one.
    std::optional<int> deadlineDay;
    // Empty means that no client is set at all, which sorts before any name.
    QString client;
    qint64 daysInStage = 0;
    qint64 kanbanOrder = 0;
    // Has an effect only together with a slug, because the flag is stored in the kanban stage.
    bool cancelledStage = false;
    bool overdue = false;
    QStringList types;
    std::optional<QString> assignedTo;
    QList<ProjectPhase> phases;

    [[nodiscard]] Project make() const
    {
        Project project;
        project.id = id;
        if (slug)
            project.kanbanStage = kanbanStage(*slug, cancelledStage);
        project.stage = stage;
        project.priority = priority;
        if (createdDay)
            project.createdAt = day(*createdDay);
        if (deadlineDay)
            project.deadline = day(*deadlineDay);
        if (!client.isEmpty()) {
            Client c;
            c.name = client;
            project.client = c;
        }
        project.daysInStage = daysInStage;
        project.kanbanOrder = kanbanOrder;
        project.isOverdue = overdue;
        for (const QString &type : types) {
            ProjectType t;
            t.id = type;
            project.projectTypes.append(t);
        }
        project.assignedTo = assignedTo;
        project.phases = phases;
        return project;
    }
};

QList<Project> make(const QList<P> &specs)
{
    QList<Project> projects;
    for (const P &spec : specs)
        projects.append(spec.make());
    return projects;
}

// "design[a,b#p1] lead[c]": each column with its cards, a phase card as project#phase.
QString render(const KanbanColumns &columns)
{
    QStringList parts;
    // Columns are rendered in the order they were returned, so that order is tested too. An empty
    // column would show as "design[]". None is expected in these cases: when everything is hidden
    // the result is an empty string.
    for (const auto &[key, cards] : columns) {
        QStringList ids;
        for (const Project &card : cards)
            ids.append(card.activePhase ? card.id + u"#"_s + card.activePhase->id : card.id);
        parts.append(key + u"["_s + ids.join(u',') + u"]"_s);
    }
    return parts.join(u' ');
}

struct GroupingCase {
    const char *name;
    QList<P> projects;
    KanbanFilters filters;
    QString expected;
};

class KanbanGrouping : public testing::TestWithParam<GroupingCase> { };

// When a project has a kanban stage, the flag of that stage decides whether it is cancelled, not
// its fixed stage. A project in "dead" with the flag set is hidden although its fixed stage is
// Design, while one in "design" stays visible although its fixed stage is Cancelled. The fixed
// stage counts only if there is no kanban stage.
TEST_P(KanbanGrouping, GroupsFiltersAndSortsCards)
{
    const GroupingCase &c = GetParam();
    EXPECT_EQ(render(groupByKanbanStage(make(c.projects), c.filters, kNow)), c.expected);
}

// The flag reverses the natural direction of the chosen sort and does not always mean smallest
// first. With false, priority runs from urgent to low, creation date from newest to oldest,
// deadline from earliest to latest, client name from A to Z and days in stage from longest to
// shortest. With true, deadlines therefore start with the missing ones and client names with Z.
KanbanFilters sortedBy(KanbanSortBy sortBy, bool ascending = false)
{
    KanbanFilters filters;
    filters.sortBy = sortBy;
    filters.sortAscending = ascending;
    return filters;
}

KanbanFilters showingCancelled()
{
    KanbanFilters filters;
    filters.showCancelled = true;
    return filters;
}

// In phaseDeadlineSortsThePhaseCard the project is due on day 1 but its phase on day 9, so the
// card comes after b with day 5. In clientNameByCharacterCodes "Beta" comes before "beta" because
// upper case letters have lower codes, and the project without a client is first. Cards with equal
// priority are ordered by creation date, so day 5 comes before day 1.
INSTANTIATE_TEST_SUITE_P(Cases, KanbanGrouping,
    testing::Values(
        GroupingCase { "phasesBecomeCardsInTheirOwnStages",
            { P { .id = u"a"_s,
                .phases = { phase(u"p1"_s, u"design"_s, 3), phase(u"p2"_s, u"production"_s, {}),
                    phase(u"p3"_s, u"install"_s, {}) } } },
            {}, u"design[a#p1] production[a#p2] install[a#p3]"_s },
        GroupingCase { "phaseWithoutStageStaysInTheProjectsColumn",
            { P { .id = u"a"_s, .slug = u"quoting"_s, .phases = { phase(u"p1"_s, {}, {}) } } }, {},
            u"quoting[a#p1]"_s },
        GroupingCase { "missingKanbanStageUsesTheFixedStage",
            { P { .id = u"a"_s, .slug = std::nullopt, .stage = ProjectStage::Lead },
                P { .id = u"b"_s } },
            {}, u"lead[a] design[b]"_s },
        GroupingCase { "cancelledKanbanStageHiddenWhateverTheFixedStage",
            { P { .id = u"a"_s,
                  .slug = u"dead"_s,
                  .stage = ProjectStage::Design,
                  .cancelledStage = true },
                P { .id = u"b"_s, .stage = ProjectStage::Cancelled } },
            {}, u"design[b]"_s },
        GroupingCase { "cancelledWithoutKanbanStageHidden",
            { P { .id = u"a"_s, .slug = std::nullopt, .stage = ProjectStage::Cancelled } }, {},
            u""_s },
        GroupingCase { "showCancelledShowsThem",
            { P { .id = u"a"_s, .slug = u"dead"_s, .cancelledStage = true },
                P { .id = u"b"_s, .slug = std::nullopt, .stage = ProjectStage::Cancelled } },
            showingCancelled(), u"dead[a] cancelled[b]"_s },
        GroupingCase { "kanbanOrderComesBeforeTheSortEitherWay",
            { P { .id = u"low"_s, .priority = ProjectPriority::Low, .kanbanOrder = 1 },
                P { .id = u"urgent"_s, .priority = ProjectPriority::Urgent, .kanbanOrder = 2 } },
            sortedBy(KanbanSortBy::priority, true), u"design[low,urgent]"_s },
        GroupingCase { "priorityDescendingByDefault",
            { P { .id = u"low"_s, .priority = ProjectPriority::Low },
                P { .id = u"urgent"_s, .priority = ProjectPriority::Urgent },
                P { .id = u"high"_s, .priority = ProjectPriority::High } },
            {}, u"design[urgent,high,low]"_s },
        GroupingCase { "priorityTieFallsBackToNewestFirst",
            { P { .id = u"old"_s, .createdDay = 1 }, P { .id = u"new"_s, .createdDay = 5 } }, {},
            u"design[new,old]"_s },
        GroupingCase { "priorityAscending",
            { P { .id = u"urgent"_s, .priority = ProjectPriority::Urgent },
                P { .id = u"low"_s, .priority = ProjectPriority::Low } },
            sortedBy(KanbanSortBy::priority, true), u"design[low,urgent]"_s },
        GroupingCase { "createdAtNewestFirstMissingCountsAsNow",
            { P { .id = u"old"_s, .createdDay = 1 }, P { .id = u"none"_s },
                P { .id = u"new"_s, .createdDay = 5 } },
            sortedBy(KanbanSortBy::createdAt), u"design[none,new,old]"_s },
        GroupingCase { "createdAtAscending",
            { P { .id = u"new"_s, .createdDay = 5 }, P { .id = u"old"_s, .createdDay = 1 } },
            sortedBy(KanbanSortBy::createdAt, true), u"design[old,new]"_s },
        GroupingCase { "deadlineEarliestFirstMissingLast",
            { P { .id = u"none"_s }, P { .id = u"late"_s, .deadlineDay = 9 },
                P { .id = u"soon"_s, .deadlineDay = 2 } },
            sortedBy(KanbanSortBy::deadline), u"design[soon,late,none]"_s },
        GroupingCase { "deadlineAscendingPutsMissingFirst",
            { P { .id = u"soon"_s, .deadlineDay = 2 }, P { .id = u"none"_s } },
            sortedBy(KanbanSortBy::deadline, true), u"design[none,soon]"_s },
        GroupingCase { "phaseDeadlineSortsThePhaseCard",
            { P { .id = u"a"_s, .deadlineDay = 1, .phases = { phase(u"p1"_s, {}, 9) } },
                P { .id = u"b"_s, .deadlineDay = 5 } },
            sortedBy(KanbanSortBy::deadline), u"design[b,a#p1]"_s },
        GroupingCase { "clientNameByCharacterCodes",
            { P { .id = u"b"_s, .client = u"beta"_s }, P { .id = u"none"_s },
                P { .id = u"B"_s, .client = u"Beta"_s } },
            sortedBy(KanbanSortBy::clientName), u"design[none,B,b]"_s },
        GroupingCase { "clientNameReversed",
            { P { .id = u"a"_s, .client = u"Ann"_s }, P { .id = u"z"_s, .client = u"Zoe"_s } },
            sortedBy(KanbanSortBy::clientName, true), u"design[z,a]"_s },
        GroupingCase { "daysInStageLongestFirst",
            { P { .id = u"short"_s, .daysInStage = 1 }, P { .id = u"long"_s, .daysInStage = 9 } },
            sortedBy(KanbanSortBy::daysInStage), u"design[long,short]"_s },
        GroupingCase { "daysInStageAscending",
            { P { .id = u"long"_s, .daysInStage = 9 }, P { .id = u"short"_s, .daysInStage = 1 } },
            sortedBy(KanbanSortBy::daysInStage, true), u"design[short,long]"_s }),
    [](const testing::TestParamInfo<GroupingCase> &info) { return std::string(info.param.name); });

struct FilterCase {
    const char *name;
    KanbanFilters filters;
    // Ids in the order in which the test builds its projects, urgent before plain.
    QStringList passing;
};

class KanbanFilterPass : public testing::TestWithParam<FilterCase> { };

// urgent: urgent, type t1, overdue, assigned u1; plain: medium, type t2, on time, unassigned.
TEST_P(KanbanFilterPass, KeepsOnlyMatchingProjects)
{
    // The two projects differ in every property a filter looks at, so a filter that is ignored
    // lets the wrong one through.
    const QList<Project> projects = make({
        P { .id = u"urgent"_s,
            .priority = ProjectPriority::Urgent,
            .overdue = true,
            .types = { u"t1"_s, u"t3"_s },
            .assignedTo = u"u1"_s },
        P { .id = u"plain"_s, .types = { u"t2"_s } },
    });
    QStringList passing;
    for (const Project &project : projects) {
        if (passesKanbanFilters(project, GetParam().filters))
            passing.append(project.id);
    }
    EXPECT_EQ(passing, GetParam().passing);
}

// Starts from default filters and changes only what is named, so a case tests one filter by
// itself.
KanbanFilters with(KanbanFilters::Changes changes)
{
    return KanbanFilters {}.copyWith(changes);
}

// One shared type is enough: {t3, t9} matches urgent through t3 although no project has t9. The
// assignee must match exactly, so u7 lets neither the project of u1 nor the unassigned one pass.
INSTANTIATE_TEST_SUITE_P(Cases, KanbanFilterPass,
    testing::Values(FilterCase { "none", {}, { u"urgent"_s, u"plain"_s } },
        FilterCase {
            "priority", with({ .priorities = QSet { ProjectPriority::Medium } }), { u"plain"_s } },
        FilterCase { "anySharedType", with({ .selectedProjectTypeIds = QSet { u"t3"_s, u"t9"_s } }),
            { u"urgent"_s } },
        FilterCase { "overdueOnly", with({ .showOverdueOnly = true }), { u"urgent"_s } },
        FilterCase { "assignee", with({ .assignedUserId = u"u1"_s }), { u"urgent"_s } },
        FilterCase { "unknownAssignee", with({ .assignedUserId = u"u7"_s }), {} }),
    [](const testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

// Both projects also carry the kanban stage "design" by default, and the phase has the stage "x".
// Neither makes a column here, since only the fixed stage counts.
TEST(FixedStageGrouping, HasEveryStageButHiddenCancelledAndIgnoresPhases)
{
    const QList<Project> projects = make({
        P { .id = u"a"_s, .stage = ProjectStage::Lead, .phases = { phase(u"p1"_s, u"x"_s, {}) } },
        P { .id = u"c"_s, .stage = ProjectStage::Cancelled },
    });
    const FixedStageColumns hidden = groupByFixedStage(projects, {}, kNow);
    // Empty columns are kept in this grouping, so two projects still give eight columns, one per
    // fixed stage without Cancelled.
    ASSERT_EQ(hidden.size(), 8u);
    EXPECT_EQ(hidden.front().first, ProjectStage::Lead);
    // Must stop the test on failure, because front() on an empty list below is undefined.
    ASSERT_EQ(hidden.front().second.size(), 1);
    // The project stays one card, with no phase attached to it.
    EXPECT_FALSE(hidden.front().second.front().activePhase.has_value());
    EXPECT_EQ(hidden.back().first, ProjectStage::Lost);
    EXPECT_TRUE(hidden.back().second.isEmpty());

    const FixedStageColumns shown = groupByFixedStage(projects, showingCancelled(), kNow);
    ASSERT_EQ(shown.size(), 9u);
    // Cancelled takes index 7, just before Lost, which moves from 7 to 8. Showing it inserts a
    // column and does not append one.
    EXPECT_EQ(shown.at(7).first, ProjectStage::Cancelled);
    EXPECT_EQ(shown.at(7).second.size(), 1);
}

} // namespace kanbangroupingtest
