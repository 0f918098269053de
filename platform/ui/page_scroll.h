#pragma once

class QScrollArea;
class QWidget;

namespace ui {

/// Puts `page` in the resizable scroll area so that a page taller than the view keeps the height
/// its layout prefers and scrolls; left alone, the area presses it to the smallest height its
/// layout allows, squeezing text boxes and inner lists until their contents overlap.
void setScrolledPage(QScrollArea *scroll, QWidget *page);

/// A frameless, resizable scroll area over `content` that shows the surface it stands on (a
/// dialog's card), where a plain one paints its own window colour.
QScrollArea *surfaceScroll(QWidget *content);

} // namespace ui
