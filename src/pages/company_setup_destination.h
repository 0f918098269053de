#pragma once

#include <QString>

namespace state {
class Container;
}

/// Where a completed company setup leads: the dashboard once the onboarding tour was done on
/// this installation, else the tour.
QString companySetupDestination(state::Container &container);
