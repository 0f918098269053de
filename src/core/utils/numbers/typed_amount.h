#pragma once

#include <QString>

#include <optional>

/// A number as the user types it into an amount or quantity field: "$" and blanks dropped; with
/// both a point and a comma, the last of them is the decimal mark and the other groups
/// thousands; with a comma alone, the comma is the decimal mark. Empty or unreadable text gives
/// none.
[[nodiscard]] std::optional<double> parseTypedAmount(const QString &text);
