#pragma once

#include <QString>

#include <optional>

/// How the sample page of the customizer is zoomed, and which of its elements is
/// selected after a tap.
namespace customizerview {

inline constexpr double kMinZoom = 0.5;
inline constexpr double kMaxZoom = 3.0;

[[nodiscard]] double zoomedIn(double zoom);
[[nodiscard]] double zoomedOut(double zoom);

/// The selection after a tap on `key`: a tap on the selected element clears it.
[[nodiscard]] std::optional<QString> selectionAfterTap(
    const std::optional<QString> &selected, const QString &key);

} // namespace customizerview
