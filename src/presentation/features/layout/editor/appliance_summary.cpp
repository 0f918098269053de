/*
 * Lists a drawing's appliances in one translated line, each by name and width and in the order of
 * the boxes given.
 */
#include "presentation/features/layout/editor/appliance_summary.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_wall_features.h"

QString applianceSummary(const AppLocalizations &l10n, const QList<layout::BoxPlacement> &boxes)
{
    if (boxes.isEmpty())
        return {};
    // Named in the user's words: the drawing's tags ("DW") are the shop's shorthand.
    QStringList labels;
    for (const layout::BoxPlacement &box : boxes) {
        // A box without an appliance key is named by its kind. Equal boxes are not merged, so two
        // of the same appliance appear twice, separated by a comma.
        labels.append(texts::wfAppliance(l10n, box.appliance.value_or(box.kind)) + u' '
            + layout::formatInches(box.widthIn, false, layout::ShopUnits::current()));
    }
    return texts::wfApplianceSummary(
        l10n, texts::wfAppliances(l10n), texts::wfNotPriced(l10n), labels.join(u", "));
}
