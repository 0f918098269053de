#pragma once

#include <QString>

#include <optional>

/// The quote form's location, for the project when one is given.
QString firstQuoteRoute(const std::optional<QString> &projectId);
