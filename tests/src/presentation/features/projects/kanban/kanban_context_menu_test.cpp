/*
 * Checks where the context menu of a kanban card is placed, which entries it offers and what it
 * answers. The placement is a plain calculation, tested from a table without any widget. The other
 * tests open a real menu over a window through the fixture, whose callback records the answer for
 * the test to read.
 */
#include "presentation/common/projects/kanban_board/kanban_context_menu.h"

#include "l10n/localization_scope.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace kanbancontextmenutest {

// The top and bottom values are insets that the menu must stay clear of. The expected placement
// lists the left edge, the top edge and the greatest height.
struct PlacementCase {
    const char *name;
    QPoint pointer;
    QSize window;
    int top;
    int bottom;
    int targets;
    KanbanMenuPlacement expected;
};

class KanbanMenuPlacementTest : public testing::TestWithParam<PlacementCase> { };

TEST_P(KanbanMenuPlacementTest, KeepsTheMenuInsideTheWindow)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(
        kanbanContextMenuPlacement(c.pointer, c.window, c.top, c.bottom, c.targets), c.expected);
}

// The greatest height is the window's height less both insets and 32: 800 - 20 - 32 = 748 near the
// bottom. In the short window it is 400 - 30 - 32 = 338, less than the estimate of 560, so the top
// is 400 - 338 - 8 = 54. Near the right edge the left side moves back from 900 to 752.
INSTANTIATE_TEST_SUITE_P(Placement, KanbanMenuPlacementTest,
    testing::Values(
        PlacementCase { "atThePointer", { 100, 100 }, { 1000, 800 }, 0, 0, 2, { 100, 100, 768 } },
        PlacementCase {
            "nearTheRightEdge", { 900, 100 }, { 1000, 800 }, 0, 0, 0, { 752, 100, 768 } },
        // Ten targets estimate 560: the bottom sits 8 above the inset.
        PlacementCase { "nearTheBottom", { 100, 700 }, { 1000, 800 }, 0, 20, 10,
            { 100, 800 - 20 - 560 - 8, 748 } },
        // A short window: the menu is as high as the window allows, and scrolls.
        PlacementCase { "shortWindow", { 100, 300 }, { 1000, 400 }, 30, 0, 10, { 100, 54, 338 } }),
    [](const auto &info) { return std::string(info.param.name); });

KanbanStage stage(const QString &id, const QString &slug, const QString &name)
{
    KanbanStage s;
    s.id = id;
    s.slug = slug;
    s.name = name;
    return s;
}

class KanbanContextMenuTest : public testing::Test {
protected:
    // The localization scope is attached to the window before the menu opens, so that the menu
    // finds its language. The callback writes into the fixture, which therefore has to outlive the
    // menu's answer.
    KanbanContextMenu *openMenu(int width, bool canDelete, const QList<KanbanStage> &targets)
    {
        window = std::make_unique<QWidget>();
        window->resize(width, 700);
        new LocalizationScope(window.get(), QLocale(QLocale::English, QLocale::UnitedStates));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        KanbanContextMenu *menu = KanbanContextMenu::show(canDelete, window.get(),
            window->mapToGlobal(QPoint(50, 50)), targets, [this](std::optional<QString> key) {
                answered = true;
                answer = std::move(key);
            });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return menu;
    }

    // Returns the entries in the order the child widgets are found. The prefix "kanbanMenu_" is 11
    // characters long, hence mid(11); the header "kanbanMenuMoveHeader" has no underscore there
    // and is left out.
    QStringList entryKeys(KanbanContextMenu *menu) const
    {
        QStringList keys;
        for (QWidget *child : menu->findChildren<QWidget *>())
            if (child->objectName().startsWith(u"kanbanMenu_"_s))
                keys << child->objectName().mid(11);
        return keys;
    }

    std::unique_ptr<QWidget> window;
    // Tells a menu closed without a choice from one that has not answered yet, since `answer` is
    // empty in both cases.
    bool answered = false;
    std::optional<QString> answer;
};

TEST_F(KanbanContextMenuTest, OffersTheEntriesTheCallerAllows)
{
    // The move entries are keyed by the id of the stage, "move_s2", and not by its slug or name.
    KanbanContextMenu *menu = openMenu(
        1000, true, { stage(u"s1"_s, u"lead"_s, u"Our leads"_s), stage(u"s2"_s, u"x"_s, u"X"_s) });
    EXPECT_EQ(entryKeys(menu),
        (QStringList { u"open"_s, u"open_tab"_s, u"move_s1"_s, u"move_s2"_s, u"delete"_s }));
    EXPECT_TRUE(menu->findChild<QLabel *>(u"kanbanMenuMoveHeader"_s));
    QTest::mouseClick(menu->findChild<QWidget *>(u"kanbanMenu_move_s2"_s), Qt::LeftButton);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer, u"move_s2"_s);
}

TEST_F(KanbanContextMenuTest, NarrowWindowWithoutTargetsOrPermission)
{
    // Neither opening in a tab, moving nor deleting is left; the header of the move section goes
    // with its entries.
    KanbanContextMenu *menu = openMenu(800, false, {});
    EXPECT_EQ(entryKeys(menu), QStringList { u"open"_s });
    EXPECT_FALSE(menu->findChild<QLabel *>(u"kanbanMenuMoveHeader"_s));
    menu->close();
}

TEST_F(KanbanContextMenuTest, AClickOutsideAnswersNothing)
{
    KanbanContextMenu *menu = openMenu(1000, true, {});
    // The point is in the menu's own coordinates: the menu widget covers the window, and the
    // visible panel near (50, 50) is far from it.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(900, 600));
    ASSERT_TRUE(answered);
    EXPECT_FALSE(answer);
}

TEST_F(KanbanContextMenuTest, TheBoardShowsUndimmedAroundThePanel)
{
    KanbanContextMenu *menu = openMenu(1000, true, {});
    menu->hide();
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0x90, 0x40));
    window->setPalette(palette);
    // The static show() of the menu takes arguments and hides the inherited one, so the base class
    // has to be named to show this same menu again.
    menu->QDialog::show();
    QApplication::processEvents();
    const QColor board = window->grab().toImage().pixelColor(QPoint(900, 600));
    ASSERT_EQ(board, QColor(0x20, 0x90, 0x40));
    const QColor around
        = menu->grab().toImage().pixelColor(QPoint(900, 600) * menu->devicePixelRatioF());
    EXPECT_EQ(around, board);
    menu->close();
}

} // namespace kanbancontextmenutest
