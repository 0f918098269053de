#pragma once

#include "backend/server/http_types.h"

#include <optional>
#include <string>

namespace backend {

/// The webhook event that a signed-in request (its method and path segments) stands for once it
/// has succeeded with `status` (a client created, a quote approved, a payment recorded, ...),
/// if any.
std::optional<std::string> webhookEventOf(
    const QByteArray &method, const QStringList &segments, int status);

} // namespace backend
