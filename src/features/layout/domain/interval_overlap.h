#pragma once

#include <algorithm>

namespace layout {

// How far the spans [a0, a1] and [b0, b1] overlap; when they lie apart, minus the gap between them.
inline double overlap(double a0, double a1, double b0, double b1)
{
    return std::min(a1, b1) - std::max(a0, b0);
}

} // namespace layout
