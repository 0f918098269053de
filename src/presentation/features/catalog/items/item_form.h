#pragma once

#include "data/models/catalog/catalog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Asks for an item's SKU, kind, description, sizes and list price and saves it in `lineId`.
/// A new item's kind and width follow the SKU typed until a kind is picked by hand.
QCoro::Task<> editItem(
    QWidget *context, state::Scope &scope, QString lineId, std::optional<CatalogItem> item);
