/*
 * Groups the fronts of a cut list by kind and written size and puts them out as a CSV order with
 * quantities, hinge counts for doors and the cabinets they belong to. doorOrderCsv takes doors,
 * drawer fronts and false fronts in turn. Group rows go straight into the output, while the totals
 * are gathered aside to follow them after a blank row.
 */
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/csv_rows.h"
#include "features/layout/shop/cut_totals.h"
#include "features/layout/shop/shop_csv.h"
#include "l10n/texts/layout_export.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// The fronts of one kind that write the same size.
struct FrontGroup {
    QString size {};
    // Points into the caller's part list, so a group is valid only while that list stays alive and
    // unchanged.
    const CutPart *first = nullptr;
    qint64 qty = 0;
    QStringList cabinets {};
};

QList<FrontGroup> groupsOf(const QList<CutPart> &parts, const QString &kind)
{
    QList<FrontGroup> groups;
    for (const CutPart &part : parts) {
        if (part.part != kind)
            continue;
        // Grouping by the written text rather than the raw inches merges fronts that differ by
        // less than the rounding: 15.001 and 15 in both write as 15.
        const QString size = cutLength(part.widthIn) + u'x' + cutLength(part.lengthIn);
        auto group = std::find_if(groups.begin(), groups.end(),
            [&](const FrontGroup &candidate) { return candidate.size == size; });
        if (group == groups.end()) {
            // New groups go to the end, so rows keep the order in which sizes first appear in the
            // cut list.
            groups.append(FrontGroup { size, &part });
            group = groups.end() - 1;
        }
        group->qty += part.qty;
        if (!group->cabinets.contains(part.label))
            group->cabinets.append(part.label);
    }
    return groups;
}

} // namespace

QString doorOrderCsv(const QList<CutPart> &parts, const AppLocalizations &l10n)
{
    QList<CsvRow> rows { { texts::cutColPart(l10n), texts::cutColQty(l10n),
        texts::cutColWidth(l10n), texts::doorColHeight(l10n), texts::doorColBores(l10n),
        texts::doorColBoxes(l10n) } };
    const QString door = texts::cutDoor(l10n);
    const QList<std::pair<QString, QString>> kinds { { door, texts::doorTotalDoors(l10n) },
        { texts::cutDrawerFront(l10n), texts::doorTotalDrawerFronts(l10n) },
        { texts::cutFalseFront(l10n), texts::doorTotalFalseFronts(l10n) } };
    QList<CsvRow> totals;
    for (const auto &[kind, totalLabel] : kinds) {
        qint64 total = 0;
        for (const FrontGroup &group : groupsOf(parts, kind)) {
            // Other kinds leave the cell empty, which keeps the cabinets in the last column.
            const QString bores
                = kind == door ? QString::number(hingesPerDoor(group.first->lengthIn)) : QString();
            rows.append({ kind, QString::number(group.qty), cutLength(group.first->widthIn),
                cutLength(group.first->lengthIn), bores, csvText(group.cabinets.join(u' ')) });
            total += group.qty;
        }
        // A kind without fronts gets no total; if that holds for all three, a single notice takes
        // the place of the totals.
        if (total > 0)
            totals.append({ totalLabel, QString::number(total) });
    }
    rows.append(CsvRow {});
    if (totals.isEmpty())
        rows.append({ texts::doorNone(l10n) });
    else
        rows.append(totals);
    rows.append(CsvRow {});
    rows.append({ ShopUnits::current().metric ? texts::doorRuleMetric(l10n)
                                              : texts::doorRuleImperial(l10n) });
    return csvFile(rows);
}

} // namespace layout
