#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

class DateTime;

// Values as the CRM's requests carry them.
namespace crmvalues {

/// The calendar date of `moment` as it is held, local or UTC, without conversion: 2025-12-31.
QString plainDate(const DateTime &moment);

/// The id as a JSON whole number, or null when the text is not one.
nlohmann::ordered_json wholeNumberOrNull(const QString &id);

} // namespace crmvalues
