/*
 * Checks how release notes in JSON text become entries, and how an entry picks its text for a
 * language and its day for display. Most tests pass one shared document through `entriesFromText`
 * and then look at the entries it returns. The last two go through a service object, which reads a
 * file and keeps what it has read.
 */
#include "core/services/changelog_service.h"

#include "support/temporary_data_folder.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace changelogservicetest {

// The gaps here matter to the tests below. The first release has no Spanish title and no
// Portuguese description, and its date has no time. The second has no English title, and its date
// is a moment in UTC. Filling a gap would take away the fallback that a test relies on.
const char *const kTwoReleases = R"({"entries":[
  {"version":"2.0.0","date":"2026-03-01","title":{"en":"Two","pt":"Dois"},
   "changes":[{"type":"feature","description":{"en":"New","es":"Nuevo"}}]},
  {"version":"1.0.0","date":"2026-01-01T23:30:00Z","title":{"pt":"Um"},"changes":[]}]})";

struct DocumentCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    const char *text;
    QStringList versions;
};

class ReleaseNotes : public testing::TestWithParam<DocumentCase> { };

// A release that cannot be read is left out; the others stay. A document without a list of
// releases gives none.
TEST_P(ReleaseNotes, GiveTheReadableReleasesInOrder)
{
    QStringList versions;
    for (const ChangelogEntry &entry : ChangelogService::entriesFromText(GetParam().text))
        versions << entry.version;
    // Comparing the whole list checks the order as well as which releases were kept.
    EXPECT_EQ(versions, GetParam().versions);
}

// An empty title object is enough to keep a release, while a missing title or one whose text is a
// number drops it. A date must exist in the calendar: 2026-02-30 is refused and 2026-02-28 is
// kept. One change without a description costs its whole release, not just that change.
INSTANTIATE_TEST_SUITE_P(Documents, ReleaseNotes,
    testing::Values(DocumentCase { "two", kTwoReleases, { u"2.0.0"_s, u"1.0.0"_s } },
        DocumentCase { "releaseWithoutTitleSkipped",
            R"({"entries":[{"version":"3","date":"2026-01-01","changes":[]},
                           {"version":"2","date":"2026-01-01","title":{},"changes":[]}]})",
            { u"2"_s } },
        DocumentCase { "titleNotTextSkipped",
            R"({"entries":[{"version":"3","date":"2026-01-01","title":{"en":3},"changes":[]}]})",
            {} },
        DocumentCase { "badDateSkipped",
            R"({"entries":[{"version":"3","date":"soon","title":{},"changes":[]},
                           {"version":"2","date":"2026-02-30","title":{},"changes":[]},
                           {"version":"1","date":"2026-02-28","title":{},"changes":[]}]})",
            { u"1"_s } },
        DocumentCase { "changeWithoutDescriptionSkipsItsRelease",
            R"({"entries":[{"version":"3","date":"2026-01-01","title":{},
                            "changes":[{"type":"fix"}]}]})",
            {} },
        DocumentCase { "releaseNotAnObjectSkipped",
            R"({"entries":["1.0",{"version":"2","date":"2026-01-01","title":{},"changes":[]}]})",
            { u"2"_s } },
        DocumentCase { "emptyList", R"({"entries":[]})", {} },
        DocumentCase { "noList", R"({"releases":[]})", {} },
        DocumentCase { "notJson", "{entries", {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct TitleCase {
    const char *name;
    const char *language;
    QString title;
};

class LocalizedTitle : public testing::TestWithParam<TitleCase> { };

// The title is sought in the asked language, then in English, and the version stands in when
// neither exists.
TEST_P(LocalizedTitle, FallsBackToEnglishThenTheVersion)
{
    const auto entries = ChangelogService::entriesFromText(kTwoReleases);
    ASSERT_EQ(entries.size(), 2);
    // The case's name selects the release: a name starting with "noEnglish" reads the second one,
    // which has only a Portuguese title. Renaming such a case would silently test the other
    // release.
    const bool second = std::string_view(GetParam().name).starts_with("noEnglish");
    const ChangelogEntry &entry = entries.at(second ? 1 : 0);
    EXPECT_EQ(entry.localizedTitle(QString::fromLatin1(GetParam().language)), GetParam().title);
}

// "pt_BR" finds the text stored under "pt", so the region does not have to match. Spanish on the
// second release finds neither "es" nor "en" and ends at "1.0.0".
INSTANTIATE_TEST_SUITE_P(Languages, LocalizedTitle,
    testing::Values(TitleCase { "english", "en", u"Two"_s },
        TitleCase { "brazilianPortuguese", "pt_BR", u"Dois"_s },
        TitleCase { "spanishMissing", "es", u"Two"_s },
        TitleCase { "noEnglishInSpanish", "es", u"1.0.0"_s },
        TitleCase { "noEnglishInPortuguese", "pt", u"Um"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChangelogChange, DescriptionFallsBackToEnglishThenNothing)
{
    const auto entries = ChangelogService::entriesFromText(kTwoReleases);
    const ChangelogChange &change = entries.at(0).changes.at(0);
    EXPECT_EQ(change.localizedDescription(u"es"_s), u"Nuevo"_s);
    // This change has only "en" and "es", so Brazilian Portuguese gets the English text.
    EXPECT_EQ(change.localizedDescription(u"pt_BR"_s), u"New"_s);
    // With no descriptions there is no version to fall back on, so the result is empty. QString
    // treats null and empty as equal, so either would pass.
    EXPECT_EQ((ChangelogChange { .type = u"fix"_s }).localizedDescription(u"en"_s), QString());
}

// A day without a time is the same day in every zone; a moment is shown on its local day.
TEST(ChangelogEntry, ShowsADayAsWrittenAndAMomentOnItsLocalDay)
{
    const auto entries = ChangelogService::entriesFromText(kTwoReleases);
    EXPECT_FALSE(entries.at(0).hasTime);
    EXPECT_EQ(entries.at(0).displayDate(), QDate(2026, 3, 1));
    EXPECT_TRUE(entries.at(1).hasTime);
    // The expected day is worked out in the machine's own zone, so the test holds anywhere: at
    // UTC+1, 23:30 on 1 January is already 00:30 on the 2nd.
    const QDateTime moment(QDate(2026, 1, 1), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(entries.at(1).displayDate(), moment.toLocalTime().date());
}

TEST(ChangelogService, AMissingFileGivesNoReleasesAndIsReadAgainNextTime)
{
    testsupport::TemporaryDataFolder folder;
    const QString path = folder.path() + u"/changelog.json"_s;
    ChangelogService service(path);
    // The empty result must not be kept, or the read after the file is written would still give
    // nothing.
    EXPECT_TRUE(service.loadEntries().isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTwoReleases);
    file.close();
    EXPECT_EQ(service.loadEntries().size(), 2);
    // With the file gone, the two releases can only come from what the service kept after its
    // successful read.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(service.loadEntries().size(), 2);
}

TEST(ChangelogService, TheShippedReleaseNotesAreReadable)
{
    // Built without a path, the service uses its default source, which must hold at least one
    // readable release.
    ChangelogService service;
    EXPECT_FALSE(service.loadEntries().isEmpty());
}

} // namespace changelogservicetest
