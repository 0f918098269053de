#pragma once

namespace state {
class Container;
}

/// Whether the signed-in user measures in metres and kilometres rather than feet and miles:
/// their own setting, metric until it is read.
bool usesMetric(state::Container &scope);
