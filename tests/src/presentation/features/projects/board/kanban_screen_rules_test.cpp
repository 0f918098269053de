/*
 * The rules behind the board screen are tested as plain functions on hand-built values, with no
 * widgets, providers or data source. The tests cover which stages become columns, which of them a
 * card may be moved to, what the summary adds up, when the button for a new project shows, and how
 * the options chosen for a stage move are turned into the flags that are sent. The small builders
 * at the top of each group fill in valid defaults, so a test states only what differs.
 */
#include "presentation/common/projects/board_moves/board_move_dialogs.h"
#include "presentation/common/projects/stage_move/stage_automation_options.h"
#include "presentation/features/projects/board/kanban_screen_rules.h"
#include "presentation/features/projects/board/kanban_summary_bar.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbanscreenrulestest {

// The id differs from the slug ("lead-id" and "lead"), so code that confuses the two would not
// match the expected lists.
KanbanStage stage(const QString &slug)
{
    KanbanStage s;
    s.id = slug + u"-id"_s;
    s.slug = slug;
    s.name = slug;
    return s;
}

// Order is kept, so the comparisons also check that the stages stay in board order.
QStringList slugsOf(const QList<KanbanStage> &stages)
{
    QStringList slugs;
    for (const KanbanStage &s : stages)
        slugs.append(s.slug);
    return slugs;
}

/// lead, an inactive stage, one hidden from the board, a cancelled one, the orphan column and
/// design, in board order.
QList<KanbanStage> companyStages()
{
    // Each special stage differs from the default in a single flag, so when one is missing from a
    // result there is only one possible reason.
    KanbanStage inactive = stage(u"archived"_s);
    inactive.isActive = false;
    KanbanStage hidden = stage(u"hidden"_s);
    hidden.isVisibleOnBoard = false;
    KanbanStage cancelled = stage(u"cancelled"_s);
    cancelled.isCancelled = true;
    return { stage(u"lead"_s), inactive, hidden, cancelled, stage(u"_orphaned"_s),
        stage(u"design"_s) };
}

TEST(KanbanScreenRules, OnlyActiveStagesShownOnTheBoardGetAColumn)
{
    // The orphan column is kept as a column here, although it can never be a move target.
    EXPECT_EQ(slugsOf(visibleKanbanStages(companyStages(), false)),
        (QStringList { u"lead"_s, u"_orphaned"_s, u"design"_s }));
    // The flag brings back only the cancelled stage, in its own place after lead; the inactive and
    // the hidden stage stay out.
    EXPECT_EQ(slugsOf(visibleKanbanStages(companyStages(), true)),
        (QStringList { u"lead"_s, u"cancelled"_s, u"_orphaned"_s, u"design"_s }));
}

TEST(KanbanScreenRules, MoveTargetsLeaveOutTheCardsColumnAndTheOrphanColumn)
{
    // Move targets are normally picked from the columns on show, so the cancelled stage is a
    // target here because it was let in.
    const QList<KanbanStage> visible = visibleKanbanStages(companyStages(), true);
    EXPECT_EQ(slugsOf(kanbanMoveTargets(visible, u"lead"_s)),
        (QStringList { u"cancelled"_s, u"design"_s }));
    // An inactive stage handed in as visible is still never a target.
    EXPECT_EQ(slugsOf(kanbanMoveTargets(companyStages(), u"design"_s)),
        (QStringList { u"lead"_s, u"hidden"_s, u"cancelled"_s }));
}

// Total and estimate are optional on purpose: a missing total is what makes the summary turn to
// the estimate.
Project card(const QString &id, ProjectPriority priority, std::optional<double> total,
    std::optional<double> estimate)
{
    Project p;
    p.id = id;
    p.priority = priority;
    p.totalValue = total;
    p.estimatedValue = estimate;
    return p;
}

TEST(KanbanSummary, CountsEveryCardAndAddsTotalsElseEstimates)
{
    // One project with two phases on two stages: two cards, its total counted twice.
    const Project phased = card(u"1"_s, ProjectPriority::Urgent, 1000, 50);
    const KanbanColumns columns {
        { u"lead"_s, { phased, card(u"2"_s, ProjectPriority::Low, std::nullopt, 300) } },
        { u"design"_s, { phased, card(u"3"_s, ProjectPriority::Urgent, std::nullopt, {}) } },
        { u"done"_s, {} },
    };
    const KanbanSummary summary = kanbanSummary(columns);
    EXPECT_EQ(summary.cards, 4);
    // 1000 for the phased project in lead, 300 estimated for card 2, 1000 for the phased project
    // again in design, and nothing for card 3, which has neither figure. The estimate of 50 is
    // ignored because a total exists.
    EXPECT_DOUBLE_EQ(summary.value, 2300);
    // Only priorities that occur are listed, Low before Urgent. Urgent is 3 because the phased
    // project counts twice, plus card 3.
    const QList<std::pair<ProjectPriority, int>> expected { { ProjectPriority::Low, 1 },
        { ProjectPriority::Urgent, 3 } };
    EXPECT_EQ(summary.priorities, expected);
}

struct ButtonCase {
    const char *name;
    NewProjectButtonInputs inputs;
    bool shown;
};

// The defaults describe a fully loaded screen on which the user may create projects and is not
// selecting.
NewProjectButtonInputs buttonInputs(
    ProjectViewMode mode, bool anyCard, bool canCreate = true, bool selectionMode = false)
{
    NewProjectButtonInputs inputs;
    inputs.mode = mode;
    inputs.canCreate = canCreate;
    inputs.selectionMode = selectionMode;
    inputs.stagesLoaded = true;
    inputs.groupingLoaded = true;
    Project p;
    p.id = u"1"_s;
    // The lead column exists either way, so an empty board here means a column without cards, not
    // a board without columns.
    inputs.columns = { { u"lead"_s, anyCard ? QList<Project> { p } : QList<Project> {} } };
    return inputs;
}

class NewProjectButton : public testing::TestWithParam<ButtonCase> { };

TEST_P(NewProjectButton, ShowsAsAgreed)
{
    EXPECT_EQ(showsNewProjectButton(GetParam().inputs), GetParam().shown);
}

// Only an empty list or table hides the button for lack of cards; the kanban view keeps it. A
// missing right to create or an active selection hides it even when there are cards.
INSTANTIATE_TEST_SUITE_P(Rules, NewProjectButton,
    testing::Values(
        ButtonCase { "boardWithCards", buttonInputs(ProjectViewMode::kanban, true), true },
        ButtonCase {
            "emptyBoardStillOffersIt", buttonInputs(ProjectViewMode::kanban, false), true },
        ButtonCase {
            "emptyListHasItsOwnAction", buttonInputs(ProjectViewMode::list, false), false },
        ButtonCase {
            "emptyTableHasItsOwnAction", buttonInputs(ProjectViewMode::table, false), false },
        ButtonCase { "listWithCards", buttonInputs(ProjectViewMode::list, true), true },
        ButtonCase { "withoutTheRight", buttonInputs(ProjectViewMode::kanban, true, false), false },
        ButtonCase {
            "inSelectionMode", buttonInputs(ProjectViewMode::list, true, true, true), false },
        ButtonCase { "listStillLoading",
            [] {
                NewProjectButtonInputs inputs = buttonInputs(ProjectViewMode::list, false);
                // The same inputs with the grouping loaded give the emptyListHasItsOwnAction case,
                // where the button is hidden. While loading, having no cards does not yet count as
                // empty.
                inputs.groupingLoaded = false;
                return inputs;
            }(),
            true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BoardMoveDialogs, EverySwitchedOffActionIsSkippedAndTheChangesGoAlong)
{
    StageAutomationOptions options;
    options.notifyClient = true;
    options.createTask = true;
    // An empty list is still a value, unlike an unset one, so the comparison below shows that it
    // is passed on as such.
    options.activityOverrides = QList<OpaqueJson> {};
    const StageMoveOptions sent = stageMoveOptionsFrom(options);
    // The meaning is inverted on the way: an action switched on in the options becomes a skip flag
    // of false.
    EXPECT_EQ(sent.skipClientNotification, false);
    EXPECT_EQ(sent.skipCreateTask, false);
    // Actions left off must be sent as an explicit true; an unset flag would not equal true and
    // would fail here.
    for (const std::optional<bool> &skip :
        { sent.skipNotifyTeam, sent.skipAutoScheduling, sent.skipReviewRequest,
            sent.skipUpdateField, sent.skipSendContract, sent.skipRequestDeposit })
        EXPECT_EQ(skip, true);
    EXPECT_EQ(sent.activityOverrides, options.activityOverrides);
    // Overrides that were not given stay unset instead of turning into an empty value.
    EXPECT_FALSE(sent.recipientOverrides.has_value());
}

} // namespace kanbanscreenrulestest
