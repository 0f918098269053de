/*
 * Checks how the data of a CSV import moves between JSON and its value types. Replies given as
 * literal JSON go through fromJson, and the tests then compare the fields; the preview and the
 * saved mapping are also written with toJson and read again. Parameterized tests run tables of
 * refused replies, error lists and type names, while plain tests cover merging and round trips.
 * The tests share no state, so they can run in any order.
 */
#include "data/models/clients/csv_import_models.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace csvimportmodelstest {

TEST(CsvPreviewResultRead, LeavesTheOptionalListsEmptyAndTruncatesTheCount)
{
    const CsvPreviewResult preview = CsvPreviewResult::fromJson(Json::parse(
        R"({"total_rows": 12.0, "preview": [{"Nome": "João", "Qtd": 3}], "headers": ["nome"],
            "type": "clients"})"));
    EXPECT_EQ(preview.totalRows, 12);
    // The reply leaves out these three lists; absence has to read as an empty list, not as a
    // failure.
    EXPECT_TRUE(preview.originalHeaders.isEmpty());
    EXPECT_TRUE(preview.suggestedMapping.isEmpty());
    EXPECT_TRUE(preview.targetFields.isEmpty());
    // Cells of a preview row keep their JSON type: Qtd stays the number 3 and does not become
    // text.
    EXPECT_EQ(preview.preview.constFirst().at("Qtd"), 3);
    EXPECT_TRUE(preview.toText().startsWith(u"CsvPreviewResult(totalRows: 12, "_s));
}

TEST(CsvPreviewResultRead, KeepsANullSuggestionAndReadsTargetFields)
{
    const CsvPreviewResult preview = CsvPreviewResult::fromJson(Json::parse(
        R"({"total_rows": 2, "preview": [], "headers": ["a", "b"], "type": "quotes",
            "original_headers": ["A", "B"], "suggested_mapping": {"A": "title", "B": null},
            "target_fields": [{"key": "title", "label": "Title", "required": true},
                              {"key": "notes", "label": "Notes"}]})"));
    // A null suggestion stays in the mapping as a key without a value. Dropping B would lose the
    // fact that the column exists but has no suggested target.
    EXPECT_EQ(preview.suggestedMapping,
        (CsvMapping { { u"A"_s, u"title"_s }, { u"B"_s, std::nullopt } }));
    ASSERT_EQ(preview.targetFields.size(), 2);
    EXPECT_TRUE(preview.targetFields[0].required);
    EXPECT_FALSE(preview.targetFields[1].required);
    EXPECT_EQ(CsvPreviewResult::fromJson(preview.toJson()), preview);
    // Equal values must hash alike, or lookups in a hash container would miss them.
    EXPECT_EQ(qHash(CsvPreviewResult::fromJson(preview.toJson())), qHash(preview));
}

class CsvPreviewResultRefused : public testing::TestWithParam<const char *> { };

TEST_P(CsvPreviewResultRefused, FailsToRead)
{
    EXPECT_ANY_THROW(CsvPreviewResult::fromJson(Json::parse(GetParam())));
}

// Refused in turn: no total_rows, a row that is no object, a numeric header, a null in
// original_headers, and no type. The texts must be well-formed JSON, because Json::parse runs
// inside the expectation and its own throw would satisfy it too.
INSTANTIATE_TEST_SUITE_P(Replies, CsvPreviewResultRefused,
    testing::Values(R"({"preview": [], "headers": [], "type": "clients"})",
        R"({"total_rows": 1, "preview": [3], "headers": [], "type": "clients"})",
        R"({"total_rows": 1, "preview": [], "headers": [1], "type": "clients"})",
        R"({"total_rows": 1, "preview": [], "headers": [], "type": "clients",
            "original_headers": [null]})",
        R"({"total_rows": 1, "preview": [], "headers": []})"));

struct ErrorsCase {
    const char *name;
    const char *json;
    QStringList lines;
};

class CsvImportErrors : public testing::TestWithParam<ErrorsCase> { };

TEST_P(CsvImportErrors, GivesOneLinePerProblem)
{
    EXPECT_EQ(errorsFromJson(Json::parse(GetParam().json)), GetParam().lines);
}

// Anything but a list gives no lines. An entry with a row and a message becomes "Row 3: ...", a
// null row leaves the message alone, and an entry with neither is printed whole, as {code: 7}. The
// case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Values, CsvImportErrors,
    testing::Values(ErrorsCase { "object", R"({"row": 3})", {} }, ErrorsCase { "number", "4", {} },
        ErrorsCase { "textAsItIs", R"(["Bad file"])", { u"Bad file"_s } },
        ErrorsCase { "rowAndMessage", R"([{"row": 3, "message": "A name is required."}])",
            { u"Row 3: A name is required."_s } },
        ErrorsCase {
            "messageAlone", R"([{"row": null, "message": "Too long"}])", { u"Too long"_s } },
        ErrorsCase { "neitherGivesItsTextForm", R"([{"code": 7}])", { u"{code: 7}"_s } },
        ErrorsCase { "plainValue", R"([12])", { u"12"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvImportResultMerge, SumsTheCountsAndKeepsTheFirstType)
{
    const CsvImportResult first { 2, 1, 0, { u"a"_s }, std::nullopt };
    const CsvImportResult second { 3, 0, 4, { u"b"_s }, u"clients"_s };
    // The counts add up field by field (2+3, 1+0, 0+4) and the error lines are joined with those
    // of the first argument in front.
    EXPECT_EQ(mergeCsvImportResults(first, second),
        (CsvImportResult { 5, 1, 4, { u"a"_s, u"b"_s }, u"clients"_s }));
    // With the arguments swapped the type is still clients: a side without a type gives way to the
    // one that has it.
    EXPECT_EQ(mergeCsvImportResults(second, first).type, u"clients"_s);
    // 7.9 is cut to 7, not rounded to 8, and an errors value that is an object yields no lines.
    EXPECT_EQ(CsvImportResult::fromJson(Json::parse(
                  R"({"imported": 7.9, "updated": 0, "skipped": 1, "errors": {"x": 1}})")),
        (CsvImportResult { 7, 0, 1, {}, std::nullopt }));
}

TEST(ImportMappingRead, WritesANullStrategyAndReadsItBack)
{
    const ImportMapping mapping = ImportMapping::fromJson(Json::parse(
        R"({"id": 9, "type": "clients", "name": "Loja São João",
            "mapping": {"Nome": "name", "Obs": null}})"));
    // The backend may send the id as a number; it is kept as text.
    EXPECT_EQ(mapping.id, u"9"_s);
    EXPECT_FALSE(mapping.dedupeStrategy);
    // at() throws on a missing key, so this also proves that the key is written when there is no
    // strategy.
    EXPECT_TRUE(mapping.toJson().at("dedupe_strategy").is_null());
    EXPECT_EQ(ImportMapping::fromJson(mapping.toJson()), mapping);
    // A mapping target may be text or null; the number 1 makes the whole read fail.
    EXPECT_ANY_THROW(ImportMapping::fromJson(
        Json::parse(R"({"id": "1", "type": "clients", "name": "x", "mapping": {"a": 1}})")));
}

struct TypeCase {
    const char *text;
    CsvType type;
};

class CsvTypeFromString : public testing::TestWithParam<TypeCase> { };

TEST_P(CsvTypeFromString, NamesTheKind)
{
    EXPECT_EQ(csvtype::fromString(QString::fromUtf8(GetParam().text)), GetParam().type);
}

// Letter case is ignored, and customers and contacts are further words for clients. Empty or
// unfamiliar text gives unknown instead of throwing.
INSTANTIATE_TEST_SUITE_P(Texts, CsvTypeFromString,
    testing::Values(TypeCase { "CusTomers", CsvType::clients },
        TypeCase { "CONTACTS", CsvType::clients }, TypeCase { "clients", CsvType::clients },
        TypeCase { "Quotes", CsvType::quotes }, TypeCase { "projects", CsvType::projects },
        TypeCase { "", CsvType::unknown }, TypeCase { "invoices", CsvType::unknown }));

TEST(CsvTypeValues, EachKindTheBackendKnowsReadsBackFromItsValue)
{
    for (const CsvType type : { CsvType::clients, CsvType::quotes, CsvType::projects })
        EXPECT_EQ(csvtype::fromString(csvtype::value(type)), type);
    EXPECT_EQ(csvtype::text(CsvType::quotes), u"CsvType.quotes"_s);
}

} // namespace csvimportmodelstest
