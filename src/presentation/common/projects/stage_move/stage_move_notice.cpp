/*
 * Works out which stage a project lands in when workflow rules fire, and words the notices and
 * dialogs that announce it. The readers fetch the project if only its id is known, then the rules,
 * then the stages, and pass them to ruleTargetStage, which computes the answer from its arguments
 * alone. A failed read is logged and ends as "no stage", the same answer as for a project that
 * stays put. The text functions at the end choose their wording by whether there is a stage.
 */
#include "presentation/common/projects/stage_move/stage_move_notice.h"

#include "core/utils/debug_log.h"
#include "core/utils/json/json_io.h"
#include "core/utils/provider_future.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/stage_move_notices.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "stage_transition/stage_transition.h"

using namespace Qt::StringLiterals;

namespace {

// Converts the rule to the standard string types of the transition check. An unset slug stays
// unset instead of becoming an empty string, so the check can still tell the two apart.
stagetransition::Rule transitionOf(const AutoTransitionRule &rule)
{
    const auto slug = [](const std::optional<QString> &text) {
        return text ? std::optional(text->toStdString()) : std::nullopt;
    };
    return { .enabled = rule.enabled,
        .fromSlug = slug(rule.fromSlug),
        .toSlug = slug(rule.toSlug),
        .requireConfirmation = rule.requireConfirmation };
}

std::optional<KanbanStage> stageOfSlug(const QList<KanbanStage> &stages, const QString &slug)
{
    for (const KanbanStage &stage : stages) {
        if (stage.slug == slug)
            return stage;
    }
    return std::nullopt;
}

// The company's rules as they are stored now: read first, or read again when they were read
// before, since another member may have changed them since.
QCoro::Task<CrmWorkflowSettings> currentRules(state::Scope &scope)
{
    // Asked before the provider is touched, because afterwards a first read could no longer be
    // told from a repeated one. A first read is fresh already, so only the other case reloads.
    const bool readBefore = scope.contains(crmWorkflowSettingsProvider);
    const auto rules = scope.notifier(crmWorkflowSettingsProvider);
    if (!readBefore)
        co_return co_await readProviderFuture(scope, crmWorkflowSettingsProvider);
    co_return co_await rules->reload();
}

} // namespace

std::optional<KanbanStage> ruleTargetStage(const CrmWorkflowSettings &settings,
    const QStringList &triggers, const QList<KanbanStage> &stages, const QString &current)
{
    // As on the server, an event the company has stored no rule for runs the built-in one.
    const CrmWorkflowSettings builtIn = CrmWorkflowSettings::builtInDefaults();
    std::optional<KanbanStage> moved;
    // The slug the project has reached so far, which the next trigger is checked against. If the
    // first trigger moves "a" to "b", the second is checked from "b", and a move on to "c" makes
    // "c" the result.
    QString standing = current;
    for (const QString &trigger : triggers) {
        // A stored rule wins even when it is disabled, since the built-in one is consulted only
        // when none is stored. A trigger unknown to both is skipped.
        const AutoTransitionRule *rule = settings.automaticTransitions.value(trigger);
        if (rule == nullptr)
            rule = builtIn.automaticTransitions.value(trigger);
        if (rule == nullptr)
            continue;
        const std::optional<std::string> to
            = stagetransition::targetOf(transitionOf(*rule), standing.toStdString());
        // The server refuses a move to a stage the company does not have.
        if (const auto target
            = to ? stageOfSlug(stages, QString::fromStdString(*to)) : std::nullopt) {
            // Both change together, and only for a stage found in `stages`. After an unknown
            // target the next trigger is still checked from the earlier stage.
            moved = target;
            standing = target->slug;
        }
    }
    // Compares the end with the start, so a round trip counts as staying: "a" to "b" and back to
    // "a" gives none although `moved` is set.
    if (standing == current)
        return std::nullopt;
    return moved;
}

// The triggers and the project are taken by value so that the suspended coroutine owns them.
// `scope` is only referenced and must outlive the task.
QCoro::Task<std::optional<KanbanStage>> readRuleTargetStage(
    state::Scope &scope, QStringList triggers, SharedRecord<Project> project)
{
    if (!project)
        co_return std::nullopt;
    try {
        const CrmWorkflowSettings settings = co_await currentRules(scope);
        const QList<KanbanStage> stages
            = co_await readProviderFuture(scope, kanbanStagesListProvider);
        // As the server reads it: the project's kanban stage, else its fixed stage.
        const std::optional<KanbanStage> current = currentStageOf(stages, *project);
        co_return ruleTargetStage(settings, triggers, stages,
            current ? current->slug
                    : QString::fromLatin1(jsonio::wireName(kProjectStageNames, project->stage)));
    } catch (const std::exception &error) {
        debugLog(u"Could not read the workflow rules; no stage move is announced: "_s
            + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<KanbanStage>> readProjectRuleTargetStage(
    state::Scope &scope, QStringList triggers, QString projectId)
{
    // Declared outside the try so that it outlives it; after a failed read it is still empty and
    // the check below ends the call.
    std::optional<Project> project;
    try {
        project = co_await readProviderFuture(scope, projectDetailProvider(projectId));
    } catch (const std::exception &error) {
        debugLog(u"Could not read the project; no stage move is announced: "_s
            + QString::fromUtf8(error.what()));
    }
    if (!project)
        co_return std::nullopt;
    co_return co_await readRuleTargetStage(scope, std::move(triggers), std::move(*project));
}

QString quoteCreationNotice(const std::optional<KanbanStage> &stage, const AppLocalizations &l10n)
{
    return stage ? texts::quoteCreatedProjectMovedTo(l10n, stage->name) : texts::quoteCreated(l10n);
}

QString acceptanceExplanation(const std::optional<KanbanStage> &stage, const AppLocalizations &l10n)
{
    if (!stage)
        return texts::markAsAcceptedExplanationStaying(l10n);
    // Matched by slug, not by the displayed name, so a renamed stage keeps the fixed wording.
    // Stages with another slug are named in the text.
    if (stage->slug == u"approved")
        return texts::markAsAcceptedExplanation(l10n);
    return texts::markAsAcceptedExplanationToStage(l10n, stage->name);
}

QString orderCreationExplanation(
    const std::optional<KanbanStage> &stage, const AppLocalizations &l10n)
{
    if (!stage)
        return texts::createOrderExplanationStaying(l10n);
    // The same choice as for acceptance, with "production" as the stage that has its own wording.
    if (stage->slug == u"production")
        return texts::createOrderExplanation(l10n);
    return texts::createOrderExplanationToStage(l10n, stage->name);
}
