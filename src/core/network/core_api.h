#pragma once

#include "core/network/api_row.h"

/// The backend operations the network layer and the core services send themselves: the backend's
/// health, the tracked sessions, the push token, uploads and transcriptions.
namespace coreapi {

extern const ApiRow sessionEnd;
/// Whether the backend answers, and whether it is under maintenance.
extern const ApiRow systemHealth;
extern const ApiRow sessionHeartbeat;
extern const ApiRow sessionStart;
extern const ApiRow deviceToken;
extern const ApiRow storageUpload;
extern const ApiRow aiTranscriptions;

} // namespace coreapi
