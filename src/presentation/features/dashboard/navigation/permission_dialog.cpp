/*
 * Shows a dialog about a missing permission and lets the user send one access request from it. The
 * request button drives a small state machine: a click moves it from idle to sending, success
 * moves it on to sent and closes the dialog, and failure returns it to idle. Each change sets the
 * phase first and then calls showPhase(), which derives the button and spinner from it.
 */
#include "presentation/features/dashboard/navigation/permission_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/notifications/access_request_manager.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PermissionDialog::PermissionDialog(
    state::Scope &scope, const QString &label, const QString &permissionKey, QWidget *parent)
    : ui::Dialog(texts::accessDeniedTitle(pageTexts(parent)), parent)
    , _scope(scope)
    , _permissionKey(permissionKey)
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"permissionDialog"_s);
    setIconName(u"lock"_s);
    setMessage(texts::accessDeniedResourceMessage(l10n, label));
    auto *hint = new QLabel(texts::accessDeniedHint(l10n));
    hint->setObjectName(u"permissionHint"_s);
    hint->setWordWrap(true);
    const ui::Theme &t = ui::theme();
    hint->setFont(t.font(t.text.bodySmall));
    keepMutedText(hint);
    contentLayout()->addWidget(hint);
    addAction(texts::close(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"permissionClose"_s);
    _request = addAction(texts::requestAccess(l10n), ActionRole::Primary);
    _request->setObjectName(u"permissionRequest"_s);
    _request->setIconName(u"lock_open"_s);
    connect(_request, &ui::Button::clicked, this, &PermissionDialog::requestAccess);
    // The spinner is a child of the request button, so the button must exist first and the
    // spinner's position is in button coordinates. Mouse events pass through it to the button.
    _spinner = new AppLoader(18, {}, _request);
    _spinner->setObjectName(u"permissionSpinner"_s);
    _spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    _spinner->hide();
}

void PermissionDialog::showPhase()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool sending = _phase == Phase::sending;
    _request->setText(sending ? texts::sending(l10n) : texts::requestAccess(l10n));
    // While sending, the spinner stands where the icon was.
    _request->setIconName(sending ? QString() : u"lock_open"_s);
    // Only idle enables the button, so it stays disabled in the sent phase too, although its label
    // and icon are back to normal by then.
    _request->setEnabled(_phase == Phase::idle);
    _spinner->setVisible(sending);
    if (sending) {
        _spinner->adjustSize();
        // Centres the spinner vertically, 12 px from the button's left edge: an 18 px spinner in a
        // 40 px button lands at y = 11. The size must be adjusted first because the result depends
        // on it.
        _spinner->move(12, (_request->height() - _spinner->height()) / 2);
    }
}

void PermissionDialog::requestAccess()
{
    if (_phase != Phase::idle)
        return;
    _phase = Phase::sending;
    showPhase();
    const auto requests = _scope.notifier(accessRequestManagerProvider);
    // The success message appears over the parent, which outlives the closing dialog. The QPointer
    // turns null if the parent is destroyed while the request runs, and the message is then
    // skipped.
    const QPointer<QWidget> context = parentWidget();
    // The request closure holds its own copies of the notifier and the key and does not reach into
    // the dialog for them.
    runAction<std::optional<QString>>(
        this, [requests, key = _permissionKey] { return requests->request(key); },
        [this, context](std::optional<QString> message) {
            _phase = Phase::sent;
            showPhase();
            // A message returned by the request wins over the standard text. The text is resolved
            // before accept(), while the dialog is still open, because it is looked up through the
            // dialog.
            const QString text = message.value_or(texts::accessRequestSent(pageTexts(this)));
            accept();
            if (context)
                SnackBarHelper::showSuccess(context, text);
        },
        [this](std::exception_ptr) {
            // A failure leaves the dialog open and makes the button usable again, so the user can
            // retry.
            _phase = Phase::idle;
            showPhase();
        });
}

PermissionDialog *showPermissionSheet(
    QWidget *context, state::Scope &scope, const QString &label, const QString &permissionKey)
{
    // The dialog deletes itself once closed, and open() returns without waiting for an answer. A
    // caller that keeps the returned pointer must allow for it going stale, for example with a
    // QPointer.
    auto *dialog = new PermissionDialog(scope, label, permissionKey, context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
