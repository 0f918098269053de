/*
 * Checks three functions behind the portal settings page: the rules for a subdomain, the reading
 * of a company's record into settings, and the body sent back on save. The first two run as tables
 * of named rows, the third as one plain test. Records are written as JSON and go through
 * Company::fromJson, so the reading is tested from the stored form on. The JSON type keeps
 * insertion order, which lets the last check look at the first feature key.
 */
#include "data/models/identity/user.h"
#include "l10n/app_localizations.h"
#include "presentation/features/settings/company/portal/portal_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace portalsettingstest {

using Json = nlohmann::ordered_json;

const AppLocalizations &english()
{
    // Built on first use and then shared by the rows, whose expected texts are English.
    static const AppLocalizations l10n { QLocale(QLocale::English) };
    return l10n;
}

struct SubdomainCase {
    const char *name;
    QString text;
    QString problem; // empty: valid
};

class SubdomainRules : public testing::TestWithParam<SubdomainCase> { };

TEST_P(SubdomainRules, TheFirstBrokenRuleNamesTheProblem)
{
    // The function gives one problem or none; value_or turns none into an empty string, so the
    // table needs a single text column.
    const std::optional<QString> problem = subdomainProblem(GetParam().text, english());
    EXPECT_EQ(problem.value_or(QString()), GetParam().problem);
}

// The length bounds are inclusive: 3 and 50 letters pass, 2 and 51 don't.
INSTANTIATE_TEST_SUITE_P(Portal, SubdomainRules,
    testing::Values(SubdomainCase { "empty", u""_s, u""_s },
        // The capital letter is named before the underscore that follows it.
        SubdomainCase { "capital", u"A_b"_s, u"Must be lowercase"_s },
        SubdomainCase { "underscore", u"a_b"_s, u"Only letters, numbers, and hyphens allowed"_s },
        SubdomainCase { "hyphenFirst", u"-abc"_s, u"Cannot start or end with hyphen"_s },
        SubdomainCase { "hyphenLast", u"abc-"_s, u"Cannot start or end with hyphen"_s },
        SubdomainCase { "doubleHyphen", u"a--b"_s, u"Cannot have consecutive hyphens"_s },
        SubdomainCase { "twoLetters", u"ab"_s, u"Must be at least 3 characters"_s },
        SubdomainCase { "threeLetters", u"abc"_s, u""_s },
        SubdomainCase { "fiftyLetters", QString(50, u'a'), u""_s },
        SubdomainCase { "fiftyOneLetters", QString(51, u'a'), u"Must be 50 characters or less"_s },
        SubdomainCase { "reserved", u"demo"_s, u"This subdomain is reserved"_s }),
    [](const auto &info) { return std::string(info.param.name); });

Company companyWith(const Json &portalSettings)
{
    Json json { { "id", "3" }, { "name", "Oak" }, { "subdomain", "oak" },
        { "portal_enabled", true } };
    // A null argument leaves the key out altogether, so noPortalSettings tests a record without
    // the entry, not one that holds null.
    if (!portalSettings.is_null())
        json["portal_settings"] = portalSettings;
    return Company::fromJson(json);
}

struct ReadingCase {
    const char *name;
    Json stored;
    QRgb primary;
    QRgb accent;
    // By position, in the order the features are sent: 0 is projects, 1 quotes, 3 payments.
    QList<bool> features;
    // False when the reading stopped early; what was read up to then is kept, such as the primary
    // colour of badColour.
    bool complete;
};

class PortalReadingTable : public testing::TestWithParam<ReadingCase> { };

TEST_P(PortalReadingTable, TheRecordFillsTheSettingsAndTheRestKeepsItsDefault)
{
    const PortalReading reading = portalSettingsOf(companyWith(GetParam().stored));
    EXPECT_EQ(reading.complete, GetParam().complete);
    // rgba() includes the alpha byte: "#00abcdef" has alpha 00 and must come out as 0xFFABCDEF.
    EXPECT_EQ(reading.settings.primaryColor.rgba(), GetParam().primary);
    EXPECT_EQ(reading.settings.accentColor.rgba(), GetParam().accent);
    EXPECT_EQ(reading.settings.features, GetParam().features);
    // companyWith stores these two outside portal_settings, so they must hold in the row that ends
    // early too.
    EXPECT_EQ(reading.settings.subdomain, u"oak"_s);
    EXPECT_TRUE(reading.settings.portalEnabled);
}

const QList<bool> kAllOn(9, true);

INSTANTIATE_TEST_SUITE_P(Portal, PortalReadingTable,
    testing::Values(
        ReadingCase { "noPortalSettings", nullptr, 0xFF22384F, 0xFF3B6E4D, kAllOn, true },
        // A stored colour is opaque whatever alpha the text gave.
        ReadingCase { "colours",
            Json { { "primary_color", "#112233" }, { "accent_color", "#00abcdef" } }, 0xFF112233,
            0xFFABCDEF, kAllOn, true },
        ReadingCase { "featureOffAndMissing",
            Json { { "features", Json { { "quotes", false }, { "chat", true } } } }, 0xFF22384F,
            0xFF3B6E4D, QList<bool> { true, false, true, true, true, true, true, true, true },
            true },
        // An unreadable colour ends the reading: the features after it keep their default.
        ReadingCase { "badColour",
            Json { { "primary_color", "#445566" }, { "accent_color", "teal" },
                { "features", Json { { "quotes", false } } } },
            0xFF445566, 0xFF3B6E4D, kAllOn, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PortalSettingsBody, SendsEverySettingWithTheSubdomainTrimmedAndLowerCased)
{
    PortalSettings settings;
    settings.subdomain = u"  Oak-Shop "_s;
    // Index 3 must reach the body under the key payments, which ties the list's order to the key
    // names.
    settings.features[3] = false;
    settings.logoUrl = u""_s;
    const Json body = portalSettingsBody(settings);
    EXPECT_EQ(body["subdomain"], "oak-shop");
    EXPECT_EQ(body["portal_settings"]["primary_color"], "#22384F");
    EXPECT_EQ(body["portal_settings"]["background_color"], "#F9FAFB");
    EXPECT_TRUE(body["portal_settings"]["portal_logo_url"].is_null());
    EXPECT_EQ(body["portal_settings"]["features"]["payments"], false);
    // The eight features left on are sent too, not just the one that changed.
    EXPECT_EQ(body["portal_settings"]["features"].size(), 9U);
    EXPECT_EQ(body["portal_settings"]["features"].begin().key(), "projects");
}

} // namespace portalsettingstest
