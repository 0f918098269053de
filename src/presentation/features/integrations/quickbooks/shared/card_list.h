#pragma once

class QAbstractItemView;
class QListView;

/// Sets `list` up to show painted cards one under another: no frame or selection of its own,
/// scrolled by the pixel, the pointer followed for the cards' hover, laid out again on resize.
void setUpCardList(QListView *list);

/// The width every card of `view` is painted at: the view's room with a vertical scroll bar's
/// kept free, so that a scroll bar appearing lays no card under itself.
int listCardWidth(const QAbstractItemView &view);
