/*
 * Checks how the view mode of list screens and of projects is read, chosen, stored and told to
 * watchers. A stored choice wins; without one a list shows as a table when its window is at least
 * 600 wide and as cards below that. The first tests give the reading and the width rule plain
 * values. The later ones watch real windows and gather the modes told, so a report too many fails
 * as surely as a missing one.
 */
#include "presentation/common/settings/screen_view_preferences_provider.h"

#include "../../../core/providers/scratch_container.h"

#include "support/case_call.h"

#include <QHBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace screenviewpreferencestest {

// ---- Reading what the store holds ----

struct StoredCase {
    const char *name;
    // Fills the store with raw keys and values, which pins the stored names and texts as well as
    // the reading.
    testsupport::CaseCall<void(prefs::Preferences &)> store;
    QHash<ListViewScreen, ListViewMode> listModes;
    ProjectViewMode projectViewMode;
};

class StoredViewModes : public testing::TestWithParam<StoredCase> { };

TEST_P(StoredViewModes, ReadAsAgreed)
{
    const StoredCase &c = GetParam();
    providertest::ScratchPreferences preferences;
    c.store(preferences.store());
    const ScreenViewPreferences read = readScreenViewPreferences(preferences.store());
    EXPECT_EQ(read.listModes, c.listModes);
    EXPECT_EQ(read.projectViewMode, c.projectViewMode);
}

// `Table` with a capital, a bool under a list key and `gantt` are all passed over. The list modes
// then stay empty instead of getting a default, which leaves the choice to the width, while
// projects fall back to kanban.
INSTANTIATE_TEST_SUITE_P(Store, StoredViewModes,
    testing::Values(
        StoredCase { "nothingStored", [](prefs::Preferences &) {}, {}, ProjectViewMode::kanban },
        StoredCase { "choicesOfSomeScreens",
            [](prefs::Preferences &s) {
                s.setString(u"list_view_mode_quotes"_s, u"cards"_s);
                s.setString(u"list_view_mode_purchaseOrders"_s, u"table"_s);
                s.setString(u"projects_view_mode"_s, u"table"_s);
            },
            { { ListViewScreen::quotes, ListViewMode::cards },
                { ListViewScreen::purchaseOrders, ListViewMode::table } },
            ProjectViewMode::table },
        StoredCase { "unknownTextsAndOtherTypesAreNoChoice",
            [](prefs::Preferences &s) {
                s.setString(u"list_view_mode_orders"_s, u"Table"_s);
                s.setBool(u"list_view_mode_invoices"_s, true);
                s.setString(u"projects_view_mode"_s, u"gantt"_s);
            },
            {}, ProjectViewMode::kanban },
        StoredCase { "projectsList",
            [](prefs::Preferences &s) { s.setString(u"projects_view_mode"_s, u"list"_s); }, {},
            ProjectViewMode::list }),
    [](const auto &info) { return std::string(info.param.name); });

// 599 gives cards and 600 gives a table. After that a stored choice holds against the width: cards
// at 1400, a table at 320.
TEST(ListViewModeRule, WidthDecidesOnlyWithoutAStoredChoice)
{
    ScreenViewPreferences preferences;
    EXPECT_EQ(listViewModeOf(preferences, ListViewScreen::clients, 599), ListViewMode::cards);
    EXPECT_EQ(listViewModeOf(preferences, ListViewScreen::clients, 600), ListViewMode::table);
    preferences.listModes.insert(ListViewScreen::clients, ListViewMode::cards);
    EXPECT_EQ(listViewModeOf(preferences, ListViewScreen::clients, 1400), ListViewMode::cards);
    preferences.listModes.insert(ListViewScreen::clients, ListViewMode::table);
    EXPECT_EQ(listViewModeOf(preferences, ListViewScreen::clients, 320), ListViewMode::table);
}

// ---- Choosing ----

class ViewModeChoices : public providertest::ScratchContainer, public testing::Test {
protected:
    std::shared_ptr<ScreenViewPreferencesNotifier> notifier()
    {
        return container.notifier(screenViewPreferencesProvider);
    }
};

// The mode now on screen is passed to the toggle because, with nothing stored, it comes from the
// window's width. At 1000 wide that is a table, so the first toggle gives cards and the second a
// table again.
TEST_F(ViewModeChoices, TogglingFlipsStoresAndReachesOnlyThatScreensWatchers)
{
    QWidget window;
    window.resize(1000, 700);
    window.show();
    QList<ListViewMode> quotesSeen;
    QList<ListViewMode> ordersSeen;
    // The returned watch is kept to the end of the test, and the lists its callback fills are
    // declared before it so that they outlive it.
    const auto quotes = watchListMode(container, &window, ListViewScreen::quotes,
        [&](ListViewMode mode) { quotesSeen.append(mode); });
    const auto orders = watchListMode(container, &window, ListViewScreen::orders,
        [&](ListViewMode mode) { ordersSeen.append(mode); });

    EXPECT_EQ(notifier()->toggleListMode(ListViewScreen::quotes, ListViewMode::table),
        ListViewMode::cards);
    // Lets the watchers hear of this change before the next one; two toggles taken together would
    // end where they began.
    container.settle();
    EXPECT_EQ(notifier()->toggleListMode(ListViewScreen::quotes, ListViewMode::cards),
        ListViewMode::table);
    container.settle();
    notifier()->setProjectViewMode(ProjectViewMode::list);
    container.settle();

    EXPECT_EQ(quotesSeen,
        (QList<ListViewMode> { ListViewMode::table, ListViewMode::cards, ListViewMode::table }));
    // Told once at the start and not again, neither for the change to quotes nor for the one to
    // projects.
    EXPECT_EQ(ordersSeen, (QList<ListViewMode> { ListViewMode::table }));
    EXPECT_EQ(preferences.store().getString(u"list_view_mode_quotes"_s), u"table"_s);
    EXPECT_EQ(preferences.store().getString(u"projects_view_mode"_s), u"list"_s);
}

// With nothing stored the window's width goes on choosing as the window is resized; a choice the
// user made stays whatever the width.
TEST_F(ViewModeChoices, ResizingAcrossTheTablesWidthSwitchesOnlyAnUnchosenMode)
{
    QWidget window;
    window.resize(1000, 700);
    window.show();
    // Stored before the watching starts, so the first mode told for orders is already the user's
    // choice and not the width's.
    notifier()->setListMode(ListViewScreen::orders, ListViewMode::table);
    container.settle();
    QList<ListViewMode> quotesSeen;
    QList<ListViewMode> ordersSeen;
    const auto quotes = watchListMode(container, &window, ListViewScreen::quotes,
        [&](ListViewMode mode) { quotesSeen.append(mode); });
    const auto orders = watchListMode(container, &window, ListViewScreen::orders,
        [&](ListViewMode mode) { ordersSeen.append(mode); });

    // From 1000 the step to 800 stays a table and tells nothing, 500 turns to cards, 560 stays
    // cards, and 1280 turns back to a table: three modes told, counting the first.
    for (const int width : { 800, 500, 560, 1280 })
        window.resize(width, 700);

    EXPECT_EQ(quotesSeen,
        (QList<ListViewMode> { ListViewMode::table, ListViewMode::cards, ListViewMode::table }));
    EXPECT_EQ(ordersSeen, (QList<ListViewMode> { ListViewMode::table }));
}

// A page starts watching while it is built, apart from any window: nothing is told until it is
// shown, and then the width of the window it is shown in chooses, also after it moves to another.
// The page's own width says nothing: beside a wide panel it is narrow in a wide window.
TEST_F(ViewModeChoices, APageBuiltApartFollowsTheWindowItIsShownIn)
{
    // Built without a parent; the layout of the window it is put in takes it over.
    auto *page = new QWidget;
    QList<ListViewMode> seen;
    const auto watch = watchListMode(
        container, page, ListViewScreen::quotes, [&](ListViewMode mode) { seen.append(mode); });
    EXPECT_TRUE(seen.isEmpty());

    QWidget narrow;
    narrow.resize(500, 700);
    (new QHBoxLayout(&narrow))->addWidget(page);
    narrow.show();
    EXPECT_EQ(seen, QList<ListViewMode> { ListViewMode::cards });

    QWidget wide;
    auto *row = new QHBoxLayout(&wide);
    auto *panel = new QWidget;
    // Leaves the page at most 1280 - 760 = 520, which is below 600, so a rule that used the page's
    // own width would give cards here.
    panel->setFixedWidth(760);
    row->addWidget(panel);
    row->addWidget(page);
    wide.resize(1280, 700);
    wide.show();
    // Moving a widget to another parent hides it, so the page has to be shown again.
    page->show();
    EXPECT_LT(page->width(), 600);
    EXPECT_EQ(seen, (QList<ListViewMode> { ListViewMode::cards, ListViewMode::table }));

    // The window it left no longer chooses.
    narrow.resize(1280, 700);
    // Crossing 600 in both directions would add modes to the list if the page still listened to
    // its former window.
    narrow.resize(400, 700);
    EXPECT_EQ(seen, (QList<ListViewMode> { ListViewMode::cards, ListViewMode::table }));
}

// The text goes into the store before the provider is first read, as if left by an earlier run.
// `table` is passed as the mode to use without a choice, so getting cards shows that the stored
// text was found.
TEST_F(ViewModeChoices, AStoredChoiceIsThereAtTheNextStart)
{
    preferences.store().setString(u"list_view_mode_payments"_s, u"cards"_s);
    EXPECT_EQ(container.read(screenViewPreferencesProvider)
                  .listModeFor(ListViewScreen::payments, ListViewMode::table),
        ListViewMode::cards);
}

} // namespace screenviewpreferencestest
