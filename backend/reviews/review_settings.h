#pragma once

#include "backend/server/database.h"

#include <cstdint>
#include <string>

namespace backend {

/// Where the company keeps its client-review settings, a document of its own.
inline constexpr const char *kReviewSettingsDocument = "settings/client-reviews";

/// What the review requests read of the company's settings, each at its default until saved.
struct ReviewRequestSettings {
    bool enabled = true;
    std::int64_t delayHours = 24;
    std::int64_t minimumRating = 4;
    bool autoTicket = true;
    std::string placeId; // the linked Google place, empty when none is linked
    std::string subject; // the company's own subject, empty for the default one
    std::string message; // the company's own words for its clients, empty when none
};

ReviewRequestSettings reviewRequestSettings(Database &db, std::int64_t companyId);

/// Google's page for writing a review of the place, its id encoded into the query.
std::string googleReviewUrl(const std::string &placeId);

} // namespace backend
