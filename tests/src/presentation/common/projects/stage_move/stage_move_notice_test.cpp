/*
 * Checks which stage move, if any, is announced for a project when a quote is accepted or an order
 * is created, and how that move is put into words. The table-driven cases start from the built-in
 * settings, let each case change them, and hand triggers, board and current stage to
 * ruleTargetStage. The last fixture takes the same decision through a provider container and the
 * real repository against a scripted server, where counting requests shows whether the rules were
 * read again.
 */
#include "core/utils/provider_future.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "l10n/app_localizations.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"

#include "../../../../core/network/network_fixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace stagemovenoticetest {

KanbanStage stageOf(const QString &slug, const QString &name)
{
    KanbanStage stage;
    stage.slug = slug;
    stage.name = name;
    return stage;
}

// The explanation tests pick stages by position, 1 for Quoted, 2 for Approved and 3 for
// Production, so inserting or reordering stages here changes what they check. No stage has the
// slug "template", on which one rule case depends.
const QList<KanbanStage> kBoard { stageOf(u"design"_s, u"Design"_s),
    stageOf(u"quoted"_s, u"Quoted"_s), stageOf(u"approved"_s, u"Approved"_s),
    stageOf(u"production"_s, u"Production"_s) };

const QString kAccepted = u"quote_accepted_internally"_s;
const QString kOrdered = u"order_created"_s;

struct StageRuleCase {
    const char *name;
    std::function<void(CrmWorkflowSettings &)> change;
    QStringList triggers;
    const char *current; // the slug of the stage the project stands in
    std::optional<QString> stage; // the slug announced, none when nothing is
};

void PrintTo(const StageRuleCase &c, std::ostream *out)
{
    *out << c.name;
}

class StageMoveRules : public testing::TestWithParam<StageRuleCase> { };

TEST_P(StageMoveRules, AnnounceOnlyTheMoveTheServerMakesFromTheProjectsStage)
{
    CrmWorkflowSettings settings = CrmWorkflowSettings::builtInDefaults();
    GetParam().change(settings);
    const std::optional<KanbanStage> stage = ruleTargetStage(
        settings, GetParam().triggers, kBoard, QString::fromUtf8(GetParam().current));
    EXPECT_EQ(stage ? std::optional(stage->slug) : std::nullopt, GetParam().stage);
}

// Sets no source stage and leaves the remaining fields at their defaults, so the rule applies from
// wherever the project stands: a rule to "approved" moves a project out of "design", which the
// built-in rule does not.
AutoTransitionRule ruleTo(std::optional<QString> slug, bool enabled = true)
{
    AutoTransitionRule rule;
    rule.enabled = enabled;
    rule.toSlug = std::move(slug);
    return rule;
}

// Cases that change nothing still need a callable, because calling an empty std::function throws
// std::bad_function_call.
void keep(CrmWorkflowSettings &) { }

// The built-in acceptance rule, from "quoted" to "approved", changed.
void changeAcceptanceRule(
    CrmWorkflowSettings &settings, const std::function<void(AutoTransitionRule &)> &change)
{
    // The dereference needs the built-in settings to hold an acceptance rule. The rule is copied,
    // so the change takes effect only once it is inserted back under the same key.
    AutoTransitionRule rule = *settings.automaticTransitions.value(kAccepted);
    change(rule);
    settings.automaticTransitions.insert(kAccepted, rule);
}

// The first three cases share the untouched acceptance rule and differ in the current stage alone:
// "quoted" is its source and yields "approved", while "design" and "approved" yield nothing. In
// the last two the settings are emptied, which is not the same as switching a rule off: a known
// event falls back to its built-in rule, and an event without one announces nothing.
INSTANTIATE_TEST_SUITE_P(QuotePage, StageMoveRules,
    testing::Values(
        StageRuleCase { "SentQuoteAccepted", keep, { kAccepted }, "quoted", u"approved"_s },
        StageRuleCase { "AcceptedBeforeSending", keep, { kAccepted }, "design", std::nullopt },
        StageRuleCase { "ProjectAlreadyApproved", keep, { kAccepted }, "approved", std::nullopt },
        StageRuleCase { "RuleSwitchedOff",
            [](CrmWorkflowSettings &s) {
                changeAcceptanceRule(s, [](AutoTransitionRule &rule) { rule.enabled = false; });
            },
            { kAccepted }, "quoted", std::nullopt },
        StageRuleCase { "RuleWaitsForAConfirmation",
            [](CrmWorkflowSettings &s) {
                // The rule stays enabled with both stages intact, so the confirmation flag alone
                // holds the announcement back.
                changeAcceptanceRule(
                    s, [](AutoTransitionRule &rule) { rule.requireConfirmation = true; });
            },
            { kAccepted }, "quoted", std::nullopt },
        StageRuleCase { "RuleFromAnyStage",
            [](CrmWorkflowSettings &s) {
                s.automaticTransitions.insert(kAccepted, ruleTo(u"approved"_s));
            },
            { kAccepted }, "design", u"approved"_s },
        StageRuleCase { "DefaultOrderRuleIsOff", keep, { kOrdered }, "approved", std::nullopt },
        StageRuleCase { "OrderRuleOn",
            [](CrmWorkflowSettings &s) {
                s.automaticTransitions.insert(kOrdered, ruleTo(u"production"_s));
            },
            { kOrdered }, "approved", u"production"_s },
        StageRuleCase { "OrderOfASentQuoteAcceptsItFirst", keep, { kAccepted, kOrdered }, "quoted",
            u"approved"_s },
        StageRuleCase { "RuleNamesNoStage",
            [](CrmWorkflowSettings &s) { s.automaticTransitions.insert(kAccepted, ruleTo(u""_s)); },
            { kAccepted }, "quoted", std::nullopt },
        StageRuleCase { "StageNotOnTheBoard",
            [](CrmWorkflowSettings &s) {
                s.automaticTransitions.insert(kOrdered, ruleTo(u"template"_s));
            },
            { kOrdered }, "approved", std::nullopt },
        StageRuleCase { "NoRuleStoredForTheEventRunsTheBuiltInOne",
            [](CrmWorkflowSettings &s) { s = {}; }, { kAccepted }, "quoted", u"approved"_s },
        StageRuleCase { "NoRuleForAnUnknownEvent", [](CrmWorkflowSettings &s) { s = {}; },
            { u"quote_misplaced"_s }, "quoted", std::nullopt }),
    [](const testing::TestParamInfo<StageRuleCase> &info) { return std::string(info.param.name); });

TEST(StageMoveExplanations, NameTheCompanysStageOrNoMoveAtAll)
{
    const AppLocalizations en(u"en"_s);
    const AppLocalizations es(u"es"_s);
    EXPECT_TRUE(acceptanceExplanation(kBoard[2], en).contains(u"\"Approved\" stage"_s));
    // The sentence is Spanish but the stage keeps the name the board gives it, so "Quoted" stays
    // untranslated inside it.
    const QString toQuoted = acceptanceExplanation(kBoard[1], es);
    EXPECT_TRUE(toQuoted.contains(u"la etapa \"Quoted\""_s)) << toQuoted.toStdString();
    EXPECT_FALSE(acceptanceExplanation(std::nullopt, en).contains(u"advances"_s));

    EXPECT_TRUE(orderCreationExplanation(kBoard[3], en).contains(u"\"Production\""_s))
        << "the usual move keeps its usual words";
    EXPECT_TRUE(orderCreationExplanation(kBoard[2], en).contains(u"advances to \"Approved\""_s));
    const QString staying = orderCreationExplanation(std::nullopt, en);
    EXPECT_FALSE(staying.contains(u"advances"_s)) << staying.toStdString();
    EXPECT_TRUE(staying.contains(u"locked pricing"_s));
}

// The rules over the real repository against a scripted server, for the company c1 whose board
// is `kBoard`, once this app has read them.
class StageMoveRulesReadAgain : public nettest::SharedClientTest {
protected:
    StageMoveRulesReadAgain()
    {
        container.overrideWith(
            currentCompanyIdProvider, [](state::Ref &) { return std::optional(u"c1"_s); });
        container.overrideWithValue(
            settingsRepositoryProvider, std::make_shared<SettingsRepository>(client));
        container.overrideWithValue(kanbanStagesListProvider, kBoard);
        // An empty object carries no rule, so the built-in ones apply. The reply has to be
        // scripted before the await below, which triggers the first request.
        server.script("GET", kRules, ScriptedReply::json(200, Json { { "data", Json::object() } }));
        // Fills the provider before a test body runs, so that a later announcement has an older
        // value it could wrongly answer from.
        awaitTask(readProviderFuture(container, crmWorkflowSettingsProvider));
    }

    std::optional<QString> announced()
    {
        Project quoted;
        quoted.stage = ProjectStage::Quoted;
        const std::optional<KanbanStage> stage
            = awaitTask(readRuleTargetStage(container, { kAccepted }, quoted));
        return stage ? std::optional(stage->slug) : std::nullopt;
    }

    qsizetype rulesRead() const
    {
        return std::ranges::count_if(
            server.requests(), [](const auto &request) { return request.path == kRules; });
    }

    // Contains the "c1" that the company override supplies; the two must change together, or the
    // scripted replies no longer fit the requests.
    static inline const QString kRules = u"/api/v1/companies/c1/settings/crm-workflow"_s;
};

TEST_F(StageMoveRulesReadAgain, EachAnnouncementReadsTheRulesAgainAndAFailedReadAnnouncesNoMove)
{
    server.script("GET", kRules, ScriptedReply::json(200, Json { { "data", Json::object() } }));
    EXPECT_EQ(announced(), u"approved"_s);
    // One read by the constructor and one by the announcement: an answer from the value already
    // held would leave the count at 1.
    EXPECT_EQ(rulesRead(), 2);

    // The rules read before would still move the project; a read that fails vouches for nothing.
    server.script(
        "GET", kRules, ScriptedReply::json(500, Json { { "message", "Rules are down" } }));
    EXPECT_EQ(announced(), std::nullopt);
    EXPECT_EQ(rulesRead(), 3);
}

} // namespace stagemovenoticetest
