/*
 * Checks how the app's language is restored, changed and reset, following one choice through the
 * three places it reaches: the preferences file, the published state and the language header sent
 * to the server. The fixture gives each test its own preferences file and a fake machine language,
 * and the first read of the provider starts the state. Stored values and the machine language must
 * therefore be set up before that read, and queued work must run before the restored language can
 * be seen.
 */
#include "presentation/common/providers/locale_provider.h"

#include "core/network/locale_header_cache.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/utils/locale_detector.h"
#include "core/utils/provider_cache.h"
#include "l10n/localization_scope.h"

#include "support/printers.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// "pt/BR", or "en/" without a country: both codes exactly as the state holds them.
QString shown(const LocaleCode &locale)
{
    // The slash occurs in neither the stored form "pt_BR" nor the header form "pt-BR", so an
    // expected value shows which of the three is meant.
    return locale.languageCode + u'/' + locale.countryCode;
}

// The language state over a preferences file of the test's own.
class LocaleStateFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // The store must exist before the source is used. The source's lambda dereferences the
        // member at each call, so a later useStore redirects a container that is already running.
        useStore(folder.filePath(u"prefs.ini"_s));
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return *store; }));
        // A machine of the test's own, set to American English unless a case says otherwise.
        container.overrideWith(localeDetectorProvider, [this](state::Ref &) {
            // The detector reads the machine member through a lambda instead of a copy, so a test
            // can change the machine's language after SetUp.
            return std::make_shared<LocaleDetector>(
                LocaleDetector::Machine { .preferredLocale = [this] { return machine; },
                    .utcOffsetSeconds = [] { return 0; },
                    .localTimeZone = [] { return u"UTC"_s; } });
        });
    }

    void useStore(const QString &path) { store = std::make_shared<prefs::Preferences>(path); }
    std::shared_ptr<LocaleHeaderCache> header()
    {
        return container.read(localeHeaderCacheProvider);
    }
    QString current() { return shown(container.read(localeProvider).locale); }
    // The stored language arrives on a later turn of the event loop.
    QString settledAfterStart()
    {
        // This read is what starts the state. A preference written after it may come too late for
        // the restore.
        EXPECT_EQ(current(), u"en/US"_s) << "the state starts in English at once";
        testsupport::runQueuedWork();
        return current();
    }

    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<prefs::Preferences> store;
    LocaleCode machine { u"en"_s, u"US"_s };
    // Declared last and so destroyed first, while the store and the machine that its overrides
    // reach through this still exist.
    state::Container container;
};

struct StoredCase {
    const char *name;
    std::optional<QString> stored;
    QString state;
    std::optional<QString> header;
};

class StoredLocale : public LocaleStateFixture, public testing::WithParamInterface<StoredCase> { };

TEST_P(StoredLocale, IsPublishedAndSentAsTheLanguageHeader)
{
    if (GetParam().stored)
        store->setString(u"app_locale"_s, *GetParam().stored);
    EXPECT_EQ(settledAfterStart(), GetParam().state);
    EXPECT_EQ(header()->cached(), GetParam().header);
}

// The header follows the stored text and not the state: "zh_Hant_TW" is published as "zh" without
// a country, yet the header keeps all three parts as "zh-Hant-TW". A language alone gets no
// trailing separator in the header.
INSTANTIATE_TEST_SUITE_P(Preferences, StoredLocale,
    testing::Values(StoredCase { "underscore", u"pt_BR"_s, u"pt/BR"_s, u"pt-BR"_s },
        StoredCase { "hyphen", u"es-ES"_s, u"es/ES"_s, u"es-ES"_s },
        StoredCase { "languageAlone", u"en"_s, u"en/"_s, u"en"_s },
        StoredCase { "threeParts", u"zh_Hant_TW"_s, u"zh/"_s, u"zh-Hant-TW"_s },
        // Nothing stored: the machine's language, here American English.
        StoredCase { "nothingStored", std::nullopt, u"en/US"_s, u"en-US"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Before anyone signed in, or once the user signed out, the pages speak the machine's language
// when the catalogue has it, English otherwise; signing out forgets the user's language.
TEST_F(LocaleStateFixture, WithNoLanguageStoredThePagesReadTheMachines)
{
    machine = LocaleCode { u"pt"_s, u"BR"_s };
    EXPECT_EQ(settledAfterStart(), u"pt/BR"_s);
    EXPECT_EQ(header()->cached(), std::optional(u"pt-BR"_s));
    EXPECT_FALSE(store->getString(u"app_locale"_s)) << "the machine's language is not stored";

    testsupport::awaitTask(
        container.notifier(localeProvider)->setLocale(LocaleCode { u"es"_s, u"ES"_s }));
    EXPECT_EQ(current(), u"es/ES"_s);
    container.notifier(localeProvider)->followTheMachine();
    // The machine's language is back as soon as the call returns, with no queued work run in
    // between.
    EXPECT_EQ(current(), u"pt/BR"_s);
    EXPECT_FALSE(store->getString(u"app_locale"_s));

    machine = LocaleCode { u"de"_s, u"DE"_s };
    // A second container over the same store repeats the start-up. The key was removed above, so
    // the German machine language is the one considered.
    state::Container fresh;
    fresh.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & { return *store; }));
    fresh.overrideWith(localeDetectorProvider, [this](state::Ref &) {
        return std::make_shared<LocaleDetector>(
            LocaleDetector::Machine { .preferredLocale = [this] { return machine; },
                .utcOffsetSeconds = [] { return 0; },
                .localTimeZone = [] { return u"UTC"_s; } });
    });
    fresh.read(localeProvider);
    testsupport::runQueuedWork();
    EXPECT_EQ(shown(fresh.read(localeProvider).locale), u"en/US"_s)
        << "a language the catalogue lacks reads English";
}

TEST_F(LocaleStateFixture, AnUnreadableStoredValueKeepsEnglish)
{
    // An integer sits under a key that is read as text, so the restore has to cope with a value of
    // the wrong type.
    store->setInt(u"app_locale"_s, 7);
    EXPECT_EQ(settledAfterStart(), u"en/US"_s);
}

struct SetCase {
    const char *name;
    LocaleCode locale;
    QString stored;
    QString state;
    QString header;
};

class SetLocale : public LocaleStateFixture, public testing::WithParamInterface<SetCase> { };

TEST_P(SetLocale, StoresCanonicalCodesAndPublishesTheLocaleAsGiven)
{
    const SetCase &c = GetParam();
    testsupport::awaitTask(container.notifier(localeProvider)->setLocale(c.locale));
    EXPECT_EQ(store->getString(u"app_locale"_s), c.stored);
    EXPECT_EQ(current(), c.state);
    EXPECT_EQ(header()->cached(), c.header);
}

// The old code "iw" shows the split: the file gets "he_IL" and the header "he-IL", while the state
// keeps "iw/IL" as the caller gave it.
INSTANTIATE_TEST_SUITE_P(Locales, SetLocale,
    testing::Values(SetCase { "brazil", { u"pt"_s, u"BR"_s }, u"pt_BR"_s, u"pt/BR"_s, u"pt-BR"_s },
        SetCase { "deprecatedHebrew", { u"iw"_s, u"IL"_s }, u"he_IL"_s, u"iw/IL"_s, u"he-IL"_s },
        SetCase { "noCountry", { u"en"_s, {} }, u"en"_s, u"en/"_s, u"en"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LocaleStateFixture, TheServerSettingReplacesTheLanguage)
{
    testsupport::awaitTask(container.notifier(localeProvider)->syncFromDatabase(u"pt-BR"_s));
    EXPECT_EQ(store->getString(u"app_locale"_s), u"pt_BR"_s);
    EXPECT_EQ(current(), u"pt/BR"_s);
    EXPECT_EQ(header()->getLocale(), u"pt-BR"_s);
}

TEST_F(LocaleStateFixture, AFailedWriteChangesNeitherStateNorHeader)
{
    // Gives the header a known value first, so that the last check can tell an untouched header
    // from an empty one.
    header()->setLocale(u"en_US"_s);
    // A plain file now has the name that the next path uses as a folder, so "blocker/prefs.ini"
    // cannot be created and the write fails.
    folder.write(u"blocker"_s, "a file where the folder should be");
    useStore(folder.filePath(u"blocker/prefs.ini"_s));
    EXPECT_THROW(
        testsupport::awaitTask(container.notifier(localeProvider)->setLocale({ u"es"_s, u"ES"_s })),
        LocalePreferenceWriteError);
    EXPECT_EQ(current(), u"en/US"_s);
    EXPECT_EQ(header()->cached(), u"en-US"_s);
}

// The root view is the window's one owner of its language: the holder only publishes.
TEST_F(LocaleStateFixture, TheHolderLeavesTheWindowsToTheRootView)
{
    QWidget root;
    LocalizationScope scope(&root, QLocale(QLocale::English, QLocale::UnitedStates));
    testsupport::awaitTask(container.notifier(localeProvider)->setLocale({ u"es"_s, u"MX"_s }));
    EXPECT_EQ(current(), u"es/MX"_s);
    EXPECT_EQ(scope.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(LocaleStateFixture, TheUserResetReadsTheStoredLanguageAgain)
{
    testsupport::awaitTask(container.notifier(localeProvider)->setLocale({ u"pt"_s, u"BR"_s }));
    // Written past the notifier, so file and state now disagree and only a new read of the file
    // can bring Spanish in.
    store->setString(u"app_locale"_s, u"es_ES"_s);
    invalidateAllUserProviders(container);
    container.settle();
    EXPECT_EQ(current(), u"pt/BR"_s) << "the reset keeps the language it had, never English";
    EXPECT_TRUE(testsupport::waitUntil([&] { return current() == u"es/ES"; }))
        << current().toStdString();
}

} // namespace
