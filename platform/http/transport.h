#pragma once

#include "http/request_options.h"
#include "http/response.h"

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace http {

/// Sends one composed request once, without interceptors; fails with a `Failure`.
QCoro::Task<Response> transmit(QNetworkAccessManager &network, RequestOptions options);

} // namespace http
