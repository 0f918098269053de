/*
 * Divides whole: 999 pixels give one column, 1000 give two.
 */
#include "presentation/features/team/team_page/team_grid.h"

#include <algorithm>

int teamGridColumns(int bodyWidth)
{
    return std::clamp(bodyWidth / 500, 1, 4);
}
