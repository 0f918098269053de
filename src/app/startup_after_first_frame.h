#pragma once

#include <functional>

class QWidget;

/// Calls `start` once `window` has shown its first frame: on the event loop's turn after that
/// frame was painted, so that the launch cover is on screen before the start-up's own work (the
/// local store, the saved session, the caches) runs behind it. A window that is hidden or
/// minimised when the event loop first turns paints nothing yet: `start` runs then. Nothing runs
/// once the window is gone, nor when it was closed right after its first frame.
void startAfterFirstFrame(QWidget &window, std::function<void()> start);
