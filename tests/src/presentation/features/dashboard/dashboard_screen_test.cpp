#include "core/config/ai_assistant_links.h"
#include "core/network/api_client.h"
#include "core/services/timezone_service.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/company/company_api.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/ai/launch_ai_url.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/team/company_switcher_sheet.h"
#include "presentation/common/team/user_companies_provider.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/labels/highlighted_text.h"
#include "presentation/features/dashboard/grid/dashboard_card_builders.h"
#include "presentation/features/dashboard/grid/dashboard_card_grid.h"
#include "presentation/features/dashboard/grid/dashboard_card_slot.h"
#include "presentation/features/dashboard/hero/brief_chip.h"
#include "presentation/features/dashboard/hero/connect_chip.h"
#include "presentation/features/dashboard/hero/dashboard_hero.h"
#include "presentation/features/dashboard/kpi/dashboard_kpi_cards.h"
#include "presentation/features/dashboard/navigation/dashboard_drawer.h"
#include "presentation/features/dashboard/navigation/dashboard_fab.h"
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"
#include "presentation/features/dashboard/notices/holiday_panel.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "ui/buttons/icon_button.h"

#include <QDate>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dashboardscreentest {

using authtest::Json;
using Card = DashboardCardId;

// The my-tasks card whose view the tasks bring, as the integration hands it to the grid.
QWidget *standInTasksCard(state::Scope &scope, QWidget *parent)
{
    // The object name the tests look for, `dashboardSection_myTasks`, is not set here, so it has
    // to come from the section and its card id.
    auto *card = new DashboardSection(scope, Card::myTasks, { .icon = u"task_alt"_s }, parent);
    card->setTitle(u"My tasks"_s);
    card->setBody(new QLabel(u"Nothing due today"_s));
    return card;
}

// The pending actions keep their place in the order while they take no room: nothing is pending.
const QList<Card> kShown { Card::kpiCards, Card::pendingActions, Card::myTasks, Card::todaysAgenda,
    Card::upcomingDeadlines, Card::recentQuotes, Card::overdueInvoices, Card::recentPayments };
// `kShown` with the first two cards swapped, which is what one press of the down arrow on
// `kpiCards` gives.
const QList<Card> kMoved { Card::pendingActions, Card::kpiCards, Card::myTasks, Card::todaysAgenda,
    Card::upcomingDeadlines, Card::recentQuotes, Card::overdueInvoices, Card::recentPayments };

/// The dashboard against the backend stand-in, signed in as the owner of a company that has a
/// project and a sent quote.
class DashboardScreenTest : public authtest::AuthScreenTest {
protected:
    // The order matters: the builders are replaced before a window can ask for them, and the
    // backend and the sign-in must be in place before the first request is posted.
    void SetUp() override
    {
        iconsJudged = true;
        // Starts from the application's own builders, so the cards not touched below are the real
        // ones.
        DashboardCardBuilders builders = dashboardCardBuilders();
        builders[Card::myTasks] = standInTasksCard;
        // The pipeline has its own tests; these cards' places are counted without it.
        builders.erase(Card::kanban);
        // The map is moved into a shared constant object; `builders` must not be used after this
        // line.
        container.overrideWithValue(dashboardCardBuildersProvider,
            std::make_shared<const DashboardCardBuilders>(std::move(builders)));
        ASSERT_TRUE(useBackend());
        // A failed assertion in a helper returns from that helper alone. The macro makes the
        // set-up stop as well, instead of posting without a session.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const auto api = container.read(apiClientProvider);
        // The answers wrap their content in a "data" field, hence the second lookup after the
        // task's own `data`. The quote below needs the project's id from it.
        const Json project = testsupport::awaitTask(
            api->post(u"/projects"_s, Json { { "title", "Walnut kitchen" } }))
                                 .data["data"];
        // The total of 1234.5 is the figure the tests later expect as "$1,234.50".
        testsupport::awaitTask(api->post(u"/quotes"_s,
            Json { { "project_id", project["id"] }, { "status", "sent" }, { "total", 1234.5 } }));
        // The setup checklist has its own tests; hidden, it leaves the cards where these count.
        testsupport::awaitTask(
            container.read(settingsRepositoryProvider)
                ->dismissSetupChecklist(container.read(authProvider).user->company->id));
    }

    // Returns once the key figures widget exists, which is before its values have to be there; a
    // test that reads values must wait for them itself.
    void openDashboard(
        QSize size = QSize(1280, 720), const QLocale &locale = QLocale(QLocale::English))
    {
        // A folded sidebar keeps its width however the window is restyled.
        preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
        open(u"/dashboard"_s, locale, size);
        ASSERT_TRUE(testsupport::waitUntil([this] { return kpi() != nullptr; }));
    }

    // Looks the widget up at each call, so it stays right after a test has replaced the window. It
    // is null before the page is built.
    DashboardKpiCards *kpi() const { return window->findChild<DashboardKpiCards *>(); }
    DashboardCardGrid *grid() const { return window->findChild<DashboardCardGrid *>(); }

    // Polls, since the figures come from requests still under way when the page opens. False means
    // the value did not appear in time.
    bool kpiReads(KpiFigure figure, const QString &value) const
    {
        return testsupport::waitUntil([&] { return kpi()->shownValue(figure) == value; });
    }

    template <typename T> T *inCard(Card card, const char *name) const
    {
        // The slot's name is the prefix plus the card's own name, such as
        // `dashboardCard_kpiCards`. Searching below it tells apart parts that several cards share
        // by name, like the arrows and the chevron.
        QWidget *slot = window->findChild<QWidget *>(u"dashboardCard_"_s + dashboardCardName(card));
        return slot ? slot->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    // Uses fatal assertions, so callers wrap it in `ASSERT_NO_FATAL_FAILURE`; otherwise the test
    // would go on after a click that never took place.
    void clickIn(Card card, const char *name)
    {
        auto *button = inCard<QAbstractButton>(card, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(testsupport::waitUntil([button] {
            return button->isVisible() && button->isEnabled();
        })) << name;
        // A click reaches what is under the pointer: the cards of a run moved by the last change
        // are placed once the layouts have run.
        testsupport::settleLayouts();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(DashboardScreenTest, ShowsTheStandInsFiguresAndOpensTheirLists)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    // One open quote, with its total in brackets.
    EXPECT_TRUE(kpiReads(KpiFigure::openQuotes, u"1 ($1,234.50)"_s))
        << kpi()->shownValue(KpiFigure::openQuotes).toStdString();
    EXPECT_TRUE(kpiReads(KpiFigure::activeProjects, u"1"_s));
    EXPECT_TRUE(kpiReads(KpiFigure::revenue, u"$0.00"_s));
    // `pendingActions` is in this list although it takes no room: the grid reports the order of
    // the cards, not what can be seen of them.
    EXPECT_EQ(grid()->shownCards(), kShown);
    render(u"dashboard-1280"_s);

    // Hiding the values leaves the counts.
    clickWhenEnabled("dashboardValuesToggle");
    // The bracketed amount goes and the count stays, while a figure that is nothing but money
    // turns into stars.
    EXPECT_TRUE(kpiReads(KpiFigure::openQuotes, u"1"_s));
    EXPECT_TRUE(kpiReads(KpiFigure::revenue, u"***"_s));

    // Clicks the figure itself rather than a button in it; this one leads to the list of quotes.
    QTest::mouseClick(window->findChild<QWidget *>(u"kpiFigure1"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/quotes"_s; }))
        << location().toStdString();
}

TEST_F(DashboardScreenTest, EditModeMovesAndFoldsCardsAndTheLayoutOutlivesARestart)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    // `isVisible` also takes the parents into account, so this holds whether the arrows themselves
    // or something around them is hidden.
    EXPECT_EQ(inCard<QWidget>(Card::kpiCards, "dashboardCardArrows")->isVisible(), false);
    clickWhenEnabled("dashboardEditLayout");
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return find<QWidget>("dashboardEditBar")->isVisible(); }));
    // The first card cannot go up and the last cannot go down.
    EXPECT_FALSE(inCard<QAbstractButton>(Card::kpiCards, "dashboardCardUp")->isEnabled());
    EXPECT_FALSE(inCard<QAbstractButton>(Card::recentPayments, "dashboardCardDown")->isEnabled());
    // Once nothing is found pending the card takes no room, and shows no arrows of its own.
    EXPECT_TRUE(inCard<QWidget>(Card::kpiCards, "dashboardCardArrows")->isVisible());
    // Must be awaited: until the answer arrives it is not known that nothing is pending, and the
    // card may still show.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return inCard<QWidget>(Card::pendingActions, "dashboardPendingActions")->isHidden();
    }));
    EXPECT_FALSE(inCard<QWidget>(Card::pendingActions, "dashboardCardArrows")->isVisible());
    render(u"dashboard-edit"_s);

    // The neighbour passed here is `pendingActions`, which takes no room. The order changes
    // although little moves on the screen.
    ASSERT_NO_FATAL_FAILURE(clickIn(Card::kpiCards, "dashboardCardDown"));
    ASSERT_TRUE(testsupport::waitUntil([this] { return grid()->shownCards() == kMoved; }));
    // Folds a second kind of stored setting, so the restart below has both an order and a folded
    // card to bring back.
    ASSERT_NO_FATAL_FAILURE(clickIn(Card::myTasks, "dashboardSectionChevron"));
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return inCard<DashboardSection>(Card::myTasks, "dashboardSection_myTasks")->isFolded();
    }));
    // Edit mode is left before the restart; the arrows are expected to be hidden in the new
    // window.
    clickWhenEnabled("dashboardEditLayout");

    // A new run reads the layout back from the store.
    delete window;
    // The pointer is cleared because opening the page again must not meet a deleted window.
    window = nullptr;
    appRouter.reset();
    // Without this the container would answer with the value it already holds, and the checks
    // below would pass without the store being read.
    container.invalidate(dashboardPreferencesProvider);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    ASSERT_TRUE(testsupport::waitUntil([this] { return grid()->shownCards() == kMoved; }));
    EXPECT_TRUE(inCard<DashboardSection>(Card::myTasks, "dashboardSection_myTasks")->isFolded());
    // A card that was never folded must come back open, so the folded state belongs to one card
    // and not to the page.
    EXPECT_FALSE(inCard<DashboardSection>(Card::kpiCards, "dashboardSection_kpiCards")->isFolded());
    EXPECT_FALSE(inCard<QWidget>(Card::kpiCards, "dashboardCardArrows")->isVisible());

    clickWhenEnabled("dashboardEditLayout");
    clickWhenEnabled("dashboardResetLayout");
    // One reset undoes both changes, the order and the folding, so the two are awaited together.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return grid()->shownCards() == kShown
            && !inCard<DashboardSection>(Card::myTasks, "dashboardSection_myTasks")->isFolded();
    }));
}

TEST_F(DashboardScreenTest, InEditModeACardCarriedByItsGripTakesThePlaceItIsLetGoOn)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    clickWhenEnabled("dashboardEditLayout");
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return find<QWidget>("dashboardEditBar")->isVisible(); }));
    // Finds the whole slot of a card, null when the card has none.
    const auto slotOf = [this](Card card) {
        return window->findChild<QWidget *>(u"dashboardCard_"_s + dashboardCardName(card));
    };
    /// Presses the card's grip, carries it to the global point `at` gives and lets go there.
    const auto carry = [&](Card card, const auto &at) {
        // Filled in by the waiting lambda below, which looks the grip up again on each try because
        // a run laid out again may bring other widgets.
        QWidget *grip = nullptr;
        // The cards of a run show once their run is laid out again.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            grip = inCard<QWidget>(card, "dashboardCardGrip");
            return grip && grip->isVisible();
        }));
        // The point is taken once the cards stand where the last drop and the banners put them.
        testsupport::settleWindow(*window);
        // `at` is a function and not a point for this reason: a position worked out by the caller
        // would be from before the layout settled.
        const QPoint global = at();
        QTest::mousePress(grip, Qt::LeftButton, {}, grip->rect().center());
        // The events go to the grip itself, as they do while a pressed widget holds the mouse, so
        // the target's global point is mapped into the grip's coordinates and usually lies far
        // outside its rectangle.
        QTest::mouseMove(grip, grip->mapFromGlobal(global));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(global));
    };
    // Returns a list and not a single card, so that two slots outlined at once would fail the
    // comparison.
    const auto marked = [this] {
        QList<DashboardCardId> cards;
        for (auto *slot : window->findChildren<DashboardCardSlot *>()) {
            if (slot->isDropTarget())
                cards.append(slot->card());
        }
        return cards;
    };
    // Maps the centre of the card's slot to the screen. The card must be in the grid, since the
    // slot is used unchecked.
    const auto onto = [&](Card card) {
        QWidget *target = slotOf(card);
        return target->mapToGlobal(target->rect().center());
    };

    // The carried card takes the index of the one it is let go on. Going down, `kpiCards` moves
    // from 0 to 5 and so stands after `recentQuotes`; going up, `recentPayments` moves from 7 to 1
    // and so stands before `myTasks`. The second case starts from the order the first one left.
    const struct {
        const char *name;
        Card carried;
        Card letGoOn;
        QList<Card> order;
    } cases[] = {
        { "down, past the cards between", Card::kpiCards, Card::recentQuotes,
            { Card::pendingActions, Card::myTasks, Card::todaysAgenda, Card::upcomingDeadlines,
                Card::recentQuotes, Card::kpiCards, Card::overdueInvoices, Card::recentPayments } },
        { "up, past the cards between", Card::recentPayments, Card::myTasks,
            { Card::pendingActions, Card::recentPayments, Card::myTasks, Card::todaysAgenda,
                Card::upcomingDeadlines, Card::recentQuotes, Card::kpiCards,
                Card::overdueInvoices } },
    };
    // While carried, the card it would take the place of is outlined; nothing once let go.
    auto *grip = inCard<QWidget>(Card::kpiCards, "dashboardCardGrip");
    QTest::mousePress(grip, Qt::LeftButton, {}, grip->rect().center());
    QTest::mouseMove(grip, grip->mapFromGlobal(onto(Card::myTasks)));
    // Read straight after the move with no waiting, so the outline has to follow the pointer at
    // once.
    EXPECT_EQ(marked(), QList<Card> { Card::myTasks });
    // Over its own slot nothing is outlined, since letting go there would change nothing.
    QTest::mouseMove(grip, grip->mapFromGlobal(onto(Card::kpiCards)));
    EXPECT_EQ(marked(), QList<Card> {});
    QTest::mouseMove(grip, grip->mapFromGlobal(onto(Card::recentQuotes)));
    EXPECT_EQ(marked(), QList<Card> { Card::recentQuotes });
    // Let go over itself after passing other cards, the card stays where it was. This also leaves
    // the default order for the cases below to start from.
    QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(onto(Card::kpiCards)));
    EXPECT_EQ(marked(), QList<Card> {});
    EXPECT_EQ(grid()->shownCards(), kShown);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(carry(c.carried, [&] { return onto(c.letGoOn); }));
        // The order is awaited before the next round, whose drag starts from it.
        ASSERT_TRUE(testsupport::waitUntil([&] { return grid()->shownCards() == c.order; }));
    }
    // The order after the last case is the one the remaining checks hold on to.
    const QList<Card> arranged = cases[1].order;

    // A drop beside every card, or a grip that hardly moved, leaves the order as it is.
    ASSERT_NO_FATAL_FAILURE(carry(Card::myTasks,
        [&] { return find<QWidget>("dashboardEditBar")->mapToGlobal(QPoint(8, 8)); }));
    // Looked up again, because `grip` still points at the grip of `kpiCards`.
    grip = inCard<QWidget>(Card::myTasks, "dashboardCardGrip");
    // The pointer travels three pixels each way, which has to count as a click and not as a drag.
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(7, 7));
    // Gives a wrongly started move the chance to take effect; comparing at once could miss it.
    testsupport::runQueuedWork();
    EXPECT_EQ(grid()->shownCards(), arranged);

    // A new run reads the carried order back from the device's store.
    clickWhenEnabled("dashboardEditLayout");
    delete window;
    window = nullptr;
    appRouter.reset();
    // Drops the value held in memory, so the order has to come from the store.
    container.invalidate(dashboardPreferencesProvider);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    EXPECT_TRUE(testsupport::waitUntil([&] { return grid()->shownCards() == arranged; }));
}

TEST_F(DashboardScreenTest, TheComingHolidaysLeadToTheCalendarSettings)
{
    const QString path
        = companyapi::companySettingsHolidays.path(container.read(authProvider).user->company->id);
    const auto api = container.read(apiClientProvider);
    // Dates are counted from today, so the holidays stay near or far whenever the test runs.
    const auto dated = [](int days) {
        return QDate::currentDate().addDays(days).toString(Qt::ISODate).toStdString();
    };
    // Posted before the nearer holiday below, so the order of the panels can show that they are
    // not sorted by date.
    testsupport::awaitTask(
        api->post(path, Json { { "date", dated(5) }, { "name", "Founders Day" } }));
    testsupport::awaitTask(api->post(path,
        Json { { "date", dated(1) }, { "name", "Harvest" },
            { "custom_message", "Closed for the harvest" }, { "message_color", "#00897B" } }));
    // Thirty days ahead is too far to be announced; two panels are expected for three holidays.
    testsupport::awaitTask(api->post(path, Json { { "date", dated(30) }, { "name", "Far off" } }));
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    QList<HolidayPanel *> panels;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The list is made anew on each try, so after the wait it holds the panels that were
        // counted.
        panels = window->findChildren<HolidayPanel *>();
        return panels.size() == 2;
    }));
    // A missing label gives an empty text, so the comparison fails with a message instead of the
    // test crashing.
    const auto textOf = [](HolidayPanel *panel, const char *name) {
        auto *label = panel->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    };
    // In the settings' order: the founders first.
    EXPECT_EQ(textOf(panels.at(0), "holidayTitle"), u"Upcoming Holiday: Founders Day"_s);
    // Just the end is compared, leaving the number of days in front open.
    EXPECT_TRUE(textOf(panels.at(0), "holidayMessage").endsWith(u" days until Founders Day"_s))
        << textOf(panels.at(0), "holidayMessage").toStdString();
    EXPECT_EQ(textOf(panels.at(1), "holidayTitle"), u"Upcoming Holiday: Harvest"_s);
    // The holiday's own message takes the place of the counted days.
    EXPECT_EQ(textOf(panels.at(1), "holidayMessage"), u"Closed for the harvest"_s);
    // The posted "#00897B" split into its red, green and blue parts.
    EXPECT_EQ(panels.at(1)->accent(), QColor(0x00, 0x89, 0x7B));
    // The second panel has no button at all, hidden or not; the first one's is clicked below.
    EXPECT_EQ(panels.at(1)->findChild<QAbstractButton *>(u"holidayCustomize"_s), nullptr);
    testsupport::settleLayouts();
    // The page may be taller than the window, so the second panel is scrolled into view before the
    // picture is taken.
    window->findChild<QScrollArea *>(u"dashboardScroll"_s)->ensureWidgetVisible(panels.at(1));
    render(u"dashboard-holidays"_s);

    auto *customize = panels.at(0)->findChild<QAbstractButton *>(u"holidayCustomize"_s);
    ASSERT_NE(customize, nullptr);
    QTest::mouseClick(customize, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/settings/calendar"_s; }))
        << location().toStdString();
}

TEST_F(DashboardScreenTest, TheFloatingButtonOpensTheNewProjectAndClientPagesOutsideEditMode)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    // `fab` and `menu` are found once and used again after each visit to another page, which
    // requires the dashboard to stay alive beneath the page pushed over it.
    auto *fab = find<DashboardFab>("dashboardFab");
    ASSERT_TRUE(testsupport::waitUntil([fab] { return fab->isVisible(); }));
    auto *menu = find<QWidget>("dashboardFabMenu");
    EXPECT_FALSE(menu->isVisible());
    const auto chooseEntry = [&](const char *entry) {
        clickWhenEnabled("dashboardFabButton");
        // Four things must hold before the click: the button counts as open, the entry is visible,
        // the menu has grown to its full height and the animations are over. A click during the
        // growth could land beside the entry.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *shown = find<QWidget>(entry);
            return fab->isOpen() && shown->isVisible()
                && menu->height() >= menu->sizeHint().height()
                && testsupport::animationsEnded(*fab);
        })) << entry;
        render(u"dashboard-fab-open"_s);
        QTest::mouseClick(find<QWidget>(entry), Qt::LeftButton);
    };

    ASSERT_NO_FATAL_FAILURE(chooseEntry("dashboardFabNewClient"));
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/clients/create"_s; }))
        << location().toStdString();
    // Choosing an entry also closes the menu, so it does not stand open when the user comes back.
    EXPECT_FALSE(fab->isOpen());
    // Goes back one page. The wait that follows is needed because the second choice clicks on the
    // dashboard again.
    appRouter->pop();
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/dashboard"_s; }));

    ASSERT_NO_FATAL_FAILURE(chooseEntry("dashboardFabNewProject"));
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects/create"_s; }))
        << location().toStdString();
    appRouter->pop();
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/dashboard"_s; }));

    clickWhenEnabled("dashboardEditLayout");
    // Edit mode hides the button, and leaving it brings the same button back.
    EXPECT_TRUE(testsupport::waitUntil([fab] { return !fab->isVisible(); }));
    clickWhenEnabled("dashboardEditLayout");
    EXPECT_TRUE(testsupport::waitUntil([fab] { return fab->isVisible(); }));
}

TEST_F(DashboardScreenTest, TheHeroGreetsAndBriefsBesideTheTitleOnlyOnALargeWindow)
{
    // A due date far in the past makes the invoice overdue; it is the single one and gives the
    // count of 1 on the chip.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/invoices"_s,
                Json { { "status", "sent" }, { "total", 300 }, { "due_date", "2020-01-31" } }));
    ASSERT_NO_FATAL_FAILURE(openDashboard(QSize(1200, 720)));
    auto *hero = window->findChild<DashboardHero *>();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(find<QLabel>("heroTitle")->text() == u"Oak Kitchens"_s);
    // The words before the name depend on the hour at which the test runs, so they are left out
    // here.
    EXPECT_TRUE(find<QLabel>("heroGreeting")->text().endsWith(u", Ana"_s));
    auto *overdue = find<BriefChip>("heroOverdueChip");
    EXPECT_TRUE(testsupport::waitUntil(
        [overdue] { return overdue->isVisible() && overdue->countText() == u"1"_s; }));
    // 1200 is the smallest width with the briefing beside the title; one pixel less, below, moves
    // it away.
    EXPECT_TRUE(hero->briefingBesideTitle());
    EXPECT_TRUE(hero->isAncestorOf(find<QWidget>("dashboardActions")));

    window->resize(1199, 720);
    EXPECT_TRUE(testsupport::waitUntil([hero] { return !hero->briefingBesideTitle(); }));
    // At 599 the actions leave the hero and a bar at the top shows. They are the same named
    // widget, checked by which parent holds them.
    window->resize(599, 720);
    EXPECT_TRUE(
        testsupport::waitUntil([this] { return find<QWidget>("dashboardTopBar")->isVisible(); }));
    EXPECT_FALSE(hero->isAncestorOf(find<QWidget>("dashboardActions")));
}

TEST_F(DashboardScreenTest, TheHeroOffersTheAssistantsByTheCompanysCountry)
{
    QStringList opened;
    // Replaces the opener before the page is built. It notes the link and reports success, so no
    // browser starts during the test.
    container.overrideWithValue(aiLinkOpenerProvider, AiLinkOpener([&opened](const QString &link) {
        opened.append(link);
        return true;
    }));
    // A company without a country gets both links; the stand-in's user has connected neither.
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    auto *claude = find<ConnectChip>("hero-ai-claude");
    auto *chatgpt = find<ConnectChip>("hero-ai-chatgpt");
    // The width is awaited too: the click below goes to the middle of the chip, which needs a chip
    // already laid out.
    ASSERT_TRUE(testsupport::waitUntil([claude, chatgpt] {
        return claude->isVisible() && chatgpt->isVisible() && claude->width() > 0;
    }));
    EXPECT_EQ(claude->label(), u"Connect Claude"_s);
    EXPECT_EQ(chatgpt->label(), u"Connect ChatGPT"_s);
    QTest::mouseClick(claude, Qt::LeftButton);
    // Comparing the whole list also proves that one click opens one link.
    EXPECT_EQ(opened, QStringList { AiAssistantLinks::claudeDirectoryListing() });

    const QString companyId = container.read(authProvider).user->company->id;
    // Changes the company on the backend, which the running page does not learn by itself; the
    // refresh of the user below brings the country in.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(ApiConstants::companyById(companyId), Json { { "country", "Brazil" } }));
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    // The page is not opened again: the chip found earlier has to hide in place, while the other
    // one stays.
    EXPECT_TRUE(testsupport::waitUntil([chatgpt] { return !chatgpt->isVisible(); }));
    EXPECT_TRUE(claude->isVisible());
}

TEST_F(DashboardScreenTest, ACardFoldsAwayOverAMomentAndOpensWithItsShade)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    auto *summary = inCard<DashboardSection>(Card::kpiCards, "dashboardSection_kpiCards");
    ASSERT_NE(summary, nullptr);
    auto *shade = summary->findChild<QWidget *>(u"dashboardSectionShadow"_s);
    ASSERT_NE(shade, nullptr);
    // The cards are placed once the page knows the room its view leaves them.
    EXPECT_TRUE(testsupport::waitUntil([shade] { return shade->isVisible(); }))
        << "an open card shades the top of its body";
    testsupport::settleLayouts();
    // Taken after the layouts have settled, as the card must come back to exactly this height at
    // the end.
    const int openHeight = summary->height();
    ASSERT_NO_FATAL_FAILURE(clickIn(Card::kpiCards, "dashboardSectionChevron"));
    // `isFolded` tells where the card is heading and turns at the start; `isFolding` is true while
    // the height is still moving.
    ASSERT_TRUE(testsupport::waitUntil([summary] { return summary->isFolded(); }));
    // The body's height moves to nothing rather than vanishing at once.
    EXPECT_TRUE(summary->isFolding());
    // The shade stays during the movement and goes once the body is closed.
    EXPECT_TRUE(shade->isVisible());
    ASSERT_TRUE(testsupport::waitUntil([summary] { return !summary->isFolding(); }));
    EXPECT_FALSE(shade->isVisible());
    // Awaited because the slot around the section may be laid out a little after the animation has
    // ended.
    EXPECT_TRUE(testsupport::waitUntil([&] { return summary->height() < openHeight; }));
    ASSERT_NO_FATAL_FAILURE(clickIn(Card::kpiCards, "dashboardSectionChevron"));
    ASSERT_TRUE(testsupport::waitUntil([summary] { return !summary->isFolded(); }));
    // Opening runs over a moment as well, with `isFolded` already false.
    EXPECT_TRUE(summary->isFolding());
    ASSERT_TRUE(testsupport::waitUntil([summary] { return !summary->isFolding(); }));
    EXPECT_TRUE(shade->isVisible());
    EXPECT_TRUE(testsupport::waitUntil([&] { return summary->height() == openHeight; }));
}

TEST_F(DashboardScreenTest, OnANarrowWindowItsOwnMenuButtonOpensTheDrawer)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard(QSize(1280, 720)));
    auto *screen = find<QWidget>("dashboardScreen");
    // Gives null both when the button does not exist and when it is hidden, so the checks need not
    // tell the two apart.
    const auto menu = [screen] {
        auto *button = screen->findChild<QWidget *>(u"mobileMenuButton"_s);
        return button && button->isVisible() ? button : nullptr;
    };
    EXPECT_EQ(menu(), nullptr) << "the sidebar stands beside a wide page";
    // The open window is narrowed instead of being opened narrow, so the button has to appear on a
    // page that already stands.
    window->resize(500, 900);
    ASSERT_TRUE(testsupport::waitUntil([&] { return menu() != nullptr; }));
    testsupport::settleLayouts();
    QTest::mouseClick(menu(), Qt::LeftButton);
    AppScaffold *shell = AppScaffold::current();
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([shell] { return shell->isDrawerOpen(); }));
    auto *drawer = window->findChild<DashboardDrawer *>(u"dashboardDrawer"_s);
    ASSERT_NE(drawer, nullptr);
    SidebarMenuTile *clients = nullptr;
    // The tile is searched within the drawer, since the sidebar may hold a tile of the same name.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        clients = drawer->findChild<SidebarMenuTile *>(u"sidebarTile:/clients"_s);
        return clients && clients->isVisible();
    }));
    QTest::mouseClick(clients, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/clients"_s; }))
        << location().toStdString();
    // Widened before going back, so the dashboard is shown at a width where the sidebar stands
    // beside it.
    window->resize(1280, 720);
    appRouter->go(u"/dashboard"_s);
    // The screen is looked up again rather than through the earlier pointer, as leaving for the
    // clients may have ended the first one. Here the menu button must not exist at all, a stricter
    // demand than the hidden one accepted above.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *shown = window->findChild<QWidget *>(u"dashboardScreen"_s);
        return shown && shown->isVisible()
            && shown->findChild<QWidget *>(u"mobileMenuButton"_s) == nullptr;
    }));
}

TEST_F(DashboardScreenTest, AUserOfTwoCompaniesSwitchesFromTheCompanysName)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    auto *hero = window->findChild<DashboardHero *>();
    ASSERT_NE(hero, nullptr);
    auto *title = find<QLabel>("heroTitle");
    // One company: the name is only a name.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return container.read(hasMultipleCompaniesProvider).hasValue(); }));
    EXPECT_FALSE(hero->offersCompanySwitch());
    EXPECT_FALSE(find<QWidget>("heroCompanyChevron")->isVisible());
    QTest::mouseClick(title, Qt::LeftButton);
    // Lets a sheet that was wrongly asked for appear before its absence is checked.
    testsupport::runQueuedWork();
    EXPECT_EQ(window->findChild<CompanySwitcherSheet *>(), nullptr);

    const QString oak = container.read(authProvider).user->company->id;
    const Json birch
        = testsupport::awaitTask(container.read(apiClientProvider)
                                     ->post(u"/companies"_s, Json { { "name", "Birch Cabinets" } }))
              .data["data"];
    // The id may arrive as text or as a number. `dump` writes a number's digits, but would put
    // quotes around a text, so a text is taken by `get` instead.
    const QString birchId = QString::fromStdString(
        birch["id"].is_string() ? birch["id"].get<std::string>() : birch["id"].dump());
    // Puts the user on the first company explicitly, so the title is known whichever company the
    // creation left as the current one.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/user/current-company"_s, Json { { "company_id", oak.toStdString() } }));
    testsupport::awaitTask(container.notifier(authProvider)->reloadUser());
    // The earlier answer, one company, is still cached; without this the chevron would not appear.
    container.invalidate(hasMultipleCompaniesProvider);
    ASSERT_TRUE(testsupport::waitUntil([hero] { return hero->offersCompanySwitch(); }));
    EXPECT_TRUE(find<QWidget>("heroCompanyChevron")->isVisible());
    EXPECT_EQ(title->text(), u"Oak Kitchens"_s);

    QTest::mouseClick(title, Qt::LeftButton);
    QWidget *tile = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        tile = window->findChild<QWidget *>(u"companyTile_"_s + birchId);
        return tile != nullptr && tile->isVisible();
    }));
    QTest::mouseClick(tile, Qt::LeftButton);
    // Both are needed: the session must hold the other company, and the title must have followed
    // it.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return container.read(authProvider).user->company->id == birchId
            && find<QLabel>("heroTitle")->text() == u"Birch Cabinets"_s;
    }));
}

// A company name too long for its room takes two lines and ends in an ellipsis, without pushing
// the hero wider than the window.
TEST_F(DashboardScreenTest, ALongCompanyNameTakesTwoLinesEndingInAnEllipsis)
{
    const QString oak = container.read(authProvider).user->company->id;
    const QString name = u"Oak & Walnut Kitchen Cabinetry, Countertops and Custom Millwork of "
                         u"Greater Springfield and the Lake Country"_s;
    // The name is changed before the page opens, and the user is loaded again so the session
    // carries it.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->patch(u"/companies/"_s + oak, Json { { "name", name.toStdString() } }));
    testsupport::awaitTask(container.notifier(authProvider)->reloadUser());
    ASSERT_NO_FATAL_FAILURE(openDashboard(QSize(800, 720)));
    auto *title = find<HighlightedText>("heroTitle");
    // `text` still gives the full name when it is shown shortened, so this wait works for a name
    // that does not fit.
    ASSERT_TRUE(testsupport::waitUntil([title, &name] { return title->text() == name; }));
    testsupport::settleLayouts();
    EXPECT_LE(window->findChild<DashboardHero *>()->width(), window->width());
    // Breaks the name into lines again from the label's own font and inner width, which tells what
    // the label shows without reading its pixels.
    const QList<ShownTextLine> lines
        = shownTextLines(title->text(), {}, title->font(), title->contentsRect().width(), 2, true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().elided);
    // The height bounds the label to two lines of its font, so a third line would be caught even
    // if the computed lines were right.
    EXPECT_LE(title->height(), 2 * QFontMetrics(title->font()).lineSpacing());
    render(u"dashboard-long-company-name-800"_s);
}

// A name with room for it shows whole, beside the briefing on a wide window and above it on a
// narrower one: the row's space left over must not halve the name's share.
TEST_F(DashboardScreenTest, ANameWithRoomForItShowsWholeAtEveryWidth)
{
    const QString oak = container.read(authProvider).user->company->id;
    const QString name = u"Larkspur Cabinetry & Millwork Co."_s;
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->patch(u"/companies/"_s + oak, Json { { "name", name.toStdString() } }));
    testsupport::awaitTask(container.notifier(authProvider)->reloadUser());
    // One width has the briefing beside the name and the other below it, and the name's share of
    // the row differs between them.
    for (const int width : { 1280, 800 }) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(openDashboard(QSize(width, 720)));
        auto *title = find<HighlightedText>("heroTitle");
        ASSERT_TRUE(testsupport::waitUntil([title, &name] { return title->text() == name; }));
        testsupport::settleLayouts();
        // Up to two lines are allowed; what counts is that the last one is not shortened.
        const QList<ShownTextLine> lines = shownTextLines(
            title->text(), {}, title->font(), title->contentsRect().width(), 2, true);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_FALSE(lines.last().elided);
    }
}

struct GreetingCase {
    const char *name;
    const char *utc; // the instant, as a machine in UTC reads it
    const char *greeting;
};

// `WithParamInterface` adds the parameter alone. `TestWithParam` would bring in a second
// `testing::Test` base beside the one the fixture already has.
class DashboardGreeting : public DashboardScreenTest,
                          public testing::WithParamInterface<GreetingCase> { };

// The hero greets by the hour of the user's own zone, in summer and winter time alike, whatever
// zone the machine keeps.
TEST_P(DashboardGreeting, FollowsTheHourOfTheUsersZone)
{
    // Prepares the zones before one is chosen and before the greeting is worked out from it.
    testsupport::awaitTask(TimezoneService::initialize());
    // The session's clock is moved to the instant; minutes pass in the test at most.
    const QDateTime instant
        = QDateTime::fromString(QString::fromLatin1(GetParam().utc), Qt::ISODate);
    // The "Z" makes the text an instant in UTC, and `msecsTo` compares instants, so the machine's
    // own zone does not enter. For an instant already past the difference is negative and the
    // clock goes back.
    clock->moveAhead(QDateTime::currentDateTime().msecsTo(instant));
    testsupport::awaitTask(
        container.notifier(userSettingsProvider)->updateTimezone(u"America/Chicago"_s));
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    // Polls, because the greeting may first be drawn before the chosen zone has reached the page.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return find<QLabel>("heroGreeting")->text()
            == QString::fromLatin1(GetParam().greeting) + u", Ana"_s;
    })) << find<QLabel>("heroGreeting")->text().toStdString();
}

// The times near noon catch an offset taken from the wrong season: an hour's error would turn
// 12:10 into 11:10 and 11:30 into 12:30. The night case catches a greeting made from the hour in
// UTC, which is early morning there.
INSTANTIATE_TEST_SUITE_P(Chicago, DashboardGreeting,
    testing::Values(
        // 12:10 in Chicago's summer time, 17:10 in UTC.
        GreetingCase { "summerNoon", "2026-07-01T17:10:00Z", "Good afternoon" },
        // 21:30 of the day before in Chicago, 02:30 in UTC.
        GreetingCase { "summerNight", "2026-07-01T02:30:00Z", "Good evening" },
        // 11:30 in Chicago's winter time, 17:30 in UTC.
        GreetingCase { "winterMorning", "2026-01-15T17:30:00Z", "Good morning" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DashboardScreenTest, TheLatestPaymentsOpenTheirInvoices)
{
    const auto api = container.read(apiClientProvider);
    // Due far in the future, so the invoice does not count as overdue. Its id is needed for the
    // payment and for the page expected at the end.
    const Json invoice = testsupport::awaitTask(
        api->post(u"/invoices"_s,
            Json { { "status", "sent" }, { "total", 500 }, { "due_date", "2099-01-31" } }))
                             .data["data"];
    const QString invoiceId = QString::fromStdString(
        invoice["id"].is_string() ? invoice["id"].get<std::string>() : invoice["id"].dump());
    testsupport::awaitTask(api->post(u"/payments"_s,
        Json { { "invoice_id", invoiceId.toStdString() }, { "amount", 120.5 },
            { "payment_method", "Cash" }, { "payment_date", "2026-06-01" },
            { "status", "completed" } }));
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    QWidget *card = window->findChild<QWidget *>(u"dashboardRecentPayments"_s);
    ASSERT_NE(card, nullptr);
    QLabel *amount = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        amount = card->findChild<QLabel *>(u"paymentTileAmount"_s);
        return amount != nullptr;
    }));
    EXPECT_EQ(amount->text(), u"$120.50"_s);

    // Hiding the values keeps the amount's label and changes its text to stars.
    clickWhenEnabled("dashboardValuesToggle");
    EXPECT_TRUE(testsupport::waitUntil([&] {
        // Found again on each try, since the tile may have been built anew when the values were
        // hidden.
        amount = card->findChild<QLabel *>(u"paymentTileAmount"_s);
        return amount && amount->text() == u"***"_s;
    }));
    // The payment's tile leads to the page of the invoice it was paid on.
    QTest::mouseClick(card->findChild<QWidget *>(u"paymentTile"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/invoices/detail/"_s + invoiceId;
    })) << location().toStdString();
}

TEST_F(DashboardScreenTest, ReadsWellInEachLanguageWideAndNarrow)
{
    // The sent quote's status as each language names it.
    const std::pair<QLocale, QString> languages[] { { QLocale(QLocale::English), u"Sent"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"Enviado"_s },
        { QLocale(QLocale::Spanish), u"Enviada"_s } };
    for (const auto &[locale, sent] : languages) {
        for (const QSize size : { QSize(1280, 720), QSize(500, 1100) }) {
            // Each language and size gets a new window and router, so no text or layout is carried
            // over from the round before.
            delete window;
            window = nullptr;
            appRouter.reset();
            ASSERT_NO_FATAL_FAILURE(openDashboard(size, locale));
            ASSERT_TRUE(testsupport::waitUntil(
                [this] { return kpi()->shownValue(KpiFigure::activeProjects) == u"1"_s; }));
            // Every card has its list before the picture is taken.
            ASSERT_TRUE(testsupport::waitUntil([this] {
                const auto loaders = window->findChildren<QWidget *>(u"dashboardLoadingBody"_s);
                // True for an empty list as well, so loading bodies that were removed count as
                // finished just like hidden ones.
                return std::none_of(loaders.begin(), loaders.end(),
                    [](const QWidget *loader) { return loader->isVisible(); });
            }));
            const auto *status = window->findChild<QLabel *>(u"quoteTileStatus"_s);
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->text(), sent);
            // The name carries language and width, as in "dashboard-pt_BR-500", so no picture
            // overwrites another.
            render(u"dashboard-"_s + locale.name() + u'-' + QString::number(size.width()));
        }
    }
}

TEST_F(DashboardScreenTest, TheNewestQuotesOpenTheirPages)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    QWidget *card = window->findChild<QWidget *>(u"dashboardRecentQuotes"_s);
    ASSERT_NE(card, nullptr);
    QLabel *status = nullptr;
    // The tile is built after the quotes have arrived; its total can then be read without another
    // wait.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        status = card->findChild<QLabel *>(u"quoteTileStatus"_s);
        return status != nullptr;
    }));
    EXPECT_EQ(status->text(), u"Sent"_s);
    EXPECT_EQ(card->findChild<QLabel *>(u"quoteTileTotal"_s)->text(), u"$1,234.50"_s);
    // The fixture does not keep the quote's id, so it is asked for here. Exactly one quote makes
    // sure that the first entry is the one shown in the tile.
    const Json quotes
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/quotes"_s)).data["data"];
    ASSERT_EQ(quotes.size(), 1u);
    const QString id = QString::fromStdString(
        quotes[0]["id"].is_string() ? quotes[0]["id"].get<std::string>() : quotes[0]["id"].dump());

    clickWhenEnabled("dashboardValuesToggle");
    // The total's label disappears altogether when the values are hidden, unlike a payment's
    // amount, which turns into stars.
    EXPECT_TRUE(testsupport::waitUntil(
        [card] { return card->findChild<QLabel *>(u"quoteTileTotal"_s) == nullptr; }));
    QTest::mouseClick(card->findChild<QWidget *>(u"quoteTile"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/quotes/detail/"_s + id; }))
        << location().toStdString();
}

TEST_F(DashboardScreenTest, AProjectDueInTwoDaysIsListedWithItsDaysAndOpensItsPage)
{
    // Two days from today at noon, so the badge can be expected to read "2d" whatever the date of
    // the run.
    const std::string deadline
        = QDate::currentDate().addDays(2).toString(Qt::ISODate).toStdString() + "T12:00:00";
    const Json project = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/projects"_s, Json { { "title", "Oak island" }, { "deadline", deadline } }))
                             .data["data"];
    const QString id = QString::fromStdString(
        project["id"].is_string() ? project["id"].get<std::string>() : project["id"].dump());
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    QWidget *card = window->findChild<QWidget *>(u"dashboardDeadlineProjects"_s);
    ASSERT_NE(card, nullptr);
    // Stays null until the list has arrived, and the wait below sets it.
    QLabel *badge = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        badge = card->findChild<QLabel *>(u"deadlineBadge"_s);
        return badge != nullptr;
    }));
    // The project without a deadline is not listed.
    EXPECT_EQ(card->findChildren<QWidget *>(u"deadlineTile"_s).size(), 1);
    EXPECT_EQ(badge->text(), u"2d"_s);
    QTest::mouseClick(card->findChild<QWidget *>(u"deadlineTile"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/projects/detail/"_s + id; }))
        << location().toStdString();
}

TEST_F(DashboardScreenTest, TheLongestOverdueInvoicesOpenTheirPages)
{
    const auto api = container.read(apiClientProvider);
    QString oldest;
    // The longest overdue invoice is posted second, so a list in the order of posting, or its
    // reverse, would not put it first. The one due in 2099 is not overdue and must be missing.
    for (const char *due : { "2024-03-01", "2023-01-15", "2099-01-10" }) {
        const Json made = testsupport::awaitTask(
            api->post(u"/invoices"_s,
                Json { { "status", "sent" }, { "total", 300 }, { "due_date", due } }))
                              .data["data"];
        // The view compares the characters; comparing the two `const char *` values would compare
        // addresses.
        if (QByteArrayView(due) == "2023-01-15")
            oldest = QString::fromStdString(
                made["id"].is_string() ? made["id"].get<std::string>() : made["id"].dump());
    }
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    QWidget *card = window->findChild<QWidget *>(u"dashboardOverdueInvoices"_s);
    ASSERT_NE(card, nullptr);
    QList<QWidget *> tiles;
    // Two tiles for three invoices: the one not yet due is left out.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        tiles = card->findChildren<QWidget *>(u"invoiceTile"_s);
        return tiles.size() == 2;
    }));
    EXPECT_EQ(tiles.first()->findChild<QLabel *>(u"invoiceTileAmount"_s)->text(), u"$300.00"_s);
    // The number of days grows with each day, so just its unit is checked.
    EXPECT_TRUE(tiles.first()->findChild<QLabel *>(u"invoiceTileDays"_s)->text().endsWith(u'd'));
    QTest::mouseClick(tiles.first(), Qt::LeftButton);
    // Reaching this invoice's page is what proves the order, since the amounts are alike in each
    // tile.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/invoices/detail/"_s + oldest;
    })) << location().toStdString();
}

} // namespace dashboardscreentest
