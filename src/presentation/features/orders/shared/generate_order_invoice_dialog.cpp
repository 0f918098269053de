#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/feedback/run_action.h"

#include "state/container.h"
#include "ui/buttons/button.h"

using namespace Qt::StringLiterals;

GenerateOrderInvoiceDialog::GenerateOrderInvoiceDialog(
    state::Scope &scope, QString orderId, QWidget *parent)
    : ui::Dialog(texts::generateInvoice(pageTexts(parent)), parent)
    , _scope(scope)
    , _orderId(std::move(orderId))
{
    setObjectName(u"generateOrderInvoiceDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    setMessage(texts::confirmGenerateInvoice(l10n));
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"generateOrderInvoiceCancel"_s);
    _confirmLabel = texts::generate(l10n);
    _confirm = addAction(_confirmLabel, ActionRole::Primary);
    _confirm->setObjectName(u"generateOrderInvoiceConfirm"_s);
    connect(_confirm, &ui::Button::clicked, this, [this] { generate(); });
}

void GenerateOrderInvoiceDialog::setBusy(bool busy)
{
    _busy = busy;
    setDismissible(!busy);
    _cancel->setEnabled(!busy);
    _confirm->setEnabled(!busy);
    _confirm->setText(busy ? u"…"_s : _confirmLabel);
}

void GenerateOrderInvoiceDialog::generate()
{
    if (_busy)
        return;
    setBusy(true);
    const auto actions = _scope.notifier(orderActionsProvider);
    runAction<OrderInvoice>(
        this, [actions, id = _orderId] { return actions->generateInvoice(id); },
        [this](OrderInvoice made) {
            _generated = std::move(made);
            accept();
        },
        [this](std::exception_ptr) { setBusy(false); });
}
