/*
 * Drives a layout editor state against the fixture's backend and follows an edit from the document
 * to the stored copy. An edit makes the state dirty, and a save, the autosave or the destruction
 * of the state sends it with the version last received. The backend answers with the next version,
 * so the tests read the order of saves from version numbers. Time moves through the fixture's
 * clock, and awaitTask or waitUntil lets queued work finish before the stored copy is read. Later
 * tests cover conflicts, failed loads and leaving with unsaved edits.
 */
#include "layout_editor_fixture.h"

#include "core/errors/app_exception.h"
#include "features/layout/domain/layout_planner.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using layout::LayoutDocument;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace layouteditorstatetest {

// Fillers come and go with every edit; the tests follow the boxes the user placed.
QList<layout::BoxPlacement> boxes(const LayoutDocument &doc)
{
    return layout::LayoutPlanner::withoutFillers(doc).placements();
}

class LayoutEditorLifecycle : public layouteditorfixture::LayoutEditorTest {
protected:
    // One wall of 10 feet with a B24 at its start.
    std::unique_ptr<LayoutEditorState> editorWithABox()
    {
        // A null wall id adds a new wall, and 120 is its length in inches. The wall comes first so
        // that the box has somewhere to stand.
        auto state = loadedEditor();
        state->editWall(std::nullopt, 120);
        state->place(item(*state, u"B24"_s));
        return state;
    }
};

// The version is 1 both before and after the first save: the state starts from 1, sends 1, and the
// backend stores the first drawing as 1. Later saves raise it.
TEST_F(LayoutEditorLifecycle, AProjectWithoutADrawingOpensEmptyOnTheStarterLineAndSavesVersionOne)
{
    auto state = loadedEditor();
    EXPECT_FALSE(state->loading());
    EXPECT_FALSE(state->loadFailed());
    EXPECT_EQ(state->linesState(), EditorLines::ready);
    EXPECT_TRUE(state->doc().walls().isEmpty());
    EXPECT_EQ(state->serverVersion(), 1);
    EXPECT_EQ(state->lineId(), QString::fromStdString(starterLineId));

    state->editWall(std::nullopt, 120);
    EXPECT_TRUE(state->dirty());
    EXPECT_EQ(state->outgoing().version(), 1);
    EXPECT_NO_THROW(awaitTask(state->save()));
    EXPECT_FALSE(state->dirty());
    EXPECT_EQ(stored()->version(), 1);
    EXPECT_EQ(stored()->lineId(), QString::fromStdString(starterLineId));
}

TEST_F(LayoutEditorLifecycle, AStoredLineThatIsGoneGivesWayToTheLineOfTheFirstBox)
{
    auto first = editorWithABox();
    // The document is taken out as a copy because the next line destroys the state it came from.
    const LayoutDocument drawn = first->outgoing();
    first.reset();
    storeElsewhere(drawn.withLook(std::nullopt, u"999"_s));
    auto state = loadedEditor();
    EXPECT_EQ(state->lineId(), QString::fromStdString(starterLineId));
    EXPECT_EQ(boxes(state->doc()).size(), 1);
    EXPECT_EQ(state->areaId(), drawn.walls().first().id);
}

TEST_F(LayoutEditorLifecycle, AnEqualDocumentAddsNoStepAndSchedulesNoSave)
{
    auto state = editorWithABox();
    awaitTask(state->save());
    const bool couldUndo = state->canUndo();
    // Sets the very document the state already holds. It must count as no change, or the state
    // would turn dirty again and undo would gain an empty step.
    state->set(state->doc());
    EXPECT_FALSE(state->dirty());
    EXPECT_EQ(state->canUndo(), couldUndo);
}

// The edits fall at 0, 1 and 2 seconds, and the first check comes at 3.5 seconds. That is more
// than two seconds after the first edit but 1.5 after the last, so nothing may be stored yet if
// each edit restarts the wait.
TEST_F(LayoutEditorLifecycle, ABurstOfEditsIsSavedOnceTwoSecondsAfterTheLast)
{
    auto state = loadedEditor();
    state->editWall(std::nullopt, 120);
    clock->moveAhead(1000);
    state->place(item(*state, u"B24"_s));
    clock->moveAhead(1000);
    state->place(item(*state, u"B12"_s));
    clock->moveAhead(1500);
    // Runs whatever is already due, so that a save started too early would show up in the next
    // check.
    testsupport::runQueuedWork();
    EXPECT_FALSE(stored()) << "saved before two seconds had passed since the last edit";
    ASSERT_TRUE(afterAutosaveDelay([&] { return !state->dirty(); }));
    // Three separate saves would have left version 3.
    EXPECT_EQ(stored()->version(), 1) << "one save, not several";
    EXPECT_EQ(boxes(*stored()).size(), 2);
}

TEST_F(LayoutEditorLifecycle, AnEditDuringASaveIsNotReplacedAndFollowsWithTheNewVersion)
{
    auto state = editorWithABox();
    awaitTask(state->save());
    state->nudge(1);
    // The task is kept and not awaited, so the next nudge reaches the state before the answer
    // does.
    auto saving = state->save();
    state->nudge(1); // arrives while the save is in flight
    const LayoutDocument edited = state->doc();
    EXPECT_NO_THROW(awaitTask(std::move(saving)));
    // The answer brings a new version but must not bring back the document that was sent, which
    // has the box at 1 while the editor has it at 2.
    EXPECT_TRUE(state->doc().isSameAs(edited));
    EXPECT_TRUE(state->dirty());
    EXPECT_EQ(state->serverVersion(), 2);
    ASSERT_TRUE(afterAutosaveDelay([&] { return !state->dirty(); }));
    // Version 1 is the first save, 2 the one in flight, and 3 the autosave of the late nudge.
    EXPECT_EQ(stored()->version(), 3);
    EXPECT_EQ(boxes(*stored()).first().xIn, 2);
}

// Undo brings back an older document but not an older version. The state sends version 1, the one
// the backend holds, and the backend stores the result as 2; an outdated number would be a
// conflict.
TEST_F(LayoutEditorLifecycle, AnUndoneDocumentIsSentWithTheCurrentVersion)
{
    auto state = editorWithABox();
    awaitTask(state->save());
    state->undo();
    EXPECT_TRUE(boxes(state->doc()).isEmpty());
    EXPECT_EQ(state->outgoing().version(), 1);
    EXPECT_NO_THROW(awaitTask(state->save()));
    EXPECT_EQ(stored()->version(), 2);
    EXPECT_TRUE(boxes(*stored()).isEmpty());
    // Passing true steps forward again, so the box returns even though the undone drawing has been
    // saved.
    state->undo(true);
    EXPECT_EQ(boxes(state->doc()).size(), 1);
}

TEST_F(LayoutEditorLifecycle, ASaveInBetweenBySomeoneElseIsAConflictAndKeepsTheEdits)
{
    auto state = editorWithABox();
    awaitTask(state->save());
    // The backend moves to version 2 while this state still holds 1, so its next save no longer
    // matches.
    storeElsewhere(state->outgoing()); // now at version 2
    QSignalSpy conflicts(state.get(), &LayoutEditorState::conflicted);
    QSignalSpy saves(state.get(), &LayoutEditorState::saved);
    state->nudge(3);
    ASSERT_TRUE(afterAutosaveDelay([&] { return conflicts.size() == 1; }))
        << "a quiet autosave reports the conflict too";
    EXPECT_TRUE(state->dirty());
    EXPECT_EQ(boxes(state->doc()).first().xIn, 3);
    // A save that is awaited throws the conflict to its caller; only the autosave signals it.
    EXPECT_THROW(awaitTask(state->save()), AppException);
    EXPECT_EQ(conflicts.size(), 1);
    EXPECT_TRUE(saves.isEmpty());
    // The stored box is still at 0, where the other save left it, so neither refused save
    // overwrote it.
    EXPECT_EQ(boxes(*stored()).first().xIn, 0);
}

TEST_F(LayoutEditorLifecycle, AManualSaveIsAnnouncedAndAnAutosaveIsNot)
{
    auto state = editorWithABox();
    QSignalSpy saves(state.get(), &LayoutEditorState::saved);
    // The edits made while building the state are still unsaved here, so the autosave has
    // something to send.
    ASSERT_TRUE(afterAutosaveDelay([&] { return !state->dirty(); }));
    EXPECT_TRUE(saves.isEmpty());
    state->nudge(1);
    EXPECT_NO_THROW(awaitTask(state->save()));
    EXPECT_EQ(saves.size(), 1);
}

struct FailedLoad {
    const char *name;
    bool unreadable; // a stored layout the reader rejects, else a project the backend lacks
};

// A wall the reader rejects, which the backend keeps as the designer's own.
const Json kWallOfNoLength = Json::array({ Json { { "id", "w1" } } });

// The fixture is already a test class, so the parameter comes in through WithParamInterface and
// not through TestWithParam.
class LayoutEditorFailedLoad : public layouteditorfixture::LayoutEditorTest,
                               public testing::WithParamInterface<FailedLoad> { };

// After a failed load the state holds an empty document that isn't the user's drawing. Accepting
// an edit or sending a save would replace the stored layout with it.
TEST_P(LayoutEditorFailedLoad, TakesNoEditsAndSendsNothingUntilALoadSucceeds)
{
    QString project = u"987654"_s;
    if (GetParam().unreadable) {
        project = projectId;
        awaitTask(api()->put(u"/projects/"_s + project + u"/layout"_s,
            Json { { "walls", kWallOfNoLength }, { "version", 4 } }));
    }
    auto state = editor(project);
    // The spy is attached before the load, or the signal would be missed.
    QSignalSpy failures(state.get(), &LayoutEditorState::failed);
    awaitTask(state->load());
    EXPECT_TRUE(state->loadFailed());
    EXPECT_FALSE(state->loading());
    EXPECT_EQ(failures.size(), 1);

    state->editWall(std::nullopt, 120);
    EXPECT_FALSE(state->dirty());
    EXPECT_TRUE(state->doc().walls().isEmpty());
    awaitTask(state->save()); // sends nothing
    EXPECT_FALSE(state->dirty());
    state.reset(); // leaving sends nothing either
    testsupport::runQueuedWork();
    if (GetParam().unreadable) {
        // Reads the raw answer, because the stored layout is one that the reader rejects. Its
        // walls must be exactly those put there at the start.
        const auto raw = awaitTask(api()->get(u"/projects/"_s + project + u"/layout"_s));
        EXPECT_EQ(raw.data["data"]["walls"], kWallOfNoLength);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, LayoutEditorFailedLoad,
    testing::Values(FailedLoad { "projectUnknown", false }, FailedLoad { "unreadable", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LayoutEditorLifecycle, LeavingWithinTwoSecondsStillSendsTheEdit)
{
    auto state = editorWithABox();
    state.reset();
    // The state is gone, so there is no task to await; the test polls the backend until the edit
    // arrives.
    ASSERT_TRUE(waitUntil([&] { return stored().has_value(); }));
    EXPECT_EQ(boxes(*stored()).size(), 1);
}

// The first save carries the box at 0, and the nudge to 2 comes while it is under way. Saving
// before leaving must wait for that save and then send the newer document, or the stored box would
// stay at 0.
TEST_F(LayoutEditorLifecycle, SavingBeforeLeavingWaitsForASaveInFlight)
{
    auto state = editorWithABox();
    auto first = state->save();
    state->nudge(2);
    EXPECT_NO_THROW(awaitTask(state->saveBeforeLeaving()));
    EXPECT_FALSE(state->dirty());
    EXPECT_EQ(boxes(*stored()).first().xIn, 2);
    // The first task must still finish without an error after the second save has gone out.
    EXPECT_NO_THROW(awaitTask(std::move(first)));
}

// Both ids are asked for without moving the clock, so the time alone can't tell them apart. The
// last digit does, 0 and then 1.
TEST_F(LayoutEditorLifecycle, ANewIdIsUniqueWithinOneMicrosecond)
{
    auto state = editor(projectId);
    const QString first = state->newId(u"b"_s);
    const QString second = state->newId(u"b"_s);
    EXPECT_TRUE(first.startsWith(u'b'));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.endsWith(u'0'));
    EXPECT_TRUE(second.endsWith(u'1'));
}

} // namespace layouteditorstatetest
