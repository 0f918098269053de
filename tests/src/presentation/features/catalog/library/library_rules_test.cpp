/*
 * Pins the wording of the catalog library's text helpers. Makers and lines are built from JSON
 * with fromJson and handed to a subtitle helper together with a language, so what parsing does
 * with absent fields is checked along with the text. Both subtitles end their counts with the
 * phrase that catalogPriceCoverage gives, which is why that phrase is tested first. The tests
 * share no state and can run in any order.
 */
#include "presentation/features/catalog/library/library_rules.h"

#include "l10n/app_localizations.h"
#include "presentation/common/catalog/catalog_format.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace libraryrulestest {

using Json = nlohmann::ordered_json;

TEST(LibraryPriceCoverage, NoneAllOrHowManyOfHowMany)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    // The rows sit on the edges: 0 of 0 reads as no prices although the two numbers are equal, and
    // 7 of 5 still reads as fully priced. Numbers appear for a count strictly between, such as 3
    // of 10.
    const struct {
        qint64 priced;
        qint64 total;
        const char16_t *shown;
    } cases[] { { 0, 0, u"No prices: import yours" }, { 0, 10, u"No prices: import yours" },
        { 7, 5, u"Prices included" }, { 10, 10, u"Prices included" },
        { 3, 10, u"Prices on 3 of 10 SKUs" } };
    for (const auto &entry : cases) {
        EXPECT_EQ(catalogPriceCoverage(english, entry.priced, entry.total),
            QString::fromUtf16(entry.shown))
            << entry.priced << " of " << entry.total;
    }
    EXPECT_EQ(catalogPriceCoverage(AppLocalizations(u"pt"_s, u"BR"_s), 3, 10),
        u"Preço em 3 de 10 SKUs"_s);
}

TEST(LibraryMakerSubtitle, CountsItsLinesAndSkusAndNamesItsSourceOnlyWithAnEdition)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    // The activated value here is the string "true", not a boolean, so that the line must come out
    // switched off below.
    const Json oneLine = Json::array({ { { "id", "l1" }, { "name", "Galaxy" }, { "items_count", 1 },
        { "priced_items_count", 1 }, { "activated", "true" } } });
    // The maker's JSON holds no counts of its own, so the "1 line · 1 SKU" expected below has to
    // come from its lines.
    const LibraryManufacturer dated = LibraryManufacturer::fromJson(
        { { "id", "m1" }, { "name", "Fabuwood" }, { "activated", true }, { "edition", "2026" },
            { "effective_from", "2026-01-15" }, { "lines", oneLine } });
    EXPECT_TRUE(dated.activated);
    EXPECT_FALSE(dated.lines.first().activated) << "only a true value switches it on";
    EXPECT_EQ(libraryMakerSubtitle(english, dated),
        u"1 line · 1 SKU · Prices included · Source: 2026, Jan 15, 2026"_s);
    EXPECT_TRUE(
        libraryMakerSubtitle(portuguese, dated).endsWith(u"Fonte: 2026, 15 de jan. de 2026"_s))
        << libraryMakerSubtitle(portuguese, dated).toStdString();

    // With an edition but no date, the source stops after the edition and leaves no comma behind.
    const LibraryManufacturer undated = LibraryManufacturer::fromJson(
        { { "id", "m2" }, { "name", "Wolf" }, { "edition", "Fall" }, { "lines", oneLine } });
    EXPECT_TRUE(libraryMakerSubtitle(english, undated).endsWith(u" · Source: Fall"_s));
    // A date without an edition names no source at all. The empty array gives 0 lines and 0 SKUs,
    // which takes the 0 of 0 path to "No prices".
    const LibraryManufacturer noEdition = LibraryManufacturer::fromJson({ { "id", "m3" },
        { "name", "Wolf" }, { "effective_from", "2026-01-15" }, { "lines", Json::array() } });
    EXPECT_EQ(
        libraryMakerSubtitle(english, noEdition), u"0 lines · 0 SKUs · No prices: import yours"_s);
}

TEST(LibraryLineSubtitle, TheDoorStyleAndFinishWhenGivenThenItsSkusAndCoverage)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    const LibraryLine styled
        = LibraryLine::fromJson({ { "id", "l1" }, { "name", "Galaxy" }, { "door_style", "Shaker" },
            { "finish", "Frost" }, { "items_count", 10 }, { "priced_items_count", 3 } });
    EXPECT_EQ(libraryLineSubtitle(english, styled),
        u"Shaker · Frost · 10 SKUs · Prices on 3 of 10 SKUs"_s);
    // Missing counts are read as 0, and a missing style and finish leave no stray separators.
    const LibraryLine plain = LibraryLine::fromJson({ { "id", "l2" }, { "name", "Plain" } });
    EXPECT_EQ(libraryLineSubtitle(english, plain), u"0 SKUs · No prices: import yours"_s);
}

} // namespace libraryrulestest
