/*
 * Checks that a support ticket context captured for one signed-in user survives a re-evaluation
 * that yields the same user, and is dropped once the provider yields no user.
 */
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/support/ticket_context_service_provider.h"

#include "state/container.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace ticketcontextprovidertest {

TEST(TicketContextServiceProvider, ForgetsTheContextWhenTheUserChanges)
{
    std::optional<QString> user = u"u1"_s;
    state::Container container;
    // The lambda reads the test's variable by reference, so changing the variable tells the
    // container nothing: each change below needs an invalidate and then a settle.
    container.overrideWith(signedInUserIdProvider, [&user](state::Ref &) { return user; });
    const auto service = container.read(ticketContextServiceProvider);
    container.settle();
    QWidget page;
    service->capture(&page, u"support_sidebar"_s, nlohmann::ordered_json { { "id", "u1" } }, {});
    ASSERT_TRUE(service->pendingContext().has_value());

    container.invalidate(signedInUserIdProvider); // the same user again
    container.settle();
    EXPECT_TRUE(service->pendingContext().has_value());

    user.reset(); // signed out
    container.invalidate(signedInUserIdProvider);
    container.settle();
    EXPECT_FALSE(service->pendingContext().has_value());
}

} // namespace ticketcontextprovidertest
