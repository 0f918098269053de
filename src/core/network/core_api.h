#pragma once

#include "core/network/api_row.h"

/// The backend operations the network layer and the core services send themselves: the backend's
/// health, the tracked sessions, the push token, uploads and transcriptions; and the addresses
/// the backend is reached at by others.
namespace coreapi {

extern const ApiRow sessionEnd;
/// Whether the backend answers, and whether it is under maintenance.
extern const ApiRow systemHealth;
extern const ApiRow sessionHeartbeat;
extern const ApiRow sessionStart;
extern const ApiRow deviceToken;
extern const ApiRow storageUpload;
extern const ApiRow aiTranscriptions;

// The backend's addresses that pages show or open in the browser and the program never sends
// to, so that no table holds them against the backend's operations.
/// Where a payment gateway posts its events, by the gateway's path word.
extern const ApiRow paymentGatewayEvents;
/// The visualizer's page, on the backend's origin outside its API.
extern const ApiRow visualizerWidgetPage;

} // namespace coreapi
