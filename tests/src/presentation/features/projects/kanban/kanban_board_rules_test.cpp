/*
 * Checks the board's rules as plain functions, with no widget: whether a column takes a dragged
 * card, how a count stands against a WIP limit, which cards a column shows while moves are
 * pending, when the board should scroll to a filled column and which stages a dragged card is
 * offered. Small builders make the stages and cards, and each parameterised suite runs one test
 * body over a table of cases. The drop test joins two rules: the count goes through kanbanWip(),
 * and its atLimit flag is then handed to kanbanWillAccept().
 */
#include "presentation/common/projects/kanban_board/kanban_board_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbanboardrulestest {

// Id, slug and name all get the same string, so a test can find a stage by any of them with one
// word. An absent transition list and an empty one are opposite inputs, hence an optional list and
// not a plain one.
KanbanStage stage(const QString &id, std::optional<QStringList> allowed = std::nullopt,
    std::optional<qint64> wip = std::nullopt, qint64 sortOrder = 0, bool active = true)
{
    KanbanStage s;
    s.id = id;
    s.slug = id;
    s.name = id;
    s.allowedTransitions = std::move(allowed);
    s.wipLimit = wip;
    s.sortOrder = sortOrder;
    s.isActive = active;
    return s;
}

Project card(const QString &id, const std::optional<KanbanStage> &in)
{
    Project project;
    project.id = id;
    project.kanbanStage = in;
    return project;
}

struct DropCase {
    const char *name;
    std::optional<QString> from; // the dragged card's stage id; none: no stage
    QString to;
    // Cards already in the target column, not counting the dragged one: with a limit of 3, a count
    // of 2 still leaves room and 3 does not.
    qsizetype targetCount;
    bool showWipLimits;
    bool accepted;
};

class KanbanDropRules : public testing::TestWithParam<DropCase> { };

// Stages: "lead" allows every move; "won" allows only "lead"; "lost" allows none; "full" has
// a WIP limit of 3; "ghost" is not on the board.
TEST_P(KanbanDropRules, AcceptsByTransitionsAndWipLimit)
{
    const DropCase &c = GetParam();
    const QList<KanbanStage> stages { stage(u"lead"_s), stage(u"won"_s, QStringList { u"lead"_s }),
        stage(u"lost"_s, QStringList {}), stage(u"full"_s, std::nullopt, 3), stage(u"open"_s) };
    std::optional<KanbanStage> from;
    // "ghost" is built on the spot because it is not in stages: the search would return cend(),
    // which must not be dereferenced. Any other id in the table has to be one of the five stages
    // for the same reason.
    if (c.from)
        from = *c.from == u"ghost"_s ? stage(u"ghost"_s)
                                     : *std::find_if(stages.cbegin(), stages.cend(),
                                         [&](const KanbanStage &s) { return s.id == *c.from; });
    const KanbanStage target = *std::find_if(
        stages.cbegin(), stages.cend(), [&](const KanbanStage &s) { return s.id == c.to; });
    // The limit reaches the drop rule only through this flag. For "full" with 3 cards atLimit is
    // true and the drop is refused; with 4 cards but showWipLimits false the limit falls away,
    // atLimit is false and the drop is accepted.
    const KanbanWip wip = kanbanWip(target, c.targetCount, c.showWipLimits);
    EXPECT_EQ(kanbanWillAccept(card(u"p"_s, from), target, stages, wip.atLimit), c.accepted);
}

// The last argument names each case after its row. GoogleTest wants these names unique and made of
// letters, digits or underscores, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Drops, KanbanDropRules,
    testing::Values(DropCase { "noTransitionListAllowsAll", u"lead"_s, u"open"_s, 0, true, true },
        DropCase { "allowedTransition", u"won"_s, u"lead"_s, 0, true, true },
        DropCase { "transitionNotListed", u"won"_s, u"open"_s, 0, true, false },
        DropCase { "emptyListAllowsNone", u"lost"_s, u"lead"_s, 0, true, false },
        DropCase { "ownColumnRefused", u"lead"_s, u"lead"_s, 0, true, false },
        DropCase { "noStageRefused", std::nullopt, u"lead"_s, 0, true, false },
        DropCase { "stageNotOnBoardRefused", u"ghost"_s, u"lead"_s, 0, true, false },
        DropCase { "belowWipLimit", u"lead"_s, u"full"_s, 2, true, true },
        DropCase { "atWipLimit", u"lead"_s, u"full"_s, 3, true, false },
        DropCase { "overWipLimit", u"lead"_s, u"full"_s, 4, true, false },
        DropCase { "limitIgnoredWhenHidden", u"lead"_s, u"full"_s, 4, false, true }),
    [](const auto &info) { return std::string(info.param.name); });

struct WipCase {
    const char *name;
    std::optional<qint64> limit;
    qsizetype count;
    bool shown;
    // None whenever the limit does not count, so it differs from the limit passed in for a limit
    // of 0 and for limits that are switched off.
    std::optional<qint64> expectedLimit;
    bool atLimit;
    bool overLimit;
};

class KanbanWipState : public testing::TestWithParam<WipCase> { };

TEST_P(KanbanWipState, ComparesTheCountWithTheLimit)
{
    const WipCase &c = GetParam();
    // atLimit stays true above the limit, while overLimit needs a count strictly greater: with a
    // limit of 3, a count of 3 gives true and false, and 4 gives true and true.
    const KanbanWip wip = kanbanWip(stage(u"s"_s, std::nullopt, c.limit), c.count, c.shown);
    EXPECT_EQ(wip.limit, c.expectedLimit);
    EXPECT_EQ(wip.atLimit, c.atLimit);
    EXPECT_EQ(wip.overLimit, c.overLimit);
}

INSTANTIATE_TEST_SUITE_P(Wip, KanbanWipState,
    testing::Values(WipCase { "below", 3, 2, true, 3, false, false },
        WipCase { "at", 3, 3, true, 3, true, false }, WipCase { "over", 3, 4, true, 3, true, true },
        WipCase { "zeroLimitIsNone", 0, 5, true, std::nullopt, false, false },
        WipCase { "noLimit", std::nullopt, 5, true, std::nullopt, false, false },
        WipCase { "switchedOff", 3, 4, false, std::nullopt, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Reduces projects to their ids, so that one comparison checks membership, order and duplicates
// together.
QStringList ids(const QList<Project> &projects)
{
    QStringList out;
    for (const Project &project : projects)
        out << project.id;
    return out;
}

TEST(KanbanEffectiveProjects, PendingMovesLeaveTheSourceAndArriveOnTopOnce)
{
    const KanbanStage a = stage(u"a"_s);
    const KanbanStage b = stage(u"b"_s);
    const QList<Project> inA { card(u"1"_s, a), card(u"2"_s, a) };
    const QList<Project> inB { card(u"3"_s, b) };
    // Each move holds the card's id, the card itself, the stage it leaves and the stage it goes
    // to. Both cards still carry stage a, as they would before the move is confirmed.
    const QList<PendingProjectMove> moves { { u"1"_s, card(u"1"_s, a), a, b },
        { u"2"_s, card(u"2"_s, a), a, b } };
    // The list passed in still holds cards 1 and 2; the moves alone take them out, which leaves
    // the source empty.
    EXPECT_TRUE(kanbanEffectiveProjects(a, inA, std::nullopt, moves).isEmpty());
    // Arrivals go above the cards already there and keep the order of the moves: 1, 2, then 3.
    EXPECT_EQ(ids(kanbanEffectiveProjects(b, inB, std::nullopt, moves)),
        (QStringList { u"1"_s, u"2"_s, u"3"_s }));
    // Once the target's list holds the card it keeps its place there and shows once.
    const QList<Project> inBAfter { card(u"3"_s, b), card(u"1"_s, b) };
    EXPECT_EQ(ids(kanbanEffectiveProjects(b, inBAfter, std::nullopt, moves)),
        (QStringList { u"2"_s, u"3"_s, u"1"_s }));
}

TEST(KanbanEffectiveProjects, TheOptimisticCopyReplacesTheServerList)
{
    const KanbanStage a = stage(u"a"_s);
    OptimisticKanbanState optimistic;
    optimistic.projectsByStage = { { u"a"_s, { card(u"9"_s, a) } } };
    // The optimistic list is taken whole and not merged: card 1 disappears and only card 9 shows.
    // A stage with no entry in it, such as "other" below, keeps the list it was given.
    EXPECT_EQ(ids(kanbanEffectiveProjects(a, { card(u"1"_s, a) }, optimistic, {})),
        QStringList { u"9"_s });
    const KanbanStage other = stage(u"other"_s);
    EXPECT_EQ(ids(kanbanEffectiveProjects(other, { card(u"5"_s, other) }, optimistic, {})),
        QStringList { u"5"_s });
}

struct RevealCase {
    const char *name;
    // One flag per column in board order, true where the column has cards.
    QList<bool> filled;
    qreal viewport;
    // None means the board stays where it is, which is not the same as an offset of 0.
    std::optional<qreal> offset;
};

class KanbanReveal : public testing::TestWithParam<RevealCase> { };

TEST_P(KanbanReveal, JumpsToTheFirstFilledColumnOnlyWhenNoneShows)
{
    EXPECT_EQ(kanbanRevealOffset(GetParam().filled, GetParam().viewport), GetParam().offset);
}

// Columns start 342 apart, so the fourth begins at 3 * 342 = 1026 and the third at 684. In a
// viewport of 1000 the third is cut off and does not count as showing, while the second does. At
// 300 wide not even the first column fits, so the answer is an offset of 0 and not none.
INSTANTIATE_TEST_SUITE_P(Reveal, KanbanReveal,
    testing::Values(RevealCase { "fourthFilled", { false, false, false, true }, 1000, 1026 },
        RevealCase { "firstFilled", { true, false, false, true }, 1000, std::nullopt },
        RevealCase { "secondFilled", { false, true, false, false }, 1000, std::nullopt },
        RevealCase { "thirdFilledNotFullyVisible", { false, false, true }, 1000, 684 },
        RevealCase { "noneFilled", { false, false }, 1000, std::nullopt },
        RevealCase { "narrowViewport", { true, false }, 300, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KanbanDragTargets, SplitsAllowedActiveStagesBySortOrder)
{
    // The dragged card's stage has sort order 5 and no transition list, so only order and activity
    // decide: "early" (1) goes back, "same" (5) and "late" (9) go forward, "off" is inactive and
    // left out, and the stage itself is not offered.
    const KanbanStage from = stage(u"mid"_s, std::nullopt, std::nullopt, 5);
    const QList<KanbanStage> stages { stage(u"early"_s, std::nullopt, std::nullopt, 1),
        stage(u"off"_s, std::nullopt, std::nullopt, 2, false), from,
        stage(u"same"_s, std::nullopt, std::nullopt, 5),
        stage(u"late"_s, std::nullopt, std::nullopt, 9) };
    const KanbanDragTargets targets = kanbanDragTargets(from, stages);
    // The sizes are asserted first because first() may not be called on an empty list.
    ASSERT_EQ(targets.back.size(), 1);
    EXPECT_EQ(targets.back.first().id, u"early"_s);
    ASSERT_EQ(targets.forward.size(), 2);
    EXPECT_EQ(targets.forward.first().id, u"same"_s);
    // An empty transition list leaves nothing to offer in either direction, although active stages
    // exist.
    const KanbanDragTargets none = kanbanDragTargets(stage(u"x"_s, QStringList {}), stages);
    EXPECT_TRUE(none.back.isEmpty() && none.forward.isEmpty());
}

} // namespace kanbanboardrulestest
