#pragma once

#include "data/models/catalog/catalog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens the manufacturer form: a new manufacturer without one to edit. Ends when the form
/// closes, with the manufacturer as saved, none when nothing was; a refused save keeps the form
/// open with what was typed.
QCoro::Task<std::optional<Manufacturer>> editManufacturer(
    QWidget *context, state::Scope &scope, std::optional<Manufacturer> manufacturer);
