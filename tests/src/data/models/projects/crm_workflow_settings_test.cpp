/*
 * Checks how the workflow settings are read, written, compared and hashed, and what their built-in
 * defaults contain. Transition rules are held under their trigger's key in a container that lists
 * the keys in a set order, yet equality of settings ignores that order. Reading never has to
 * produce the built-in defaults: an empty document gives settings without rules, which differ from
 * them.
 */
#include "data/models/projects/crm_workflow_settings.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class CrmWorkflowSettingsRead : public testing::TestWithParam<ReadCase<CrmWorkflowSettings>> { };

TEST_P(CrmWorkflowSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, CrmWorkflowSettingsRead,
    testing::Values(
        ReadCase<CrmWorkflowSettings> { "emptyIsNotTheBuiltInDefaults", "{}", Outcome::Value,
            [](const CrmWorkflowSettings &s) {
                EXPECT_TRUE(s.automaticTransitions.isEmpty());
                EXPECT_FALSE(
                    s.restrictSalespersonPmRoles || s.accountFirstProjects || s.hideProjectValues);
                // The built-in defaults carry 28 rules and "{}" gives none, so code that wants the
                // defaults has to ask for them.
                EXPECT_NE(s, CrmWorkflowSettings::builtInDefaults());
            } },
        ReadCase<CrmWorkflowSettings> { "ruleWithOnlyATarget",
            R"({"automatic_transitions":{"quote_sent":{"to_slug":"quoted"}}})", Outcome::Value,
            [](const CrmWorkflowSettings &s) {
                const AutoTransitionRule *rule = s.automaticTransitions.value(u"quote_sent");
                // Stops the check before a null pointer is dereferenced below.
                ASSERT_TRUE(rule);
                // Members not named in the initializer keep their defaults, so a rule sent with
                // only to_slug must equal this one, with enabled true.
                EXPECT_EQ(*rule, (AutoTransitionRule { .toSlug = u"quoted"_s }));
                EXPECT_TRUE(rule->enabled);
            } },
        ReadCase<CrmWorkflowSettings> {
            "transitionsAsAList", R"({"automatic_transitions":[]})", Outcome::Type },
        ReadCase<CrmWorkflowSettings> {
            "ruleNotAnObject", R"({"automatic_transitions":{"a":true}})", Outcome::Type },
        ReadCase<CrmWorkflowSettings> {
            "slugAsNumber", R"({"automatic_transitions":{"a":{"to_slug":3}}})", Outcome::Type },
        ReadCase<CrmWorkflowSettings> {
            "switchAsText", R"({"hide_project_values":"true"})", Outcome::Type }),
    CaseName());

TEST(CrmWorkflowSettings, WritesRulesWithNullSlugsAndReadsBackEqual)
{
    // No fromSlug is set, and the rule writes it as an explicit null instead of leaving the key
    // out.
    const AutoTransitionRule anyStage { .toSlug = u"template"_s };
    EXPECT_EQ(
        anyStage.toJson(), Json::parse(R"({"enabled":true,"from_slug":null,"to_slug":"template",
            "require_confirmation":false})"));
    // The rule is disabled and asks for confirmation, the reverse of the defaults, so a value
    // replaced by its default on the way would differ.
    expectRoundTrip<CrmWorkflowSettings>(R"({"automatic_transitions":{
        "quote_sent":{"enabled":false,"from_slug":"design","to_slug":"quoted",
            "require_confirmation":true}},
        "restrict_salesperson_pm_roles":true,"account_first_projects":false,
        "hide_project_values":true})");
}

TEST(CrmWorkflowSettings, RulesCompareWhateverTheirOrder)
{
    const auto a = CrmWorkflowSettings::fromJson(
        Json::parse(R"({"automatic_transitions":{"x":{"to_slug":"a"},"y":{"to_slug":"b"}}})"));
    const auto b = CrmWorkflowSettings::fromJson(
        Json::parse(R"({"automatic_transitions":{"y":{"to_slug":"b"},"x":{"to_slug":"a"}}})"));
    EXPECT_EQ(a, b);
    // Equal settings must hash alike for Qt's hash containers to find them, so the hash must not
    // depend on rule order either.
    EXPECT_EQ(qHash(a), qHash(b));
}

TEST(CrmWorkflowSettings, BuiltInDefaultsListTheTriggersInTheDesignersOrder)
{
    const auto defaults = CrmWorkflowSettings::builtInDefaults();
    const QStringList keys = defaults.automaticTransitions.keys();
    // Adding or removing a default trigger changes this count. The assertion also guards first()
    // and last(), which need a list that is not empty.
    ASSERT_EQ(keys.size(), 28);
    EXPECT_EQ(keys.first(), u"quote_created"_s);
    EXPECT_EQ(keys.last(), u"all_activities_completed"_s);
    // The order is read from the keys because comparing settings would not notice it. Of the two
    // sampled rules, contract_sent starts disabled and has no source stage, while
    // fabrication_scheduled is enabled and leads from layout to production.
    EXPECT_EQ(*defaults.automaticTransitions.value(u"contract_sent"),
        (AutoTransitionRule { .enabled = false, .toSlug = u"template"_s }));
    EXPECT_EQ(*defaults.automaticTransitions.value(u"fabrication_scheduled"),
        (AutoTransitionRule { .fromSlug = u"layout"_s, .toSlug = u"production"_s }));
}

} // namespace
