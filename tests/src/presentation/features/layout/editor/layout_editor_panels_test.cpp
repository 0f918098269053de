/*
 * Works the panels, menus, sheets and dialogs around the layout drawing as a user does, and checks
 * what they write into the document. The fixture's helpers wait for a widget by object name and
 * click it; the tests then read the editor state at once, or wait when the panel has to be rebuilt
 * first. Dialog handlers are registered before the click that opens the dialog, fill it in and
 * close it. Encoded documents are compared where a step must change nothing or be undone whole.
 * Language, metric and narrow-window cases also save pictures.
 */
#include "layout_editor_fixture.h"

#include "features/layout/domain/layout_notes.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/mirror_layout.h"
#include "presentation/features/layout/editor/appliance_dialog.h"
#include "presentation/features/layout/editor/inches_dialog.h"
#include "presentation/features/layout/editor/layout_editor_screen.h"
#include "presentation/features/layout/editor/layout_note_dialog.h"
#include "presentation/features/layout/editor/opening_dialog.h"
#include "presentation/features/layout/editor/takeoff_panel.h"

#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;
using layout::LayoutDocument;
using testsupport::waitUntil;
using testsupport::whenShown;

namespace layouteditorpanelstest {

// Lookups go by object name through the whole window, so a renamed widget breaks these tests even
// when its looks stay the same.
class LayoutEditorPanels : public layouteditorfixture::LayoutEditorTest {
protected:
    // The editor of the project with walls of these lengths, the first one current.
    LayoutEditorScreen *editorWithWalls(const QList<double> &lengths, QSize size = { 1280, 720 })
    {
        LayoutEditorScreen *screen = openEditor(projectId, size);
        if (!screen)
            return nullptr;
        // No wall id is passed, so each length adds a wall of its own.
        for (const double length : lengths)
            screen->state().editWall(std::nullopt, length);
        // The first wall is chosen again because the ones added after it may have become current.
        // At least one length is required, as first() on an empty list is not allowed.
        screen->state().selectArea(screen->state().doc().walls().first().id);
        return screen;
    }

    // Gives null both for a missing and for a hidden widget, so EXPECT_FALSE(shown(...)) means
    // that the user cannot see it. Where a test has to prove that the widget was not built at all,
    // it uses findChild directly.
    template <typename T> T *shown(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    // The widget once it shows: panels put their new rows up when the event loop is back.
    template <typename T> T *waitShown(const QString &name) const
    {
        // The result of the wait is dropped on purpose: the second lookup gives the pointer and
        // the check after it reports the name. That check does not stop the test, so callers have
        // to be ready for null.
        waitUntil([&] { return shown<T>(name) != nullptr; });
        T *found = shown<T>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    void pickSegment(const QString &name, int index) const
    {
        // Aims at the middle of the segment's own rectangle, since the control is one widget and a
        // click at its centre would hit whichever segment lies there. The index counts from 0.
        if (auto *segments = waitShown<ui::SegmentedButton>(name))
            QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(index).center());
    }

    void click(const QString &name) const
    {
        // A widget that never shows is reported by waitShown and the click is skipped, so the test
        // fails later on the effect it expected instead of crashing here.
        if (auto *target = waitShown<QWidget>(name))
            QTest::mouseClick(target, Qt::LeftButton);
    }

    static QList<layout::BoxPlacement> boxes(const LayoutDocument &doc)
    {
        // Fillers are boxes of the document too and would upset the counts and first() in the
        // tests.
        return layout::LayoutPlanner::withoutFillers(doc).placements();
    }
};

TEST_F(LayoutEditorPanels, TheCornersOfTheCurrentWallAreJoinedOpenedAndFilled)
{
    LayoutEditorScreen *screen = editorWithWalls({ 120 });
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    EXPECT_FALSE(shown<QWidget>(u"layoutCornerPanel"_s)) << "one wall has no corner";

    // The second wall makes a corner with the first. The widget names carry the index of the
    // corner's first wall, so this one is 0.
    state.editWall(std::nullopt, 96);
    state.selectArea(state.doc().walls().first().id);
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"layoutCorner-0-LS36"_s); }));
    EXPECT_TRUE(shown<QWidget>(u"layoutJoin-0"_s));
    // Index -1 would be a corner before the first wall; findChild shows that it is not even built
    // as a hidden row.
    EXPECT_FALSE(window->findChild<QWidget *>(u"layoutJoin--1"_s));
    QStringList chips;
    // Collects the chip texts in the order findChildren returns them, so the sorted check below
    // holds for the order in which the panel made them.
    for (ui::Chip *chip : window->findChildren<ui::Chip *>()) {
        if (chip->objectName().startsWith(u"layoutCorner-0-") && chip->isVisible())
            chips.append(chip->text());
    }
    EXPECT_FALSE(chips.isEmpty());
    EXPECT_TRUE(std::ranges::is_sorted(chips)) << chips.join(u", ").toStdString();
    EXPECT_EQ(chips.first().left(3), u"BBC"_s);

    // One join is shared by two walls: opening it has to change the end of the first and the start
    // of the second together, or the walls would disagree about the corner.
    pickSegment(u"layoutJoin-0"_s, 1);
    EXPECT_EQ(state.doc().walls().at(0).endJoin, layout::WallJoin::open);
    EXPECT_EQ(state.doc().walls().at(1).startJoin, layout::WallJoin::open);
    ASSERT_TRUE(waitUntil([&] { return !shown<ui::Chip>(u"layoutCorner-0-LS36"_s); }))
        << "an open end offers no corner boxes";
    pickSegment(u"layoutJoin-0"_s, 0);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::Chip>(u"layoutCorner-0-LS36"_s); }));

    click(u"layoutCorner-0-LS36"_s);
    ASSERT_EQ(boxes(state.doc()).size(), 1);
    const layout::BoxPlacement corner = boxes(state.doc()).first();
    EXPECT_EQ(corner.corner, layout::CornerType::lazySusan);
    // The 36 in box on the 120 in wall starts at 84, so its far edge touches the corner.
    EXPECT_DOUBLE_EQ(corner.xIn, 120 - 36) << "at the end of the wall, in its corner";
    EXPECT_EQ(state.selectedId(), corner.id);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::Chip>(u"layoutCorner-0-BBC42"_s); }));
    // The corner already holds the lazy susan, so the second choice adds nothing and the user gets
    // a notice instead.
    click(u"layoutCorner-0-BBC42"_s);
    EXPECT_EQ(boxes(state.doc()).size(), 1);
    EXPECT_TRUE(notice().startsWith(u"That corner is taken"_s));

    // The corner keeps the name with index 0 although the second wall is now current, because the
    // name follows the corner's first wall.
    state.selectArea(state.doc().walls().at(1).id);
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"layoutJoin-0"_s); }))
        << "the last wall offers its corner with the previous one";
    render(u"layout-editor-corners"_s);

    // A base box pushed into the same corner from the other wall collides with the lazy susan.
    QList<layout::BoxPlacement> placed = state.doc().placements();
    // The box is written straight into the document, which lets the test create a clash between
    // the two walls without going through the placing commands.
    placed.append(layout::BoxPlacement { .id = u"bClash"_s,
        .wallId = state.doc().walls().at(1).id,
        .catalogItemId = item(state, u"B24"_s).id,
        .kind = u"base"_s,
        .widthIn = 24,
        .heightIn = 34.5,
        .depthIn = 24.0 });
    state.set(state.doc().withPlacements(placed));
    state.selectBox(u"bClash"_s);
    // The link is named after the corner's first wall, although the selected box stands on the
    // second.
    const QString link = u"layoutCornerConflict-"_s + state.doc().walls().at(0).id;
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(link); }));
    EXPECT_EQ(qobject_cast<ui::Button *>(shown<QWidget>(link))->text(),
        u"Corner conflict Wall 1 / Wall 2: two boxes in the same corner"_s);
    // Following the link moves the view to that wall and lets go of the clashing box.
    click(link);
    EXPECT_EQ(state.areaId(), state.doc().walls().at(0).id) << "the corner's first wall";
    EXPECT_FALSE(state.selectedId().has_value());
}

TEST_F(LayoutEditorPanels, TheHingeAndFinishedEndsChangeTheSelectedBoxOneUndoStepEach)
{
    LayoutEditorScreen *screen = editorWithWalls({ 120 });
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    // A B24 offers left and right but no "both"; the B36 at the end of this test is the opposite
    // case.
    state.place(item(state, u"B24"_s));
    const QString id = *state.selectedId();
    ASSERT_TRUE(waitUntil([&] { return shown<ui::Chip>(u"layoutHinge-R"_s); }));
    EXPECT_TRUE(shown<ui::Chip>(u"layoutHinge-L"_s));
    EXPECT_FALSE(window->findChild<ui::Chip *>(u"layoutHinge-both"_s));
    const LayoutDocument placed = state.doc();

    click(u"layoutHinge-R"_s);
    EXPECT_EQ(layout::findPlacement(state.doc(), id).hinge, u"R"_s);
    // The document changes at once, but the chip's checked state is waited for, as the panel may
    // refresh later.
    ASSERT_TRUE(waitUntil([&] {
        auto *chip = shown<ui::Chip>(u"layoutHinge-R"_s);
        return chip && chip->isChecked();
    }));
    // From here the history holds the placing and the hinge; the encoded text is the reference for
    // the steps that follow.
    const std::string hinged = state.doc().encoded();
    click(u"layoutHinge-R"_s);
    EXPECT_EQ(state.doc().encoded(), hinged) << "the chosen hinge again changes nothing";

    click(u"layoutFinishedLeft"_s);
    EXPECT_TRUE(layout::findPlacement(state.doc(), id).finishedEndLeft);
    ASSERT_TRUE(waitUntil([&] {
        auto *chip = shown<ui::Chip>(u"layoutFinishedLeft"_s);
        return chip && chip->isChecked();
    }));
    click(u"layoutFinishedLeft"_s);
    EXPECT_EQ(state.doc().encoded(), hinged) << "off again restores the document";
    // The undo steps come back in reverse: end finished again, then hinge alone, then the plain
    // box. Had the repeated click on R been recorded, the third undo would still show the hinge.
    state.undo();
    EXPECT_TRUE(layout::findPlacement(state.doc(), id).finishedEndLeft);
    state.undo();
    EXPECT_EQ(state.doc().encoded(), hinged);
    state.undo();
    EXPECT_EQ(state.doc().encoded(), placed.encoded()) << "the repeated hinge added no step";

    state.place(item(state, u"B36"_s));
    ASSERT_TRUE(waitUntil([&] { return shown<ui::Chip>(u"layoutHinge-both"_s); }));
    EXPECT_EQ(shown<ui::Chip>(u"layoutHinge-both"_s)->text(), u"Both"_s);
    EXPECT_FALSE(shown<ui::Chip>(u"layoutHinge-L"_s));
    // The note button lies at the bottom of the box options, so scrolling to it brings them into
    // the picture.
    window->findChild<QScrollArea *>(u"layoutMainColumn"_s)
        ->ensureWidgetVisible(waitShown<QWidget>(u"layoutBoxNote"_s));
    render(u"layout-editor-box-options"_s);
}

TEST_F(LayoutEditorPanels, ABoxNoteIsWrittenListedNumberedAndDeleted)
{
    LayoutEditorScreen *screen = editorWithWalls({ 120 });
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    state.place(item(state, u"B24"_s));
    const QString id = *state.selectedId();
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"layoutNotesHint"_s); }));

    // Starts as true so that the false expected below can come from nothing but the handler having
    // run.
    bool offeredDelete = true;
    QString title;
    whenShown<LayoutNoteDialog>([&](LayoutNoteDialog *dialog) {
        offeredDelete = dialog->findChild<QWidget *>(u"layoutNoteDelete"_s) != nullptr;
        title = dialog->windowTitle();
        dialog->grab().save(
            QDir(testsupport::renderFolder()).absoluteFilePath(u"layout-note-dialog.png"_s));
        // Typed with spaces around it and with tags inside: the stored note loses the outer spaces
        // and keeps the tags as plain characters.
        QTest::keyClicks(dialog->field()->textEdit(), u"  Scribe <b>left</b>  "_s);
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutNoteSave"_s), Qt::LeftButton);
    });
    ui::Button *noteButton = shown<ui::Button>(u"layoutBoxNote"_s);
    ASSERT_TRUE(noteButton);
    EXPECT_EQ(noteButton->text(), u"Add a note"_s);
    QTest::mouseClick(noteButton, Qt::LeftButton);
    // Saving is seen through the document, which holds the note under the box's id.
    ASSERT_TRUE(waitUntil([&] { return state.doc().noteOf(id).has_value(); }));
    EXPECT_FALSE(offeredDelete) << "a new note has nothing to delete";
    EXPECT_EQ(state.doc().noteOf(id)->text, u"Scribe <b>left</b>"_s);
    const QString noteId = state.doc().noteOf(id)->id;
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"layoutNote-"_s + noteId); }));
    EXPECT_FALSE(shown<QWidget>(u"layoutNotesHint"_s));
    render(u"layout-editor-notes"_s);

    // Another box is selected; the note's tile selects its own box before the dialog opens.
    state.place(item(state, u"B12"_s));
    // Placing selects the new box, so the selection really has to move when the tile is clicked.
    ASSERT_NE(state.selectedId(), id);
    std::optional<QString> selectedWhileOpen;
    whenShown<LayoutNoteDialog>([&](LayoutNoteDialog *dialog) {
        // Read while the dialog is open, because the selection afterwards would not show whether
        // it changed before or after the opening.
        selectedWhileOpen = state.selectedId();
        QWidget *remove = dialog->findChild<QWidget *>(u"layoutNoteDelete"_s);
        offeredDelete = remove != nullptr;
        // Without a delete button the dialog is rejected, so a failure shows up in the checks
        // below and not as a dialog left open.
        if (remove)
            QTest::mouseClick(remove, Qt::LeftButton);
        else
            dialog->reject();
    });
    QTest::mouseClick(window->findChild<QWidget *>(u"layoutNoteTile-"_s + noteId), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !state.doc().noteOf(id).has_value(); }));
    EXPECT_TRUE(offeredDelete);
    EXPECT_EQ(selectedWhileOpen, id);
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"layoutNotesHint"_s); }));
}

TEST_F(LayoutEditorPanels, AGeneralNoteIsAddedOnlyWhenNotBlankAndStopsAtFiveHundredCharacters)
{
    LayoutEditorScreen *screen = editorWithWalls({ 120 });
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    // Three spaces count as blank, so pressing save closes the dialog without a note.
    whenShown<LayoutNoteDialog>([](LayoutNoteDialog *dialog) {
        QTest::keyClicks(dialog->field()->textEdit(), u"   "_s);
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutNoteSave"_s), Qt::LeftButton);
    });
    click(u"layoutAddNote"_s);
    // The empty list proves something once the dialog is gone; before that the note might simply
    // not be saved yet.
    ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(state.doc().notes().isEmpty());

    whenShown<LayoutNoteDialog>([](LayoutNoteDialog *dialog) {
        QPlainTextEdit *edit = dialog->field()->textEdit();
        // 499 characters leave room for one more: of the five inserted "b" fits and "cdef" is cut,
        // and the typed "g" is refused. Inserting and typing are both tried, as they reach the
        // text by different routes.
        edit->insertPlainText(QString(499, u'a'));
        edit->insertPlainText(u"bcdef"_s);
        QTest::keyClicks(edit, u"g"_s);
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutNoteSave"_s), Qt::LeftButton);
    });
    click(u"layoutAddNote"_s);
    ASSERT_TRUE(waitUntil([&] { return state.doc().notes().size() == 1; }));
    EXPECT_EQ(state.doc().notes().first().text, QString(499, u'a') + u'b');
    // A note added from the general button belongs to no box.
    EXPECT_FALSE(state.doc().notes().first().placementId.has_value());
}

TEST_F(LayoutEditorPanels, TheTakeoffPanelStoresMoldingsRateAndBacksplashInTheDocument)
{
    // A rate per piece stands beside the one per square foot, so that the countertop picker has
    // something to leave out.
    post(u"/catalog/labor-rates"_s,
        Json { { "name", "Install" }, { "unit", "each" }, { "rate", 80 }, { "kind", "install" } });
    // The id is kept as JSON text, which works for a number as well as for a string; the quotes of
    // a string are taken off further down.
    const std::string quartz = post(u"/catalog/labor-rates"_s,
        Json { { "name", "Quartz" }, { "unit", "sqft" }, { "rate", 45 },
            { "kind", "countertop" } })["id"]
                                   .dump();
    LayoutEditorScreen *screen = editorWithWalls({ 120 });
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    EXPECT_FALSE(shown<QWidget>(u"layoutTakeoffPanel"_s)) << "nothing to take off yet";
    state.place(item(state, u"B24"_s));
    state.place(item(state, u"W3030"_s));
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"layoutTakeoffPanel"_s); }));
    QLabel *crownNote = waitShown<QLabel>(u"takeoffNote-crown"_s);
    ASSERT_TRUE(crownNote);
    EXPECT_EQ(crownNote->text(), u"Pick the stick SKU to price it"_s);

    auto *crown = waitShown<ui::Dropdown>(u"takeoffSku-crown"_s);
    ASSERT_TRUE(crown);
    // Index -1 is a combo box with nothing chosen, which is why the note beside it asks for a SKU.
    EXPECT_EQ(crown->currentIndex(), -1);
    const int cm8 = crown->comboBox()->findText(u"CM8"_s);
    ASSERT_GE(cm8, 0);
    // Choosing in the picker writes the stick's catalogue id into the document, and the note then
    // changes to the number of sticks needed.
    crown->setCurrentIndex(cm8);
    const layout::CatalogItem stick = item(state, u"CM8"_s);
    ASSERT_TRUE(state.doc().takeoff().moldings.contains(layout::MoldingKind::crown));
    EXPECT_EQ(
        state.doc().takeoff().moldings.at(layout::MoldingKind::crown).catalogItemId, stick.id);
    ASSERT_TRUE(waitUntil([&] {
        QLabel *note = shown<QLabel>(u"takeoffNote-crown"_s);
        return note && note->text().startsWith(u"1 × CM8 ("_s);
    }));

    click(u"takeoffOn-crown"_s);
    // A copy taken right after the switch: the choice is turned off but not erased, so turning it
    // on again can bring back the same stick.
    const layout::MoldingChoice off = state.doc().takeoff().moldings.at(layout::MoldingKind::crown);
    EXPECT_FALSE(off.enabled);
    EXPECT_EQ(off.catalogItemId, stick.id) << "switching off keeps the SKU";
    ASSERT_TRUE(waitUntil([&] {
        auto *picker = shown<ui::Dropdown>(u"takeoffSku-crown"_s);
        return picker && !picker->isEnabled() && !shown<QLabel>(u"takeoffNote-crown"_s);
    }));

    // A stick of another line: named as such, and the picker shows none of this line's.
    state.set(state.doc().withTakeoff(state.doc().takeoff().withMolding(
        layout::MoldingKind::lightRail, layout::MoldingChoice { .catalogItemId = u"999999"_s })));
    ASSERT_TRUE(waitUntil([&] {
        QLabel *note = shown<QLabel>(u"takeoffNote-light_rail"_s);
        return note && note->text() == u"The SKU picked is not in this line: pick one of it"_s;
    }));
    // The stored id stays unknown to the picker, which shows nothing chosen instead of a wrong
    // stick.
    EXPECT_EQ(shown<ui::Dropdown>(u"takeoffSku-light_rail"_s)->currentIndex(), -1);

    const QString quartzId = QString::fromStdString(quartz).remove(u'"');
    // Two entries are the one at index 0 and Quartz; the install rate is not among them. The rates
    // come from the backend, hence the wait.
    ASSERT_TRUE(waitUntil([&] {
        auto *rate = shown<ui::Dropdown>(u"takeoffRate"_s);
        return rate && rate->comboBox()->count() == 2;
    })) << "the rates per square foot, once they have come";
    auto *rate = shown<ui::Dropdown>(u"takeoffRate"_s);
    EXPECT_EQ(rate->comboBox()->itemText(1), u"Quartz · $45.00 / sq ft"_s);
    rate->setCurrentIndex(1);
    EXPECT_EQ(state.doc().takeoff().countertop->laborRateId, quartzId);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::SegmentedButton>(u"takeoffBacksplash"_s); }));
    // Segment 1 is the 4 in backsplash. The second check matters because rate and backsplash live
    // in the same countertop record, and setting one must not reset the other.
    pickSegment(u"takeoffBacksplash"_s, 1);
    EXPECT_EQ(state.doc().takeoff().countertop->backsplash, u"4in"_s);
    EXPECT_EQ(state.doc().takeoff().countertop->laborRateId, quartzId) << "the rate stays";
    ASSERT_TRUE(waitUntil([&] {
        QLabel *summary = shown<QLabel>(u"layoutTakeoffSummary"_s);
        return summary && summary->text().contains(u"(1 piece) + 4″ backsplash "_s);
    }));
    EXPECT_FALSE(shown<QLabel>(u"layoutTakeoffSummary"_s)->text().contains(u"Crown"_s))
        << "a molding switched off is left out of the summary";
    // Layouts are settled first, as scrolling to a widget needs its final position.
    testsupport::settleLayouts();
    window->findChild<QScrollArea *>(u"layoutSideColumn"_s)
        ->ensureWidgetVisible(shown<QWidget>(u"takeoffBacksplash"_s));
    render(u"layout-editor-takeoff"_s);

    // The state is clean again once the autosave has gone through; the document is then read back
    // from the backend and not from the editor.
    ASSERT_TRUE(afterAutosaveDelay([&] { return !state.dirty(); }));
    EXPECT_EQ(stored()->takeoff().countertop->backsplash, u"4in"_s);
}

// A metric shop's panel of a selected cabinet beside the sidebar, in Portuguese at 1280 and 900:
// its chips wrap and nothing scrolls sideways; it asks for a countertop rate by the square metre.
TEST_F(LayoutEditorPanels, AMetricShopsCabinetPanelFitsBesideTheSidebar)
{
    // The shop's units are shared by the whole process. The object sets them before the editor
    // opens and puts the defaults back when the test ends, also after a failed ASSERT.
    const layouteditorfixture::BrazilianMetricShop shop;
    LayoutEditorScreen *screen
        = openEditor(projectId, QSize(1280, 720), QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(screen);
    screen->state().editWall(std::nullopt, 120);
    screen->state().selectArea(screen->state().doc().walls().first().id);
    screen->state().place(item(screen->state(), u"B24"_s));
    ASSERT_TRUE(waitUntil([&] { return shown<ui::Chip>(u"layoutHinge-R"_s); }));
    // Without a rate for the countertop, one is asked for by the square metre.
    ASSERT_TRUE(waitUntil([&] {
        auto *rate = shown<ui::Dropdown>(u"takeoffRate"_s);
        return rate && !rate->helperText().isEmpty();
    }));
    EXPECT_EQ(shown<ui::Dropdown>(u"takeoffRate"_s)->helperText(),
        u"Cadastre uma mão de obra por metro quadrado em Catálogo > Mão de obra para orçar o "
        u"tampo."_s);
    for (const int width : { 1280, 900 }) {
        SCOPED_TRACE(width);
        window->resize(width, 720);
        // The window is settled after each resize, because the widths are measured and pictured
        // straight afterwards.
        testsupport::settleWindow(*window);
        // The helper gives the names of what is too wide, so a failure prints the offenders.
        EXPECT_EQ(testsupport::widerThanWindow(window), QStringList());
        render(u"layout-editor-metric-panel-"_s + QString::number(width));
    }
}

// A metric shop reads the countertop in square metres and its rate per square metre, worked out
// from the rate the catalogue keeps per square foot.
TEST_F(LayoutEditorPanels, AMetricShopReadsTheCountertopAndItsRatePerSquareMetre)
{
    const layouteditorfixture::BrazilianMetricShop shop;
    // Stored per square foot, as the catalogue keeps it, so the conversion is left to the panel.
    post(u"/catalog/labor-rates"_s,
        Json {
            { "name", "Quartz" }, { "unit", "sqft" }, { "rate", 45 }, { "kind", "countertop" } });
    LayoutEditorScreen *screen
        = openEditor(projectId, QSize(1280, 720), QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(screen);
    screen->state().editWall(std::nullopt, 120);
    screen->state().selectArea(screen->state().doc().walls().first().id);
    screen->state().place(item(screen->state(), u"B24"_s));
    ASSERT_TRUE(waitUntil([&] {
        auto *rate = shown<ui::Dropdown>(u"takeoffRate"_s);
        return rate && rate->comboBox()->count() == 2;
    }));
    const layout::ShopUnits &units = layout::ShopUnits::current();
    // A square metre has about 10.7639 square feet, so 45 × 10.7639 = 484.376, shown as 484.38.
    // The money text is made with the shop's own formatter, so the test does not repeat its
    // separators.
    EXPECT_EQ(shown<ui::Dropdown>(u"takeoffRate"_s)->comboBox()->itemText(1),
        u"Quartz · "_s + units.money(484.38, u"pt-BR"_s) + u" / m²"_s); // 45 a square foot
    const QLabel *heading = shown<QLabel>(u"takeoffCountertop"_s);
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->text().endsWith(u" m²"_s)) << heading->text().toStdString();
    EXPECT_FALSE(heading->text().contains(u"sq ft"_s)) << heading->text().toStdString();
}

TEST_F(LayoutEditorPanels, TheShapeMenuMirrorsTheKitchenAsOneStepAndNarrowWindowsMoveItsEntries)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    auto *menuButton = shown<QToolButton>(u"layout-shape-menu"_s);
    ASSERT_TRUE(menuButton);
    EXPECT_EQ(menuButton->toolTip(), u"Mirror and templates"_s);
    // The actions are taken from the menu object without opening it, and the same pointers are
    // used after the document changes, so the menu has to update its actions in place.
    QAction *mirror = menuButton->menu()->findChild<QAction *>(u"layout-mirror"_s);
    QAction *templates = menuButton->menu()->findChild<QAction *>(u"layout-template"_s);
    ASSERT_TRUE(mirror && templates);
    EXPECT_FALSE(mirror->isEnabled()) << "nothing to mirror without walls";
    EXPECT_TRUE(templates->isEnabled());

    state.editWall(std::nullopt, 120);
    state.place(item(state, u"B24"_s));
    const LayoutDocument before = state.doc();
    ASSERT_TRUE(mirror->isEnabled());
    mirror->trigger();
    // The box stood at 0 on a 120 in wall and is 24 in wide: mirrored, its left edge is 120 - 0 -
    // 24 = 96. The domain function is run on the earlier document as a second witness.
    EXPECT_DOUBLE_EQ(boxes(state.doc()).first().xIn, 96);
    EXPECT_DOUBLE_EQ(boxes(layout::mirrorLayout(before)).first().xIn, 96);
    // A single undo restores the whole document, so mirroring is recorded as one step however much
    // it moves.
    state.undo();
    EXPECT_EQ(state.doc().encoded(), before.encoded());

    // At 599 px the shape button gives way and its entries are looked for in the export menu.
    window->resize(599, 720);
    ASSERT_TRUE(waitUntil([&] { return !shown<QToolButton>(u"layout-shape-menu"_s); }));
    auto *more = window->findChild<QToolButton *>(u"layoutExportMenu"_s);
    ASSERT_TRUE(more && more->menu());
    QAction *narrowMirror = more->menu()->findChild<QAction *>(u"layout-mirror"_s);
    if (!narrowMirror) {
        // The menu may fill itself just before it shows. Emitting the signal makes it do so
        // without a popup opening in the test.
        emit more->menu()->aboutToShow();
        narrowMirror = more->menu()->findChild<QAction *>(u"layout-mirror"_s);
    }
    ASSERT_TRUE(narrowMirror);
    EXPECT_TRUE(narrowMirror->isEnabled());
    EXPECT_TRUE(more->menu()->findChild<QAction *>(u"layout-template"_s));
    // The undo above had put the box back at 0, so the same sum gives 96 again.
    narrowMirror->trigger();
    EXPECT_DOUBLE_EQ(boxes(state.doc()).first().xIn, 96);
}

TEST_F(LayoutEditorPanels, TheTemplatesSheetPreviewsTheTypedLengthsAndDrawsOnlyValidOnes)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    // The handler records what it sees and the checks come after it, so the handler runs through
    // to the final click that closes the sheet.
    struct Seen {
        layout::KitchenTemplate opened = layout::KitchenTemplate::straight;
        QStringList openedLengths;
        int straightFields = 0;
        QString uFirstAfterBack;
        bool tooLongDisables = false;
        bool limitAccepted = false;
        bool justOverRefused = false;
        bool clearedDisables = false;
        bool sameLengthsCached = false;
        QString galleyEndWall;
        QString count;
        QString createLabel;
    } seen;
    const auto visibleTexts = [](TemplatesSheet *sheet) {
        QStringList texts;
        for (ui::TextField *field : sheet->fields()) {
            // A hidden field belongs to a shape with more walls than the chosen one; its text does
            // not count.
            if (!field->isHidden())
                texts.append(field->text());
        }
        return texts;
    };
    layouteditorfixture::whenTemplatesShown([&](TemplatesSheet *sheet) {
        seen.opened = sheet->shape();
        seen.openedLengths = visibleTexts(sheet);
        auto *create = sheet->findChild<QWidget *>(u"tpl-create"_s);
        seen.createLabel = qobject_cast<ui::Button *>(create)->text();
        QTest::mouseClick(sheet->findChild<QWidget *>(u"tpl-u"_s), Qt::LeftButton);
        // The 7' is typed for the U, then another shape is chosen and the U again: the first field
        // must show the template's own length and not the typed one.
        sheet->fields().at(0)->setText(u"7'"_s);
        QTest::mouseClick(sheet->findChild<QWidget *>(u"tpl-straight"_s), Qt::LeftButton);
        seen.straightFields = int(visibleTexts(sheet).size());
        QTest::mouseClick(sheet->findChild<QWidget *>(u"tpl-u"_s), Qt::LeftButton);
        seen.uFirstAfterBack = sheet->fields().at(0)->text();

        // The limit is 480 in, or 40 ft: 41' is 492 in and is refused, 480 passes, and 480 1/16
        // fails by a sixteenth. An empty field is refused as well.
        sheet->fields().at(0)->setText(u"41'"_s);
        seen.tooLongDisables = !create->isEnabled() && !sheet->preview();
        sheet->fields().at(0)->setText(u"480"_s);
        seen.limitAccepted = create->isEnabled();
        sheet->fields().at(0)->setText(u"480 1/16"_s);
        seen.justOverRefused = !create->isEnabled();
        sheet->fields().at(0)->setText({});
        seen.clearedDisables = !create->isEnabled();
        sheet->fields().at(0)->setText(u"10'"_s);
        // The counter of drawings made is read between two spellings of the same length, 10' and
        // 120 in. It must not rise, as the lengths did not change.
        const int drawings = sheet->drawings();
        sheet->fields().at(0)->setText(u"120"_s);
        seen.sameLengthsCached = sheet->drawings() == drawings;

        QTest::mouseClick(sheet->findChild<QWidget *>(u"tpl-galley"_s), Qt::LeftButton);
        seen.galleyEndWall = sheet->fields().at(1)->label();
        // The L is chosen last, so it is the shape that the create button draws: two walls, which
        // the wait below looks for.
        QTest::mouseClick(sheet->findChild<QWidget *>(u"tpl-l10x10"_s), Qt::LeftButton);
        seen.count = sheet->findChild<QLabel *>(u"tpl-count"_s)->text();
        QTest::mouseClick(create, Qt::LeftButton);
    });
    QAction *templates = shown<QToolButton>(u"layout-shape-menu"_s)
                             ->menu()
                             ->findChild<QAction *>(u"layout-template"_s);
    ASSERT_TRUE(templates);
    templates->trigger();
    ASSERT_TRUE(waitUntil([&] { return state.doc().walls().size() == 2; }));
    EXPECT_EQ(seen.opened, layout::KitchenTemplate::l10x10) << "no shape asked: the L";
    EXPECT_EQ(seen.openedLengths, (QStringList { u"10′"_s, u"10′"_s }));
    EXPECT_EQ(seen.createLabel, u"Draw it"_s);
    EXPECT_EQ(seen.straightFields, 1);
    EXPECT_NE(seen.uFirstAfterBack, u"7'"_s) << "choosing a shape again refills its lengths";
    EXPECT_TRUE(seen.tooLongDisables);
    EXPECT_TRUE(seen.limitAccepted);
    EXPECT_TRUE(seen.justOverRefused);
    EXPECT_TRUE(seen.clearedDisables);
    EXPECT_TRUE(seen.sameLengthsCached) << "10' and 120 are the same wall";
    EXPECT_EQ(seen.galleyEndWall, u"Wall 2 (end wall, no cabinets)"_s);
    EXPECT_TRUE(seen.count.endsWith(u" cabinets from your line"_s)) << seen.count.toStdString();
    // The first word of the count text is the number. Appliances and fillers are left out on the
    // drawn side, since the text speaks of cabinets from the line.
    EXPECT_EQ(seen.count.section(u' ', 0, 0).toInt(), [&] {
        return int(std::ranges::count_if(state.doc().placements(), [](const auto &box) {
            return !box.appliance && !layout::LayoutPlanner::isFiller(box);
        }));
    }()) << "the preview counts what is drawn";

    QString replaceLabel;
    layouteditorfixture::whenTemplatesShown([&](TemplatesSheet *sheet) {
        replaceLabel
            = qobject_cast<ui::Button *>(sheet->findChild<QWidget *>(u"tpl-create"_s))->text();
        QTest::mouseClick(sheet->findChild<QWidget *>(u"tplCancel"_s), Qt::LeftButton);
    });
    // Taken before the sheet opens, so that cancelling can be compared with the whole document.
    const std::string drawn = state.doc().encoded();
    templates->trigger();
    // The label is filled in by the handler, so waiting for it also proves that the sheet was
    // shown a second time.
    ASSERT_TRUE(waitUntil([&] { return !replaceLabel.isEmpty(); }));
    EXPECT_EQ(replaceLabel, u"Replace the current drawing"_s);
    EXPECT_EQ(state.doc().encoded(), drawn) << "cancel changes nothing";
}

// The name serves as test suffix and picture name, and its first two letters are used as the
// language code, so it has to begin with them.
struct LanguageCase {
    const char *name;
    QLocale::Language language;
    int width;
    const char *notesTitle;
};

// Inherits the panel helpers and adds the language, so a parameterized test can click and wait
// like the others.
class LayoutEditorPanelTexts : public LayoutEditorPanels,
                               public testing::WithParamInterface<LanguageCase> { };

TEST_P(LayoutEditorPanelTexts, ThePanelsSpeakTheLanguageAndReadOnBothThemes)
{
    const LanguageCase &c = GetParam();
    LayoutEditorScreen *screen = openEditor(projectId, QSize(c.width, 720), QLocale(c.language));
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    state.editWall(std::nullopt, 120);
    // The second wall is there for the corner chips and the cabinet for the takeoff rows, so that
    // as many panels as possible carry text at the same time.
    state.editWall(std::nullopt, 96);
    state.selectArea(state.doc().walls().first().id);
    state.place(item(state, u"B24"_s));
    state.set(layout::setLayoutNote(
        state.doc(), u"Scribe 1/8 to the wall"_s, std::nullopt, *state.selectedId()));
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"layoutCorner-0-LS36"_s); }));
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"takeoffSku-crown"_s); }));
    bool titled = false;
    // Any label of the notes panel may be the title; the expected text is read as UTF-8 and has to
    // match in full.
    for (QLabel *label : window->findChild<QWidget *>(u"layoutNotes"_s)->findChildren<QLabel *>())
        titled = titled || label->text() == QString::fromUtf8(c.notesTitle);
    EXPECT_TRUE(titled);
    render(u"layout-editor-panels-"_s + QString::fromLatin1(c.name));
    // The panels under the drawings, as the user scrolls to them.
    testsupport::settleLayouts();
    auto *column = window->findChild<QScrollArea *>(u"layoutMainColumn"_s);
    // Scrolled to the end after the layouts have settled, because the maximum changes while the
    // panels still grow.
    column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
    render(u"layout-editor-panels-scrolled-"_s + QString::fromLatin1(c.name));
}

// These cases run for both tests of the suite, also the one written below. The last argument names
// them, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Languages, LayoutEditorPanelTexts,
    testing::Values(LanguageCase { "en1280", QLocale::English, 1280, "Notes" },
        LanguageCase { "pt900", QLocale::Portuguese, 900, "Notas" },
        LanguageCase { "es899", QLocale::Spanish, 899, "Notas" }),
    [](const testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });

// The templates sheet, the design checks sheet and the opening dialog, in Portuguese and Spanish:
// each is saved as a picture and every text on it must read.
TEST_P(LayoutEditorPanelTexts, TheSheetsAndTheOpeningDialogSpeakTheLanguage)
{
    const LanguageCase &c = GetParam();
    if (c.language == QLocale::English)
        GTEST_SKIP() << "the English ones are pictured with their own tests";
    // The width of the case is not used here; the sheets are pictured at 1280 in each language.
    LayoutEditorScreen *screen = openEditor(projectId, QSize(1280, 720), QLocale(c.language));
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    const QString language = QString::fromLatin1(c.name).left(2);
    // Settles the layout, saves the picture, then lists texts that cannot be read. The picture is
    // saved first, so it exists for a look when the check fails.
    const auto picture = [&](QWidget *shown, const QString &name) {
        testsupport::settleLayouts();
        shown->grab().save(
            QDir(testsupport::renderFolder())
                .absoluteFilePath(u"layout-"_s + name + u"-"_s + language + u".png"_s));
        const QStringList unreadable = testsupport::unreadableTexts(shown);
        EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << ":\n"
                                          << unreadable.join(u'\n').toStdString();
    };

    bool templatesShown = false;
    layouteditorfixture::whenTemplatesShown([&](TemplatesSheet *sheet) {
        picture(sheet->window(), u"templates-sheet"_s);
        templatesShown = true;
        QTest::mouseClick(sheet->findChild<QWidget *>(u"tplCancel"_s), Qt::LeftButton);
    });
    // The entry is triggered without opening the menu; the handler registered above then pictures
    // the sheet and cancels it, leaving the document as it was.
    shown<QToolButton>(u"layout-shape-menu"_s)
        ->menu()
        ->findChild<QAction *>(u"layout-template"_s)
        ->trigger();
    ASSERT_TRUE(waitUntil([&] { return templatesShown; }));

    // A range with nothing beside it, so that the design checks have something to say.
    state.editWall(std::nullopt, 120);
    const QString wallId = state.doc().walls().first().id;
    // withPlacements replaces the whole list, so the range stands alone on the wall: at 0, 30 in
    // wide, 36 high and 25 deep.
    state.set(state.doc().withPlacements({ layout::BoxPlacement::makeAppliance(
        u"range"_s, u"range-1"_s, wallId, 0, 0, 30, 36, 25) }));
    auto *count = shown<QAbstractButton>(u"layoutChecksCount"_s);
    ASSERT_TRUE(count);
    {
        QTest::mouseClick(count, Qt::LeftButton);
        QWidget *first = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // The first line of the list stands for the sheet: once it is visible, its window is
            // the one to picture and to close with Escape.
            first = screen->window()->findChild<QWidget *>(u"layout-check-0"_s);
            return first && first->isVisible();
        }));
        picture(first->window(), u"guidelines-sheet"_s);
        QTest::keyClick(first->window(), Qt::Key_Escape);
    }

    bool openingShown = false;
    testsupport::whenShown<OpeningDialog>([&](OpeningDialog *dialog) {
        picture(dialog, u"opening-dialog"_s);
        auto *type = dialog->findChild<ui::SegmentedButton *>(u"layoutOpeningType"_s);
        // The dialog is pictured again with the second type chosen, as its fields may differ from
        // those of the first.
        type->setSelected({ 1 });
        picture(dialog, u"opening-dialog-door"_s);
        openingShown = true;
        dialog->reject();
    });
    auto *add = shown<QAbstractButton>(u"layoutAddOpening"_s);
    ASSERT_TRUE(add);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return openingShown; }));
}

// The appliance boxes of the drawing.
QList<layout::BoxPlacement> appliances(const LayoutDocument &doc)
{
    QList<layout::BoxPlacement> found;
    for (const layout::BoxPlacement &box : doc.placements()) {
        if (box.appliance)
            found.append(box);
    }
    return found;
}

TEST_F(LayoutEditorPanels, AnApplianceAddedWithTheMouseIsSelectedSizedAndListed)
{
    LayoutEditorScreen *screen = editorWithWalls({ 120 });
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    ASSERT_TRUE(waitShown<QWidget>(u"layoutAddAppliance"_s));
    EXPECT_FALSE(shown<QWidget>(u"layoutApplianceCustom"_s)) << "no appliance is selected";

    bool startedOnRange = false;
    whenShown<ApplianceDialog>([&](ApplianceDialog *dialog) {
        auto chip = [dialog](const QString &name) { return dialog->findChild<ui::Chip *>(name); };
        // Both chips are read before any click, as they show the dialog's starting choice.
        startedOnRange = chip(u"layoutApplianceType-range"_s)->isChecked()
            && chip(u"layoutApplianceSize-30"_s)->isChecked();
        QTest::mouseClick(chip(u"layoutApplianceType-bathtub"_s), Qt::LeftButton);
        // The chip names carry width x depth, so 60x32 must come back as 60 wide and 32 deep.
        QTest::mouseClick(chip(u"layoutApplianceSize-60x32"_s), Qt::LeftButton);
        testsupport::settleLayouts();
        dialog->grab().save(
            QDir(testsupport::renderFolder()).absoluteFilePath(u"layout-appliance-dialog.png"_s));
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutApplianceAdd"_s), Qt::LeftButton);
    });
    click(u"layoutAddAppliance"_s);
    ASSERT_TRUE(waitUntil([&] { return appliances(state.doc()).size() == 1; }));
    EXPECT_TRUE(startedOnRange);
    const layout::BoxPlacement tub = appliances(state.doc()).first();
    EXPECT_EQ(tub.appliance, u"bathtub"_s);
    EXPECT_EQ(tub.wallId, state.doc().walls().first().id);
    EXPECT_DOUBLE_EQ(tub.widthIn, 60);
    EXPECT_DOUBLE_EQ(tub.depthIn.value_or(0), 32);
    EXPECT_EQ(state.selectedId(), tub.id) << "the new appliance is the selection";

    ASSERT_TRUE(waitShown<ui::Chip>(u"layoutApplianceWidth-60x32"_s));
    EXPECT_TRUE(shown<ui::Chip>(u"layoutApplianceWidth-60x32"_s)->isChecked());
    EXPECT_FALSE(shown<ui::Chip>(u"layoutApplianceWidth-60x30"_s)->isChecked());
    EXPECT_EQ(waitShown<QLabel>(u"layoutApplianceSummary"_s)->text(),
        u"Appliances (not priced): Bathtub 60″"_s);
    render(u"layout-editor-appliance"_s);

    // Both bathtub sizes are 60 in wide, so this chip changes nothing but the depth, from 32 to
    // 30.
    click(u"layoutApplianceWidth-60x30"_s);
    EXPECT_DOUBLE_EQ(layout::findPlacement(state.doc(), tub.id).depthIn.value_or(0), 30);

    // A custom width that does not read changes nothing; one that reads leaves no chip chosen.
    for (const QString &typed : { u"0"_s, u"wide"_s, u"48"_s }) {
        whenShown<InchesDialog>([typed](InchesDialog *dialog) {
            dialog->field()->setText(typed);
            QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutInchesSave"_s), Qt::LeftButton);
        });
        click(u"layoutApplianceCustom"_s);
    }
    EXPECT_DOUBLE_EQ(layout::findPlacement(state.doc(), tub.id).widthIn, 48);
    ASSERT_TRUE(waitUntil([&] {
        auto *chip = shown<ui::Chip>(u"layoutApplianceWidth-60x30"_s);
        // The depth is still 30, but 48 in wide is not the size of the chip, so it may not stay
        // chosen.
        return chip && !chip->isChecked();
    }));
    EXPECT_EQ(state.selectedId(), tub.id);

    state.selectBox(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return !shown<QWidget>(u"layoutApplianceCustom"_s); }))
        << "the sizes go with the selection";
}

TEST_F(LayoutEditorPanels, ASizeChipResizesTheApplianceFromItsLeftEdgeUnlessItWouldCollide)
{
    struct ResizeCase {
        const char *name;
        double startWidth;
        bool neighbour; // a dishwasher 3 in right of a 30 in range
        QString chip;
        double expectedWidth;
        bool blocked;
    };
    // In the first case the range spans 12 to 42 and the dishwasher begins at 45. At 36 in the
    // range would reach 48, 3 in too far, so it keeps its 30. In the second it shrinks from 12-48
    // to 12-42, with the left edge fixed.
    const ResizeCase cases[] = {
        { "grows into the neighbour", 30, true, u"layoutApplianceWidth-36"_s, 30, true },
        { "shrinks in place", 36, false, u"layoutApplianceWidth-30"_s, 30, false },
    };
    LayoutEditorScreen *screen = editorWithWalls({ 120 });
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    const QString wallId = state.doc().walls().first().id;
    for (const ResizeCase &test : cases) {
        SCOPED_TRACE(test.name);
        QList<layout::BoxPlacement> placed { layout::BoxPlacement::makeAppliance(
            u"range"_s, u"aRange"_s, wallId, 12, 0, test.startWidth, 36, 25) };
        if (test.neighbour) {
            placed.append(layout::BoxPlacement::makeAppliance(
                u"dishwasher"_s, u"aDish"_s, wallId, 45, 0, 24, 34.5, 24));
        }
        // The whole list is replaced, so nothing of the round before stays on the wall; the same
        // ids can be used again.
        state.set(state.doc().withPlacements(placed));
        state.selectBox(u"aRange"_s);
        click(test.chip);
        const layout::BoxPlacement range = layout::findPlacement(state.doc(), u"aRange"_s);
        EXPECT_DOUBLE_EQ(range.widthIn, test.expectedWidth);
        EXPECT_DOUBLE_EQ(range.xIn, 12) << "the left edge stays";
        if (test.blocked)
            EXPECT_TRUE(notice().startsWith(u"It covers a cabinet or passes the wall end"_s));
    }
}

TEST(ApplianceDialogTest, AddsTheChosenKindAndSizeOrSaysWhyNot)
{
    // An empty kind means that the dialog must refuse the input itself and not call back; an empty
    // error means that it must succeed.
    struct DialogCase {
        const char *name;
        QStringList clicks;
        QString customWidth;
        bool fits;
        QString kind;
        double width;
        double depth;
        QString error;
    };
    const DialogCase cases[] = {
        { "opens on the first range", {}, {}, true, u"range"_s, 30, 25, {} },
        { "a deeper bathtub", { u"layoutApplianceType-bathtub"_s, u"layoutApplianceSize-60x32"_s },
            {}, true, u"bathtub"_s, 60, 32, {} },
        { "another kind takes its first size", { u"layoutApplianceType-shower"_s }, {}, true,
            u"shower"_s, 36, 36, {} },
        { "a custom width keeps the chosen depth", { u"layoutApplianceSize-36"_s }, u"27"_s, true,
            u"range"_s, 27, 25, {} },
        { "blanks fall back to the chip", { u"layoutApplianceSize-36"_s }, u"   "_s, true,
            u"range"_s, 36, 25, {} },
        { "a zero width", {}, u"0"_s, true, {}, 0, 0, u"Type a length in inches or feet"_s },
        { "letters", {}, u"wide"_s, true, {}, 0, 0, u"Type a length in inches or feet"_s },
        { "no room on the wall", {}, {}, false, u"range"_s, 30, 25,
            u"No room left for that appliance on this wall"_s },
    };
    for (const DialogCase &test : cases) {
        SCOPED_TRACE(test.name);
        std::optional<std::tuple<QString, double, double>> asked;
        ApplianceDialog dialog(
            [&](const QString &kind, double width, double depth) -> std::optional<LayoutDocument> {
                asked = std::tuple(kind, width, depth);
                if (!test.fits)
                    return std::nullopt;
                return LayoutDocument(LayoutDocument::Fields {});
            });
        dialog.show();
        for (const QString &name : test.clicks)
            QTest::mouseClick(dialog.findChild<ui::Chip *>(name), Qt::LeftButton);
        // Set after the clicks, so typed text meets the chosen size. With 36 chosen and 27 typed
        // the request is 27 wide and keeps the chip's depth of 25; three spaces count as nothing
        // typed and leave 36.
        dialog.findChild<ui::TextField *>(u"layoutApplianceCustomWidth"_s)
            ->setText(test.customWidth);
        if (!test.customWidth.trimmed().isEmpty()) {
            for (ui::Chip *chip : dialog.findChildren<ui::Chip *>()) {
                if (chip->objectName().startsWith(u"layoutApplianceSize-"))
                    EXPECT_FALSE(chip->isChecked()) << "typed text leaves no size chosen";
            }
        }
        QTest::mouseClick(dialog.findChild<QWidget *>(u"layoutApplianceAdd"_s), Qt::LeftButton);
        auto *error = dialog.findChild<QLabel *>(u"layoutApplianceError"_s);
        // A hidden label counts as no error, whatever text it may still hold.
        EXPECT_EQ(error->isVisible() ? error->text() : QString(), test.error);
        // The dialog has a result exactly when no error is shown, which covers both the refused
        // input and the full wall.
        EXPECT_EQ(dialog.result().has_value(), test.error.isEmpty());
        if (test.kind.isEmpty()) {
            // A width that does not read is stopped before the callback, so there is no request to
            // compare.
            EXPECT_FALSE(asked);
            continue;
        }
        ASSERT_TRUE(asked);
        EXPECT_EQ(std::get<0>(*asked), test.kind);
        EXPECT_DOUBLE_EQ(std::get<1>(*asked), test.width);
        EXPECT_DOUBLE_EQ(std::get<2>(*asked), test.depth);
    }
}

} // namespace layouteditorpanelstest
