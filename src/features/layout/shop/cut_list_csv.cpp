/*
 * Turns a cut list into one CSV text: a header, a row per part, the purchase totals and, where
 * prices match, a cost table. The sections go into one shared list of rows in reading order, and
 * csvFile writes that list at the end. Lengths pass through cutLength and the header names the
 * unit, so both follow the current ShopUnits.
 */
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/csv_rows.h"
#include "features/layout/shop/cut_totals.h"
#include "features/layout/shop/shop_csv.h"
#include "l10n/texts/layout_export.h"

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// A material that matches none of the three names gets the carcass name, so a new material needs
// its own branch here.
QString materialName(const QString &material, const AppLocalizations &l10n)
{
    if (material == u"back"_s)
        return texts::cutMatBack(l10n);
    if (material == u"drawer"_s)
        return texts::cutMatDrawer(l10n);
    if (material == u"front"_s)
        return texts::cutMatFront(l10n);
    return texts::cutMatCarcass(l10n);
}

QString money(double amount)
{
    return QString::number(amount, 'f', 2);
}

CsvRow headerRow(const AppLocalizations &l10n, bool keepGrain)
{
    const QString unit = u" ("_s + (ShopUnits::current().metric ? u"mm"_s : u"in"_s) + u')';
    CsvRow row { texts::cutColBox(l10n), texts::cutColPart(l10n), texts::cutColQty(l10n),
        texts::cutColLength(l10n) + unit, texts::cutColWidth(l10n) + unit,
        texts::cutColThickness(l10n) + unit, texts::cutColMaterial(l10n), texts::cutColEdges(l10n),
        texts::cutColNote(l10n) };
    // The grain column comes last and depends on keepGrain; partRow must add its cell under the
    // same flag, or the columns no longer line up.
    if (keepGrain)
        row.append(texts::cutColGrain(l10n));
    return row;
}

CsvRow partRow(
    const CutPart &part, const CutStock &stock, const AppLocalizations &l10n, bool keepGrain)
{
    CsvRow row { csvText(part.label), csvText(part.part), QString::number(part.qty),
        cutLength(part.lengthIn), cutLength(part.widthIn),
        cutLength(stock.thicknessIn(part.material)), materialName(part.material, l10n),
        QString::number(part.banded), csvText(part.note.value_or(QString())) };
    // Materials other than front get an empty grain cell, which keeps the row as wide as the
    // header.
    if (keepGrain)
        row.append(part.material == u"front"_s ? texts::cutColLength(l10n) : QString());
    return row;
}

void appendCost(QList<CsvRow> &rows, const CutCost &cost, const AppLocalizations &l10n)
{
    rows.append(CsvRow {});
    rows.append({ texts::cutCostTitle(l10n, ShopUnits::current().currencyCode),
        texts::cutColQty(l10n), texts::cutCostUnit(l10n), texts::cutCostAmount(l10n) });
    for (const CutCostLine &line : cost.lines)
        rows.append(
            { csvText(line.total.label), line.total.shown, money(line.price), money(line.amount) });
    rows.append({ texts::cutCostTotal(l10n), QString(), QString(), money(cost.sum) });
}

} // namespace

QString cutListCsv(const QList<CutPart> &parts, const AppLocalizations &l10n,
    const QHash<QString, double> &prices, const CutStock &stock, const CutPrefs &prefs)
{
    QList<CsvRow> rows { headerRow(l10n, prefs.keepGrain) };
    for (const CutPart &part : parts)
        rows.append(partRow(part, stock, l10n, prefs.keepGrain));
    const QList<CutTotal> totals = cutListTotals(parts, l10n, stock, prefs);
    for (const CutTotal &total : totals) {
        // cutListTotals puts the carcass row first and returns it even at zero sheets, so one
        // blank row separates the parts from the totals.
        if (total.key == u"sheet_carcass"_s)
            rows.append(CsvRow {});
        rows.append({ csvText(total.label), total.shown });
    }
    const CutCost cost = cutListCost(totals, prices);
    // Without a single priced total the title, the column names and the sum are all left out.
    if (!cost.lines.isEmpty())
        appendCost(rows, cost, l10n);
    return csvFile(rows);
}

} // namespace layout
