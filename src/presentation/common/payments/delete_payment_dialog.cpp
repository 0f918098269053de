/*
 * Asks for confirmation before a payment is deleted, in one of two dialogs. A payment with a
 * QuickBooks id gets DeleteSyncedPaymentDialog with its checkbox, another one the plain
 * confirmation. Both end in the same optional: no value means do not delete, while true and false
 * both mean delete, with or without QuickBooks.
 */
#include "presentation/common/payments/delete_payment_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// Differs from QDialog::Rejected (0) and QDialog::Accepted (1), so answer() recognises the delete
// button alone.
constexpr int kDeleted = 10;

} // namespace

DeleteSyncedPaymentDialog::DeleteSyncedPaymentDialog(const QString &amountLabel, QWidget *parent)
    : ui::Dialog(texts::deletePayment(AppLocalizations::of(parent)), parent)
    , _alsoInQuickBooks(
          new ui::Checkbox(texts::alsoDeleteInQuickBooks(AppLocalizations::of(parent))))
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"deletePaymentDialog"_s);
    setIconName(u"delete_outline"_s, ui::theme().colors.error);
    setMessage(texts::deletePaymentConfirmation(l10n, amountLabel));
    _alsoInQuickBooks->setObjectName(u"deleteAlsoInQuickBooks"_s);
    contentLayout()->addWidget(_alsoInQuickBooks);
    auto *hint = new QLabel(texts::alsoDeleteInQuickBooksHint(l10n), this);
    hint->setWordWrap(true);
    hint->setContentsMargins(36, 0, 0, 0);
    keepMutedText(hint);
    contentLayout()->addWidget(hint);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"deletePaymentCancel"_s);
    addAction(texts::delete_(l10n), ActionRole::Destructive, kDeleted)
        ->setObjectName(u"deletePaymentConfirm"_s);
}

std::optional<bool> DeleteSyncedPaymentDialog::answer() const
{
    // The checkbox counts only after the delete button: ticking it and then cancelling still gives
    // no value.
    if (result() != kDeleted)
        return std::nullopt;
    return _alsoInQuickBooks->checkState() == Qt::Checked;
}

QCoro::Task<std::optional<bool>> showDeletePaymentDialog(
    QWidget *context, QString amountLabel, std::optional<QString> quickbooksPaymentId)
{
    if (!context)
        co_return std::nullopt;
    // The page can be destroyed while a dialog is awaited; the pointer then turns null and the
    // answer is dropped, so the caller does not act for a page that has gone.
    const QPointer<QWidget> alive(context);
    // An empty id counts as no id, so the QuickBooks choice is not offered for it.
    if (quickbooksPaymentId && !quickbooksPaymentId->isEmpty()) {
        auto answering
            = answerOf<std::optional<bool>>(new DeleteSyncedPaymentDialog(amountLabel, context),
                [](const DeleteSyncedPaymentDialog &dialog, int) { return dialog.answer(); });
        const std::optional<bool> answer = co_await std::move(answering);
        co_return alive ? answer : std::nullopt;
    }
    const AppLocalizations l10n = AppLocalizations::of(context);
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(context,
        texts::deletePayment(l10n), texts::deletePaymentConfirmation(l10n, amountLabel),
        ConfirmationDialog::deleteOptions(context));
    // False is a confirmed deletion here, limited to this app's own record; a refusal is the empty
    // value below.
    if (confirmed == true && alive)
        co_return false;
    co_return std::nullopt;
}
