/*
 * Builds the widgets that edit one invoice line and the column headings that stand over them on a
 * wide form. The constructor makes the fields from the draft, places them in the wide or the
 * narrow layout and then fills in the total. From there each edit runs the same path: its handler
 * writes the draft through `_args.line()`, then `changed()` shows the new total and tells the
 * owner. Without money the price and the total are never made, so the code after that tests their
 * pointers. The wide row and the header share widths, stretches and order, and must be changed
 * together.
 */
#include "presentation/features/billing/invoice_editor/invoice_line_card.h"

#include "core/theme/fixed_colors.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_draft.h"

#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/dropdown.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoicelinecard {
namespace {

// Pixel widths of the fixed columns, used by the wide row and by the header alike so that headings
// stand over their fields.
constexpr int kQuantityWidth = 72;
constexpr int kPriceWidth = 120;
constexpr int kTaxableWidth = 48;
constexpr int kTotalWidth = 100;
constexpr int kRemoveWidth = 48;

// The value is what the draft stores as its tax category; the label is a function, so the name is
// looked up in the user's language when the dropdown is filled.
struct ItemType {
    const char16_t *value;
    QString (*label)(const AppLocalizations &);
};

// The order here is the order in the dropdown, and an entry's position doubles as its dropdown
// index. The value "discount" is also what the price check compares with.
const ItemType kItemTypes[] = {
    { u"material", texts::material },
    { u"labor", texts::labor },
    { u"fabrication", texts::fabrication },
    { u"installation", texts::installation },
    { u"delivery", texts::delivery },
    { u"product", texts::product },
    { u"discount", texts::discount },
    { u"other", texts::accountTypeOther },
};

// The taxable column is as wide as its heading in the user's language, 48 pixels at least.
int taxableWidth(const AppLocalizations &l10n)
{
    // The font must be the one `headerCell` uses, or the measured width would not fit the heading.
    // Rows and header both call this, so they arrive at the same width.
    const ui::Theme &theme = ui::theme();
    const QFontMetrics metrics(theme.font(theme.text.labelSmall.withWeight(600)));
    return std::max(
        kTaxableWidth, metrics.horizontalAdvance(texts::taxable(l10n)) + theme.spacing.sm);
}

QLabel *headerCell(const QString &text, Qt::Alignment alignment)
{
    // Callers give the horizontal alignment alone; the vertical centring is added here.
    QLabel *label = styledLabel(text, ui::theme().text.labelSmall.withWeight(600));
    keepMutedText(label);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace
} // namespace invoicelinecard

QString invoiceLineQuantityProblem(const QString &text, const AppLocalizations &l10n)
{
    if (text.isEmpty())
        return texts::required(l10n);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value > 0 ? QString() : texts::invalid(l10n);
}

QString invoiceLinePriceProblem(
    const QString &text, const QString &taxCategory, const AppLocalizations &l10n)
{
    if (text.isEmpty())
        return texts::required(l10n);
    // A discount line may hold a negative price, any other type may not; a price of zero passes
    // for every type.
    if (taxCategory != u"discount"_s
        && CurrencyInputFormatter::parse(text, CurrencyInputFormatter::kUnitPriceDecimals) < 0)
        return texts::invalid(l10n);
    return {};
}

// The index serves to name the widgets and does not find the line; the draft is reached through
// `args.line`. The fields must exist before a layout places them, and the total label before it is
// refreshed.
InvoiceLineCard::InvoiceLineCard(
    const AppLocalizations &l10n, int index, Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    const QString suffix = QString::number(index);
    setObjectName(u"invoiceLine"_s + suffix);
    buildFields(l10n, suffix);
    if (_args.wide)
        layOutWide(l10n);
    else
        layOutNarrow(l10n);
    refreshTotal();
}

void InvoiceLineCard::buildFields(const AppLocalizations &l10n, const QString &suffix)
{
    // This reference serves the initial filling. The handlers ask `_args.line()` again at each
    // edit, so they do not depend on it staying valid after the build.
    InvoiceLineDraft &line = _args.line();
    // The validators run long after this call returns, so they hold their own copy of the texts
    // instead of the caller's reference.
    const AppLocalizations copy = l10n;
    // On a wide form the column header names the fields, so their own labels stay empty; the
    // description gets a hint in place of its label.
    _description = new AppFormField({ .label = _args.wide ? QString() : texts::description(l10n),
        .validator = [copy](const QString &text) {
            return text.isEmpty() ? texts::pleaseEnterDescription(copy) : QString();
        } });
    _description->setObjectName(u"invoiceLineDescription"_s + suffix);
    if (_args.wide)
        _description->setHint(texts::description(l10n));
    // Each field is filled before its signal is connected. The other way round, loading a line
    // would write back into the draft and report a change nobody made.
    _description->setText(line.description);
    connect(_description, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().description = text;
        changed();
    });

    _type = new ui::Dropdown(_args.wide ? QString() : texts::itemType(l10n));
    _type->setObjectName(u"invoiceLineType"_s + suffix);
    for (const invoicelinecard::ItemType &type : invoicelinecard::kItemTypes) {
        _type->addItem(type.label(l10n), QString::fromUtf16(type.value));
        // The entry's distance from the start of the array is its index: "fabrication" is the
        // third entry and selects 2. A category missing from the array selects nothing here and
        // stays in the draft until another type is picked.
        if (line.taxCategory == QString::fromUtf16(type.value))
            _type->setCurrentIndex(int(&type - invoicelinecard::kItemTypes));
    }
    connect(_type, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        _args.line().taxCategory = _type->currentValue().toString();
        changed();
    });

    _quantity = new AppFormField({ .label = _args.wide ? QString() : texts::qty(l10n),
        .validator = [copy](const QString &text) { return invoiceLineQuantityProblem(text, copy); },
        .inputFormatters = { std::make_shared<NumericInputFormatter>(2, 0.0) },
        .inputHints = Qt::ImhFormattedNumbersOnly });
    _quantity->setObjectName(u"invoiceLineQuantity"_s + suffix);
    _quantity->setText(line.quantityText);
    connect(_quantity, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().quantityText = text;
        changed();
    });

    // With money hidden, `_price` and `_total` stay null, and the layouts, the validation and the
    // total's refresh all skip them.
    if (_args.showMoney) {
        _price = new AppFormField({ .label = _args.wide ? QString() : texts::price(l10n),
            .validator =
                [this, copy](const QString &text) {
                    // The category is read when the check runs, not when the field is made, so
                    // switching the type to or from a discount changes the rule for a price
                    // already typed.
                    return invoiceLinePriceProblem(text, _args.line().taxCategory, copy);
                },
            .inputHints = Qt::ImhFormattedNumbersOnly });
        _price->setObjectName(u"invoiceLinePrice"_s + suffix);
        _price->setPrefixText(_args.currencySymbol + u' ');
        // The price as the line holds it, every decimal of it: the cents-first filter would read
        // a sub-cent price's digits as cents.
        InputFormatterBinding::bind(_price->lineEdit(),
            { std::make_shared<CurrencyInputFormatter>(
                _args.currencyCode, true, CurrencyInputFormatter::kUnitPriceDecimals) })
            ->setTextAsIs(line.priceText);
        connect(_price, &ui::TextField::textChanged, this, [this](const QString &text) {
            _args.line().priceText = text;
            changed();
        });
        _total = styledLabel(QString(), ui::theme().text.bodyMedium.withWeight(700));
        _total->setObjectName(u"invoiceLineTotal"_s + suffix);
        _total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    _taxable = new ui::Checkbox;
    _taxable->setObjectName(u"invoiceLineTaxable"_s + suffix);
    _taxable->setToolTip(texts::taxable(l10n));
    _taxable->setCheckState(line.taxable ? Qt::Checked : Qt::Unchecked);
    connect(_taxable, &ui::Checkbox::checkStateChanged, this, [this](Qt::CheckState state) {
        _args.line().taxable = state == Qt::Checked;
        changed();
    });

    auto *remove = new ui::IconButton(u"delete_outline"_s);
    remove->setObjectName(u"invoiceLineRemove"_s + suffix);
    remove->setToolTip(texts::remove(l10n));
    remove->setContentColor(readableAccent(QColor(fixedcolors::kBrick)));
    // An empty callback counts as false and disables the button. The handler tests it again
    // because calling an empty `std::function` throws.
    remove->setEnabled(static_cast<bool>(_args.onRemove));
    connect(remove, &ui::IconButton::clicked, this, [this] {
        if (_args.onRemove)
            _args.onRemove();
    });
    // Kept as a plain widget, since the layouts need no more of it than its width and place.
    _remove = remove;
}

// The stretches of 4 and 2, the fixed widths and the extra gap before the taxable column repeat
// those of `invoiceLineItemsHeader`; a change on one side alone moves the fields out from under
// their headings.
void InvoiceLineCard::layOutWide(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    QHBoxLayout *row = ui::row(this, theme.spacing.sm, {});
    row->addWidget(_description, 4);
    row->addWidget(_type, 2);
    _quantity->setFixedWidth(invoicelinecard::kQuantityWidth);
    _quantity->lineEdit()->setAlignment(Qt::AlignRight);
    row->addWidget(_quantity);
    if (_price) {
        _price->setFixedWidth(invoicelinecard::kPriceWidth);
        _price->lineEdit()->setAlignment(Qt::AlignRight);
        row->addWidget(_price);
    }
    row->addSpacing(theme.spacing.xs);
    // The box sits in a holder as wide as the column, with equal stretches on both sides, so that
    // it stands under its centred heading.
    auto *taxable = new QWidget;
    taxable->setFixedWidth(invoicelinecard::taxableWidth(l10n));
    QHBoxLayout *centred = ui::row(taxable, 0, {});
    centred->addStretch();
    centred->addWidget(_taxable);
    centred->addStretch();
    row->addWidget(taxable);
    if (_total) {
        _total->setFixedWidth(invoicelinecard::kTotalWidth);
        row->addWidget(_total);
    }
    _remove->setFixedWidth(invoicelinecard::kRemoveWidth);
    row->addWidget(_remove);
}

void InvoiceLineCard::layOutNarrow(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.sm);
    column->addWidget(_description);
    // The item type has a row of its own: beside the amounts a phone leaves it too little room
    // for its longer names ("Manufacturer order").
    column->addWidget(_type);
    // Quantity and price share the row at 2 to 3; without a price the quantity has the row to
    // itself.
    auto *amounts = new QHBoxLayout;
    amounts->setSpacing(theme.spacing.sm);
    amounts->addWidget(_quantity, 2);
    if (_price)
        amounts->addWidget(_price, 3);
    column->addLayout(amounts);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(theme.spacing.sm);
    bottom->addWidget(_taxable);
    auto *label = new QLabel(texts::taxable(l10n));
    label->setObjectName(u"invoiceLineTaxableLabel"_s);
    // The label turns the box over as the box itself does.
    label->installEventFilter(this);
    label->setCursor(Qt::PointingHandCursor);
    bottom->addWidget(label);
    // The stretch pushes the total and the remove button to the right edge.
    bottom->addStretch(1);
    if (_total)
        bottom->addWidget(_total);
    bottom->addWidget(_remove);
    column->addLayout(bottom);
    // Set on the narrow form alone. On a wide one it stays null, and the event filter matches
    // nothing.
    _taxableLabel = label;
}

bool InvoiceLineCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _taxableLabel && event->type() == QEvent::MouseButtonRelease) {
        // Setting the state makes the box emit its own change signal, so the draft is written and
        // the change reported by the handler from `buildFields`; writing the draft here as well
        // would be double work.
        _taxable->setCheckState(
            _taxable->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool InvoiceLineCard::validate()
{
    bool valid = _description->validate();
    // The call stands left of `&&` so that it runs even when an earlier field has failed. With the
    // operands swapped, the first failure would keep the later fields from showing their messages.
    valid = _quantity->validate() && valid;
    if (_price)
        valid = _price->validate() && valid;
    return valid;
}

void InvoiceLineCard::refreshTotal()
{
    // The total comes from the draft, not from the fields' texts, so a handler has to write the
    // draft before this runs.
    if (_total)
        _total->setText(_args.money(_args.line().total()));
}

// The common end of every edit handler. `onChanged` is called untested, so the owner must supply
// it, as it must `line` and, when money is shown, `money`.
void InvoiceLineCard::changed()
{
    refreshTotal();
    _args.onChanged();
}

// `showMoney` must be the same as for the cards below, or the header has two columns more or fewer
// than the rows.
QWidget *invoiceLineItemsHeader(const AppLocalizations &l10n, bool showMoney)
{
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    header->setObjectName(u"invoiceLineItemsHeader"_s);
    QHBoxLayout *row = ui::row(header, theme.spacing.sm, {});
    row->addWidget(invoicelinecard::headerCell(texts::description(l10n), Qt::AlignLeft), 4);
    row->addWidget(invoicelinecard::headerCell(texts::itemType(l10n), Qt::AlignLeft), 2);
    const auto fixed = [row](QLabel *label, int width) {
        label->setFixedWidth(width);
        row->addWidget(label);
    };
    fixed(invoicelinecard::headerCell(texts::quantity(l10n), Qt::AlignRight),
        invoicelinecard::kQuantityWidth);
    if (showMoney)
        fixed(invoicelinecard::headerCell(texts::price(l10n), Qt::AlignRight),
            invoicelinecard::kPriceWidth);
    row->addSpacing(theme.spacing.xs);
    fixed(invoicelinecard::headerCell(texts::taxable(l10n), Qt::AlignHCenter),
        invoicelinecard::taxableWidth(l10n));
    if (showMoney)
        fixed(invoicelinecard::headerCell(texts::total(l10n), Qt::AlignRight),
            invoicelinecard::kTotalWidth);
    // An empty cell as wide as the remove button, so that the stretched headings get the same
    // share of the width as the fields below.
    auto *blank = new QWidget;
    blank->setFixedWidth(invoicelinecard::kRemoveWidth);
    row->addWidget(blank);
    return header;
}
