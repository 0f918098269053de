#pragma once

#include "core/utils/enum_name.h"

#include <array>

/// How a commission rate is given: a percentage of the price, a fixed amount, or both.
enum class CommissionRateType { Percentage, Fixed, Both };

inline constexpr std::array<jsonio::EnumName<CommissionRateType>, 3> kCommissionRateTypeNames { {
    { CommissionRateType::Percentage, "percentage" },
    { CommissionRateType::Fixed, "fixed" },
    { CommissionRateType::Both, "both" },
} };
