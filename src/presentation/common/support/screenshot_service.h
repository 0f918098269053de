#pragma once

#include "data/models/messaging/pending_attachment.h"

#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

/// Captures the workspace for a support ticket. The last capture waits in memory until the
/// ticket screen takes it or the user signs out; it is never written to disk or sent unseen.
class ScreenshotService {
public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch

    explicit ScreenshotService(Clock clock);

    /// The widget around the whole workspace, set by the support sidebar's shell.
    void setBoundary(QWidget *boundary);
    /// The workspace as a PNG at twice its size, kept as the pending capture; none without a
    /// workspace or when it cannot be rendered.
    std::optional<PendingAttachment> capture();

    [[nodiscard]] const std::optional<PendingAttachment> &pendingCapture() const
    {
        return _pendingCapture;
    }
    /// The pending capture, leaving none behind.
    std::optional<PendingAttachment> takePendingCapture();
    void clearPendingCapture() { _pendingCapture.reset(); }

private:
    Clock _clock;
    QPointer<QWidget> _boundary;
    std::optional<PendingAttachment> _pendingCapture;
};
