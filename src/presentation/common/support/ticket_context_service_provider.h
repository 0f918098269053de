#pragma once

#include "core/services/ticket_context_service.h"

#include "state/providers.h"

#include <memory>

/// The run's ticket context; what it holds goes when the user signs out or another signs in.
std::shared_ptr<TicketContextService> buildTicketContextService(state::Ref &ref);

inline const auto ticketContextServiceProvider
    = state::provider(buildTicketContextService, state::Lifetime::KeepAlive);
