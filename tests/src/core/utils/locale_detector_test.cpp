/*
 * Drives LocaleDetector with a made-up machine whose locale, UTC offset and time zone come from
 * fixture members, so a test can change them between calls. The tables pin the locale code, the
 * guessed zone, the currency and the unit for many locales. The zone correction table calls the
 * static currencyAndUnitFor and needs no machine. The last tests follow the asynchronous path,
 * where the platform's own zone is asked for first and the guess steps in when that fails.
 */
#include "core/utils/locale_detector.h"

#include "support/printers.h"
#include "support/wait.h"

#include "plugins/plugin.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A machine whose locale, offset and platform time zone the test sets.
class DetectorMachine : public testing::Test {
protected:
    // The tables give minutes because some offsets are not whole hours, while the detector is told
    // seconds: 9 * 60 + 30 = 570 minutes become 34200.
    void useMachine(const QString &code, int offsetMinutes = 0)
    {
        locale = LocaleCode::parse(code);
        offsetSeconds = offsetMinutes * 60;
    }

    LocaleCode locale { u"en"_s, u"US"_s };
    int offsetSeconds = 0;
    // While this is empty the machine cannot name its zone, and asking for it throws.
    std::optional<QString> platformZone;
    int zoneQuestions = 0;
    // The callbacks capture the fixture and read its members when called, so values set after
    // construction take effect. The members they use are declared above and are therefore
    // initialised before the detector.
    LocaleDetector detector { LocaleDetector::Machine {
        .preferredLocale = [this] { return locale; },
        .utcOffsetSeconds = [this] { return offsetSeconds; },
        .localTimeZone =
            [this] {
                // Counted before the throw, so a question that failed counts too.
                ++zoneQuestions;
                if (!platformZone)
                    throw plugins::Unavailable("no time zone");
                return *platformZone;
            },
    } };
};

// What expected holds depends on the suite: a locale code, a zone, a currency or a unit. The
// offset is used by the ZoneGuess suite; the others pass 0 and do not hand it on.
struct MachineCase {
    const char *name;
    const char *locale;
    int offsetMinutes;
    const char *expected;
};

std::string caseName(const testing::TestParamInfo<MachineCase> &info)
{
    return info.param.name;
}

class LocaleCodeDetection : public DetectorMachine,
                            public testing::WithParamInterface<MachineCase> { };

TEST_P(LocaleCodeDetection, GivesLanguageAndCountryOrTheLanguagesUsualOne)
{
    useMachine(QString::fromUtf8(GetParam().locale));
    EXPECT_EQ(detector.detectLocaleCode(), QString::fromUtf8(GetParam().expected));
}

// A language without a region gets a usual country for "pt" and "es", but "de" alone falls back to
// en-US as a whole. The old Hebrew code "iw" comes out as "he" with its region kept.
INSTANTIATE_TEST_SUITE_P(Machines, LocaleCodeDetection,
    testing::Values(MachineCase { "germanWithoutRegion", "de", 0, "en-US" },
        MachineCase { "germanInAustria", "de_AT", 0, "de-AT" },
        MachineCase { "portugueseWithoutRegion", "pt", 0, "pt-BR" },
        MachineCase { "spanishWithoutRegion", "es", 0, "es-ES" },
        MachineCase { "deprecatedHebrewCode", "iw-IL", 0, "he-IL" }),
    caseName);

class ZoneGuess : public DetectorMachine, public testing::WithParamInterface<MachineCase> { };

TEST_P(ZoneGuess, FollowsCountryThenLanguageAndWholeHoursOfOffset)
{
    useMachine(QString::fromUtf8(GetParam().locale), GetParam().offsetMinutes);
    EXPECT_EQ(detector.detectTimezoneIdentifier(), QString::fromUtf8(GetParam().expected));
}

// Half hours are cut toward zero: -(4 * 60 + 30) minutes count as -4 hours and give Manaus, where
// rounding down would give -5. At -5 hours both New York in winter and Chicago in summer would
// fit, and the first rule wins. Japan ignores the offset, so 3 hours still give Tokyo. Belgium has
// no country rule, so the language leads to Paris. English without a region is placed by its
// offset, with New York when no other rule fits.
INSTANTIATE_TEST_SUITE_P(Machines, ZoneGuess,
    testing::Values(MachineCase { "usCentral", "en_US", -6 * 60, "America/Chicago" },
        MachineCase { "usOverlapTakesFirstRule", "en_US", -5 * 60, "America/New_York" },
        MachineCase { "usOutsideItsRules", "en_US", -3 * 60, "America/New_York" },
        MachineCase { "canadaMountain", "en_CA", -6 * 60, "America/Edmonton" },
        MachineCase { "halfHourTruncatesTowardZero", "en_AU", 9 * 60 + 30, "Australia/Brisbane" },
        MachineCase { "negativeHalfHour", "pt_BR", -(4 * 60 + 30), "America/Manaus" },
        MachineCase { "brazilAmazon", "pt_BR", -4 * 60, "America/Manaus" },
        MachineCase { "russiaByHour", "ru_RU", 7 * 60, "Asia/Novosibirsk" },
        MachineCase { "fixedCountry", "ja_JP", 3 * 60, "Asia/Tokyo" },
        MachineCase { "countryOutsideTableUsesLanguage", "fr_BE", 60, "Europe/Paris" },
        MachineCase { "frenchWithoutRegion", "fr", 60, "Europe/Paris" },
        MachineCase { "unknownLanguage", "nl", 60, "UTC" },
        MachineCase { "englishNearGreenwich", "en", 60, "Europe/London" },
        MachineCase { "englishFarEast", "en", 10 * 60, "Australia/Sydney" },
        MachineCase { "englishElsewhere", "en", -8 * 60, "America/New_York" }),
    caseName);

class CurrencyDetection : public DetectorMachine,
                          public testing::WithParamInterface<MachineCase> { };

TEST_P(CurrencyDetection, LocaleTableThenCountryThenLanguage)
{
    useMachine(QString::fromUtf8(GetParam().locale));
    EXPECT_EQ(detector.detectCurrency(), QString::fromUtf8(GetParam().expected));
}

// The first source that knows an answer decides. Angola is found neither as a locale nor as a
// country, so pt_AO takes the language's BRL, and Finnish, known to none of them, ends at USD.
INSTANTIATE_TEST_SUITE_P(Machines, CurrencyDetection,
    testing::Values(MachineCase { "localeTable", "en_IE", 0, "EUR" },
        MachineCase { "countryTable", "sv_SE", 0, "SEK" },
        MachineCase { "languageTable", "pt_AO", 0, "BRL" },
        MachineCase { "nothingKnown", "fi_FI", 0, "USD" },
        MachineCase { "languageWithoutRegion", "ko", 0, "KRW" }),
    caseName);

class UnitDetection : public DetectorMachine, public testing::WithParamInterface<MachineCase> { };

TEST_P(UnitDetection, ImperialOnlyInTheUsLiberiaAndMyanmar)
{
    useMachine(QString::fromUtf8(GetParam().locale));
    EXPECT_EQ(detector.detectMeasurementUnit(), QString::fromUtf8(GetParam().expected));
}

// BU is the former country code of Myanmar and must give the same unit as MM. Without a region
// "en" counts as imperial but "de" as metric, and the bare "C" locale, which names no language, is
// imperial too.
INSTANTIATE_TEST_SUITE_P(Machines, UnitDetection,
    testing::Values(MachineCase { "britain", "en_GB", 0, "metric" },
        MachineCase { "englishWithoutRegion", "en", 0, "imperial" },
        MachineCase { "myanmar", "my_MM", 0, "imperial" },
        MachineCase { "myanmarOldCode", "my_BU", 0, "imperial" },
        MachineCase { "otherLanguageWithoutRegion", "de", 0, "metric" },
        MachineCase { "noLanguageAtAll", "C", 0, "imperial" }),
    caseName);

// The locale's country and the time zone go in; the currency and unit are what must come out.
struct CorrectionCase {
    const char *name;
    const char *localeCountry;
    const char *zone;
    const char *currency;
    const char *unit;
};

class ZoneCorrection : public testing::TestWithParam<CorrectionCase> { };

TEST_P(ZoneCorrection, AMachineLeftOnUsEnglishFollowsItsTimeZone)
{
    const CorrectionCase &c = GetParam();
    // Every row starts from USD and imperial, so a result that differs shows what the zone
    // corrected.
    const auto [currency, unit] = LocaleDetector::currencyAndUnitFor(
        u"USD"_s, QString::fromUtf8(c.localeCountry), QString::fromUtf8(c.zone), u"imperial"_s);
    EXPECT_EQ(currency, QString::fromUtf8(c.currency));
    EXPECT_EQ(unit, QString::fromUtf8(c.unit));
}

// The zone overrides just a locale of the US or one without a region: Brazil in Lisbon keeps USD
// and imperial although the zone is European. Currency and unit are corrected separately, so
// Toronto changes to CAD but stays imperial, while Madrid changes both. Chicago agrees with the
// locale and changes nothing.
INSTANTIATE_TEST_SUITE_P(Zones, ZoneCorrection,
    testing::Values(CorrectionCase { "usEnglishInMadrid", "US", "Europe/Madrid", "EUR", "metric" },
        CorrectionCase { "usEnglishInToronto", "US", "America/Toronto", "CAD", "imperial" },
        CorrectionCase { "brazilInLisbon", "BR", "Europe/Lisbon", "USD", "imperial" },
        CorrectionCase { "usEnglishInChicago", "US", "America/Chicago", "USD", "imperial" },
        CorrectionCase { "usEnglishInAdelaide", "US", "Australia/Adelaide", "AUD", "metric" },
        CorrectionCase { "noRegionInArgentina", "", "America/Argentina/Cordoba", "ARS", "metric" },
        CorrectionCase { "noRegionInTheAzores", "", "Atlantic/Azores", "EUR", "metric" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DetectorMachine, ThePlatformZoneIsKeptForTheRestOfTheRun)
{
    platformZone = u"Europe/Lisbon"_s;
    EXPECT_EQ(testsupport::awaitTask(detector.detectTimezoneIdentifierAsync()), u"Europe/Lisbon"_s);
    // The machine now names another zone, but the first answer must stand. The count of one at the
    // end shows that the platform was not asked again.
    platformZone = u"Asia/Tokyo"_s;
    EXPECT_EQ(testsupport::awaitTask(detector.detectTimezoneIdentifierAsync()), u"Europe/Lisbon"_s);
    EXPECT_EQ(detector.detectTimezoneIdentifier(), u"Europe/Lisbon"_s)
        << "the guess gives way to what the platform said";
    EXPECT_EQ(zoneQuestions, 1);
}

TEST_F(DetectorMachine, APlatformFailureGuessesWithoutKeepingTheGuess)
{
    // No platform zone is set, so the first question throws and the zone is guessed from Brazil at
    // -3 hours.
    useMachine(u"pt_BR"_s, -3 * 60);
    EXPECT_EQ(
        testsupport::awaitTask(detector.detectTimezoneIdentifierAsync()), u"America/Sao_Paulo"_s);
    // Had the guess been kept, Sao_Paulo would come back here. The platform is asked a second time
    // instead, and its answer replaces the guess.
    platformZone = u"America/Recife"_s;
    EXPECT_EQ(
        testsupport::awaitTask(detector.detectTimezoneIdentifierAsync()), u"America/Recife"_s);
    EXPECT_EQ(zoneQuestions, 2);
}

TEST_F(DetectorMachine, AllSettingsCorrectAUsEnglishMachineByItsZone)
{
    // By its locale alone this machine would get USD and imperial; the Madrid zone turns them into
    // EUR and metric, as in the correction table. The locale itself stays en-US.
    useMachine(u"en_US"_s, 60);
    platformZone = u"Europe/Madrid"_s;
    const QMap<QString, QString> settings
        = testsupport::awaitTask(detector.detectAllSettingsAsync());
    const QMap<QString, QString> expected { { u"locale"_s, u"en-US"_s },
        { u"timezone"_s, u"Europe/Madrid"_s }, { u"currency"_s, u"EUR"_s },
        { u"measurement_unit"_s, u"metric"_s } };
    // The whole map is compared, so an additional or renamed key fails the test as well as a wrong
    // value.
    EXPECT_EQ(settings, expected);
}

} // namespace
