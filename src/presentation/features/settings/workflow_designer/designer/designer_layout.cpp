/*
 * Turns body and window widths into widths for the designer's parts by rounding a share and
 * clamping it.
 */
#include "presentation/features/settings/workflow_designer/designer/designer_layout.h"

#include <algorithm>
#include <cmath>

namespace designerlayout {

bool isWideBody(int bodyWidth)
{
    return bodyWidth >= kWideBodyWidth;
}

int panelWidth(int bodyWidth)
{
    // A body of 1600 gives 448, while 900 gives 252, raised to 420.
    return std::clamp(static_cast<int>(std::lround(bodyWidth * 0.28)), 420, 560);
}

int stageNodeWidth(int windowWidth)
{
    if (windowWidth < 400)
        return 120;
    return std::clamp(static_cast<int>(std::lround(windowWidth * 0.14)), 120, 150);
}

} // namespace designerlayout
