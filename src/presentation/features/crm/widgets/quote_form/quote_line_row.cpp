/*
 * Builds the inputs of one quote line and ties them to the editor's line. A handler asks
 * `_args.line()` anew and writes the change there; most then call `onChanged`, while the tax
 * category, the area and removal go to callbacks of their own and leave the work to the owner.
 * Fields are filled before their signals are connected, so building a row reports no edit. A tax
 * change made by the owner comes back through refreshTax(), which has to stay silent for the same
 * reason.
 */
#include "presentation/features/crm/widgets/quote_form/quote_line_row.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/features/crm/quote_form/quote_editor_line.h"
#include "presentation/features/crm/quote_form/quote_line_fields.h"
#include "presentation/features/crm/widgets/quote_form/area_picker_sheet.h"

#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNumberWidth = 96;
constexpr int kChoiceWidth = 150;
// What a choice's frame and arrows take beside its text, with room for the input padding of
// every theme.
constexpr int kChoiceChrome = 100;

// Lines hold these keys and not positions, so the order on screen can change without touching
// them, save that the first entry stands in for an unknown key.
const QStringList kUnits { u"sqft"_s, u"linear_ft"_s, u"each"_s, u"hour"_s, u"flat"_s };
const QStringList kDiscountKinds { u"none"_s, u"percentage"_s, u"fixed"_s };

QString discountKindLabel(const QString &kind, const AppLocalizations &l10n)
{
    if (kind == u"percentage"_s)
        return texts::percentage(l10n);
    if (kind == u"fixed"_s)
        return texts::fixedAmount(l10n);
    // An unknown kind reads as none, in step with the choice, which falls back to its first entry.
    return texts::none(l10n);
}

ui::TextField *lineNumberField(const QString &label, const QString &value, const QString &name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setText(value);
    field->setFixedWidth(kNumberWidth);
    return field;
}

// A choice as wide as its longest entry needs in the field's font, and no narrower than the
// others: "Por Metro Quadrado" is read whole.
void fitChoiceWidth(ui::Dropdown *choice)
{
    const ui::Theme &theme = ui::theme();
    const QFontMetrics metrics(theme.font(theme.text.bodyLarge));
    const QComboBox *combo = choice->comboBox();
    int longest = 0;
    for (int i = 0; i < combo->count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(combo->itemText(i)));
    // Needs the entries already added. A longest text of 40 gives 140 and so the minimum of 150;
    // one of 90 gives 190.
    choice->setFixedWidth(std::max(kChoiceWidth, longest + kChoiceChrome));
}

} // namespace

QuoteLineRow::QuoteLineRow(const AppLocalizations &l10n, int index, Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    build(l10n, index);
}

ui::Dropdown *QuoteLineRow::unitChoice(const AppLocalizations &l10n)
{
    auto *unit = new ui::Dropdown(texts::priceItemUnit(l10n));
    for (const QString &key : kUnits)
        unit->addItem(quoteLineUnitLabel(key, l10n, _args.metric), key);
    // indexOf() gives -1 for a unit that is not in the list; index 0, sqft, is selected then.
    unit->setCurrentIndex(
        int(std::max<qsizetype>(kUnits.indexOf(_args.line().effectiveUnit()), 0)));
    fitChoiceWidth(unit);
    connect(unit, &ui::Dropdown::currentIndexChanged, this, [this, unit](int) {
        QuoteEditorLine &line = _args.line();
        // Taken while the line still has its old unit and shown again once it has the new one.
        // Reading it after the assignment would pair the old texts with the new unit.
        const auto stored = line.stored(_args.metric);
        line.unit = unit->currentValue().toString();
        line.show(_args.currency, _args.metric, stored.first, stored.second);
        _args.onChanged();
    });
    return unit;
}

ui::Button *QuoteLineRow::areaButton(const AppLocalizations &l10n, const QString &suffix)
{
    const std::optional<QString> &area = _args.line().areaName;
    const QString name = area.value_or(QString()).trimmed();
    auto *button
        = new ui::Button(name.isEmpty() ? texts::area(l10n) : name, ui::Button::Variant::Outlined);
    button->setObjectName(u"quoteLineArea"_s + suffix);
    button->setIconName(u"dashboard"_s);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const ui::Theme &theme = ui::theme();
    // The colour goes by whether an area is set, the text by whether its name holds more than
    // blanks.
    button->setContentColor(area ? theme.colors.primary : theme.colors.onSurfaceVariant);
    connect(button, &ui::Button::clicked, this, &QuoteLineRow::pickArea);
    return button;
}

void QuoteLineRow::pickArea()
{
    // There are two levels of none: no choice at all leaves the line as it is, while a choice
    // whose area is none is passed on and takes the line out of its area.
    const std::optional<AreaChoice> choice
        = AreaPickerSheet::pick(this, _args.areas, _args.line().areaName);
    if (choice)
        _args.onAreaChosen(choice->area);
}

void QuoteLineRow::build(const AppLocalizations &l10n, int index)
{
    // Keeps the object names of the rows apart: index 2 gives quoteLineQty2.
    const QString suffix = QString::number(index);
    // Only for filling the fields below. The handlers ask for the line again when they run, so
    // they hold no reference that could go stale.
    QuoteEditorLine &line = _args.line();
    // The message may be asked for long after this call, when the reference passed in can be gone,
    // so the closure holds its own copy.
    const AppLocalizations copy = l10n;
    _name = AppFormField::name(
        texts::description(l10n), [copy] { return texts::required(copy); }, {}, {});
    _name->setObjectName(u"quoteLineName"_s + suffix);
    _name->setText(line.nameText);
    connect(_name, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().nameText = text;
        _args.onChanged();
    });

    auto *qty = lineNumberField(texts::qty(l10n), line.qtyText, u"quoteLineQty"_s + suffix);
    connect(qty, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().qtyText = text;
        _args.onChanged();
    });
    auto *price
        = lineNumberField(texts::unitPrice(l10n), line.unitPriceText, u"quoteLinePrice"_s + suffix);
    InputFormatterBinding::bind(
        price->lineEdit(), { std::make_shared<CurrencyInputFormatter>(_args.currency) });
    connect(price, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().unitPriceText = text;
        _args.onChanged();
    });

    auto *discountKind = new ui::Dropdown(texts::discount(l10n));
    discountKind->setObjectName(u"quoteLineDiscountType"_s + suffix);
    for (const QString &kind : kDiscountKinds)
        discountKind->addItem(discountKindLabel(kind, l10n), kind);
    discountKind->setCurrentIndex(
        int(std::max<qsizetype>(kDiscountKinds.indexOf(line.discountType), 0)));
    fitChoiceWidth(discountKind);
    connect(discountKind, &ui::Dropdown::currentIndexChanged, this, [this, discountKind](int) {
        _args.line().discountType = discountKind->currentValue().toString();
        _args.onChanged();
    });
    auto *discount = lineNumberField(
        texts::discount(l10n), line.discountValueText, u"quoteLineDiscount"_s + suffix);
    connect(discount, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().discountValueText = text;
        _args.onChanged();
    });

    auto *category = new ui::Dropdown(texts::tax(l10n));
    category->setObjectName(u"quoteLineTaxCategory"_s + suffix);
    // Entries are added in enum order from 0 to `other`, so an entry's index is its category's
    // value. The selection below and the index handed to `onTaxCategoryChanged` both rest on that;
    // a new category has to come before `other`.
    for (int c = 0; c <= int(TaxCategory::other); ++c)
        category->addItem(taxCategoryLabel(TaxCategory(c), l10n), c);
    category->setCurrentIndex(int(line.taxCategory));
    fitChoiceWidth(category);
    // Leaves the line untouched, unlike the fields around it: the owner has to set the category,
    // and to call refreshTax() if the rate or the flag changes with it.
    connect(category, &ui::Dropdown::currentIndexChanged, this,
        [this](int c) { _args.onTaxCategoryChanged(c); });
    _taxRate
        = lineNumberField(u"%"_s, QString::number(line.taxRate), u"quoteLineTaxRate"_s + suffix);
    connect(_taxRate, &ui::TextField::textChanged, this, [this](const QString &text) {
        bool ok = false;
        // Text that is no number counts as 0, the empty field included; "8.25" gives 8.25.
        const double rate = text.toDouble(&ok);
        _args.line().taxRate = ok ? rate : 0;
        _args.onChanged();
    });
    _taxable = new ui::Checkbox(texts::taxable(l10n));
    _taxable->setObjectName(u"quoteLineTaxable"_s + suffix);
    _taxable->setChecked(line.isTaxable);
    connect(_taxable, &ui::Checkbox::toggled, this, [this](bool checked) {
        _args.line().isTaxable = checked;
        _args.onChanged();
    });

    auto *remove = new ui::IconButton(u"delete_outline"_s);
    remove->setObjectName(u"quoteLineRemove"_s + suffix);
    // Read once, when the row is built, so a change in whether the line can go needs a new row.
    remove->setEnabled(_args.removable);
    connect(remove, &ui::IconButton::clicked, this, [this] { _args.onRemove(); });

    // The description with the remove button on top; the figures below wrap onto further rows
    // on a narrow window instead of running past its edge.
    const int gap = ui::theme().spacing.sm;
    auto *first = new QHBoxLayout;
    first->setSpacing(gap);
    first->addWidget(_name, 1);
    first->addWidget(remove);
    auto *figures = new QWidget;
    auto *flow = new ui::FlowLayout(figures, gap);
    flow->setContentsMargins(0, 0, 0, 0);
    // The fields have no parent until now; the layout hands them to `figures`, which deletes them
    // along with the row.
    for (QWidget *field : std::initializer_list<QWidget *> {
             qty, unitChoice(l10n), price, discountKind, discount, category, _taxRate, _taxable })
        flow->addWidget(field);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    layout->addWidget(areaButton(l10n, suffix));
    layout->addLayout(first);
    layout->addWidget(figures);
}

void QuoteLineRow::refreshTax()
{
    const QuoteEditorLine &line = _args.line();
    // Without the blockers both setters would run the edit handlers, writing the line back to
    // itself and calling `onChanged` as if the user had typed. They last until the end of the
    // method.
    const QSignalBlocker blockRate(_taxRate);
    const QSignalBlocker blockTaxable(_taxable);
    _taxRate->setText(QString::number(line.taxRate));
    _taxable->setChecked(line.isTaxable);
}

bool QuoteLineRow::validate()
{
    // Only the description is checked; the figures are not.
    return _name->validate();
}
