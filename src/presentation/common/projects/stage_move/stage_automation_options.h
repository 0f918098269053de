#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>

#include <optional>

// The move dialog's answer: which of the target stage's automatic actions run with the move, and
// what replaces or adds to them. A request sends each `skip...` flag as the negation of its toggle.
struct StageAutomationOptions {
    bool notifyClient = false;
    bool notifyTeam = false;
    bool autoSchedule = false;
    bool requestReview = false;
    bool updateField = false;
    bool sendContract = false;
    bool createTask = false;
    bool requestDeposit = false;
    // The activities to create instead of the stage's own.
    std::optional<QList<OpaqueJson>> activityOverrides;
    // Replacement recipients per action type.
    std::optional<OpaqueJson> recipientOverrides;
    // Actions the stage lacks but the user switched on.
    std::optional<QList<OpaqueJson>> additionalActions;

    bool operator==(const StageAutomationOptions &) const = default;
};
