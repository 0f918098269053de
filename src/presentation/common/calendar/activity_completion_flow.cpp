#include "presentation/common/calendar/activity_completion_flow.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_actions.h"
#include "presentation/common/calendar/install_sign_off_gate.h"
#include "presentation/common/calendar/repair_report_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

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

} // namespace

QCoro::Task<bool> runActivityCompletionFlow(
    ScheduledActivity activity, QWidget *context, state::Container &scope)
{
    QPointer<QWidget> view = context;
    if (!view)
        co_return false;
    const AppLocalizations l10n = AppLocalizations::of(view);
    bool skipSignOff = false;
    if (activity.type == ScheduledActivityType::Install) {
        const std::optional<bool> signedOff
            = co_await ensureInstallSignOff(activity.id, view, true, scope);
        if (!signedOff || !view)
            co_return false;
        skipSignOff = !*signedOff;
    } else if (activity.type == ScheduledActivityType::Repair) {
        if (!co_await documentRepair(view, scope, activity.id) || !view)
            co_return false;
    }
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::confirm(l10n);
    options.iconName = QStringLiteral("task_alt");
    const std::optional<bool> wentWell = co_await ConfirmationDialog::ask(
        view, texts::completeActivity(l10n), texts::didEverythingGoWell(l10n), options);
    if (wentWell != true || !view)
        co_return false;
    const ApiActionResult result = co_await completeActivity(scope, activity.id, skipSignOff);
    if (!view)
        co_return result.success;
    if (result.success)
        SnackBarHelper::showSuccess(view, texts::activityCompletedSuccess(l10n));
    else
        SnackBarHelper::showActionFailure(
            view, result.error, texts::errorCompletingActivityMsg(l10n));
    co_return result.success;
}
