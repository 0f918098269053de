#pragma once

#include "backend/http_types.h"

#include <QSet>
#include <QString>

#include <optional>

namespace backend {

struct Session;

/// Address suggestions, place details and reverse geocoding from a small built-in list of
/// Brazilian and United States addresses, without reaching any outside service. Suggestions
/// need a session token; the token ends when its place's details are read.
class Geocoding {
public:
    /// Answers GET /geocoding/autocomplete, GET /geocoding/place-details and
    /// POST /geocoding/reverse; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response autocomplete(const Request &request);
    Response placeDetails(const Request &request);
    static Response reverse(const Request &request);

    QSet<QString> _openTokens;
};

} // namespace backend
