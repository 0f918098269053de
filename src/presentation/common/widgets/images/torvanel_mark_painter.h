#pragma once

#include <QColor>

#include <array>

class QPainter;
class QSizeF;

/// Paints the brand mark (a kitchen unit) as it builds itself part by part: progress 0 shows
/// nothing, the parts fade in one after another, stay, and fade out together near 1.
class TorvanelMarkPainter {
public:
    static constexpr int kPartCount = 7;

    TorvanelMarkPainter(qreal progress, QColor color);

    /// The opacity (0 to 1) of each part, from the plinth up to the upper right door.
    [[nodiscard]] static std::array<qreal, kPartCount> partAlphas(qreal progress);
    /// The scale of the 39 by 64 mark that fits, centred, in a canvas of `size`.
    [[nodiscard]] static qreal scaleFor(const QSizeF &size);

    void paint(QPainter &painter, const QSizeF &size) const;
    [[nodiscard]] bool shouldRepaint(const TorvanelMarkPainter &previous) const;

private:
    qreal _progress;
    QColor _color;
};
