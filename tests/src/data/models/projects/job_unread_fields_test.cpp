// A lenient field never replaces a value it could not read: the record keeps the value as it
// arrived and writes it back unchanged, until a copy gives the field a value of its own.

#include "data/models/projects/install_sign_off_template.h"
#include "data/models/projects/project_checklist.h"
#include "data/models/quotes/document_template.h"
#include "data/models/quotes/quote_pdf_settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

template <typename Record> Json jobReadAndWrite(const Json &json)
{
    return Record::fromJson(json).toJson();
}

struct UnreadCase {
    const char *name;
    Json (*readAndWrite)(const Json &);
    const char *json;
    const char *path; // where the value is written back, as a JSON pointer
    const char *written;
};

class JobUnreadFields : public testing::TestWithParam<UnreadCase> { };

TEST_P(JobUnreadFields, WriteBackWhatCouldNotBeRead)
{
    const UnreadCase &c = GetParam();
    const Json written = c.readAndWrite(Json::parse(c.json));
    EXPECT_EQ(written.at(Json::json_pointer(c.path)), Json::parse(c.written));
}

INSTANTIATE_TEST_SUITE_P(Records, JobUnreadFields,
    testing::Values(UnreadCase { "depositAsAWord", jobReadAndWrite<ProjectChecklist>,
                        R"({"id":"c","project_id":"p","deposit_amount":"fifteen hundred"})",
                        "/deposit_amount", R"("fifteen hundred")" },
        UnreadCase { "depositAsAnObject", jobReadAndWrite<ProjectChecklist>,
            R"({"id":"c","project_id":"p","deposit_amount":{"value":1}})", "/deposit_amount",
            R"({"value":1})" },
        UnreadCase { "depositSpelledIsRead", jobReadAndWrite<ProjectChecklist>,
            R"({"id":"c","project_id":"p","deposit_amount":" 1500.50 "})", "/deposit_amount",
            "1500.5" },
        UnreadCase { "depositNullStaysNull", jobReadAndWrite<ProjectChecklist>,
            R"({"id":"c","project_id":"p","deposit_amount":null})", "/deposit_amount", "null" },
        UnreadCase { "sortOrderAsFraction", jobReadAndWrite<InstallSignOffTemplate>,
            R"({"name":"n","slug":"s","body_html":"b","sort_order":"3.5"})", "/sort_order",
            R"("3.5")" },
        UnreadCase { "sortOrderAsBoolean", jobReadAndWrite<InstallSignOffTemplate>,
            R"({"name":"n","slug":"s","body_html":"b","sort_order":true})", "/sort_order", "true" },
        UnreadCase { "sortOrderSpelledIsRead", jobReadAndWrite<InstallSignOffTemplate>,
            R"({"name":"n","slug":"s","body_html":"b","sort_order":" 3 "})", "/sort_order", "3" },
        UnreadCase { "stylesAsAList", jobReadAndWrite<QuotePdfSettings>,
            R"({"element_styles":[{"font_size":9}]})", "/element_styles", R"([{"font_size":9}])" },
        UnreadCase { "stylesAsAText", jobReadAndWrite<QuotePdfSettings>,
            R"({"element_styles":"bold"})", "/element_styles", R"("bold")" },
        UnreadCase { "stylesAsAnEmptyListAreNone", jobReadAndWrite<QuotePdfSettings>,
            R"({"element_styles":[]})", "/element_styles", "{}" },
        UnreadCase { "stylesInsideATemplate", jobReadAndWrite<DocumentTemplate>,
            R"({"doc_type":"quote","name":"n","settings":{"element_styles":7}})",
            "/settings/element_styles", "7" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JobUnreadFields, AnUnreadValueCountsInEquality)
{
    const auto read = [](const char *styles) {
        Json json = Json::object();
        json["element_styles"] = Json::parse(styles);
        return QuotePdfSettings::fromJson(json);
    };
    EXPECT_TRUE(read(R"("bold")").elementStyles.isEmpty());
    EXPECT_NE(read(R"("bold")"), QuotePdfSettings {});
    EXPECT_EQ(read(R"("bold")"), read(R"("bold")"));
    EXPECT_NE(read(R"("bold")"), read(R"("italic")"));
}

TEST(JobUnreadFields, ACopyGivingTheFieldAValueWritesThatValue)
{
    const auto settings
        = QuotePdfSettings::fromJson(Json::parse(R"({"element_styles":"bold","show_logo":false})"));
    const auto styled = settings.copyWith([](QuotePdfSettings &s) {
        s.elementStyles = { { u"totals"_s, PdfElementStyle { .isBold = true } } };
    });
    EXPECT_EQ(styled.toJson()["element_styles"]["totals"]["is_bold"], Json(true));
    const auto untouched = settings.copyWith([](QuotePdfSettings &s) { s.showLogo = true; });
    EXPECT_EQ(untouched.toJson()["element_styles"], Json("bold"));

    const auto inTemplate = DocumentTemplate::fromJson(
        Json::parse(R"({"doc_type":"quote","name":"n","settings":{"element_styles":"bold"}})"));
    EXPECT_EQ(inTemplate.copyWith([&](DocumentTemplate &t) { t.settings = styled; })
                  .toJson()["settings"]["element_styles"],
        styled.toJson()["element_styles"]);
}

} // namespace
