#pragma once

#include "backend/server/http_types.h"

#include <functional>

namespace backend {

/// Runs `work` and turns whatever it throws into the reply, so that a step finished later (after
/// a password hash, say) can never leave a request unanswered.
void answerDeferred(const Responder &respond, const std::function<Response()> &work);

/// The answer to a request that found the database locked by another program for longer than
/// it waits: 503 `database_busy`, with when to try again. Nothing of the request was kept.
Response databaseBusyAnswer();

/// The answer to a request whose new password could not be hashed: 500, nothing kept.
Response passwordNotStoredAnswer();

} // namespace backend
