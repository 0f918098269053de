/*
 * Checks that a page's key is its location and the router's own key joined by a bar, with the
 * query included on request, using a RouteState filled in by hand.
 */
#include "core/router/route_page_key.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PageKeyCase {
    const char *name;
    const char *uri;
    // The path without the query; the uri above it carries the query too, so the flag decides
    // which of the two locations shows up in the key.
    const char *matched;
    const char *ownKey;
    bool withQuery;
    const char *expected;
};

class RoutePageKey : public testing::TestWithParam<PageKeyCase> { };

TEST_P(RoutePageKey, JoinsLocationAndTheRoutersOwnKey)
{
    const PageKeyCase &c = GetParam();
    router::RouteState state;
    state.uri = QUrl(QString::fromUtf8(c.uri));
    state.matchedLocation = QString::fromUtf8(c.matched);
    state.pageKey = QString::fromUtf8(c.ownKey);
    EXPECT_EQ(routePageKey(state, c.withQuery), QString::fromUtf8(c.expected));
}

// With the query, /projects/detail/42?openChat=true gives a key of its own; without it, the
// address shares the key of plain /projects/detail/42. Asking for a query that is not there adds
// no stray question mark. The router's part is copied unchanged, so the #3 of a pushed page keeps
// it apart from a page with the same address and another suffix.
INSTANTIATE_TEST_SUITE_P(Table, RoutePageKey,
    testing::Values(PageKeyCase { "reachedByGo", "/payments/detail/7", "/payments/detail/7",
                        "/payments/detail/:paymentId", false,
                        "/payments/detail/7|/payments/detail/:paymentId" },
        PageKeyCase { "queryInKey", "/projects/detail/42?openChat=true", "/projects/detail/42",
            "/projects/detail/:id", true,
            "/projects/detail/42?openChat=true|/projects/detail/:id" },
        PageKeyCase { "queryLeftOut", "/projects/detail/42?openChat=true", "/projects/detail/42",
            "/projects/detail/:id", false, "/projects/detail/42|/projects/detail/:id" },
        PageKeyCase { "noQuerySameEitherWay", "/projects/detail/42", "/projects/detail/42",
            "/projects/detail/:id", true, "/projects/detail/42|/projects/detail/:id" },
        PageKeyCase { "pushedPageOwnKey", "/invite/abc", "/invite/abc", "/invite/:token#3", false,
            "/invite/abc|/invite/:token#3" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
