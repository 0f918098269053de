#pragma once

#include "data/models/catalog/catalog.h"

class QWidget;

/// What stands in front of a line's row: its swatch colour, else its price group's tag, else
/// none (the row shows the generic icon).
QWidget *lineSwatch(const CatalogLine &line);

/// What stands in front of a library line's row, 40 by 40: its door photo, else its swatch
/// colour, else none.
QWidget *libraryLineSwatch(const LibraryLine &line);
