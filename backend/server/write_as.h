#pragma once

#include "backend/server/http_types.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace backend {

struct Session;

/// A write the server makes for a person as if that person had sent it: through the row of the
/// route table that serves the request, so its right, its body's shape, its reference checks and
/// its handler all hold. Gives the answer's `data`; throws what a refused request is answered
/// (403, 404, 422...). The company's automatic transitions wait while it runs, so that work done
/// for a move never sets off another move.
using WriteAs = std::function<Json(const Session &person, const QByteArray &method,
    const QStringList &segments, const Json &body)>;

} // namespace backend
