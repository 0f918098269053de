#pragma once

#include "data/models/company/facility.h"

#include <QWidget>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A new facility, or the one handed over to edit: its name and code, address and coordinates,
/// main and active flags; a saved one also shows its staff and its service areas.
class FacilityFormScreen : public QWidget {
    Q_OBJECT
public:
    FacilityFormScreen(
        state::Scope &scope, std::optional<Facility> facility, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
    std::optional<Facility> _facility;
};
