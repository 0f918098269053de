/*
 * Measures the drawing and writes its moldings and countertop as one line of text, with the area
 * and molding names that the takeoff panel uses too. takeoffSummary() collects the parts in a
 * fixed order, leaves out what is switched off or has no length, and joins the rest.
 */
#include "presentation/features/layout/editor/takeoff_summary.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/layout_takeoff.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/settings/user_units.h"

using namespace Qt::StringLiterals;

namespace {

// Inches, for the label of the low backsplash; its area comes from splashSqFt().
constexpr double kSummarySplashIn = 4;

} // namespace

QString takeoffArea(const AppLocalizations &l10n, double sqFt, const layout::ShopUnits &units)
{
    // Written as the shop's lengths beside it are, one decimal mark on the line.
    const double value = areaInUnits(sqFt, units.metric);
    // The fixed format keeps its one decimal even for whole numbers, so 17 square feet reads 17.0.
    const QString figure = units.metric ? units.number(value, 2) : QString::number(value, 'f', 1);
    return figure + u' ' + areaUnit(units.metric, l10n);
}

QString moldingName(const AppLocalizations &l10n, layout::MoldingKind kind)
{
    switch (kind) {
    case layout::MoldingKind::crown:
        return texts::toMolding(l10n, u"crown"_s);
    case layout::MoldingKind::lightRail:
        return texts::toMolding(l10n, u"lightRail"_s);
    case layout::MoldingKind::toeKick:
        // Leaves the switch for the last return, so the function returns a name on each path, and
        // without a default label a compiler can warn about a kind that is not handled.
        break;
    }
    return texts::toMolding(l10n, u"toeKick"_s);
}

QString takeoffSummary(const AppLocalizations &l10n, const layout::LayoutDocument &doc)
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const layout::LayoutTakeoff takeoff = layout::measureTakeoff(doc);
    QStringList parts;
    for (const layout::MoldingKind kind : { layout::MoldingKind::crown,
             layout::MoldingKind::lightRail, layout::MoldingKind::toeKick }) {
        const auto choice = doc.takeoff().moldings.find(kind);
        // A kind without a stored choice counts as on, as it does in the panel.
        if (choice != doc.takeoff().moldings.end() && !choice->second.enabled)
            continue;
        const double inches = takeoff.moldingIn(kind);
        if (inches <= 0)
            continue;
        // Inches to feet: 102 in of crown is written as 8.5 ft before the shop's units are
        // applied.
        parts.append(moldingName(l10n, kind) + u' '
            + units.linear(inches / 12, texts::linearFootShort(l10n)));
    }
    const layout::CounterTakeoff &counter = takeoff.counter;
    if (!counter.pieces.isEmpty()) {
        QString top = texts::toCounterSummary(
            l10n, takeoffArea(l10n, counter.sqFt(), units), int(counter.pieces.size()));
        const QString splash
            = doc.takeoff().countertop.value_or(layout::CountertopChoice {}).backsplash;
        // Any other value, none included, adds no backsplash to the countertop part.
        if (splash == u"4in" || splash == u"full") {
            const QString kind = splash == u"4in"
                ? layout::formatInches(kSummarySplashIn, false, units)
                : texts::toSplashFull(l10n).toLower();
            top += u' '
                + texts::toSplashSummary(
                    l10n, kind, takeoffArea(l10n, counter.splashSqFt(splash), units));
        }
        parts.append(top);
    }
    return parts.join(u" · "_s);
}
