#include "presentation/common/calendar/activity_completion_flow.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<bool> runActivityCompletionFlow(
    ScheduledActivity activity, QWidget *context, state::Container &scope)
{
    QPointer<QWidget> view = context;
    if (!view)
        co_return false;
    const AppLocalizations l10n = AppLocalizations::of(view);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::confirm(l10n);
    options.iconName = QStringLiteral("task_alt");
    const std::optional<bool> wentWell = co_await ConfirmationDialog::ask(
        view, texts::completeActivity(l10n), texts::didEverythingGoWell(l10n), options);
    if (wentWell != true || !view)
        co_return false;
    const ApiActionResult result = co_await completeActivity(scope, activity.id, false);
    if (!view)
        co_return result.success;
    if (result.success)
        SnackBarHelper::showSuccess(view, texts::activityCompletedSuccess(l10n));
    else
        SnackBarHelper::showActionFailure(
            view, result.error, texts::errorCompletingActivityMsg(l10n));
    co_return result.success;
}
