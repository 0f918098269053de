#include "presentation/common/calendar/install_sign_off_gate.h"

#include "core/utils/provider_future.h"
#include "data/models/projects/install_sign_off.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/install_sign_off_holder.h"
#include "presentation/common/calendar/install_sign_off_sheet.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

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
    std::optional<InstallSignOff> signOff = co_await signOffs->forActivity(activityId);
    if (!view)
        co_return std::nullopt;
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
    const std::optional<InstallSignOff> after = co_await signOffs->forActivity(activityId);
    if (!view)
        co_return std::nullopt;
    co_return after && after->isAccepted;
}
