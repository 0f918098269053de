#pragma once

#include "ui/colour/color_scheme.h"

#include <QColor>

#include <optional>

/// The tone of an alert surface; each tone but neutral is named after its palette entry.
enum class AlertTone { info, success, warning, danger, neutral };

/// The tone that a tint colour stands for, by its hue; greys are neutral.
AlertTone alertToneFromTint(const QColor &tint);

/// The colours of an alert surface: its fill, the colour of its text and icons, its border.
struct AlertColors {
    QColor fill;
    QColor foreground;
    QColor border;

    /// The colours of a tone in the brand palette of a brightness.
    static AlertColors resolve(ui::Brightness brightness, AlertTone tone);
    /// The colours in the current theme's brightness; the tone wins over the tint.
    static AlertColors of(const QColor &tint, std::optional<AlertTone> tone = std::nullopt);

    bool operator==(const AlertColors &) const = default;
};
