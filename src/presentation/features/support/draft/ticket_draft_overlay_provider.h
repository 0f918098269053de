#pragma once

#include "presentation/features/support/draft/ticket_draft_overlay.h"

#include "state/providers.h"

#include <memory>

/// The application's one draft pill, capturing through the run's screenshot service.
std::shared_ptr<TicketDraftOverlay> buildTicketDraftOverlay(state::Ref &ref);

inline const auto ticketDraftOverlayProvider
    = state::provider(buildTicketDraftOverlay, state::Lifetime::KeepAlive);
