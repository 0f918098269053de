#include "core/providers/http_client_provider.h"

#include "core/config/env_config.h"
#include "core/network/api_client.h"
#include "core/network/auth_interceptor.h"
#include "core/network/backend_reachability_interceptor.h"
#include "core/network/mutation_notice_interceptor.h"
#include "core/network/upload_resilience_interceptor.h"
#include "core/providers/shared_state_providers.h"

using namespace std::chrono_literals;

std::shared_ptr<http::Client> makeSharedClient(
    const QString &baseUrl, const RequestContext &context)
{
    auto client = std::make_shared<http::Client>(http::BaseOptions {
        .baseUrl = baseUrl,
        .connectTimeout = 30s,
        .sendTimeout = 30s,
        .receiveTimeout = 30s,
        .headers = { { "Accept", "application/json" }, { "Content-Type", "application/json" } },
    });
    // Requests, responses and failures pass the steps in this order: the token and context
    // first, the upload retries next (they send a multipart request again through this client),
    // the change notices and whether the backend answered last, once a request's outcome is
    // final.
    client->addInterceptor(std::make_shared<AuthInterceptor>(context));
    client->addInterceptor(std::make_shared<UploadResilienceInterceptor>(*client));
    client->addInterceptor(std::make_shared<MutationNoticeInterceptor>(context.mutations));
    if (context.reachability)
        client->addInterceptor(
            std::make_shared<BackendReachabilityInterceptor>(context.reachability));
    return client;
}

std::shared_ptr<http::Client> buildHttpClient(state::Ref &ref)
{
    return makeSharedClient(EnvConfig::apiBaseUrl(), ref.watch(requestContextProvider));
}

std::shared_ptr<ApiClient> buildApiClient(state::Ref &ref)
{
    return std::make_shared<ApiClient>(
        ref.watch(httpClientProvider), ref.watch(requestContextProvider));
}
