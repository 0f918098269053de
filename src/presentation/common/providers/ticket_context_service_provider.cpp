/*
 * Builds the ticket context service and discards its pending context when the signed-in user's id
 * changes.
 */
#include "presentation/common/providers/ticket_context_service_provider.h"

#include "core/providers/shared_state_providers.h"
#include "presentation/common/session/auth_provider.h"

#include <nlohmann/json.hpp>

std::shared_ptr<TicketContextService> buildTicketContextService(state::Ref &ref)
{
    auto service = std::make_shared<TicketContextService>(
        ref.watch(appInfoProvider), ref.watch(appClockProvider));
    // The last seen id is shared with the listener, so a new state for the same user discards
    // nothing; the service is held weakly, so listening does not prolong its life.
    auto owner = std::make_shared<std::optional<QString>>();
    ref.listen(
        authProvider,
        [weak = std::weak_ptr(service), owner](const auto &, const AuthState &next) {
            const std::optional<QString> user
                = next.user ? std::optional(next.user->id) : std::nullopt;
            if (user == *owner)
                return;
            *owner = user;
            if (const auto alive = weak.lock())
                (void)alive->takePendingContext();
        },
        true);
    return service;
}
