/*
 * Edits a list of amounts and due days that must add up to a target before they can be saved. The
 * `_lines` list is the working state: amounts live in its text fields and days in the entries
 * themselves, and `rows()` reads both back. Adding, removing or re-dating a row changes `_lines`
 * and then calls `renderLines`, which rebuilds the row widgets and ends in `refreshStatus`. Typing
 * goes straight to `refreshStatus`, which compares the sum with the target and enables Save.
 */
#include "presentation/features/orders/order_page/order_plan_dialog.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/typed_amount.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPlanDialogWidth = 380;
// The most the list takes in height; longer plans scroll inside it, so the status and buttons stay
// in view.
constexpr int kPlanRowsHeight = 300;

} // namespace

// The base class is built first, so `rules.title` is read before `rules` is moved into its member.
OrderPlanDialog::OrderPlanDialog(PlanRowsRules rules, QList<PlanRow> rows, OrderPageFormats formats,
    QDate today, QWidget *parent)
    : ui::Dialog(rules.title, parent)
    , _rules(std::move(rules))
    , _formats(std::move(formats))
    , _today(today)
{
    setObjectName(u"orderPlanDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _status = styledLabel({}, ui::theme().text.bodyMedium);
    _status->setObjectName(u"orderPlanStatus"_s);
    _status->setWordWrap(true);
    contentLayout()->addWidget(_status);
    auto *list = new QWidget(this);
    _list = ui::column(list, ui::theme().spacing.sm);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    scroll->setMaximumHeight(kPlanRowsHeight);
    scroll->setMinimumWidth(kPlanDialogWidth);
    contentLayout()->addWidget(scroll);
    QHBoxLayout *tools = ui::row(nullptr, ui::theme().spacing.sm);
    _add = new ui::Button(texts::addInstallment(l10n), ui::Button::Variant::Text, this);
    _add->setObjectName(u"orderPlanAddRow"_s);
    _add->setIconName(u"add"_s);
    connect(_add, &ui::Button::clicked, this, &OrderPlanDialog::addRow);
    tools->addWidget(_add);
    if (_rules.offersEvenSpread) {
        auto *spread = new ui::Button(u"Redistribute"_s, ui::Button::Variant::Text, this);
        spread->setObjectName(u"orderPlanSpread"_s);
        spread->setIconName(u"balance"_s);
        connect(spread, &ui::Button::clicked, this, &OrderPlanDialog::spreadEvenly);
        tools->addWidget(spread);
    }
    tools->addStretch(1);
    contentLayout()->addLayout(tools);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    // The status label, the add button and this one must exist before the first `renderLines`,
    // which uses all three.
    _save = addAction(texts::save(l10n), ActionRole::Primary, QDialog::Accepted);
    _save->setObjectName(u"orderPlanSave"_s);
    // The fields are all created first and the rows rendered once, not once per row.
    for (const PlanRow &row : rows)
        appendLine(row.id, row.amount, row.due);
    renderLines();
}

void OrderPlanDialog::appendLine(std::optional<QString> id, double amount, QDate due)
{
    auto *field = new ui::TextField({}, this);
    field->setObjectName(u"orderPlanAmount"_s);
    // Set before the signal is connected and before the line is listed, so filling in a new field
    // does not trigger a status refresh.
    field->setText(QString::number(amount, 'f', 2));
    connect(field, &ui::TextField::textChanged, this, &OrderPlanDialog::refreshStatus);
    _lines << Line { std::move(id), field, due };
}

void OrderPlanDialog::addRow()
{
    // Guards direct calls as well as the button, which `renderLines` hides at the limit. A
    // `maxRows` of 0 or less means no limit.
    if (_rules.maxRows > 0 && _lines.size() >= _rules.maxRows)
        return;
    // Read before the new line is appended, so the next due day is worked out from the existing
    // rows only.
    const QList<PlanRow> current = rows();
    // The new row has no id, which tells it apart from rows given one at the start, and adds 0 to
    // the sum until an amount is typed.
    appendLine(std::nullopt, 0, nextRowDue(current, _today));
    renderLines();
}

void OrderPlanDialog::spreadEvenly()
{
    const QList<double> shares = evenShares(_rules.target, int(_lines.size()));
    for (qsizetype i = 0; i < _lines.size(); ++i)
        _lines.at(i).amount->setText(QString::number(shares.at(i), 'f', 2));
    // Brings the status up to date even if no field's text changed and so none reported a change.
    refreshStatus();
}

// Must run after every change to the number or order of lines, because the buttons made here hold
// a line's position. Moving the fields back to the dialog first keeps them, and what was typed in
// them, from being deleted with their old rows.
void OrderPlanDialog::renderLines()
{
    // The amount fields stay: only the rows around them are made again.
    for (const Line &line : _lines)
        line.amount->setParent(this);
    deleteLayoutItems(_list);
    // Delete buttons vanish from all rows once the minimum is reached: with `minRows` 2, three
    // rows have them and two do not.
    const bool removable = _lines.size() > _rules.minRows;
    for (qsizetype i = 0; i < _lines.size(); ++i) {
        auto *row = new QWidget;
        row->setObjectName(u"orderPlanRow"_s);
        QHBoxLayout *layout = ui::row(row, ui::theme().spacing.sm);
        // Numbering continues after the offset: with 2 instalments already paid, the first row
        // here reads #3.
        layout->addWidget(
            styledLabel(u"#%1"_s.arg(i + 1 + _rules.numberOffset), ui::theme().text.bodyMedium), 0,
            Qt::AlignVCenter);
        layout->addWidget(_lines.at(i).amount, 1);
        // Changing a widget's parent hides it in Qt, so a reused field has to be shown again
        // explicitly.
        _lines.at(i).amount->show();
        auto *date = new ui::Button(_formats.day(_lines.at(i).due), ui::Button::Variant::Text);
        date->setObjectName(u"orderPlanDue"_s);
        date->setIconName(u"calendar_today"_s);
        connect(date, &ui::Button::clicked, this, [this, i] { pickDate(i); });
        layout->addWidget(date);
        if (removable) {
            auto *remove = new ui::IconButton(u"delete_outline"_s);
            remove->setObjectName(u"orderPlanRemoveRow"_s);
            connect(remove, &ui::IconButton::clicked, this, [this, i] {
                // The line leaves the list before the rebuild, so its field is not moved back to
                // the dialog with the kept ones. Deletion is deferred to the event loop.
                _lines.takeAt(i).amount->deleteLater();
                renderLines();
            });
            layout->addWidget(remove);
        }
        _list->addWidget(row);
    }
    _add->setVisible(_rules.maxRows <= 0 || _lines.size() < _rules.maxRows);
    refreshStatus();
}

void OrderPlanDialog::pickDate(qsizetype index)
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QDate> picked = ui::DatePicker::pick(
        this, { _rules.title, texts::save(l10n), texts::cancel(l10n) }, _lines.at(index).due);
    // Cancelling the picker leaves the day and the rows as they were.
    if (!picked)
        return;
    _lines[index].due = *picked;
    renderLines();
}

// Works from `rows()`, so Save is judged on the same amounts that are read back afterwards.
void OrderPlanDialog::refreshStatus()
{
    const AppLocalizations l10n = pageTexts(this);
    double sum = 0;
    for (const PlanRow &row : rows())
        sum += row.amount;
    // Signed: against a target of 100, rows of 60 and 30 leave 10, while 60 and 50 leave -10, and
    // either way Save stays disabled.
    const double difference = _rules.target - sum;
    // The sum of binary fractions is rarely exact, so it is compared within the tolerance; the
    // limit itself no longer counts as balanced. An empty list never balances, even for a target
    // of 0.
    const bool balanced = !_lines.isEmpty() && std::abs(difference) < _rules.tolerance;
    // "Total" and "Balanced" read the same in every language.
    QString text = u"Total: "_s + _formats.shownAmount(_rules.target) + u"\n"_s;
    text += balanced ? u"Balanced"_s
                     : texts::remaining(l10n) + u": "_s + _formats.shownAmount(difference);
    _status->setText(text);
    setTextColor(_status,
        readableAccent(
            QColor::fromRgba(balanced ? fixedcolors::kGreen500 : fixedcolors::kOrange500)));
    _save->setEnabled(balanced);
}

QList<PlanRow> OrderPlanDialog::rows() const
{
    QList<PlanRow> rows;
    for (const Line &line : _lines) {
        const double amount = parseTypedAmount(line.amount->text()).value_or(0);
        // Unreadable text has already become 0, and a negative amount is raised to 0 too, so one
        // row cannot offset another's excess.
        rows << PlanRow { line.id, amount > 0 ? amount : 0, line.due };
    }
    return rows;
}
