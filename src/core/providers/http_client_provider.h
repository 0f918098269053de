#pragma once

#include "state/providers.h"

#include <QString>

#include <memory>

class ApiClient;
struct RequestContext;

namespace http {
class Client;
}

/// The shared client: the backend's base URL, 30 s time-outs, JSON by default, and the chain
/// of interceptors every request of the application passes, reading and telling `context`.
std::shared_ptr<http::Client> makeSharedClient(
    const QString &baseUrl, const RequestContext &context);

/// The shared client, for the whole run.
std::shared_ptr<http::Client> buildHttpClient(state::Ref &ref);
/// The `ApiClient` over the shared client, for the whole run.
std::shared_ptr<ApiClient> buildApiClient(state::Ref &ref);

inline const auto httpClientProvider = state::provider(buildHttpClient, state::Lifetime::KeepAlive);
inline const auto apiClientProvider = state::provider(buildApiClient, state::Lifetime::KeepAlive);
