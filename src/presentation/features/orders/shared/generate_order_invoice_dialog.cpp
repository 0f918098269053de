/*
 * Settles how an order's invoice is to be made and has it made from within the dialog. The
 * constructor shows either a plain question or a choice of two modes, and Generate passes the
 * order's id and the chosen mode to the order actions notifier. The busy flag spans that call: it
 * blocks a second start, and only a failure lifts it, since success closes the dialog.
 */
#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"

#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/radio_button.h"
#include "ui/theme.h"

#include <QButtonGroup>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Bounds the number named in the question; what generate() sends does not depend on it.
constexpr qint64 kMostOrderInstallments = 99;
constexpr int kGeneratingLoaderSize = 16;

} // namespace

bool offersDepositFirst(const Order &order)
{
    // An order without a quote summary counts as having its deposit unpaid.
    const bool depositPaid = order.quoteSummary && isDepositPaid(*order.quoteSummary);
    // Either form of deposit is enough: no amount but a percentage of 30 passes, while both unset
    // or zero do not, even with depositRequired set.
    return !order.isMultiInvoiceBilling() && order.activeInvoices().isEmpty()
        && order.depositRequired && !depositPaid
        && (order.depositAmount.value_or(0) > 0 || order.depositPercentage.value_or(0) > 0);
}

QString generateInvoiceQuestion(const Order &order, const AppLocalizations &l10n)
{
    if (!order.isMultiInvoiceBilling())
        return texts::confirmGenerateInvoice(l10n);
    // An unset count reads as 1, and the rest is forced into range: 0 becomes 1, 12 stays 12 and
    // 150 becomes 99.
    const qint64 count
        = std::clamp<qint64>(order.installmentsCount.value_or(1), 1, kMostOrderInstallments);
    return texts::confirmGenerateInvoiceMultiInvoice(l10n, count);
}

GenerateOrderInvoiceDialog::GenerateOrderInvoiceDialog(
    state::Scope &scope, const Order &order, QWidget *parent)
    : ui::Dialog(texts::generateInvoice(pageTexts(parent)), parent)
    , _scope(scope)
    , _orderId(order.id)
{
    setObjectName(u"generateOrderInvoiceDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The radio buttons and the hint exist only after the first branch. In the second they stay
    // null, which depositFirst() and setBusy() have to allow for.
    if (offersDepositFirst(order))
        addModeChoice(l10n);
    else
        setMessage(generateInvoiceQuestion(order, l10n));
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"generateOrderInvoiceCancel"_s);
    // Kept because setBusy() blanks the button's text and must be able to put it back.
    _confirmLabel = texts::generate(l10n);
    _confirm = addAction(_confirmLabel, ActionRole::Primary);
    _confirm->setObjectName(u"generateOrderInvoiceConfirm"_s);
    // Kept as wide as its label while the loader stands in for it.
    _confirm->setMinimumWidth(_confirm->sizeHint().width());
    _generating = new AppLoader(kGeneratingLoaderSize, {}, _confirm);
    _generating->setObjectName(u"generateOrderInvoiceLoader"_s);
    _generating->hide();
    _confirm->setIconCover(_generating);
    // Unlike Cancel, this action was added without a dialog result; the dialog is accepted by
    // generate() once the invoice has arrived.
    connect(_confirm, &ui::Button::clicked, this, [this] { generate(); });
}

void GenerateOrderInvoiceDialog::addModeChoice(const AppLocalizations &l10n)
{
    QVBoxLayout *column = contentLayout();
    column->setSpacing(ui::theme().spacing.sm);
    auto *question = new QLabel(texts::chooseInvoiceMode(l10n));
    question->setWordWrap(true);
    column->addWidget(question);
    _single = new ui::RadioButton(texts::invoiceModeSingle(l10n));
    _single->setObjectName(u"invoiceModeSingle"_s);
    // One invoice is the default, so depositFirst() answers false until the user picks the other
    // mode.
    _single->setChecked(true);
    _depositFirst = new ui::RadioButton(texts::invoiceModeDepositFirst(l10n));
    _depositFirst->setObjectName(u"invoiceModeDepositFirst"_s);
    // The group makes the two buttons exclude each other; as a child of the dialog it is freed
    // with it.
    auto *group = new QButtonGroup(this);
    group->addButton(_single);
    group->addButton(_depositFirst);
    column->addWidget(_single);
    column->addWidget(_depositFirst);
    _hint = new QLabel(texts::invoiceModeDepositFirstHint(l10n));
    _hint->setObjectName(u"invoiceModeDepositFirstHint"_s);
    _hint->setWordWrap(true);
    _hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(_hint);
    // Must match the unchecked start of the deposit button, as toggled is emitted only on a
    // change.
    _hint->setVisible(false);
    column->addWidget(_hint);
    connect(_depositFirst, &QAbstractButton::toggled, _hint, &QWidget::setVisible);
}

bool GenerateOrderInvoiceDialog::depositFirst() const
{
    // Without a mode choice there is no button to ask, and the invoice is made as a single one.
    return _depositFirst && _depositFirst->isChecked();
}

void GenerateOrderInvoiceDialog::setBusy(bool busy)
{
    _busy = busy;
    setDismissible(!busy);
    _cancel->setEnabled(!busy);
    _confirm->setEnabled(!busy);
    // The loader stands in the label's place while the invoice is being made.
    _confirm->setText(busy ? QString() : _confirmLabel);
    _generating->setVisible(busy);
    // Both are null when no mode was offered.
    for (ui::RadioButton *mode : { _single, _depositFirst }) {
        if (mode)
            mode->setEnabled(!busy);
    }
}

void GenerateOrderInvoiceDialog::generate()
{
    // A second trigger while the first call is still running would ask for another invoice.
    if (_busy)
        return;
    setBusy(true);
    const auto actions = _scope.notifier(orderActionsProvider);
    // The notifier, the id and the mode are copied into the action when it is built, so the call
    // itself does not reach back into the dialog. The two result handlers do use it, which is why
    // the dialog is given as the owner.
    runAction<OrderInvoice>(
        this,
        [actions, id = _orderId, first = depositFirst()] {
            return actions->generateInvoice(id, first);
        },
        [this](OrderInvoice made) {
            // Stored before accept(), because handlers of the dialog's closing signals may already
            // read generated().
            _generated = std::move(made);
            accept();
        },
        [this](std::exception_ptr) { setBusy(false); });
}
