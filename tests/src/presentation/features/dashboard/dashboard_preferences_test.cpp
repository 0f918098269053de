/*
 * The dashboard's preferences are checked from three sides: raw store values read through
 * `DashboardPreferences::read`, the list arithmetic of `movedCard` alone, and changes made through
 * the notifier. The notifier tests look at the provider's value and at the stored keys, since a
 * change has to reach both. Each test gets its own scratch store, so no row sees what another
 * wrote. A last test checks the narrowing of the cards while getting started.
 */
#include "presentation/common/shell/dashboard_preferences_provider.h"

#include "../../../core/providers/scratch_container.h"

#include "prefs/preferences.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace dashboardpreferencestest {

using Card = DashboardCardId;
using Store = prefs::Preferences;

// Each row writes the store as an older or a foreign version might have, then reads it.
struct StoredCase {
    const char *name;
    // Writes raw keys and types straight to the store, past the notifier, so a row can leave
    // values there that the notifier's own calls might not produce.
    testsupport::CaseCall<void(Store &)> write;
    // Holds the expectations itself, so a row can compare one field or the whole value.
    testsupport::CaseCall<void(const DashboardPreferences &)> check;
};

class StoredPreferences : public testing::TestWithParam<StoredCase> { };

TEST_P(StoredPreferences, ReadByTheirRules)
{
    providertest::ScratchPreferences scratch;
    GetParam().write(scratch.store());
    GetParam().check(DashboardPreferences::read(scratch.store()));
}

// Takes its list by value and fills it up with the missing cards in default order. `rest({
// recentPayments, kpiCards })` gives those two, then `pendingActions`, `kanban` and so on to
// `overdueInvoices`, with no card twice.
const auto rest = [](QList<Card> first) {
    for (Card card : defaultDashboardCardOrder()) {
        if (!first.contains(card))
            first.append(card);
    }
    return first;
};

// Reading never fails as a whole: a bad value costs its own field. A count of "many" gives 5. The
// true and false texts are read in any capitals, but card names and the view mode must match
// exactly, and a number under the monochrome key is not taken as a truth value: 0 still reads as
// true.
INSTANTIATE_TEST_SUITE_P(Table, StoredPreferences,
    testing::Values(
        StoredCase { "emptyStoreGivesDefaults", [](Store &) {},
            [](const DashboardPreferences &read) { EXPECT_EQ(read, DashboardPreferences {}); } },
        StoredCase { "storedOrderFirstThenMissingCards",
            [](Store &s) { s.setString(u"dashboard_card_order"_s, u"recentPayments,kpiCards"_s); },
            [](const DashboardPreferences &read) {
                EXPECT_EQ(read.cardOrder, rest({ Card::recentPayments, Card::kpiCards }));
            } },
        StoredCase { "unknownAndMiscasedNamesDropped",
            [](Store &s) { s.setString(u"dashboard_card_order"_s, u"kpiCards,notACard,KANBAN"_s); },
            [](const DashboardPreferences &read) {
                // `KANBAN` is dropped as unknown, yet the card itself is not lost: `kanban` comes
                // back in its default place among the missing cards.
                EXPECT_EQ(read.cardOrder, rest({ Card::kpiCards }));
            } },
        StoredCase { "olderListFormJoined",
            [](Store &s) {
                // The same key holds a list here instead of comma-separated text; both forms have
                // to give the same order.
                s.setStringList(u"dashboard_card_order"_s, { u"kanban"_s, u"kpiCards"_s });
            },
            [](const DashboardPreferences &read) {
                EXPECT_EQ(read.cardOrder, rest({ Card::kanban, Card::kpiCards }));
            } },
        StoredCase { "countAsText",
            [](Store &s) { s.setString(u"dashboard_max_projects_per_stage"_s, u"8"_s); },
            [](const DashboardPreferences &read) { EXPECT_EQ(read.maxProjectsPerStage, 8); } },
        StoredCase { "countAsRealTruncated",
            [](Store &s) { s.setDouble(u"dashboard_max_projects_per_stage"_s, 7.9); },
            [](const DashboardPreferences &read) { EXPECT_EQ(read.maxProjectsPerStage, 7); } },
        StoredCase { "countUnparsable",
            [](Store &s) { s.setString(u"dashboard_max_projects_per_stage"_s, u"many"_s); },
            [](const DashboardPreferences &read) { EXPECT_EQ(read.maxProjectsPerStage, 5); } },
        StoredCase { "monochromeTextInCapitals",
            [](Store &s) { s.setString(u"dashboard_sidebar_monochrome"_s, u"FALSE"_s); },
            [](const DashboardPreferences &read) { EXPECT_FALSE(read.sidebarMonochrome); } },
        StoredCase { "monochromeNumberFallsBack",
            [](Store &s) { s.setInt(u"dashboard_sidebar_monochrome"_s, 0); },
            [](const DashboardPreferences &read) { EXPECT_TRUE(read.sidebarMonochrome); } },
        StoredCase { "collapsedTextTrue",
            [](Store &s) { s.setString(u"dashboard_sidebar_collapsed"_s, u"True"_s); },
            [](const DashboardPreferences &read) { EXPECT_TRUE(read.sidebarCollapsed); } },
        StoredCase { "viewModeOnlyExactList",
            [](Store &s) { s.setString(u"dashboard_view_mode"_s, u"List"_s); },
            [](const DashboardPreferences &read) {
                EXPECT_EQ(read.viewMode, DashboardViewMode::kanban);
            } },
        StoredCase { "foldedCardsAndSections",
            [](Store &s) {
                s.setString(u"dashboard_collapsed_cards"_s, u"myTasks,bogus,kanban"_s);
                s.setString(u"dashboard_collapsed_sidebar_sections"_s, u"CRM,,Reports"_s);
            },
            [](const DashboardPreferences &read) {
                // Unlike the card order, this list is not filled up with missing cards, since a
                // card that is not named is simply open.
                EXPECT_EQ(read.collapsedCards, (QList<Card> { Card::myTasks, Card::kanban }));
                EXPECT_EQ(read.collapsedSections, (QStringList { u"CRM"_s, u"Reports"_s }));
            } }),
    [](const auto &info) { return std::string(info.param.name); });

// `from` and `to` count in `shown`, not in `stored`. `to` is the gap to insert at, counted before
// the card is taken out, so moving down by one is `from + 2`: 1 to 3 turns A B C into A C B.
struct MoveCase {
    const char *name;
    QList<Card> stored;
    QList<Card> shown;
    int from;
    int to;
    QList<Card> expected;
};

class CardMoves : public testing::TestWithParam<MoveCase> { };

TEST_P(CardMoves, KeepHiddenCardsInPlace)
{
    const MoveCase &move = GetParam();
    EXPECT_EQ(
        dashboardprefs::movedCard(move.stored, move.shown, move.from, move.to), move.expected);
}

constexpr Card A = Card::kpiCards;
constexpr Card B = Card::pendingActions;
constexpr Card C = Card::kanban;
// Stands in for the hidden card: it occurs in `stored` but in no `shown` list.
constexpr Card X = Card::myTasks;

// In "downPastHidden" A goes to gap 2 of A B C, which is just before C. In the stored A B X C that
// gives B X A C, so the hidden X keeps its place after B.
INSTANTIATE_TEST_SUITE_P(Table, CardMoves,
    testing::Values(MoveCase { "downOne", { A, B, C }, { A, B, C }, 1, 3, { A, C, B } },
        MoveCase { "upOne", { A, B, C }, { A, B, C }, 1, 0, { B, A, C } },
        MoveCase { "upPastHidden", { A, X, B, C }, { A, B, C }, 1, 0, { B, A, X, C } },
        MoveCase { "downPastHidden", { A, B, X, C }, { A, B, C }, 0, 2, { B, X, A, C } }),
    [](const auto &info) { return std::string(info.param.name); });

class PreferenceChanges : public testing::Test {
protected:
    PreferenceChanges()
    {
        // The listener does nothing; holding the subscription keeps the provider listened to
        // throughout the test.
        keep = scratch.container.listen(dashboardPreferencesProvider, [](auto, auto) {});
    }

    std::shared_ptr<DashboardPreferencesNotifier> notifier()
    {
        return scratch.container.notifier(dashboardPreferencesProvider);
    }
    DashboardPreferences current() { return scratch.container.read(dashboardPreferencesProvider); }
    Store &store() { return scratch.preferences.store(); }

    providertest::ScratchContainer scratch;
    // Declared after `scratch`, so it is destroyed first and the subscription ends while its
    // container still exists.
    state::Subscription keep;
};

TEST_F(PreferenceChanges, ToggleTwiceStoresAnEmptyList)
{
    notifier()->toggleCollapsed(Card::myTasks);
    EXPECT_EQ(store().getString(u"dashboard_collapsed_cards"_s), u"myTasks"_s);
    notifier()->toggleCollapsed(Card::myTasks);
    EXPECT_EQ(store().getString(u"dashboard_collapsed_cards"_s), QString());
    EXPECT_TRUE(current().collapsedCards.isEmpty());
}

TEST_F(PreferenceChanges, ResetLayoutKeepsEverythingButCards)
{
    notifier()->toggleCollapsed(Card::kanban);
    notifier()->toggleCollapsed(Card::myTasks);
    // Moves the second card before the first, so the order differs from the default and the reset
    // has something to undo.
    notifier()->reorderCards(1, 0, defaultDashboardCardOrder());
    notifier()->setViewMode(DashboardViewMode::list);
    notifier()->setMaxProjectsPerStage(9);
    notifier()->toggleSidebar();
    notifier()->toggleSection(u"CRM"_s);
    notifier()->resetLayout();
    const DashboardPreferences after = current();
    EXPECT_EQ(after.cardOrder, defaultDashboardCardOrder());
    EXPECT_TRUE(after.collapsedCards.isEmpty());
    EXPECT_EQ(after.viewMode, DashboardViewMode::list);
    EXPECT_EQ(after.maxProjectsPerStage, 9);
    EXPECT_TRUE(after.sidebarCollapsed);
    EXPECT_EQ(after.collapsedSections, QStringList { u"CRM"_s });
    // The reset removes the two keys instead of writing the defaults into them, so a later read
    // finds nothing stored and falls to the default order.
    EXPECT_FALSE(store().contains(u"dashboard_card_order"_s));
    EXPECT_FALSE(store().contains(u"dashboard_collapsed_cards"_s));
    // A fresh read of the store must equal the value held in memory; a setter that changed just
    // one of them would show up here.
    EXPECT_EQ(DashboardPreferences::read(store()), after);
}

TEST(DashboardCards, GettingStartedShowsOnlyThePipeline)
{
    const QList<Card> all = defaultDashboardCardOrder();
    // The same list goes in both times, so the flag alone makes the difference.
    EXPECT_EQ(dashboardCardsToShow(all, true), QList<Card> { Card::kanban });
    EXPECT_EQ(dashboardCardsToShow(all, false), all);
}

} // namespace dashboardpreferencestest
