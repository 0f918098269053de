#pragma once

#include "data/models/catalog/catalog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Asks for a multiplier's scope and numbers and saves them; `multiplier` keeps its scope. The
/// manufacturers and lines are read first: a form closed in the meantime never opens.
QCoro::Task<> editMultiplier(
    QWidget *context, state::Scope &scope, std::optional<CompanyMultiplier> multiplier);
