/*
 * Holds the sizing rules of the support panel as plain functions of the open flag, the stored
 * width and the window width. One overload reads the first two from the providers.
 */
#include "presentation/common/support/support_panel_width.h"

#include "presentation/common/support/support_sidebar_provider.h"

#include <algorithm>

namespace {

constexpr double kSupportPanelWidthDockedFrom = 900;
constexpr double kSupportPanelWidthOverlayMarginFrom = 600;
constexpr double kSupportPanelWidthLargestShare = 0.7;

} // namespace

double supportPanelWidth(double storedWidth, double windowWidth)
{
    const double minimum = SupportSidebarWidthController::kMinimumWidth;
    // The inner max keeps the bounds in order, as std::clamp requires: a 400 wide window gives
    // 280, raised to 320. In a 1000 wide window a stored 900 becomes 700.
    return std::clamp(
        storedWidth, minimum, std::max(minimum, kSupportPanelWidthLargestShare * windowWidth));
}

SupportPanelMode supportPanelMode(bool open, double windowWidth)
{
    if (!open)
        return SupportPanelMode::closed;
    return windowWidth >= kSupportPanelWidthDockedFrom ? SupportPanelMode::docked
                                                       : SupportPanelMode::overlay;
}

double dockedSupportPanelWidth(bool open, double storedWidth, double windowWidth)
{
    if (supportPanelMode(open, windowWidth) != SupportPanelMode::docked)
        return 0;
    return supportPanelWidth(storedWidth, windowWidth);
}

double dockedSupportPanelWidth(state::Scope &scope, double windowWidth)
{
    return dockedSupportPanelWidth(
        scope.read(supportSidebarProvider), scope.read(supportSidebarWidthProvider), windowWidth);
}

double supportOverlayWidth(double panelWidth, double windowWidth)
{
    // A 400 wide panel in a 700 wide window gets a layer of 420; in a 500 wide window the layer
    // takes all 500.
    if (windowWidth >= kSupportPanelWidthOverlayMarginFrom && windowWidth >= panelWidth + 48)
        return panelWidth + 20;
    return windowWidth;
}
