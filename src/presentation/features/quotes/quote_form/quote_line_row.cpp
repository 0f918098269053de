/*
 * Builds the card of one quote line and carries edits between its fields and the editor's line,
 * which it fetches through `_args.line()` for each event instead of keeping a reference. Building
 * goes in three steps: the build methods create the widgets, arrange() lays out the amounts and
 * the tax block, and refreshTax() fills in the computed figures. An edit writes its text or flag
 * into the line first and calls `onChanged` last, so the editor recounts from the new value. The
 * area and the tax category are handed to the editor's callbacks instead. A resize across the
 * width limit runs arrange() again on the same widgets, so typed text and focus targets are not
 * recreated.
 */
#include "presentation/features/quotes/quote_form/quote_line_row.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/app_currency.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/quotes/quote_form/area_picker_sheet.h"
#include "presentation/features/quotes/quote_form/quote_editor_line.h"
#include "presentation/features/quotes/quote_form/quote_line_fields.h"
#include "presentation/features/quotes/quote_form/quote_line_types.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/painting.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLineCardPadding = 16;
constexpr qreal kLineCardRadius = 12;

// What a choice's frame and arrow take beside its text, with room for the input padding of
// every theme.
constexpr int kChoiceChrome = 100;

// The order is the order of the dropdown's entries: buildUnitChoice() selects by a key's position
// here, so the entries must be added from this list and in this order.
const QStringList kUnits { u"sqft"_s, u"linear_ft"_s, u"each"_s, u"hour"_s, u"flat"_s };

// A choice no narrower than its longest entry needs in the field's font: "Por Metro Quadrado"
// is read whole.
void keepChoicesWhole(ui::Dropdown *choice)
{
    // Measured from the entries present now, so this must run after the choice is filled. A
    // longest entry of 140 pixels gives a minimum width of 240.
    const ui::Theme &theme = ui::theme();
    const QFontMetrics metrics(theme.font(theme.text.bodyLarge));
    const QComboBox *combo = choice->comboBox();
    int longest = 0;
    for (int i = 0; i < combo->count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(combo->itemText(i)));
    choice->setMinimumWidth(longest + kChoiceChrome);
}

// The help text of a field on a wide card, cut after two lines.
void setWideHelper(ui::FieldFrame *field, const QString &text)
{
    field->setHelperText(text);
    field->setHelperMaxLines(2);
}

} // namespace

QuoteLineRow::QuoteLineRow(const AppLocalizations &l10n, int index, Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    // The index ends up in the object names of the card and its fields, which tells the rows of
    // one editor apart.
    setObjectName(u"quoteLineCard"_s + QString::number(index));
    build(l10n, QString::number(index));
}

void QuoteLineRow::build(const AppLocalizations &l10n, const QString &suffix)
{
    QuoteEditorLine &line = _args.line();
    const ui::Theme &theme = ui::theme();
    // Three cases: a line without a type gets a faint outline, a type with a colour gets that
    // colour, and a type without one gets the theme's primary. The colour is fixed here, when the
    // card is built.
    _border = line.typeText.isEmpty()
        ? ui::withAlpha(theme.colors.outline, 0.2)
        : ui::withAlpha(
            quoteLineTypeLook(line.typeText, l10n).color.value_or(theme.colors.primary), 0.3);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        kLineCardPadding, kLineCardPadding, kLineCardPadding, kLineCardPadding);
    column->setSpacing(0);
    ui::IconButton *remove = nullptr;
    // Created without a parent, because its place depends on the line: the layout of the header or
    // of the area row takes it over below. It stays null when the line can't be removed, and both
    // builders accept that.
    if (_args.removable) {
        remove = new ui::IconButton(u"close"_s);
        remove->setObjectName(u"quoteLineRemove"_s + suffix);
        remove->setToolTip(texts::remove(l10n));
        remove->setContentColor(readableAccent(QColor(fixedcolors::kRed500)));
        connect(remove, &ui::IconButton::clicked, this, [this] { _args.onRemove(); });
    }
    if (!line.typeText.isEmpty()) {
        column->addWidget(buildHeader(l10n, remove));
        column->addSpacing(ui::theme().spacing.sm);
        // The header has taken the button. Without this reset the area row would add the same
        // widget to its own layout and pull it out of the header.
        remove = nullptr;
    }
    column->addWidget(buildAreaRow(l10n, suffix, remove));
    column->addSpacing(ui::theme().spacing.md);
    // The check for a blank description runs long after this call, so its lambda holds its own
    // copy and not the reference passed in.
    const AppLocalizations copy = l10n;
    _name = AppFormField::name(
        texts::description(l10n), [copy] { return texts::required(copy); }, {}, {});
    _name->setObjectName(u"quoteLineName"_s + suffix);
    _name->setCompact(true);
    setWideHelper(_name, texts::quoteLineItemDescHelper(l10n));
    // Set before the signal is connected, so filling the field does not count as an edit and does
    // not call `onChanged` while the editor is still building rows.
    _name->setText(line.nameText);
    connect(_name, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().nameText = text;
        _args.onChanged();
    });
    column->addWidget(_name);
    column->addSpacing(ui::theme().spacing.lg);
    buildAmounts(l10n, suffix);
    column->addWidget(_amounts);
    if (_args.taxesEnabled) {
        column->addSpacing(ui::theme().spacing.md);
        column->addWidget(buildTaxBlock(l10n, suffix));
    }
    // The wide arrangement must be made here: `_narrow` starts false, and resizeEvent() acts only
    // on a change, so a card that is wide from the start would otherwise never get its layouts. It
    // needs every amount and tax widget to exist already.
    arrange(false);
    refreshTax();
}

// The type's icon in a tinted square, its name in its colour, and the remove button.
QWidget *QuoteLineRow::buildHeader(const AppLocalizations &l10n, QWidget *remove)
{
    // A type not in the table still gets a header, with the type text itself as its name and the
    // primary colour in place of its own.
    const QuoteLineTypeLook look = quoteLineTypeLook(_args.line().typeText, l10n);
    const QColor color = readableAccent(look.color.value_or(ui::theme().colors.primary));
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new GlassAlert(
        new IconView(look.icon, 22, color), color, std::nullopt, QMargins(9, 9, 9, 9), 8));
    QLabel *name = styledLabel(look.name, ui::theme().text.titleSmall.withWeight(600));
    name->setObjectName(u"quoteLineType"_s);
    // Read on the theme in force, which the user may change with the editor open.
    if (look.color)
        keepAccentText(name, *look.color);
    else
        keepTextColor(name, [] { return readableAccent(ui::theme().colors.primary); });
    row->addWidget(name, 1);
    if (remove)
        row->addWidget(remove);
    return header;
}

// The area button across the row; the remove button at its end when there is no type header.
QWidget *QuoteLineRow::buildAreaRow(
    const AppLocalizations &l10n, const QString &suffix, QWidget *remove)
{
    const std::optional<QString> &area = _args.line().areaName;
    // An area that is missing or only spaces leaves the button with the general "area" text, so it
    // is never blank.
    const QString name = area.value_or(QString()).trimmed();
    auto *button
        = new ui::Button(name.isEmpty() ? texts::area(l10n) : name, ui::Button::Variant::Outlined);
    button->setObjectName(u"quoteLineArea"_s + suffix);
    button->setIconName(u"dashboard"_s);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const ui::Theme &theme = ui::theme();
    button->setContentColor(area ? theme.colors.primary : theme.colors.onSurfaceVariant);
    connect(button, &ui::Button::clicked, this, &QuoteLineRow::pickArea);
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.sm);
    line->addWidget(button, 1);
    if (remove)
        line->addWidget(remove);
    return row;
}

// Creates the amount fields as children of `_amounts` but gives them no layout. The parent owns
// them, which lets arrange() delete and replace the layout without losing a field.
void QuoteLineRow::buildAmounts(const AppLocalizations &l10n, const QString &suffix)
{
    _amounts = new QWidget;
    // The wide row must not hold the card at its width: the card turns narrow below it.
    _amounts->setMinimumWidth(1);
    // A metric shop types runs in metres.
    _qtyHelper = _args.metric ? texts::quoteLineItemQtyHelperMetric(l10n)
                              : texts::quoteLineItemQtyHelper(l10n);
    _priceHelper = _args.metric ? texts::quoteLineItemPriceHelperMetric(l10n)
                                : texts::quoteLineItemPriceHelper(l10n);
    _qty = new ui::TextField(texts::quantity(l10n));
    _qty->setObjectName(u"quoteLineQty"_s + suffix);
    _qty->setParent(_amounts);
    _qty->setPrefixIcon(u"tag"_s);
    _qty->setText(_args.line().qtyText);
    // The decimals match what quoteLineFieldTexts() writes: up to three for a converted metric
    // quantity, two for one shown as stored. With two for metric users, a shown 2.125 could not be
    // typed again.
    InputFormatterBinding::bind(
        _qty->lineEdit(), { std::make_shared<NumericInputFormatter>(_args.metric ? 3 : 2, 0.0) });
    connect(_qty, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.line().qtyText = text;
        // The row's own total and tax are brought up to date before the editor is told.
        refreshTax();
        _args.onChanged();
    });
    _unit = buildUnitChoice(l10n, suffix);
    _unit->setParent(_amounts);
    // With money hidden there is no price field at all and `_price` stays null, so code that uses
    // it must test it first, as arrange() does.
    if (_args.showMoney) {
        _price = new ui::TextField(texts::unitPrice(l10n));
        _price->setObjectName(u"quoteLinePrice"_s + suffix);
        _price->setParent(_amounts);
        _price->setPrefixText(AppCurrency::fromCode(_args.currency).symbol() + u' ');
        // The price as the line holds it, every decimal of it: the cents-first filter would read
        // a sub-cent price's digits as cents.
        InputFormatterBinding::bind(_price->lineEdit(),
            { std::make_shared<CurrencyInputFormatter>(
                _args.currency, false, CurrencyInputFormatter::kUnitPriceDecimals) })
            ->setTextAsIs(_args.line().unitPriceText);
        // The lock stops typing only. The price is still shown, and it still counts in the line's
        // total.
        if (!_args.line().editablePriceOnQuote) {
            _price->lineEdit()->setReadOnly(true);
            _price->setSuffixIcon(u"lock"_s);
        }
        connect(_price, &ui::TextField::textChanged, this, [this](const QString &text) {
            _args.line().unitPriceText = text;
            refreshTax();
            _args.onChanged();
        });
    }
    _totalBox = buildTotalBox(l10n, suffix);
    _totalBox->setParent(_amounts);
}

ui::Dropdown *QuoteLineRow::buildUnitChoice(const AppLocalizations &l10n, const QString &suffix)
{
    auto *unit = new ui::Dropdown(texts::priceItemUnit(l10n));
    unit->setObjectName(u"quoteLineUnit"_s + suffix);
    for (const QString &key : kUnits)
        unit->addItem(quoteLineUnitLabel(key, l10n, _args.metric), key);
    // A key outside the list gives -1, which is raised to 0, so the first entry is shown. "each"
    // gives 2. The selection is made before the signal is connected; otherwise building the row
    // would already rewrite the line's texts.
    unit->setCurrentIndex(
        int(std::max<qsizetype>(kUnits.indexOf(_args.line().effectiveUnit()), 0)));
    keepChoicesWhole(unit);
    connect(unit, &ui::Dropdown::currentIndexChanged, this, [this, unit](int) {
        QuoteEditorLine &line = _args.line();
        // The stored figures must be read before the unit changes, because a metric user's text is
        // converted by the factor of the unit it was typed in: 10 under "sqft" stands for 107.639,
        // but under "each" for 10. They are then written out again for the new unit.
        const auto stored = line.stored(_args.metric);
        line.unit = unit->currentValue().toString();
        line.show(_args.currency, _args.metric, stored.first, stored.second);
        _args.onChanged();
    });
    return unit;
}

// Quantity times unit price, before the line's discount, on a light primary box.
QWidget *QuoteLineRow::buildTotalBox(const AppLocalizations &l10n, const QString &suffix)
{
    const ui::Theme &theme = ui::theme();
    auto *box = new QFrame;
    const QString name = u"quoteLineTotalBox"_s + suffix;
    box->setObjectName(name);
    // The selector names this one frame, so the labels inside don't get a border and background of
    // their own. The colours are written with their alpha, which a plain #RRGGBB name would drop.
    box->setStyleSheet(u"#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }"_s.arg(
        name, ui::withAlpha(theme.colors.primaryContainer, 0.3).name(QColor::HexArgb),
        ui::withAlpha(theme.colors.primary, 0.3).name(QColor::HexArgb)));
    // Both labels get the box as parent at once, since the box has no layout until arrange() makes
    // one. The amount stays empty until refreshTax().
    _totalLabel = styledLabel(texts::total(l10n), theme.text.labelSmall);
    _totalLabel->setParent(box);
    keepMutedText(_totalLabel);
    _total = styledLabel({}, theme.text.titleMedium.withWeight(700));
    _total->setObjectName(u"quoteLineTotal"_s + suffix);
    _total->setParent(box);
    setTextColor(_total, readableAccent(theme.colors.primary));
    return box;
}

// The category with its icon, the taxed switch, and the rate and tax while the line is taxed.
QWidget *QuoteLineRow::buildTaxBlock(const AppLocalizations &l10n, const QString &suffix)
{
    const ui::Theme &theme = ui::theme();
    _taxBlock = new QFrame;
    const QString name = u"quoteLineTaxBlock"_s + suffix;
    _taxBlock->setObjectName(name);
    _taxBlock->setStyleSheet(
        u"#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }"_s.arg(name,
            theme.colors.surface.name(QColor::HexArgb),
            ui::withAlpha(theme.colors.outline, 0.2).name(QColor::HexArgb)));
    _category = new ui::Dropdown(texts::taxCategory(l10n));
    _category->setObjectName(u"quoteLineTaxCategory"_s + suffix);
    _category->setParent(_taxBlock);
    _category->setCompact(true);
    // Entries are added in the order of the enum from 0 up to `other`, so an entry's index is the
    // category's number. The signal below and refreshTax() both rely on this; a category numbered
    // after `other` would not be offered.
    for (int c = 0; c <= int(TaxCategory::other); ++c)
        _category->addItem(taxCategoryLabel(TaxCategory(c), l10n), c);
    keepChoicesWhole(_category);
    // The category is not written into the line here. Its number goes to the editor, and
    // refreshTax() shows what the line holds afterwards.
    connect(_category, &ui::Dropdown::currentIndexChanged, this,
        [this](int c) { _args.onTaxCategoryChanged(c); });
    // The switch and the badge sit in a widget with a layout of its own, so arrange() moves them
    // as one piece and leaves their row as it is.
    _taxed = new QWidget(_taxBlock);
    auto *row = new QHBoxLayout(_taxed);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new QLabel(texts::taxable(l10n)));
    row->addSpacing(ui::theme().spacing.sm);
    _taxable = new ui::Switch;
    _taxable->setObjectName(u"quoteLineTaxable"_s + suffix);
    connect(_taxable, &ui::Switch::toggled, this, [this](bool checked) {
        _args.line().isTaxable = checked;
        // Cleared only when the switch reports a change. refreshTax() sets the switch with its
        // signals blocked, so merely showing a line leaves `rateKept` alone.
        _args.line().rateKept = false;
        refreshTax();
        _args.onChanged();
    });
    row->addWidget(_taxable);
    row->addSpacing(ui::theme().spacing.md);
    row->addWidget(buildTaxBadge(suffix));
    row->addStretch(1);
    return _taxBlock;
}

// The rate in orange and, while there is one, the line's tax.
QWidget *QuoteLineRow::buildTaxBadge(const QString &suffix)
{
    const ui::Theme &theme = ui::theme();
    const QColor orange(fixedcolors::kOrange500);
    auto *badge = new QWidget;
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    badgeRow->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    badgeRow->addWidget(new IconView(u"receipt"_s, 16, GlassAlert::foreground(orange)));
    // The rate and the tax are separate labels because the tax can be hidden while the rate stays.
    // Both are empty until refreshTax() fills them.
    _taxRate = styledLabel({}, theme.text.labelLarge.withWeight(700));
    _taxRate->setObjectName(u"quoteLineTaxRate"_s + suffix);
    badgeRow->addWidget(_taxRate);
    badgeRow->addSpacing(ui::theme().spacing.xxs);
    _tax = styledLabel({}, theme.text.labelLarge);
    _tax->setObjectName(u"quoteLineTax"_s + suffix);
    badgeRow->addWidget(_tax);
    _taxBadge = new GlassAlert(badge, orange, std::nullopt, QMargins(8, 4, 8, 4), 8);
    _taxBadge->setObjectName(u"quoteLineTaxBadge"_s + suffix);
    return _taxBadge;
}

// Narrow: quantity and unit, the price, then the total across, and the tax category above the
// taxed switch. Wide: each in one row, with the help texts.
void QuoteLineRow::arrange(bool narrow)
{
    // Recorded first, as resizeEvent() compares against it to decide whether to call again.
    _narrow = narrow;
    if (_taxBlock) {
        // A widget takes a new layout only once its old one is gone, so each is deleted before its
        // successor is created. The widgets belong to the container and survive. On the first call
        // there is no layout yet, and deleting null does nothing.
        delete _taxBlock->layout();
        QBoxLayout *tax = narrow ? static_cast<QBoxLayout *>(new QVBoxLayout(_taxBlock))
                                 : new QHBoxLayout(_taxBlock);
        tax->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
            ui::theme().spacing.md, ui::theme().spacing.md);
        tax->setSpacing(ui::theme().spacing.md);
        tax->addWidget(_category, narrow ? 0 : 2);
        tax->addWidget(_taxed, narrow ? 0 : 3);
    }
    delete _amounts->layout();
    delete _totalBox->layout();
    // Help texts are shown on wide cards only, so they are taken away or put back on each change;
    // the full texts are kept in `_qtyHelper` and `_priceHelper`.
    _qty->setHelperText(narrow ? QString() : _qtyHelper);
    _qty->setHelperMaxLines(2);
    _unit->setHelperText(narrow ? QString() : u" "_s);
    if (_price)
        setWideHelper(_price, narrow ? QString() : _priceHelper);
    QBoxLayout *total = narrow ? static_cast<QBoxLayout *>(new QHBoxLayout(_totalBox))
                               : new QVBoxLayout(_totalBox);
    total->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.sm);
    total->setSpacing(ui::theme().spacing.xxs);
    // On a narrow card the label takes all the spare width, which pushes the amount to the right
    // end of the line. On a wide one the two stand one above the other.
    total->addWidget(_totalLabel, narrow ? 1 : 0);
    total->addWidget(_total);
    // Made anew on each call: it becomes a child of the amounts layout and is deleted with it next
    // time.
    auto *qtyUnit = new QHBoxLayout;
    qtyUnit->setSpacing(ui::theme().spacing.sm);
    qtyUnit->addWidget(_qty, 3, Qt::AlignTop);
    qtyUnit->addWidget(_unit, 2, Qt::AlignTop);
    QBoxLayout *amounts
        = narrow ? static_cast<QBoxLayout *>(new QVBoxLayout(_amounts)) : new QHBoxLayout(_amounts);
    amounts->setContentsMargins(0, 0, 0, 0);
    amounts->setSpacing(ui::theme().spacing.md);
    // On a wide card the stretches share the width 2:1:1 between quantity with unit, price and
    // total, or 2:1 when the price is hidden. Top alignment keeps the boxes level although their
    // help texts differ in height.
    amounts->addLayout(qtyUnit, 2);
    if (_price)
        amounts->addWidget(_price, 1, narrow ? Qt::Alignment() : Qt::AlignTop);
    amounts->addWidget(_totalBox, 1, narrow ? Qt::Alignment() : Qt::AlignTop);
}

// Copies from the line to the widgets and never calls `onChanged`, so the editor can call it while
// handling a change without starting another round. The typed texts are left untouched.
void QuoteLineRow::refreshTax()
{
    const QuoteEditorLine &line = _args.line();
    // Rounded by the figures rule, as the subtotal adds it: formatted unrounded, a line of half a
    // cent showed the cent below.
    const double total = documentfigures::roundedToCents(line.baseAmount());
    _total->setText(_args.showMoney ? _args.money(total) : u"***"_s);
    // The tax widgets are created together or not at all, so this one test covers the whole block.
    if (!_category)
        return;
    // Without the blockers, showing the line's values would look like the user's own choice: the
    // editor would be told of a new category and the switch would clear `rateKept`. They lift
    // themselves when the method returns.
    const QSignalBlocker blockCategory(_category);
    const QSignalBlocker blockTaxable(_taxable);
    _category->setCurrentIndex(int(line.taxCategory));
    _category->setPrefixIcon(taxCategoryIcon(line.taxCategory));
    _taxable->setChecked(line.isTaxable);
    // The badge needs both a taxed line and a rate above zero. At 18 percent with a tax of 0 it
    // shows the rate alone, as the tax label is hidden separately.
    _taxBadge->setVisible(line.isTaxable && line.taxRate > 0);
    // In the decimals of the page's language: "18,00%" in Portuguese.
    _taxRate->setText(
        QLocale(pageTexts(this).languageCode()).toString(line.taxRate, 'f', 2) + u'%');
    const double tax = line.taxAmount();
    _tax->setVisible(tax > 0);
    _tax->setText(u"+"_s + (_args.showMoney ? _args.money(tax) : u"***"_s));
}

bool QuoteLineRow::validate()
{
    // Only the description can fail. An unreadable quantity is no error, since
    // quoteLineStoredValues() reads it as 1.
    return _name->validate();
}

void QuoteLineRow::pickArea()
{
    // Two kinds of "none" must be kept apart: no choice at all leaves the line as it is, while a
    // choice whose area is empty takes the line out of its area. The button's text is set in
    // buildAreaRow() and doesn't change here.
    const std::optional<AreaChoice> choice
        = AreaPickerSheet::pick(this, _args.areas, _args.line().areaName);
    if (choice)
        _args.onAreaChosen(choice->area);
}

void QuoteLineRow::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that the one-pixel border, drawn centred on the path, lies fully
    // inside the widget: on a 400 pixel card it runs from 0.5 to 399.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillPath(ui::roundedPath(box, kLineCardRadius), theme.colors.surfaceContainerLow);
    painter.setPen(QPen(_border, 1));
    painter.drawPath(ui::roundedPath(box, kLineCardRadius));
}

void QuoteLineRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The padding on both sides is taken off first: with 16 on each side, a card of 451 pixels has
    // 419 for its content and is narrow, one of 452 is wide. Rearranging only on a change spares
    // rebuilding the layouts at every step of a resize.
    const bool narrow = width() - 2 * kLineCardPadding < kWideFrom;
    if (narrow != _narrow)
        arrange(narrow);
}
