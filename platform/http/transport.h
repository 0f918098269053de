#pragma once

#include "http/request_options.h"
#include "http/response.h"

#include <qcoro/qcorotask.h>

namespace http {

class ConnectionPool;

/// Sends one composed request once (a redirect's request too), without interceptors, over the
/// pool's connections; fails with a `Failure`.
QCoro::Task<Response> transmit(ConnectionPool &pool, RequestOptions options);

} // namespace http
