/*
 * Lets the user redistribute the unpaid part of a payment plan over instalments without changing
 * its total. The rows list is the working state: it holds ids, due dates and sums already paid,
 * while each amount lives in its text field and is parsed when needed. Adding, removing or
 * redating a row changes that list and then rebuilds the widgets around the fields, which ends by
 * recomputing the remaining sum. Save is enabled only while that sum is practically zero. It sends
 * the rows to the caller's coroutine, and the dialog closes on success or stays open with a
 * reason.
 */
#include "presentation/features/billing/invoice_page/invoice_plan_editor.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kEditorWidth = 400;
constexpr int kRowsHeight = 320;

// Instalments are due on a day, so the time of day is dropped here, and the save sends a plain
// date.
QDate planDayOf(const DateTime &value)
{
    return value.toQDateTime().date();
}

} // namespace

// The order matters: refreshRemaining uses the remaining label and the Save button without a null
// test, so both are made before renderRows runs at the end. The caller's formats are held as a
// copy, so turning money on below does not reach the caller.
InvoicePlanEditor::InvoicePlanEditor(const PaymentPlan &plan, QString currency,
    InvoicePageFormats formats, QDate today, Save save, QWidget *parent)
    : ui::Dialog(texts::editPaymentPlan(pageTexts(parent)), parent)
    , _currency(std::move(currency))
    , _formats(std::move(formats))
    , _today(today)
    , _saveRows(std::move(save))
{
    setObjectName(u"invoicePlanEditor"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The editor's money is always shown: the amounts are what it edits.
    _formats.showMoney = true;
    auto *rows = new QWidget(this);
    _list = ui::column(rows, ui::theme().spacing.sm);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(rows);
    scroll->setMaximumHeight(kRowsHeight);
    scroll->setMinimumWidth(kEditorWidth);
    contentLayout()->addWidget(scroll);
    auto *add = new ui::Button(texts::addInstallment(l10n), ui::Button::Variant::Text, this);
    add->setObjectName(u"invoicePlanAddRow"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, &InvoicePlanEditor::addRow);
    contentLayout()->addWidget(add, 0, Qt::AlignLeft);
    contentLayout()->addWidget(new ui::Divider(Qt::Horizontal, this));
    _remaining = invoiceText({}, ui::theme().text.bodyMedium, "invoicePlanRemaining");
    contentLayout()->addWidget(_remaining);
    _refusal = invoiceText({}, ui::theme().text.bodyMedium, "invoicePlanRefusal");
    _refusal->setWordWrap(true);
    keepAccentText(_refusal, invoiceRed());
    _refusal->hide();
    contentLayout()->addWidget(_refusal);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    // Unlike Cancel, Save is given no dialog result; accept() is called by saveRows once the save
    // has succeeded.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"invoicePlanSave"_s);
    connect(_save, &ui::Button::clicked, this, &InvoicePlanEditor::saveRows);
    // The remaining line's colour says whether the rows balance, in the theme shown.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &InvoicePlanEditor::refreshRemaining);
    // Paid instalments get no row and are not sent on saving. The others add their full amount to
    // the target, even when paid in part: four of 250 with one paid give three rows and a target
    // of 750.
    for (const Installment &installment : plan.installments) {
        if (installment.status == InstallmentStatus::Paid)
            continue;
        _target += installment.amount;
        appendRow(installment.id, installment.amount, planDayOf(installment.dueDate),
            installment.paidAmount);
    }
    renderRows();
}

// Adds to the list only; the field is not in the layout until the caller runs renderRows. A row
// without an id is a new instalment.
void InvoicePlanEditor::appendRow(std::optional<QString> id, double amount, QDate due, double paid)
{
    auto *field = new ui::TextField({}, this);
    field->setObjectName(u"invoicePlanAmount"_s);
    // Written and read as the user's language writes money, whatever the invoice's currency.
    InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<CurrencyInputFormatter>(_currency) });
    field->setText(CurrencyInputFormatter::format(_currency, amount));
    // Connected after the first text is set, so filling the rows does not trigger a recount for
    // each one.
    connect(field, &ui::TextField::textChanged, this, &InvoicePlanEditor::refreshRemaining);
    _rows << Row { std::move(id), field, due, paid };
}

void InvoicePlanEditor::addRow()
{
    // Follows the last row in list order, which need not have the latest date since dates can be
    // edited freely. The new row starts at amount 0.
    const QDate last = _rows.isEmpty() ? _today : _rows.last().due;
    appendRow(std::nullopt, 0, nextInstallmentDueDate(last), 0);
    renderRows();
}

// Rebuilds all rows after the list or a date has changed. The buttons capture their row's index,
// so they are right only until the list changes, and a change to it must be followed by this call.
void InvoicePlanEditor::renderRows()
{
    // The amount fields stay: only the rows around them are made again.
    for (const Row &row : _rows)
        row.amount->setParent(this);
    // The loop above moved the amount fields back to the dialog; left inside the old rows they
    // would be deleted here together with the typed text, and the list would hold dangling
    // pointers.
    deleteLayoutItems(_list);
    const AppLocalizations l10n = pageTexts(this);
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        auto *line = new QWidget;
        line->setObjectName(u"invoicePlanRow"_s);
        auto *fields = new QWidget;
        QHBoxLayout *layout = ui::row(fields, ui::theme().spacing.sm);
        layout->addWidget(invoiceText(u"#%1"_s.arg(i + 1), ui::theme().text.bodyMedium));
        layout->addWidget(_rows.at(i).amount, 1);
        // Changing a widget's parent hides it, so a field put back into a row must be shown again.
        _rows.at(i).amount->show();
        // The formatter takes a DateTime, so the day goes through its ISO text, such as
        // "2026-03-05"; text that does not parse falls back to a default DateTime.
        auto *date = new ui::Button(
            _formats.date(
                DateTime::parse(_rows.at(i).due.toString(Qt::ISODate)).value_or(DateTime())),
            ui::Button::Variant::Text);
        date->setObjectName(u"invoicePlanDue"_s);
        connect(date, &ui::Button::clicked, this, [this, i] { pickDate(i); });
        layout->addWidget(date);
        auto *remove = new ui::IconButton(u"delete_outline"_s);
        remove->setObjectName(u"invoicePlanRemoveRow"_s);
        // Disabled on the last remaining row, so removing can never empty the list.
        remove->setEnabled(_rows.size() >= 2);
        // The field belongs to the dialog's list rather than to the line, so it is deleted
        // explicitly; the rebuild then renumbers the rows and gives their buttons new indexes.
        connect(remove, &ui::IconButton::clicked, this, [this, i] {
            _rows.takeAt(i).amount->deleteLater();
            renderRows();
        });
        layout->addWidget(remove);
        QVBoxLayout *stack = ui::column(line, ui::theme().spacing.xs, { fields });
        // Amounts below half a hundredth count as nothing paid. The line shows the user how low
        // the amount may go.
        if (_rows.at(i).paid >= 0.005)
            stack->addWidget(
                invoiceText(texts::planRowPaid(l10n, _formats.amount(_rows.at(i).paid, _currency)),
                    ui::theme().text.bodySmall, "invoicePlanRowPaid"));
        _list->addWidget(line);
    }
    // Run after each rebuild, because a removed row takes its amount out of the sum without any
    // text having changed.
    refreshRemaining();
}

void InvoicePlanEditor::pickDate(qsizetype index)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::DatePicker picker({ texts::editPaymentPlan(l10n), texts::save(l10n), texts::cancel(l10n) },
        _rows.at(index).due, this);
    picker.setRange(QDate(2020, 1, 1), QDate(2035, 1, 1));
    // exec() blocks until the picker closes; leaving it without accepting keeps the old date and
    // rebuilds nothing.
    if (picker.exec() != QDialog::Accepted)
        return;
    _rows[index].due = picker.selectedDate();
    renderRows();
}

// Runs on each keystroke, after each rebuild and on a theme change, and sets the label's text, its
// colour and the Save button together so that they cannot disagree.
void InvoicePlanEditor::refreshRemaining()
{
    QList<double> amounts;
    for (const Row &row : _rows)
        amounts << CurrencyInputFormatter::parse(row.amount->text());
    const double remaining = planRemaining(_target, amounts);
    // Doubles seldom match exactly, so a difference of 0.005 either way still balances while 0.02
    // blocks Save.
    const bool balanced = std::abs(remaining) < 0.01;
    _remaining->setText(
        texts::remainingToAllocate(pageTexts(this), _formats.amount(remaining, _currency)));
    setTextColor(_remaining, readableAccent(balanced ? invoiceGreen() : invoiceRed()));
    _save->setEnabled(balanced);
}

void InvoicePlanEditor::saveRows()
{
    // The button is not disabled while the save runs, so this flag stops a second click from
    // sending the rows twice. Both callbacks clear it, and after a failure the user can try again.
    if (_saving)
        return;
    _saving = true;
    _refusal->hide();
    // The rows are turned into JSON now, before the save starts, so typing during the wait does
    // not alter what is sent.
    runAction(this,
        [save = _saveRows, rows = installments()]() -> QCoro::Task<void> { co_await save(rows); },
        { .done =
                [this] {
                    _saving = false;
                    accept();
                },
            .failed =
                [this](std::exception_ptr failure) {
                    _saving = false;
                    showRefusal(failure);
                } });
}

// The backend refuses a row asked below what was paid on it; the row is named so that the user
// can mend what they typed.
void InvoicePlanEditor::showRefusal(const std::exception_ptr &failure)
{
    const AppLocalizations l10n = pageTexts(this);
    QString reason = friendlyErrorMessage(failure);
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        const Row &row = _rows.at(i);
        // With 100 already paid, 80 is below 99.995 and names the row, while 100 itself passes;
        // the 0.005 absorbs rounding. The first such row replaces the general message, and without
        // one the failure's own text stays.
        if (CurrencyInputFormatter::parse(row.amount->text()) < row.paid - 0.005) {
            reason = texts::planRowBelowPaid(
                l10n, QString::number(i + 1), _formats.amount(row.paid, _currency));
            break;
        }
    }
    _refusal->setText(reason);
    _refusal->show();
}

// Lists the rows in the order shown. An existing instalment carries its id and an added one has no
// such key; a removed one is simply absent from the array.
Json InvoicePlanEditor::installments() const
{
    Json rows = Json::array();
    for (const Row &row : _rows) {
        // Each inner pair starts with a string, so nlohmann reads the braces as an object with two
        // keys rather than as an array.
        Json item { { "amount", CurrencyInputFormatter::parse(row.amount->text()) },
            { "due_date", row.due.toString(Qt::ISODate).toStdString() } };
        if (row.id)
            item["id"] = row.id->toStdString();
        rows.push_back(item);
    }
    return rows;
}
