#pragma once

#include "backend/server/http_types.h"

#include <string_view>

namespace backend {

/// What a company's settings section (`settings/calendar`, ...) reads as until the company
/// saves it, and what its first partial save is merged into: the calendar, job workflow, shop,
/// kanban card styles, notifications and onboarding sections. Null for any other section,
/// which is not found until first saved.
Json settingsDefaults(std::string_view section);

/// The quote and invoice PDF settings until the company saves them: a shop in the United States
/// or Canada prints on US Letter paper, any other on A4 (the settings' own default).
Json quotePdfDefaults(std::string_view country);

} // namespace backend
