/*
 * Opens the editor and the 3D view on top of a project's page and checks the ways back, the undo
 * keys and the retry after a failed load. Pages are pushed onto the router, so leaving one has the
 * project's page to return to, and the tests compare the router's location to see where they are.
 * Key presses go through one helper that first puts the focus inside the page. Loading runs
 * asynchronously, so the editor tests wait for it before they act on the state.
 */
#include "layout_editor_fixture.h"

#include "core/navigation/push_page.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/shell/global_shortcuts.h"
#include "presentation/features/layout/three_d/layout_viewer_3d_screen.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;
using layout::LayoutDocument;
using testsupport::waitUntil;

namespace layouteditornavigationtest {

LayoutDocument oneWall(std::int64_t version = 1)
{
    // The single 120 in wall makes a loaded drawing distinguishable from an empty one.
    return LayoutDocument(
        { .walls = { layout::LayoutWall { .id = u"w1"_s, .lengthIn = 120 } }, .version = version });
}

// The editor and the 3D view as a designer reaches them: from the project's page, in a window
// with the application's global shortcuts.
class LayoutPagesNavigation : public layouteditorfixture::LayoutEditorTest {
protected:
    [[nodiscard]] QString projectPage() const
    {
        return locationOf(routeids::projectDetail, { { u"id", projectId } });
    }

    // Opens the project's page, then the kitchen page on top of it as its buttons do.
    QWidget *openFromProject(const QString &kitchenPage)
    {
        open(projectPage(), QLocale(QLocale::English), QSize(1280, 720));
        // Bound to the window that open() has just shown, so this has to come after it.
        bindGlobalShortcuts(
            window, globalShortcutActions([this] { return appRouter.get(); }, window));
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        pushPage(*appRouter, kitchenPage + u"?projectId="_s + projectId);
        // This waits for the route, not for the drawing; callers that need the document wait for
        // loading to end. The match is by prefix because the location goes on with the project id.
        EXPECT_TRUE(waitUntil([&] { return location().startsWith(kitchenPage); }));
        return appRouter->currentPage();
    }

    // A key pressed where the focus is, as the user presses it.
    void press(QWidget *page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(window);
        // Focus left outside the page, or nowhere, would send the key past the page's own
        // handling. A widget inside the page that already has the focus keeps it, so the key
        // travels up from there.
        if (!QApplication::focusWidget() || !page->isAncestorOf(QApplication::focusWidget()))
            page->setFocus();
        // The page itself takes the key when no widget got the focus.
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : page, key, modifiers);
    }

    [[nodiscard]] bool backOnTheProject() const
    {
        // Compares the whole location, so a kitchen page still on top does not pass. A timeout
        // gives false and leaves the failure message to the caller.
        return waitUntil([&] { return location() == projectPage(); });
    }
};

TEST_F(LayoutPagesNavigation, TheEditorIsLeftByItsBackButtonEscapeAndAltLeft)
{
    storeElsewhere(oneWall());
    struct Way {
        const char *name;
        std::function<void(QWidget *)> leave;
    };
    // Each entry takes the open page and tries to leave it. An ASSERT inside a lambda returns from
    // that lambda alone, which is why the loop calls it under ASSERT_NO_FATAL_FAILURE.
    const Way ways[] {
        { "back button",
            [](QWidget *page) {
                auto *back = page->findChild<ui::IconButton *>(u"layoutBack"_s);
                ASSERT_TRUE(back && back->isVisible());
                QTest::mouseClick(back, Qt::LeftButton);
            } },
        { "Esc with nothing selected", [this](QWidget *page) { press(page, Qt::Key_Escape); } },
        { "Alt+Left", [this](QWidget *page) { press(page, Qt::Key_Left, Qt::AltModifier); } },
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        // Every round starts again from the project's page, so one way of leaving cannot help the
        // next.
        auto *editor = qobject_cast<LayoutEditorScreen *>(openFromProject(u"/layout"_s));
        ASSERT_TRUE(editor);
        // Leaving waits for the load, so that the keys meet an editor that already has its
        // drawing.
        ASSERT_TRUE(waitUntil([&] { return !editor->state().loading(); }));
        ASSERT_NO_FATAL_FAILURE(way.leave(editor));
        EXPECT_TRUE(backOnTheProject()) << location().toStdString();
    }
}

TEST_F(LayoutPagesNavigation, EscapeFirstLetsGoOfTheSelectedBoxThenLeaves)
{
    auto *editor = qobject_cast<LayoutEditorScreen *>(openFromProject(u"/layout"_s));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(waitUntil([&] { return !editor->state().loading(); }));
    LayoutEditorState &state = editor->state();
    state.editWall(std::nullopt, 120);
    state.fillWalls();
    // Fillers are left out so that the box selected is a cabinet or an appliance.
    const auto boxes = layout::LayoutPlanner::withoutFillers(state.doc()).placements();
    ASSERT_FALSE(boxes.isEmpty());
    state.selectBox(boxes.first().id);
    press(editor, Qt::Key_Escape);
    EXPECT_FALSE(state.selectedId());
    // The first Escape is used up by the selection; the page may not close in the same press.
    EXPECT_TRUE(location().startsWith(u"/layout"_s));
    press(editor, Qt::Key_Escape);
    EXPECT_TRUE(backOnTheProject());
}

TEST_F(LayoutPagesNavigation, TheKitchenIn3dIsLeftByItsBackButtonEscapeAndAltLeft)
{
    storeElsewhere(oneWall());
    const std::function<void(QWidget *)> ways[] {
        [](QWidget *page) {
            auto *back = page->findChild<ui::IconButton *>(u"layoutViewer3dBack"_s);
            ASSERT_TRUE(back && back->isVisible());
            QTest::mouseClick(back, Qt::LeftButton);
        },
        [this](QWidget *page) { press(page, Qt::Key_Escape); },
        [this](QWidget *page) { press(page, Qt::Key_Left, Qt::AltModifier); },
    };
    for (const auto &leave : ways) {
        QWidget *viewer = openFromProject(u"/layout/3d"_s);
        ASSERT_TRUE(qobject_cast<LayoutViewer3dScreen *>(viewer));
        ASSERT_NO_FATAL_FAILURE(leave(viewer));
        EXPECT_TRUE(backOnTheProject()) << location().toStdString();
    }
}

// Undo and redo stay the editor's while a button of a panel holds the focus.
TEST_F(LayoutPagesNavigation, UndoAndRedoWorkAfterAPanelButton)
{
    auto *editor = qobject_cast<LayoutEditorScreen *>(openFromProject(u"/layout"_s));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(waitUntil([&] { return !editor->state().loading(); }));
    LayoutEditorState &state = editor->state();
    state.editWall(std::nullopt, 120);
    ASSERT_EQ(state.doc().walls().size(), 1);
    auto *fill = editor->window()->findChild<ui::Button *>(u"layoutFillWalls"_s);
    // The button needs a wall to fill, so it is waited for after the wall is in the document.
    ASSERT_TRUE(fill && waitUntil([&] { return fill->isVisible() && fill->isEnabled(); }));
    QTest::mouseClick(fill, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !state.doc().placements().isEmpty(); }));
    // The focus is set explicitly and checked, since the keys below have to start at the button
    // and not at the drawing.
    fill->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), fill);
    // The encoded form compares the whole document, ids and positions included, not just the
    // number of boxes.
    const auto filled = state.doc().encoded();
    QTest::keyClick(fill, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state.doc().placements().isEmpty()) << "undo takes the filled boxes back";
    QTest::keyClick(fill, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state.doc().encoded(), filled) << "redo puts them again";
}

// The stand-in goes down while the drawing loads: the editor and the 3D view say so with a
// retry, and the retry shows the drawing once the stand-in is back.
TEST_F(LayoutPagesNavigation, ALoadWhileTheBackendIsDownIsRetriedOnceItIsBack)
{
    storeElsewhere(oneWall());
    open(projectPage(), QLocale(QLocale::English), QSize(1280, 720));
    // Stopped after the project's page is open and before the editor is pushed, so the failing
    // request is the drawing's.
    backend->stop();
    pushPage(*appRouter, u"/layout?projectId="_s + projectId);
    auto *editor = qobject_cast<LayoutEditorScreen *>(appRouter->currentPage());
    ASSERT_TRUE(editor);
    auto *body = editor->findChild<QStackedWidget *>(u"layoutBody"_s);
    ASSERT_TRUE(
        waitUntil([&] { return body->currentWidget()->objectName() == u"layoutLoadError"_s; },
            std::chrono::seconds(30)));
    // The failed load leaves no walls behind, so the wall seen after the retry can come from
    // nowhere but the second load.
    EXPECT_TRUE(editor->state().doc().walls().isEmpty());
    ASSERT_TRUE(backend->startAgain()) << backend->failure().toStdString();
    // Looked up in the page of the stack now showing, because that is where the error view stands.
    auto *retry = body->currentWidget()->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_TRUE(retry);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return editor->state().doc().walls().size() == 1; }, std::chrono::seconds(30)));
    EXPECT_EQ(body->currentWidget()->objectName(), u"layoutEditing"_s);

    // A project not read before, so that no copy kept from an earlier answer stands in.
    const QString other = newProject();
    testsupport::awaitTask(container.read(layoutHolderProvider)->save(other, oneWall()));
    backend->stop();
    pushPage(*appRouter, u"/layout/3d?projectId="_s + other);
    auto *viewer = qobject_cast<LayoutViewer3dScreen *>(appRouter->currentPage());
    ASSERT_TRUE(viewer);
    QWidget *failed = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            // Looked up again on each poll, as the error view may not exist yet; the pointer kept
            // here is used for the retry below.
            failed = viewer->findChild<QWidget *>(u"layoutViewer3dLoadError"_s);
            return failed && failed->isVisible();
        },
        std::chrono::seconds(30)));
    ASSERT_TRUE(backend->startAgain()) << backend->failure().toStdString();
    QTest::mouseClick(failed->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    // The viewer's document is an optional that stays empty until a load has succeeded.
    ASSERT_TRUE(waitUntil([&] { return viewer->document().has_value(); }));
    EXPECT_EQ(viewer->document()->walls().size(), 1);
}

} // namespace layouteditornavigationtest
