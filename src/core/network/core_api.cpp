/*
 * Defines the methods and paths of the backend addresses as constant rows, then registers the ones
 * the program sends to under the name "core" during static initialization.
 */
#include "core/network/core_api.h"

#include "core/network/api_tables.h"

using namespace Qt::StringLiterals;

namespace coreapi {

const ApiRow sessionEnd { { "POST" }, u"/sessions/{sessionId}/end"_s };
const ApiRow systemHealth { { "GET" }, u"/system/health"_s };
const ApiRow sessionHeartbeat { { "POST" }, u"/sessions/{sessionId}/heartbeat"_s };
const ApiRow sessionStart { { "POST" }, u"/sessions/start"_s };
const ApiRow deviceToken { { "POST", "DELETE" }, u"/auth/device-token"_s };
const ApiRow storageUpload { { "POST" }, u"/storage/upload"_s };
const ApiRow aiTranscriptions { { "POST" }, u"/ai/transcriptions"_s };
const ApiRow paymentGatewayEvents { { "POST" }, u"/webhooks/{gateway}"_s };
const ApiRow visualizerWidgetPage { { "GET" }, u"/widget/visualizer.html"_s };

} // namespace coreapi

namespace {

// Statics in one source file are built from top to bottom, so this must stay below the rows: they
// are then complete when their addresses are registered.
const ApiTableRegistration kCoreApiTable(u"core"_s,
    { &coreapi::sessionEnd, &coreapi::systemHealth, &coreapi::sessionHeartbeat,
        &coreapi::sessionStart, &coreapi::deviceToken, &coreapi::storageUpload,
        &coreapi::aiTranscriptions });

} // namespace
