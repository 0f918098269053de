#pragma once

#include <QList>

class QWidget;

/// Cards to a row for a body this wide: one per 500 pixels, one to four.
int teamGridColumns(int bodyWidth);

/// The cards in rows of `columns` equal cells 8 pixels apart, each row as tall as its tallest
/// card; the last row's cells past the end stay empty. One column stacks the cards.
QWidget *teamGrid(const QList<QWidget *> &cards, int columns);
