#pragma once

#include <QColor>
#include <QString>

#include <optional>

/// The SVG image of a payment method, found by the first keyword its name contains; none when
/// no keyword matches.
std::optional<QString> resolvePaymentMethodSvgAsset(const QString &methodName);

/// The theme colour a glyph stands on when it has no colour of its own.
enum class MethodGlyphTone { tertiary, outline, fixed };

/// The glyph a method without an image shows: white on its tone.
struct MethodGlyph {
    QString iconName;
    MethodGlyphTone tone = MethodGlyphTone::outline;
    QColor color; // for `fixed` only

    bool operator==(const MethodGlyph &) const = default;
};
MethodGlyph fallbackMethodGlyph(const QString &methodName);

/// How the badge of an online processor looks: its label, its mark (an image, else a glyph)
/// and its brand colour (invalid: the theme's primary colour).
struct ProcessorBadgeStyle {
    QString label;
    QString svgAsset;
    QString glyphName;
    QColor brandColor;

    bool operator==(const ProcessorBadgeStyle &) const = default;
};
ProcessorBadgeStyle processorBadgeStyle(const std::optional<QString> &gatewayName);

/// The resource path of an asset path ("assets/icons/...").
QString paymentAssetResource(const QString &assetPath);
