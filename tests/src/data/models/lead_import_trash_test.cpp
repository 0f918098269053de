/*
 * Checks the JSON reading of lead sources, import batches and trash items, and the rule that
 * carries a house number from an address suggestion into a street. The three models share
 * runReadCase, with a fixture for each so that every list of cases runs against its own type.
 * Identifiers are turned into text whatever their JSON type, while names, switches and counts of
 * the wrong type fail the read. The street rule is a plain function without JSON, tested with its
 * own table of inputs and results.
 */
#include "data/models/administration/trash_item.h"
#include "data/models/clients/import_batch.h"
#include "data/models/clients/lead_source.h"
#include "data/models/geocoding/geocoding.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class LeadSourceRead : public testing::TestWithParam<ReadCase<LeadSource>> { };

TEST_P(LeadSourceRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A field map that is a list is read as empty, but a wrong type for the name, the switch or a
// count fails with Type.
INSTANTIATE_TEST_SUITE_P(Json, LeadSourceRead,
    testing::Values(ReadCase<LeadSource> { "empty", "{}", Outcome::Value,
                        [](const LeadSource &s) {
                            // An absent id becomes the text "null", the text form of a JSON null,
                            // and not an empty string. Code that looks for a missing id has to
                            // know this.
                            EXPECT_EQ(s.id, u"null"_s);
                            EXPECT_EQ(s.name, QString());
                            // A source counts as active unless the JSON says otherwise.
                            EXPECT_TRUE(s.isActive);
                            EXPECT_EQ(s.receivedCount, 0);
                            EXPECT_EQ(s.leadsCount, 0);
                            // Unlike the id, an absent stage id stays an empty optional and does
                            // not turn into the text "null".
                            EXPECT_FALSE(s.kanbanStageId);
                        } },
        ReadCase<LeadSource> { "fieldMapTextForms", R"({"id":7,"kanban_stage_id":3,
            "field_map":{"phone":3,"email":"email","fax":null},"received_count":2.9})",
            Outcome::Value,
            [](const LeadSource &s) {
                EXPECT_EQ(s.id, u"7"_s);
                EXPECT_EQ(s.kanbanStageId, u"3"_s);
                // The pairs keep the order of the JSON: sorted keys would put email first. Values
                // become text too, 3 as "3" and null as "null". The extra parentheses keep the
                // macro from splitting the list at its commas.
                EXPECT_EQ(s.fieldMap,
                    (QList<std::pair<QString, QString>> { { u"phone"_s, u"3"_s },
                        { u"email"_s, u"email"_s }, { u"fax"_s, u"null"_s } }));
                // Cut toward zero, so 2.9 gives 2, while a count sent as text fails.
                EXPECT_EQ(s.receivedCount, 2);
            } },
        ReadCase<LeadSource> { "fieldMapList", R"({"field_map":["a"]})", Outcome::Value,
            [](const LeadSource &s) { EXPECT_TRUE(s.fieldMap.isEmpty()); } },
        ReadCase<LeadSource> { "nameNumber", R"({"name":5})", Outcome::Type },
        ReadCase<LeadSource> { "activeText", R"({"is_active":"yes"})", Outcome::Type },
        ReadCase<LeadSource> { "countText", R"({"leads_count":"2"})", Outcome::Type }),
    CaseName());

class ImportBatchRead : public testing::TestWithParam<ReadCase<ImportBatch>> { };

TEST_P(ImportBatchRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// An absent or null summary reads as zero counts, but a number in its place fails. The status is
// required, and a bad reverted_at fails with Format instead of being dropped.
INSTANTIATE_TEST_SUITE_P(Json, ImportBatchRead,
    testing::Values(
        ReadCase<ImportBatch> { "withoutSummary",
            R"({"type":"clients","source":"phone_import","status":"completed"})", Outcome::Value,
            [](const ImportBatch &b) {
                EXPECT_EQ(b.id, u"null"_s);
                EXPECT_EQ(b.summary, ImportBatchSummary {});
                // The summary is written with both counts even though the input had none, so
                // readers of the output need not handle an absent summary.
                EXPECT_EQ(b.toJson()["summary"], Json::parse(R"({"created":0,"updated":0})"));
            } },
        ReadCase<ImportBatch> { "summaryNull",
            R"({"type":"c","source":"s","status":"reverted","summary":null})", Outcome::Value,
            [](const ImportBatch &b) { EXPECT_EQ(b.summary, ImportBatchSummary {}); } },
        ReadCase<ImportBatch> { "summaryNotObject",
            R"({"type":"c","source":"s","status":"completed","summary":3})", Outcome::Type },
        ReadCase<ImportBatch> { "statusMissing", R"({"type":"c","source":"s"})", Outcome::Missing },
        ReadCase<ImportBatch> { "revertedAtNotADate",
            R"({"type":"c","source":"s","status":"reverted","reverted_at":"yesterday"})",
            Outcome::Format }),
    CaseName());

TEST(ImportBatch, WritesEveryKeyAndReadsBackEqual)
{
    // The label is null on purpose: the key must be written even when it has no value. The summary
    // counts are not zero, so a summary that was skipped on reading would show.
    expectRoundTrip<ImportBatch>(R"({"id":"b1","type":"quotes","source":"csv","label":null,
        "status":"reverted","summary":{"created":3,"updated":1},"user_name":"Ana",
        "reverted_at":"2024-01-02T00:00:00Z","created_at":"2024-01-01T00:00:00Z"})");
    // A batch with default values must give a text too, without a read before it.
    EXPECT_TRUE(ImportBatch {}.toText().startsWith(u"ImportBatch(id: "_s));
}

class TrashItemRead : public testing::TestWithParam<ReadCase<TrashItem>> { };

TEST_P(TrashItemRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Text that is no date gives no deletion time, and a bare number as deleted_by gives no deleter. A
// number as the date, or as the name inside a deleter object, fails instead.
INSTANTIATE_TEST_SUITE_P(Json, TrashItemRead,
    testing::Values(
        ReadCase<TrashItem> { "blankTitleAndSubtitle",
            R"({"title":"   ","subtitle":"  ","deleted_at":"yesterday","deleted_by":5})",
            Outcome::Value,
            [](const TrashItem &t) {
                EXPECT_EQ(t.id, u"null"_s);
                EXPECT_EQ(t.type, QString());
                // A title of blanks is replaced by a dash so that the item still has something to
                // show, while a blank subtitle is simply dropped.
                EXPECT_EQ(t.title, u"\u2014"_s);
                EXPECT_FALSE(t.subtitle);
                EXPECT_FALSE(t.deletedAt);
                EXPECT_FALSE(t.deletedBy);
            } },
        ReadCase<TrashItem> { "textsKeptAsSent", R"({"id":12,"title":" Oak ","subtitle":"x",
            "deleted_at":"2024-01-01T00:00:00Z","deleted_by":{"id":3}})",
            Outcome::Value,
            [](const TrashItem &t) {
                EXPECT_EQ(t.id, u"12"_s);
                // Blanks are trimmed just to decide whether a title is empty. The title itself
                // keeps its outer spaces.
                EXPECT_EQ(t.title, u" Oak "_s);
                EXPECT_TRUE(t.deletedAt);
                // The deleter's id goes through the same text form as the item's, so the number 3
                // becomes "3".
                EXPECT_EQ(t.deletedBy->id, u"3"_s);
                EXPECT_EQ(t.deletedBy->name, QString());
            } },
        ReadCase<TrashItem> { "titleNumber", R"({"title":5})", Outcome::Type },
        ReadCase<TrashItem> { "deletedAtNumber", R"({"deleted_at":5})", Outcome::Type },
        ReadCase<TrashItem> { "deleterNameNumber", R"({"deleted_by":{"name":5}})", Outcome::Type }),
    CaseName());

struct StreetCase {
    const char *name;
    // No street and an empty street are separate inputs, and each must come back as it was.
    std::optional<QString> street;
    QString suggestion;
    std::optional<QString> expected;
};

class StreetNumber : public testing::TestWithParam<StreetCase> { };

TEST_P(StreetNumber, KeepsTheSuggestionsHouseNumber)
{
    // The typed street goes first and the suggestion second. Swapping them would still compile, as
    // a QString converts to an optional.
    EXPECT_EQ(streetKeepingSuggestionNumber(GetParam().street, GetParam().suggestion),
        GetParam().expected);
}

// The suggestion wins when it is a house number followed by the street itself, ignoring case:
// "Main Street" with "123 main street" gives "123 main street". The number may end in one letter,
// so 12B counts and 12AB does not. "45 Main Street" differs from the "Main Street" left after 123,
// so the typed number stays. Outer blanks of the suggestion are removed first.
INSTANTIATE_TEST_SUITE_P(Geocoding, StreetNumber,
    testing::Values(
        StreetCase { "numberAdded", u"Main Street"_s, u"123 Main Street"_s, u"123 Main Street"_s },
        StreetCase {
            "caseOfSuggestionKept", u"Main Street"_s, u"123 main street"_s, u"123 main street"_s },
        StreetCase {
            "numberWithLetter", u"Main Street"_s, u"12B Main Street"_s, u"12B Main Street"_s },
        StreetCase { "otherStreet", u"Main Street"_s, u"123 Oak Avenue"_s, u"Main Street"_s },
        StreetCase {
            "suggestionWithoutNumber", u"Main Street"_s, u"Main Street"_s, u"Main Street"_s },
        StreetCase {
            "twoLettersAreNoNumber", u"Main Street"_s, u"12AB Main Street"_s, u"Main Street"_s },
        StreetCase {
            "alreadyNumbered", u"45 Main Street"_s, u"123 Main Street"_s, u"45 Main Street"_s },
        StreetCase { "emptyStreet", u""_s, u"123 Main Street"_s, u""_s },
        StreetCase { "noStreet", std::nullopt, u"123 Main Street"_s, std::nullopt },
        StreetCase { "suggestionTrimmed", u"Main Street"_s, u"  123 Main Street  "_s,
            u"123 Main Street"_s }),
    CaseName());

} // namespace
