#pragma once

#include "backend/server/http_types.h"

#include <optional>

namespace backend {

struct Session;

/// The paths that belong to services outside this system (QuickBooks and its card payments,
/// Google Calendar, CompanyCam, geocoding, picture rendering, design-file import, price-list
/// parsing, the support assistant). The stand-in reaches none of them: status reads answer
/// "not connected" or "not enabled", and every other action answers 501 before its body is
/// read, so nothing of it is stored or logged.
class OutsideServices {
public:
    /// Answers those paths; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);
};

} // namespace backend
