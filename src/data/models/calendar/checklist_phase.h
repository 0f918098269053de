#pragma once

#include "core/utils/enum_name.h"

#include <array>

// The phase of the field work a checklist item belongs to.
enum class ChecklistPhase { Before, During, After };

inline constexpr std::array<jsonio::EnumName<ChecklistPhase>, 3> kChecklistPhaseNames { {
    { ChecklistPhase::Before, "before" },
    { ChecklistPhase::During, "during" },
    { ChecklistPhase::After, "after" },
} };
