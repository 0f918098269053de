#pragma once

#include "presentation/common/projects/stage_move/stage_automation_options.h"

struct MoveStageChoices;

// The dialog's answer for these choices. `persisted`: the choices were just saved as the stage's
// defaults, so nothing is sent as an additional action and the overrides cover every action on.
StageAutomationOptions buildStageAutomationOptions(const MoveStageChoices &choices, bool persisted);
