#pragma once

#include <QString>

#include <optional>

/// How the sample page of the customizer is framed and zoomed, and which of its elements is
/// selected after a tap.
namespace customizerview {

inline constexpr double kMinZoom = 0.5;
inline constexpr double kMaxZoom = 3.0;

[[nodiscard]] double zoomedIn(double zoom);
[[nodiscard]] double zoomedOut(double zoom);

/// Width over height of the page: 8.5 by 11 for "letter", 210 by 297 for any other format.
[[nodiscard]] double pageAspect(const QString &pageFormat);

/// The selection after a tap on `key`: a tap on the selected element clears it.
[[nodiscard]] std::optional<QString> selectionAfterTap(
    const std::optional<QString> &selected, const QString &key);

} // namespace customizerview
