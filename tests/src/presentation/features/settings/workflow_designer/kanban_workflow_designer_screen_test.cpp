/*
 * Runs the designer screen against the backend: edits made by mouse and keys are checked both in
 * the widgets and in the stages read back through the API. The long first test is one chain in
 * which each step leaves the state the next one needs, so its order matters. The others cover a
 * refused save, the scrolling flow with its long press, the way in from the settings home, the two
 * panel layouts and the rendered languages. Handlers for menus and most dialogs are registered
 * before the action that opens them.
 */
#include "../home_row_click.h"
#include "designer_screen_fixture.h"

#include "presentation/features/settings/workflow_designer/designer/restore_stages_dialog.h"
#include "presentation/features/settings/workflow_designer/designer/stage_detail_panel.h"
#include "presentation/features/settings/workflow_designer/kanban_workflow_designer_screen.h"
#include "presentation/features/settings/workflow_designer/stages/reorder_stages_dialog.h"

#include "core/services/haptic_service.h"

#include "support/cut_labels.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/dialog.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/popup_menu.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace workflowdesignertest {

TEST_F(WorkflowDesignerTest, AStageIsEditedDeletedRestoredAndTheStagesReset)
{
    signInToBackend(true);
    // The ids are taken up front, while the slugs stay usable as keys: after the rename to
    // Drafting the stage is still found as "design".
    const QString lead = idOf("lead");
    const QString design = idOf("design");
    const QString quoted = idOf("quoted");
    const QString lost = idOf("lost");
    // This project first tries out the saved transitions, then keeps the quoted stage from being
    // deleted.
    const QString project = postedId(u"/projects"_s, Json { { "title", "Walnut pantry" } });
    KanbanWorkflowDesignerScreen *designer = openDesigner();

    // The first working stage is selected on entry.
    ASSERT_TRUE(waitUntil([&] { return designer->selectedStageId() == lead && panel(); }));
    selectOnFlow(design);

    // Renamed from the title row, and recoloured from its colour dialog.
    auto *name = panel()->findChild<ui::TextField *>(u"stageNameField"_s);
    name->lineEdit()->selectAll();
    QTest::keyClicks(name->lineEdit(), u"Drafting"_s);
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return stageOf("design")["name"] == "Drafting"; }));
    // Registered before the button is clicked, so the handler is already waiting when the colour
    // dialog shows.
    testsupport::whenShown<ui::Dialog>(
        [this](ui::Dialog *dialog) { click(dialog, u"stageColor_4CAF50"_s); });
    click(panel(), u"stageColorButton"_s);
    ASSERT_TRUE(waitUntil([&] { return stageOf("design")["color_hex"] == "#4CAF50"; }));

    // Properties: final clears cancelled, the limit is saved, then emptied to no limit.
    click(panel(), u"stagePropertiesCancelled"_s);
    // Cancelled is ticked first so that ticking final has something to clear; the two exclude each
    // other.
    click(panel(), u"stagePropertiesFinal"_s);
    EXPECT_FALSE(panel()->findChild<ui::Chip *>(u"stagePropertiesCancelled"_s)->isChecked());
    auto *wip = panel()->findChild<ui::TextField *>(u"stagePropertiesWip"_s);
    // The field drops what is not a digit: typing "3x" leaves "3", which is then stored as the
    // number 3.
    QTest::keyClicks(wip->lineEdit(), u"3x"_s);
    EXPECT_EQ(wip->text(), u"3"_s);
    click(panel(), u"stagePropertiesSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage updated"_s)) << notice().toStdString();
    Json stored = stageOf("design");
    EXPECT_EQ(stored["is_final"], true);
    EXPECT_EQ(stored["is_cancelled"], false);
    EXPECT_EQ(stored["wip_limit"], 3);
    ASSERT_TRUE(waitUntil([&] { return panel()->findChild<QWidget *>(u"stageHeaderBadge"_s); }));
    // An emptied limit is stored as JSON null, not as 0. The field found before the first save is
    // used again here, so this also relies on the panel keeping its widgets through a save.
    wip->lineEdit()->clear();
    click(panel(), u"stagePropertiesSave"_s);
    ASSERT_TRUE(waitUntil([&] { return stageOf("design")["wip_limit"].is_null(); }));

    // Two targets allowed: the board then refuses a move anywhere else.
    auto *transitions = panel()->findChild<ui::ExpansionTile *>(u"stagePanelTransitionsTile"_s);
    QTest::mouseClick(transitions->header(), Qt::LeftButton);
    // Clicks the entry of each active stage apart from design itself and the two targets to keep.
    // Inactive stages are passed over, and what stays allowed is quoted and lost, compared below
    // in that order.
    for (const Json &stage : stages()) {
        const QString id = QString::fromStdString(stage["id"].get<std::string>());
        if (id != design && id != quoted && id != lost && stage["is_active"] == true)
            click(panel(), u"stageTransition_"_s + id);
    }
    click(panel(), u"stageTransitionsSave"_s);
    // Looked at straight after the click with no wait between, while the request is still out. A
    // wait here could let the answer in, and the ring would be gone before it was checked.
    auto *saveTransitions = panel()->findChild<ui::Button *>(u"stageTransitionsSave"_s);
    EXPECT_FALSE(saveTransitions->isEnabled());
    EXPECT_TRUE(saveTransitions->findChild<ui::CircularProgress *>()->isVisible());
    ASSERT_TRUE(waitForNoticeContaining(u"Transitions updated"_s)) << notice().toStdString();
    EXPECT_EQ(stageOf("design")["allowed_transitions"],
        Json::array({ quoted.toStdString(), lost.toStdString() }));
    const auto client = container.read(apiClientProvider);
    // Entering design is allowed. From there approved is not among the two saved targets, so the
    // next request must throw, while the move to quoted goes through. That leaves design empty and
    // quoted with one project, as the two deletions below need.
    testsupport::awaitTask(
        client->patch(u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "design" } }));
    EXPECT_THROW(testsupport::awaitTask(client->patch(
                     u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "approved" } })),
        std::exception);
    testsupport::awaitTask(
        client->patch(u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "quoted" } }));

    // A stage holding a project is not deleted, with the stand-in's reason.
    selectOnFlow(quoted);
    confirm([this] { click(panel(), u"stageDetailDelete"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"still holds 1 project"_s)) << notice().toStdString();
    // A refused deletion leaves the stage selected; the successful one further down clears the
    // selection.
    EXPECT_EQ(designer->selectedStageId(), quoted);

    // An empty one is deleted, leaves the panel closed, and comes back from the trash.
    selectOnFlow(design);
    confirm([this] { click(panel(), u"stageDetailDelete"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage deleted"_s)) << notice().toStdString();
    EXPECT_TRUE(designer->selectedStageId().isEmpty());
    EXPECT_TRUE(idOf("design").isEmpty());
    testsupport::whenShown<RestoreStagesDialog>([this, design](RestoreStagesDialog *dialog) {
        click(dialog, u"restoreStage_"_s + design);
    });
    chooseInMenu(u"restore"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage restored"_s)) << notice().toStdString();
    // The restored stage has the id it had before the deletion, so it is the same stage and not a
    // new one under the old slug.
    EXPECT_EQ(idOf("design"), design);
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QWidget *>(u"restoreStagesEmpty"_s) != nullptr;
    })) << "the dialog stays open with nothing left to restore";
    // Closed by hand because the dialog stays up after its last entry is restored, and the next
    // steps click in the window behind it.
    window->findChild<RestoreStagesDialog *>()->reject();

    // A reset brings the default stages back and leaves nothing selected. The panel of the
    // stage just selected first takes in what it loads: a section that ends its loading while
    // the menu is open would close the menu.
    selectOnFlow(design);
    ASSERT_TRUE(waitUntil([this] {
        const QList<QWidget *> parts = panel()->findChildren<QWidget *>();
        return panel()->findChild<QWidget *>(u"autoActionsIntro"_s)
            && std::none_of(parts.cbegin(), parts.cend(),
                [](const QWidget *part) { return part->objectName().endsWith(u"Loading"_s); });
    }));
    chooseInMenu(u"reset"_s);
    // Waits until the active modal widget is the confirmation itself: the cast gives null for no
    // modal or for one of another type, so the wait goes on past both.
    ASSERT_TRUE(waitUntil(
        [] { return qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget()); }));
    QTest::mouseClick(qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget())
                          ->findChild<QAbstractButton *>(u"confirmationConfirm"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Stages reset to defaults"_s)) << notice().toStdString();
    EXPECT_TRUE(designer->selectedStageId().isEmpty());
    // The stage was still called Drafting when the reset ran, so this shows that a reset also
    // undoes renames and does not just add missing stages.
    EXPECT_EQ(stageOf("design")["name"], "Design");
    EXPECT_FALSE(panel());
}

TEST_F(WorkflowDesignerTest, ARefusedSaveKeepsTheEditsAndTheSaveButton)
{
    // Two edits go out in one save and only the limit is refused. Both must stay in the panel, and
    // the final flag, fine by itself, must not reach the backend either.
    signInToBackend(true);
    const QString design = idOf("design");
    openDesigner();
    selectOnFlow(design);
    click(panel(), u"stagePropertiesFinal"_s);
    auto *wip = panel()->findChild<ui::TextField *>(u"stagePropertiesWip"_s);
    QTest::keyClicks(wip->lineEdit(), u"250000"_s); // above what the stand-in takes
    click(panel(), u"stagePropertiesSave"_s);
    // While the save is out the ring stands in for the icon and the button takes no presses.
    auto *save = panel()->findChild<ui::Button *>(u"stagePropertiesSave"_s);
    auto *ring = save->findChild<ui::CircularProgress *>();
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(save->iconName().isEmpty());
    // The notice tells that the refusal has arrived; the button is waited for separately, as it
    // need not be enabled again at the same moment.
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    ASSERT_TRUE(waitUntil([save] { return save->isEnabled(); }));
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(ring->isVisible());
    // The icon's name was empty while the ring showed and must be back now, so the button returns
    // to its former look and not just to its enabled state.
    EXPECT_EQ(save->iconName(), u"save"_s);
    EXPECT_EQ(wip->text(), u"250000"_s);
    EXPECT_TRUE(panel()->findChild<ui::Chip *>(u"stagePropertiesFinal"_s)->isChecked());
    EXPECT_EQ(stageOf("design")["is_final"], false);
}

TEST_F(WorkflowDesignerTest, TheFlowGlidesToItsArrowsAndALongPressClicksBeforeReordering)
{
    signInToBackend(true);
    QList<HapticImpact> impacts;
    HapticService::setFacility([&impacts](HapticImpact impact) { impacts.append(impact); });
    // The recorder refers to a list local to this test while the facility is set for the whole
    // process. The guard takes it out on every way out, a failed assertion included, so no later
    // test calls into a dead list.
    const auto uninstall = qScopeGuard([] { HapticService::setFacility({}); });
    // Narrow enough for the chain of stages to overflow, without which there is nothing to scroll
    // and no arrow to press.
    openDesigner(QSize(800, 800));
    QScrollArea *chain = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return chain = window->findChild<QScrollArea *>(u"stageFlowChain"_s); }));
    QScrollBar *bar = chain->horizontalScrollBar();
    // The arrow scrolls by what the laid-out chain allows: wait until it is laid out.
    QWidget *right = window->findChild<QWidget *>(u"stageFlowScrollRight"_s);
    ASSERT_TRUE(
        waitUntil([&] { return bar->maximum() > 0 && right && right->isVisibleTo(window); }));
    click(window, u"stageFlowScrollRight"_s);
    EXPECT_EQ(bar->value(), 0) << "the chain glides rather than jumps";
    // One press moves the chain by 200 pixels, or to its end when less is left: a range of 150
    // would stop at 150, a range of 900 at 200.
    const int first = std::min(200, bar->maximum());
    ASSERT_TRUE(waitUntil([&] { return bar->value() == first; })) << bar->value();
    click(window, u"stageFlowScrollLeft"_s);
    ASSERT_TRUE(waitUntil([&] { return bar->value() == 0; })) << bar->value();

    bool reordering = false;
    // Has to be registered before the press, since the dialog comes up while the button is still
    // held. It is rejected at once, so the order of the stages stays as it was.
    testsupport::whenShown<ReorderStagesDialog>([&reordering](ReorderStagesDialog *dialog) {
        reordering = true;
        dialog->reject();
    });
    QWidget *node = window->findChild<QWidget *>(u"stageNode_"_s + idOf("design"));
    ASSERT_NE(node, nullptr);
    // Press and release are sent apart, with the wait for the dialog between them, because a plain
    // click would let go before the long press is recognised.
    QTest::mousePress(node, Qt::LeftButton, {}, node->rect().center());
    ASSERT_TRUE(waitUntil([&] { return reordering; }));
    QTest::mouseRelease(node, Qt::LeftButton, {}, node->rect().center());
    // The lists are compared whole, so a second impact or one of another strength fails as well.
    EXPECT_EQ(impacts, QList<HapticImpact> { HapticImpact::light });
}

TEST_F(WorkflowDesignerTest, TheSettingsHomeTileOpensTheDesigner)
{
    signInToBackend(true);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
    settingstest::clickHomeRow(window, u"Workflow Designer"_s);
    // Waiting for the panel too shows that a stage is selected on entry by this way in, not only
    // when the route is opened directly.
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<KanbanWorkflowDesignerScreen *>() != nullptr && panel();
    })) << location().toStdString();
    EXPECT_EQ(location(), routeids::workflowDesigner.path.toString());
}

// The width is that of the window, not of the body inside it; beside tells whether the panel is
// expected next to the flow rather than in a sheet.
struct LayoutCase {
    int width;
    bool beside;
};

class DesignerBodies : public WorkflowDesignerTest,
                       public testing::WithParamInterface<LayoutCase> { };

TEST_P(DesignerBodies, ThePanelStandsBesideTheFlowOnlyWhenTheBodyIsWide)
{
    signInToBackend(true);
    KanbanWorkflowDesignerScreen *designer = openDesigner(QSize(GetParam().width, 800));
    auto *body = window->findChild<QWidget *>(u"workflowDesignerArea"_s);
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr; }));
    // The panel's parent tells the layout: the content area when it stands beside the flow,
    // another widget when it does not. The sheet must exist in exactly the second case.
    const bool beside = panel()->parentWidget()->objectName() == u"workflowDesignerContent"_s;
    EXPECT_EQ(beside, GetParam().beside) << "body " << body->width();
    EXPECT_EQ(window->findChild<QWidget *>(u"stageDetailSheet"_s) != nullptr, !GetParam().beside);
    // An empty id clears the selection, which has to take the panel away in both layouts.
    designer->selectStage({});
    ASSERT_TRUE(waitUntil([&] { return panel() == nullptr; }));
}

// One width on each side of the switch; the exact width at which the layout changes is not pinned
// down here.
INSTANTIATE_TEST_SUITE_P(WorkflowDesigner, DesignerBodies,
    testing::Values(LayoutCase { 800, false }, LayoutCase { 1280, true }));

TEST_F(WorkflowDesignerTest, RendersInThreeLanguagesWideAndNarrow)
{
    signInToBackend(true);
    const auto client = container.read(apiClientProvider);
    // A deleted stage gives the restore dialog an entry to show in its pictures. Design gets a
    // limit, is hidden from the board and has a single target, so its panel is drawn with settings
    // filled in.
    testsupport::awaitTask(client->deleteRequest(u"/kanban-stages/"_s + idOf("production")));
    testsupport::awaitTask(client->patch(u"/kanban-stages/"_s + idOf("design"),
        Json { { "wip_limit", 4 }, { "is_visible_on_board", false },
            { "allowed_transitions", Json::array({ idOf("quoted").toStdString() }) } }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // Only the language part goes into the picture's name: pt_BR gives "pt".
        const QString language = locale.name().left(2);
        for (const QSize size : { QSize(1280, 720), QSize(800, 720) }) {
            openDesigner(size, locale);
            selectOnFlow(idOf("design"));
            testsupport::finishAnimations(*window);
            render(u"workflow-designer-"_s + language + u"-"_s + QString::number(size.width()));
            EXPECT_EQ(testsupport::cutLabels(window.data()), QStringList())
                << language.toStdString() << " " << size.width();
        }
        // Every section of the panel open, then the dialogs it and the screen open.
        for (auto *tile : panel()->findChildren<ui::ExpansionTile *>())
            tile->setExpanded(true);
        // This part comes after the loop over sizes, so it draws the panel of the last screen
        // opened, the one 800 wide, once per language.
        testsupport::finishAnimations(*window);
        render(u"workflow-designer-panel-"_s + language, panel());
        testsupport::whenShown<ui::Dialog>([this, language](ui::Dialog *dialog) {
            testsupport::finishAnimations(*dialog);
            render(u"workflow-designer-colour-"_s + language, dialog);
            dialog->reject();
        });
        click(panel(), u"stageColorButton"_s);
        // The colour dialog has to be gone before the restore dialog is opened, or the next clicks
        // would meet a window blocked by a modal.
        ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
        testsupport::whenShown<RestoreStagesDialog>([this, language](RestoreStagesDialog *dialog) {
            // The entries arrive after the dialog shows. Any name starting with restoreStage_ will
            // do, as the picture only needs a filled list.
            ASSERT_TRUE(waitUntil([dialog] {
                return !dialog->findChildren<QWidget *>(QRegularExpression(u"^restoreStage_"_s))
                            .isEmpty();
            }));
            testsupport::finishAnimations(*dialog);
            render(u"workflow-designer-restore-"_s + language, dialog);
            dialog->reject();
        });
        chooseInMenu(u"restore"_s);
        ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    }
}

} // namespace workflowdesignertest
