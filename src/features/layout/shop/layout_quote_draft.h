#pragma once

#include "features/layout/domain/quote_draft.h"

#include <QList>

class AppLocalizations;
struct LaborRate;

namespace layout {

// The catalog quote draft of a drawing: its cabinet lines, the sticks of the chosen moldings after
// each wall's cabinets, and the countertop's square feet on the chosen labour rate; its areas
// named in `l10n`'s language ("Parede 1", "Ilha").
CatalogQuoteDraft layoutQuoteDraft(const AppLocalizations &l10n, const LayoutDocument &doc,
    const QList<CatalogItem> &items, const QList<LaborRate> &rates = {});

} // namespace layout
