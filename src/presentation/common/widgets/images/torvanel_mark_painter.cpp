/*
 * Paints a mark of seven parts whose opacities depend on a single progress value. For each paint
 * the opacities are worked out from the part table, and the parts are then drawn in table order in
 * a 39 by 64 coordinate space scaled and centred on the canvas. A painter holds no animation
 * state: a new progress needs a new object, and shouldRepaint compares the two.
 */
#include "presentation/common/widgets/images/torvanel_mark_painter.h"

#include "core/theme/fixed_colors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr qreal kMarkWidth = 39;
constexpr qreal kMarkHeight = 64;
constexpr qreal kFadeOutStart = 0.85;
constexpr qreal kFadeOutLength = 0.15;
constexpr qreal kFadeInLength = 0.18;
constexpr QRgb kCountertop = fixedcolors::kMarkCountertop;

struct MarkPart {
    qreal offset;
    bool door;
    QRectF box; // a door: x, y and its height in the box's height; width unused
    bool countertop = false;
};

// The row number is also the index into partAlphas, so the row count must stay kPartCount. Later
// rows paint over earlier ones: the countertop ends at 40 and covers the top 0.1 of the part that
// starts at 39.9.
const std::array<MarkPart, TorvanelMarkPainter::kPartCount> &markParts()
{
    static const std::array<MarkPart, TorvanelMarkPainter::kPartCount> parts { {
        { 0.0, false, QRectF(QPointF(5, 61), QPointF(34, 64)) },
        { 0.05, true, QRectF(3, 45, 16, 15) },
        { 0.12, true, QRectF(20, 45, 16, 15) },
        { 0.2, false, QRectF(QPointF(3, 39.9), QPointF(36, 44)) },
        { 0.3, false, QRectF(QPointF(0, 36), QPointF(39, 40)), true },
        { 0.42, true, QRectF(3, 0, 16, 24) },
        { 0.52, true, QRectF(20, 0, 16, 24) },
    } };
    return parts;
}

// The frame and the panel of a door, with the gap between them left open by the even-odd rule.
QPainterPath doorPath(const QRectF &door)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(door);
    path.addRect(door.adjusted(1.5, 1.5, -1.5, -1.5));
    // The insets leave a frame 1.5 wide and a gap of 0.6 before the panel, in mark units.
    path.addRect(door.adjusted(2.1, 2.1, -2.1, -2.1));
    return path;
}

qreal partAlpha(qreal offset, qreal progress)
{
    // A part at offset 0.52 has opacity (0.61 - 0.52) / 0.18 = 0.5 at progress 0.61. From 0.85 on
    // the offset no longer counts, and at 0.925 every part is at 0.5. An offset above 0.67 would
    // leave too little time to reach full opacity before the fade-out.
    const qreal alpha = progress >= kFadeOutStart ? 1 - (progress - kFadeOutStart) / kFadeOutLength
                                                  : (progress - offset) / kFadeInLength;
    return std::clamp(alpha, 0.0, 1.0);
}

} // namespace

TorvanelMarkPainter::TorvanelMarkPainter(qreal progress, QColor color)
    : _progress(progress)
    , _color(color)
{ }

std::array<qreal, TorvanelMarkPainter::kPartCount> TorvanelMarkPainter::partAlphas(qreal progress)
{
    std::array<qreal, kPartCount> alphas {};
    for (int i = 0; i < kPartCount; ++i)
        alphas[i] = partAlpha(markParts()[i].offset, progress);
    return alphas;
}

qreal TorvanelMarkPainter::scaleFor(const QSizeF &size)
{
    return std::min(size.height() / kMarkHeight, size.width() / kMarkWidth);
}

void TorvanelMarkPainter::paint(QPainter &painter, const QSizeF &size) const
{
    const qreal scale = scaleFor(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Translating before scaling keeps the margins in canvas units: a canvas of 100 by 128 gives
    // scale 2 and a left margin of (100 - 78) / 2 = 11.
    painter.translate(
        (size.width() - kMarkWidth * scale) / 2, (size.height() - kMarkHeight * scale) / 2);
    painter.scale(scale, scale);
    const std::array<qreal, kPartCount> alphas = partAlphas(_progress);
    for (int i = 0; i < kPartCount; ++i) {
        if (alphas[i] <= 0)
            continue;
        const MarkPart &part = markParts()[i];
        QColor color = part.countertop ? QColor::fromRgba(kCountertop) : _color;
        // Multiplying keeps the transparency a colour already has.
        color.setAlphaF(color.alphaF() * alphas[i]);
        if (part.door)
            painter.fillPath(doorPath(part.box), color);
        else
            painter.fillRect(part.box, color);
    }
    painter.restore();
}

bool TorvanelMarkPainter::shouldRepaint(const TorvanelMarkPainter &previous) const
{
    return previous._progress != _progress || previous._color != _color;
}
