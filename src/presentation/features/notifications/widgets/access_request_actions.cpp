/*
 * Shows approve and reject buttons for one access request and sends the decision. A click calls
 * decide, which sets _sending through setSending, starts the request and clears the flag when
 * either the result or the failure callback runs, so the buttons can be used again. The button
 * texts come from retranslate, once at construction and again at each change of locale.
 */
#include "presentation/features/notifications/widgets/access_request_actions.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/notifications/access_request_manager.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QEvent>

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
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
    layout->addWidget(_approve);
    layout->addWidget(_reject);
    connect(_approve, &ui::Button::clicked, this, [this] { decide(true); });
    connect(_reject, &ui::Button::clicked, this, [this] { decide(false); });
    retranslate();
}

void AccessRequestActions::decide(bool approve)
{
    // decide is public, so disabled buttons alone would not stop a second call while the first is
    // still under way.
    if (_sending)
        return;
    setSending(true);
    const auto requests = _scope.notifier(accessRequestManagerProvider);
    // The id is copied into the sending closure, so that closure does not depend on this widget.
    runAction<std::optional<QString>>(
        this, [requests, id = _accessRequestId, approve] { return requests->decide(id, approve); },
        [this](std::optional<QString> message) {
            // A result without a message shows no notice; the buttons come back either way.
            if (message)
                showSuccessNotice(window(), *message);
            setSending(false);
        },
        [this](std::exception_ptr) { setSending(false); });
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
