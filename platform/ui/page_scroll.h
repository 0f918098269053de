#pragma once

#include <QScrollArea>

class QAbstractScrollArea;
class QWidget;

namespace ui {

/// A scroll area that brings the focused control into view only as the keyboard moves the focus:
/// a control that goes away (rebuilt after a change it made) or is switched off while its work
/// runs hands its focus on without moving the page under the user.
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override;
};

/// A pane that keeps the keyboard focus of its controls within it: a control of the pane that is
/// hidden, switched off or taken down while it has the focus (a list built again after a tick, a
/// button busy with its save, a field built again after the choice of its dropdown) leaves the
/// focus on the pane, where the window would hand it to its next control, which may stand
/// anywhere else (a bar beside the pane, a panel floating over it). Tab and Backtab move on from
/// there as ever.
class FocusKeepingPane : public QWidget {
    Q_OBJECT
public:
    explicit FocusKeepingPane(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    // Whether the window's focus was last in the pane, while another window (a popup, a dialog)
    // had it.
    bool _holdsFocus = false;
};

/// Puts `page` in the resizable scroll area so that a page taller than the view keeps the height
/// its layout prefers and scrolls; left alone, the area presses it to the smallest height its
/// layout allows, squeezing text boxes and inner lists until their contents overlap.
void setScrolledPage(QScrollArea *scroll, QWidget *page);

/// A frameless, resizable scroll area over `content` that shows the surface it stands on (a
/// dialog's card), where a plain one paints its own window colour.
QScrollArea *surfaceScroll(QWidget *content);

/// Scrolling moves what lies under a still pointer, and the window system tells of no move: after
/// each scroll of `area`, the pointer's place is told to its window again, so that a hover leaves
/// what scrolled away from under the pointer and comes to what scrolled there.
void followPointerOnScroll(QAbstractScrollArea &area);

/// Scrolls `area` down to `position` as soon as its page is tall enough to take it: a page built
/// anew in place of one the user had scrolled (its record read again) stands where they left
/// it, though it has no height until its first layout. The user's own scroll comes first.
void scrollOnceLaidOut(QScrollArea &area, int position);

/// While a control of the page in `area` has the keyboard focus, a change of the page above it
/// (a list that grows by a row, a line that comes) scrolls the page by as much as the control
/// moved, as far as the page can scroll: the control the user types in stays where it stands in
/// the view, and so does what lies below it. Call it once the page is in the area.
void keepFocusedControlInPlace(QScrollArea &area);

} // namespace ui
