#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

/// Where the floating project chat window stands in an application window of `window` size
/// with `topInset` above and `bottomInset` below: its stored size kept within the window
/// (at least 320 × 420 where the window allows), at the lower right corner until it has been
/// dragged, else at its stored top left corner kept inside the window.
QRectF floatingChatGeometry(QSizeF storedSize, std::optional<QPointF> storedPosition, QSizeF window,
    double topInset = 0, double bottomInset = 0);

/// The stored size after a drag of the resize grip by `delta`: within 320..10000 × 420..10000.
QSizeF resizedFloatingChat(QSizeF storedSize, QPointF delta);
