#pragma once

class QScrollArea;
class QWidget;

namespace ui {
class FlowLayout;
}

/// The cards of a list page side by side in rows: `list` holds them in a flow with `gap`
/// between them, in a frameless scroll area that the page shows.
QScrollArea *scrollingCardFlow(QWidget *list, int gap, ui::FlowLayout **flow);

/// Gives every card of `list` the width at which `columns` of them fill `width` with `gap`
/// between them, but never less than `least`.
void sizeCardColumns(QWidget *list, int width, int columns, int gap, int least);
