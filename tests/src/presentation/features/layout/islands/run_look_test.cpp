/*
 * Drives the look sheet of a freestanding run with mouse clicks and checks the layout document
 * that results. SetUp leaves one island holding a B24 box; the tests open the sheet through
 * openLook, pick a line or the inherit choice, and confirm with apply. Outcomes are read back from
 * the editor state: the run's own lineId and doorColorHex, the catalogue item behind the box, or
 * the encoded document when nothing may change.
 */
#include "../editor/layout_editor_fixture.h"

#include "features/layout/domain/island_planning.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using layout::FreestandingRun;
using layout::LayoutDocument;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace runlooktest {

/// The editor of a project with two walls and an island holding a base cabinet, on the starter
/// line, with a ready line of the library taken into the catalogue.
class RunLookTest : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        LayoutEditorTest::SetUp();
        screen = openEditor(projectId);
        ASSERT_TRUE(screen);
        oak = libraryLine(u"Heritage Oak"_s, true);
        awaitTask(state().reloadLines());
        state().editWall(std::nullopt, 144);
        state().editWall(std::nullopt, 144);
        QTest::mouseClick(screen->findChild<QWidget *>(u"layout-add-island"_s), Qt::LeftButton);
        ASSERT_EQ(state().doc().runs().size(), 1);
        state().place(item(state(), u"B24"_s));
        // Placing leaves the new box selected. Its placement id is kept because it stays the same
        // when a change of line swaps the catalogue item behind it.
        box = *state().selectedId();
    }

    LayoutEditorState &state() const { return screen->state(); }
    // Takes the first run, so call it only while the document holds one. The removal test reads
    // the id before the run goes and does not call it afterwards.
    const FreestandingRun &island() const { return state().doc().runs().first(); }

    /// The visible control of that name, wherever it stands in the window's sheets.
    QAbstractButton *shown(const QString &name) const
    {
        // Hidden buttons are skipped, so a sheet that is closed but not yet deleted does not
        // match.
        for (auto *button : screen->window()->findChildren<QAbstractButton *>(name)) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    }

    /// Opens the island's look sheet and waits for the control of that name in it.
    QAbstractButton *openLook(const QString &name)
    {
        // A closed sheet may still be waiting for its deferred deletion. Flushing those events
        // first keeps a second opening in the same test from meeting the former sheet's buttons.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(screen->findChild<QWidget *>(u"layout-run-0-look"_s), Qt::LeftButton);
        QAbstractButton *found = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (found = shown(name)) != nullptr; }));
        return found;
    }

    void apply()
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = shown(u"kitchenLookApply"_s)) != nullptr; }));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString boxItem() const { return layout::findPlacement(state().doc(), box).catalogItemId; }

    std::optional<QString> swatchOf(const QString &lineId) const
    {
        for (const CatalogLine &line : state().lines()) {
            if (line.id == lineId)
                return line.swatchHex;
        }
        return std::nullopt;
    }

    LayoutEditorScreen *screen = nullptr;
    QString oak;
    QString box;
};

TEST_F(RunLookTest, AnIslandTakesItsOwnLineWithItsSwatchAndComesBackToTheKitchensLine)
{
    const QString starterItem = boxItem();
    QAbstractButton *line = openLook(u"kitchenLookLine-"_s + oak);
    ASSERT_TRUE(line);
    QTest::mouseClick(line, Qt::LeftButton);
    apply();
    ASSERT_TRUE(waitUntil([&] { return island().lineId == oak; }));
    EXPECT_EQ(island().doorColorHex, swatchOf(oak)) << "no colour chosen: the line's own";
    EXPECT_NE(boxItem(), starterItem) << "the island's boxes move to its line";
    EXPECT_EQ(state().areaId(), island().sideId(layout::RunSide::work));
    EXPECT_EQ(state().lineId(), QString::fromStdString(starterLineId)) << "the kitchen stays";

    QAbstractButton *inherit = openLook(u"kitchenLookInherit"_s);
    ASSERT_TRUE(inherit);
    QTest::mouseClick(inherit, Qt::LeftButton);
    apply();
    ASSERT_TRUE(waitUntil([&] { return !island().lineId.has_value(); }));
    EXPECT_EQ(boxItem(), starterItem);

    // The inherit choice changed both the run's line and its box, yet a single undo brings the oak
    // line back.
    state().undo();
    EXPECT_EQ(island().lineId, oak) << "one undo step per look";
}

TEST_F(RunLookTest, ALineLackingOneOfTheRunsCabinetsNamesItAndChangesNothing)
{
    // The B24 has a match in the oak line and the SB36 has none, so a move of only the matching
    // box would show up in the encoded document.
    state().place(item(state(), u"SB36"_s));
    const LayoutDocument before = state().doc();
    QAbstractButton *line = openLook(u"kitchenLookLine-"_s + oak);
    ASSERT_TRUE(line);
    QTest::mouseClick(line, Qt::LeftButton);
    apply();
    ASSERT_TRUE(waitUntil([&] {
        return notice() == u"This line has no matching cabinets for: SB36. Nothing changed."_s;
    }));
    EXPECT_EQ(state().doc().encoded(), before.encoded());
}

TEST_F(RunLookTest, ARunRemovedWhileItsLookIsChosenChangesNothing)
{
    QAbstractButton *line = openLook(u"kitchenLookLine-"_s + oak);
    ASSERT_TRUE(line);
    QTest::mouseClick(line, Qt::LeftButton);
    // The run goes after a line was picked but before it is confirmed, so apply acts on an id the
    // document no longer holds.
    state().set(layout::removeRun(state().planner(), state().doc(), island().id));
    const LayoutDocument without = state().doc();
    apply();
    // No notice is expected here, so the vanished apply button is the sign that the sheet has
    // finished.
    ASSERT_TRUE(waitUntil([&] { return !shown(u"kitchenLookApply"_s); }));
    EXPECT_EQ(state().doc().encoded(), without.encoded());
}

} // namespace runlooktest
