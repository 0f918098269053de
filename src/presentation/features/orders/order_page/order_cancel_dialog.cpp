/*
 * Asks the user to confirm cancelling an order and runs the cancellation from inside the last
 * dialog. askAndCancelOrder decides by payment status whether one question or two are put; both
 * paths end in askLast, which opens the dialog that does the work. That dialog closes as accepted
 * once the action succeeds, so a true result means the cancellation went through and the page
 * still exists.
 */
#include "presentation/features/orders/order_page/order_cancel_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/features/orders/order_page/order_page_rules.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QPointer>

using namespace Qt::StringLiterals;

OrderCancelDialog::OrderCancelDialog(const QString &title, const QString &message,
    std::function<QCoro::Task<void>()> cancel, QWidget *parent)
    : ui::Dialog(title, parent)
    , _cancel(std::move(cancel))
{
    setObjectName(u"orderCancelDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    setIconName(u"warning_amber"_s, ui::theme().colors.error);
    setMessage(message);
    _no = addAction(texts::no(l10n), ActionRole::Secondary, QDialog::Rejected);
    _no->setObjectName(u"orderCancelNo"_s);
    // Yes is given no result here, unlike No: confirm() accepts the dialog itself when the action
    // is done.
    _yes = addAction(texts::yesCancel(l10n), ActionRole::Destructive);
    _yes->setObjectName(u"orderCancelYes"_s);
    connect(_yes, &ui::Button::clicked, this, &OrderCancelDialog::confirm);
}

void OrderCancelDialog::confirm()
{
    setBusy(true);
    // A failure leaves the dialog open and turns its buttons back on, so the user can try again or
    // answer No.
    runAction(this, _cancel,
        { .done = [this] { accept(); }, .failed = [this](std::exception_ptr) { setBusy(false); } });
}

void OrderCancelDialog::setBusy(bool busy)
{
    // While the request runs a second click would send a second one, and a dismissal would lose
    // its answer.
    _no->setEnabled(!busy);
    _yes->setEnabled(!busy);
    setDismissible(!busy);
}

namespace {

// The last question, open until it is answered or its page goes; true once it closed accepted.
QCoro::Task<bool> askLast(QString title, QString message, std::function<QCoro::Task<void>()> cancel,
    QPointer<QWidget> page)
{
    // The page becomes the dialog's parent, so with the page gone there is nothing to ask on and
    // the order is not cancelled.
    if (!page)
        co_return false;
    auto answering = answerOf<bool>(new OrderCancelDialog(title, message, std::move(cancel), page),
        [](const OrderCancelDialog &, int result) { return result == QDialog::Accepted; });
    const bool accepted = co_await std::move(answering);
    // The page is checked again after the wait, since it can be destroyed while the dialog is
    // open; false therefore does not prove that the order was kept.
    co_return accepted &&page;
}

} // namespace

QCoro::Task<bool> askAndCancelOrder(
    QWidget *page, OrderPaymentStatus status, std::function<QCoro::Task<void>()> cancel)
{
    // The raw pointer would dangle if the page went during the first question; this one turns
    // null.
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    if (!cancelAsksTwice(status)) {
        auto asking = askLast(
            texts::cancelOrder(l10n), texts::confirmCancelOrder(l10n), std::move(cancel), alive);
        co_return co_await std::move(asking);
    }
    const std::optional<bool> first = co_await ConfirmationDialog::ask(page,
        texts::cancelPaidOrder(l10n), texts::confirmCancelPaidOrder(l10n),
        { .confirmLabel = texts::yesContinue(l10n),
            .cancelLabel = texts::no(l10n),
            .type = ConfirmationDialogType::destructive,
            .iconName = u"money_off"_s,
            .details = texts::paidOrderCancelWarning(l10n) });
    // The answer is optional, and comparing it with true treats no answer like a No. The action
    // has not been started at this point.
    if (first != true || !alive)
        co_return false;
    auto asking = askLast(texts::finalConfirmation(l10n), texts::confirmCancelPaidOrderFinal(l10n),
        std::move(cancel), alive);
    co_return co_await std::move(asking);
}
