// Drives the projects page: its columns, its refresh while open, its header by width, the
// "New Project" button and shortcut, opening projects and the card menu's choices.

#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_card_delegate.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/common/projects/kanban_board/kanban_context_menu.h"
#include "presentation/common/projects/kanban_board/top_scroll_indicator.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/project_fulfillment_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/projects/board/kanban_board_body.h"
#include "presentation/features/projects/board/kanban_board_polling.h"
#include "presentation/features/projects/board/kanban_screen_header.h"
#include "presentation/features/projects/board/projects_board_views.h"
#include "presentation/features/projects/board/wip_limits_sheet.h"
#include "projects_kanban_screen_fixture.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/switch.h"
#include "ui/snack_bar.h"

#include "support/wait.h"

#include "core/utils/time/app_clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace projectskanbanscreentest {

using projectskanbanscreenfixture::boardProject;
using projectskanbanscreenfixture::boardStage;
using projectskanbanscreenfixture::companyWith;
using projectskanbanscreenfixture::ProjectsKanbanScreenTest;
using projectskanbanscreenfixture::whenShown;

/// lead, an inactive stage, a cancelled one and design; a card on lead and one on design.
// The user's card fields and the company's styles as the backend holds them.
class FixedCardFields : public KanbanCardFields {
public:
    // The preference is fixed when the notifier is made, so a test has to override the provider
    // with it before the page is opened.
    explicit FixedCardFields(KanbanCardFieldPref field)
        : _field(std::move(field))
    { }
    QCoro::Task<QList<KanbanCardFieldPref>> build() override
    {
        // The list holds this one preference and nothing else, which lets a test compare the
        // board's whole list with it.
        co_return QList<KanbanCardFieldPref> { _field };
    }

private:
    KanbanCardFieldPref _field;
};

// The company's CRM workflow as the backend holds it.
class FixedCrmWorkflow : public CrmWorkflowSettingsNotifier {
public:
    explicit FixedCrmWorkflow(CrmWorkflowSettings settings)
        : _settings(std::move(settings))
    { }
    // Answers without awaiting anything, so the setting is there as soon as the provider is built.
    QCoro::Task<CrmWorkflowSettings> build() override { co_return _settings; }

private:
    CrmWorkflowSettings _settings;
};

// Serves a single style under the key "name", the same key the test later passes to styleOf().
class FixedCardStyles : public KanbanCardStyles {
public:
    explicit FixedCardStyles(KanbanFieldStyle name)
        : _name(std::move(name))
    { }
    QCoro::Task<Styles> build() override { co_return Styles { { QStringLiteral("name"), _name } }; }

private:
    KanbanFieldStyle _name;
};

// Common ground for the tests below: four stages, of which lead and design are active and not
// cancelled, with one project in each. The values 1200 and 300 add up to the 1,500 that the
// summary test looks for.
class ProjectsKanbanPage : public ProjectsKanbanScreenTest {
protected:
    ProjectsKanbanPage()
    {
        // The inactive and the cancelled stage stand between lead and design by position, so a
        // column shown by mistake would appear in the middle of the expected names.
        KanbanStage inactive = boardStage(u"archived"_s, 1);
        inactive.isActive = false;
        KanbanStage cancelled = boardStage(u"cancelled"_s, 2);
        cancelled.isCancelled = true;
        // lead and design are already filled here, because default member initializers run before
        // the constructor's body.
        stages = { lead, inactive, cancelled, design };
        setStages(stages);
        setProjects({ boardProject(u"p1"_s, u"Kitchen"_s, lead, ProjectPriority::High, 1200),
            boardProject(u"p2"_s, u"Pantry"_s, design, ProjectPriority::Low, 300) });
    }

    // Slugs of the columns in the board's order, read from the live widgets. It needs the board to
    // be on screen: boardBody() is null while the table is shown.
    [[nodiscard]] QStringList columnNames() const
    {
        QStringList names;
        for (KanbanColumn *column : screen->boardBody()->board()->columns())
            names.append(column->stage().slug);
        return names;
    }
    // Counts the page requests recorded by the fake source since the start. Opening the page
    // already makes some, so tests take the count first and compare the difference.
    [[nodiscard]] qsizetype fetches() const { return source->count(u"getProjectsPaginated"_s); }
    // Waits for a running load of the board to finish, then lets queued updates reach the widgets.
    // A timeout marks the test as failed but returns just from this helper, so the caller's next
    // lines still run.
    void settle()
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(projectsByKanbanStageProvider).isLoading(); }));
        testsupport::runQueuedWork();
    }
    // Finds a widget by type and object name, and gives null both when there is none and when it
    // is hidden. One call thus checks existence and visibility; a caller that uses the result
    // directly must be sure that the widget is already on screen.
    template <typename W> W *shown(const QString &name) const
    {
        W *widget = window->findChild<W *>(name);
        return widget && widget->isVisible() ? widget : nullptr;
    }

    KanbanStage lead = boardStage(u"lead"_s, 0);
    KanbanStage design = boardStage(u"design"_s, 3);
    // Kept as a member so that the test with a failing stage list can hand out the same stages on
    // its second attempt.
    QList<KanbanStage> stages;
};

TEST_F(ProjectsKanbanPage, ColumnsAreTheActiveStagesAndCancelledOnlyOnDemand)
{
    open();
    EXPECT_EQ(columnNames(), (QStringList { u"lead"_s, u"design"_s }));
    QTest::mouseClick(shown<QAbstractButton>(u"kanbanShowCancelledButton"_s), Qt::LeftButton);
    // The wait looks at the number of columns alone; the comparison after it checks which ones
    // they are and prints both lists if they differ.
    ASSERT_TRUE(testsupport::waitUntil([&] { return columnNames().size() == 3; }));
    // The cancelled stage comes in at its position, 2, between lead at 0 and design at 3. The
    // inactive stage stays away even now.
    EXPECT_EQ(columnNames(), (QStringList { u"lead"_s, u"cancelled"_s, u"design"_s }));
}

TEST_F(ProjectsKanbanPage, CardsFollowTheUsersPlacementTheCompanysStylesAndOrderMarks)
{
    KanbanCardFieldPref hiddenLocation;
    hiddenLocation.key = u"location"_s;
    hiddenLocation.zone = u"body"_s;
    hiddenLocation.visible = false;
    KanbanFieldStyle boldName;
    boldName.weight = u"bold"_s;
    ProjectFulfillment order;
    order.orderId = u"o1"_s;
    order.orderStatus = u"in_transit"_s;
    order.openClaims = 2;
    // All three overrides come before open(), so the board is built with them from the start. The
    // factories capture by value and make a new notifier at each call.
    container.overrideWith(kanbanCardFieldsProvider,
        [hiddenLocation] { return std::make_shared<FixedCardFields>(hiddenLocation); });
    container.overrideWith(kanbanCardStylesProvider,
        [boldName] { return std::make_shared<FixedCardStyles>(boldName); });
    // The order is stored under the project's id, p1, and the last check below looks it up by that
    // id.
    container.overrideWithValue(
        projectFulfillmentProvider, QMap<QString, ProjectFulfillment> { { u"p1"_s, order } });
    open();

    const KanbanCardPreferences &prefs = screen->boardBody()->board()->cardPreferences();
    EXPECT_EQ(prefs.fields, QList<KanbanCardFieldPref> { hiddenLocation });
    EXPECT_EQ(prefs.styleOf(u"name"_s), std::optional(boldName));
    EXPECT_EQ(prefs.fulfillment.value(u"p1"_s), order);
}

// The cards count their deadlines from the application's clock, here at 01:30 on the morning
// Chicago's clocks go back, not from the machine's.
TEST_F(ProjectsKanbanPage, CardsCountTheirDeadlinesFromTheUsersClock)
{
    // Chicago leaves daylight time at 07:00 UTC on this day, so 07:30 UTC is the second 01:30 of
    // that morning, six hours behind UTC and no longer five.
    const QDateTime now(QDate(2026, 11, 1), QTime(7, 30), QTimeZone::utc());
    container.overrideWithValue(
        appClockProvider, std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(now)));
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    // In Chicago, 30 hours back is 20:30 on 30 October, 5 hours ahead is 06:30 on the same day,
    // and 73 hours ahead is 02:30 on 4 November, three calendar days later.
    const struct {
        qint64 hoursAhead;
        QString shown;
    } cases[] = { { -30, u"Overdue"_s }, { 5, u"Today"_s }, { 3 * 24 + 1, u"3 days"_s } };
    QList<Project> projects;
    for (const auto &c : cases) {
        // The ids count from 1 in the order of the cases, so a card can be traced back to its case
        // whatever row the board gives it.
        Project project = boardProject(QString::number(projects.size() + 1), u"Kitchen"_s, lead);
        project.deadline = DateTime::fromQDateTime(now.addSecs(c.hoursAhead * 3600));
        projects.append(project);
    }
    setProjects(projects);
    open();

    KanbanColumn *column = screen->boardBody()->board()->columns().first();
    // Makes sure that all three cards are in the first column; otherwise the loop below would pass
    // over a missing one without a word.
    ASSERT_EQ(column->model()->rowCount(), int(std::size(cases)));
    // The cast is unchecked and relies on the column's list using a KanbanCardDelegate. The text
    // is read from the delegate's layout because the cards are painted and have no label widgets
    // to ask.
    const auto *delegate = static_cast<KanbanCardDelegate *>(column->list()->itemDelegate());
    for (int row = 0; row < column->model()->rowCount(); ++row) {
        const QModelIndex index = column->model()->index(row);
        const QString project = column->model()->project(row).id;
        // Goes from the id back to the case: project "2" is cases[1]. The row number would not do,
        // since the column may sort its cards.
        const auto &c = cases[project.toInt() - 1];
        // Stops before the deadline is dereferenced on a card that has none.
        ASSERT_TRUE(delegate->cardLayout(index).deadline) << project.toStdString();
        EXPECT_EQ(delegate->cardLayout(index).deadline->text, c.shown) << c.hoursAhead;
    }
}

// First a pending move holds back both ways of refreshing, then, with the move gone, each of the
// two brings exactly one fetch.
TEST_F(ProjectsKanbanPage, RefreshesEveryFifteenSecondsAndOnReturnButNeverOverAPendingMove)
{
    open();
    EXPECT_TRUE(screen->polling()->isActive());
    // The interval is compared as a value, so the test need not wait for the timer;
    // refreshFromServer() is called by hand in its place.
    EXPECT_EQ(KanbanBoardPolling::kInterval, std::chrono::seconds(15));
    const Project card = boardProject(u"p1"_s, u"Kitchen"_s, lead);
    // Just the state is entered here; no card is dragged and no request is sent for the move.
    container.notifier(pendingKanbanMovesProvider)
        ->addPendingMove(PendingProjectMove { card.id, card, lead, design });
    const qsizetype before = fetches();
    screen->polling()->refreshFromServer();
    // Leaving and coming back are played by emitting the application's own signal, first inactive,
    // then active, without any real change of focus.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // Gives a fetch that should not happen 50 ms to show itself. The check after it decides the
    // result.
    testsupport::holdsFor([&] { return fetches() == before; }, std::chrono::milliseconds(50));
    EXPECT_EQ(fetches(), before);

    container.notifier(pendingKanbanMovesProvider)->removePendingMove(card.id);
    screen->polling()->refreshFromServer();
    settle();
    // The count was taken before the attempts that were held back, so exactly one more also shows
    // that those are not made up for once the move is gone.
    EXPECT_EQ(fetches(), before + 1);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(fetches(), before + 2);
}

// Back from another window, where the same projects may have moved, the board reads them again.
TEST_F(ProjectsKanbanPage, RefreshesWhenItsWindowIsActiveAgain)
{
    open();
    settle();
    const qsizetype before = fetches();
    // A second top-level window of the same application, so activation moves between windows while
    // the application itself stays active.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    settle();
    // Losing the activation must not fetch anything; the reload belongs to the return.
    EXPECT_EQ(fetches(), before);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Any further fetch is enough here, unlike the exact counts in the polling test.
    ASSERT_TRUE(testsupport::waitUntil([&] { return fetches() > before; }));
}

// An optimistic board is a local change shown ahead of the server. A background refresh has to
// leave it standing, while an explicit invalidation drops it.
TEST_F(ProjectsKanbanPage, APollingRefreshKeepsTheOptimisticBoard)
{
    open();
    // Takes the board as loaded, so it has to come after open(); value() presumes that there is
    // data.
    const auto server = container.read(projectsByKanbanStageProvider).value();
    container.notifier(optimisticKanbanProvider)->removeProject(u"p2"_s, server);
    screen->polling()->refreshFromServer();
    settle();
    EXPECT_TRUE(container.read(optimisticKanbanProvider).has_value());
    screen->invalidateKanban();
    EXPECT_FALSE(container.read(optimisticKanbanProvider).has_value());
}

// The name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct MoneyCase {
    const char *name;
    bool companyHidesValues;
    bool valueShown;
};

class SummaryMoney : public ProjectsKanbanPage, public testing::WithParamInterface<MoneyCase> { };

TEST_P(SummaryMoney, TheValueChipFollowsTheCompanySettingWhileCountsStay)
{
    CrmWorkflowSettings settings;
    settings.hideProjectValues = GetParam().companyHidesValues;
    // The settings are captured by value, and the override is in place before open(), so the
    // summary is first drawn under the company's rule.
    container.overrideWith(crmWorkflowSettingsProvider,
        [settings] { return std::make_shared<FixedCrmWorkflow>(settings); });
    open();
    // The count chip is waited for first; once it is there the summary has been filled, and a
    // missing value chip means that it is hidden, not late.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QLabel>(u"summaryProjectsText"_s); }));
    EXPECT_EQ(shown<QLabel>(u"summaryProjectsText"_s)->text(), u"2 projects"_s);
    // The two projects have different priorities, High and Low, hence two badges in both cases.
    EXPECT_EQ(window->findChildren<QWidget *>(u"priorityBadge"_s).size(), 2);
    QLabel *value = shown<QLabel>(u"summaryValueText"_s);
    EXPECT_EQ(value != nullptr, GetParam().valueShown);
    if (value) {
        // The values of both projects, 1200 and 300, are summed. Checking for a part of the text
        // leaves the currency sign and the decimals open.
        EXPECT_TRUE(value->text().contains(u"1,500"_s)) << value->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Company, SummaryMoney,
    testing::Values(
        MoneyCase { "valuesShown", false, true }, MoneyCase { "valuesHidden", true, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct PermissionCase {
    const char *name;
    bool mayCreate;
};

class NewProjectRight : public ProjectsKanbanPage,
                        public testing::WithParamInterface<PermissionCase> { };

TEST_P(NewProjectRight, TheButtonAndCtrlNFollowTheRight)
{
    // The right has to be set before the page opens, so that the button and the shortcut start out
    // with it.
    setCompany(companyWith(GetParam().mayCreate));
    open();
    EXPECT_EQ(screen->newProjectButton()->isVisible(), GetParam().mayCreate);
    press(Qt::Key_N, Qt::ControlModifier);
    // Either the page opens soon, or nothing happens meanwhile.
    testsupport::waitUntil(
        [&] { return location() == u"/projects/create"_s; }, std::chrono::milliseconds(50));
    // Without the right the location has to be the board's still, so the shortcut must do nothing
    // at all, not just fail to open the form.
    EXPECT_EQ(location(), GetParam().mayCreate ? u"/projects/create"_s : u"/projects/kanban"_s);
}

INSTANTIATE_TEST_SUITE_P(Rights, NewProjectRight,
    testing::Values(PermissionCase { "mayCreate", true }, PermissionCase { "mayNot", false }),
    [](const auto &info) { return std::string(info.param.name); });

// The same empty project list is looked at in two view modes: the board keeps the floating button,
// while the list hides it and shows its empty state.
TEST_F(ProjectsKanbanPage, EmptyColumnsHideTheButtonInTheListButNotOnTheBoard)
{
    setProjects({});
    open();
    EXPECT_TRUE(screen->newProjectButton()->isVisible());
    // Changes the mode through the provider and not through the menu, which has a test of its own.
    container.notifier(screenViewPreferencesProvider)->setProjectViewMode(ProjectViewMode::list);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->boardViews()->isVisible(); }));
    EXPECT_FALSE(screen->newProjectButton()->isVisible());
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"projectsEmptyState"_s); }));
}

TEST_F(ProjectsKanbanPage, TheViewMenuSwitchesToTheTableAndRemembersIt)
{
    open();
    QWidget *viewButton = shown<QWidget>(u"kanbanViewButton"_s);
    ASSERT_TRUE(viewButton);
    // The handler is registered before the click, since the menu exists only after it.
    whenShown<QMenu>([](QMenu *menu) {
        // Kanban, List, Table: the third row.
        auto *table = static_cast<QWidgetAction *>(menu->actions().at(2))->defaultWidget();
        QTest::mouseClick(table, Qt::LeftButton);
    });
    QTest::mouseClick(viewButton, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->boardViews()->isVisible(); }));
    // The choice has to arrive in two places: the provider's current state, and the preference
    // store, where it is kept as the text "table".
    EXPECT_EQ(
        container.read(screenViewPreferencesProvider).projectViewMode, ProjectViewMode::table);
    EXPECT_EQ(preferences.store().getString(u"projects_view_mode"_s), std::optional(u"table"_s));
    // The board is taken down when another view replaces it, not merely hidden, so code that uses
    // boardBody() must allow for null.
    EXPECT_FALSE(screen->boardBody());
}

TEST_F(ProjectsKanbanPage, TheViewMenuOpensTheListAndTheJobMapInsideTheWindow)
{
    open(700);
    for (const QString &location : { u"/projects"_s, u"/projects/job-map"_s }) {
        SCOPED_TRACE(location.toStdString());
        // Each round starts from the board again, because the round before it ended on another
        // page without the view button.
        router->go(u"/projects/kanban"_s);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"kanbanViewButton"_s); }));
        QWidget *viewButton = shown<QWidget>(u"kanbanViewButton"_s);
        ASSERT_TRUE(viewButton);
        QRect placed;
        whenShown<QMenu>([&](QMenu *menu) {
            // The menu's place is noted while it is open, since the click on its row leads away.
            // Both geometries are those of top-level windows and so in screen coordinates, which
            // makes them comparable.
            placed = menu->geometry();
            // The rows are named after the location they open, for example
            // "boardMenu_/projects/job-map".
            auto *row = menu->findChild<QWidget *>(u"boardMenu_"_s + location);
            ASSERT_TRUE(row);
            QTest::mouseClick(row, Qt::LeftButton);
        });
        QTest::mouseClick(viewButton, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return router->state().uri.path() == location; }));
        EXPECT_TRUE(window->geometry().contains(placed))
            << placed.x() << "+" << placed.width() << " in " << window->geometry().width();
    }
}

TEST_F(ProjectsKanbanPage, TheBoardShowsItsPositionOnceAboveTheColumns)
{
    // At 700 pixels the two columns do not fit side by side; the last check, for a scroll range
    // above zero, confirms that there is something to scroll.
    open(700);
    KanbanBoardBody *body = screen->boardBody();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->scrollIndicator()->isVisible());
    // The board's own scroll bar still holds the position and the range, but it stays hidden, so
    // the indicator above the columns is the one sign of the position.
    EXPECT_FALSE(body->board()->scrollBar()->isVisible());
    EXPECT_GT(body->board()->scrollBar()->maximum(), 0);
}

// Many rows, so that the table has both its bars; the button must leave them free.
TEST_F(ProjectsKanbanPage, TheNewProjectButtonKeepsClearOfTheTablesScrollBars)
{
    // Forty rows are more than the window's height can hold, and a width of 900 is meant to be too
    // little for the table's columns.
    QList<Project> many;
    for (int i = 0; i < 40; ++i)
        many.append(boardProject(
            u"p%1"_s.arg(i), u"Kitchen %1"_s.arg(i), lead, ProjectPriority::High, 1200));
    setProjects(many);
    open(900);
    container.notifier(screenViewPreferencesProvider)->setProjectViewMode(ProjectViewMode::table);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->boardViews()->isVisible(); }));
    // Searches anew at every call, because the bars turn up only once the table has been laid out.
    // Hidden bars are left out, as they take no room.
    const auto shownBars = [&] {
        QList<QScrollBar *> bars;
        for (QScrollBar *bar : screen->findChildren<QScrollBar *>()) {
            if (bar->isVisible())
                bars.append(bar);
        }
        return bars;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownBars().size() >= 2; }));
    ui::FloatingActionButton *button = screen->newProjectButton();
    ASSERT_TRUE(button->isVisible());

    for (QScrollBar *bar : shownBars()) {
        // The bar is moved into the screen's coordinates before the comparison, since its own
        // position counts from its parent widget.
        const QRect barArea(bar->mapTo(screen, QPoint(0, 0)), bar->size());
        EXPECT_FALSE(barArea.intersects(button->geometry()))
            << (bar->orientation() == Qt::Vertical ? "vertical" : "horizontal");
    }
}

TEST_F(ProjectsKanbanPage, TheHeaderTradesItsButtonsForAMenuBelowSixHundred)
{
    // The two widths, 600 and 599, lie on either side of the limit: at 600 the buttons are still
    // there, one pixel less brings the menu.
    open(600);
    EXPECT_TRUE(shown<QWidget>(u"kanbanWipLimitsButton"_s));
    EXPECT_FALSE(shown<QWidget>(u"kanbanMoreMenu"_s));
    window->resize(599, 720);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"kanbanMoreMenu"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"kanbanWipLimitsButton"_s));
    // The user filter is not moved into the menu and stays reachable at both widths.
    EXPECT_TRUE(shown<QWidget>(u"kanbanUserFilterButton"_s));
}

TEST_F(ProjectsKanbanPage, CtrlShiftFShowsTheFiltersAndCtrlRReloadsEverything)
{
    open();
    press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"kanbanFiltersPanel"_s); }));
    EXPECT_TRUE(screen->filtersShown());
    // Counted after the filter panel has opened, so that whatever opening it may load is not taken
    // for the reload by Ctrl+R.
    const qsizetype before = fetches();
    press(Qt::Key_R, Qt::ControlModifier);
    settle();
    EXPECT_EQ(fetches(), before + 1);
}

TEST_F(ProjectsKanbanPage, AProjectOpenedFromTheBoardReloadsItWhenClosed)
{
    open();
    KanbanColumn *column = screen->boardBody()->board()->columns().first();
    QWidget *viewport = column->list()->viewport();
    // Clicks on the list's viewport, which receives the mouse in an item view. The point, halfway
    // across and 40 pixels down, lies on the column's first card, p1.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, 40));
    ASSERT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects/detail/p1"_s; }));
    // Counted with the project page already open, so the one extra fetch can come only from
    // closing it.
    const qsizetype before = fetches();
    router->pop();
    settle();
    EXPECT_EQ(fetches(), before + 1);
}

TEST_F(ProjectsKanbanPage, OpenInATabOnANarrowWindowOpensTheProjectPage)
{
    open(800);
    // Passes the choice straight to the screen, as if it had been picked in the card's menu. At
    // 800 pixels "open_tab" leads to the project's page.
    screen->handleContextChoice(boardProject(u"p2"_s, u"Pantry"_s, design), u"open_tab"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects/detail/p2"_s; }));
}

// The message is the exact text expected in the snack bar. Null means that the text is not fixed
// and must just not be the one for success; the dismissed case returns before it is read.
struct DeleteCase {
    const char *name;
    bool confirm;
    bool fails;
    const char *message;
};

class DeleteFromTheMenu : public ProjectsKanbanPage,
                          public testing::WithParamInterface<DeleteCase> { };

TEST_P(DeleteFromTheMenu, AsksThenSaysHowItWent)
{
    const DeleteCase &c = GetParam();
    // Scripted before the page opens, so the refusal is waiting when the delete is sent.
    if (c.fails)
        source->script("deleteProject", { crmstatetest::failure(u"Project has invoices"_s) });
    open();
    // Set up before the choice is made, so that the answer is ready when the dialog appears. The
    // flag is copied, as the handler runs later.
    whenShown<ConfirmationDialogView>([confirm = c.confirm](ConfirmationDialogView *dialog) {
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(
                              confirm ? u"confirmationConfirm"_s : u"confirmationCancel"_s),
            Qt::LeftButton);
    });
    screen->handleContextChoice(boardProject(u"p1"_s, u"Kitchen"_s, lead), u"delete"_s);
    if (!c.confirm) {
        // Watches for 300 ms that no delete is sent after Cancel. The other cases need no such
        // span, because the snack bar tells them when the request is over.
        testsupport::holdsFor(
            [&] { return source->count(u"deleteProject"_s) == 0; }, std::chrono::milliseconds(300));
        EXPECT_EQ(source->count(u"deleteProject"_s), 0);
        return;
    }
    ui::SnackBar *bar = nullptr;
    // The assignment inside the condition is intended: it keeps the bar that was found and ends
    // the wait as soon as it is not null.
    ASSERT_TRUE(testsupport::waitUntil([&] { return (bar = ui::SnackBar::current(screen)); }));
    EXPECT_EQ(source->count(u"deleteProject"_s), 1);
    settle();
    if (c.message) {
        EXPECT_EQ(bar->message(), QString::fromUtf8(c.message));
        return;
    }
    // The projects state keeps the reason to its log; the board is put back.
    EXPECT_NE(bar->message(), u"Project deleted!"_s);
    EXPECT_FALSE(bar->message().isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The cards are read anew at each try, since the board may be rebuilt while it is being
        // put back; the emptiness check guards first().
        const auto cards = screen->boardBody()->board()->columns().first()->cards();
        return !cards.isEmpty() && cards.first().id == u"p1"_s;
    }));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DeleteFromTheMenu,
    testing::Values(DeleteCase { "deleted", true, false, "Project deleted!" },
        DeleteCase { "refused", true, true, nullptr },
        DeleteCase { "dismissed", false, false, "" }),
    [](const auto &info) { return std::string(info.param.name); });

// The board built anew while the delete from a card's menu is asked (here for the filters)
// takes its cards with it; the answer still deletes the project, once.
TEST_F(ProjectsKanbanPage, ABoardRebuiltWhileDeletingIsAskedStillDeletes)
{
    open();
    // The pointer turns null when the board is destroyed, which is how the test later knows that
    // the old board is really gone.
    const QPointer<KanbanBoardBody> before(screen->boardBody());
    ASSERT_TRUE(before);
    // Emits the signal that the board sends for a card's menu, so the menu goes through the
    // screen's own handling and not through a direct call.
    emit before->board()->projectContextMenuRequested(
        boardProject(u"p1"_s, u"Kitchen"_s, lead), lead, window->mapToGlobal(QPoint(200, 200)));
    QWidget *entry = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The menu is a window of its own and no child of the screen, so it is searched for among
        // the application's top-level widgets, and only if visible.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<KanbanContextMenu *>(top); menu && menu->isVisible())
                entry = menu->findChild<QWidget *>(u"kanbanMenu_delete"_s);
        return entry != nullptr;
    }));
    bool rebuilt = false;
    // Captures local variables by reference, which is sound because the test does not go on to its
    // checks before the snack bar, and so the answer, has come.
    whenShown<ConfirmationDialogView>([&](ConfirmationDialogView *dialog) {
        const QPointer<ConfirmationDialogView> question(dialog);
        screen->toggleFilters();
        // Waits for both halves of the rebuild: the old board destroyed and a new one in place.
        rebuilt = testsupport::waitUntil([&] { return !before && screen->boardBody(); });
        // The dialog has to outlive the board it was asked from; if it were destroyed along with
        // the cards, there would be nothing left to confirm.
        ASSERT_TRUE(question);
        QTest::mouseClick(
            question->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(entry, Qt::LeftButton);
    ui::SnackBar *bar = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return (bar = ui::SnackBar::current(screen)); }));
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(source->count(u"deleteProject"_s), 1);
    EXPECT_EQ(bar->message(), u"Project deleted!"_s);
    // Lets the reload that follows the delete come to an end before the fixture is torn down.
    settle();
}

TEST_F(ProjectsKanbanPage, TheWipSheetSwitchesLimitsAndLeadsToTheDesigner)
{
    open();
    // Prepared before the sheet is shown. It switches the limits on, then leaves through the
    // configure button.
    whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        auto *content = sheet->findChild<WipLimitsSheet *>();
        QTest::mouseClick(content->enabledSwitch(), Qt::LeftButton);
        // The second click waits 50 ms for the switch to take over the new filter state. With the
        // content as its context, the timer is dropped if the sheet is destroyed first. A switch
        // that stays off means no click, and the wait for the designer's location then fails.
        QTimer::singleShot(50, content, [content] {
            // The switch follows the shared filters while the sheet is open.
            if (content->enabledSwitch()->isChecked())
                QTest::mouseClick(content->configureButton(), Qt::LeftButton);
        });
    });
    screen->showWipLimitsSheet();
    // Read right after the call without any waiting, so the sheet's switch must have been handled
    // by the time showWipLimitsSheet() returns.
    EXPECT_TRUE(container.read(kanbanFiltersProvider).wipLimitsEnabled);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return location() == u"/settings/kanban-workflow-designer"_s; }));
}

TEST_F(ProjectsKanbanPage, AStageFailureOffersTryAgainWhichReloadsTheStages)
{
    // The counter is shared by all copies of the factory and outlives each build, so a rebuilt
    // provider goes on counting and does not fail again.
    auto attempts = std::make_shared<int>(0);
    container.overrideWith(kanbanStagesListProvider,
        [attempts, stages = stages](state::Ref &) -> QCoro::Task<QList<KanbanStage>> {
            // The old value is compared and then raised: the first build sees 0 and throws, the
            // next one sees 1 and returns the stages.
            if ((*attempts)++ == 0)
                throw AppException(u"Stages unavailable"_s, 500);
            co_return stages;
        });
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"kanbanStagesError"_s); }));
    QTest::mouseClick(shown<QAbstractButton>(u"errorStateRetry"_s), Qt::LeftButton);
    // The board replaces the error only after the retry has built the stages anew, so its presence
    // shows that the second attempt was made.
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->boardBody() != nullptr; }));
    EXPECT_EQ(columnNames(), (QStringList { u"lead"_s, u"design"_s }));
}

} // namespace projectskanbanscreentest
