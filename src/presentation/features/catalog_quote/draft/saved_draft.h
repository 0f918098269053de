#pragma once

#include "data/models/catalog/catalog_pricing.h"
#include "features/layout/domain/quote_draft.h"

#include <nlohmann/json_fwd.hpp>

/// The draft of a catalog input saved with a quote: each box takes the SKU and name of its own
/// priced cabinet line (`pricedLinesOfBoxes`), the i-th labour entry the name of the i-th labour
/// line. A required
/// value that is missing or of another type fails the whole read (JsonReadError).
layout::CatalogQuoteDraft draftFromSaved(
    const nlohmann::ordered_json &input, const CatalogPricing &pricing);
