/*
 * Checks how the project page's hidden cards and card order are read from a preferences store,
 * changed and written back. Each is stored as comma-separated card names under its own key, and
 * having no order is distinct from having one that equals the default. Parameterised cases feed in
 * stored texts and drag positions, while the fixture's tests drive the notifier over an ini file
 * and compare the store with the provider's state. The store is handed over by reference through
 * an overridden preferencesSourceProvider, so it has to outlive the container.
 */
#include "presentation/features/projects/project_page/project_detail_preferences.h"
#include "presentation/features/projects/project_page/project_detail_preferences_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "support/temporary_data_folder.h"

#include "prefs/preferences.h"
#include "state/container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectdetailpreferencestest {

using Card = ProjectDetailCardId;

// Completes `leading` to a full order by appending the other cards in their default sequence:
// allBut({ chat, notes }) gives chat, notes, progressTimeline, schedule and so on. Expected values
// built this way need no edit when a card is added to the defaults.
QList<Card> allBut(const QList<Card> &leading)
{
    QList<Card> order = leading;
    for (Card card : allProjectDetailCards()) {
        if (!order.contains(card))
            order.append(card);
    }
    return order;
}

struct LoadCase {
    const char *name;
    // For both texts, nullopt leaves the key out of the store, while an empty text writes the key
    // with nothing in it.
    std::optional<QString> hiddenText;
    std::optional<QString> orderText;
    QList<Card> hidden;
    // Stays nullopt when no custom order is expected; a full default list is a different result.
    std::optional<QList<Card>> order;
};

class ProjectDetailPreferencesLoad : public testing::TestWithParam<LoadCase> { };

TEST_P(ProjectDetailPreferencesLoad, readsWhatTheStoreHolds)
{
    const LoadCase &c = GetParam();
    testsupport::TemporaryDataFolder folder;
    // The folder comes first because the store's file lies in it, and the container last so that
    // it is gone before the store its override refers to.
    prefs::Preferences store(folder.filePath(u"prefs.ini"_s));
    if (c.hiddenText)
        store.setString(kProjectDetailHiddenCardsKey.toString(), *c.hiddenText);
    if (c.orderText)
        store.setString(kProjectDetailCardOrderKey.toString(), *c.orderText);
    state::Container container;
    // The override is in place before the first read, so the preferences are loaded from this
    // store.
    container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>([&store]() -> prefs::Preferences & { return store; }));
    const ProjectDetailPrefs prefs = container.read(projectDetailPreferencesProvider);
    EXPECT_EQ(prefs.hidden, c.hidden);
    EXPECT_EQ(prefs.order, c.order);
}

// An empty order text counts as no order, but a text without one known name does not: "
// notes,Chat" fails on the leading space and the capital, both names are dropped, and appending
// the missing cards yields the whole default order. Likewise "Notes, chat,files" hides just files.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectDetailPreferencesLoad,
    testing::Values(LoadCase { "nothingStored", std::nullopt, std::nullopt, {}, std::nullopt },
        LoadCase { "emptyTexts", u""_s, u""_s, {}, std::nullopt },
        LoadCase { "unknownNameDroppedRestAppended", std::nullopt, u"chat,bogus,notes"_s, {},
            allBut({ Card::chat, Card::notes }) },
        LoadCase { "hiddenInStoredOrder", u"notes,chat"_s, std::nullopt,
            { Card::notes, Card::chat }, std::nullopt },
        LoadCase { "namesMatchExactly", u"Notes, chat,files"_s, u" notes,Chat"_s, { Card::files },
            allProjectDetailCards() }),
    [](const auto &info) { return std::string(info.param.name); });

struct ReorderCase {
    const char *name;
    std::optional<QList<Card>> order;
    // The cards the dialog shows; `from` and `to` are positions in this list, not in the full
    // order.
    QList<Card> listed;
    int from;
    // The index the card has after the move, not a gap between cards: moving 0 to 3 in a list of
    // four puts it last.
    int to;
    QList<Card> expected;
};

class ProjectDetailReorder : public testing::TestWithParam<ReorderCase> { };

TEST_P(ProjectDetailReorder, movesTheDraggedCard)
{
    const ReorderCase &c = GetParam();
    EXPECT_EQ(reorderedCards(c.order, c.from, c.to, c.listed), c.expected);
}

const QList<Card> kFour { Card::progressTimeline, Card::notes, Card::schedule, Card::phases };
// Besides notes this also leaves out companyCam, which the expected result still has at the end.
const QList<Card> kWithoutNotes { Card::progressTimeline, Card::schedule, Card::phases,
    Card::billing, Card::contractsSignOffs, Card::checklists, Card::files, Card::aiVisualizer,
    Card::chat };

// In the unlisted case, moving 1 to 0 lifts schedule over progressTimeline in the listed cards.
// Notes then follows progressTimeline to index 2 instead of staying at index 1, so an unlisted
// card keeps its neighbour rather than its number. In the case without an order, index 9 is chat
// in the default sequence.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectDetailReorder,
    testing::Values(ReorderCase { "firstToEnd", kFour, kFour, 0, 3,
                        { Card::notes, Card::schedule, Card::phases, Card::progressTimeline } },
        ReorderCase { "firstOneDown", kFour, kFour, 0, 1,
            { Card::notes, Card::progressTimeline, Card::schedule, Card::phases } },
        ReorderCase { "lastToTop", kFour, kFour, 3, 0,
            { Card::phases, Card::progressTimeline, Card::notes, Card::schedule } },
        ReorderCase { "noOrderYetStartsFromAllCards", std::nullopt, allProjectDetailCards(), 9, 0,
            allBut({ Card::chat }) },
        // The company switched notes off: the dialog does not list it, and it keeps its place
        // right after the progress card.
        ReorderCase { "unlistedCardKeepsItsPlace", std::nullopt, kWithoutNotes, 1, 0,
            allBut({ Card::schedule, Card::progressTimeline, Card::notes }) }),
    [](const auto &info) { return std::string(info.param.name); });

/// The notifier over a real store file, read again by a second run.
class ProjectDetailPreferencesStore : public testing::Test {
protected:
    // Installed in the constructor, so the override is there before a test body first asks for the
    // notifier.
    ProjectDetailPreferencesStore()
    {
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return store; }));
    }

    std::shared_ptr<ProjectDetailPreferencesNotifier> notifier()
    {
        return container.notifier(projectDetailPreferencesProvider);
    }

    // Declaration order matters: the store's path needs the folder, and the container is destroyed
    // first, while the store behind its override still exists.
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences store { folder.filePath(u"prefs.ini"_s) };
    state::Container container;
};

TEST_F(ProjectDetailPreferencesStore, showingAHiddenCardAgainLeavesAnEmptyText)
{
    // Hidden cards are appended in the order they are toggled, and a second toggle takes the card
    // out again.
    notifier()->toggle(Card::notes);
    notifier()->toggle(Card::chat);
    EXPECT_EQ(store.getString(kProjectDetailHiddenCardsKey.toString()), u"notes,chat"_s);
    notifier()->toggle(Card::notes);
    notifier()->toggle(Card::chat);
    EXPECT_EQ(store.getString(kProjectDetailHiddenCardsKey.toString()), QString());
    EXPECT_TRUE(container.read(projectDetailPreferencesProvider).hidden.isEmpty());
}

TEST_F(ProjectDetailPreferencesStore, firstDragStoresEveryCardAndDropInPlaceStoresNothing)
{
    const QList<Card> listed = allProjectDetailCards();
    // Dropping a card where it was must not turn the default order into a stored custom one.
    notifier()->reorder(2, 2, listed);
    EXPECT_FALSE(store.contains(kProjectDetailCardOrderKey.toString()));
    EXPECT_FALSE(container.read(projectDetailPreferencesProvider).order.has_value());

    // A single move writes the names of all eleven cards, not just the two that changed places.
    notifier()->reorder(1, 0, listed);
    EXPECT_EQ(store.getString(kProjectDetailCardOrderKey.toString()),
        u"notes,progressTimeline,schedule,phases,billing,contractsSignOffs,checklists,files,"
        u"aiVisualizer,chat,companyCam"_s);
    // Moves notes from 0 back to 1, which undoes the drag above. The order keeps a value even
    // though it now equals the default; only a missing value means no custom order.
    notifier()->reorder(0, 1, *container.read(projectDetailPreferencesProvider).order);
    // Back in the default order, the page still uses the custom arrangement.
    EXPECT_EQ(container.read(projectDetailPreferencesProvider).order, allProjectDetailCards());
}

TEST_F(ProjectDetailPreferencesStore, resetRemovesBothKeysForTheNextRun)
{
    // One change for each key, so that both have been written before the reset removes them.
    notifier()->toggle(Card::files);
    notifier()->reorder(0, 3, allProjectDetailCards());
    notifier()->reset();
    EXPECT_FALSE(store.contains(kProjectDetailHiddenCardsKey.toString()));
    EXPECT_FALSE(store.contains(kProjectDetailCardOrderKey.toString()));
    EXPECT_EQ(container.read(projectDetailPreferencesProvider), ProjectDetailPrefs {});
}

TEST_F(ProjectDetailPreferencesStore, aStoreThatCannotBeOpenedKeepsTheChoiceForTheRun)
{
    // A container of its own, since the fixture's is already bound to a store that opens.
    state::Container locked;
    locked.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>(
            []() -> prefs::Preferences & { throw std::runtime_error("store locked"); }));
    // The source throws whenever the store is asked for; the toggle has to absorb that and still
    // update the state held in memory.
    locked.notifier(projectDetailPreferencesProvider)->toggle(Card::billing);
    EXPECT_EQ(locked.read(projectDetailPreferencesProvider).hidden, QList { Card::billing });
}

} // namespace projectdetailpreferencestest
