#pragma once

#include "backend/server/http_types.h"

#include <QString>

namespace backend {

/// The start of a sign-in with an outside account (Google). The stand-in holds no keys of any
/// outside sign-in service, so it sends the reader's browser straight back to the application's
/// own loopback listener with an `error` that says so, in the browser's language; the
/// application then tells the user instead of waiting for a sign-in that cannot come. Only an
/// address on this computer is taken back to: any other would carry the answer elsewhere.
Response startOutsideSignIn(const Request &request, const QString &provider);

} // namespace backend
