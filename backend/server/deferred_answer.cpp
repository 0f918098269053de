/*
 * Turns the outcome of a piece of work into exactly one kind of reply, its own result or an error
 * chosen by exception type, and builds the fixed error replies.
 */
#include "backend/server/deferred_answer.h"

#include "backend/server/database.h"

namespace backend {

namespace {

constexpr int kBusyRetryAfterSeconds = 2;

} // namespace

void answerDeferred(const Responder &respond, const std::function<Response()> &work)
{
    try {
        respond(work());
    } catch (const ApiError &error) {
        respond(error.toResponse());
    } catch (const DatabaseBusy &) {
        // Must come before std::exception, a base of DatabaseBusy through DatabaseError; after it,
        // a locked database would get 500 without a retry time.
        respond(databaseBusyAnswer());
    } catch (const std::exception &) {
        // The exception's own text goes no further than here.
        respond(ApiError(500, "server_error", "The server could not complete the request.")
                    .toResponse());
    }
}

Response databaseBusyAnswer()
{
    Response busy = ApiError(503, "database_busy",
        "The database is busy with another program's work. Try again shortly.")
                        .toResponse();
    busy.retryAfter = kBusyRetryAfterSeconds;
    return busy;
}

Response passwordNotStoredAnswer()
{
    return ApiError(500, "server_error", "The password could not be stored.").toResponse();
}

} // namespace backend
