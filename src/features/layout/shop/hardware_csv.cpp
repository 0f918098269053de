/*
 * Turns a list of cut parts into a hardware shopping list in CSV form. Parts are grouped by
 * cabinet label in order of first appearance, each group is counted into hinges, slide pairs by
 * length and pulls, and rows are written for the counts above zero. The same counting then runs
 * once more over the whole list for the totals, so a new kind of hardware has to be added to the
 * counting, the cabinet rows and the total rows alike.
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

// Counts by a key, in the order the keys first appear.
class OrderedCounts {
public:
    void add(const QString &key, qint64 count)
    {
        // A linear search over a list, not a hash, keeps the entries in the order they were first
        // added, which is the order of the rows.
        auto entry = std::find_if(
            _counts.begin(), _counts.end(), [&](const auto &pair) { return pair.first == key; });
        if (entry == _counts.end())
            _counts.append({ key, count });
        else
            entry->second += count;
    }
    [[nodiscard]] const QList<std::pair<QString, qint64>> &entries() const { return _counts; }

private:
    QList<std::pair<QString, qint64>> _counts;
};

struct Hardware {
    qint64 hinges = 0;
    OrderedCounts slides {};
    qint64 pulls = 0;
};

Hardware hardwareOf(const QList<CutPart> &parts, const AppLocalizations &l10n)
{
    const QString door = texts::cutDoor(l10n);
    const QString drawerFront = texts::cutDrawerFront(l10n);
    const QString drawerSide = texts::cutDrawerSide(l10n);
    const QString unit = ShopUnits::current().metric ? u"mm"_s : u"in"_s;
    Hardware hardware;
    for (const CutPart &part : parts) {
        // Parts are recognised by their localized names, so the list must have been made with the
        // same language as `l10n`.
        if (part.part == door)
            hardware.hinges += qint64(part.qty) * hingesPerDoor(part.lengthIn);
        if (part.part == door || part.part == drawerFront)
            hardware.pulls += part.qty;
        // Two sides make one pair of slides, halved for each part row by itself: a quantity of 5
        // gives 2 pairs, and a quantity of 1 is left out so that no entry of zero pairs appears.
        // The key is the printed length, so lengths that print alike are added together.
        if (part.part == drawerSide && part.qty / 2 > 0)
            hardware.slides.add(cutLength(part.lengthIn) + u' ' + unit, part.qty / 2);
    }
    return hardware;
}

void appendCabinet(QList<CsvRow> &rows, const QString &label, const Hardware &hardware,
    const AppLocalizations &l10n)
{
    const QString cabinet = csvText(label);
    if (hardware.hinges > 0)
        rows.append(
            { cabinet, texts::cutHinges(l10n), QString::number(hardware.hinges), QString() });
    for (const auto &[size, pairs] : hardware.slides.entries())
        rows.append({ cabinet, texts::cutSlides(l10n), QString::number(pairs), size });
    if (hardware.pulls > 0)
        rows.append({ cabinet, texts::cutPulls(l10n), QString::number(hardware.pulls), QString() });
}

} // namespace

QString hardwareListCsv(const QList<CutPart> &parts, const AppLocalizations &l10n)
{
    QList<CsvRow> rows { { texts::cutColBox(l10n), texts::hwColItem(l10n), texts::cutColQty(l10n),
        texts::hwColSize(l10n) } };
    QStringList labels;
    for (const CutPart &part : parts) {
        if (!labels.contains(part.label))
            labels.append(part.label);
    }
    for (const QString &label : labels) {
        QList<CutPart> ofCabinet;
        std::copy_if(parts.begin(), parts.end(), std::back_inserter(ofCabinet),
            [&](const CutPart &part) { return part.label == label; });
        appendCabinet(rows, label, hardwareOf(ofCabinet, l10n), l10n);
    }
    rows.append(CsvRow {});
    // Counted afresh from all the parts, so that slides of one length used in several cabinets
    // come out as one row.
    const Hardware total = hardwareOf(parts, l10n);
    if (total.hinges == 0 && total.pulls == 0 && total.slides.entries().isEmpty()) {
        rows.append({ texts::hwNone(l10n) });
    } else {
        if (total.hinges > 0)
            rows.append({ texts::cutHinges(l10n), QString::number(total.hinges) });
        for (const auto &[size, pairs] : total.slides.entries())
            rows.append({ texts::cutSlides(l10n), QString::number(pairs), size });
        if (total.pulls > 0)
            rows.append({ texts::cutPulls(l10n), QString::number(total.pulls) });
    }
    rows.append(CsvRow {});
    rows.append({ texts::hwRule(l10n) });
    return csvFile(rows);
}

} // namespace layout
