#pragma once

#include "data/models/catalog/catalog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Asks for a labour rate's name, kind, unit, price and tax and saves them; a changed rate
/// sends only what was changed.
QCoro::Task<> editLaborRate(QWidget *context, state::Scope &scope, std::optional<LaborRate> rate);
