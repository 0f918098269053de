/*
 * Gives the shared picture cache the backend's address and a function that builds the
 * authorization value. The address is read once, here, while the token is asked for at each call,
 * so a changed token takes effect without binding again.
 */
#include "app/picture_credentials_binding.h"

#include "core/network/token_invalidation_manager.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "http/client.h"
#include "state/container.h"
#include "ui/network_image_loader.h"

void bindPictureCredentials(state::Container &container)
{
    const QUrl backend(container.read(httpClientProvider)->options().baseUrl);
    std::shared_ptr<TokenInvalidationManager> tokens
        = container.read(tokenInvalidationManagerProvider);
    networkImageCache().setCredentials(
        { .origin = backend, .authorization = [tokens]() -> std::optional<QByteArray> {
             const std::optional<QString> token = tokens->currentToken();
             // An empty token counts as none, so no bare "Bearer " is produced.
             if (!token || token->isEmpty())
                 return std::nullopt;
             return "Bearer " + token->toUtf8();
         } });
}
