/*
 * Bulk deletion of cards a and b from a board of a, b and c is run against scripted answers,
 * checking both what the board shows along the way and the message that sums up the outcome. SetUp
 * loads the server columns, and boardIds merges them with the board's own optimistic copy. The
 * parameterised test records that merged view whenever the optimistic copy changes, then compares
 * the first and last records and the view after the refetch. The message rules that need no board
 * are checked separately at the end.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/features/projects/board/bulk_project_delete.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace bulkprojectdeletetest {

using crmstatetest::answer;
using crmstatetest::CrmStateTest;
using crmstatetest::failure;
using crmstatetest::project;
using crmstatetest::Step;

Project inStage(const QString &id)
{
    Project p = project(id);
    KanbanStage stage;
    stage.id = u"s1"_s;
    stage.slug = u"design"_s;
    p.kanbanStage = stage;
    return p;
}

// The first two numbers are the current and the last page, so each answer stands for a complete,
// single-page result.
PaginatedProjects page(QList<Project> projects)
{
    return PaginatedProjects { std::move(projects), 1, 1, 0 };
}

// Cards come out column by column, in card order, so the expected lists depend on order and a card
// held by two columns would be listed twice.
QStringList shownIds(const KanbanColumns &columns)
{
    QStringList ids;
    for (const auto &[slug, cards] : columns)
        for (const Project &card : cards)
            ids.append(card.id);
    return ids;
}

struct DeleteCase {
    const char *name;
    // SomeFailed scripts one success and one refusal for the two ids, which is where the counts 1
    // ✓ and 1 ✕ come from.
    QList<Step> deletions;
    BulkDeleteMessage message;
    // This is c in all three cases, because the second scripted fetch knows only c, whatever the
    // deletions answered.
    QStringList shownAfter;
    /// What the board showed when its own copy was settled.
    QStringList settledTo;
};

class BulkProjectDeleteTest : public CrmStateTest, public testing::WithParamInterface<DeleteCase> {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
        // The first fetch knows a, b and c; the fetch after the deletions knows only c.
        source->script("getProjectsPaginated",
            { answer(page({ inStage(u"a"_s), inStage(u"b"_s), inStage(u"c"_s) })),
                answer(page({ inStage(u"c"_s) }), 30) });
        keep(projectsByKanbanStageProvider);
        keep(optimisticKanbanProvider);
        // The deletion has to start from a loaded board; before that, boardIds would fall back to
        // empty columns.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return container.read(projectsByKanbanStageProvider).hasValue(); }));
    }

    [[nodiscard]] QStringList boardIds()
    {
        const auto server = container.read(projectsByKanbanStageProvider);
        return shownIds(
            effectiveKanbanProjects(server.hasValue() ? server.value() : KanbanColumns {},
                container.read(optimisticKanbanProvider)));
    }

    QWidget window;
    // Declared after the window because it takes the window's address, and so destroyed before it.
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_P(BulkProjectDeleteTest, SettlesTheBoardAndReportsTheOutcome)
{
    const DeleteCase &c = GetParam();
    source->script("deleteProject", c.deletions);
    // What the board shows every time it changes, from the removal to the end.
    QList<QStringList> seen;
    // Listening starts before the deletion, so the first record is the removal itself. The
    // callback writes to seen, which is declared earlier and therefore outlives the subscription.
    const state::Subscription watching = container.listen(
        optimisticKanbanProvider, [&](const auto &, const auto &) { seen.append(boardIds()); });
    bool removed = false;
    const QStringList ids { u"a"_s, u"b"_s };
    const std::function<void()> onRemoved = [&] { removed = true; };
    const auto result
        = testsupport::awaitTask(deleteProjectsInBulk(container, &window, ids, onRemoved));
    // The result is optional and is dereferenced below, so an empty one must end the test here.
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(removed);
    ASSERT_FALSE(seen.isEmpty());
    // Both cards leave in a single change: the first record is already c alone, not b and c.
    EXPECT_EQ(seen.first(), QStringList { u"c"_s });
    EXPECT_EQ(bulkDeleteMessage(*result, AppLocalizations(u"en"_s)), c.message);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !container.read(projectsByKanbanStageProvider).isLoading(); }));
    EXPECT_EQ(boardIds(), c.shownAfter);
    // After a failure the last record is a, b, c: the optimistic removal is undone while the
    // server columns still hold the first fetch, as the second answer is delayed.
    EXPECT_EQ(seen.last(), c.settledTo);
    if (c.message.kind == BulkDeleteMessageKind::success) {
        // With the optimistic copy gone, the c shown above comes from the server columns and not
        // from a leftover copy.
        EXPECT_FALSE(container.read(optimisticKanbanProvider).has_value());
        // The board never showed a deleted card again while it fetched.
        for (const QStringList &ids : seen)
            EXPECT_EQ(ids, QStringList { u"c"_s });
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BulkProjectDeleteTest,
    testing::Values(
        DeleteCase { "AllDeleted", { answer(true) },
            { BulkDeleteMessageKind::success, u"Project deleted!"_s }, { u"c"_s }, { u"c"_s } },
        DeleteCase { "SomeFailed", { answer(true, 5), failure(u"refused"_s, 5) },
            { BulkDeleteMessageKind::warning, u"1 ✓  •  1 ✕"_s }, { u"c"_s },
            { u"a"_s, u"b"_s, u"c"_s } },
        DeleteCase { "AllFailed", { failure(u"Project is locked"_s, 5) },
            { BulkDeleteMessageKind::error, u"Project is locked"_s }, { u"c"_s },
            { u"a"_s, u"b"_s, u"c"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BulkDeleteMessageTest, NoFailureIsSuccessEvenWhenCancelledAndNoErrorHasAFallback)
{
    const AppLocalizations en(u"en"_s);
    // Cancelling does not change the wording as long as nothing failed.
    EXPECT_EQ(bulkDeleteMessage({ .cancelled = true, .fail = 0, .ok = 2 }, en).text,
        u"Project deleted!"_s);
    // No error text was recorded for these three failures, so the general sentence is used; the
    // AllFailed case shows the recorded text instead.
    EXPECT_EQ(bulkDeleteMessage({ .fail = 3, .ok = 0 }, en),
        (BulkDeleteMessage { BulkDeleteMessageKind::error, u"Failed to delete projects"_s }));
}

} // namespace bulkprojectdeletetest
