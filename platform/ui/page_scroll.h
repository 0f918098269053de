#pragma once

#include <QScrollArea>

class QWidget;

namespace ui {

/// A resizable scroll area whose page may ask for another height at another width. While the
/// application's style changes, a scroll bar's size can differ from the size it asks for, and
/// the area then resizes such a page back and forth inside one resize until the stack runs out;
/// past a few nested resizes of the page, this area leaves its bars as they are until the next.
class SettlingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int _nestedResizes = 0;
};

/// Puts `page` in the resizable scroll area so that a page taller than the view keeps the height
/// its layout prefers and scrolls; left alone, the area presses it to the smallest height its
/// layout allows, squeezing text boxes and inner lists until their contents overlap.
void setScrolledPage(QScrollArea *scroll, QWidget *page);

} // namespace ui
