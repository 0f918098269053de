#pragma once

#include <QColor>

/// Text colours that stay readable on the company's own stage, card and alert colours, by the
/// WCAG 2.0 contrast ratio.
class ReadableColor {
public:
    /// 87 % black on a light background, white on a dark one.
    [[nodiscard]] static QColor foreground(const QColor &background);
    /// The colour itself when it contrasts enough with the background, else the nearest lighter
    /// (on dark backgrounds) or darker shade that does, at most 32 steps away.
    [[nodiscard]] static QColor readableOn(
        const QColor &color, const QColor &background, double minRatio = 4.5);

    [[nodiscard]] static double relativeLuminance(const QColor &color);
    [[nodiscard]] static double contrastRatio(const QColor &first, const QColor &second);
};
