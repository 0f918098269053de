#pragma once

#include "backend/server/http_types.h"

#include <string>
#include <vector>

namespace backend {

/// The ids in a list of ids given as numbers or texts, as texts; none when it is no list.
std::vector<std::string> idTexts(const Json &values);

/// Who works on the activity: its assignee, then each participant not named before.
std::vector<std::string> workerIdsOf(const Json &activity);

/// Whether `userId` works on the activity, as its assignee or as one of its participants.
bool worksOn(const Json &activity, const std::string &userId);

/// Gives `changes` the assignee its participants make when they change and no assignee is
/// given: the assignee stays while still a participant, else the first participant takes the
/// place, and no participant leaves none.
void assignFromParticipants(const Json &activity, Json &changes);

} // namespace backend
