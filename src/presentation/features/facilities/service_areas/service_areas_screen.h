#pragma once

#include "data/models/company/facility.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The service areas of one facility on a map: drawn as circles or polygons, edited, listed and
/// deleted.
class ServiceAreasScreen : public QWidget {
    Q_OBJECT
public:
    ServiceAreasScreen(state::Scope &scope, Facility facility, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
    Facility _facility;
};
