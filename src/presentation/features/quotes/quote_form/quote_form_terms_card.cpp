/*
 * Builds the payment terms card of the quote form and keeps its fields in step with the
 * QuoteEditorState reached through Args. A field's handler writes the state before anything else,
 * because the checks and refreshes read the state and not the widgets. termsChanged() then decides
 * which blocks show and shares the instalments out again, while callbacks in Args tell the owner
 * of edits. Amounts come back the other way: refresh() takes the totals, fills the read-only
 * fields and shares the instalments again only when their sum no longer matches the balance. An
 * instalment edited by hand therefore goes through rebalanceInstallments() and skips
 * termsChanged().
 */
#include "presentation/features/quotes/quote_form/quote_form_terms_card.h"

#include "core/utils/time/date_format_context.h"
#include "document_figures/document_figures.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_list_and_editor.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_form/installment_edit_dialog.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"
#include "presentation/features/quotes/quote_form/quote_form_helper_lines.h"
#include "presentation/features/quotes/quote_form/quote_installment_list.h"
#include "presentation/features/quotes/quote_form/quote_invoice_preview.h"
#include "presentation/features/quotes/quote_form/quote_terms_checks.h"
#include "presentation/features/quotes/quote_form/quote_two_up.h"
#include "presentation/features/quotes/quote_form/with_room.h"

#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How many days after today the first instalment may start; the picker takes today plus this as
// the end of its range.
constexpr int kStartDateDays = 365;

// The order matters: the terms dropdown gets its rows in this order, and showState() uses a
// position in this list as the row to select.
const QStringList kTermsModes { u"cash"_s, u"installments"_s, u"custom"_s };

// The choices of a dropdown, each a label and the text it stands for; the one equal to
// `current` (none: the empty text) is chosen.
void addTermsChoices(ui::Dropdown *dropdown, const QList<std::pair<QString, QString>> &choices,
    const std::optional<QString> &current)
{
    for (const auto &[label, value] : choices)
        dropdown->addItem(label, value);
    // With no current text the row holding the empty text matches, which is how "use company
    // default" gets selected. A text that matches no row leaves the dropdown's selection as it
    // was.
    for (int i = 0; i < int(choices.size()); ++i) {
        if (choices.at(i).second == current.value_or(QString()))
            dropdown->setCurrentIndex(i);
    }
}

// The reverse of addTermsChoices(): a row standing for the empty text comes back as nullopt, so
// "use company default" is kept in the state as no value at all. Callers that need a value supply
// their own fallback.
std::optional<QString> chosenText(const ui::Dropdown *dropdown)
{
    const QString value = dropdown->currentValue().toString();
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// A compact field that shows an amount worked out from the others, in the weight and colour
// given.
ui::TextField *termsAmountField(const QString &name, const QString &label, int weight, QColor color)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setCompact(true);
    QLineEdit *edit = field->lineEdit();
    // Read-only, since the amount is set from the totals and typing here would reach no state.
    edit->setReadOnly(true);
    QFont font = edit->font();
    font.setWeight(QFont::Weight(weight));
    edit->setFont(font);
    // The rule is appended to the style the line edit already has, so that style is kept. An
    // invalid colour, as the balance field passes, leaves the usual text colour.
    if (color.isValid())
        edit->setStyleSheet(
            edit->styleSheet() + u" QLineEdit { color: %1; }"_s.arg(color.name(QColor::HexArgb)));
    return field;
}

// Two fields side by side, 12 apart, each half the row.
QWidget *halves(QWidget *first, QWidget *second)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.md);
    // Aligned to the top so that the two inputs stay level when only one field has a helper or
    // error text under it and so is taller.
    line->addWidget(first, 1, Qt::AlignTop);
    line->addWidget(second, 1, Qt::AlignTop);
    return row;
}

} // namespace

// Each block is built once and later only shown or hidden, so its widgets exist whatever the terms
// are, and the handlers can use them without null checks.
QuoteFormTermsCard::QuoteFormTermsCard(const AppLocalizations &l10n, Args args, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _l10n(l10n)
    , _args(std::move(args))
{
    setObjectName(u"quoteFormPaymentTermsCard"_s);
    QVBoxLayout *column = contentLayout();
    // No spacing between rows: each block that can be hidden carries its own room above it, so
    // hiding it leaves no gap behind.
    column->setSpacing(0);
    auto *title = new QLabel(texts::paymentTerms(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    column->addWidget(title);
    column->addSpacing(ui::theme().spacing.md);
    column->addWidget(buildTermsField());
    column->addSpacing(ui::theme().spacing.md);
    _depositRow = buildDepositRow();
    column->addWidget(_depositRow);
    // The member holds the wrapper that withRoom() returns, not the bare fields, so that
    // termsChanged() hides the room along with them.
    _depositFields = withRoom(buildDepositFields(), 8, 0);
    column->addWidget(_depositFields);
    _installmentFields = buildInstallmentFields();
    column->addWidget(_installmentFields);
    _descriptionBox = withRoom(buildDescriptionField(), 12, 0);
    column->addWidget(_descriptionBox);
    column->addWidget(withRoom(buildTaxAllocation(), 16, 0));
    // Has to come last: it sets the visibility of all the blocks above and fills the start date,
    // the instalment list and the invoice preview.
    termsChanged();
}

// Shows new totals without reporting an edit, so the owner can call it from its own change
// handling. The deposit and balance fields get their text only here and stay empty until the first
// call.
void QuoteFormTermsCard::refresh(const QuoteEditorTotals &totals)
{
    _deposit->setText(_args.money(totals.deposit));
    _balance->setText(_args.money(totals.balance));
    refreshInvoicePreview();
    // The instalments share what is left after the deposit: shared again once that changes (the
    // lines, the discount, the company's taxes read after the quote), an amount set by hand kept
    // while it does not.
    QuoteEditorState &state = _args.state();
    if (state.paymentTerms != u"installments"_s)
        return;
    // Compared in whole cents, because a sum of doubles can differ from the balance by a tiny
    // fraction and would then look like a change. For a balance of 900.00, instalments of 400.00,
    // 250.00 and 250.00 add up to 90000 cents, so they stay as they are; if the balance drops to
    // 800.00 they are shared out again.
    documentfigures::Cents shared = 0;
    for (const InstallmentPreview &installment : state.installmentPreviews)
        shared += documentfigures::toCents(installment.amount);
    // With no instalments the sum is 0, so a balance other than zero leads on to a new sharing
    // out.
    if (shared == documentfigures::toCents(totals.balance))
        return;
    state.recalculateInstallments();
    refreshInstallments();
}

bool QuoteFormTermsCard::validate()
{
    // Both checks run before their results are combined. Written as one expression, && would skip
    // the second after a failure of the first, and only one of the two messages would show.
    const bool depositValid = checkDepositPercentage();
    const bool countValid = checkInstallmentsCount();
    return depositValid && countValid;
}

// Brings the terms and the description into line with a state that was changed from outside these
// two fields.
void QuoteFormTermsCard::showState()
{
    const QuoteEditorState &state = _args.state();
    // Without the blockers, setting the fields would run their handlers, which report an edit and,
    // for cash, turn the deposit switch off. As the terms handler stays silent, termsChanged() is
    // called directly at the end.
    const QSignalBlocker blockTerms(_terms);
    const QSignalBlocker blockDescription(_description);
    // indexOf() gives -1 for a text not in the list; max() turns that into 0, the first row.
    _terms->setCurrentIndex(int(std::max<qsizetype>(kTermsModes.indexOf(state.paymentTerms), 0)));
    _description->setText(state.paymentDescriptionText);
    termsChanged();
}

QWidget *QuoteFormTermsCard::buildTermsField()
{
    auto *terms = new ui::Dropdown(texts::paymentTerms(_l10n));
    _terms = terms;
    terms->setObjectName(u"quoteFormPaymentTerms"_s);
    terms->setHelperText(texts::quotePaymentTermsHelper(_l10n));
    terms->setHelperMaxLines(kQuoteFormHelperLines);
    addTermsChoices(terms,
        { { texts::cash(_l10n), kTermsModes.at(0) },
            { texts::installments(_l10n), kTermsModes.at(1) },
            { texts::customPayment(_l10n), kTermsModes.at(2) } },
        _args.state().paymentTerms);
    // Connected after the rows are added and the current one chosen, so filling the dropdown does
    // not count as an edit. The handler uses the deposit switch and the instalment count field,
    // which are built later in the constructor.
    connect(terms, &ui::Dropdown::currentIndexChanged, this, [this, terms](int) {
        QuoteEditorState &state = _args.state();
        // Written before the switch is touched below, because the switch's handler calls
        // termsChanged() itself and must already find the new terms there.
        state.paymentTerms = chosenText(terms).value_or(u"custom"_s);
        // Cash asks for no deposit; the percentage typed stays for a later deposit.
        if (state.paymentTerms == u"cash"_s && state.depositRequired)
            _depositSwitch->setChecked(false);
        // Checked again only if an error is already showing: the outcome depends on the terms, so
        // a message may no longer apply. Without the condition, merely choosing instalments could
        // put an error under a field the user has not touched yet.
        if (_installments->hasError())
            checkInstallmentsCount();
        _args.onEdited();
        termsChanged();
    });
    return terms;
}

// The deposit switch with its title, offered unless the client pays cash.
QWidget *QuoteFormTermsCard::buildDepositRow()
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(texts::depositRequired(_l10n)), 1);
    _depositSwitch = new ui::Switch;
    _depositSwitch->setObjectName(u"quoteFormDepositRequired"_s);
    // Set before the handler is connected, so opening a quote that has a deposit is not taken for
    // a change of it.
    _depositSwitch->setChecked(_args.state().depositRequired);
    // Also runs when the terms change to cash and that handler unchecks the switch;
    // depositRequired is cleared here, not there. The percentage is checked after the flag is
    // stored, since whether it is needed depends on the flag.
    connect(_depositSwitch, &ui::Switch::toggled, this, [this](bool checked) {
        _args.state().depositRequired = checked;
        _args.state().changeDeposit();
        checkDepositPercentage();
        _args.onDepositChanged();
        termsChanged();
    });
    line->addWidget(_depositSwitch, 0, Qt::AlignVCenter);
    return row;
}

// The percentage asked up front beside what it comes to, and what is left for the end.
QWidget *QuoteFormTermsCard::buildDepositFields()
{
    _depositPercentage = new ui::TextField(texts::depositPercentage(_l10n));
    _depositPercentage->setObjectName(u"quoteFormDepositPercentage"_s);
    _depositPercentage->setHelperText(texts::quoteDepositHelper(_l10n));
    _depositPercentage->setHelperMaxLines(kQuoteFormHelperLines);
    _depositPercentage->setCompact(true);
    _depositPercentage->setSuffixText(u"%"_s);
    _depositPercentage->setText(_args.state().depositPercentageText);
    InputFormatterBinding::bind(
        _depositPercentage->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0, 100.0) });
    // The same steps as for the deposit switch. The typed text is stored as it stands, even when
    // it fails the check, so a half-typed percentage reaches the state too; validate() is what
    // reports it as invalid.
    connect(_depositPercentage, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.state().depositPercentageText = text;
        _args.state().changeDeposit();
        checkDepositPercentage();
        _args.onDepositChanged();
        termsChanged();
    });
    // Both amounts are output only: the deposit and the balance are worked out in the state's
    // totals and written by refresh().
    _deposit = termsAmountField(u"quoteFormDeposit"_s, texts::depositAmount(_l10n), QFont::Bold,
        readableAccent(ui::theme().colors.primary));
    _balance = termsAmountField(
        u"quoteFormBalance"_s, texts::balanceOnCompletion(_l10n), QFont::Medium, QColor());
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(halves(_depositPercentage, _deposit));
    column->addWidget(_balance);
    return box;
}

QWidget *QuoteFormTermsCard::buildInstallmentFields()
{
    const QuoteEditorState &state = _args.state();
    _installments = new ui::TextField(texts::numberOfInstallments(_l10n));
    _installments->setObjectName(u"quoteFormInstallments"_s);
    _installments->setHelperText(texts::quoteInstallmentsHelper(_l10n));
    _installments->setHelperMaxLines(kQuoteFormHelperLines);
    _installments->setText(state.installmentsText);
    // Lets only digits be typed, so "12" is accepted while "1.5" and "-3" are not. An empty field
    // also passes, which is why the count still needs checkInstallmentsCount(). The field is the
    // validator's parent and deletes it.
    _installments->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), _installments));
    connect(_installments, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.state().installmentsText = text;
        checkInstallmentsCount();
        _args.onEdited();
        termsChanged();
    });
    _frequency = new ui::Dropdown(texts::frequency(_l10n));
    _frequency->setObjectName(u"quoteFormInstallmentFrequency"_s);
    _frequency->setHelperText(texts::quoteInstallmentFrequencyHelper(_l10n));
    _frequency->setHelperMaxLines(kQuoteFormHelperLines);
    _frequency->setCompact(true);
    addTermsChoices(_frequency,
        { { texts::weekly(_l10n), u"weekly"_s }, { texts::biweekly(_l10n), u"biweekly"_s },
            { texts::monthly(_l10n), u"monthly"_s } },
        state.installmentFrequency);
    // A new frequency moves the due dates, so the instalments are shared out again through
    // termsChanged(), which replaces amounts set by hand.
    connect(_frequency, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        _args.state().installmentFrequency = chosenText(_frequency).value_or(u"monthly"_s);
        termsChanged();
    });
    _startDate = new PickerOpeningField(texts::startDate(_l10n));
    _startDate->setObjectName(u"quoteFormInstallmentStart"_s);
    _startDate->setHelperText(texts::quoteStartDateHelper(_l10n));
    _startDate->setHelperMaxLines(kQuoteFormHelperLines);
    _startDate->setCompact(true);
    _startDate->setSuffixIcon(u"calendar_today"_s);
    // The field and its calendar icon send separate signals, and both open the same picker.
    connect(_startDate, &PickerOpeningField::pickRequested, this,
        &QuoteFormTermsCard::pickFirstInstallmentDate);
    connect(_startDate, &ui::FieldFrame::suffixIconClicked, this,
        &QuoteFormTermsCard::pickFirstInstallmentDate);
    // The list reports the number of the instalment picked, not its row; editInstallment() looks
    // it up by that number.
    _installmentList
        = new QuoteInstallmentList(_l10n, [this](int number) { editInstallment(number); });
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, ui::theme().spacing.md, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(_installments);
    column->addWidget(halves(_frequency, _startDate));
    column->addWidget(_installmentList);
    return box;
}

QWidget *QuoteFormTermsCard::buildDescriptionField()
{
    _description = new ui::TextArea(texts::paymentTermsDescription(_l10n), 2);
    _description->setObjectName(u"quoteFormPaymentDescription"_s);
    _description->setHint(texts::quotePaymentTermsHint(_l10n));
    _description->setText(_args.state().paymentDescriptionText);
    connect(_description, &ui::TextArea::textChanged, this, [this](const QString &text) {
        _args.state().paymentDescriptionText = text;
        _args.onEdited();
    });
    return _description;
}

// The sales tax allocation and, while all tax goes on the final payment, the final invoice's
// format and the invoices that will be generated.
QWidget *QuoteFormTermsCard::buildTaxAllocation()
{
    const QuoteEditorState &state = _args.state();
    auto *allocation = new ui::Dropdown(texts::taxAllocationLabel(_l10n));
    allocation->setObjectName(u"quoteFormTaxAllocation"_s);
    addTermsChoices(allocation,
        { { texts::useCompanyDefault(_l10n), QString() },
            { texts::taxAllocationProportional(_l10n), u"proportional"_s },
            { texts::taxAllocationLastInvoice(_l10n), u"last_invoice"_s } },
        state.taxAllocationStrategy);
    auto *format = new ui::Dropdown(texts::invoiceDisplayModeLabel(_l10n));
    format->setObjectName(u"quoteFormInvoiceFormat"_s);
    addTermsChoices(format,
        { { texts::useCompanyDefault(_l10n), QString() },
            { texts::invoiceDisplayModeSimple(_l10n), u"simple"_s },
            { texts::invoiceDisplayModeGrossWithCredit(_l10n), u"gross_with_credit"_s } },
        state.invoiceDisplayMode);
    _invoicePreview = new QuoteInvoicePreview(_l10n);
    // The preview is shown for one of the strategies only, so a new choice has to show or hide it,
    // and fill it when shown.
    connect(allocation, &ui::Dropdown::currentIndexChanged, this, [this, allocation](int) {
        _args.state().taxAllocationStrategy = chosenText(allocation);
        _args.onEdited();
        refreshInvoicePreview();
    });
    // No preview refresh here: the schedule is computed from the totals, the instalment count and
    // the deposit, and the display format is not among its inputs.
    connect(format, &ui::Dropdown::currentIndexChanged, this, [this, format](int) {
        _args.state().invoiceDisplayMode = chosenText(format);
        _args.onEdited();
    });
    auto *lastInvoice = new QWidget;
    auto *lastColumn = new QVBoxLayout(lastInvoice);
    lastColumn->setContentsMargins(0, ui::theme().spacing.lg, 0, 0);
    lastColumn->setSpacing(ui::theme().spacing.lg);
    lastColumn->addWidget(format);
    lastColumn->addWidget(_invoicePreview);
    // The format dropdown and the preview share this one container, so refreshInvoicePreview()
    // shows or hides them together.
    _invoiceFormat = lastInvoice;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(allocation);
    column->addWidget(lastInvoice);
    return box;
}

// Which fields the terms ask for; instalment terms share the total out again.
void QuoteFormTermsCard::termsChanged()
{
    // Runs after a change of the terms, the deposit, the instalment count, the frequency or the
    // start date. Sharing out again drops amounts edited by hand, so code that must keep them
    // calls refreshInstallments() instead.
    QuoteEditorState &state = _args.state();
    const bool installments = state.paymentTerms == u"installments"_s;
    _depositRow->setVisible(state.paymentTerms != u"cash"_s);
    // Follows the deposit flag alone. Cash terms need no test here, because choosing cash turns
    // the deposit switch off first.
    _depositFields->setVisible(state.depositRequired);
    _descriptionBox->setVisible(state.paymentTerms == u"custom"_s);
    _installmentFields->setVisible(installments);
    refreshInvoicePreview();
    if (installments)
        state.recalculateInstallments();
    // Runs for the other terms too, so the start date and the list are already current when the
    // block is shown again.
    refreshInstallments();
}

// Only displays what the state holds, without working anything out, which makes it the right call
// after a manual edit.
void QuoteFormTermsCard::refreshInstallments()
{
    const QuoteEditorState &state = _args.state();
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
    _startDate->setText(dates.formatDate(state.firstInstallmentDate));
    _installmentList->setInstallments(
        state.installmentPreviews, state.depositRequired, _args.money);
}

void QuoteFormTermsCard::refreshInvoicePreview()
{
    const QuoteEditorState &state = _args.state();
    // The strategy is optional, and an empty optional equals no text, so the company default hides
    // the format and the preview.
    const bool lastInvoice = state.taxAllocationStrategy == u"last_invoice"_s;
    _invoiceFormat->setVisible(lastInvoice);
    if (!lastInvoice)
        return;
    // Taken from the state rather than passed in, because termsChanged() and the allocation
    // handler have no totals at hand. The early return above saves this work while the preview is
    // hidden.
    const QuoteEditorTotals totals = state.totals();
    _invoicePreview->setSchedule(
        multiInvoiceSchedule(totals.subtotalAfterAllDiscounts, totals.tax, state.installmentsText,
            state.depositRequired, state.depositPercentageText),
        _args.money);
}

void QuoteFormTermsCard::pickFirstInstallmentDate()
{
    const QDate today = _args.today();
    QuoteEditorState &state = _args.state();
    auto *picker = new ui::DatePicker(
        { texts::startDate(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) },
        state.firstInstallmentDate.date(), this);
    picker->setObjectName(u"quoteFormInstallmentStartPicker"_s);
    picker->setRange(today, today.addDays(kStartDateDays));
    // The picker is opened without blocking and deletes itself once closed, so its date is read in
    // the finished handler and no pointer to it is kept.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::finished, this, [this, picker](int result) {
        if (result != QDialog::Accepted)
            return;
        // Fetched again because this runs after the function has returned, when its local
        // reference is gone.
        QuoteEditorState &current = _args.state();
        // Only the day changes and the time of day is kept: a start at 09:30 moved a week later is
        // still at 09:30.
        current.firstInstallmentDate
            = QDateTime(picker->selectedDate(), current.firstInstallmentDate.time());
        termsChanged();
    });
    picker->open();
}

void QuoteFormTermsCard::editInstallment(int number)
{
    QuoteEditorState &state = _args.state();
    // Found by number, so the lookup does not depend on the order of the list. A number that is no
    // longer there, for example after the count was lowered, does nothing.
    const auto found
        = std::find_if(state.installmentPreviews.cbegin(), state.installmentPreviews.cend(),
            [number](const InstallmentPreview &each) { return each.number == number; });
    if (found == state.installmentPreviews.cend())
        return;
    InstallmentEditDialog dialog(
        _l10n, *found, state.currency, _args.showMoney(), _args.today(), this);
    // exec() runs an event loop, during which the list could be replaced, so the iterator is not
    // used after this point; the number identifies the instalment instead.
    if (dialog.exec() != InstallmentEditDialog::kSaved)
        return;
    const InstallmentPreview edited = dialog.edited();
    // Works on the state's list in place, with the amount to be shared as the base. termsChanged()
    // must not follow: it would share everything out afresh and lose the edit just saved.
    rebalanceInstallments(
        state.installmentPreviews, number, edited.amount, edited.dueDate, state.installmentBase());
    refreshInstallments();
}

// The deposit percentage and the instalment count show their message under the field from the
// first edit on, and stop a save.
bool QuoteFormTermsCard::checkDepositPercentage()
{
    // Reads the state, so a handler has to store the new text or flag before calling this. The
    // error text is set on every call, which also clears an earlier message once the value is
    // acceptable.
    const QuoteEditorState &state = _args.state();
    _depositPercentage->setErrorText(
        depositPercentageError(state.depositPercentageText, state.depositRequired, _l10n));
    return !_depositPercentage->hasError();
}

bool QuoteFormTermsCard::checkInstallmentsCount()
{
    const QuoteEditorState &state = _args.state();
    // Whether instalment terms are chosen is passed along with the text, so the count can be
    // judged by whether it is in use; the field is hidden under the other terms.
    _installments->setErrorText(installmentsCountError(
        state.installmentsText, state.paymentTerms == u"installments"_s, _l10n));
    return !_installments->hasError();
}
