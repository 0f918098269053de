#pragma once

#include "backend/server/http_types.h"

#include <functional>

namespace backend {

/// Runs `work` and turns whatever it throws into the reply, so that a step finished later (after
/// a password hash, say) can never leave a request unanswered.
void answerDeferred(const Responder &respond, const std::function<Response()> &work);

} // namespace backend
