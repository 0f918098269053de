/*
 * Answers with an empty list of assistants, whatever the request.
 */
#include "backend/identity/ai_connections.h"

namespace backend {

Response aiConnections()
{
    return Response::ok(Json { { "assistants", Json::array() } });
}

} // namespace backend
