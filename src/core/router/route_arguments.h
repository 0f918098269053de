#pragma once

#include "core/router/route_query.h"

#include <QString>

#include <optional>

class QUrl;

/// The quick cabinet run lengths of a catalog quote link, in feet.
struct QuickFeet {
    std::optional<double> base;
    std::optional<double> tall;
    std::optional<double> wall;

    bool operator==(const QuickFeet &) const = default;
};

/// The run lengths of the query's `base`, `wall` and `tall` that are numbers above 0 and at
/// most 1000; nothing when none of the three is.
std::optional<QuickFeet> quickFeetFromQuery(const QueryParameters &query);

/// The amount of a card charge request: the query's `amount` when it reads as a number.
std::optional<double> chargeAmountOf(const QUrl &uri);

/// A charge request needs an amount above zero, a client and a project.
bool isChargeRequestComplete(const QUrl &uri);
