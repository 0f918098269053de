/*
 * Holds one flag for the whole process; raising it twice before a take counts once.
 */
#include "core/navigation/first_kitchen_request.h"

#include <utility>

namespace {

bool &kitchenRequestRaised()
{
    static bool raised = false;
    return raised;
}

} // namespace

void raiseFirstKitchenRequest()
{
    kitchenRequestRaised() = true;
}

bool takeFirstKitchenRequest(bool boardHasProjects)
{
    // The exchange stands first because && would otherwise skip clearing the flag when the board
    // has projects.
    return std::exchange(kitchenRequestRaised(), false) && !boardHasProjects;
}
