#include "presentation/common/calendar/activity_completion_flow.h"

#include "core/errors/app_exception.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/provider_future.h"
#include "core/utils/time/app_clock.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_completion_stage.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_completion_dialog.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/completion_signature.h"
#include "presentation/common/calendar/install_sign_off_gate.h"
#include "presentation/common/calendar/repair_report_sheet.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "http/failure.h"
#include "state/container.h"

#include <QPointer>
#include <QWidget>

namespace {

// Offers to document the repair; false only when the offer was dismissed.
QCoro::Task<bool> documentRepair(QWidget *context, state::Container &scope, QString activityId)
{
    QPointer<QWidget> view = context;
    const AppLocalizations l10n = AppLocalizations::of(context);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::confirm(l10n);
    options.cancelLabel = texts::skip(l10n);
    options.iconName = QStringLiteral("build");
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    const QString title = texts::addRepairDocumentation(l10n);
    const QString prompt = texts::repairDocumentationPrompt(l10n);
    const std::optional<bool> document
        = co_await ConfirmationDialog::ask(view, title, prompt, options);
    if (!document || !view)
        co_return false;
    if (*document)
        co_await showRepairDocumentationSheet(view, scope, activityId);
    co_return true;
}

// Offers to collect the customer's signature when the company asks for one; false when the
// flow stops here (the offer dismissed, or the signature not collected).
QCoro::Task<bool> offerSignature(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    QPointer<QWidget> view = context;
    if (activity.customerSignature && !activity.customerSignature->isEmpty())
        co_return true;
    const bool asks = co_await companyAsksSignatureOnCompletion(scope, activity);
    if (!view)
        co_return false;
    if (!asks)
        co_return true;
    const AppLocalizations l10n = AppLocalizations::of(view);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::collectSignature(l10n);
    options.cancelLabel = texts::dupSkip(l10n);
    options.iconName = QStringLiteral("draw");
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    const QString title = texts::customerSignature(l10n);
    const QString question = texts::collectSignatureBeforeComplete(l10n);
    const std::optional<bool> collect
        = co_await ConfirmationDialog::ask(view, title, question, options);
    if (!collect || !view)
        co_return false;
    if (!*collect)
        co_return true;
    co_return co_await collectCompletionSignature(view, scope, activity) && view;
}

// Whether the completion offers to move the project for this type; yes when the company's
// settings cannot be read.
QCoro::Task<bool> companyAsksStageOnCompletion(state::Container &scope, ScheduledActivity activity)
{
    try {
        const auto companySettings = calendarSettingsProvider(QString());
        const CalendarSettings settings = co_await readProviderFuture(scope, companySettings);
        co_return stagePromptAppliesTo(settings.stagePromptSkippedTypes, activity.typeKeyOrName());
    } catch (...) {
        co_return true;
    }
}

// Whether the refusal is the project's stage move alone: the member may not move projects.
bool refusesTheStageMove(const std::exception_ptr &failure)
{
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const http::Failure &transport) {
            std::rethrow_exception(AppException::fromDioException(transport));
        }
    } catch (const PermissionDeniedException &denied) {
        return denied.requiredPermission() == QStringLiteral("projects.edit");
    } catch (...) {
        return false;
    }
}

// What became of the stage the user chose, if any.
enum class StagePick { Followed, Refused };

// Completes the activity with the dialog's answer. A stage the member may not move the project
// to keeps the job finished all the same: the completion goes again without the stage.
QCoro::Task<StagePick> completeAsChosen(std::shared_ptr<ActivityActionsNotifier> actions,
    QString activityId, bool skipSignOff, ActivityCompletionResult extras)
{
    std::exception_ptr failure;
    try {
        co_await actions->completeActivity(activityId, skipSignOff, extras);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return StagePick::Followed;
    if (!extras.projectStage || !refusesTheStageMove(failure))
        std::rethrow_exception(failure);
    extras.projectStage.reset();
    co_await actions->completeActivity(activityId, skipSignOff, extras);
    co_return StagePick::Refused;
}

} // namespace

QCoro::Task<std::optional<bool>> runActivityCompletionFlow(
    ScheduledActivity activity, QWidget *context, state::Container &scope)
{
    QPointer<QWidget> view = context;
    if (!view)
        co_return std::nullopt;
    // The job was finished at the tap: the questions that follow do not move its moment.
    const DateTime tapped = DateTime::fromQDateTime(scope.read(appClockProvider)->now());
    const AppLocalizations l10n = AppLocalizations::of(view);
    bool skipSignOff = false;
    const bool signOffAsked = activity.type == ScheduledActivityType::Install
        && co_await companyRequiresInstallSignOff(scope);
    if (!view)
        co_return std::nullopt;
    if (signOffAsked) {
        const std::optional<bool> signedOff
            = co_await runInstallSignOffStep(view, scope, activity.id);
        if (!signedOff || !view)
            co_return std::nullopt;
        skipSignOff = !*signedOff;
    } else if (activity.type == ScheduledActivityType::Repair) {
        if (!co_await documentRepair(view, scope, activity.id) || !view)
            co_return std::nullopt;
    } else if (activity.typeTracksTime) {
        if (!co_await offerSignature(view, scope, activity) || !view)
            co_return std::nullopt;
    }
    ActivityCompletionResult extras;
    if (activity.typeTracksTime) {
        const bool askStage = co_await companyAsksStageOnCompletion(scope, activity);
        if (!view)
            co_return std::nullopt;
        const std::optional<ActivityCompletionResult> answer
            = co_await showActivityCompletionDialog(activity, askStage, view, scope);
        if (!answer || !view)
            co_return std::nullopt;
        extras = *answer;
    }
    extras.madeAt = tapped;
    // The caller hears the outcome, so the write is awaited here rather than run on its own.
    const auto actions = scope.notifier(activityActionsProvider);
    auto completing
        = awaitAction(view, completeAsChosen(actions, activity.id, skipSignOff, extras));
    const std::optional<StagePick> stage = co_await std::move(completing);
    if (!stage)
        co_return false;
    if (view && *stage == StagePick::Refused && !fieldStepWaits(scope, activity.id))
        SnackBarHelper::showWarning(view, texts::activityCompletedStageNotChanged(l10n));
    else
        showFieldStepOutcome(view, scope, activity.id, texts::activityCompletedSuccess(l10n));
    co_return true;
}
