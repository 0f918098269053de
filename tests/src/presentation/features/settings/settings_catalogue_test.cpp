/*
 * Checks which settings entries a session is shown on the home, how the search picks entries from
 * typed text, how many tile columns fit a width and which recent routes come back as entries. The
 * session builders start from an owner and withdraw or add single rights, and the parameterised
 * tests take their rows from the tables under them. Lookups go by exact title, so a changed text
 * in the catalogue breaks the rows that name it.
 */
#include "presentation/features/settings/home/settings_catalogue.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace settingscataloguetest {

const AppLocalizations kEnglish(u"en"_s);

// The result points into the list handed in, so that list has to outlive it. With duplicate titles
// the first one wins; null means the title is absent.
const SettingsEntry *find(const QList<SettingsEntry> &entries, const QString &title)
{
    const auto found = std::ranges::find(entries, title, &SettingsEntry::title);
    return found == entries.end() ? nullptr : &*found;
}

QList<SettingsEntry> homeEntries(const SettingsSession &session)
{
    QList<SettingsEntry> entries;
    for (const SettingsGroup &group : homeGroups(session, kEnglish, u"app.torvanel.com"_s))
        entries.append(group.entries);
    return entries;
}

// The session the other builders vary. Fields left out keep their defaults, and the rows expecting
// neither Backoffice nor CompanyCam for an owner rest on that.
SettingsSession owner()
{
    return { .signedIn = true,
        .hasCompany = true,
        .companyName = u"Oak & Co"_s,
        .canEditCompany = true,
        .canManageLeadSources = true,
        .supportAllowed = true };
}

// What one kind of session sees of a few telling entries on the home: absent, greyed, or
// locked. Company entries are locked by the column's lock scope, not by their own flag, so
// "locked" here means the entry's own flag (Trash) only.
struct HomeCase {
    const char *name;
    SettingsSession session;
    const char *title;
    bool shown;
    // Compared only for an entry that is shown, as is the lock; in rows with shown false both are
    // mere filler.
    bool enabled;
    bool ownLock;
};

class HomeCatalogue : public testing::TestWithParam<HomeCase> { };

// Presence is asserted first, since the flags can be read only from an entry that exists.
TEST_P(HomeCatalogue, ShowsGreysAndLocksByTheSession)
{
    const HomeCase &c = GetParam();
    const QList<SettingsEntry> entries = homeEntries(c.session);
    const SettingsEntry *entry = find(entries, QString::fromUtf8(c.title));
    ASSERT_EQ(entry != nullptr, c.shown);
    if (!entry)
        return;
    EXPECT_EQ(entry->enabled, c.enabled);
    EXPECT_EQ(entry->locked, c.ownLock);
}

// Stays in the company with support allowed; the entries that hang on the two withdrawn rights are
// shown greyed, not left out.
SettingsSession member()
{
    SettingsSession session = owner();
    session.canEditCompany = false;
    session.canManageLeadSources = false;
    return session;
}

// Shows that the two rights are weighed apart: Lead sources is enabled while Tax Rates stays grey.
SettingsSession leadSourcesOnly()
{
    SettingsSession session = member();
    session.canManageLeadSources = true;
    return session;
}

SettingsSession noSupport()
{
    SettingsSession session = owner();
    session.supportAllowed = false;
    return session;
}

// Sets two flags at once, so one session serves both the CompanyCam and the Backoffice rows.
SettingsSession operatorWithCompanyCam()
{
    SettingsSession session = owner();
    session.isOperator = true;
    session.companyCamAvailable = true;
    return session;
}

// Empty braces are a session with every field at its default. Trash shows why enabled and ownLock
// are separate: without a company it is disabled and locked, whereas a member's Audit Log is
// disabled but not locked. The lambda names each case after its first field, so those names must
// be unique.
INSTANTIATE_TEST_SUITE_P(Sessions, HomeCatalogue,
    testing::Values(HomeCase { "nobodyHasNoTickets", {}, "Support Tickets", false, false, false },
        HomeCase { "nobodyGetsHelp", {}, "Help center", true, true, false },
        HomeCase { "nobodyTrashLocked", {}, "Trash", true, false, true },
        HomeCase { "noCompanyTrashLocked", { .signedIn = true, .supportAllowed = true }, "Trash",
            true, false, true },
        HomeCase { "ownerEditsCompany", owner(), "Audit Log", true, true, false },
        HomeCase { "memberGreyedAudit", member(), "Audit Log", true, false, false },
        HomeCase { "memberKeepsDesignTime", member(), "Design time", true, true, false },
        HomeCase { "memberKeepsSwitch", member(), "Switch Company", true, true, false },
        HomeCase { "memberKeepsGoogleCalendar", member(), "Google Calendar", true, true, false },
        HomeCase { "memberNoLeadSources", member(), "Lead sources", true, false, false },
        HomeCase { "leadSourceRightAlone", leadSourcesOnly(), "Lead sources", true, true, false },
        HomeCase { "leadSourceRightNotEdit", leadSourcesOnly(), "Tax Rates", true, false, false },
        HomeCase {
            "supportFalseHidesTickets", noSupport(), "Support Tickets", false, false, false },
        HomeCase {
            "supportFalseHidesWhatsapp", noSupport(), "WhatsApp support", false, false, false },
        HomeCase { "noCompanyCamByDefault", owner(), "CompanyCam", false, false, false },
        HomeCase {
            "companyCamWhenAvailable", operatorWithCompanyCam(), "CompanyCam", true, true, false },
        HomeCase {
            "operatorBackoffice", operatorWithCompanyCam(), "Backoffice", true, true, false },
        HomeCase { "ownerNoBackoffice", owner(), "Backoffice", false, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Here the lock sits on the entries themselves, unlike on the home, where the column's scope
// carries it for company entries. Personal and help entries stay unlocked without a company.
TEST(SearchCatalogue, LocksTheCompanyEntriesWithoutACompanyAndCarriesNoChips)
{
    const QList<SettingsEntry> entries
        = searchCatalogue({ .signedIn = true, .supportAllowed = true }, kEnglish);
    EXPECT_EQ(entries.size(), 51 - 1) << "CompanyCam only with the integration";
    EXPECT_FALSE(find(entries, u"Preferences"_s)->locked);
    EXPECT_TRUE(find(entries, u"Audit Log"_s)->locked);
    EXPECT_TRUE(find(entries, u"Create new company"_s)->locked);
    EXPECT_FALSE(find(entries, u"Help center"_s)->locked);
    EXPECT_TRUE(std::ranges::none_of(entries, [](const auto &e) { return e.scope.has_value(); }));
    EXPECT_TRUE(find(entries, u"Import data"_s)->locked);
}

// Whatever the home shows is found by its title, in each language, whoever looks.
TEST(SearchCatalogue, FindsEveryEntryOfTheHomeByItsTitle)
{
    for (const char *language : { "en", "pt", "es" }) {
        const AppLocalizations l10n { QString::fromLatin1(language) };
        for (const SettingsSession &session : { owner(), operatorWithCompanyCam() }) {
            // Built once for a session and language, then asked for each home title after the same
            // normalising that typed text gets.
            const QList<SettingsEntry> catalogue
                = searchCatalogue(session, l10n, u"app.torvanel.com"_s);
            for (const SettingsGroup &group : homeGroups(session, l10n, u"app.torvanel.com"_s))
                for (const SettingsEntry &entry : group.entries)
                    EXPECT_NE(
                        find(matchingEntries(catalogue, normalisedQuery(entry.title)), entry.title),
                        nullptr)
                        << language << ": " << entry.title.toStdString();
        }
    }
}

TEST(SearchCatalogue, ImportarFindsTheImportInPortuguese)
{
    const AppLocalizations portuguese(u"pt"_s);
    QStringList titles;
    for (const SettingsEntry &entry :
        matchingEntries(searchCatalogue(owner(), portuguese), normalisedQuery(u"importar"_s)))
        titles.append(entry.title);
    EXPECT_EQ(titles, QStringList { u"Importar dados"_s });
}

struct SearchCase {
    const char *name;
    const char *typed;
    QStringList expected;
};

class SettingsSearch : public testing::TestWithParam<SearchCase> { };

TEST_P(SettingsSearch, MatchesTitleDescriptionAndKeywordsAsTyped)
{
    const SearchCase &c = GetParam();
    QStringList titles;
    for (const SettingsEntry &entry : matchingEntries(
             searchCatalogue(owner(), kEnglish), normalisedQuery(QString::fromUtf8(c.typed))))
        titles.append(entry.title);
    EXPECT_EQ(titles, c.expected);
}

// Outer blanks and capitals do not count, so TAX between blanks finds Tax Rates. A word absent
// from the title can still match: selfie leads to Calendar Settings. Several words must appear in
// the order typed: tax rate is found, rate tax is not.
INSTANTIATE_TEST_SUITE_P(Queries, SettingsSearch,
    testing::Values(SearchCase { "blanksAndCaseDropped", "  TAX ", { u"Tax Rates"_s } },
        SearchCase { "keyword", "selfie", { u"Calendar Settings"_s } },
        SearchCase { "noAccentFolding", "relatorio", {} },
        SearchCase { "wordsInTheirOrder", "tax rate", { u"Tax Rates"_s } },
        SearchCase { "wordsNotReordered", "rate tax", {} },
        SearchCase { "import", "import", { u"Import data"_s } },
        SearchCase { "importData", "import data", { u"Import data"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// Pairs each threshold with the width just below it: 599 gives one column and 600 two, and every
// further 300 up to 1500 adds one more.
TEST(TileColumns, FollowTheAvailableWidth)
{
    const std::vector<std::pair<int, int>> widths { { 599, 1 }, { 600, 2 }, { 899, 2 }, { 900, 3 },
        { 1199, 3 }, { 1200, 4 }, { 1499, 4 }, { 1500, 5 } };
    for (const auto &[width, columns] : widths)
        EXPECT_EQ(tileColumns(width), columns) << width;
}

// Of the ten routes the first two yield no entry, the next six fill the result in the order given,
// and the last two come after the limit of six is reached.
TEST(RecentEntries, TakeSixKnownRoutesAndPassOverActionOnlyOnes)
{
    const QList<SettingsEntry> catalogue = searchCatalogue(owner(), kEnglish);
    const QStringList routes { u"/settings/preferences"_s, u"/settings/departments"_s,
        u"/settings/company-forms"_s, u"/settings/tax-rates"_s, u"/settings/audit-log"_s,
        u"/settings/invoice"_s, u"/settings/sms"_s, u"/settings/api"_s, u"/catalog"_s,
        u"/quickbooks"_s };
    QStringList titles;
    for (const SettingsEntry &entry : recentEntries(catalogue, routes))
        titles.append(entry.title);
    EXPECT_EQ(titles,
        (QStringList { u"Company Forms"_s, u"Tax Rates"_s, u"Audit Log"_s, u"Invoice Settings"_s,
            u"SMS Notifications"_s, u"API Settings"_s }));
}

} // namespace settingscataloguetest
