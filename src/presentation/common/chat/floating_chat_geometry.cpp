#include "presentation/common/chat/floating_chat_geometry.h"

#include <algorithm>

namespace {

constexpr double kFloatingChatGeometryMargin = 16;
constexpr double kFloatingChatGeometryMinWidth = 320;
constexpr double kFloatingChatGeometryMinHeight = 420;
constexpr double kFloatingChatGeometryMaxSide = 10000;
constexpr double kFloatingChatGeometryFarthest = 1000000;

/// `value` floatingChatGeometryWithin [low, high]; `high` wins when the window is smaller than the
/// lower bound.
double floatingChatGeometryWithin(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

} // namespace

QRectF floatingChatGeometry(QSizeF storedSize, std::optional<QPointF> storedPosition, QSizeF window,
    double topInset, double bottomInset)
{
    const double w = window.width();
    const double h = window.height();
    const double maxWidth = w - kFloatingChatGeometryMargin;
    const double maxHeight = h - topInset - bottomInset - kFloatingChatGeometryMargin;
    const double width = floatingChatGeometryWithin(
        storedSize.width(), std::min(kFloatingChatGeometryMinWidth, maxWidth), maxWidth);
    const double height = floatingChatGeometryWithin(
        storedSize.height(), std::min(kFloatingChatGeometryMinHeight, maxHeight), maxHeight);
    if (!storedPosition)
        return { w - width - kFloatingChatGeometryMargin,
            h - bottomInset - height - kFloatingChatGeometryMargin, width, height };
    const double left = floatingChatGeometryWithin(
        storedPosition->x(), 0, std::min(kFloatingChatGeometryFarthest, std::max(0.0, w - width)));
    const double top = floatingChatGeometryWithin(storedPosition->y(), topInset,
        std::min(kFloatingChatGeometryFarthest, std::max(topInset, h - bottomInset - height)));
    return { left, top, width, height };
}

QSizeF resizedFloatingChat(QSizeF storedSize, QPointF delta)
{
    return { std::clamp(storedSize.width() + delta.x(), kFloatingChatGeometryMinWidth,
                 kFloatingChatGeometryMaxSide),
        std::clamp(storedSize.height() + delta.y(), kFloatingChatGeometryMinHeight,
            kFloatingChatGeometryMaxSide) };
}
