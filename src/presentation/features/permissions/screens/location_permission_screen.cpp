/*
 * Shows the location prompt and carries out its two answers, each as a coroutine started through
 * runForOwner. Accepting checks first whether the location service is on; if so it gives the
 * consent and moves on, otherwise a dialog offers the system's settings. Declining is stored and
 * moves on to the same target. All paths share the busy flag, and one that ends while the screen
 * is alive has to lift it, or the prompt stays in its loading state.
 */
#include "presentation/features/permissions/screens/location_permission_screen.h"

#include "core/errors/crash_reporting.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/permission_service.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/permission_prompts.h"
#include "presentation/common/maps/location_consent_hook.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"
#include "presentation/features/permissions/screens/permission_prompt_target.h"
#include "presentation/features/permissions/widgets/permission_request_scaffold.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QDebug>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

PermissionRequestScaffold::Content locationContent(const AppLocalizations &l10n)
{
    return {
        .icon = u"location_on"_s,
        .title = texts::locationPermissionTitle(l10n),
        .description = texts::locationPermissionDescription(l10n),
        .benefits = {
            { u"navigation"_s, texts::locationBenefit1(l10n) },
            { u"pin_drop"_s, texts::locationBenefit2(l10n) },
            { u"map"_s, texts::locationBenefit3(l10n) },
        },
        .privacyNote = texts::locationPrivacyNote(l10n),
    };
}

// Unexpected here: reported, not shown; the user stays on the prompt.
void reportLocationFailure(
    CrashReporting &reporting, const QString &what, const std::exception_ptr &failure)
{
    // The log and the crash report get the same text, so an entry in one can be matched with the
    // other.
    const QString message = u"[LocationPermission] "_s + what + describeFailure(failure);
    qWarning().noquote() << message;
    reporting.captureMessage(message);
}

} // namespace

LocationPermissionScreen::LocationPermissionScreen(
    state::Container &scope, std::optional<QString> next, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _next(std::move(next))
    , _scaffold(new PermissionRequestScaffold(
          locationContent(pageTexts(this)),
          [this] {
              // If the coroutine throws, its own closing lines are skipped, so the failure handler
              // has to lift the busy state.
              runForOwner(
                  this, [this] { return requestPermission(); },
                  [this](std::exception_ptr failure) {
                      reportLocationFailure(
                          *_scope.read(crashReportingProvider), u"request failed: "_s, failure);
                      setBusy(false);
                  });
          },
          [this] {
              runForOwner(
                  this, [this] { return declinePermission(); },
                  [this](std::exception_ptr failure) {
                      reportLocationFailure(
                          *_scope.read(crashReportingProvider), u"declining failed: "_s, failure);
                      setBusy(false);
                  });
          },
          this))
{
    setObjectName(u"locationPermissionScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_scaffold);
}

QCoro::Task<> LocationPermissionScreen::requestPermission()
{
    // The flag also stays set while the settings dialog is open, so a new request cannot start
    // behind it.
    if (_busy)
        co_return;
    // The screen may be destroyed during an await. This pointer then turns null, and it has to be
    // tested before any member is used again.
    QPointer<LocationPermissionScreen> self(this);
    setBusy(true);
    const auto notifier = _scope.notifier(permissionProvider);
    const bool serviceOn = co_await notifier->isLocationServiceEnabled();
    if (!self)
        co_return;
    if (!serviceOn) {
        offerLocationSettings(); // stays busy until the dialog is answered
        co_return;
    }
    // A local copy, so the consent object lives in the coroutine's frame for the whole await.
    const LocationConsent consent = _scope.read(locationConsentProvider);
    co_await consent.give(_scope);
    if (self)
        goFrom(self, permissionPromptTarget(_scope, _next));
    // Tested again because the navigation just above may have destroyed the screen.
    if (self)
        setBusy(false);
}

// Nothing is asked of the system and sharing stays off; the settings can turn it on later.
QCoro::Task<> LocationPermissionScreen::declinePermission()
{
    // Shares the flag with requestPermission(), so the two answers cannot run at the same time.
    if (_busy)
        co_return;
    QPointer<LocationPermissionScreen> self(this);
    setBusy(true);
    co_await _scope.notifier(permissionProvider)->declineLocationPermission();
    if (self)
        goFrom(self, permissionPromptTarget(_scope, _next));
    if (self)
        setBusy(false);
}

void LocationPermissionScreen::offerLocationSettings()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog = new ui::Dialog(texts::locationServicesDisabled(l10n), this);
    dialog->setObjectName(u"locationServicesDialog"_s);
    // Freed when it closes; if the screen goes first, the dialog goes with it as its child.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMessage(texts::locationServicesDescription(l10n));
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"locationServicesCancel"_s);
    dialog->addAction(texts::openSettings(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"locationServicesOpenSettings"_s);
    // finished reports every way of closing, Escape included, so the busy state taken in
    // requestPermission() is not left behind. Accepting keeps it for openLocationSettings() to
    // lift.
    connect(dialog, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted)
            runForOwner(
                this, [this] { return openLocationSettings(); },
                [this](std::exception_ptr failure) {
                    reportLocationFailure(*_scope.read(crashReportingProvider),
                        u"opening the settings failed: "_s, failure);
                    setBusy(false);
                });
        else
            setBusy(false);
    });
    // Returns at once; the answer arrives in the handler above, which must therefore be connected
    // first.
    dialog->open();
}

// Runs with the busy flag already set, so it has no guard like the other two coroutines: one would
// return at once and leave the prompt loading. Afterwards the user is still on the prompt and has
// to press the button again, as the service is not checked anew here.
QCoro::Task<> LocationPermissionScreen::openLocationSettings()
{
    QPointer<LocationPermissionScreen> self(this);
    const auto notifier = _scope.notifier(permissionProvider);
    co_await notifier->openLocationServiceSettings();
    if (self)
        setBusy(false);
}

// The one place that changes the flag, which keeps it in step with what the scaffold shows.
void LocationPermissionScreen::setBusy(bool busy)
{
    _busy = busy;
    _scaffold->setLoading(busy);
}
