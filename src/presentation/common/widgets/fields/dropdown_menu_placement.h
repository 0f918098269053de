#pragma once

/// Where a dropdown's menu opens: below the field unless the room above is larger and the room
/// below too small for the menu's estimated height.
struct DropdownMenuPlacement {
    bool upwards = false;
    double estimatedHeight = 0;
    double maxHeight = 0;
};

struct DropdownMenuRoom {
    double overlayHeight = 0;
    /// The field's top in the overlay's coordinates, and its height.
    double fieldTop = 0;
    double fieldHeight = 0;
    /// How much of the overlay a keyboard or other inset covers at its bottom.
    double bottomInset = 0;
    int entryCount = 0;
};

/// Menus of this many entries or more carry a search box.
constexpr int kDropdownSearchThreshold = 6;

DropdownMenuPlacement placeDropdownMenu(const DropdownMenuRoom &room);
