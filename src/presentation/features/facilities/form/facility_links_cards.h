#pragma once

#include "data/models/company/facility.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The members of staff whose facility is this one, each with their role and department.
class FacilityTeamCard : public QWidget {
    Q_OBJECT
public:
    FacilityTeamCard(state::Scope &scope, const Facility &facility, QWidget *parent = nullptr);

private:
    QVBoxLayout *_body;
    state::Subscription _members;
};

/// A preview of the facility's active service areas on a map, leading to their editor.
class FacilityServiceAreasCard : public QWidget {
    Q_OBJECT
public:
    FacilityServiceAreasCard(state::Scope &scope, const Facility &facility,
        std::function<void()> onOpen, QWidget *parent = nullptr);

private:
    QVBoxLayout *_body;
    state::Subscription _areas;
};
