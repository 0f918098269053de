#pragma once

#include <QString>
#include <QStringList>

#include <exception>

namespace http {
class Failure;
}

/// How much of a failed request the log may hold: all of it while developing; in a release
/// build no body, no cookie and no address the user signs in at.
enum class QuickBooksLogDetail { Full, Release };

/// The detail the build in use allows.
[[nodiscard]] QuickBooksLogDetail quickBooksLogDetail();

/// A failed QuickBooks request, one detail a line: its kind, message, request address and
/// method, request headers (the `Authorization` value masked), then the response's status, body
/// and headers ("null" where there was no response).
[[nodiscard]] QStringList quickBooksFailureDetails(
    const http::Failure &failure, QuickBooksLogDetail detail);

/// Writes `line` to the QuickBooks log.
void logQuickBooks(const QString &line);

/// Writes that `operation` failed, and for a failed request its details as one more entry.
void logQuickBooksError(const QString &operation, const std::exception_ptr &failure);
