#pragma once

#include "backend/server/http_types.h"

namespace backend {

/// GET /ai-connections: the assistants the signed-in user connected to the read-only connector.
/// Connecting happens at the assistants' own sites, which the stand-in never sees, so the list
/// is always empty here.
Response aiConnections();

} // namespace backend
