/*
 * Estimates a dropdown menu's height from its entry count and chooses the side of the field to
 * open on.
 */
#include "presentation/common/widgets/fields/dropdown_menu_placement.h"

#include <algorithm>

namespace {

constexpr double kPlacementRowHeight = 48;
constexpr double kPlacementSearchHeight = 60;
constexpr double kPlacementMargin = 16;
constexpr double kPlacementMinHeight = 60;
constexpr double kPlacementMaxHeight = 400;

} // namespace

DropdownMenuPlacement placeDropdownMenu(const DropdownMenuRoom &room)
{
    const double search = room.entryCount >= kDropdownSearchThreshold ? kPlacementSearchHeight : 0;
    const double estimated
        = std::clamp(search + kPlacementRowHeight * room.entryCount, 0.0, kPlacementMaxHeight);
    const double below = room.overlayHeight - room.fieldTop - room.fieldHeight - kPlacementMargin
        - room.bottomInset;
    const double above = room.fieldTop - kPlacementMargin;
    // Opens upwards only when the menu does not fit below and there is more room above: with 240
    // estimated, 128 below and 484 above, it goes up at its full 240.
    const bool upwards = below < estimated && above > below;
    const double available = std::min(estimated, upwards ? above : below);
    // The minimum holds even where less room is left.
    return { upwards, estimated, std::clamp(available, kPlacementMinHeight, kPlacementMaxHeight) };
}
