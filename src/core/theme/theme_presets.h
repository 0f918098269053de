#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

/// A seed colour offered by the appearance settings; `id` is also what the backend stores.
struct ThemePreset {
    QString id;
    QString labelKey;
    QColor color;

    static const QList<ThemePreset> &presets();
};

/// The opaque colour of a "#RRGGBB" text ("#" signs anywhere are ignored), or none when the
/// text is absent, empty, or not six hexadecimal digits.
std::optional<QColor> hexToColor(const std::optional<QString> &text);

/// "#RRGGBB" in upper case; the alpha is not part of it.
QString colorToHex(const QColor &color);
