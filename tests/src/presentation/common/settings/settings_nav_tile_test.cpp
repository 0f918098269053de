/*
 * Checks the list of recently used settings and the settings row that feeds it. The first half
 * covers recording a route, the stored form of the list and its counts, and reading them back in a
 * new container. The second half taps rows in a routed page and follows each tap: an enabled,
 * unlocked row records its route, then runs its action or opens the route. A locked row asks first
 * and records nothing, and a disabled row without a lock ignores the tap.
 */
#include "presentation/common/settings/settings_nav_tile.h"

#include "presentation/common/settings/recent_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "../../../core/providers/scratch_container.h"
#include "../../features/auth/screens/auth_screen_fixture.h"

#include "support/when_shown.h"
#include "ui/buttons/button.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace settingsnavtiletest {

struct RecordCase {
    const char *name;
    QStringList before;
    QString route;
    QStringList after;
    qint64 countOfRoute;
    // When true, the routes that have a count must be exactly the listed ones, so that no count
    // outlives its route.
    bool countsFollowList;
};

// Both ends are included: 1 to 12 gives twelve routes.
QStringList routesNumbered(int from, int to)
{
    QStringList routes;
    for (int i = from; i <= to; ++i)
        routes << u"/settings/%1"_s.arg(i);
    return routes;
}

class RecordRoute : public testing::TestWithParam<RecordCase> { };

TEST_P(RecordRoute, MovesTheRouteToTheFrontAndCountsIt)
{
    RecentSettingsList list { GetParam().before, {} };
    // Each earlier route starts with a count of 2, so a known route must come out at 3 and a new
    // one at 1.
    for (const QString &route : GetParam().before)
        list.counts.append({ route, 2 });
    const RecentSettingsList next = withRecordedRoute(list, GetParam().route);
    EXPECT_EQ(next.routes, GetParam().after);
    EXPECT_EQ(next.countOf(GetParam().route), GetParam().countOfRoute);
    if (GetParam().countsFollowList) {
        QStringList counted;
        for (const RouteCount &entry : next.counts)
            counted.append(entry.first);
        // Both are sorted because the order may differ: the list puts the latest route first, the
        // counts keep the order in which routes were first counted.
        counted.sort();
        QStringList listed = next.routes;
        listed.sort();
        EXPECT_EQ(counted, listed);
    }
}

// The list holds twelve routes. With 1 to 12 in it, a new route goes to the front, 12 falls off
// the end together with its count, and 1 to 11 follow. An empty route changes nothing and has a
// count of 0.
INSTANTIATE_TEST_SUITE_P(Routes, RecordRoute,
    testing::Values(RecordCase { "first", {}, u"/settings/a"_s, { u"/settings/a"_s }, 1, true },
        RecordCase { "newGoesFirst", { u"/settings/a"_s }, u"/settings/b"_s,
            { u"/settings/b"_s, u"/settings/a"_s }, 1, true },
        RecordCase { "knownMovesUpOnce", { u"/settings/a"_s, u"/settings/b"_s }, u"/settings/b"_s,
            { u"/settings/b"_s, u"/settings/a"_s }, 3, true },
        RecordCase { "thirteenthDropsTheOldestAndItsCount", routesNumbered(1, 12),
            u"/settings/new"_s, QStringList { u"/settings/new"_s } + routesNumbered(1, 11), 1,
            true },
        RecordCase {
            "emptyDoesNothing", { u"/settings/a"_s }, QString(), { u"/settings/a"_s }, 0, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecentSettingsStore, SurvivesARestartOfTheApplication)
{
    providertest::ScratchPreferences preferences;
    {
        // Lives in a block of its own so that it is gone before the second container starts; what
        // that one reads can come only from the store.
        state::Container container;
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
        container.notifier(recentSettingsProvider)->record(u"/settings/calendar"_s);
        container.notifier(recentSettingsProvider)->record(u"/settings/sms"_s);
        container.notifier(recentSettingsProvider)->record(u"/settings/calendar"_s);
    }
    state::Container restarted;
    restarted.overrideWithValue(preferencesSourceProvider, preferences.source());
    const RecentSettingsList list = restarted.read(recentSettingsProvider);
    EXPECT_EQ(list.routes, (QStringList { u"/settings/calendar"_s, u"/settings/sms"_s }));
    EXPECT_EQ(list.countOf(u"/settings/calendar"_s), 2);
    // Each count is stored as its route, a bar and the number, in the order first counted.
    EXPECT_EQ(preferences.store().getStringList(QString::fromLatin1(RecentSettings::kCountsKey)),
        (QStringList { u"/settings/calendar|2"_s, u"/settings/sms|1"_s }));
}

struct CountTextsCase {
    const char *name;
    QStringList stored;
    QList<RouteCount> read;
};

class StoredCountTexts : public testing::TestWithParam<CountTextsCase> { };

// A text that can't be read is left out without losing the ones after it, as `noBar` shows.
TEST_P(StoredCountTexts, AreReadAtTheLastBarAndBadOnesPassedOver)
{
    EXPECT_EQ(readRouteCounts(GetParam().stored), GetParam().read);
}

// `/a|b|4` splits at its last bar into the route `/a|b` and 4. A text without a route, without a
// number or with 2.5 gives no entry. When a route comes twice the later number counts but the
// first place is kept: `/a` with 7 stays before `/b`.
INSTANTIATE_TEST_SUITE_P(Texts, StoredCountTexts,
    testing::Values(CountTextsCase { "plain", { u"/settings/tax-rates|3"_s },
                        { { u"/settings/tax-rates"_s, 3 } } },
        CountTextsCase { "noBar", { u"/settings/a"_s, u"/b|1"_s }, { { u"/b"_s, 1 } } },
        CountTextsCase { "barFirst", { u"|4"_s }, {} },
        CountTextsCase { "notANumber", { u"/a|x"_s, u"/b|2.5"_s, u"/c|"_s }, {} },
        CountTextsCase { "barInTheRoute", { u"/a|b|4"_s }, { { u"/a|b"_s, 4 } } },
        CountTextsCase { "laterCountWins", { u"/a|1"_s, u"/b|2"_s, u"/a|7"_s },
            { { u"/a"_s, 7 }, { u"/b"_s, 2 } } }),
    [](const auto &info) { return std::string(info.param.name); });

// The earlier form is a single JSON text under the same key that now holds a list of texts.
// Reading accepts it, and the next record writes the whole set in the new form: calendar goes from
// 1 to 2 and sms keeps its 4.
TEST(RecentSettingsStore, CountsOfTheEarlierFormAreReadOnceThenStoredAsTexts)
{
    providertest::ScratchPreferences preferences;
    const QString countsKey = QString::fromLatin1(RecentSettings::kCountsKey);
    preferences.store().setStringList(QString::fromLatin1(RecentSettings::kRoutesKey),
        { u"/settings/sms"_s, u"/settings/calendar"_s });
    preferences.store().setString(countsKey, uR"({"/settings/sms":4,"/settings/calendar":1})"_s);
    state::Container container;
    container.overrideWithValue(preferencesSourceProvider, preferences.source());
    EXPECT_EQ(container.read(recentSettingsProvider).countOf(u"/settings/sms"_s), 4);
    container.notifier(recentSettingsProvider)->record(u"/settings/calendar"_s);
    EXPECT_EQ(preferences.store().getStringList(countsKey),
        (QStringList { u"/settings/sms|4"_s, u"/settings/calendar|2"_s }));
}

// `none` means that no dialog may appear; the other two name the button that answers it.
enum class Prompt { none, cancel, confirm };

struct TileCase {
    const char *name;
    bool locked;
    bool inLockedScope;
    bool enabled;
    std::optional<QString> disabledSubtitle;
    // Unset leaves the row without a route; a set but empty text is a case of its own, which must
    // record nothing and still run the action.
    std::optional<QString> route;
    bool withAction;
    Prompt prompt;
    // what follows
    std::optional<QString> secondLine;
    // The lock takes the place of the chevron, so the test expects exactly one of the two.
    bool lockShown;
    QStringList recorded;
    bool actionRan;
    QString location;
};

// A row on a settings page of the application's routes, in a window of its own.
class TileTap : public authtest::AuthScreenTest, public testing::WithParamInterface<TileCase> {
protected:
    // The settings page is opened first because the row needs a routed page around it. The row is
    // built inside the lock scope, from which it learns whether the rows there are locked.
    SettingsNavTile *showTile(const TileCase &c)
    {
        open(u"/settings"_s);
        auto *page = appRouter->currentPage();
        auto *lockScope = new SettingsLockScope(c.inLockedScope, page);
        lockScope->resize(window->width(), 72);
        SettingsNavTile::Options options;
        options.icon = u"calendar_month"_s;
        options.title = u"Calendar"_s;
        options.subtitle = u"Working hours"_s;
        options.enabled = c.enabled;
        options.disabledSubtitle = c.disabledSubtitle;
        options.route = c.route;
        options.locked = c.locked;
        options.scope = SettingsScope::company;
        // Set only on request, since a row without an action opens its route by itself.
        if (c.withAction)
            options.onTap = [this] {
                actionRan = true;
                // Copied while the action runs, to show that the route was recorded before it.
                recordedWhenActionRan = container.read(recentSettingsProvider).routes;
            };
        auto *tile = new SettingsNavTile(container, options, lockScope);
        tile->resize(lockScope->size());
        lockScope->show();
        return tile;
    }

    // Has to be called before the tap, because the tap is what brings up the dialog that this
    // answers.
    void answerPromptWith(Prompt prompt)
    {
        if (prompt == Prompt::none)
            return;
        testsupport::whenShown<ConfirmationDialogView>(
            [this, prompt](ConfirmationDialogView *dialog) {
                prompted = true;
                // Read before the click, as answering may take the dialog and its buttons away.
                promptTexts = { dialog->findChild<ui::Button *>(u"confirmationConfirm"_s)->text() };
                QTest::mouseClick(dialog->findChild<ui::Button *>(prompt == Prompt::confirm
                                          ? u"confirmationConfirm"_s
                                          : u"confirmationCancel"_s),
                    Qt::LeftButton);
            });
    }

    bool actionRan = false;
    bool prompted = false;
    QStringList promptTexts;
    QStringList recordedWhenActionRan;
};

TEST_P(TileTap, ShowsItsStateAndReactsToATap)
{
    const TileCase &c = GetParam();
    SettingsNavTile *tile = showTile(c);
    EXPECT_EQ(tile->secondLine(), c.secondLine);
    EXPECT_EQ(tile->findChild<QWidget *>(u"settingsNavTileLock"_s) != nullptr, c.lockShown);
    EXPECT_EQ(tile->findChild<QWidget *>(u"settingsNavTileChevron"_s) != nullptr, !c.lockShown);
    // A locked row keeps the normal look even when it is disabled, because a tap on it still does
    // something.
    EXPECT_EQ(tile->hasNormalLook(), c.enabled || c.lockShown);

    answerPromptWith(c.prompt);
    QTest::mouseClick(tile, Qt::LeftButton);
    // The dialog may come up after the click has returned, so it is waited for.
    if (c.prompt != Prompt::none)
        EXPECT_TRUE(testsupport::waitUntil([&] { return prompted; }));
    else
        EXPECT_FALSE(prompted);
    if (prompted) {
        EXPECT_EQ(promptTexts, QStringList { u"Set Up Your Business"_s });
    }
    // An action runs only on an enabled row that asks nothing; confirming the prompt leads to
    // company setup and doesn't run it.
    EXPECT_EQ(actionRan, c.withAction && c.prompt == Prompt::none && c.enabled);
    if (actionRan) {
        EXPECT_EQ(recordedWhenActionRan, c.recorded) << "recorded before the action runs";
    }
    EXPECT_EQ(container.read(recentSettingsProvider).routes, c.recorded);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == c.location; }))
        << location().toStdString();
}

// With both a route and an action the route is recorded but not opened, so the location stays
// `/settings`. A disabled row shows its reason as the second line, or `Administrators only` when
// none is given for this company setting, while a locked one keeps its subtitle. Cancelling stays
// on the page, confirming opens `/company/setup`, and neither records the route.
INSTANTIATE_TEST_SUITE_P(States, TileTap,
    testing::Values(TileCase { "routeOnlyRecordsThenOpens", false, false, true, {},
                        u"/settings/calendar"_s, false, Prompt::none, u"Working hours"_s, false,
                        { u"/settings/calendar"_s }, false, u"/settings/calendar"_s },
        TileCase { "routeAndActionRecordsThenRunsTheAction", false, false, true, {},
            u"/settings/calendar"_s, true, Prompt::none, u"Working hours"_s, false,
            { u"/settings/calendar"_s }, true, u"/settings"_s },
        TileCase { "emptyRouteRunsTheActionAlone", false, false, true, {}, QString(), true,
            Prompt::none, u"Working hours"_s, false, {}, true, u"/settings"_s },
        TileCase { "disabledWithoutReasonIgnoresTaps", false, false, false, {},
            u"/settings/calendar"_s, true, Prompt::none, u"Administrators only"_s, false, {}, false,
            u"/settings"_s },
        TileCase { "disabledWithReasonShowsIt", false, false, false, u"Owners only"_s,
            u"/settings/calendar"_s, false, Prompt::none, u"Owners only"_s, false, {}, false,
            u"/settings"_s },
        TileCase { "lockedScopeCancelledStays", false, true, false, {}, u"/settings/calendar"_s,
            true, Prompt::cancel, u"Working hours"_s, true, {}, false, u"/settings"_s },
        TileCase { "lockedRowConfirmedOpensCompanySetup", true, false, true, {},
            u"/settings/calendar"_s, true, Prompt::confirm, u"Working hours"_s, true, {}, false,
            u"/company/setup"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The same disabled row is dimmed at first and looks normal once its scope is locked. The lock is
// looked for right after the change, so the row has to update within `setLocked` and not at a
// later event.
TEST(SettingsLockScopeFlag, RedrawsTheRowsBelowWhenItChanges)
{
    state::Container container;
    SettingsLockScope scope(false);
    auto *tile = new SettingsNavTile(
        container, { .icon = u"sms"_s, .title = u"SMS"_s, .enabled = false }, &scope);
    EXPECT_FALSE(tile->isLocked());
    EXPECT_FALSE(tile->hasNormalLook());
    scope.setLocked(true);
    EXPECT_TRUE(tile->isLocked());
    EXPECT_TRUE(tile->hasNormalLook());
    EXPECT_NE(tile->findChild<QWidget *>(u"settingsNavTileLock"_s), nullptr);
}

} // namespace settingsnavtiletest
