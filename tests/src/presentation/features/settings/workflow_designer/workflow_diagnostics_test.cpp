/*
 * Feeds small hand-made workflows to runWorkflowDiagnostics and checks the exact list of findings
 * that comes back, with severity, wording, order and summary line. A table of cases drives most of
 * it: each case takes a fresh fault-free workflow and an empty rule map, spoils them in its own
 * shape function, and states what must be reported. Because the lists are compared whole, a case
 * also proves that nothing else is reported. Two separate tests cover what the table leaves out:
 * rules for activity types that are gone, and findings in other languages.
 */
#include "presentation/features/settings/workflow_designer/diagnostics/workflow_diagnostics.h"

#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace workflowdiagnosticstest {

using Severity = DiagnosticSeverity;
using Stages = QList<KanbanStage>;
using Rules = TextKeyMap<AutoTransitionRule>;

// A shop's pipeline with nothing to report: an entry stage, three working stages, a final and a
// lost stage, every move allowed.
Stages soundWorkflow()
{
    // The id is the slug with "st-" in front, so "design" gets "st-design". Keeping the two apart
    // matters: allowed moves are written with ids, while transition rules name slugs, and a mix-up
    // would show as a finding. allowedTransitions stays unset, which stands for every move being
    // allowed.
    const auto stage = [](const char *slug, const char *name, qint64 order) {
        KanbanStage s;
        s.id = u"st-"_s + QString::fromLatin1(slug);
        s.slug = QString::fromLatin1(slug);
        s.name = QString::fromUtf8(name);
        s.sortOrder = order;
        return s;
    };
    Stages stages { stage("lead", "Lead", 1), stage("design", "Design", 2),
        stage("quoted", "Quoted", 3), stage("approved", "Approved", 4),
        stage("completed", "Completed", 5), stage("lost", "Lost", 6) };
    // The flags go by position in the list above: 0 is lead, 4 is completed, 5 is lost. A stage
    // put in between shifts these indexes, and the flags would then land on the wrong stages.
    stages[0].isDefault = true;
    stages[4].isFinal = true;
    stages[5].isCancelled = true;
    return stages;
}

KanbanStage &bySlug(Stages &stages, const char *slug)
{
    // The returned reference points into the caller's list, so changes reach the workflow under
    // test. It should be used at once and not kept while stages are added or removed.
    for (KanbanStage &stage : stages) {
        if (stage.slug == QLatin1StringView(slug))
            return stage;
    }
    // A mistyped slug in a case ends the test with an exception instead of leaving the workflow
    // untouched, which a case expecting no findings would not notice.
    throw std::invalid_argument(slug);
}

void addAction(Stages &stages, const char *slug, Json action)
{
    // A stage starts with no action list at all. The list is copied out, or begun empty, extended
    // and put back, so repeated calls add up: two calls for "approved" leave two actions there, in
    // call order.
    KanbanStage &stage = bySlug(stages, slug);
    QList<OpaqueJson> actions = stage.autoActions.value_or(QList<OpaqueJson>());
    actions.append(OpaqueJson(std::move(action)));
    stage.autoActions = actions;
}

AutoTransitionRule rule(const char *from, const char *to, bool enabled = true)
{
    // A null pointer and an empty string give different rules: null leaves the slug unset, "" sets
    // it to an empty text. The cases use both, for example rule(nullptr, "") for a rule with no
    // source and an empty target.
    const auto text = [](const char *value) {
        return value ? std::optional(QString::fromLatin1(value)) : std::nullopt;
    };
    return { .enabled = enabled, .fromSlug = text(from), .toSlug = text(to) };
}

// Raw UTF-8 literals, turned into QString at the comparison, keep the table short.
struct Finding {
    Severity severity;
    const char *title;
    const char *description;
};

struct DiagnosticsCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores, as GoogleTest demands of parameter names.
    const char *name;
    // Receives a sound workflow and no rules, and changes them in place. The copies are made per
    // test, so no case sees what another one did.
    std::function<void(Stages &, Rules &)> shape;
    // The complete list in the expected order, errors before warnings before tips. Empty means
    // that the workflow must pass without a word.
    std::vector<Finding> findings;
    // Counts by severity, with Info worded as "tip". Severities without findings are left out, so
    // one error and no warnings reads "1 error", and no findings at all give an empty text.
    const char *summary;
};

class WorkflowDiagnostics : public testing::TestWithParam<DiagnosticsCase> { };

TEST_P(WorkflowDiagnostics, ListWhatTheWorkflowGetsWrongInOrderOfSeverity)
{
    const DiagnosticsCase &c = GetParam();
    Stages stages = soundWorkflow();
    Rules rules;
    c.shape(stages, rules);
    // No activity types are handed over here, so nothing in this table can be reported as a rule
    // for a type that is gone.
    const QList<DiagnosticItem> items
        = runWorkflowDiagnostics(stages, rules, AppLocalizations(u"en"_s));
    std::vector<Finding> got;
    // Stops the test when the counts differ, since the loop below reads the expected findings by
    // the same index. The summary in the message tells which kind of finding is missing or extra.
    ASSERT_EQ(items.size(), qsizetype(c.findings.size()))
        << diagnosticsSummary(items).toStdString();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Adds the index to each failure message, as the expectations in the loop look alike for
        // all findings.
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].severity, c.findings[i].severity);
        EXPECT_EQ(items[i].title, QString::fromUtf8(c.findings[i].title));
        EXPECT_EQ(items[i].description, QString::fromUtf8(c.findings[i].description));
    }
    EXPECT_EQ(diagnosticsSummary(items), QString::fromUtf8(c.summary));
}

const char *const kDeadEnd = "This stage has no allowed transitions. Projects will get stuck here.";
const char *const kUnreachable
    = "No other stage has a transition to this stage. It can never be reached.";
// The difference from the text above is whether any other active stage leads here. In a chain A,
// B, C, D with B's list emptied, nothing leads to C, so C is unreachable, while C still leads to
// D, so D is merely cut off from the default stage.
const char *const kCutOff = "Some stage leads here, but no chain of allowed transitions starts at "
                            "the default stage. New projects will never arrive.";
const char *const kNoTarget = "This rule is on but names no stage to move projects to, so it "
                              "never moves anything. Choose a target or turn it off.";

// Every stage allows only the given moves (stage ids).
void onlyMoves(Stages &stages, const char *slug, QStringList to)
{
    // The list holds ids, as in "st-quoted". An empty list forbids every move, whereas an unset
    // one allows all of them, so {} and std::nullopt are opposites here.
    bySlug(stages, slug).allowedTransitions = std::move(to);
}

// Each stage may move to the next working stage only, the lost stage to none.
void chain(Stages &stages)
{
    // The only road is lead, design, quoted, approved, completed. Nothing leads to lost, yet the
    // plain chain is expected to give no findings, so a cancelled stage off the road is not
    // reported. Cases that break one link build on this.
    onlyMoves(stages, "lead", { u"st-design"_s });
    onlyMoves(stages, "design", { u"st-quoted"_s });
    onlyMoves(stages, "quoted", { u"st-approved"_s });
    onlyMoves(stages, "approved", { u"st-completed"_s });
    onlyMoves(stages, "completed", {});
    onlyMoves(stages, "lost", {});
}

Json notifyClient(const char *templateSlug)
{
    // nlohmann's JSON turns a braced list into an object when each element is a pair starting with
    // a string, so this yields an object with two keys and not an array of arrays.
    return Json { { "type", "notify_client" }, { "template_slug", templateSlug } };
}

// Shared by the cases that create contracts. The shape functions read it when a test runs, by
// which time this constant has been initialised.
const Json kSendContract { { "type", "send_contract" }, { "contract_template_id", "ct-1" } };

INSTANTIATE_TEST_SUITE_P(Cases, WorkflowDiagnostics,
    testing::Values(DiagnosticsCase { "soundWorkflow", [](Stages &, Rules &) {}, {}, "" },
        DiagnosticsCase { "noEssentialStages",
            [](Stages &stages, Rules &) {
                // Clears the three flags on every stage, so all three essentials are missing at
                // once. With no default stage there is no starting point, and no stage is expected
                // to be reported as cut off from it.
                for (KanbanStage &stage : stages)
                    stage.isDefault = stage.isFinal = stage.isCancelled = false;
            },
            { { Severity::Error, "No default stage",
                  "New projects need a default stage. Mark one stage as the default entry point." },
                { Severity::Warning, "No final stage",
                    "Without a final stage, projects cannot be marked as completed." },
                { Severity::Info, "No cancelled/lost stage",
                    "Consider adding a cancelled or lost stage for projects that don't "
                    "proceed." } },
            "1 error, 1 warning, 1 tip" },
        // Essentials are looked for among active stages only.
        DiagnosticsCase { "inactiveEssentialsDoNotCount",
            [](Stages &stages, Rules &) { bySlug(stages, "lost").isActive = false; },
            { { Severity::Info, "No cancelled/lost stage",
                "Consider adding a cancelled or lost stage for projects that don't proceed." } },
            "1 tip" },
        // Only the final and the cancelled stage may have no way out.
        DiagnosticsCase {
            "chainWithClosedEnds", [](Stages &stages, Rules &) { chain(stages); }, {}, "" },
        DiagnosticsCase { "emptyListIsADeadEnd",
            [](Stages &stages, Rules &) {
                chain(stages);
                // Breaks the chain in the middle. Quoted has no way out, Approved was reached from
                // Quoted alone and now from nowhere, and Completed is still led to by Approved but
                // no longer from Lead: three stages, three different findings.
                onlyMoves(stages, "quoted", {});
            },
            { { Severity::Warning, "\"Quoted\" is a dead end", kDeadEnd },
                { Severity::Warning, "\"Approved\" is unreachable", kUnreachable },
                { Severity::Warning, "\"Completed\" cannot be reached from the default stage",
                    kCutOff } },
            "3 warnings" },
        // A stage's own list never reaches itself; the lost stage leads nowhere here.
        DiagnosticsCase { "ownListDoesNotReachItself",
            [](Stages &stages, Rules &) {
                chain(stages);
                // Lead may move to itself only. Its list is not empty, so Lead is not called a
                // dead end, but no road leaves it.
                onlyMoves(stages, "lead", { u"st-lead"_s });
                // Design is named by no list but its own, which does not count, so it is
                // unreachable. Its second entry still leads to Quoted, which makes Quoted, and
                // Approved and Completed behind it, cut off instead.
                onlyMoves(stages, "design", { u"st-design"_s, u"st-quoted"_s });
            },
            { { Severity::Warning, "\"Design\" is unreachable", kUnreachable },
                { Severity::Warning, "\"Quoted\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Warning, "\"Approved\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Warning, "\"Completed\" cannot be reached from the default stage",
                    kCutOff } },
            "4 warnings" },
        // A cancelled stage's moves count, and a stage without a list reaches every stage.
        DiagnosticsCase { "cancelledStageLeadsOn",
            [](Stages &stages, Rules &) {
                chain(stages);
                // With Lead closed, Lost is the one stage that leads to Design. That is enough to
                // make Design cut off and not unreachable, but not enough to bring new projects
                // there, since no road runs from Lead to Lost.
                onlyMoves(stages, "lead", {});
                bySlug(stages, "lost").allowedTransitions = std::nullopt;
            },
            { { Severity::Warning, "\"Lead\" is a dead end", kDeadEnd },
                { Severity::Warning, "\"Design\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Warning, "\"Quoted\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Warning, "\"Approved\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Warning, "\"Completed\" cannot be reached from the default stage",
                    kCutOff } },
            "5 warnings" },
        DiagnosticsCase { "inactiveStageReachesNothing",
            [](Stages &stages, Rules &) {
                chain(stages);
                onlyMoves(stages, "lead", {});
                // As a final stage Lead may have no way out, so the dead end seen in the previous
                // case drops away and the findings show the effect of the inactive stage alone.
                bySlug(stages, "lead").isFinal = true;
                bySlug(stages, "lost").allowedTransitions = std::nullopt;
                // Lost would lead everywhere if it were active. Switched off, its moves no longer
                // count, so Design turns from cut off into unreachable, and the workflow also
                // lacks a cancelled stage, which adds the tip.
                bySlug(stages, "lost").isActive = false;
            },
            { { Severity::Warning, "\"Design\" is unreachable", kUnreachable },
                { Severity::Warning, "\"Quoted\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Warning, "\"Approved\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Warning, "\"Completed\" cannot be reached from the default stage",
                    kCutOff },
                { Severity::Info, "No cancelled/lost stage",
                    "Consider adding a cancelled or lost stage for projects that don't "
                    "proceed." } },
            "4 warnings, 1 tip" },
        DiagnosticsCase { "twoStagesCreateContracts",
            [](Stages &stages, Rules &) {
                addAction(stages, "quoted", kSendContract);
                addAction(stages, "approved", kSendContract);
                // A third stage with the same action, but a cancelled one: the expected text names
                // Quoted and Approved and leaves Lost out.
                addAction(stages, "lost", kSendContract);
            },
            { { Severity::Error, "Duplicate contract creation",
                "Multiple stages will create a contract: Quoted, Approved. A project should only "
                "generate one contract." } },
            "1 error" },
        // Switched-off entries and entries without a type count for nothing.
        DiagnosticsCase { "offActionsDoNotRepeat",
            [](Stages &stages, Rules &) {
                addAction(stages, "quoted", kSendContract);
                addAction(
                    stages, "approved", Json { { "type", "send_contract" }, { "enabled", false } });
                // Both entries name the same template but have no type, so they are not taken for
                // e-mails and give no repeated-template warning.
                addAction(stages, "design", Json { { "template_slug", "welcome" } });
                addAction(stages, "quoted", Json { { "template_slug", "welcome" } });
            },
            {}, "" },
        // template_slug first, email_template_slug when it is missing; a stage twice is named
        // twice.
        DiagnosticsCase { "sameTemplateTwice",
            [](Stages &stages, Rules &) {
                // The two action types share one count of templates: notify_client in Design and
                // send_email in Quoted both use "quote-follow-up" and form one finding together.
                addAction(stages, "design", notifyClient("quote-follow-up"));
                addAction(stages, "quoted",
                    Json {
                        { "type", "send_email" }, { "email_template_slug", "quote-follow-up" } });
                addAction(stages, "approved", notifyClient("welcome"));
                addAction(stages, "approved", notifyClient("welcome"));
                // Both keys are present, so template_slug wins and this action counts as "thanks".
                // If the other key were read, Completed would join Design and Quoted in the first
                // finding.
                addAction(stages, "completed",
                    Json { { "type", "send_email" }, { "template_slug", "thanks" },
                        { "email_template_slug", "quote-follow-up" } });
            },
            { { Severity::Warning, "Same email sent multiple times",
                  "The same email template is configured in: Design, Quoted. The client may "
                  "receive duplicate emails." },
                { Severity::Warning, "Same email sent multiple times",
                    "The same email template is configured in: Approved, Approved. The client may "
                    "receive duplicate emails." } },
            "2 warnings" },
        DiagnosticsCase { "fourClientNotificationsAreFine",
            [](Stages &stages, Rules &) {
                for (const char *slug : { "lead", "design", "quoted", "approved" })
                    addAction(stages, slug, Json { { "type", "notify_client" } });
                // The fifth notification sits in the cancelled stage and is not counted. Four
                // remain, one short of the five at which the next case expects the tip.
                addAction(stages, "lost", Json { { "type", "notify_client" } });
            },
            {}, "" },
        DiagnosticsCase { "fiveClientNotifications",
            [](Stages &stages, Rules &) {
                for (const char *slug : { "lead", "design", "quoted", "approved", "completed" })
                    addAction(stages, slug, Json { { "type", "notify_client" } });
            },
            { { Severity::Info, "Many client notifications",
                "5 stages send client notifications (Lead, Design, Quoted, Approved, Completed). "
                "Verify this is intentional." } },
            "1 tip" },
        // Target first, then source; off rules, next_scheduled and any stage are never broken;
        // a rule into an inactive stage is.
        DiagnosticsCase { "brokenRules",
            [](Stages &stages, Rules &rules) {
                // Switches off a stage that a rule still points to. The stage is in the list, but
                // quote_sent is reported as if its target were gone.
                bySlug(stages, "design").isActive = false;
                // Neither slug exists, so this one rule gives two findings. The expected errors
                // follow the order in which the rules are inserted, not the alphabet.
                rules.insert(u"invoice_paid"_s, rule("measure", "paid"));
                rules.insert(u"quote_sent"_s, rule("lead", "design"));
                // The title for this event shows the bare key, unlike "Invoice Paid" above. The
                // unset source means any stage and gives no finding of its own.
                rules.insert(u"deposit_paid"_s, rule(nullptr, "deposit"));
                rules.insert(u"quote_rejected"_s, rule("gone", "gone", false));
                rules.insert(u"installation_completed"_s, rule("", "next_scheduled"));
                // An empty target is no missing stage but no target at all, hence a warning with
                // its own text, listed after the errors.
                rules.insert(u"contract_sent"_s, rule(nullptr, ""));
            },
            { { Severity::Error, "Broken transition: Invoice Paid",
                  "Target stage \"paid\" no longer exists. Update or disable this rule." },
                { Severity::Error, "Broken transition: Invoice Paid",
                    "Source stage \"measure\" no longer exists. Update or disable this rule." },
                { Severity::Error, "Broken transition: Quote Sent",
                    "Target stage \"design\" no longer exists. Update or disable this rule." },
                { Severity::Error, "Broken transition: deposit_paid",
                    "Target stage \"deposit\" no longer exists. Update or disable this rule." },
                { Severity::Warning, "Rule without a target: Contract Sent", kNoTarget } },
            "4 errors, 1 warning" },
        DiagnosticsCase { "acceptanceToOneStage",
            [](Stages &, Rules &rules) {
                // The sources differ, one being Quoted and the other any stage, but just the
                // targets are compared, and both are Approved.
                rules.insert(u"quote_accepted_internally"_s, rule("quoted", "approved"));
                rules.insert(u"quote_accepted_by_client"_s, rule(nullptr, "approved"));
            },
            {}, "" },
        DiagnosticsCase { "acceptanceOneRuleOff",
            [](Stages &, Rules &rules) {
                rules.insert(u"quote_accepted_internally"_s, rule("quoted", "approved"));
                // The target differs from the other rule's, but a rule that is off takes no part
                // in the comparison.
                rules.insert(u"quote_accepted_by_client"_s, rule(nullptr, "design", false));
            },
            {}, "" },
        // An empty target conflicts; a slug no stage has shows as itself.
        DiagnosticsCase { "acceptanceConflicts",
            [](Stages &, Rules &rules) {
                rules.insert(u"quote_accepted_internally"_s, rule("quoted", "approved"));
                // Gives two findings: the missing target itself, and a conflict between "approved"
                // and the empty text, which leaves the gap after the comma in the expected
                // wording.
                rules.insert(u"quote_accepted_by_client"_s, rule("quoted", ""));
            },
            { { Severity::Warning, "Rule without a target: Quote Accepted (Client)", kNoTarget },
                { Severity::Warning, "Conflicting acceptance destinations",
                    "Quote acceptance rules point to different stages (Approved, ). This may "
                    "cause confusion about where accepted projects land." } },
            "2 warnings" },
        // A rule that is on and leads back to its own stage moves nothing either.
        DiagnosticsCase { "ruleIntoItsOwnStage",
            [](Stages &, Rules &rules) {
                rules.insert(u"quote_sent"_s, rule("quoted", "quoted"));
                rules.insert(u"quote_rejected"_s, rule("design", "design", false));
            },
            { { Severity::Warning, "Rule that goes nowhere: Quote Sent",
                "This rule moves projects from \"Quoted\" to \"Quoted\", where they already "
                "are. Choose another target or turn it off." } },
            "1 warning" },
        DiagnosticsCase { "contractSignedIntoContractStage",
            [](Stages &stages, Rules &rules) {
                addAction(stages, "approved", kSendContract);
                // Approved is the only stage that creates a contract, so there is no duplicate to
                // report. The error comes from the rule alone: a signed contract would bring the
                // project to a stage that makes another.
                rules.insert(u"contract_signed"_s, rule("quoted", "approved"));
            },
            { { Severity::Error, "Contract creation loop",
                "\"Contract Signed\" moves projects to \"Approved\", which also creates a "
                "contract. This will try to create a second contract." } },
            "1 error" },
        // The first acceptance rule into a contract stage gives the one finding.
        DiagnosticsCase { "doubleContract",
            [](Stages &stages, Rules &rules) {
                addAction(stages, "design", kSendContract);
                addAction(stages, "approved", kSendContract);
                // Both acceptance rules lead to a stage that creates a contract, Approved and
                // Design. That could give the double contract finding twice, but one is expected,
                // next to the conflict between the two targets.
                rules.insert(u"quote_accepted_internally"_s, rule("quoted", "approved"));
                rules.insert(u"quote_accepted_by_client"_s, rule("quoted", "design"));
                addAction(stages, "lead", notifyClient("welcome"));
                addAction(stages, "quoted", notifyClient("welcome"));
            },
            { { Severity::Error, "Duplicate contract creation",
                  "Multiple stages will create a contract: Design, Approved. A project should "
                  "only generate one contract." },
                { Severity::Error, "Double contract risk",
                    "Both \"Design\" and \"Approved\" create contracts. A project passing through "
                    "both will generate duplicate contracts." },
                { Severity::Warning, "Same email sent multiple times",
                    "The same email template is configured in: Lead, Quoted. The client may "
                    "receive duplicate emails." },
                { Severity::Warning, "Conflicting acceptance destinations",
                    "Quote acceptance rules point to different stages (Approved, Design). This "
                    "may cause confusion about where accepted projects land." } },
            "2 errors, 2 warnings" }),
    [](const auto &info) { return std::string(info.param.name); });

// Given the company's activity types, a rule that is on for a type it no longer has is an error:
// the backend refuses every save of the rules while it is on. A built-in event never is.
TEST(WorkflowDiagnosticsEvents, ARuleOnForAGoneActivityTypeBlocksTheSave)
{
    // An activity type's events are its slug with an ending. With site_survey as the only type,
    // site_survey_scheduled is known, kiln_completed belongs to no type, oven_completed is off,
    // and quote_sent is built in. One finding remains.
    const Rules rules { { u"site_survey_scheduled"_s, rule(nullptr, "approved") },
        { u"kiln_completed"_s, rule(nullptr, "approved") },
        { u"oven_completed"_s, rule(nullptr, "approved", false) },
        { u"quote_sent"_s, rule("design", "quoted") } };
    const AppLocalizations english(u"en"_s);
    EXPECT_TRUE(runWorkflowDiagnostics(soundWorkflow(), rules, english).isEmpty())
        << "without the types nothing is said of them";
    const QList<DiagnosticItem> items
        = runWorkflowDiagnostics(soundWorkflow(), rules, english, QStringList { u"site_survey"_s });
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].severity, Severity::Error);
    EXPECT_EQ(items[0].title, u"Rule for an event that no longer exists: kiln_completed"_s);
}

TEST(WorkflowDiagnosticsTexts, FollowTheLanguageButRuleNamesAndSummaryStayEnglish)
{
    Stages stages = soundWorkflow();
    // Only Quoted loses its moves. The other stages keep unset lists and still reach everything,
    // so this gives a single dead end and no unreachable stage.
    onlyMoves(stages, "quoted", {});
    Rules rules { { u"invoice_paid"_s, rule(nullptr, "paid") } };
    const QList<DiagnosticItem> items
        = runWorkflowDiagnostics(stages, rules, AppLocalizations(u"pt"_s, u"BR"_s));
    // The broken rule is an error and comes first, the dead end is a warning and comes second. The
    // checks below rely on these positions, also for the Spanish list, which is made from the same
    // workflow.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].title, u"Transição quebrada: Invoice Paid"_s);
    EXPECT_EQ(items[1].description,
        u"Este estágio não tem transições permitidas. Projetos ficarão presos aqui."_s);
    EXPECT_EQ(diagnosticsSummary(items), u"1 error, 1 warning"_s);
    const QList<DiagnosticItem> spanish
        = runWorkflowDiagnostics(stages, rules, AppLocalizations(u"es"_s));
    EXPECT_EQ(spanish[1].title, u"\"Quoted\" es un callejón sin salida"_s);
}

} // namespace workflowdiagnosticstest
