#pragma once

#include "core/utils/enum_name.h"

#include <array>

/// How a commission relates to the sale price: included in it or deducted from it.
enum class CommissionType { Inclusive, Deductive };

inline constexpr std::array<jsonio::EnumName<CommissionType>, 2> kCommissionTypeNames { {
    { CommissionType::Inclusive, "inclusive" },
    { CommissionType::Deductive, "deductive" },
} };
