/*
 * Checks that theme choices survive a restart, that a setter touches the file and its listeners
 * only for a real change, and that settings saved on the backend are merged over the local ones.
 * The fixtures build on each other: the base owns a preferences file and can imitate a new run,
 * and the setter fixture adds a live container with a listener that counts publications. In both,
 * the preload runs before the theme state is first read. Expected states are built as differences
 * from the default state, so each case names just the fields it is about.
 */
#include "presentation/common/providers/theme_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "src/core/theme/argb_text.h"
#include "support/case_call.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using themetest::argbText;

// Stays outside the unnamed namespace so that GoogleTest can find it by argument-dependent lookup
// and print readable states when a comparison fails.
void PrintTo(const ThemeState &state, std::ostream *out)
{
    *out << "{mode " << int(state.mode) << ", themeMode " << int(state.themeMode) << ", seed "
         << argbText(state.seedColor).toStdString() << ", font " << state.fontScale << ", padding "
         << state.paddingScale << ", radius " << state.radiusScale << '}';
}

namespace {

// Fully opaque; the file holds the same colour without the alpha pair, as "#2E6B8A".
const QColor kOcean = QColor::fromRgba(0xFF2E6B8A);

// A preferences file of the test's own, which the theme state reads and writes.
class ThemeStore : public testing::Test {
protected:
    void SetUp() override { useStore(folder.filePath(u"prefs.ini"_s)); }

    // Replaces the store for containers already running as well, since the source dereferences
    // this member at each call.
    void useStore(const QString &path) { store = std::make_shared<prefs::Preferences>(path); }

    // The state a new run starts with: a fresh container, the preload, then the holder.
    ThemeState restored()
    {
        // Shares nothing with the other containers but the source, so a choice that was published
        // and not written is missing from the result.
        state::Container run;
        run.overrideWithValue(preferencesSourceProvider, source);
        AppThemeNotifier::preloadTheme(run);
        return run.read(appThemeProvider);
    }

    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<prefs::Preferences> store;
    std::shared_ptr<PreferencesSource> source
        = std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & { return *store; });
};

ThemeState stateWith(const ThemeState::Changes &changes)
{
    return ThemeState {}.copyWith(changes);
}

struct PreloadCase {
    const char *name;
    testsupport::CaseCall<void(prefs::Preferences &)> stored;
    ThemeState expected;
};

class ThemePreload : public ThemeStore, public testing::WithParamInterface<PreloadCase> { };

TEST_P(ThemePreload, RestoresTheStoredThemeOrTheDefaults)
{
    // Has to come before restored(), whose preload reads the store.
    GetParam().stored(*store);
    EXPECT_EQ(restored(), GetParam().expected);
}

// A complete valid set, onto which the failing cases write one bad value. The expected state built
// from it is kAllValid, so the two must change together.
void storeAllValid(prefs::Preferences &p)
{
    p.setInt(u"theme_mode"_s, 1);
    p.setString(u"theme_seed_color"_s, u"#2E6B8A"_s);
    p.setDouble(u"theme_font_scale"_s, 1.15);
    p.setDouble(u"theme_padding_scale"_s, 0.75);
    p.setDouble(u"theme_radius_scale"_s, 2.5);
}

const ThemeState kAllValid = stateWith({ .mode = AppThemeMode::Light,
    .themeMode = ui::ThemeMode::Light,
    .seedColor = kOcean,
    .fontScale = 1.15,
    .paddingScale = 0.75,
    .radiusScale = 2.5 });

// One mode out of range, or one value of the wrong type, discards the whole stored theme: with
// mode 5 the valid seed and scales are dropped too. Seed text is read leniently in letter case and
// number of hashes, so "##2e6b8a" gives the ocean colour, but the eight digits of "#FF2E6B8A" give
// no seed.
INSTANTIATE_TEST_SUITE_P(Stored, ThemePreload,
    testing::Values(PreloadCase { "nothingStored", [](auto &) {}, ThemeState {} },
        PreloadCase { "everything", storeAllValid, kAllValid },
        PreloadCase { "darkMode", [](auto &p) { p.setInt(u"theme_mode"_s, 2); },
            stateWith({ .mode = AppThemeMode::Dark, .themeMode = ui::ThemeMode::Dark }) },
        PreloadCase { "seedInLowerCaseWithTwoHashes",
            [](auto &p) { p.setString(u"theme_seed_color"_s, u"##2e6b8a"_s); },
            stateWith({ .seedColor = kOcean }) },
        PreloadCase { "seedWithAlphaPair",
            [](auto &p) { p.setString(u"theme_seed_color"_s, u"#FF2E6B8A"_s); }, ThemeState {} },
        PreloadCase { "modeOutOfRangeResetsAll",
            [](auto &p) {
                storeAllValid(p);
                // Overwrites the valid mode, so it must follow storeAllValid; in the other order
                // the case would restore a complete theme.
                p.setInt(u"theme_mode"_s, 5);
            },
            ThemeState {} },
        PreloadCase { "modeStoredAsTextResetsAll",
            [](auto &p) {
                storeAllValid(p);
                p.setString(u"theme_mode"_s, u"dark"_s);
            },
            ThemeState {} },
        PreloadCase { "scaleStoredAsTextResetsAll",
            [](auto &p) {
                storeAllValid(p);
                p.setString(u"theme_radius_scale"_s, u"2.5"_s);
            },
            ThemeState {} },
        PreloadCase { "seedStoredAsNumberResetsAll",
            [](auto &p) {
                storeAllValid(p);
                p.setInt(u"theme_seed_color"_s, 0x2E6B8A);
            },
            ThemeState {} }),
    [](const auto &info) { return std::string(info.param.name); });

class ThemeSetters : public ThemeStore {
protected:
    void SetUp() override
    {
        // The base creates the store that the preload below reads, so it has to run first.
        ThemeStore::SetUp();
        container.overrideWithValue(preferencesSourceProvider, source);
        AppThemeNotifier::preloadTheme(container);
        // Subscribed after the preload, so the counter covers what the tests do and not the
        // restore.
        subscription = state::listen(container, appThemeProvider, &owner,
            [this](const auto &, const auto &) { ++published; });
    }

    std::shared_ptr<AppThemeNotifier> notifier() { return container.notifier(appThemeProvider); }
    ThemeState current() { return container.read(appThemeProvider); }
    void settle()
    {
        // Pending container updates are settled first and the Qt event queue is drained after, so
        // that the publication count is final when a test reads it.
        container.settle();
        QCoreApplication::processEvents();
    }

    state::Container container;
    QObject owner;
    // Declared after the container, so it is released before the container is destroyed.
    state::Subscription subscription;
    int published = 0;
};

TEST_F(ThemeSetters, KeepEveryChoiceForTheNextRun)
{
    testsupport::awaitTask(notifier()->setThemeMode(AppThemeMode::Dark));
    testsupport::awaitTask(notifier()->setSeedColor(kOcean));
    testsupport::awaitTask(notifier()->setFontScale(1.3));
    testsupport::awaitTask(notifier()->setPaddingScale(0.75));
    // Zero is a real choice here and must come back as 0, not be taken for a missing value.
    testsupport::awaitTask(notifier()->setRadiusScale(0));
    const ThemeState expected = stateWith({ .mode = AppThemeMode::Dark,
        .themeMode = ui::ThemeMode::Dark,
        .seedColor = kOcean,
        .fontScale = 1.3,
        .paddingScale = 0.75,
        .radiusScale = 0 });
    EXPECT_EQ(current(), expected);
    EXPECT_EQ(store->getString(u"theme_seed_color"_s), u"#2E6B8A"_s);
    EXPECT_EQ(store->getInt(u"theme_mode"_s), 2);
    // Compares with a simulated new run, which catches a setter that publishes its value without
    // storing it.
    EXPECT_EQ(restored(), expected);
}

TEST_F(ThemeSetters, TheSameValueAgainWritesNothing)
{
    testsupport::awaitTask(notifier()->setThemeMode(AppThemeMode::Dark));
    testsupport::awaitTask(notifier()->setRadiusScale(1.5));
    settle();
    const int before = published;
    // Changed behind the holder's back: a setter that wrote anyway would put its value back.
    store->setInt(u"theme_mode"_s, 1);
    store->setDouble(u"theme_radius_scale"_s, 0.5);
    testsupport::awaitTask(notifier()->setThemeMode(AppThemeMode::Dark));
    testsupport::awaitTask(notifier()->setRadiusScale(1.5));
    // No seed was ever chosen in this test, so clearing it is also a repeat of the current value.
    testsupport::awaitTask(notifier()->setSeedColor(std::nullopt));
    settle();
    // The mode was set to Dark, stored as 2, so finding the 1 written by hand shows that the
    // repeated call left the file alone.
    EXPECT_EQ(store->getInt(u"theme_mode"_s), 1);
    EXPECT_EQ(store->getDouble(u"theme_radius_scale"_s), 0.5);
    EXPECT_EQ(published, before);
}

TEST_F(ThemeSetters, ClearingTheSeedRemovesItsKey)
{
    testsupport::awaitTask(notifier()->setSeedColor(kOcean));
    testsupport::awaitTask(notifier()->setSeedColor(std::nullopt));
    EXPECT_FALSE(current().seedColor.has_value());
    // The key itself has to go; an empty text left under it would still count as a stored value.
    EXPECT_FALSE(store->contains(u"theme_seed_color"_s));
}

TEST_F(ThemeSetters, ANotANumberScaleCountsAsAChange)
{
    testsupport::awaitTask(notifier()->setFontScale(std::nan("")));
    // NaN is unequal even to itself, so a plain equality check could not confirm that it was taken
    // over.
    EXPECT_TRUE(std::isnan(current().fontScale));
}

TEST_F(ThemeSetters, AFailedWriteLeavesTheStateAsItWas)
{
    folder.write(u"blocker"_s, "a file where the folder should be");
    useStore(folder.filePath(u"blocker/prefs.ini"_s));
    // Taken after the store was swapped but before the first failing call, so each setter is held
    // to the same starting state.
    const ThemeState before = current();
    EXPECT_THROW(testsupport::awaitTask(notifier()->setThemeMode(AppThemeMode::Light)),
        ThemePreferenceWriteError);
    EXPECT_THROW(
        testsupport::awaitTask(notifier()->setSeedColor(kOcean)), ThemePreferenceWriteError);
    EXPECT_THROW(
        testsupport::awaitTask(notifier()->setPaddingScale(1.25)), ThemePreferenceWriteError);
    EXPECT_EQ(current(), before);
}

TEST(ThemeStateCopy, ClearingTheSeedWinsOverANewSeed)
{
    const ThemeState seeded = stateWith({ .seedColor = kOcean, .fontScale = 1.3 });
    // Both a new colour and the clear flag are given, and the flag decides.
    const ThemeState cleared
        = seeded.copyWith({ .seedColor = QColor(Qt::red), .clearSeedColor = true });
    EXPECT_FALSE(cleared.seedColor.has_value());
    EXPECT_EQ(cleared.fontScale, 1.3) << "fields not given keep their value";
    EXPECT_EQ(argbText(seeded.copyWith({}).seedColor), argbText(kOcean));
}

struct SavedThemeCase {
    const char *name;
    const char *settings;
    ThemeState expected; // starting from a local dark mode, font scale 1.3 and radius 0.5
};

class SavedTheme : public ThemeSetters, public testing::WithParamInterface<SavedThemeCase> { };

TEST_P(SavedTheme, AppliesWhatTheUserSavedOnTheBackend)
{
    // These three choices must match kLocal, from which the expected states are derived.
    testsupport::awaitTask(notifier()->setThemeMode(AppThemeMode::Dark));
    testsupport::awaitTask(notifier()->setFontScale(1.3));
    testsupport::awaitTask(notifier()->setRadiusScale(0.5));
    const UserSettings settings
        = UserSettings::fromJson(nlohmann::ordered_json::parse(GetParam().settings));
    testsupport::awaitTask(notifier()->applyUserTheme(settings));
    EXPECT_EQ(current(), GetParam().expected);
    EXPECT_EQ(restored(), GetParam().expected) << "kept for the next run";
}

// The local choices that a backend setting is laid over. A field the backend omits or sends in
// unreadable form keeps the value from here.
const ThemeState kLocal = stateWith({ .mode = AppThemeMode::Dark,
    .themeMode = ui::ThemeMode::Dark,
    .fontScale = 1.3,
    .radiusScale = 0.5 });

INSTANTIATE_TEST_SUITE_P(Settings, SavedTheme,
    testing::Values(SavedThemeCase { "systemKeepsTheLocalMode", R"({"theme":"system"})", kLocal },
        SavedThemeCase { "unknownModeKeepsTheLocalMode", R"({"theme":"sepia"})", kLocal },
        SavedThemeCase { "light", R"({"theme":"light"})",
            kLocal.copyWith({ .mode = AppThemeMode::Light, .themeMode = ui::ThemeMode::Light }) },
        SavedThemeCase { "customTheme",
            R"({"theme":"dark","custom_theme":{"primary_color":"#2e6b8a","preset":"ocean",
                "font_scale":1,"padding_scale":1.25}})",
            kLocal.copyWith({ .seedColor = kOcean, .fontScale = 1.0, .paddingScale = 1.25 }) },
        SavedThemeCase { "unreadableValuesAreSkipped",
            R"({"custom_theme":{"primary_color":"navy","font_scale":"1.15","radius_scale":2}})",
            kLocal.copyWith({ .radiusScale = 2.0 }) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
