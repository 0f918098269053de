/*
 * Asks for a credit limit's amount and notes in a dialog that stays open until the caller's save
 * has succeeded. askClientCreditLimit creates the dialog and waits for its answer; submit() checks
 * the amount, runs the save and accepts the dialog only once that has finished without an
 * exception. The page and the dialog can each disappear while a save is running, so both are held
 * weakly and checked after the wait.
 */
#include "presentation/features/clients/client_page/client_credit_limit_dialog.h"

#include "core/constants/app_constants.h"
#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/features/clients/client_page/client_record_dialog.h"

#include "ui/buttons/button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCreditLimitDialogWide = 680;
constexpr int kCreditLimitDialogNarrow = 400;
constexpr int kCreditLimitSavingLoader = 18;

// Given to the base dialog as a function of the window's width instead of as a fixed number.
int creditLimitDialogWidth(int windowWidth)
{
    return AppBreakpoints::isMobile(windowWidth) ? kCreditLimitDialogNarrow
                                                 : kCreditLimitDialogWide;
}

/// The amount and notes of a credit limit; Save runs the page's request with both buttons off
/// and the loader in Save's place.
class CreditLimitDialog : public ClientRecordDialog {
public:
    // The owner must not be null, as its window is asked for at once; askClientCreditLimit turns a
    // null one away first. _owner is set before buildForm runs, which takes its texts from it.
    CreditLimitDialog(QWidget *owner, const Client &client, const DisplayCurrency &currency,
        std::function<QCoro::Task<>(ClientCreditLimitEntry)> save)
        : ClientRecordDialog(texts::setCreditLimit(pageTexts(owner)), creditLimitDialogWidth,
            owner->window(), kCreditLimitSavingLoader)
        , _owner(owner)
        , _save(std::move(save))
    {
        setObjectName(u"clientCreditLimitDialog"_s);
        setForm(buildForm(client, currency));
        cancelButton()->setObjectName(u"creditLimitCancel"_s);
        saveButton()->setObjectName(u"creditLimitSave"_s);
        connect(this, &ClientRecordDialog::saveRequested, this, &CreditLimitDialog::submit);
    }

private:
    QWidget *buildForm(const Client &client, const DisplayCurrency &currency)
    {
        const AppLocalizations l10n = pageTexts(_owner);
        auto *form = new QWidget;
        auto *column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(ui::theme().spacing.md);
        _amount = new ui::TextField(texts::creditLimit(l10n));
        _amount->setObjectName(u"creditLimitAmount"_s);
        _amount->setPrefixText(currency.symbol + u' ');
        _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // Bound before the amount is filled in, and created for the same currency code that the
        // initial text is formatted with.
        InputFormatterBinding::bind(
            _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });
        // Looks at the amount alone, so a limit that is switched off still fills the field with
        // its last value.
        if (client.creditLimit)
            _amount->setText(CurrencyInputFormatter::format(currency.code, *client.creditLimit));
        _notes = new ui::TextArea(texts::notes(l10n), 2);
        _notes->setObjectName(u"creditLimitNotes"_s);
        _notes->setText(client.creditLimitNotes.value_or(QString()));
        column->addWidget(_amount);
        column->addWidget(_notes);
        return form;
    }

    void submit()
    {
        const double typed = CurrencyInputFormatter::parse(_amount->text());
        // An amount of 0 or less sends nothing and leaves the dialog as it is. The second test
        // drops a repeated save request while one is still running.
        if (typed <= 0 || isSaving())
            return;
        const QString written = _notes->text();
        // Clearing notes that were filled in from the client gives none here, not an empty string.
        const ClientCreditLimitEntry entry { typed,
            written.isEmpty() ? std::nullopt : std::optional(written) };
        setSaving(true);
        const QPointer<CreditLimitDialog> self(this);
        // The task has its own copies of the save function and the entry, so it needs nothing from
        // the dialog after the wait. A failing save throws at co_await, which skips accept() and
        // leads to the handler below.
        runForOwner(
            this,
            [self, save = _save, entry]() -> QCoro::Task<> {
                auto saving = save(entry);
                co_await std::move(saving);
                if (self)
                    self->accept();
            },
            [self, owner = _owner](std::exception_ptr failure) {
                // Gives the buttons back for another try. Dialog and page are checked separately,
                // since either may be gone without the other.
                if (self)
                    self->setSaving(false);
                if (owner)
                    SnackBarHelper::showError(owner, friendlyErrorMessage(failure));
            });
    }

    // Weak, because the page's widget can be deleted while the dialog is open.
    QPointer<QWidget> _owner;
    std::function<QCoro::Task<>(ClientCreditLimitEntry)> _save;
    ui::TextField *_amount = nullptr;
    ui::TextArea *_notes = nullptr;
};

} // namespace

// The client and currency references are used only to build the dialog, before the first wait, so
// this function doesn't need them to outlive that point.
QCoro::Task<bool> askClientCreditLimit(QWidget *context, const Client &client,
    const DisplayCurrency &currency, std::function<QCoro::Task<>(ClientCreditLimitEntry)> save)
{
    if (!context)
        co_return false;
    auto saving = answerOf<bool>(
        new CreditLimitDialog(context, client, currency, std::move(save)), finishedAccepted);
    co_return co_await std::move(saving);
}
