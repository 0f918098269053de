#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

/// The SVG picture at `resource` drawn `size` large for a screen of `ratio` device pixels per
/// pixel, its shape filled with `tint`: the picture's own colours are ignored, so that a mark
/// follows the theme.
[[nodiscard]] QImage tintedSvg(
    const QString &resource, const QSize &size, qreal ratio, const QColor &tint);
