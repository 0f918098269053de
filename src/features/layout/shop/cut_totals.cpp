/*
 * Works out what a cut list needs in sheets, banding, hinges, slides and pulls, and what that
 * costs. cutListTotals takes the sheet counts from a nesting run and the rest from a walk over the
 * parts. cutListCost then joins those rows to the prices by key, so a key changed here loses its
 * price.
 */
#include "features/layout/shop/cut_totals.h"

#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/cutting_plan.h"
#include "l10n/texts/layout_export.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// A 30 by 15 part gives 0, 30, 60 and 75 in for codes 0 to 3. Any other code counts as all four
// edges, 90 in.
double bandedLengthIn(const CutPart &part)
{
    switch (part.banded) {
    case 0:
        return 0;
    case 1:
        return part.lengthIn;
    case 2:
        return 2 * part.lengthIn;
    case 3:
        return 2 * part.lengthIn + part.widthIn;
    default:
        return 2 * (part.lengthIn + part.widthIn);
    }
}

CutTotal bandingTotal(const QList<CutPart> &parts, const AppLocalizations &l10n)
{
    double inches = 0;
    for (const CutPart &part : parts)
        inches += part.qty * bandedLengthIn(part);
    const ShopUnits &units = ShopUnits::current();
    if (units.metric) {
        // Rounds to the nearest tenth of a metre: 100 in is 2.54 m and becomes 2.5.
        const double metres = std::round(inches * 0.0254 * 10) / 10;
        return { u"banding"_s, texts::cutBanding(l10n), metres, units.number(metres, 1) + u" m"_s };
    }
    // Feet round up, so 100 in (8.33 ft) becomes 9. The rounded figure is also the quantity that
    // gets priced.
    const double feet = std::ceil(inches / 12);
    return { u"banding"_s, texts::cutBanding(l10n), feet,
        QString::number(qint64(feet)) + u" ft"_s };
}

CutTotal countTotal(const QString &key, const QString &label, qint64 count)
{
    return { key, label, double(count), QString::number(count) };
}

} // namespace

// Each limit belongs to the lower count: 40 in takes 2 hinges, 40.5 in takes 3, 60 in still 3, and
// anything taller 4.
int hingesPerDoor(double lengthIn)
{
    if (lengthIn <= 40)
        return 2;
    return lengthIn <= 60 ? 3 : 4;
}

QList<CutTotal> cutListTotals(const QList<CutPart> &parts, const AppLocalizations &l10n,
    const CutStock &stock, const CutPrefs &prefs)
{
    const CuttingPlan plan = cuttingPlan(parts, stock, prefs);
    const QString unit = ShopUnits::current().metric ? u"mm"_s : u"in"_s;
    QList<CutTotal> totals;
    for (const QString &material : { u"carcass"_s, u"front"_s, u"back"_s, u"drawer"_s }) {
        const int sheets = plan.count(material);
        // Carcass and back rows stay even at zero sheets; drawer and front rows show only when
        // there is something to cut.
        if ((material == u"drawer"_s || material == u"front"_s) && sheets == 0)
            continue;
        const QString thickness = cutLength(stock.thicknessIn(material));
        totals.append(countTotal(u"sheet_"_s + material,
            material == u"front"_s ? texts::cutFrontSheets(l10n, thickness, unit)
                                   : texts::cutSheets(l10n, thickness, unit),
            sheets));
    }
    if (!plan.oversize.isEmpty())
        totals.append(countTotal(QString(), texts::cutOversize(l10n), plan.oversize.size()));
    totals.append(bandingTotal(parts, l10n));

    // Parts are recognised by their translated names, so the cut list must come from the same
    // language as l10n; otherwise no hinges, slides or pulls are counted.
    const QString door = texts::cutDoor(l10n);
    const QString drawerFront = texts::cutDrawerFront(l10n);
    qint64 hinges = 0;
    qint64 slides = 0;
    qint64 pulls = 0;
    for (const CutPart &part : parts) {
        if (part.part == door)
            hinges += qint64(part.qty) * hingesPerDoor(part.lengthIn);
        if (part.part == drawerFront)
            slides += part.qty;
        if (part.part == door || part.part == drawerFront)
            pulls += part.qty;
    }
    if (hinges > 0)
        totals.append(countTotal(u"hinge"_s, texts::cutHinges(l10n), hinges));
    if (slides > 0)
        totals.append(countTotal(u"slide"_s, texts::cutSlides(l10n), slides));
    if (pulls > 0)
        totals.append(countTotal(u"pull"_s, texts::cutPulls(l10n), pulls));
    return totals;
}

CutCost cutListCost(const QList<CutTotal> &totals, const QHash<QString, double> &prices)
{
    CutCost cost;
    for (const CutTotal &total : totals) {
        // A row without a price adds no line and nothing to the sum, while a price of 0 still
        // gives a line.
        const auto price = prices.constFind(total.key);
        if (price == prices.cend())
            continue;
        cost.lines.append({ total.qty * *price, *price, total });
        cost.sum += total.qty * *price;
    }
    return cost;
}

} // namespace layout
