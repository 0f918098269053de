/*
 * Finds the stage an automatic rule would move a project to and words the dialogs' explanations
 * accordingly. The rule is looked up by its trigger and its target slug is matched against the
 * board's stages. The result, or its absence, then selects one of three texts.
 */
#include "presentation/features/quotes/quote_page/stage_move_notice.h"

#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/stage_move_notices.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"

using namespace Qt::StringLiterals;

std::optional<KanbanStage> ruleTargetStage(
    const CrmWorkflowSettings &settings, QStringView trigger, const QList<KanbanStage> &stages)
{
    // Null when the company has no rule for the trigger, so it is tested before its fields are
    // read.
    const AutoTransitionRule *rule = settings.automaticTransitions.value(trigger);
    if (rule == nullptr || !rule->enabled || !rule->toSlug || rule->toSlug->isEmpty())
        return std::nullopt;
    for (const KanbanStage &stage : stages) {
        // The first stage with the slug is returned as a copy; a slug the board lacks falls
        // through to none.
        if (stage.slug == *rule->toSlug)
            return stage;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<KanbanStage>> readRuleTargetStage(state::Scope &scope, QString trigger)
{
    // Both reads share one handler, so a failure of either is logged and ends as none instead of
    // reaching the dialog.
    try {
        const CrmWorkflowSettings settings
            = co_await readProviderFuture(scope, crmWorkflowSettingsProvider);
        const QList<KanbanStage> stages
            = co_await readProviderFuture(scope, kanbanStagesListProvider);
        co_return ruleTargetStage(settings, trigger, stages);
    } catch (const std::exception &error) {
        debugLog(u"Could not read the workflow rules; no stage move is announced: "_s
            + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

QString acceptanceExplanation(const std::optional<KanbanStage> &stage, const AppLocalizations &l10n)
{
    if (!stage)
        return texts::markAsAcceptedExplanationStaying(l10n);
    // The slug is compared, not the name: `approved` gets the fixed text, while any other stage is
    // announced by its own name.
    if (stage->slug == u"approved")
        return texts::markAsAcceptedExplanation(l10n);
    return texts::markAsAcceptedExplanationToStage(l10n, stage->name);
}

QString orderCreationExplanation(
    const std::optional<KanbanStage> &stage, const AppLocalizations &l10n)
{
    if (!stage)
        return texts::createOrderExplanationStaying(l10n);
    // The same three-way choice, with `production` as the stage that has a fixed text.
    if (stage->slug == u"production")
        return texts::createOrderExplanation(l10n);
    return texts::createOrderExplanationToStage(l10n, stage->name);
}
