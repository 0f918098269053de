/*
 * Edits the discount kept in the quote editor's state and displays the amount it comes to. User
 * input goes from a field's signal into the state and then to the change callback. In the other
 * direction, showState() copies the state into the fields without any callback, and showDiscount()
 * takes an amount worked out by the caller, since this card does not calculate one. The kind in
 * the state also decides whether the value field shows and how it is marked.
 */
#include "presentation/features/quotes/quote_form/quote_discount_card.h"

#include "core/utils/numbers/app_currency.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/quotes/quote_form/quote_discount_color.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"
#include "presentation/features/quotes/quote_form/quote_two_up.h"

#include "ui/dropdown.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The position here is also the item's index in the type dropdown, so a new kind has to be added
// to both at the same place.
const QStringList kDiscountKinds { u"none"_s, u"percentage"_s, u"fixed"_s };

// The card's title after its icon, drawn in a small box of the icon's tint.
QWidget *discountHeading(const AppLocalizations &l10n)
{
    const QColor green = quoteDiscountColor();
    auto *heading = new QWidget;
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new GlassAlert(
        new IconView(u"discount"_s, 20, green), green, std::nullopt, QMargins(6, 6, 6, 6), 8));
    auto *label = new QLabel(texts::generalDiscount(l10n));
    label->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    row->addWidget(label, 1);
    return heading;
}

// Set close together on the lowest surface, as the card's two fields are.
void compactOnLowestSurface(ui::FieldFrame *field)
{
    field->setCompact(true);
    field->setFillColor(ui::theme().colors.surfaceContainerLowest);
}

} // namespace

QuoteDiscountCard::QuoteDiscountCard(const AppLocalizations &l10n,
    std::function<QuoteEditorState &()> state, std::function<void()> onChanged, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _state(std::move(state))
    , _onChanged(std::move(onChanged))
{
    setObjectName(u"quoteFormDiscountCard"_s);
    QVBoxLayout *column = contentLayout();
    column->setSpacing(0);
    column->addWidget(discountHeading(l10n));
    column->addSpacing(ui::theme().spacing.lg);
    // Both fields read the state while they are built, so the state callback has to work by now.
    // refreshValueField() comes last because it needs _value to exist.
    _type = buildTypeField(l10n);
    _value = buildValueField(l10n);
    column->addWidget(new QuoteTwoUp(_type, _value));
    column->addWidget(buildDiscountBox(l10n));
    refreshValueField();
}

void QuoteDiscountCard::showDiscount(const QString &amount, bool shown)
{
    _boxAmount->setText(amount);
    _box->setVisible(shown);
}

void QuoteDiscountCard::showState()
{
    const QuoteEditorState &state = _state();
    // Without the blockers, setting the fields would run their handlers, which write to the state
    // and call the change callback as if the user had typed. The blocked type handler would also
    // have refreshed the value field, so that is done by hand at the end.
    const QSignalBlocker blockType(_type);
    const QSignalBlocker blockValue(_value);
    // An unknown kind is not found and gives -1, which is raised to 0, so the dropdown shows
    // "none" as its selection.
    _type->setCurrentIndex(int(std::max<qsizetype>(kDiscountKinds.indexOf(state.discountType), 0)));
    _value->setText(state.discountValueText);
    refreshValueField();
}

ui::Dropdown *QuoteDiscountCard::buildTypeField(const AppLocalizations &l10n)
{
    auto *field = new ui::Dropdown(texts::discountType(l10n));
    field->setObjectName(u"quoteFormDiscountType"_s);
    field->setHelperText(texts::quoteDiscountHelper(l10n));
    field->setHelperMaxLines(2);
    compactOnLowestSurface(field);
    field->addItem(texts::noDiscount(l10n), kDiscountKinds.at(0));
    field->addItem(texts::percentage(l10n), kDiscountKinds.at(1));
    field->addItem(texts::fixedAmount(l10n), kDiscountKinds.at(2));
    // Selected before the signal is connected, so building the field does not report a change.
    field->setCurrentIndex(
        int(std::max<qsizetype>(kDiscountKinds.indexOf(_state().discountType), 0)));
    connect(field, &ui::Dropdown::currentIndexChanged, this, [this, field](int) {
        const QString kind = field->currentValue().toString();
        // The state is written first, because both calls after it read the new kind from there. An
        // empty dropdown value counts as "none".
        _state().discountType = kind.isEmpty() ? u"none"_s : kind;
        refreshValueField();
        _onChanged();
    });
    return field;
}

ui::TextField *QuoteDiscountCard::buildValueField(const AppLocalizations &l10n)
{
    auto *field = new ui::TextField(texts::discountValue(l10n));
    field->setObjectName(u"quoteFormDiscount"_s);
    compactOnLowestSurface(field);
    // Filled before the change handler is connected, so the first text is not taken for an edit.
    field->setText(_state().discountValueText);
    InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0) });
    connect(field, &ui::TextField::textChanged, this, [this](const QString &text) {
        // The text is stored as typed, not as a number, so a half-written value survives
        // showState() unchanged.
        _state().discountValueText = text;
        _onChanged();
    });
    return field;
}

// The discount the whole quote gets, in green; shown while there is one.
QWidget *QuoteDiscountCard::buildDiscountBox(const AppLocalizations &l10n)
{
    const QColor green = quoteDiscountColor();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(texts::discount(l10n));
    label->setFont(ui::theme().font(ui::theme().text.bodyMedium));
    setTextColor(label, green);
    row->addWidget(label, 1);
    // Stays without text until showDiscount() fills it.
    _boxAmount = new QLabel;
    _boxAmount->setObjectName(u"quoteFormDiscountBoxAmount"_s);
    _boxAmount->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(700)));
    setTextColor(_boxAmount, green);
    row->addWidget(_boxAmount);
    // The outer widget holds the gap above the green box as its own top margin, so hiding _box
    // removes the gap along with the box.
    _box = new QWidget;
    _box->setObjectName(u"quoteFormDiscountBox"_s);
    auto *spaced = new QVBoxLayout(_box);
    spaced->setContentsMargins(0, ui::theme().spacing.md, 0, 0);
    spaced->addWidget(new GlassAlert(content, green, std::nullopt, QMargins(12, 12, 12, 12), 8));
    return _box;
}

// The value field shows only with a discount type, its text kept while hidden, marked with the
// currency for an amount and with "%" for a percentage.
void QuoteDiscountCard::refreshValueField()
{
    const QuoteEditorState &state = _state();
    const QString &kind = state.discountType;
    _value->setVisible(kind != u"none"_s);
    // Prefix and suffix are both set on each call, and cleared where they do not apply, so
    // switching from a fixed amount to a percentage leaves no currency symbol behind. The symbol
    // follows the state's currency only when this runs, so after a currency change showState() has
    // to be called.
    _value->setPrefixText(
        kind == u"fixed"_s ? AppCurrency::fromCode(state.currency).symbol() + u' ' : QString());
    _value->setSuffixText(kind == u"percentage"_s ? u"%"_s : QString());
}
