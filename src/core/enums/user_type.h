#pragma once

#include "core/utils/json_io.h"

#include <array>

enum class UserType { Fabricator, Professional, Homeowner };

inline constexpr std::array<jsonio::EnumName<UserType>, 3> kUserTypeNames { {
    { UserType::Fabricator, "fabricator" },
    { UserType::Professional, "professional" },
    { UserType::Homeowner, "homeowner" },
} };
