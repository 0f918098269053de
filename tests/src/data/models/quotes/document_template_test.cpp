/*
 * Checks that a DocumentTemplate survives reading, writing, copying and comparing, including the
 * PDF settings nested in it. The read table fixes what is accepted and what fails. The plain tests
 * then rely on equality that reaches into the settings, which the last test checks down to a
 * single element style.
 */
#include "data/models/quotes/document_template.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class DocumentTemplateRead : public testing::TestWithParam<ReadCase<DocumentTemplate>> { };

TEST_P(DocumentTemplateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, DocumentTemplateRead,
    testing::Values(ReadCase<DocumentTemplate> { "numericId",
                        R"({"id":7,"doc_type":"quote","name":"A"})", Outcome::Value,
                        [](const DocumentTemplate &t) {
                            // A numeric id is turned into text, so 7 becomes "7".
                            EXPECT_EQ(t.id, u"7"_s);
                            // Settings left out give the default settings, not an absent value.
                            EXPECT_EQ(t.settings, QuotePdfSettings {});
                        } },
        ReadCase<DocumentTemplate> { "noIdNorSettings",
            R"({"id":null,"doc_type":"invoice","name":"A","settings":null})", Outcome::Value,
            [](const DocumentTemplate &t) {
                // A null id does not fail the read; it becomes the four-letter text "null".
                EXPECT_EQ(t.id, u"null"_s);
                EXPECT_EQ(t.settings, QuotePdfSettings {});
            } },
        ReadCase<DocumentTemplate> { "nameMissing", R"({"doc_type":"quote"})", Outcome::Missing },
        ReadCase<DocumentTemplate> { "sortOrderAsText",
            R"({"doc_type":"quote","name":"A","sort_order":"1"})", Outcome::Type },
        ReadCase<DocumentTemplate> {
            "settingsAsList", R"({"doc_type":"quote","name":"A","settings":[]})", Outcome::Type },
        ReadCase<DocumentTemplate> { "badSettingsFailTheTemplate",
            R"({"doc_type":"quote","name":"A","settings":{"show_logo":"yes"}})", Outcome::Type }),
    CaseName());

TEST(DocumentTemplate, WritesEightKeysWithFullSettingsAndReadsBackEqual)
{
    const Json written
        = DocumentTemplate::fromJson(Json::parse(R"({"doc_type":"quote","name":"A"})")).toJson();
    // Only two members were sent, yet eight keys are written, so unset ones are not dropped.
    EXPECT_EQ(written.size(), 8u);
    // The settings are written in full with their defaults, not left empty.
    EXPECT_EQ(written["settings"], QuotePdfSettings {}.toJson());
    expectRoundTrip<DocumentTemplate>(R"({"id":"t1","doc_type":"invoice","name":"Classic",
        "is_default":true,"sort_order":3,"settings":{"primary_color":"#101010",
        "element_styles":{"totals":{"is_bold":true}}},"created_at":"2024-01-01T00:00:00Z",
        "updated_at":null})");
}

TEST(DocumentTemplate, CopiesChangeOnlyTheFourGivenFields)
{
    const auto original = DocumentTemplate::fromJson(Json::parse(R"({"id":"t1","doc_type":"quote",
        "name":"Classic","is_default":true,"sort_order":3,"created_at":"2024-01-01T00:00:00Z"})"));
    const QuotePdfSettings dark
        = QuotePdfSettings {}.copyWith([](QuotePdfSettings &s) { s.primaryColor = u"#000000"_s; });

    // The change is applied to a copy, and original stays usable for the comparisons below.
    const DocumentTemplate restyled
        = original.copyWith([&](DocumentTemplate &t) { t.settings = dark; });
    EXPECT_EQ(restyled.settings, dark);
    // Putting the old settings back must give the original again, which shows that no other
    // compared field was altered on the way.
    EXPECT_EQ(
        restyled.copyWith([&](DocumentTemplate &t) { t.settings = original.settings; }), original);

    const DocumentTemplate kept = original.copyWith([](DocumentTemplate &) {});
    EXPECT_EQ(kept, original);
}

TEST(DocumentTemplate, OneElementStyleMakesTemplatesUnequal)
{
    const auto read = [](const char *size) {
        Json json = Json::parse(R"({"doc_type":"quote","name":"A",
            "settings":{"element_styles":{"totals":{}}}})");
        // The size is parsed as JSON, so "10" goes in as an integer and "10.0" as a floating-point
        // number.
        json["settings"]["element_styles"]["totals"]["font_size"] = Json::parse(size);
        return DocumentTemplate::fromJson(json);
    };
    EXPECT_NE(read("10"), read("11"));
    // Both forms read as the same size, so the way the number was written does not make templates
    // differ.
    EXPECT_EQ(read("10"), read("10.0"));
}

} // namespace
