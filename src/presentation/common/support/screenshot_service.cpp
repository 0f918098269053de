/*
 * Renders the boundary widget into a PNG and keeps the result as the one pending attachment. A
 * later successful capture replaces it, and taking it empties the slot.
 */
#include "presentation/common/support/screenshot_service.h"

#include "core/utils/debug_log.h"

#include <QBuffer>
#include <QPixmap>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace screenshotservice {
namespace {

constexpr qreal kPixelRatio = 2;

QByteArray renderPng(QWidget &boundary)
{
    QPixmap pixmap(boundary.size() * kPixelRatio);
    // With the ratio set, the widget's logical size spans the whole pixmap: 800 × 600 fills 1600 ×
    // 1200 pixels. Without it the picture would cover only the top left quarter.
    pixmap.setDevicePixelRatio(kPixelRatio);
    pixmap.fill(Qt::transparent);
    boundary.render(&pixmap);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!pixmap.save(&buffer, "PNG"))
        throw std::runtime_error("the workspace could not be encoded as PNG");
    return png;
}

} // namespace
} // namespace screenshotservice

ScreenshotService::ScreenshotService(Clock clock)
    : _clock(std::move(clock))
{ }

std::optional<PendingAttachment> ScreenshotService::capture()
{
    // The QPointer turns null when the widget is destroyed. This early return leaves an earlier
    // pending capture in place.
    if (!_boundary || _boundary->size().isEmpty())
        return std::nullopt;
    try {
        const QByteArray png = screenshotservice::renderPng(*_boundary);
        if (png.isEmpty())
            return std::nullopt;
        PendingAttachment attachment { u"screenshot_"_s + QString::number(_clock()) + u".png"_s,
            png };
        _pendingCapture = attachment;
        return attachment;
    } catch (const std::exception &error) {
        debugLog(u"ScreenshotService.capture failed: "_s + QString::fromUtf8(error.what()));
    }
    return std::nullopt;
}

void ScreenshotService::setBoundary(QWidget *boundary)
{
    _boundary = boundary;
}

std::optional<PendingAttachment> ScreenshotService::takePendingCapture()
{
    return std::exchange(_pendingCapture, std::nullopt);
}
