#include "presentation/features/notifications/widgets/access_request_actions.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/datasources/administration/access_request_datasource.h"
#include "data/datasources/administration/access_request_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/widgets/auth_notices.h"
#include "ui/flow_layout.h"

#include "state/container.h"
#include "ui/button.h"

#include <QEvent>
#include <QPointer>

using namespace Qt::StringLiterals;

AccessRequestActions::AccessRequestActions(
    state::Scope &scope, QString accessRequestId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _accessRequestId(std::move(accessRequestId))
    , _approve(new ui::Button(QString(), ui::Button::Variant::Filled, this))
    , _reject(new ui::Button(QString(), ui::Button::Variant::Text, this))
{
    setObjectName(u"accessRequestActions"_s);
    _approve->setObjectName(u"approveAccessRequest"_s);
    _reject->setObjectName(u"rejectAccessRequest"_s);
    _approve->setIconName(u"lock_open"_s);
    auto *layout = new ui::FlowLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(_approve);
    layout->addWidget(_reject);
    connect(_approve, &ui::Button::clicked, this, [this] { decide(true); });
    connect(_reject, &ui::Button::clicked, this, [this] { decide(false); });
    retranslate();
}

void AccessRequestActions::decide(bool approve)
{
    if (_sending)
        return;
    setSending(true);
    const auto dataSource = _scope.read(accessRequestDataSourceProvider);
    state::Scope *scope = &_scope;
    runForOwner(this,
        [self = QPointer(this), dataSource, scope, id = _accessRequestId,
            approve]() -> QCoro::Task<> {
            std::exception_ptr failure;
            std::optional<QString> message;
            try {
                message = co_await dataSource->decide(id, approve);
            } catch (...) {
                failure = std::current_exception();
            }
            if (self && failure)
                showErrorNotice(self->window(), friendlyErrorMessage(failure));
            else if (self && message)
                showSuccessNotice(self->window(), *message);
            // Kept: a request decided elsewhere is refused, with no change notice, yet the
            // refetched notification carries that decision, which removes these buttons.
            if (failure)
                scope->invalidate(notificationsProvider);
            if (self)
                self->setSending(false);
        });
}

void AccessRequestActions::setSending(bool sending)
{
    _sending = sending;
    _approve->setEnabled(!sending);
    _reject->setEnabled(!sending);
}

void AccessRequestActions::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _approve->setText(texts::approveCommission(l10n));
    _reject->setText(texts::reject(l10n));
}

void AccessRequestActions::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
