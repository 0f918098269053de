#pragma once

#include <vector>

class QImage;
class QScrollBar;
class QWidget;

namespace bench {

/// Scrolls `bar` to its end in steps of `step` pixels and times each frame: the scroll, what
/// the event loop does before the next frame (posted events, the deletion of rows scrolled
/// out) and the painting of `window` into `frame`. The frame times in milliseconds.
std::vector<double> scrollFrames(QScrollBar &bar, QWidget &window, QImage &frame, int step);

/// One line: the frames' median, 95th percentile and worst time, and how many missed 60 Hz.
void reportScrollFrames(const std::vector<double> &frames, int step);

} // namespace bench
