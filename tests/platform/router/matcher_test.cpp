/*
 * Checks how a path is matched against a table of routes and how a location is built back from a
 * route's name. Both suites work on the table from matcherTable(): one turns a path into a chain
 * of levels with decoded parameters, the other fills a route's pattern and appends an encoded
 * query. The builders return null because the checks read the table's shape and not its pages.
 */
#include "router/matcher.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QWidget *noPage(const router::RouteState &)
{
    return nullptr;
}

// Order matters, as the first match wins: /company/edit stands before /company/:id and create
// before :id, or the parameter would take the fixed word as its value. A child's path is joined to
// its parent's with a slash, so detail/:id under /clients becomes /clients/detail/:id. The shell
// route has no path and adds nothing to those of its children.
std::vector<router::Route> matcherTable()
{
    using router::Route;
    return {
        Route { .path = u"/"_s,
            .redirect = [](const auto &) { return std::optional(u"/dashboard"_s); } },
        Route { .path = u"/dashboard"_s, .name = u"/dashboard"_s, .builder = noPage },
        Route { .path = u"/clients"_s,
            .name = u"/clients"_s,
            .builder = noPage,
            .routes = { Route {
                .path = u"detail/:id"_s, .name = u"/clients/detail"_s, .builder = noPage } } },
        Route { .path = u"/company/edit"_s, .builder = noPage },
        Route { .path = u"/company/:id"_s, .name = u"company-profile"_s, .builder = noPage },
        Route { .path = u"/support-tickets"_s,
            .builder = noPage,
            .routes = { Route { .path = u"create"_s, .builder = noPage },
                Route { .path = u":id"_s, .builder = noPage } } },
        Route { .shell = [](const auto &, QWidget *navigator) { return navigator; },
            .routes = { Route { .path = u"/projects"_s,
                .builder = noPage,
                .routes = { Route { .path = u"detail/:id"_s,
                    .name = u"/projects/detail"_s,
                    .builder = noPage } } } } },
    };
}

struct MatchCase {
    const char *name;
    QString path;
    QString fullPath; // empty: no match
    QHash<QString, QString> parameters;
    // Length of the matched chain, parents included: /clients/detail/7 gives 2, the list and the
    // detail. A shell is not counted, so /projects/detail/9 gives 2 as well.
    int levels;
    bool inShell;
};

class Matching : public testing::TestWithParam<MatchCase> { };

TEST_P(Matching, FindsTheFirstRouteInOrder)
{
    const auto routes = matcherTable();
    const auto match = router::matchLocation(routes, GetParam().path);
    // Returns early because a failed match has no levels to look at.
    if (GetParam().fullPath.isEmpty()) {
        EXPECT_FALSE(match.has_value());
        return;
    }
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->levels.back().fullPath, GetParam().fullPath);
    EXPECT_EQ(match->pathParameters, GetParam().parameters);
    EXPECT_EQ(int(match->levels.size()), GetParam().levels);
    EXPECT_EQ(match->levels.back().shell != nullptr, GetParam().inShell);
    // The matched location stays encoded while the parameter is decoded: for /clients/detail/a%20b
    // it keeps the %20, though id is "a b".
    EXPECT_EQ(match->levels.back().matchedLocation, GetParam().path);
}

// The rows without a match show that path and pattern must use each other up: /clients/detail
// lacks the id and /dashboard/x has a segment too many. Letter case counts, so /Dashboard finds
// nothing.
INSTANTIATE_TEST_SUITE_P(Table, Matching,
    testing::Values(MatchCase { "root", u"/"_s, u"/"_s, {}, 1, false },
        MatchCase { "plain", u"/dashboard"_s, u"/dashboard"_s, {}, 1, false },
        MatchCase { "nested", u"/clients/detail/7"_s, u"/clients/detail/:id"_s,
            { { u"id"_s, u"7"_s } }, 2, false },
        MatchCase { "fixedBeforeParameter", u"/company/edit"_s, u"/company/edit"_s, {}, 1, false },
        MatchCase {
            "parameter", u"/company/42"_s, u"/company/:id"_s, { { u"id"_s, u"42"_s } }, 1, false },
        MatchCase { "nestedFixedFirst", u"/support-tickets/create"_s, u"/support-tickets/create"_s,
            {}, 2, false },
        MatchCase { "nestedParameter", u"/support-tickets/42"_s, u"/support-tickets/:id"_s,
            { { u"id"_s, u"42"_s } }, 2, false },
        MatchCase { "inShell", u"/projects/detail/9"_s, u"/projects/detail/:id"_s,
            { { u"id"_s, u"9"_s } }, 2, true },
        MatchCase { "decodedParameter", u"/clients/detail/a%20b"_s, u"/clients/detail/:id"_s,
            { { u"id"_s, u"a b"_s } }, 2, false },
        MatchCase { "missingParameter", u"/clients/detail"_s, {}, {}, 0, false },
        MatchCase { "tooLong", u"/dashboard/x"_s, {}, {}, 0, false },
        MatchCase { "caseCounts", u"/Dashboard"_s, {}, {}, 0, false },
        MatchCase { "unknown", u"/nowhere"_s, {}, {}, 0, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct NamedCase {
    const char *name;
    QString routeName;
    QHash<QString, QString> parameters;
    // A list and not a hash, so the pairs appear in the location in the order given.
    QList<std::pair<QString, QString>> query;
    // Empty when no route has the name or when a parameter of its path is not given.
    QString expected;
};

class NamedLocations : public testing::TestWithParam<NamedCase> { };

TEST_P(NamedLocations, FillParametersAndQuery)
{
    EXPECT_EQ(router::namedLocation(
                  matcherTable(), GetParam().routeName, GetParam().parameters, GetParam().query),
        GetParam().expected);
}

// A parameter is encoded as a single segment, so a/b becomes a%2Fb and cannot split the path. In
// the query "a&b c" becomes a%26b%20c, which keeps the ampersand from starting another pair.
INSTANTIATE_TEST_SUITE_P(Table, NamedLocations,
    testing::Values(NamedCase { "plain", u"/dashboard"_s, {}, {}, u"/dashboard"_s },
        NamedCase { "nestedWithParameter", u"/clients/detail"_s, { { u"id"_s, u"7"_s } }, {},
            u"/clients/detail/7"_s },
        NamedCase { "inShellWithQuery", u"/projects/detail"_s, { { u"id"_s, u"4"_s } },
            { { u"openChat"_s, u"true"_s }, { u"note"_s, u"a&b c"_s } },
            u"/projects/detail/4?openChat=true&note=a%26b%20c"_s },
        NamedCase { "parameterEncoded", u"company-profile"_s, { { u"id"_s, u"a/b"_s } }, {},
            u"/company/a%2Fb"_s },
        NamedCase { "missingParameter", u"/clients/detail"_s, {}, {}, {} },
        NamedCase { "unknownName", u"/nowhere"_s, {}, {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
