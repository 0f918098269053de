/*
 * Tests the support side panel from its arithmetic up to the widget. Two tables cover the width
 * rules and who may see the panel; the rest shows a real shell around a page and drives it by
 * mouse, resize and provider changes. Panel state runs through the providers into a preferences
 * file in a temporary folder, so a test can store a value before show() and read back what the
 * shell saved afterwards. Provider changes reach the widgets when the container settles.
 */
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/common/support/support_fab_visible_provider.h"
#include "presentation/common/support/support_panel_resize_handle.h"
#include "presentation/common/support/support_panel_width.h"
#include "presentation/common/support/support_sidebar_panel_provider.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/common/support/support_sidebar_shell.h"
#include "presentation/common/support/ticket_context_service_provider.h"
#include "presentation/common/widgets/edge_tab.h"

#include "prefs/preferences.h"
#include "state/container.h"
#include "support/case_call.h"
#include "support/record_with.h"
#include "support/render_folder.h"
#include "support/wait.h"
#include "support/wider_than_window.h"

#include <QLineEdit>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace supportsidebartest {

// `panelWidth` is the stored width after its limits are applied; `dockedWidth` is the room taken
// from the page, which is 0 when the panel lies over it.
struct WidthCase {
    const char *name;
    double windowWidth;
    double storedWidth;
    SupportPanelMode mode;
    double panelWidth;
    double overlayWidth; // of the laid-over layer; unused while docked
    double dockedWidth;
};

class SupportPanelWidths : public testing::TestWithParam<WidthCase> { };

TEST_P(SupportPanelWidths, FollowTheWindowAndTheStoredWidth)
{
    const WidthCase &c = GetParam();
    EXPECT_EQ(supportPanelMode(true, c.windowWidth), c.mode);
    EXPECT_DOUBLE_EQ(supportPanelWidth(c.storedWidth, c.windowWidth), c.panelWidth);
    EXPECT_DOUBLE_EQ(dockedSupportPanelWidth(true, c.storedWidth, c.windowWidth), c.dockedWidth);
    // A closed panel takes no room from the page, whatever width is stored.
    EXPECT_DOUBLE_EQ(dockedSupportPanelWidth(false, c.storedWidth, c.windowWidth), 0);
    if (c.mode == SupportPanelMode::overlay) {
        EXPECT_DOUBLE_EQ(supportOverlayWidth(c.panelWidth, c.windowWidth), c.overlayWidth);
    }
}

// The stored width is held between 320 and 70 % of the window: 800 in a window of 1000 becomes
// 700, and 100 becomes 320. At 400 the share is only 280, so the minimum wins. A panel laid over
// the page gets 20 more, as in 640 * 0.7 = 448 and 448 + 20 = 468, but at 599 and below it fills
// the whole window.
INSTANTIATE_TEST_SUITE_P(Widths, SupportPanelWidths,
    testing::Values(
        WidthCase { "wide_nothing_stored", 1280, 400, SupportPanelMode::docked, 400, 0, 400 },
        WidthCase { "stored_beyond_the_share", 1000, 800, SupportPanelMode::docked, 700, 0, 700 },
        WidthCase { "stored_below_the_minimum", 1280, 100, SupportPanelMode::docked, 320, 0, 320 },
        WidthCase { "just_below_docking", 899, 400, SupportPanelMode::overlay, 400, 420, 0 },
        WidthCase { "overlay_with_margin", 800, 400, SupportPanelMode::overlay, 400, 420, 0 },
        WidthCase {
            "overlay_too_narrow_for_margin", 599, 400, SupportPanelMode::overlay, 400, 599, 0 },
        WidthCase { "share_below_minimum", 400, 400, SupportPanelMode::overlay, 320, 400, 0 },
        WidthCase {
            "overlay_at_the_largest_share", 640, 600, SupportPanelMode::overlay, 448, 468, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// The user who passes the eligibility check; each refused case takes this one and changes a single
// thing. No permission map is set.
AuthUser businessUser()
{
    AuthUser user;
    user.id = u"u1"_s;
    user.name = u"Ana"_s;
    user.email = u"ana@shop.com"_s;
    user.company = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
        company.id = u"c1"_s;
        company.name = u"Oak & Co"_s;
    });
    return user;
}

struct EligibilityCase {
    const char *name;
    testsupport::CaseCall<std::optional<AuthUser>()> user;
    bool eligible;
};

class SupportEligibility : public testing::TestWithParam<EligibilityCase> { };

TEST_P(SupportEligibility, FollowsTypeCompanyAndPermission)
{
    EXPECT_EQ(SupportSidebarShell::isEligible(GetParam().user()), GetParam().eligible);
}

INSTANTIATE_TEST_SUITE_P(Users, SupportEligibility,
    testing::Values(
        EligibilityCase { "signed_out", [] { return std::optional<AuthUser>(); }, false },
        EligibilityCase { "business_user", [] { return std::optional(businessUser()); }, true },
        EligibilityCase { "homeowner",
            [] {
                AuthUser user = businessUser();
                user.userType = UserType::Homeowner;
                return std::optional(user);
            },
            false },
        EligibilityCase { "no_company",
            [] {
                AuthUser user = businessUser();
                user.company.reset();
                return std::optional(user);
            },
            false },
        EligibilityCase { "support_denied",
            [] {
                AuthUser user = businessUser();
                // An entry that says false denies support.
                user.company->userPermissions = PermissionMap { { u"company.support"_s, false } };
                return std::optional(user);
            },
            false },
        EligibilityCase { "map_without_the_key",
            [] {
                AuthUser user = businessUser();
                // A map that does not mention support does not deny it: only the entry itself can
                // take the right away.
                user.company->userPermissions = PermissionMap { { u"projects.view"_s, true } };
                return std::optional(user);
            },
            true }),
    [](const auto &info) { return std::string(info.param.name); });

class SupportSidebarShellTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_shared<prefs::Preferences>(dir.filePath(u"prefs.ini"_s));
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return *store; }));
        // Reads `user` when the provider is built, so a test that needs another user changes the
        // member before show().
        container.overrideWith(signedInAuthUserProvider, [this](state::Ref &) { return user; });
    }

    // The page is handed to the shell and the shell to `root`, so both are freed with `root`.
    // Preferences, overrides and the user have to be ready before this call.
    SupportSidebarShell *show(int width, int height = 720)
    {
        page = new QWidget;
        page->setObjectName(u"page"_s);
        shell = new SupportSidebarShell(container, page, &root);
        root.resize(width, height);
        shell->resize(width, height);
        root.show();
        container.settle();
        return shell;
    }

    // Goes through the provider instead of the edge tab, so it can also be used where no tab is
    // shown.
    void openPanel()
    {
        container.notifier(supportSidebarProvider)->open();
        container.settle();
    }

    /// Drags the resize handle by `dx` with the mouse.
    void dragHandle(int dx)
    {
        // The handle exists only while the panel is docked. The panel sits at the right, so a
        // negative `dx` makes it wider.
        SupportPanelResizeHandle *handle = shell->resizeHandle();
        const QPoint start(4, 100);
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // Built by hand so that the move carries the held left button, which is what makes it a
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x() + dx, start.y()),
            handle->mapToGlobal(QPointF(start.x() + dx, start.y())), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(start.x() + dx, start.y()));
        container.settle();
    }

    QTemporaryDir dir;
    std::shared_ptr<prefs::Preferences> store;
    std::optional<AuthUser> user = businessUser();
    state::Container container;
    QWidget *page = nullptr;
    // Declared after the container, so it is destroyed before it, and the shell's widgets go while
    // the providers still exist.
    QWidget root;
    LocalizationScope scope { &root, QLocale(u"en"_s) };
    SupportSidebarShell *shell = nullptr;
};

TEST_F(SupportSidebarShellTest, DockedPanelShrinksThePageAndResizesWithTheMouse)
{
    show(1280);
    openPanel();
    ASSERT_EQ(shell->mode(), SupportPanelMode::docked);
    // The default panel width of 400 leaves 1280 - 400 = 880.
    EXPECT_EQ(page->width(), 880);
    EXPECT_EQ(shell->panel()->geometry(), QRect(880, 0, 400, 720));

    // 400 + 600 would be 1000, but the panel stops at 70 % of the window, 1280 * 0.7 = 896. The
    // limited width is what gets stored, not the distance dragged.
    dragHandle(-600);
    EXPECT_EQ(shell->panel()->width(), 896);
    EXPECT_EQ(page->width(), 1280 - 896);
    EXPECT_EQ(store->getDouble(kSupportSidebarWidthKey), 896.0);

    // 896 - 2000 is below zero, so the panel stops at its minimum of 320.
    dragHandle(2000);
    EXPECT_EQ(shell->panel()->width(), 320);
    EXPECT_EQ(store->getDouble(kSupportSidebarWidthKey), 320.0);
}

TEST_F(SupportSidebarShellTest, ThePanelIsMadeReadyOnFirstUseWithALoaderAndARetry)
{
    int loads = 0;
    bool failing = true;
    // `failing` is read after the wait, through the lambda's captures, so the loader object and
    // both locals have to outlive each load.
    container.overrideWithValue(
        supportPanelLoaderProvider, SupportPanelLoader([&loads, &failing]() -> QCoro::Task<void> {
            ++loads;
            // The delay keeps the loading page up long enough to be seen by the checks below.
            co_await QCoro::sleepFor(std::chrono::milliseconds(100));
            if (failing)
                throw std::runtime_error("support screens missing");
        }));
    show(1280);
    openPanel();
    // Names the page now on top in the panel's stack, or gives an empty string while there is
    // none.
    const auto shown = [this] {
        auto *stack = shell->panel()->findChild<QStackedLayout *>();
        return stack && stack->currentWidget() ? stack->currentWidget()->objectName() : QString();
    };
    EXPECT_EQ(shown(), u"loadingPage"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown() == u"reloadPage"_s; }));

    // Changed before the click, so that the second load succeeds.
    failing = false;
    QTest::mouseClick(shell->panel()->findChild<QWidget *>(u"errorStateRetry"_s), Qt::LeftButton);
    EXPECT_EQ(shown(), u"loadingPage"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown() == u"supportSidebarPanel"_s; }));
    EXPECT_EQ(loads, 2);

    // Closed and opened again, the panel is ready at once.
    container.notifier(supportSidebarProvider)->close();
    container.settle();
    openPanel();
    testsupport::runQueuedWork();
    EXPECT_EQ(shown(), u"supportSidebarPanel"_s);
    // One failed load and one retry make two; opening the panel again adds none, since being ready
    // outlasts the panel widget.
    EXPECT_EQ(loads, 2);
}

TEST_F(SupportSidebarShellTest, StoredWidthBeyondTheWindowShareIsKeptUntilTheNextDrag)
{
    store->setDouble(kSupportSidebarWidthKey, 800);
    show(1000);
    openPanel();
    // The shown width is limited to 1000 * 0.7 = 700 while the stored 800 stays as it was, so a
    // wider window can use it again.
    EXPECT_EQ(shell->panel()->width(), 700);
    EXPECT_EQ(container.read(supportSidebarWidthProvider), 800);
}

TEST_F(SupportSidebarShellTest, NarrowWindowLaysThePanelOverThePageAndTheScrimCloses)
{
    show(800);
    openPanel();
    ASSERT_EQ(shell->mode(), SupportPanelMode::overlay);
    EXPECT_EQ(page->width(), 800);
    // 400 + 20 = 420 wide, which starts at 800 - 420 = 380. The page beneath keeps its full width.
    EXPECT_EQ(shell->panel()->geometry(), QRect(380, 0, 420, 720));
    EXPECT_EQ(shell->resizeHandle(), nullptr);

    // x = 100 is left of the panel's edge at 380, so the click lands on the scrim.
    QTest::mouseClick(shell->scrim(), Qt::LeftButton, {}, QPoint(100, 100));
    container.settle();
    EXPECT_FALSE(container.read(supportSidebarProvider));
    EXPECT_EQ(shell->panel(), nullptr);
    EXPECT_EQ(store->getBool(kSupportSidebarOpenKey), false);
}

TEST_F(SupportSidebarShellTest, ResizingAcrossTheBreakpointSwitchesLayoutAndKeepsThePage)
{
    show(1280);
    openPanel();
    QWidget *docked = shell->panel();
    shell->resize(700, 720);
    container.settle();
    EXPECT_EQ(shell->mode(), SupportPanelMode::overlay);
    // The panel is built anew for the other layout, while the page has to stay the same widget
    // under the same shell, or its state would be lost.
    EXPECT_NE(shell->panel(), docked);
    EXPECT_EQ(shell->content(), page);
    EXPECT_EQ(page->parentWidget(), shell);
}

TEST_F(SupportSidebarShellTest, EdgeTabOpensThePanelWithTicketContextAndScreenshot)
{
    show(1280);
    ASSERT_NE(shell->edgeTab(), nullptr);
    QTest::mouseClick(shell->edgeTab(), Qt::LeftButton, {}, QPoint(10, 10));
    container.settle();
    EXPECT_TRUE(container.read(supportSidebarProvider));
    EXPECT_EQ(shell->edgeTab(), nullptr);
    EXPECT_EQ(store->getBool(kSupportSidebarOpenKey), true);
    // Opening by the tab also leaves a screenshot and a ticket context waiting to be picked up.
    EXPECT_TRUE(container.read(screenshotServiceProvider)->pendingCapture().has_value());
    const auto context = container.read(ticketContextServiceProvider)->pendingContext();
    ASSERT_TRUE(context.has_value());
    EXPECT_EQ(context->dump().find("support_sidebar") != std::string::npos, true);
}

TEST_F(SupportSidebarShellTest, EdgeTabTucksAwayUntilThePointerComesAndDropsItsWordWhenNarrow)
{
    show(1280);
    EdgeTab *tab = shell->edgeTab();
    ASSERT_NE(tab, nullptr);
    const int fullWidth = tab->sizeHint().width();
    // The tab is at first shifted right by a share of its full width, and its left edge moves by
    // that amount.
    EXPECT_DOUBLE_EQ(tab->slide(), EdgeTab::kHiddenShare * fullWidth);
    EXPECT_EQ(tab->geometry().left(), 1280 - fullWidth + qRound(tab->slide()));
    EXPECT_EQ(tab->geometry().right() + 1, 1280) << "nothing of it past the edge";
    // The pointer's arrival is sent as an event, so the test does not depend on where the real
    // mouse is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), tab->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(tab, &enter);
    ASSERT_TRUE(testsupport::waitUntil([tab] { return tab->slide() == 0; }));
    EXPECT_EQ(tab->geometry().right() + 1, 1280);
    EXPECT_EQ(tab->width(), fullWidth);
    const int wideHeight = tab->height();

    shell->resize(500, 720);
    container.settle();
    ASSERT_NE(shell->edgeTab(), nullptr);
    // Without its word the tab is shorter, so the height shows that the word was dropped.
    EXPECT_LT(shell->edgeTab()->height(), wideHeight);
}

// A page's content runs to its right edge (a field, a scroll bar): the tucked tab keeps to a
// strip of its own beside it at every width, and comes whole into the window under the pointer.
TEST_F(SupportSidebarShellTest, TheTuckedTabCoversNothingOfThePageAtAnyWidth)
{
    show(1280);
    auto *field = new QLineEdit(page);
    field->setObjectName(u"pageField"_s);
    auto *column = new QVBoxLayout(page);
    // Without margins the field reaches the page's right edge, so any overlap with the tab would
    // show.
    column->setContentsMargins({});
    column->addWidget(field);
    field->show();
    for (const int width : { 1280, 800, 500 }) {
        SCOPED_TRACE(width);
        root.resize(width, 720);
        shell->resize(width, 720);
        container.settle();
        QApplication::processEvents();
        EdgeTab *tab = shell->edgeTab();
        ASSERT_NE(tab, nullptr);
        // Only the part of the tab inside the shell counts for the comparison with the field.
        const QRect inView = tab->geometry() & shell->rect();
        EXPECT_EQ(inView.width(), tab->tuckedWidth());
        EXPECT_EQ(inView.right(), width - 1);
        const QRect fieldBox(field->mapTo(shell, QPoint()), field->size());
        EXPECT_FALSE(fieldBox.intersects(inView))
            << "field " << fieldBox.right() << ", tab from " << inView.left();
        // QRect::right() is the last column inside the box, so + 1 means that the field and the
        // tab touch without a gap or an overlap.
        EXPECT_EQ(fieldBox.right() + 1, inView.left()) << "the page keeps the rest of the width";
        EXPECT_TRUE(testsupport::widerThanWindow(&root).isEmpty())
            << testsupport::widerThanWindow(&root).join(u", "_s).toStdString();
        // Saves a picture of the strip at the right edge for looking at; no check depends on it.
        root.grab(QRect(width - 120, 200, 120, 320))
            .save(testsupport::renderFolder() + u"/support-edge-tab-%1.png"_s.arg(width));

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), tab->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(tab, &enter);
        ASSERT_TRUE(testsupport::waitUntil([tab] { return tab->slide() == 0; }));
        EXPECT_EQ(tab->geometry() & shell->rect(), tab->geometry()) << "whole in the window";
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tab, &leave);
        // The tab has to be tucked again before the next width, whose first checks expect it so.
        ASSERT_TRUE(testsupport::waitUntil([tab] { return tab->width() == tab->tuckedWidth(); }));
    }
}

TEST_F(SupportSidebarShellTest, HiddenTabLeavesNothingAtTheEdge)
{
    // Stored before show(), so the shell starts with the tab hidden.
    store->setBool(kSupportFabVisibleKey, false);
    show(1280);
    EXPECT_EQ(shell->edgeTab(), nullptr);

    container.notifier(supportFabVisibleProvider)->toggle();
    container.settle();
    EXPECT_NE(shell->edgeTab(), nullptr);
    EXPECT_EQ(store->getBool(kSupportFabVisibleKey), true);
}

TEST_F(SupportSidebarShellTest, UserWithoutSupportSeesNeitherTabNorPanel)
{
    user->company->userPermissions = PermissionMap { { u"company.support"_s, false } };
    show(1280);
    // The provider is opened all the same; the shell itself has to hold the panel back for this
    // user.
    openPanel();
    EXPECT_EQ(shell->edgeTab(), nullptr);
    EXPECT_EQ(shell->panel(), nullptr);
    EXPECT_EQ(page->width(), 1280);
}

// The page is styled when the window shows it, not already when the shell takes it (the frame
// would be styled again once it moves into the window); one hidden before is shown, so styled,
// at once.
TEST_F(SupportSidebarShellTest, ThePageShowsWithTheShellAndIsStyledOnlyThen)
{
    for (const bool hiddenBefore : { false, true }) {
        SCOPED_TRACE(hiddenBefore ? "hidden before" : "fresh");
        root.hide();
        // The first round deletes a null pointer, which does nothing; the second removes the shell
        // of the first round, with its page.
        delete shell;
        page = new QWidget;
        auto *field = new QLineEdit(page);
        if (hiddenBefore)
            page->hide();
        shell = new SupportSidebarShell(container, page, &root);
        // Showing a page that was explicitly hidden styles its children at once, hence true for
        // that round; a fresh page waits for the window.
        EXPECT_EQ(field->testAttribute(Qt::WA_WState_Polished), hiddenBefore);
        root.show();
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(field->testAttribute(Qt::WA_WState_Polished));
    }
}

} // namespace supportsidebartest
