#pragma once

class QScrollArea;
class QWidget;

namespace ui {

/// Puts `page` in the resizable scroll area so that a page taller than the view keeps the height
/// its layout prefers and scrolls; left alone, the area presses it to the smallest height its
/// layout allows, squeezing text boxes and inner lists until their contents overlap.
void setScrolledPage(QScrollArea *scroll, QWidget *page);

} // namespace ui
