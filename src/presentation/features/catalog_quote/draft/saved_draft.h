#pragma once

#include "data/models/catalog/catalog_pricing.h"
#include "features/layout/domain/quote_draft.h"

#include <nlohmann/json_fwd.hpp>

/// The draft of a catalog input saved with a quote, its boxes named by the pricing of that same
/// input. Entries without a catalog item or a rate are dropped.
layout::CatalogQuoteDraft draftFromSaved(
    const nlohmann::ordered_json &input, const CatalogPricing &pricing);
