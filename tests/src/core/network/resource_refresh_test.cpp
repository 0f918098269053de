#include "core/network/api_mutation_events.h"
#include "core/providers/shared_state_providers.h"

#include "state/container.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An API client can outlive the container that built its change notices (a window closed while
// a write is on its way); the notice it then sends must not reach the container's memory.
TEST(ResourceRefresh, NoticesKeptPastTheirContainerReachNoContainer)
{
    std::shared_ptr<ApiMutationEvents> events;
    {
        state::Container container;
        events = container.read(apiMutationEventsProvider);
    }
    events->emitChange(u"/projects/1"_s);
    testsupport::runQueuedWork();
    EXPECT_FALSE(QObject::disconnect(events.get(), &ApiMutationEvents::changed, nullptr, nullptr));
}

} // namespace
