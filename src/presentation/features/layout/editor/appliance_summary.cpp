#include "presentation/features/layout/editor/appliance_summary.h"

#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_wall_features.h"

QString applianceSummary(const AppLocalizations &l10n, const QList<layout::BoxPlacement> &boxes)
{
    if (boxes.isEmpty())
        return {};
    QStringList labels;
    for (const layout::BoxPlacement &box : boxes)
        labels.append(layout::applianceLabel(box, layout::ShopUnits::current()));
    return texts::wfApplianceSummary(
        l10n, texts::wfAppliances(l10n), texts::wfNotPriced(l10n), labels.join(u", "));
}
