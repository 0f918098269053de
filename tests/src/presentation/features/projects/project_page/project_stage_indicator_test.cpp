/*
 * Checks the strip of stages on its own, without the project page or a backend. Each test calls
 * show(), which puts a made-up pipeline and project into the container in place of the real
 * providers and then builds the indicator in a plain window. Tests then inspect the cells' cursors
 * and tooltips, click them to open the information dialog, or scroll the strip and watch its
 * arrows.
 */
#include "presentation/features/projects/project_page/stage_strip/project_stage_indicator.h"
#include "presentation/features/projects/project_page/stage_strip/stage_strip_view.h"

#include "data/models/projects/project_details_bundle.h"
#include "l10n/localization_scope.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"

#include "state/container.h"
#include "support/wait.h"
#include "ui/dialog.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectstageindicatortest {

// Id, slug and name are the same text, so "s3" serves alike as the project's stage id, the ending
// of a cell's object name and the name in a tooltip.
KanbanStage stage(const QString &slug, qint64 order)
{
    KanbanStage made;
    made.id = slug;
    made.slug = slug;
    made.name = slug;
    made.sortOrder = order;
    made.isActive = true;
    return made;
}

/// Ten stages; the project stands in "s<current>", from which only the next stage may be taken.
/// s6 is the default stage, s9 the final one with a WIP limit of 5.
QList<KanbanStage> pipeline(int current)
{
    QList<KanbanStage> stages;
    for (int i = 0; i < 10; ++i)
        stages.append(stage(u"s"_s + QString::number(i), i));
    stages[6].isDefault = true;
    stages[9].isFinal = true;
    stages[9].wipLimit = 5;
    // Needs a stage after the current one, so current may be 8 at most. For 3 the list is just
    // "s4", and the other stages keep their default transitions.
    stages[current].allowedTransitions = QStringList { stages.at(current + 1).id };
    return stages;
}

class StageIndicator : public testing::Test {
protected:
    ProjectStageIndicator *show(int current, int width)
    {
        // Both overrides come before the indicator is built, so it finds this data on its first
        // read.
        container.overrideWithValue(kanbanStagesListProvider, pipeline(current));
        ProjectDetailsBundle bundle;
        bundle.project.id = u"p1"_s;
        bundle.project.kanbanStageId = u"s"_s + QString::number(current);
        container.overrideWithValue(projectDetailsBundleProvider(u"p1"_s), bundle);
        auto *indicator = new ProjectStageIndicator(container, u"p1"_s, {}, &window);
        // The window has no layout to stretch the indicator, so both are given the same size.
        window.resize(width, 400);
        indicator->resize(width, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(testsupport::waitUntil([&] { return cell(u"s0"_s) != nullptr; }));
        return indicator;
    }

    QWidget *cell(const QString &slug) const
    {
        return window.findChild<QWidget *>(u"stageCell_"_s + slug);
    }

    ui::Dialog *infoDialog() const
    {
        // The dialog is a window of its own over the page's.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ui::Dialog *>(top);
            if (dialog && dialog->objectName() == u"stageInfoDialog"_s && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // Keeps the order in which the dialog holds its lines, and the comparison with the expected
    // facts depends on it.
    QStringList factsOf(ui::Dialog *dialog) const
    {
        QStringList facts;
        for (QLabel *label : dialog->findChildren<QLabel *>(u"stageInfoText"_s))
            facts.append(label->text());
        return facts;
    }

    // Members are destroyed in reverse order, so the container has to stay declared before the
    // window: the indicator is a child of the window and must go while the container still lives.
    state::Container container;
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(StageIndicator, AForbiddenStageTellsWhatItIsWhenThereIsSomethingToTell)
{
    show(3, 1280);
    // The three cursors tell the cases apart with the project in s3: s4 may be taken, s6 may not,
    // and s3 is the current stage.
    EXPECT_EQ(cell(u"s4"_s)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(cell(u"s6"_s)->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(cell(u"s3"_s)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(cell(u"s6"_s)->toolTip(), u"Transition not allowed from \"s3\""_s);

    const struct {
        const char *slug;
        QStringList facts;
    } cases[]
        = { { "s9", { u"Final Stage"_s, u"WIP Limit: 5"_s } }, { "s6", { u"Default Stage"_s } } };
    for (const auto &c : cases) {
        QTest::mouseClick(cell(QString::fromLatin1(c.slug)), Qt::LeftButton);
        ui::Dialog *dialog = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] { return (dialog = infoDialog()) != nullptr; }))
            << c.slug;
        EXPECT_EQ(factsOf(dialog), c.facts) << c.slug;
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"stageInfoClose"_s), Qt::LeftButton);
        // The closed dialog has to be gone before the next click, or the next round could pick it
        // up as its own.
        ASSERT_TRUE(testsupport::waitUntil([&] { return infoDialog() == nullptr; }));
    }
    // A stage with nothing to tell answers nothing, nor does a passed one.
    QTest::mouseClick(cell(u"s7"_s), Qt::LeftButton);
    QTest::mouseClick(cell(u"s1"_s), Qt::LeftButton);
    // Lets pending work run, so a dialog that would open late is not missed by the check for none.
    testsupport::runQueuedWork();
    EXPECT_EQ(infoDialog(), nullptr);
}

TEST_F(StageIndicator, TheStripIsCentredOnTheCurrentStageOnceAndShowsItsArrows)
{
    // At 500 pixels the ten stages do not fit, so the strip has to scroll to reach s5.
    ProjectStageIndicator *indicator = show(5, 500);
    auto *view = indicator->findChild<StageStripView *>();
    ASSERT_NE(view, nullptr);
    QScrollBar *bar = view->area()->horizontalScrollBar();
    ASSERT_TRUE(testsupport::waitUntil([&] { return bar->value() > 0; }));
    // The current stage, with the bar that follows it, stands in the middle of the strip.
    const QWidget *current = cell(u"s5"_s);
    // Measured in the viewport's coordinates, which takes the scroll position into account. The
    // tolerance below leaves room for the bar that is centred along with the cell.
    const int middle = current->mapTo(view->area()->viewport(), current->rect().center()).x();
    EXPECT_NEAR(middle, view->area()->viewport()->width() / 2, 11);
    EXPECT_TRUE(view->leftArrowShown());
    EXPECT_TRUE(view->rightArrowShown());
    // Bars stand only between stages, so ten stages have nine.
    EXPECT_EQ(window.findChildren<QWidget *>(u"stageConnector"_s).size(), 9);

    // At either end the arrow pointing beyond it disappears, and the opposite one stays.
    bar->setValue(bar->maximum());
    EXPECT_TRUE(view->leftArrowShown());
    EXPECT_FALSE(view->rightArrowShown());
    bar->setValue(0);
    EXPECT_FALSE(view->leftArrowShown());
    EXPECT_TRUE(view->rightArrowShown());
}

TEST_F(StageIndicator, AStripThatFitsShowsNoArrow)
{
    ProjectStageIndicator *indicator = show(0, 1400);
    auto *view = indicator->findChild<StageStripView *>();
    ASSERT_NE(view, nullptr);
    // Pending layout work has to finish first, as arrows that were merely not shown yet would also
    // pass.
    testsupport::runQueuedWork();
    EXPECT_FALSE(view->leftArrowShown());
    EXPECT_FALSE(view->rightArrowShown());
}

} // namespace projectstageindicatortest
