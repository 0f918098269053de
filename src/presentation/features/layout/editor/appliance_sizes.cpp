/*
 * Turns an appliance's size into the label of its chip and into the end of the chip's object name.
 * The label follows the shop's units, while the name is built from whole inches, so it stays the
 * same when language or units change.
 */
#include "presentation/features/layout/editor/appliance_sizes.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_wall_features.h"

using namespace Qt::StringLiterals;

bool applianceHasDepthChoice(const QString &kind)
{
    const layout::ApplianceSpec *spec = layout::applianceSpecOf(kind);
    return spec && spec->depthsIn.size() > 1;
}

bool isBathroomAppliance(const QString &kind)
{
    return kind == u"toilet" || kind == u"bathtub" || kind == u"shower";
}

QString applianceSizeLabel(
    const AppLocalizations &l10n, const QString &kind, double widthIn, double depthIn)
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const QString width = layout::formatInches(widthIn, false, units);
    if (!isBathroomAppliance(kind))
        return width;
    return texts::wfApplianceSize(l10n, width, layout::formatInches(depthIn, false, units));
}

QString applianceSizeName(const QString &kind, double widthIn, double depthIn)
{
    // Rounded to whole inches: 29.875 gives "30", and a bathtub of 60 by 30 gives "60x30".
    const QString width = QString::number(qRound64(widthIn));
    if (!applianceHasDepthChoice(kind))
        return width;
    return width + u'x' + QString::number(qRound64(depthIn));
}
