/*
 * Checks which board stage a quote event moves a project to, and how the page words that move.
 * ruleTargetStage is run on workflow settings that each case alters, against one small fixed
 * board. The explanation functions are then given a stage from that board, or none, and their
 * English and Spanish texts are searched for telling phrases.
 */
#include "data/models/projects/crm_workflow_settings.h"
#include "l10n/app_localizations.h"
#include "presentation/features/quotes/quote_page/stage_move_notice.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

KanbanStage stageOf(const QString &slug, const QString &name)
{
    KanbanStage stage;
    stage.slug = slug;
    stage.name = name;
    return stage;
}

// Later tests pick stages by position: 0 is Quoted, 1 is Approved and 2 is Production. Adding or
// reordering stages would change what they check.
const QList<KanbanStage> kBoard { stageOf(u"quoted"_s, u"Quoted"_s),
    stageOf(u"approved"_s, u"Approved"_s), stageOf(u"production"_s, u"Production"_s) };

struct StageRuleCase {
    const char *name;
    // Applied to a fresh copy of the built-in defaults, so a case states only how it differs from
    // them and cannot affect another.
    std::function<void(CrmWorkflowSettings &)> change;
    const char *trigger;
    std::optional<QString> stage; // the slug announced, none when nothing is
};

class StageMoveRules : public testing::TestWithParam<StageRuleCase> { };

TEST_P(StageMoveRules, AnnounceOnlyAMoveTheCompanysRuleMakes)
{
    CrmWorkflowSettings settings = CrmWorkflowSettings::builtInDefaults();
    GetParam().change(settings);
    const std::optional<KanbanStage> stage
        = ruleTargetStage(settings, QString::fromUtf8(GetParam().trigger), kBoard);
    // Only the slug is compared, and no stage at all is a result of its own.
    EXPECT_EQ(stage ? std::optional(stage->slug) : std::nullopt, GetParam().stage);
}

AutoTransitionRule ruleTo(std::optional<QString> slug, bool enabled = true)
{
    AutoTransitionRule rule;
    rule.enabled = enabled;
    rule.toSlug = std::move(slug);
    return rule;
}

// The first two cases fix the defaults: internal acceptance moves to Approved, while creating an
// order moves nothing. NoRulesStored replaces the whole settings with empty ones, so even the
// default acceptance move is gone.
INSTANTIATE_TEST_SUITE_P(QuotePage, StageMoveRules,
    testing::Values(StageRuleCase { "DefaultAcceptance", [](CrmWorkflowSettings &) {},
                        "quote_accepted_internally", u"approved"_s },
        StageRuleCase {
            "DefaultOrderRuleIsOff", [](CrmWorkflowSettings &) {}, "order_created", std::nullopt },
        StageRuleCase { "OrderRuleOn",
            [](CrmWorkflowSettings &s) {
                s.automaticTransitions.insert(u"order_created"_s, ruleTo(u"production"_s));
            },
            "order_created", u"production"_s },
        StageRuleCase { "RuleSwitchedOff",
            [](CrmWorkflowSettings &s) {
                // Takes the place of the default rule under the same key. Its target is on the
                // board, so being disabled is the only reason for no move.
                s.automaticTransitions.insert(
                    u"quote_accepted_internally"_s, ruleTo(u"approved"_s, false));
            },
            "quote_accepted_internally", std::nullopt },
        StageRuleCase { "RuleNamesNoStage",
            [](CrmWorkflowSettings &s) {
                s.automaticTransitions.insert(u"quote_accepted_internally"_s, ruleTo(u""_s));
            },
            "quote_accepted_internally", std::nullopt },
        StageRuleCase { "StageNotOnTheBoard",
            [](CrmWorkflowSettings &s) {
                // The rule is on, but its slug is not in kBoard, so there is no stage to announce.
                s.automaticTransitions.insert(u"order_created"_s, ruleTo(u"template"_s));
            },
            "order_created", std::nullopt },
        StageRuleCase { "NoRulesStored", [](CrmWorkflowSettings &s) { s = {}; },
            "quote_accepted_internally", std::nullopt }),
    [](const testing::TestParamInfo<StageRuleCase> &info) { return std::string(info.param.name); });

TEST(StageMoveExplanations, NameTheCompanysStageOrNoMoveAtAll)
{
    const AppLocalizations en(u"en"_s);
    const AppLocalizations es(u"es"_s);
    EXPECT_TRUE(acceptanceExplanation(kBoard[1], en).contains(u"\"Approved\" stage"_s));
    // The sentence is translated, but the stage keeps the name the company gave it.
    const QString toQuoted = acceptanceExplanation(kBoard[0], es);
    EXPECT_TRUE(toQuoted.contains(u"la etapa \"Quoted\""_s)) << toQuoted.toStdString();
    EXPECT_FALSE(acceptanceExplanation(std::nullopt, en).contains(u"advances"_s));

    EXPECT_TRUE(orderCreationExplanation(kBoard[2], en).contains(u"\"Production\""_s))
        << "the usual move keeps its usual words";
    // A stage other than Production must be named outright as the one the project advances to.
    EXPECT_TRUE(orderCreationExplanation(kBoard[1], en).contains(u"advances to \"Approved\""_s));
    const QString staying = orderCreationExplanation(std::nullopt, en);
    EXPECT_FALSE(staying.contains(u"advances"_s)) << staying.toStdString();
    // With no move to announce, the text still has to say that pricing is locked.
    EXPECT_TRUE(staying.contains(u"locked pricing"_s));
}

} // namespace
