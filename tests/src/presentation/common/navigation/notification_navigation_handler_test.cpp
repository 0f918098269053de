/*
 * Runs a table of action routes through appPathFromActionRoute and checks which path inside the
 * application comes out, if any. A relative route keeps its path and query, and a route on another
 * host loses scheme, host and fragment. Absent, empty, bare root, /backoffice and unparsable
 * routes give nullopt.
 */
#include "presentation/common/navigation/notification_navigation_handler.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LinkCase {
    // Becomes the last part of the gtest name, so it has to be unique within the table and made of
    // letters, digits or underscores.
    const char *name;
    std::optional<QString> actionRoute;
    std::optional<QString> path;
};

class ActionRoutePath : public testing::TestWithParam<LinkCase> { };

TEST_P(ActionRoutePath, LeadsIntoTheApplicationOrNowhere)
{
    EXPECT_EQ(NotificationNavigationHandler::appPathFromActionRoute(GetParam().actionRoute),
        GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Routes, ActionRoutePath,
    testing::Values(LinkCase { "none", std::nullopt, std::nullopt },
        LinkCase { "empty", u""_s, std::nullopt }, LinkCase { "root", u"/"_s, std::nullopt },
        LinkCase { "relativePathUnchanged", u"/projects/detail/7"_s, u"/projects/detail/7"_s },
        LinkCase { "relativeWithQuery", u"/tasks?filter=mine"_s, u"/tasks?filter=mine"_s },
        LinkCase { "otherHostKeepsPathAndQuery",
            u"https://example.org/quotes/detail/3?tab=pdf#top"_s, u"/quotes/detail/3?tab=pdf"_s },
        LinkCase { "operatorPages", u"/backoffice/users"_s, std::nullopt },
        LinkCase { "ownSiteAssistants", u"https://www.torvanel.com/ai-assistants//"_s,
            u"/settings/ai-assistants"_s },
        LinkCase { "ownSiteOtherPage", u"https://torvanel.com/pricing"_s, std::nullopt },
        LinkCase { "unparsable", u"http://[::1"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
