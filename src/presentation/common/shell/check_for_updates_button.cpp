/*
 * A click runs one update check as a coroutine and turns its result into a dialog or a snack bar.
 * While a check is under way the checking flag, the spinner and the disabled state move together,
 * and each way out of the coroutine with the button still alive has to switch them back. When an
 * update is offered, that happens at the dialog's close.
 */
#include "presentation/common/shell/check_for_updates_button.h"

#include "core/services/windows_update_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/shell/windows_update_dialog.h"

#include "state/container.h"
#include "ui/progress/circular_progress.h"

#include <QPointer>

#include <variant>

using namespace Qt::StringLiterals;

CheckForUpdatesButton::CheckForUpdatesButton(state::Scope &scope, QWidget *parent)
    : ui::Button(texts::checkForUpdates(pageTexts(parent)), Variant::Text, parent)
    , _scope(scope)
    , _spinner(new ui::CircularProgress(this))
{
    setObjectName(u"checkForUpdatesButton"_s);
    setIconName(u"system_update"_s);
    _spinner->setObjectName(u"checkForUpdatesSpinner"_s);
    _spinner->setDiameter(16);
    _spinner->setStrokeWidth(2);
    _spinner->hide();
    setIconCover(_spinner);
    connect(this, &ui::Button::clicked, this, &CheckForUpdatesButton::check);
}

void CheckForUpdatesButton::setChecking(bool checking)
{
    _checking = checking;
    _spinner->setVisible(checking);
    setEnabled(!checking);
    update();
}

void CheckForUpdatesButton::check()
{
    if (_checking)
        return;
    setChecking(true);
    const auto service = _scope.read(windowsUpdateServiceProvider);
    runForOwner(
        this,
        [self = QPointer(this), service]() -> QCoro::Task<> {
            const UpdateCheckResult result = co_await service->checkForUpdate();
            // The button can be destroyed while the feed is awaited, so nothing of it is touched
            // after the await until this test passes.
            if (!self)
                co_return;
            if (const auto *available = std::get_if<UpdateAvailable>(&result)) {
                // Checking lasts while the offer is open.
                WindowsUpdateDialog *dialog
                    = WindowsUpdateDialog::offer(self->_scope, self->window(), available->info);
                // With the button as receiver, Qt drops this connection if the button goes before
                // the dialog.
                connect(dialog, &QDialog::finished, self, [self] { self->setChecking(false); });
                co_return;
            }
            if (const auto *failure = std::get_if<UpdateCheckError>(&result))
                SnackBarHelper::showError(self, failure->message);
            else
                SnackBarHelper::showSuccess(self, texts::noUpdatesAvailable(pageTexts(self)));
            self->setChecking(false);
        },
        [self = QPointer(this)](std::exception_ptr) {
            // An exception skips the resets in the coroutine, so the busy state is ended here;
            // otherwise the button would stay disabled.
            if (self)
                self->setChecking(false);
        });
}
