#pragma once

#include <QColor>

namespace ui {

enum class Brightness { Light, Dark };

/// Every Material 3 colour role of one brightness.
struct ColorScheme {
    Brightness brightness = Brightness::Light;
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor primaryFixed, primaryFixedDim, onPrimaryFixed, onPrimaryFixedVariant;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor secondaryFixed, secondaryFixedDim, onSecondaryFixed, onSecondaryFixedVariant;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor tertiaryFixed, tertiaryFixedDim, onTertiaryFixed, onTertiaryFixedVariant;
    QColor error, onError, errorContainer, onErrorContainer;
    QColor surface, onSurface, surfaceVariant, onSurfaceVariant;
    QColor surfaceDim, surfaceBright;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer;
    QColor surfaceContainerHigh, surfaceContainerHighest;
    QColor outline, outlineVariant;
    QColor inverseSurface, onInverseSurface, inversePrimary;
    QColor shadow, scrim, surfaceTint;
    QColor background, onBackground; // kept for code written against the older role names

    /// The scheme generated from a seed colour: the tonal-spot variant at standard contrast.
    static ColorScheme fromSeed(const QColor &seed, Brightness brightness);
    /// The toolkit's default scheme when no seed is given.
    static ColorScheme baseline(Brightness brightness);

    bool operator==(const ColorScheme &) const = default;
};

} // namespace ui
