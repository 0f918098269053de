#include "data/models/projects/job_workflow_settings.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class JobWorkflowSettingsRead : public testing::TestWithParam<ReadCase<JobWorkflowSettings>> { };

TEST_P(JobWorkflowSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, JobWorkflowSettingsRead,
    testing::Values(ReadCase<JobWorkflowSettings> { "emptyIsTheDefaults", "{}", Outcome::Value,
                        [](const JobWorkflowSettings &s) {
                            EXPECT_EQ(s, JobWorkflowSettings {});
                            EXPECT_FALSE(s.autoScheduleRules.enabled);
                            EXPECT_EQ(s.autoScheduleRules.templateToFabricationDays, 7);
                            EXPECT_EQ(s.autoScheduleRules.fabricationToInstallDays, 3);
                            EXPECT_FALSE(s.checklistSettings.showDefaultItems);
                        } },
        ReadCase<JobWorkflowSettings> { "rulesWithOnlyEnabled",
            R"({"auto_schedule_rules":{"enabled":true,"template_to_fabrication_days":10.5},
                "checklist_settings":null})",
            Outcome::Value,
            [](const JobWorkflowSettings &s) {
                EXPECT_TRUE(s.autoScheduleRules.enabled);
                EXPECT_EQ(s.autoScheduleRules.templateToFabricationDays, 10);
                EXPECT_EQ(s.autoScheduleRules.fabricationToInstallDays, 3);
            } },
        ReadCase<JobWorkflowSettings> { "templatesKeepTheirOrder",
            R"({"checklist_templates":{"install":["a","b"],"template":[]},
                "checklist_item_styles":{"a":{"bold":true}}})",
            Outcome::Value,
            [](const JobWorkflowSettings &s) {
                EXPECT_EQ(
                    s.checklistTemplates.keys(), (QStringList { u"install"_s, u"template"_s }));
                EXPECT_EQ(
                    *s.checklistTemplates.value(u"install"), (QStringList { u"a"_s, u"b"_s }));
                EXPECT_EQ(s.checklistItemStyles.value(u"a")->at("bold"), Json(true));
            } },
        ReadCase<JobWorkflowSettings> {
            "templateThatIsAText", R"({"checklist_templates":{"install":"a"}})", Outcome::Type },
        ReadCase<JobWorkflowSettings> { "templateItemNotAText",
            R"({"checklist_templates":{"install":["a",1]}})", Outcome::Type },
        ReadCase<JobWorkflowSettings> {
            "categoryColourNotAText", R"({"checklist_category_colors":{"a":1}})", Outcome::Type },
        ReadCase<JobWorkflowSettings> {
            "itemStylesNotAnObject", R"({"checklist_item_styles":[]})", Outcome::Type },
        ReadCase<JobWorkflowSettings> { "stageWithoutOrder",
            R"({"custom_stages":[{"id":"s","name":"n","color":"#fff"}]})", Outcome::Missing },
        ReadCase<JobWorkflowSettings> { "dayCountAsText",
            R"({"auto_schedule_rules":{"template_to_fabrication_days":"7"}})", Outcome::Type },
        ReadCase<JobWorkflowSettings> { "switchAsNumber",
            R"({"checklist_settings":{"show_default_items":1}})", Outcome::Type }),
    CaseName());

TEST(JobWorkflowSettings, WritesNineKeysAndReadsBackEqual)
{
    const Json written = JobWorkflowSettings {}.toJson();
    EXPECT_EQ(written, Json::parse(R"({"custom_stages":[],
            "auto_schedule_rules":{"enabled":false,"template_to_fabrication_days":7,
                "fabrication_to_installation_days":3},
            "checklist_settings":{"show_default_items":false},"checklist_templates":{},
            "checklist_category_order":[],"checklist_category_stages":{},
            "checklist_category_icons":{},"checklist_category_colors":{},
            "checklist_item_styles":{}})"));
    expectRoundTrip<JobWorkflowSettings>(R"({
        "custom_stages":[{"id":"s1","name":"Cut","color":"#ff0000","order":2}],
        "auto_schedule_rules":{"enabled":true,"template_to_fabrication_days":5,
            "fabrication_to_installation_days":2},
        "checklist_settings":{"show_default_items":true},
        "checklist_templates":{"template":["Measure"],"install":["Seal","Clean"]},
        "checklist_category_order":["install","template"],
        "checklist_category_stages":{"install":"installation"},
        "checklist_category_icons":{"install":"build"},
        "checklist_category_colors":{"install":"#00ff00"},
        "checklist_item_styles":{"Seal":{"color":"#123456","nested":[1,{"a":2}]}}})");
}

TEST(JobWorkflowSettings, MapsCompareWhateverTheirOrderButTheCategoryOrderCounts)
{
    const auto read
        = [](const char *text) { return JobWorkflowSettings::fromJson(Json::parse(text)); };
    const auto a = read(R"({"checklist_templates":{"x":["1"],"y":["2"]},
        "checklist_category_order":["x","y"]})");
    const auto b = read(R"({"checklist_templates":{"y":["2"],"x":["1"]},
        "checklist_category_order":["x","y"]})");
    const auto c = read(R"({"checklist_templates":{"x":["1"],"y":["2"]},
        "checklist_category_order":["y","x"]})");
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
    EXPECT_TRUE(a.toText().startsWith(u"JobWorkflowSettings(customStages: "_s));
}

} // namespace
