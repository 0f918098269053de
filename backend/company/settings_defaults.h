#pragma once

#include "backend/server/http_types.h"

#include <string_view>

namespace backend {

/// What a company's settings section (`settings/calendar`, ...) reads as until the company
/// saves it, and what its first partial save is merged into: the calendar, job workflow, shop,
/// kanban card styles, notifications and onboarding sections. Null for any other section,
/// which is not found until first saved.
Json settingsDefaults(std::string_view section);

} // namespace backend
