/*
 * Pairs each approval state with its lower-case text name; a new state needs a row and a larger
 * array size.
 */
#pragma once

#include "core/utils/enum_name.h"

#include <array>

enum class ApprovalStatus { Pending, Approved, Rejected };

inline constexpr std::array<jsonio::EnumName<ApprovalStatus>, 3> kApprovalStatusNames { {
    { ApprovalStatus::Pending, "pending" },
    { ApprovalStatus::Approved, "approved" },
    { ApprovalStatus::Rejected, "rejected" },
} };
