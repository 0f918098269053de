#pragma once

#include "http/request_options.h"

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace http {

/// How many redirects a request follows when it names no limit.
inline constexpr int kDefaultMaxRedirects = 50;

/// The request that follows an answer of `status` to `sent`, which was sent to `from`, with the
/// answer's `location` header; none when the answer is not a redirect that names a place.
///
/// 307 and 308 send the same method and body again; 303, and 301 or 302 to a POST, ask for the
/// place with a GET and no body; the other redirects keep the method and the body. The
/// headers are sent again as they were. Throws a connection `Failure` when the place is not
/// an http(s) address, or when it leaves https for http.
[[nodiscard]] std::optional<RequestOptions> followingRequest(
    const RequestOptions &sent, const QUrl &from, int status, const QByteArray &location);

} // namespace http
