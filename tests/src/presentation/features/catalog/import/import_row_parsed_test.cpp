/*
 * Gives ImportRow::fromParsed single rows as JSON and checks what it makes of them, passing some
 * on to reviewRows and isBlocking to see what the reading means for the review. A value of an
 * accepted type that cannot be used becomes absent, whereas a key of the wrong type throws.
 */
#include "presentation/features/catalog/import/catalog_import.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace importrowparsedtest {

using Json = nlohmann::ordered_json;

// Sizes and prices may come as text, and a count with a fraction is cut, so 2.9 doors is 2. The
// guessed mark comes from the row's own issues, and there is no line number because no CSV line
// stands behind the row.
TEST(ImportRowFromParsed, ReadsTheBackendsRowAsTheReviewTakesIt)
{
    const ImportRow row = ImportRow::fromParsed({ { "sku", "  sb 36 " }, { "kind", "base" },
        { "description", "Sink base" }, { "width_in", "36" }, { "list_price", "129.5" },
        { "doors", 2.9 }, { "drawers", nullptr }, { "sink", true },
        { "issues", Json::array({ "kind_guessed" }) } });
    EXPECT_EQ(row.sku, u"SB 36"_s) << "trimmed, in capitals, the inner space kept";
    EXPECT_EQ(row.widthIn, 36);
    EXPECT_EQ(row.listPrice, 129.5);
    EXPECT_EQ(row.doors, 2);
    EXPECT_EQ(row.drawers, std::nullopt);
    EXPECT_EQ(row.sink, true);
    EXPECT_TRUE(row.guessed);
    EXPECT_TRUE(row.included);
    EXPECT_EQ(row.lineNo, std::nullopt);
    EXPECT_EQ(reviewRows({ row }), QList<ImportIssues>({ { ImportIssue::kindGuessed } }))
        << "a guessed kind alone leaves the row ready";
}

// Keys that are missing altogether do not throw either: an empty object gives a row with an empty
// SKU and kind.
TEST(ImportRowFromParsed, APriceThatIsNoNumberIsAbsentAndKeepsTheRowFromTheSave)
{
    const ImportRow row
        = ImportRow::fromParsed({ { "sku", "B24" }, { "kind", "base" }, { "list_price", "N/A" } });
    EXPECT_EQ(row.listPrice, std::nullopt);
    const QList<ImportIssues> issues = reviewRows({ row });
    EXPECT_EQ(issues, QList<ImportIssues>({ { ImportIssue::missingPrice } }));
    EXPECT_TRUE(isBlocking(issues.first()));
    const ImportRow empty = ImportRow::fromParsed(Json::object());
    EXPECT_EQ(empty.sku, QString());
    EXPECT_EQ(empty.kind, QString());
}

// Counts run from 0 to 99 after the cut, so 99.5 is 99 and 100 is none. The range has to be
// settled before the conversion to int, which is undefined for a value like 1e10.
TEST(ImportRowFromParsed, ACountBeyondWhatAFrontHoldsIsNoCount)
{
    const struct {
        Json doors;
        std::optional<int> read;
    } counts[] { { 2.9, 2 }, { "3", 3 }, { 0, 0 }, { 99.5, 99 }, { 100, std::nullopt },
        { -1, std::nullopt }, { 1e10, std::nullopt }, { -1e10, std::nullopt },
        { "1e300", std::nullopt } };
    for (const auto &count : counts) {
        const ImportRow row = ImportRow::fromParsed(
            { { "sku", "B24" }, { "doors", count.doors }, { "drawers", count.doors } });
        EXPECT_EQ(row.doors, count.read) << count.doors.dump();
        EXPECT_EQ(row.drawers, count.read) << count.doors.dump();
    }
}

TEST(ImportRowFromParsed, AKeyOfTheWrongTypeFailsTheWholeReading)
{
    for (const Json &parsed :
        { Json { { "sku", 24 } }, Json { { "sink", "yes" } }, Json { { "issues", "kind_guessed" } },
            Json { { "kind", Json::array() } }, Json::array() }) {
        EXPECT_THROW(ImportRow::fromParsed(parsed), std::invalid_argument) << parsed.dump();
    }
}

} // namespace importrowparsedtest
