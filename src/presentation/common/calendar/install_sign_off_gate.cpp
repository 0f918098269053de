#include "presentation/common/calendar/install_sign_off_gate.h"

#include "core/errors/error_messages.h"
#include "core/utils/provider_future.h"
#include "data/models/projects/install_sign_off.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/field_work_offline.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/calendar/install_sign_off_holder.h"
#include "presentation/common/calendar/install_sign_off_sheet.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The activity's sign-off (none when it has none yet), or nothing when reading it failed and
// the user gave up: each failure is shown with its reason and a retry, and the step goes on
// only once the read went through.
QCoro::Task<std::optional<std::optional<InstallSignOff>>> readSignOffOrRetry(
    QWidget *context, std::shared_ptr<InstallSignOffHolder> signOffs, QString activityId)
{
    QPointer<QWidget> view = context;
    while (view) {
        std::exception_ptr failure;
        try {
            std::optional<InstallSignOff> found = co_await signOffs->forActivity(activityId);
            co_return std::optional(std::move(found));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!view)
            break;
        const AppLocalizations l10n = AppLocalizations::of(view);
        ConfirmationDialogOptions options;
        options.confirmLabel = texts::retry(l10n);
        options.type = ConfirmationDialogType::warning;
        options.iconName = u"error_outline"_s;
        const QString title = texts::installSignOffLoadFailed(l10n);
        const QString reason = friendlyErrorMessage(failure);
        const std::optional<bool> again
            = co_await ConfirmationDialog::ask(view, title, reason, options);
        if (again != true)
            break;
    }
    co_return std::nullopt;
}

// With no server to read the sign-off from, what the page last read of it decides: an accepted
// one lets the step go on; without it the user may go on with the sign-off left for later, and
// the step then waits in the offline queue with it. True, false (left for later) or none when
// the user backed out.
QCoro::Task<std::optional<bool>> decideSignOffOffline(
    QWidget *context, state::Container &scope, QString activityId)
{
    QPointer<QWidget> view = context;
    const std::optional<std::optional<InstallSignOff>> lastRead
        = scope.notifier(installSignOffHolderProvider)->lastRead(activityId);
    if (lastRead && *lastRead && (*lastRead)->isAccepted)
        co_return true;
    const AppLocalizations l10n = AppLocalizations::of(view);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::installSignOffLeaveForLater(l10n);
    options.type = ConfirmationDialogType::warning;
    options.iconName = u"cloud_off"_s;
    const QString title = texts::installSignOffOfflineTitle(l10n);
    const QString question = texts::installSignOffOffline(l10n);
    const std::optional<bool> goOn
        = co_await ConfirmationDialog::ask(view, title, question, options);
    if (goOn != true || !view)
        co_return std::nullopt;
    co_return false;
}

} // namespace

QCoro::Task<bool> companyRequiresInstallSignOff(state::Container &scope)
{
    try {
        const auto companySettings = calendarSettingsProvider(QString());
        const CalendarSettings settings = co_await readProviderFuture(scope, companySettings);
        co_return settings.requireInstallSignOff;
    } catch (...) {
        // Unknown settings ask for the sign-off rather than let an install go without one.
        co_return true;
    }
}

QCoro::Task<std::optional<bool>> ensureInstallSignOff(
    QString activityId, QWidget *context, bool isInstall, state::Container &scope)
{
    QPointer<QWidget> view = context;
    if (!isInstall)
        co_return true;
    const bool required = co_await companyRequiresInstallSignOff(scope);
    if (!view)
        co_return std::nullopt;
    if (!required)
        co_return true;
    co_return co_await runInstallSignOffStep(view, scope, activityId);
}

QCoro::Task<std::optional<bool>> runInstallSignOffStep(
    QWidget *context, state::Container &scope, QString activityId)
{
    QPointer<QWidget> view = context;
    const AppLocalizations l10n = AppLocalizations::of(context);
    const auto signOffs = scope.notifier(installSignOffHolderProvider);
    std::exception_ptr unread;
    std::optional<std::optional<InstallSignOff>> read;
    try {
        read = co_await signOffs->forActivity(activityId);
    } catch (...) {
        unread = std::current_exception();
    }
    if (!view)
        co_return std::nullopt;
    if (unread && wasNotDelivered(unread))
        co_return co_await decideSignOffOffline(view, scope, activityId);
    if (unread)
        read = co_await readSignOffOrRetry(view, signOffs, activityId);
    if (!read || !view)
        co_return std::nullopt;
    std::optional<InstallSignOff> signOff = *read;
    if (signOff && signOff->isAccepted)
        co_return true;
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::signInstallSignOff(l10n);
    options.cancelLabel = texts::skipInstallSignOff(l10n);
    options.iconName = u"draw"_s;
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    const QString title = texts::installSignOff(l10n);
    const QString question = texts::collectInstallSignOffBeforeComplete(l10n);
    const std::optional<bool> sign
        = co_await ConfirmationDialog::ask(view, title, question, options);
    if (!sign || !view)
        co_return std::nullopt;
    if (!*sign)
        co_return false;
    co_return co_await signTheSignOff(view, scope, activityId, signOff);
}

QCoro::Task<std::optional<bool>> signTheSignOff(QWidget *context, state::Container &scope,
    QString activityId, std::optional<InstallSignOff> signOff)
{
    QPointer<QWidget> view = context;
    const auto signOffs = scope.notifier(installSignOffHolderProvider);
    if (!signOff) {
        auto creating = awaitAction(view, signOffs->create(activityId));
        signOff = co_await std::move(creating);
        if (!signOff || !view)
            co_return std::nullopt;
    }
    // The signature's write reloads the activity's sign-off itself.
    const InstallSignOff toSign = *signOff;
    auto signing = showInstallSignOffFormSheet(view, scope, toSign);
    const std::optional<bool> signedNow = co_await std::move(signing);
    if (signedNow != true || !view)
        co_return std::nullopt;
    const std::optional<std::optional<InstallSignOff>> after
        = co_await readSignOffOrRetry(view, signOffs, activityId);
    if (!after || !view)
        co_return std::nullopt;
    co_return *after && (*after)->isAccepted;
}
