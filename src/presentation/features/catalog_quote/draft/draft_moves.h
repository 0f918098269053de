#pragma once

#include "data/models/catalog/catalog_pricing.h"
#include "features/layout/domain/quote_draft.h"

#include <QHash>
#include <QList>
#include <QString>

/// The draft with each remembered modification's price on the box it names, where that box
/// still has the modification at no price; a price the user set is never replaced. Entries for
/// boxes the draft no longer has are skipped.
layout::CatalogQuoteDraft withRememberedMods(
    const layout::CatalogQuoteDraft &draft, const QList<RememberedMod> &remembered);

/// The draft with the boxes of each old catalog item pointed at its new item, keeping their
/// quantity, hinge, modifications and place; boxes now on the same item stay separate lines.
layout::CatalogQuoteDraft moveItems(
    const layout::CatalogQuoteDraft &draft, const QHash<QString, layout::CatalogItem> &moves);
