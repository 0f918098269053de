#pragma once

#include <QString>

namespace layout {

inline constexpr double kMmPerIn = 25.4;

// A stock sheet: its saw kerf, its length (the grain's way) and its width, inches.
struct SheetSize {
    double kerfIn = 0.125;
    double lengthIn = 96;
    double widthIn = 48;

    bool operator==(const SheetSize &) const = default;
};

// The boards a company cuts its cabinets from, in inches whatever the unit its users read them
// in: the stock sheet, the thickness of each material, and the measuring system it buys them and
// the drawer slides in. Every user of the company cuts from the same stock.
struct CutStock {
    bool metric = false;
    SheetSize sheet {};
    double carcassIn = 0.75; // fronts are cut from the same board
    double drawerIn = 0.5;
    double backIn = 0.25;

    // The stock of a system until the company chooses its own: 4 x 8 ft sheets of 3/4 in, or
    // 2750 x 1850 mm boards of 18 mm.
    [[nodiscard]] static CutStock ofSystem(bool metric);
    // "carcass", "front", "drawer" or "back".
    [[nodiscard]] double thicknessIn(const QString &material) const;

    bool operator==(const CutStock &) const = default;
};

} // namespace layout
