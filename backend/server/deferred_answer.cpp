#include "backend/server/deferred_answer.h"

namespace backend {

void answerDeferred(const Responder &respond, const std::function<Response()> &work)
{
    try {
        respond(work());
    } catch (const ApiError &error) {
        respond(error.toResponse());
    } catch (const std::exception &) {
        respond(ApiError(500, "server_error", "The server could not complete the request.")
                    .toResponse());
    }
}

} // namespace backend
