#include "presentation/common/support/ticket_context_service_provider.h"

#include "core/providers/shared_state_providers.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include <nlohmann/json.hpp>

std::shared_ptr<TicketContextService> buildTicketContextService(state::Ref &ref)
{
    auto service = std::make_shared<TicketContextService>(
        ref.watch(appInfoProvider), ref.watch(appClockProvider));
    // A context belongs to the user who took it: it goes when that user signs out or another
    // signs in.
    ref.listen(signedInUserIdProvider,
        [weak = std::weak_ptr(service)](const auto &, const std::optional<QString> &) {
            if (const auto alive = weak.lock())
                (void)alive->takePendingContext();
        });
    return service;
}
