/*
 * Drives the kitchen layout editor through its real window: opens it by route, sends clicks and
 * keys to its widgets, then checks the LayoutEditorState behind the screen and the document in the
 * store. Dialogs and sheets are answered by handlers registered before the click or route change
 * that opens them. Edits travel from widget to state, and from there to the store by autosave, by
 * the save button or on leaving. A conflict is staged by storing the same project from a second
 * session with storeElsewhere(). Several tests also render pictures for viewing.
 */
#include "layout_editor_fixture.h"

#include "features/layout/domain/layout_planner.h"
#include "features/layout/drawing/elevation_geometry.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_price_notice.h"
#include "presentation/features/layout/editor/elevation_canvas.h"
#include "presentation/features/layout/editor/layout_editor_screen.h"
#include "presentation/features/layout/editor/opening_dialog.h"
#include "presentation/features/layout/editor/wall_length_dialog.h"

#include "support/cut_labels.h"
#include "support/when_shown.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;
using layout::LayoutDocument;
using testsupport::waitUntil;
using testsupport::whenShown;

namespace layouteditorscreentest {

// Adds the gestures these tests share to the fixture: shortcuts, the L template, box drags and the
// answer to a failed save on leaving. Each test opens its own editor first, since the helpers work
// on the page and window that are current.
class LayoutEditorScreenTest : public layouteditorfixture::LayoutEditorTest {
protected:
    // A key pressed where the focus is, inside the editor.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A dialog that closed leaves the offscreen window inactive.
        QApplication::setActiveWindow(window);
        // The current page must be the layout editor here, because the result of the cast is used
        // without a check.
        auto *screen = qobject_cast<LayoutEditorScreen *>(appRouter->currentPage());
        // Focus already inside the editor is left alone, so a key reaches the widget a user would
        // be typing in. Only focus elsewhere, or none at all, is moved to the screen.
        if (!QApplication::focusWidget() || !screen->isAncestorOf(QApplication::focusWidget()))
            screen->setFocus();
        // setFocus() may give no focus widget when the window is not active, so the screen itself
        // is the fallback target.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : screen;
        QTest::keyClick(target, key, modifiers);
    }

    // Answers the choice that follows a failed save on leaving, once it shows.
    static void whenChoiceShown(std::function<void(QWidget *)> answer)
    {
        // The timer has no parent and frees itself once it has answered, so it outlives this call.
        // Register it before the route change: go() runs the choice to its end before it returns,
        // and code after it would come too late.
        auto *poll = new QTimer;
        poll->setInterval(30);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == u"layoutLeaveFailed" && top->isVisible()) {
                    // Stopped before the answer runs, because the answer can enter an event loop
                    // of its own and a further tick there would answer a second time.
                    poll->deleteLater();
                    poll->stop();
                    answer(top);
                    return;
                }
            }
        });
        poll->start();
    }

    QWidget *shownBody() const
    {
        // The object name of the current page tells which state the body is in, such as
        // layoutEditing or layoutLoadError.
        return window->findChild<QStackedWidget *>(u"layoutBody"_s)->currentWidget();
    }

    // Draws the L template with walls typed in feet and inches.
    void drawL(LayoutEditorScreen *screen)
    {
        // Needs an empty plan, as the shape chip clicked below belongs to it. A failed ASSERT in
        // here only returns from this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop their own test too.
        layouteditorfixture::whenTemplatesShown([](TemplatesSheet *sheet) {
            sheet->window()->grab().save(QDir(testsupport::renderFolder())
                                             .absoluteFilePath(u"layout-templates-sheet.png"_s));
            // The two lengths cover both notations: 12' 6" is 12 × 12 + 6 = 150 in, and 9' 10 1/2
            // without the inch mark is 9 × 12 + 10.5 = 118.5 in.
            sheet->fields().at(0)->setText(u"12' 6\""_s);
            sheet->fields().at(1)->setText(u"9' 10 1/2"_s);
            QTest::mouseClick(sheet->findChild<QWidget *>(u"tpl-create"_s), Qt::LeftButton);
        });
        auto *shape = find<ui::Chip>("layoutEmptyShapel10x10");
        ASSERT_TRUE(shape);
        QTest::mouseClick(shape, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return screen->state().doc().walls().size() == 2; }));
    }

    // Presses on the box and drags it by `byIn` inches along the wall, in steps.
    static void dragBox(ElevationCanvas *canvas, const LayoutEditorState &state, const QString &id,
        double toIn, bool release = true)
    {
        // toIn is the wanted left edge of the box, measured from the start of the wall, not a
        // distance to travel. Box and geometry are read once before the press, so the path stays
        // fixed while the box moves under it.
        const layout::BoxPlacement box = layout::findPlacement(state.doc(), id);
        const layout::ElevationGeometry geometry(state.doc().wall(box.wallId), canvas->size());
        const QPointF from = geometry.rect(box).center();
        // The pointer holds the box by its centre, so half the width is added: a 24 in box meant
        // to start at 50 in is dragged to 62 in. The height stays that of the box's own centre.
        const QPointF to = geometry.at(toIn + box.widthIn / 2, box.bottomIn + box.heightIn / 2);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 6; ++step) {
            const QPointF at = from + (to - from) * step / 6.0;
            // Built by hand so that the move carries the left button as held while no button
            // changes, which is how Qt reports a drag. The sixth step lands exactly on the target.
            QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
        }
        // Without the release the drag stays open, so a test can read the blocked marker; that
        // test must then release the button itself.
        if (release)
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, to.toPoint());
    }
};

TEST_F(LayoutEditorScreenTest, AKitchenIsDrawnDraggedUndoneAndAutosavedAsShown)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    EXPECT_EQ(shownBody()->objectName(), u"layoutEditing"_s);
    LayoutEditorState &state = screen->state();
    ASSERT_NO_FATAL_FAILURE(drawL(screen));
    EXPECT_DOUBLE_EQ(state.doc().walls().at(0).lengthIn, 150);
    EXPECT_DOUBLE_EQ(state.doc().walls().at(1).lengthIn, 118.5);
    render(u"layout-editor-l"_s);

    // The first base box of the first wall, dragged into its neighbour, then onto free floor.
    state.selectArea(state.doc().walls().at(0).id);
    QList<layout::BoxPlacement> bases;
    // The document without fillers is kept while its boxes are read.
    const layout::LayoutDocument unfilled = layout::LayoutPlanner::withoutFillers(state.doc());
    for (const layout::BoxPlacement &box : unfilled.placements()) {
        if (box.wallId == state.doc().walls().at(0).id && box.kind == u"base")
            bases.append(box);
    }
    // The neighbour is read at size() - 2, so fewer than two base boxes would index out of range.
    ASSERT_GE(bases.size(), 2);
    std::ranges::sort(bases, {}, &layout::BoxPlacement::xIn);
    // After the sort by xIn this is the base box farthest along the wall; it is dragged back onto
    // the left edge of the one before it.
    const layout::BoxPlacement last = bases.last();
    auto *canvas = screen->findChild<ElevationCanvas *>(u"layoutElevation"_s);
    ASSERT_TRUE(canvas && canvas->isVisible());
    // The button stays down, because blockedX() is checked and drawn in the middle of the drag.
    dragBox(canvas, state, last.id, bases.at(bases.size() - 2).xIn, false);
    EXPECT_TRUE(state.blockedX().has_value()) << "the blocked marker shows";
    render(u"layout-editor-blocked"_s);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->rect().center());
    EXPECT_DOUBLE_EQ(layout::findPlacement(state.doc(), last.id).xIn, last.xIn)
        << "the refused move leaves the box where it was";

    const LayoutDocument beforeUndo = state.doc();
    // A single undo reaches the empty drawing, which also shows that the refused drag left no undo
    // step of its own.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state.doc().walls().isEmpty()) << "undo takes back the template";
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state.doc().encoded(), beforeUndo.encoded());

    ASSERT_TRUE(afterAutosaveDelay([&] { return !state.dirty(); }));
    EXPECT_EQ(stored()->encoded(), state.doc().encoded());
}

TEST_F(LayoutEditorScreenTest, ASaveInBetweenShowsTheConflictAndKeepsTheEditsUnsaved)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    ASSERT_NO_FATAL_FAILURE(drawL(screen));
    ASSERT_TRUE(afterAutosaveDelay([&] { return !state.dirty(); }));
    // The stored version moves on while the editor still holds the one it saved last, so its next
    // save is a conflict even though the drawing is the same.
    storeElsewhere(state.outgoing()); // a second session saves in between

    // Taken from the document without fillers, so the box to delete is not a filler.
    const layout::BoxPlacement box
        = layout::LayoutPlanner::withoutFillers(state.doc()).placements().first();
    state.selectArea(box.wallId);
    state.selectBox(box.id);
    press(Qt::Key_Delete);
    EXPECT_TRUE(state.dirty());
    ASSERT_TRUE(afterAutosaveDelay([&] { return notice().startsWith(u"Someone else saved"_s); }));
    EXPECT_TRUE(state.dirty());
}

TEST_F(LayoutEditorScreenTest, ASaveRefusedFromTheButtonIsToldAndKeepsTheEdits)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    ASSERT_NO_FATAL_FAILURE(drawL(screen));
    ASSERT_TRUE(afterAutosaveDelay([&] { return !state.dirty(); }));
    storeElsewhere(state.outgoing());
    // Without a wall id, editWall() adds a wall. The editor now has three and the store two, which
    // is what the last check tells apart.
    state.editWall(std::nullopt, 96);
    const LayoutDocument edited = state.doc();

    QTest::mouseClick(find<QWidget>("layoutSave"), Qt::LeftButton);
    // The backend's own words for the refusal, in the one failure text.
    ASSERT_TRUE(
        waitUntil([&] { return notice() == u"Someone else saved this layout in between."_s; }));
    EXPECT_TRUE(state.dirty());
    EXPECT_EQ(state.doc().encoded(), edited.encoded());
    EXPECT_EQ(stored()->walls().size(), 2) << "the other session's drawing stays stored";
}

TEST_F(LayoutEditorScreenTest, AFailedLoadShowsItsRetryAndTakesNoEdits)
{
    LayoutEditorScreen *screen = openEditor(u"424242"_s);
    ASSERT_TRUE(screen);
    EXPECT_EQ(shownBody()->objectName(), u"layoutLoadError"_s);
    press(Qt::Key_Z, Qt::ControlModifier);
    // Called on the state directly, past the widgets, so the refusal has to hold in the state
    // itself and not just in what the screen shows.
    screen->state().editWall(std::nullopt, 120);
    EXPECT_FALSE(screen->state().dirty());
    testsupport::awaitTask(screen->state().save()); // sends nothing
    EXPECT_FALSE(screen->state().dirty());
}

TEST_F(LayoutEditorScreenTest, AWallIsAddedWithItsDialogAndABadLengthIsRefused)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    bool refused = false;
    // One handler plays both attempts: the word is refused and the dialog stays open, then 10' 6"
    // (126 in) is accepted with Return. The visibility is noted in between, as the second attempt
    // closes the dialog.
    whenShown<WallLengthDialog>([&refused](WallLengthDialog *dialog) {
        dialog->field()->setText(u"twelve"_s);
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutWallSave"_s), Qt::LeftButton);
        refused = dialog->isVisible();
        dialog->field()->setText(u"10' 6\""_s);
        QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Return);
    });
    QTest::mouseClick(find<QWidget>("layoutEmptyAddWall"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->state().doc().walls().size() == 1; }));
    EXPECT_TRUE(refused);
    EXPECT_DOUBLE_EQ(screen->state().doc().walls().first().lengthIn, 126);
    // The new wall becomes the selected area without a further click.
    EXPECT_EQ(screen->state().areaId(), screen->state().doc().walls().first().id);
}

TEST_F(LayoutEditorScreenTest, LeavingWithUnsavedEditsWaitsForTheirSave)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    screen->state().editWall(std::nullopt, 132);
    ASSERT_TRUE(screen->state().dirty());
    // Leaves without waiting for the autosave delay. From here on only the store is read, not the
    // screen, which the router may have replaced.
    appRouter->go(u"/dashboard"_s);
    ASSERT_TRUE(waitUntil([&] { return stored().has_value(); }));
    EXPECT_DOUBLE_EQ(stored()->walls().first().lengthIn, 132);
}

TEST_F(LayoutEditorScreenTest, ABoxDraggedOntoADoorIsRefusedAndOntoFreeWallSnapped)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    state.editWall(std::nullopt, 120);
    state.place(item(state, u"B24"_s));
    // Placing a box selects it, so the optional holds its id.
    const QString box = *state.selectedId();

    whenShown<OpeningDialog>([](OpeningDialog *dialog) {
        dialog->grab().save(
            QDir(testsupport::renderFolder()).absoluteFilePath(u"layout-opening-dialog.png"_s));
        QTest::mouseClick(dialog->type(), Qt::LeftButton, {}, dialog->type()->itemRect(1).center());
        // The door starts at 4' = 48 in and is 32 in wide, so it takes the wall from 48 to 80 in.
        dialog->field(0)->setText(u"4'"_s);
        dialog->field(1)->setText(u"32"_s);
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutOpeningSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QWidget>("layoutAddOpening"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.doc().walls().first().openings.size() == 1; }));
    const layout::WallOpening opening = state.doc().walls().first().openings.first();
    EXPECT_TRUE(opening.isDoor());
    EXPECT_DOUBLE_EQ(opening.offsetIn, 48);
    EXPECT_DOUBLE_EQ(opening.widthIn, 32);
    ASSERT_TRUE(waitUntil([&] {
        auto *chip = window->findChild<QWidget *>(u"layoutOpening-"_s + opening.id);
        return chip && chip->isVisible();
    }));

    auto *canvas = screen->findChild<ElevationCanvas *>(u"layoutElevation"_s);
    // A 24 in box at 50 would cover 50 to 74 in, inside the door. To clear it from the left, its
    // left edge can be at 24 in at most.
    dragBox(canvas, state, box, 50, false);
    ASSERT_TRUE(state.blockedX().has_value()) << "the door takes the wall from the floor up";
    // The tolerance takes up the press, which is rounded to a whole pixel.
    EXPECT_NEAR(*state.blockedX(), 50, 0.5);
    EXPECT_TRUE(find<QLabel>("layoutDragStatus")->text().startsWith(u"Hits another box"_s));
    const double lastFit = layout::findPlacement(state.doc(), box).xIn;
    EXPECT_LE(lastFit + 24, 48) << "the box never stands in the door";
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->rect().center());
    EXPECT_DOUBLE_EQ(layout::findPlacement(state.doc(), box).xIn, lastFit)
        << "the drop keeps the last place where the box fitted";

    // 10.03 × 16 = 160.48, so the target lies off the grid on purpose. A position on the grid
    // gives a whole number, as 10 × 16 = 160.
    dragBox(canvas, state, box, 10.03);
    EXPECT_DOUBLE_EQ(std::fmod(layout::findPlacement(state.doc(), box).xIn * 16, 1), 0)
        << "on the 1/16 in grid";
    EXPECT_NEAR(layout::findPlacement(state.doc(), box).xIn, 10, 0.5);
    // The drag was sent as six moves, yet one undo returns the box to where it stood before the
    // press.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(layout::findPlacement(state.doc(), box).xIn, lastFit) << "one undo, one drag";
}

TEST_F(LayoutEditorScreenTest, AShapeInTheLocationOpensItsTemplateOnAnEmptyDrawing)
{
    QString title;
    layouteditorfixture::whenTemplatesShown([&title](TemplatesSheet *sheet) {
        // A sheet with another shape leaves the title empty, so the wait below runs out and the
        // test fails.
        title = sheet->shape() == layout::KitchenTemplate::galley ? u"galley"_s : QString();
        QTest::mouseClick(sheet->findChild<QWidget *>(u"tplCancel"_s), Qt::LeftButton);
    });
    open(u"/layout?projectId="_s + projectId + u"&shape=galley"_s);
    ASSERT_TRUE(waitUntil([&] { return !title.isEmpty(); }));
}

TEST_F(LayoutEditorScreenTest, ASaveThatFailsOnLeavingAsksAndTheUserStays)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    state.editWall(std::nullopt, 120);
    // The first save has to be finished before the second session stores its own, otherwise there
    // would be no older version for the edit to conflict with.
    ASSERT_NO_THROW(testsupport::awaitTask(state.save(true)));
    storeElsewhere(state.outgoing());
    state.editWall(std::nullopt, 96);

    // The save meets the other session's version; the user stays with the edits.
    QString asked;
    whenChoiceShown([&asked](QWidget *dialog) {
        // The texts are collected while the dialog is open, since it may be gone once it is
        // answered.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            asked += label->text() + u'\n';
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutLeaveStay"_s), Qt::LeftButton);
    });
    appRouter->go(u"/dashboard"_s);
    // Checked without waiting, because go() returns only after the choice has been answered.
    EXPECT_EQ(appRouter->currentPage(), screen) << "the user chose to stay";
    EXPECT_TRUE(state.dirty());

    EXPECT_TRUE(asked.contains(u"Someone else saved this layout"_s)) << asked.toStdString();

    // Leaving again asks again; leaving without the edits then goes.
    bool askedAgain = false;
    whenChoiceShown([&askedAgain](QWidget *dialog) {
        askedAgain = true;
        QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutLeaveDiscard"_s), Qt::LeftButton);
    });
    appRouter->go(u"/dashboard"_s);
    EXPECT_TRUE(askedAgain);
    // The pointer is only compared here, not followed, as the page it names may already be
    // deleted.
    EXPECT_TRUE(waitUntil([&] { return appRouter->currentPage() != screen; }));
}

// Where the bar's buttons take the room of its title, the title ends in an ellipsis and the whole
// of it stays in its tooltip.
TEST_F(LayoutEditorScreenTest, TheBarsTitleGivesWayToItsButtonsWithAnEllipsis)
{
    ASSERT_TRUE(openEditor(projectId, QSize(1280, 720), QLocale(u"pt_BR"_s)));
    auto *bar = find<QWidget>("layoutAppBar");
    ASSERT_TRUE(bar);
    // A bar whose buttons leave the title less room than its text.
    bar->setMaximumWidth(460);
    // The new width has to reach the labels before they are measured.
    testsupport::settleWindow(*window);
    EXPECT_EQ(testsupport::cutLabels(bar), QStringList());
    EXPECT_EQ(find<QLabel>("layoutTitle")->toolTip(), u"Layout da cozinha"_s);
}

// One picture setting: the interface language, the window width in pixels and a name. The name
// ends up in both the picture's file name and the test's name, so it must be unique and hold only
// letters, digits or underscores, as GoogleTest requires.
struct Look {
    const char *name;
    const char *language;
    int width;
};

// Joins the editor helpers with a Look parameter, so the same steps run once for each setting.
class LayoutEditorLooks : public LayoutEditorScreenTest,
                          public testing::WithParamInterface<Look> { };

TEST_P(LayoutEditorLooks, ReadsInEveryLanguageAndWidth)
{
    const Look &look = GetParam();
    LayoutEditorScreen *screen = openEditor(
        projectId, QSize(look.width, 720), QLocale(QString::fromLatin1(look.language)));
    ASSERT_TRUE(screen);
    ASSERT_NO_FATAL_FAILURE(drawL(screen));
    // Undone, the drawing shows the empty plan again, once the workspace has settled around it.
    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(screen->state().doc().walls().isEmpty());
    // The workspace's sidebar and the page's own animations end before each picture.
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"layout-editor-empty-"_s + QString::fromLatin1(look.name));
    // The starter line reads in the user's language, as the service names it in English.
    const auto *line = find<ui::Dropdown>("layoutLine");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->currentText(),
        texts::starterLineLabel(AppLocalizations(QLocale(QString::fromLatin1(look.language)))));
    // Redo brings back the same L drawing without going through the template sheet again.
    press(Qt::Key_Y, Qt::ControlModifier);
    LayoutEditorState &state = screen->state();
    state.selectArea(state.doc().walls().first().id);
    // The document without fillers is kept while its boxes are read.
    const layout::LayoutDocument unfilled = layout::LayoutPlanner::withoutFillers(state.doc());
    for (const layout::BoxPlacement &box : unfilled.placements()) {
        // The first box on the selected wall that is not an appliance is selected, so the second
        // picture shows the editor with a box chosen.
        if (box.wallId == state.areaId() && !box.appliance) {
            state.selectBox(box.id);
            break;
        }
    }
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"layout-editor-"_s + QString::fromLatin1(look.name));
}

// Three languages at two widths, 1280 and 900. The last argument names each case after its Look,
// so a failure reads as pt900 rather than as an index.
INSTANTIATE_TEST_SUITE_P(Looks, LayoutEditorLooks,
    testing::Values(Look { "en", "en", 1280 }, Look { "pt", "pt_BR", 1280 },
        Look { "es", "es", 1280 }, Look { "en900", "en", 900 }, Look { "pt900", "pt_BR", 900 },
        Look { "es900", "es", 900 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace layouteditorscreentest
