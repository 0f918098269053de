#pragma once

#include "backend/server/http_types.h"

#include <string_view>

namespace backend {

/// What a company's settings section (`settings/calendar`, ...) reads as until the company
/// saves it, and what its first partial save is merged into: the calendar, job workflow, shop,
/// kanban card styles, notifications, onboarding, CRM workflow and quote workflow sections. Null
/// for any other section, which is not found until first saved.
Json settingsDefaults(std::string_view section);

/// Whether a company of that country (its ISO code, empty when it names none) measures in
/// inches: the United States and Canada, Liberia and Myanmar, and a company that names no country.
bool measuresInInches(std::string_view country);

/// The boards a company cuts from until it chooses its own, in inches: 4 x 8 ft sheets of 3/4 in
/// where it measures in inches, 2750 x 1850 mm boards of 18 mm elsewhere; `system` is "imperial"
/// or "metric".
Json cuttingStockDefaults(std::string_view system);

/// The quote and invoice PDF settings until the company saves them: a shop in the United States
/// or Canada prints on US Letter paper, any other on A4 (the settings' own default).
Json quotePdfDefaults(std::string_view country);

} // namespace backend
