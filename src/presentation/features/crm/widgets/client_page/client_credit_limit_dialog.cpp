/*
 * Asks for a client's credit limit and notes in a dialog and saves them while it is still open.
 * The coroutine opens the dialog and sleeps until it closes; meanwhile the save button's handler
 * checks the amount, runs `save` and accepts the dialog once that has finished. A failed save
 * turns the buttons on again, keeps what was typed and reports the error through the owner.
 */
#include "presentation/features/crm/widgets/client_page/client_credit_limit_dialog.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// True only when the dialog was accepted; a null context, a cancel or a dialog destroyed while
// open gives false. `client` and `currency` are references and are read only before the first
// `co_await`: the caller's objects may be gone after it, so code added there needs its own copies.
QCoro::Task<bool> askClientCreditLimit(QWidget *context, const Client &client,
    const DisplayCurrency &currency, std::function<QCoro::Task<>(ClientCreditLimitEntry)> save)
{
    if (!context)
        co_return false;
    const QPointer<QWidget> owner(context);
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::setCreditLimit(l10n), context->window());
    dialog->setObjectName(u"clientCreditLimitDialog"_s);
    auto *amount = new ui::TextField(texts::creditLimit(l10n));
    amount->setObjectName(u"creditLimitAmount"_s);
    amount->setPrefixText(currency.symbol + u' ');
    amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });
    if (client.creditLimit)
        amount->setText(CurrencyInputFormatter::format(currency.code, *client.creditLimit));
    auto *notes = new ui::TextArea(texts::notes(l10n), 2);
    notes->setObjectName(u"creditLimitNotes"_s);
    notes->setText(client.creditLimitNotes.value_or(QString()));
    dialog->contentLayout()->addWidget(amount);
    dialog->contentLayout()->addSpacing(12);
    dialog->contentLayout()->addWidget(notes);
    ui::Button *cancel = dialog->addAction(
        texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    cancel->setObjectName(u"creditLimitCancel"_s);
    ui::Button *confirm = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary);
    confirm->setObjectName(u"creditLimitSave"_s);
    // Both buttons are off while a save runs, so a second click cannot start another one.
    const auto setSaving = [cancel, confirm](bool saving) {
        cancel->setEnabled(!saving);
        confirm->setEnabled(!saving);
    };
    QObject::connect(confirm, &ui::Button::clicked, dialog, [=] {
        const double typed = CurrencyInputFormatter::parse(amount->text());
        // Zero or less is not saved: the click does nothing and the dialog stays open.
        if (typed <= 0)
            return;
        const QString written = notes->text();
        // Empty notes are handed over as no notes rather than as an empty text; notes of blanks
        // alone are kept as typed.
        const ClientCreditLimitEntry entry { typed,
            written.isEmpty() ? std::nullopt : std::optional(written) };
        setSaving(true);
        runForOwner(
            dialog,
            [dialog, save, entry]() -> QCoro::Task<> {
                auto saving = save(entry);
                co_await std::move(saving);
                // The dialog may have been destroyed while the save ran; the pointer is null then.
                if (dialog)
                    dialog->accept();
            },
            [owner, setSaving](std::exception_ptr failure) {
                setSaving(false);
                if (owner)
                    SnackBarHelper::showError(owner, friendlyErrorMessage(failure));
            });
    });
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // Null when the dialog was destroyed while the coroutine slept, for example along with its
    // window; there is no result to read then.
    if (!dialog)
        co_return false;
    const bool saved = dialog->result() == QDialog::Accepted;
    dialog->deleteLater();
    co_return saved;
}
