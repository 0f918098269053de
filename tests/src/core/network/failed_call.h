#pragma once

#include "core/network/unexpected_error_manager.h"

#include <QString>

/// A server failure of one request, as the unexpected-error relay hears of it.
inline UnexpectedErrorContext failedCall(
    const QString &path, int status = 500, const QString &method = QStringLiteral("GET"))
{
    return { .method = method, .path = path, .statusCode = status };
}
