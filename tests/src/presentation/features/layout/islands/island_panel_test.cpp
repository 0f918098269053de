/*
 * Works the island panel of the editor screen with real clicks and checks the document and
 * selection behind it. A click on the panel changes the document in the editor state, the cards
 * are built anew from it, and the tests read the runs back from the state. Cards are named by the
 * position of their run, so a name can belong to another run after a deletion. Old widgets wait
 * for deferred deletion, which has to be flushed before a search by name. The file also checks how
 * typed lengths are read and renders the panel in several languages.
 */
#include "../editor/layout_editor_fixture.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/shop_units.h"
#include "presentation/features/layout/islands/island_run_dialog.h"

#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using layout::FreestandingRun;
using layout::LayoutDocument;
using testsupport::waitUntil;
using testsupport::whenShown;

namespace islandpaneltest {

// The typed text is UTF-8, as one case holds a double prime, and the expected length is in inches.
struct TypedLength {
    const char *name;
    const char *typed;
    double read;
};

class IslandRunLength : public testing::TestWithParam<TypedLength> { };

// The old value is 12, so a result of 0 shows that a zero was read and a result of 12 that the
// text was no length.
TEST_P(IslandRunLength, ReadsZeroFormsAsZeroAndKeepsTheOldValueForNoLength)
{
    const TypedLength &c = GetParam();
    EXPECT_DOUBLE_EQ(readRunLength(QString::fromUtf8(c.typed), 12, {}), c.read);
}

// Zero has to work in each form, with a decimal comma, an inch mark or a unit, because a zero has
// a meaning of its own for the back depth. Feet and inches add up: 2 × 12 + 6 is 30.
INSTANTIATE_TEST_SUITE_P(Typed, IslandRunLength,
    testing::Values(TypedLength { "zero", "0", 0 }, TypedLength { "zeroWithComma", "0,0", 0 },
        TypedLength { "zerosWithInchMark", " 00.00″ ", 0 },
        TypedLength { "zeroCentimetres", "0 cm", 0 }, TypedLength { "inches", "36", 36 },
        TypedLength { "feetAndInches", "2' 6\"", 30 }, TypedLength { "letters", "deep", 12 }),
    [](const auto &info) { return std::string(info.param.name); });

/// The editor of a project with two 12 ft walls, opened through the routes.
class IslandPanelTest : public layouteditorfixture::LayoutEditorTest {
protected:
    // The base set-up must run first, as the screen is opened on what it prepares. A failed
    // assertion here keeps the test body from running with a null screen.
    void SetUp() override
    {
        LayoutEditorTest::SetUp();
        screen = openEditor(projectId);
        ASSERT_TRUE(screen);
    }

    LayoutEditorState &state() const { return screen->state(); }

    // An assertion in a helper leaves just the helper, so the tests call this inside
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void drawTwoWalls()
    {
        state().editWall(std::nullopt, 144);
        state().editWall(std::nullopt, 144);
        ASSERT_EQ(state().doc().walls().size(), 2);
    }

    /// The control of that name as shown now, not one of an earlier build waiting to go.
    QWidget *control(const QString &name) const
    {
        // Deletes the widgets that were handed to deleteLater, which findChild would otherwise
        // still return.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *found = screen->findChild<QWidget *>(name);
        // A missing control fails the test but doesn't stop it, so callers can receive null.
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    void click(const QString &name) const
    {
        if (QWidget *target = control(name))
            QTest::mouseClick(target, Qt::LeftButton);
    }

    // The reference points into the document of the moment. Ask again after an edit instead of
    // keeping it.
    const FreestandingRun &run(qsizetype index) const { return state().doc().runs().at(index); }

    // No snack bar reads as an empty text, which is how the edit cases express that no message is
    // expected.
    QString snackText() const
    {
        const ui::SnackBar *bar = ui::SnackBar::current(screen);
        return bar ? bar->message() : QString();
    }

    /// Opens the first run's dialog, types into its fields and saves.
    void editFirstRun(const QList<std::pair<QString, QString>> &typed)
    {
        // The action is set up before the click that opens the dialog, so it is ready when the
        // dialog shows. It holds its own copy of the typed texts.
        whenShown<IslandRunDialog>([typed](IslandRunDialog *dialog) {
            for (const auto &[key, text] : typed)
                dialog->findChild<ui::TextField *>(u"layout-run-field-"_s + key)->setText(text);
            QTest::mouseClick(dialog->findChild<QWidget *>(u"layoutRunSave"_s), Qt::LeftButton);
        });
        click(u"layout-run-0-edit"_s);
    }

    LayoutEditorScreen *screen = nullptr;
};

TEST_F(IslandPanelTest, WithoutWallsNothingCanBeAddedAndNoCardShows)
{
    EXPECT_FALSE(control(u"layout-add-island"_s)->isEnabled());
    EXPECT_FALSE(control(u"layout-add-peninsula"_s)->isEnabled());
    // The absent card is looked up directly, since control() would report a missing widget as a
    // failure.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen->findChild<QWidget *>(u"layout-run-0"_s));
    EXPECT_FALSE(control(u"layoutIslandDragHint"_s)->isVisible());
}

// Each added run becomes the selected area through its work side. The third step depends on this:
// a run side is selected and not a wall, so the new peninsula has no selected wall to join and
// takes the last one.
TEST_F(IslandPanelTest, AnAddedRunTakesItsKitchenSideAndAPeninsulaJoinsTheLastWall)
{
    ASSERT_NO_FATAL_FAILURE(drawTwoWalls());
    click(u"layout-add-peninsula"_s);
    ASSERT_EQ(state().doc().runs().size(), 1);
    EXPECT_FALSE(control(u"layoutIslandDragHint"_s)->isVisible())
        << "a peninsula alone cannot be dragged";
    EXPECT_EQ(state().areaId(), run(0).sideId(layout::RunSide::work));

    click(u"layout-add-island"_s);
    ASSERT_EQ(state().doc().runs().size(), 2);
    EXPECT_EQ(state().areaId(), run(1).sideId(layout::RunSide::work));
    EXPECT_TRUE(control(u"layoutIslandDragHint"_s)->isVisible());
    auto *title = control(u"layout-run-1"_s)->findChild<QLabel *>(u"layoutRunTitle"_s);
    // The new island is 72 inches long, shown as 6 feet, and 24 deep.
    EXPECT_EQ(title->text(), u"Island · 6′ × 24″"_s);

    click(u"layout-add-peninsula"_s);
    ASSERT_EQ(state().doc().runs().size(), 3);
    EXPECT_EQ(run(2).wallId, state().doc().walls().last().id)
        << "with a run side selected, the peninsula joins the last wall";
    QWidget *seat = control(u"layout-run-1-seat"_s);
    // The card has just been built, so the button may need a moment before it can take a click.
    EXPECT_TRUE(waitUntil([seat] { return seat->isVisible(); }));
    click(u"layout-run-1-seat"_s);
    EXPECT_EQ(state().areaId(), run(1).sideId(layout::RunSide::seat));
    auto *side = screen->findChild<QScrollArea *>(u"layoutSideColumn"_s);
    ASSERT_TRUE(side);
    // Positions must be final before scrolling, or the column would scroll to where the card used
    // to be.
    testsupport::settleLayouts();
    side->ensureWidgetVisible(control(u"layout-run-2"_s));
    render(u"layout-islands-panel"_s);
}

// Each click adds 90 degrees, so three give 270 and the fourth must give 0 and not 360.
TEST_F(IslandPanelTest, RotatingAQuarterTurnPastThreeQuartersComesBackToZero)
{
    ASSERT_NO_FATAL_FAILURE(drawTwoWalls());
    click(u"layout-add-island"_s);
    for (int turn = 0; turn < 3; ++turn)
        click(u"layout-run-0-rotate"_s);
    ASSERT_EQ(run(0).rotation, 270);
    click(u"layout-run-0-rotate"_s);
    EXPECT_EQ(run(0).rotation, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen->findChild<QWidget *>(u"layout-run-1-rotate"_s));
}

// Both clicks go to the card at position 0. After the first deletion the second run moves up to
// that position, while the selection, kept by id, still points at it. The second click deletes the
// selected run, and the selection falls back to the first wall.
TEST_F(IslandPanelTest, DeletingTheSelectedRunSelectsTheFirstWallAndAnotherKeepsTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(drawTwoWalls());
    click(u"layout-add-island"_s);
    click(u"layout-add-island"_s);
    const QString kept = run(1).sideId(layout::RunSide::work);
    ASSERT_EQ(state().areaId(), kept);
    click(u"layout-run-0-delete"_s);
    EXPECT_EQ(state().areaId(), kept);
    click(u"layout-run-0-delete"_s);
    EXPECT_TRUE(state().doc().runs().isEmpty());
    EXPECT_EQ(state().areaId(), state().doc().walls().first().id);
}

// The three sizes are those of the run after saving, in inches, also where a field was left alone.
struct RunEdit {
    const char *name;
    QList<std::pair<QString, QString>> typed;
    double lengthIn;
    double depthIn;
    double backDepthIn;
    const char *snack; // empty: no message
};

class IslandRunEdit : public IslandPanelTest, public testing::WithParamInterface<RunEdit> { };

// The run gets a back depth of 12 first, so that removing it and keeping it give different
// results.
TEST_P(IslandRunEdit, SavesWhatReadsAsALengthAndRefusesAZeroSize)
{
    const RunEdit &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(drawTwoWalls());
    click(u"layout-add-island"_s);
    state().set(layout::updateRun(
        state().planner(), state().doc(), run(0).copyWith({ .backDepthIn = 12 })));
    ASSERT_DOUBLE_EQ(run(0).backDepthIn, 12);
    editFirstRun(c.typed);
    EXPECT_DOUBLE_EQ(run(0).lengthIn, c.lengthIn);
    EXPECT_DOUBLE_EQ(run(0).depthIn, c.depthIn);
    EXPECT_DOUBLE_EQ(run(0).backDepthIn, c.backDepthIn);
    EXPECT_EQ(snackText(), QString::fromUtf8(c.snack));
}

// A zero back depth is a valid answer and takes the seating cabinets away, while a zero length is
// refused with a message and leaves 72. Text that is no length affects just its own field: the
// length stays 72 and the depth of 30 is still saved.
INSTANTIATE_TEST_SUITE_P(Fields, IslandRunEdit,
    testing::Values(RunEdit { "zeroBackDepthRemovesSeatingCabinets", { { u"back"_s, u"0,0"_s } },
                        72, 24, 0, "" },
        RunEdit { "zeroCentimetresToo", { { u"back"_s, u"0 cm"_s } }, 72, 24, 0, "" },
        RunEdit { "zeroLengthIsRefused", { { u"length"_s, u"0"_s } }, 72, 24, 12,
            "Type a length in inches or feet" },
        RunEdit { "lettersKeepTheirFieldAndTheOtherSaves",
            { { u"length"_s, u"long"_s }, { u"depth"_s, u"30"_s } }, 72, 30, 12, "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(IslandPanelTest, AnIslandTooCloseToAWallIsWarnedAndItsWarningSelectsTheWall)
{
    ASSERT_NO_FATAL_FAILURE(drawTwoWalls());
    click(u"layout-add-island"_s);
    // Moves the island 30 inches towards the wall, which leaves less than the 36 inch walkway. The
    // position is optional, so a run without one counts from 0.
    state().set(layout::updateRun(
        state().planner(), state().doc(), run(0).copyWith({ .yIn = run(0).yIn.value_or(0) - 30 })));
    const QList<layout::Clearance> warnings
        = layout::islandWarnings(state().planner(), state().doc());
    ASSERT_FALSE(warnings.isEmpty());
    auto *link = control(u"layoutIslandWarning0"_s);
    ASSERT_TRUE(link);
    EXPECT_TRUE(waitUntil([link] { return link->isVisible(); }));
    // The expected text is built from the first warning, so the button has to show the same
    // distance as the planner.
    const QString text = qobject_cast<ui::Button *>(link)->text();
    EXPECT_TRUE(text.startsWith(u"Island "_s
        + layout::formatInches(warnings.first().distanceIn, false, {}) + u" from Wall "_s))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(u": under the 36″ walkway"_s)) << text.toStdString();
    // Selects the island first, so that the wall can be selected afterwards only through the click
    // on the warning.
    state().selectArea(run(0).sideId(layout::RunSide::work));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(state().areaId(), warnings.first().wallId);
}

// The name also becomes part of the rendered image's name, so it must be unique among the looks.
struct PanelLook {
    const char *name;
    QLocale::Language language;
    int width;
};

class IslandPanelLooks : public layouteditorfixture::LayoutEditorTest,
                         public testing::WithParamInterface<PanelLook> { };

// Compares no texts; it builds the panel with an island and a peninsula and renders it for each
// language and width.
TEST_P(IslandPanelLooks, ReadsInEveryLanguageAndWidth)
{
    const PanelLook &c = GetParam();
    LayoutEditorScreen *screen = openEditor(projectId, QSize(c.width, 720), QLocale(c.language));
    ASSERT_TRUE(screen);
    screen->state().editWall(std::nullopt, 144);
    screen->state().editWall(std::nullopt, 144);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(screen->findChild<QWidget *>(u"layout-add-island"_s), Qt::LeftButton);
    QTest::mouseClick(screen->findChild<QWidget *>(u"layout-add-peninsula"_s), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *last = screen->findChild<QWidget *>(u"layout-run-1"_s);
    ASSERT_TRUE(last);
    testsupport::settleLayouts();
    // Looks for the visible scroll area that contains the last card and doesn't rely on its name,
    // then scrolls the card into view for the picture.
    for (auto *scroll : screen->findChildren<QScrollArea *>()) {
        if (scroll->isVisible() && scroll->widget() && scroll->widget()->isAncestorOf(last))
            scroll->ensureWidgetVisible(last);
    }
    render(u"layout-islands-"_s + QString::fromLatin1(c.name));
}

// Portuguese appears twice, so the same texts are also drawn in a window 800 wide.
INSTANTIATE_TEST_SUITE_P(Looks, IslandPanelLooks,
    testing::Values(PanelLook { "en", QLocale::English, 1280 },
        PanelLook { "pt", QLocale::Portuguese, 1280 }, PanelLook { "es", QLocale::Spanish, 1280 },
        PanelLook { "pt800", QLocale::Portuguese, 800 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace islandpaneltest
