#pragma once

#include <QString>

#include <optional>

/// The text without its surrounding blanks, or none when nothing is left: what a form sends for
/// a field the user may leave empty.
[[nodiscard]] std::optional<QString> trimmedOrNone(const QString &text);

/// The text as it is, or none when it is missing or empty.
[[nodiscard]] std::optional<QString> nonEmptyOrNone(const std::optional<QString> &text);
