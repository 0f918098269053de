/*
 * Builds one column of rows once, in the constructor, and from then on changes only their values
 * and visibility. Finished figures come in through refresh; nothing is calculated here. Edits go
 * the other way: a handler writes the change into the editor state and then calls its callback, so
 * the owner finds the new state when it reacts. The card holds no copy of that state and asks
 * `_args.state()` for it at each use.
 */
#include "presentation/features/quotes/quote_form/quote_form_totals_card.h"

#include "core/theme/fixed_colors.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/quotes/quote_form/quote_discount_color.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"
#include "presentation/features/quotes/quote_form/quote_form_helper_lines.h"
#include "presentation/features/quotes/quote_form/quote_tax_breakdown.h"
#include "presentation/features/quotes/quote_form/quote_total_box.h"
#include "presentation/features/quotes/quote_form/with_room.h"

#include "ui/buttons/switch.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kTotalsCardRadius = 16;

// Told while the company taxes line by line, in place of the quote's own tax rate.
QWidget *perItemTaxNotice(const AppLocalizations &l10n)
{
    const QColor tint(fixedcolors::kOrange500);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    // The icon takes its colour from the same tint that the alert gets below, so the two stay
    // matched only while both use `tint`.
    row->addWidget(new IconView(u"info"_s, 20, GlassAlert::foreground(tint)));
    auto *text = new QLabel(texts::perItemTax(l10n));
    text->setFont(ui::theme().font(ui::theme().text.bodySmall));
    row->addWidget(text, 1);
    auto *notice = new GlassAlert(content, tint);
    notice->setObjectName(u"quoteFormPerItemTax"_s);
    return notice;
}

} // namespace

// `args` is moved away before the body runs, so the body and the builders must read `_args`.
// `state` is already called during construction, for the tax rate's text and the installation
// switch, so the editor state has to exist before the card does. The figures stay unset until the
// first refresh.
QuoteFormTotalsCard::QuoteFormTotalsCard(const AppLocalizations &l10n, Args args, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _args(std::move(args))
{
    setObjectName(u"quoteFormTotalsCard"_s);
    setRadius(kTotalsCardRadius);
    setHeaderStrip(
        buildHeaderStrip(l10n), ui::withAlpha(ui::theme().colors.surfaceContainerHighest, 0.5));
    QVBoxLayout *column = contentLayout();
    // The room between rows comes from their wrappers and from explicit spacing. A hidden wrapper
    // takes its room with it, while a gap made by addSpacing stays even when the rows around it
    // are hidden.
    column->setSpacing(0);
    column->addWidget(buildTaxRateField(l10n));
    _perItemTax = withRoom(perItemTaxNotice(l10n), 0, 16);
    column->addWidget(_perItemTax);
    _subtotal = new PriceRow({ .label = texts::subtotal(l10n), .icon = u"list"_s });
    _subtotal->setObjectName(u"quoteFormSubtotal"_s);
    column->addWidget(_subtotal);
    _discount = new PriceRow({ .label = texts::discount(l10n),
        .valueColor = quoteDiscountColor(),
        .labelColor = quoteDiscountColor(),
        .icon = u"discount"_s });
    _discount->setObjectName(u"quoteFormDiscountRow"_s);
    column->addWidget(withRoom(_discount, 8, 0));
    column->addSpacing(ui::theme().spacing.sm);
    column->addWidget(buildInstallationRow(l10n));
    _tax = new PriceRow({ .label = texts::tax(l10n), .icon = u"receipt"_s });
    _tax->setObjectName(u"quoteFormTax"_s);
    column->addWidget(_tax);
    _taxBreakdown = new QuoteTaxBreakdown(l10n, [this](TaxCategory category, bool taxed) {
        _args.state().setCategoryTaxable(category, taxed);
        _args.onCategoryTaxed();
    });
    column->addWidget(_taxBreakdown);
    column->addSpacing(ui::theme().spacing.md);
    _total = new QuoteTotalBox(texts::total(l10n), u"quoteFormTotal"_s);
    column->addWidget(_total);
    // Has to follow buildInstallationRow, which creates the row and the switch that this call
    // sets.
    refreshInstallation();
}

// Leaves the installation switch and the text of the tax rate field alone: a change of the first
// needs refreshInstallation, and the second is only ever filled at construction, so a refresh
// while the user types does not disturb the field.
void QuoteFormTotalsCard::refresh(const QuoteEditorTotals &totals, const Money &money,
    const QString &discount, const QString &taxName)
{
    const QuoteEditorState &state = _args.state();
    // The quote's own tax rate only while the company does not tax line by line, the notice
    // only while it does; the discount's row only while there is a general discount.
    _taxRate->parentWidget()->setVisible(!state.taxesEnabled());
    _perItemTax->setVisible(state.taxesEnabled());
    // The lines after their own discounts, before the general one: the document's subtotal.
    _subtotal->setValue(money(totals.subtotalAfterItemDiscounts));
    _discount->setValue(discount);
    // The parent is the wrapper that holds the 8 above the row, so hiding it closes that gap too.
    // The test reads the number, not the `discount` text: 0 hides the row whatever the text says.
    _discount->parentWidget()->setVisible(totals.generalDiscount > 0);
    _taxBreakdown->refresh(state, money, taxName);
    _tax->setLabel(taxName);
    _tax->setValue(money(totals.tax));
    // The single tax line stands in when the breakdown is hidden, so the tax is not shown twice.
    // This must come after the breakdown's own refresh to follow its latest visibility. isHidden
    // tells whether the breakdown itself was hidden; isVisible would also be false while the whole
    // card is not on screen yet.
    _tax->setVisible(_taxBreakdown->isHidden());
    _total->setAmount(money(totals.total));
}

void QuoteFormTotalsCard::refreshInstallation()
{
    const QuoteEditorState &state = _args.state();
    _installationRow->setVisible(state.quoteHasInstallation());
    // Without the blocker, setChecked could emit toggled, and its handler would write to the state
    // and report an edit the user never made.
    const QSignalBlocker quiet(_includeInstallation);
    _includeInstallation->setChecked(state.includeInstallation());
}

// The strip across the top of the card.
QWidget *QuoteFormTotalsCard::buildHeaderStrip(const AppLocalizations &l10n)
{
    auto *strip = new QWidget;
    strip->setObjectName(u"quoteFormTotalsHeader"_s);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new IconView(u"calculate"_s, 20, ui::theme().colors.primary));
    // The ampersand shows as it is because the label has no buddy; with one, Qt would read it as a
    // shortcut mark.
    auto *title = new QLabel(texts::total(l10n) + u" & "_s + texts::tax(l10n));
    title->setObjectName(u"quoteFormTotalsTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    row->addWidget(title, 1);
    return strip;
}

QWidget *QuoteFormTotalsCard::buildTaxRateField(const AppLocalizations &l10n)
{
    _taxRate = new ui::TextField(texts::taxRate(l10n) + u" (%)"_s);
    _taxRate->setObjectName(u"quoteFormTaxRate"_s);
    _taxRate->setHelperText(texts::quoteTaxRateHelper(l10n));
    _taxRate->setHelperMaxLines(kQuoteFormHelperLines);
    _taxRate->setPrefixIcon(u"percent"_s);
    _taxRate->setFillColor(ui::theme().colors.surfaceContainerLowest);
    // Filled before textChanged is connected below, so the starting text does not count as an
    // edit.
    _taxRate->setText(_args.state().legacyTaxRateText);
    InputFormatterBinding::bind(
        _taxRate->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0, 100.0) });
    // The state keeps the text as typed, not a number, so an empty or half-typed rate is stored as
    // it stands.
    connect(_taxRate, &ui::TextField::textChanged, this, [this](const QString &text) {
        _args.state().legacyTaxRateText = text;
        _args.onTaxRateChanged();
    });
    // `_taxRate` stays the field itself while the column gets the wrapper; refresh reaches the
    // wrapper through parentWidget.
    return withRoom(_taxRate, 0, 20);
}

// Shown while the quote has installation lines, or had them taken out by the switch.
QWidget *QuoteFormTotalsCard::buildInstallationRow(const AppLocalizations &l10n)
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto *words = new QVBoxLayout;
    words->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(texts::includeInstallation(l10n));
    auto *subtitle = new QLabel(texts::includeInstallationDescription(l10n));
    subtitle->setWordWrap(true);
    subtitle->setFont(ui::theme().font(ui::theme().text.bodySmall));
    setTextColor(subtitle, ui::theme().colors.onSurfaceVariant);
    words->addWidget(title);
    words->addWidget(subtitle);
    row->addLayout(words, 1);
    _includeInstallation = new ui::Switch;
    _includeInstallation->setObjectName(u"quoteFormIncludeInstallation"_s);
    // The state changes first, since the owner's callback may read it to work out the new totals.
    connect(_includeInstallation, &ui::Switch::toggled, this, [this](bool checked) {
        _args.state().setIncludeInstallation(checked);
        _args.onInstallationToggled();
    });
    row->addWidget(_includeInstallation, 0, Qt::AlignVCenter);
    // Here the member is the wrapper, not its content, so refreshInstallation can hide the row and
    // its room directly.
    _installationRow = withRoom(content, 0, 8);
    _installationRow->setObjectName(u"quoteFormInstallationRow"_s);
    return _installationRow;
}
