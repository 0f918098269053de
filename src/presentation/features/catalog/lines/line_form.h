#pragma once

#include "data/models/catalog/catalog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens the line form for a line of the manufacturer: a new line without one to edit. Ends
/// when the form closes. A save stores the line, then its door photo; when the photo fails,
/// the form stays open and saving again changes the line made before and sends the photo alone.
QCoro::Task<> editLine(
    QWidget *context, state::Scope &scope, QString manufacturerId, std::optional<CatalogLine> line);
