#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>

struct MoveStageChoices;

// The stage's automatic actions with the dialog's choices saved into them, for the stage's
// `auto_actions`. Actions the choices do not touch keep their place and members.
QList<OpaqueJson> buildDefaultAutoActions(
    const QList<OpaqueJson> &current, const MoveStageChoices &choices, const DateTime &now);
