#pragma once

#include <QString>

#include <optional>

class QWidget;

/// A company's round logo, or without one a business icon in the muted colour.
QWidget *companyBadge(const std::optional<QString> &logo, const QString &name, qreal radius);

/// Where a company of the operators' list is: the city, ", " and the state, or the country
/// when it has no state (the city and ", " alone when it has neither); none without a city.
std::optional<QString> companyPlaceText(const std::optional<QString> &city,
    const std::optional<QString> &state, const std::optional<QString> &country);
