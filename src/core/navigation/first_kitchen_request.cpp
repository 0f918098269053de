#include "core/navigation/first_kitchen_request.h"

#include <utility>

namespace {

bool &pending()
{
    static bool raised = false;
    return raised;
}

} // namespace

void raiseFirstKitchenRequest()
{
    pending() = true;
}

bool takeFirstKitchenRequest()
{
    return std::exchange(pending(), false);
}
