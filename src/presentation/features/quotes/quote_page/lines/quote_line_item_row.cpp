/*
 * Builds one quote line as a row of child widgets, all made in the constructor. The line's type
 * chooses between two layouts: an area without items, or an ordinary line with its chip, name,
 * price, total and tax. The row keeps copies of the line and its options and never rebuilds
 * itself, so a changed line or width setting needs a new row.
 */
#include "presentation/features/quotes/quote_page/lines/quote_line_item_row.h"

#include "data/models/quotes/quote_figures_of.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/quotes/pdf/quote_area_grouping.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_amount.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *quoteRowMutedLine(const QString &text)
{
    auto *label = new QLabel(text);
    keepMutedText(label);
    return label;
}

} // namespace

QLabel *quoteAreaUnitsPill(const QString &text)
{
    // Both colours are passed as functions that read the theme when called, so they are not fixed
    // at the moment the pill is made.
    auto *pill = new PillLabel(
        [] {
            QColor tint = ui::theme().colors.primary;
            tint.setAlphaF(0.12);
            return tint;
        },
        [] { return ui::theme().colors.primary; });
    pill->setObjectName(u"quoteAreaUnits"_s);
    pill->setText(text);
    return pill;
}

QuoteLineItemRow::QuoteLineItemRow(
    const QuoteLineItem &line, QuoteLineRowOptions options, QWidget *parent)
    : QWidget(parent)
    , _line(line)
    , _options(std::move(options))
{
    setObjectName(u"quoteLineItemRow"_s);
    // A line without a type compares unequal here and is built as an ordinary line.
    if (_line.type == u"area_empty"_s)
        buildEmptyArea();
    else
        buildLine();
}

QString QuoteLineItemRow::shownName() const
{
    // A cabinet's label is made from the whole line and wins over the name given in the options,
    // under an area header too.
    if (_line.type == u"cabinet"_s)
        return cabinetLineLabel(_line);
    return _options.displayName.value_or(_line.name);
}

QWidget *QuoteLineItemRow::typeChip()
{
    // Gives null for a missing or empty type, so the caller must test the result before placing
    // it.
    if (!_line.type || _line.type->isEmpty())
        return nullptr;
    auto *chip = new StatusBadge(
        { .label = quoteLineTypeLabel(pageTexts(this), *_line.type), .size = BadgeSize::small },
        this);
    chip->setObjectName(u"quoteLineType"_s);
    return chip;
}

void QuoteLineItemRow::buildEmptyArea()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *name = new QLabel(_options.displayName.value_or(_line.name));
    keepAccentText(name, ui::theme().colors.primary);
    // The stretch gives the name the spare width, which pushes the pill and the note to the right
    // edge.
    row->addWidget(name, 1);
    // The count is shown here because groupQuoteLines gives an empty area no header that could
    // carry it.
    if (_line.areaUnits > 1)
        row->addWidget(quoteAreaUnitsPill(quoteAreaUnitsText(l10n, _line.areaUnits)));
    auto *none = quoteRowMutedLine(texts::noItemsToShow(l10n));
    // The label's own font is copied, so that only the slant changes.
    QFont italic = none->font();
    italic.setItalic(true);
    none->setFont(italic);
    row->addWidget(none);
}

void QuoteLineItemRow::buildLine()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    column->setSpacing(ui::theme().spacing.xs);
    // Made inside the row, so that none of them is placed again when the layouts take them.
    auto *name = new WrappedTextLabel(shownName(), this);
    name->setObjectName(u"quoteLineName"_s);
    // The money function is called only when money is shown, here and for the total and tax below.
    // A row without money can therefore leave it empty, while calling an empty one would throw.
    QWidget *price = _options.showMoney
        ? new QuoteLineAmount(quoteLinePriceText(l10n, _line,
                                  { .metric = _options.metric,
                                      .decimalPoint = _options.decimalPoint,
                                      .money = _options.money }),
            QuoteLineAmount::Look::Muted, this)
        : nullptr;
    QWidget *total = nullptr;
    if (_options.showMoney) {
        total = new QuoteLineAmount(
            _options.money(quoteLineTotalOf(_line)), QuoteLineAmount::Look::Total, this);
        total->setObjectName(u"quoteLineTotal"_s);
    }
    QWidget *chip = typeChip();
    auto *main = new QHBoxLayout;
    main->setSpacing(ui::theme().spacing.sm);
    // A narrow page puts the chip and price on a second line under the name, with the total at the
    // top beside the name's first line. Otherwise everything shares one line and the name takes
    // the spare width.
    if (_options.narrow) {
        auto *left = new QVBoxLayout;
        left->addWidget(name);
        // With neither a type nor a price there is no second line at all.
        if (chip || price) {
            auto *details = new QHBoxLayout;
            if (chip)
                details->addWidget(chip);
            if (price)
                details->addWidget(price);
            // Keeps the chip and price together at the left.
            details->addStretch(1);
            left->addLayout(details);
        }
        main->addLayout(left, 1);
        if (total)
            main->addWidget(total, 0, Qt::AlignTop);
    } else {
        if (chip)
            main->addWidget(chip);
        main->addWidget(name, 1);
        if (price)
            main->addWidget(price);
        if (total)
            main->addWidget(total);
    }
    column->addLayout(main);
    // Empty when money is hidden, when the line is not taxable or when its tax is zero or less;
    // the row then ends with the main line.
    const QString tax
        = _options.showMoney ? quoteLineTaxText(l10n, _line, _options.money) : QString();
    if (tax.isEmpty())
        return;
    auto *taxRow = new QHBoxLayout;
    taxRow->addWidget(new IconView(u"receipt"_s, 14, ui::theme().colors.outline));
    auto *taxText = new QLabel(tax);
    taxText->setObjectName(u"quoteLineTax"_s);
    keepMutedText(taxText);
    taxRow->addWidget(taxText, 1);
    column->addLayout(taxRow);
}
