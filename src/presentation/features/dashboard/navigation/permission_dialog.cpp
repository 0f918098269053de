#include "presentation/features/dashboard/navigation/permission_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "data/datasources/administration/access_request_datasource.h"
#include "data/datasources/administration/access_request_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "presentation/common/widgets/theme_text.h"
#include "ui/button.h"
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
    _request->setEnabled(_phase == Phase::idle);
    _spinner->setVisible(sending);
    if (sending) {
        _spinner->adjustSize();
        _spinner->move(12, (_request->height() - _spinner->height()) / 2);
    }
}

void PermissionDialog::requestAccess()
{
    if (_phase != Phase::idle)
        return;
    _phase = Phase::sending;
    showPhase();
    const auto dataSource = _scope.read(accessRequestDataSourceProvider);
    QPointer<PermissionDialog> self(this);
    const QPointer<QWidget> context = parentWidget();
    runForOwner(
        this,
        [self, context, dataSource, key = _permissionKey]() -> QCoro::Task<void> {
            const std::optional<QString> permission = key;
            const std::optional<QString> message = co_await dataSource->requestAccess(permission);
            if (!self)
                co_return;
            self->_phase = Phase::sent;
            self->showPhase();
            const QString text = message.value_or(texts::accessRequestSent(pageTexts(self)));
            self->accept();
            if (context)
                SnackBarHelper::showSuccess(context, text);
        },
        [self](std::exception_ptr failure) {
            if (!self)
                return;
            SnackBarHelper::showApiError(self, failure);
            self->_phase = Phase::idle;
            self->showPhase();
        });
}

PermissionDialog *showPermissionSheet(
    QWidget *context, state::Scope &scope, const QString &label, const QString &permissionKey)
{
    auto *dialog = new PermissionDialog(scope, label, permissionKey, context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
