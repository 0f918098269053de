/*
 * Builds the draft overlay around the screenshot service read from its provider.
 */
#include "presentation/features/support/draft/ticket_draft_overlay_provider.h"

#include "presentation/common/support/screenshot_service_provider.h"

std::shared_ptr<TicketDraftOverlay> buildTicketDraftOverlay(state::Ref &ref)
{
    return std::make_shared<TicketDraftOverlay>(ref.read(screenshotServiceProvider));
}
