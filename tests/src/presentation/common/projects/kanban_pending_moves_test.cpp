/*
 * Tests the local copy of the board that shows a move, reorder or removal before the server has
 * confirmed it. A change starts from the server's grouping if no copy is held and from the held
 * copy otherwise, and keys of changed cards stay pending until they are marked as synced. The copy
 * is dropped by clearing it when idle, by restoring an empty snapshot or by refetching the board.
 * A separate provider, tested last, keeps the pending moves by project.
 */
#include "crm_state_fixture.h"

#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/projects_board_provider.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;

namespace kanbanpendingtest {

// With a phase id the project becomes a phase card, whose key is "p:1" and not "p". Two cards of
// one project can thus be told apart.
Project card(const QString &id, const QString &phaseId = {})
{
    Project p;
    p.id = id;
    if (!phaseId.isEmpty()) {
        ProjectPhase phase;
        phase.id = phaseId;
        p.activePhase = phase;
    }
    return p;
}

KanbanStage stage(const QString &id, const QString &slug)
{
    KanbanStage s;
    s.id = id;
    s.slug = slug;
    return s;
}

/// Column "slug: key key ..." per column, in the columns' order.
QStringList layout(const KanbanColumns &columns)
{
    QStringList lines;
    for (const auto &[slug, cards] : columns) {
        QStringList keys;
        for (const Project &p : cards)
            keys.append(kanbanCardKey(p));
        lines.append(slug + u": "_s + keys.join(u' '));
    }
    return lines;
}

// The grouping as the server sent it. Project p has two phase cards in one column, which shows
// whether an operation touches one card or the whole project.
const KanbanColumns kServer {
    { u"design"_s, { card(u"a"_s), card(u"b"_s), card(u"c"_s) } },
    { u"measure"_s, { card(u"p"_s, u"1"_s), card(u"p"_s, u"2"_s), card(u"q"_s) } },
};

class OptimisticBoard : public crmstatetest::CrmStateTest {
protected:
    std::shared_ptr<OptimisticKanban> board()
    {
        return container.notifier(optimisticKanbanProvider);
    }
    std::optional<OptimisticKanbanState> held() { return container.read(optimisticKanbanProvider); }
    // What a user would see: the held copy takes the place of the server's grouping.
    QStringList shown() { return layout(effectiveKanbanProjects(kServer, held())); }
};

struct MoveCase {
    const char *name;
    Project moved;
    const char *from;
    const char *to;
    // Position in the target column, counted without the moved card. Without a value the card goes
    // on top.
    std::optional<int> index;
    QStringList expected;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OptimisticMoves : public OptimisticBoard, public testing::WithParamInterface<MoveCase> { };

TEST_P(OptimisticMoves, PlaceTheCardWhereItWasDropped)
{
    const MoveCase &c = GetParam();
    board()->moveProject(c.moved, QString::fromLatin1(c.from), QString::fromLatin1(c.to), c.index,
        kServer, stage(u"s9"_s, QString::fromLatin1(c.to)));
    EXPECT_EQ(shown(), c.expected);
    ASSERT_TRUE(held());
    // A move marks the key of the card and not the project id, so moving p:1 leaves p:2 free of
    // the pending mark.
    EXPECT_EQ(held()->pendingKeys, QSet<QString> { kanbanCardKey(c.moved) });
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimisticMoves,
    testing::Values(MoveCase { "noIndexGoesOnTop", card(u"a"_s), "design", "measure", std::nullopt,
                        { u"design: b c"_s, u"measure: a p:1 p:2 q"_s } },
        MoveCase { "indexInsideTheColumn", card(u"a"_s), "design", "measure", 1,
            { u"design: b c"_s, u"measure: p:1 a p:2 q"_s } },
        MoveCase { "indexAtTheEndGoesLast", card(u"a"_s), "design", "measure", 3,
            { u"design: b c"_s, u"measure: p:1 p:2 q a"_s } },
        MoveCase { "phaseCardLeavesItsSiblings", card(u"p"_s, u"1"_s), "measure", "design", 0,
            { u"design: p:1 a b c"_s, u"measure: p:2 q"_s } },
        MoveCase { "newColumnIsMade", card(u"q"_s), "measure", "install", std::nullopt,
            { u"design: a b c"_s, u"measure: p:1 p:2"_s, u"install: q"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OptimisticBoard, AMovedCardTakesTheTargetStageAndItsFixedStageOnlyWhenOneIsNamedSo)
{
    board()->moveProject(
        card(u"a"_s), u"design"_s, u"quoted"_s, std::nullopt, kServer, stage(u"s3"_s, u"quoted"_s));
    // kServer is passed again, but the change is applied to the held copy, so the column made by
    // the first move is still there.
    board()->moveProject(card(u"b"_s), u"design"_s, u"on-hold"_s, std::nullopt, kServer,
        stage(u"s7"_s, u"on-hold"_s));
    const KanbanColumns columns = held()->projectsByStage;
    // Columns that did not exist are appended after design and measure, so quoted is at 2 and
    // on-hold at 3. Both cards were dropped without an index and are therefore first.
    const Project quoted = columns[2].second.first();
    const Project onHold = columns[3].second.first();
    EXPECT_EQ(quoted.kanbanStageId, u"s3"_s);
    EXPECT_EQ(quoted.stage, ProjectStage::Quoted);
    EXPECT_EQ(onHold.kanbanStageId, u"s7"_s);
    // No fixed stage is called on-hold, so the card has only its kanban stage id changed to the
    // target, and its fixed stage reads Lead.
    EXPECT_EQ(onHold.stage, ProjectStage::Lead);
}

struct ReorderCase {
    const char *name;
    int from;
    int to;
    QStringList expected;
};

class OptimisticReorders : public OptimisticBoard,
                           public testing::WithParamInterface<ReorderCase> { };

// The target index refers to the list that still holds the card. Moving a from 0 to 2 in a, b, c
// puts it before c and gives b, a, c; 3 is needed to reach the end.
TEST_P(OptimisticReorders, CountTheNewIndexBeforeTheCardWasTakenOut)
{
    const ReorderCase &c = GetParam();
    board()->reorderProject(u"design"_s, c.from, c.to, kServer);
    EXPECT_EQ(shown().first(), c.expected.first());
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimisticReorders,
    testing::Values(ReorderCase { "firstToMiddle", 0, 2, { u"design: b a c"_s } },
        ReorderCase { "lastToFirst", 2, 0, { u"design: c a b"_s } },
        ReorderCase { "firstToEnd", 0, 3, { u"design: b c a"_s } },
        ReorderCase { "outsideTheColumnChangesNothing", 3, 0, { u"design: a b c"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// Without a server grouping and without a held copy there is nothing to change, so both calls
// leave the state empty.
TEST_F(OptimisticBoard, WithoutAServerGroupingNothingIsHeld)
{
    board()->moveProject(
        card(u"a"_s), u"design"_s, u"measure"_s, 0, std::nullopt, stage(u"s2"_s, u"measure"_s));
    board()->removeProject(u"a"_s, std::nullopt);
    EXPECT_FALSE(held());
}

TEST_F(OptimisticBoard, RemovingAProjectTakesEveryPhaseCardAndMarksTheProjectId)
{
    board()->removeProject(u"p"_s, kServer);
    EXPECT_EQ(shown(), (QStringList { u"design: a b c"_s, u"measure: q"_s }));
    // A removal is marked under the project id, unlike a move, because it covers all phase cards
    // at once. markSynced must be given the same key.
    EXPECT_EQ(held()->pendingKeys, QSet<QString> { u"p"_s });
}

TEST_F(OptimisticBoard, ConfirmedChangesLetTheCopyGoOnlyOnceNoneIsPending)
{
    board()->reorderProject(u"design"_s, 0, 2, kServer);
    board()->removeProject(u"q"_s, kServer);
    board()->markSynced(u"a"_s);
    // Has no effect yet: q is still pending, so the copy with both changes must stay.
    board()->clearIfIdle();
    ASSERT_TRUE(held());
    // Clearing the last pending key does not drop the copy by itself; that takes the next call of
    // clearIfIdle.
    board()->markSynced(u"q"_s);
    EXPECT_EQ(shown().first(), u"design: b a c"_s) << "an idle copy is still shown";
    board()->clearIfIdle();
    EXPECT_FALSE(held());
}

TEST_F(OptimisticBoard, ASnapshotUndoesEveryLaterChange)
{
    board()->reorderProject(u"design"_s, 0, 2, kServer);
    // Taken after the reorder, so the restore must bring back b, a, c and not the server's a, b,
    // c.
    const auto snapshot = board()->snapshotProjectsByStage();
    board()->removeProject(u"b"_s, kServer);
    board()->moveProject(
        card(u"c"_s), u"design"_s, u"measure"_s, 0, kServer, stage(u"s2"_s, u"measure"_s));
    board()->restoreProjectsByStage(snapshot);
    EXPECT_EQ(shown(), (QStringList { u"design: b a c"_s, u"measure: p:1 p:2 q"_s }));
    // Restoring also forgets the pending keys of the undone changes, so they cannot keep the copy
    // from being cleared later.
    EXPECT_TRUE(held()->pendingKeys.isEmpty());
    // An empty snapshot stands for a board without local changes, and restoring it drops the copy.
    board()->restoreProjectsByStage(std::nullopt);
    EXPECT_FALSE(held());
}

TEST_F(OptimisticBoard, RefetchingTheBoardDropsTheCopy)
{
    board()->removeProject(u"a"_s, kServer);
    testsupport::awaitTask(invalidateProjectsKanbanCache(container));
    EXPECT_FALSE(held());
}

TEST_F(OptimisticBoard, APendingMoveIsKeptOncePerProject)
{
    const auto moves = container.notifier(pendingKanbanMovesProvider);
    moves->addPendingMove(
        { u"a"_s, card(u"a"_s), stage(u"s1"_s, u"design"_s), stage(u"s2"_s, u"measure"_s) });
    // Same project id as before, so this move replaces the first one and only the latest target,
    // s3, is kept.
    moves->addPendingMove(
        { u"a"_s, card(u"a"_s), stage(u"s1"_s, u"design"_s), stage(u"s3"_s, u"quoted"_s) });
    const auto pending = container.read(pendingKanbanMovesProvider);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.value(u"a"_s).toStage.id, u"s3"_s);
    moves->removePendingMove(u"a"_s);
    EXPECT_TRUE(container.read(pendingKanbanMovesProvider).isEmpty());
}

} // namespace kanbanpendingtest
