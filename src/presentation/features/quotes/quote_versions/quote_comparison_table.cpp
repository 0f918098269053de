/*
 * Lays out a grid of labels in which column 0 names the row and each further column is one quote
 * version. The constructor first works out every version's breakdown, total and square footage
 * into lists that share the index of `versions`, then emits the rows from top to bottom through
 * addRow(). The label's object name, made of row and column, is the only link back to a cell:
 * addRow() writes it, and cellText() and cellColor() search by it, so the pattern must stay the
 * same in all three. The content is fixed at construction; another area or changed quotes need a
 * new table.
 */
#include "presentation/features/quotes/quote_versions/quote_comparison_table.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/features/quotes/quote_versions/quote_version_rules.h"

#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Only an exact 0 becomes a dash; a negative amount, such as tax 50 less discount 80, is still
// formatted as money.
QString moneyOrDash(const VersionMoney &money, double amount)
{
    return amount == 0 ? u"-"_s : money.format(amount);
}

} // namespace

QuoteComparisonTable::QuoteComparisonTable(const QList<Quote> &versions, const Quote &reference,
    const std::optional<QString> &areaId, const VersionMoney &money, bool metric, QWidget *parent)
    : QWidget(parent)
    , _grid(new QGridLayout(this))
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"quoteComparisonTable"_s);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setSpacing(0);
    _grid->setColumnMinimumWidth(0, kLabelWidth);
    const int count = int(versions.size());
    for (int c = 1; c <= count; ++c)
        _grid->setColumnMinimumWidth(c, kVersionWidth);
    // The width is the sum of the columns, so three versions give 220 + 3 * 130 = 610 pixels, and
    // the table cannot be squeezed by its container.
    setFixedWidth(kLabelWidth + kVersionWidth * count);

    // Stays -1 when the reference is not among the versions; the cells then get no comparison
    // colour.
    int referenceColumn = -1;
    QList<QMap<QString, double>> breakdowns;
    QList<double> totals;
    QList<double> sqFts;
    for (int i = 0; i < count; ++i) {
        const Quote &version = versions.at(i);
        if (referenceColumn < 0 && version.id == reference.id)
            referenceColumn = i;
        breakdowns.append(quoteBreakdown(version, areaId));
        totals.append(quoteTotalFor(version, areaId));
        sqFts.append(quoteSqFt(version, areaId));
    }

    QStringList titles;
    for (const Quote &version : versions)
        titles.append(quoteVersionTitle(version, u"-"_s));
    addRow(areaId ? texts::quote(l10n) : texts::allAreas(l10n), titles, true, true);

    for (const QString &group : kQuoteCostGroups) {
        // One version with an amount is enough to show the group. value() gives 0 for a missing
        // entry, so the other versions get a dash and the columns stay aligned.
        const bool shown = std::any_of(breakdowns.cbegin(), breakdowns.cend(),
            [&group](const QMap<QString, double> &each) { return each.value(group) != 0; });
        if (!shown)
            continue;
        QStringList cells;
        for (const QMap<QString, double> &each : std::as_const(breakdowns))
            cells.append(moneyOrDash(money, each.value(group)));
        addRow(bucketLabel(l10n, group), cells, false, false);
    }

    // Tax and discount belong to the quote and not to a line, so they cannot be split by area and
    // the row is left out for a single one. The test looks at each figure apart: tax 40 with
    // discount 40 still shows the row, with a dash.
    const bool taxesShown = !areaId
        && std::any_of(versions.cbegin(), versions.cend(),
            [](const Quote &each) { return each.tax != 0 || each.discountAmount != 0; });
    if (taxesShown) {
        QStringList cells;
        for (const Quote &version : versions)
            cells.append(moneyOrDash(money, version.tax - version.discountAmount));
        addRow(texts::taxes(l10n), cells, false, false);
    }

    const double referenceTotal = referenceColumn >= 0 ? totals.at(referenceColumn) : 0;
    const double referenceSqFt = referenceColumn >= 0 ? sqFts.at(referenceColumn) : 0;
    QStringList totalCells;
    QList<QColor> totalColors;
    QStringList sqFtCells;
    QStringList priceCells;
    QList<QColor> priceColors;
    for (int i = 0; i < count; ++i) {
        const bool isReference = i == referenceColumn;
        totalCells.append(money.format(totals.at(i)));
        totalColors.append(isReference || referenceColumn < 0
                ? QColor()
                : versionComparisonColor(totals.at(i), referenceTotal));
        sqFtCells.append(sqFts.at(i) == 0 ? u"-"_s : areaFigure(sqFts.at(i), metric, l10n));
        // Guards the division below: a version without material lines has no price per area and
        // shows a dash.
        const bool priced = sqFts.at(i) != 0;
        priceCells.append(
            priced ? money.format(pricePerArea(totals.at(i) / sqFts.at(i), metric)) : u"-"_s);
        // The price colour needs a real price on both sides. It compares the ratios before unit
        // conversion, so it does not depend on `metric`. A total of 6000 over 50 against a
        // reference of 5000 over 40 is 120 against 125: the total counts as higher, the price as
        // lower.
        const bool compared = priced && !isReference && referenceColumn >= 0 && referenceSqFt != 0;
        priceColors.append(compared
                ? versionComparisonColor(totals.at(i) / sqFts.at(i), referenceTotal / referenceSqFt)
                : QColor());
    }
    addRow(texts::total(l10n), totalCells, true, true, totalColors);
    const QString unit = areaUnit(metric, l10n);
    addRow(unit, sqFtCells, false, false);
    addRow(money.currency.symbol() + u"/"_s + unit, priceCells, true, false, priceColors);
}

// Appends one row at index _rows. `colors` is indexed by version, thus by column less 1;
// QList::value() returns an invalid colour past its end, so an empty list leaves the row in the
// default text colour.
void QuoteComparisonTable::addRow(const QString &label, const QStringList &cells, bool bold,
    bool shaded, const QList<QColor> &colors)
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.bodySmall);
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    const auto cell = [&](const QString &text, Qt::Alignment alignment, int column) {
        auto *label = new QLabel(text);
        label->setObjectName(u"comparisonCell_%1_%2"_s.arg(_rows).arg(column));
        label->setFont(font);
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs,
            ui::theme().spacing.sm, ui::theme().spacing.xs);
        const QColor color = column > 0 ? colors.value(column - 1) : QColor();
        // Kept as a property beside the style sheet so that cellColor() can read it back without
        // parsing the style.
        label->setProperty("comparisonColor", color);
        QString style;
        if (shaded)
            style += u"background: %1;"_s.arg(theme.colors.surfaceContainerHighest.name());
        if (color.isValid())
            style += u"color: %1;"_s.arg(color.name());
        if (!style.isEmpty())
            label->setStyleSheet(u"QLabel { %1 }"_s.arg(style));
        _grid->addWidget(label, _rows, column);
    };
    cell(label, Qt::AlignLeft, 0);
    for (int c = 0; c < int(cells.size()); ++c)
        cell(cells.at(c), Qt::AlignRight, c + 1);
    // Advances only after the last cell, since the lambda uses _rows for both the object name and
    // the grid position.
    ++_rows;
}

// A row or column outside the table finds no label and gives an empty string.
QString QuoteComparisonTable::cellText(int row, int column) const
{
    const auto *label = findChild<QLabel *>(u"comparisonCell_%1_%2"_s.arg(row).arg(column));
    return label ? label->text() : QString();
}

QColor QuoteComparisonTable::cellColor(int row, int column) const
{
    const auto *label = findChild<QLabel *>(u"comparisonCell_%1_%2"_s.arg(row).arg(column));
    return label ? label->property("comparisonColor").value<QColor>() : QColor();
}

int QuoteComparisonTable::rowCount() const
{
    return _rows;
}
