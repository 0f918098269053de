/*
 * Runs tables of cases against the route matching and dispatching code, with no server started.
 * One suite matches a single pattern against a path already split into segments; the other sends a
 * method and segments through a short list of routes. Each handler there appends to a list owned
 * by the running test, so the list shows which rows ran and in what order.
 */
#include "backend/server/route_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backend::PathMatch;
using backend::PathPattern;
using backend::Route;

namespace routetabletest {

struct PatternCase {
    const char *name;
    QString pattern;
    QStringList segments;
    // When false, the test stops after checking that nothing matched, and `id` and `rest` are not
    // compared.
    bool matches;
    QString id; // the `:id` taken, when the pattern has one
    QStringList rest; // what a closing `*` took
};

class PathPatternMatch : public testing::TestWithParam<PatternCase> { };

TEST_P(PathPatternMatch, TakesWholePathsOnly)
{
    const PatternCase &c = GetParam();
    const std::optional<PathMatch> found = PathPattern(c.pattern).match(c.segments);
    ASSERT_EQ(found.has_value(), c.matches);
    if (!found)
        return;
    // The "RestEmpty" row has no `:id` and leaves `id` null; Qt treats null and empty strings as
    // equal, so either passes.
    EXPECT_EQ(found->parameter(u"id"_s), c.id);
    EXPECT_EQ(found->rest, c.rest);
}

// The last argument turns `name` into part of the test's name, so names must be unique and use
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Backend, PathPatternMatch,
    testing::Values(PatternCase { "Parameter", u"/projects/:id/stage"_s,
                        { u"projects"_s, u"12"_s, u"stage"_s }, true, u"12"_s, {} },
        PatternCase {
            "TrailingSlash", u"/projects/:id/"_s, { u"projects"_s, u"12"_s }, true, u"12"_s, {} },
        PatternCase { "TooShort", u"/projects/:id"_s, { u"projects"_s }, false, {}, {} },
        PatternCase {
            "TooLong", u"/projects/:id"_s, { u"projects"_s, u"1"_s, u"notes"_s }, false, {}, {} },
        PatternCase {
            "OtherLiteral", u"/user/companies"_s, { u"user"_s, u"company"_s }, false, {}, {} },
        PatternCase { "RestEmpty", u"/auth/*"_s, { u"auth"_s }, true, {}, {} },
        PatternCase { "RestTaken", u"/projects/:id/*"_s,
            { u"projects"_s, u"3"_s, u"files"_s, u"9"_s }, true, u"3"_s, { u"files"_s, u"9"_s } },
        // The server decoded the segment already (the client sent a%252Fb): it is not decoded
        // twice.
        PatternCase {
            "DecodedOnce", u"/files/:id"_s, { u"files"_s, u"a%2Fb"_s }, true, u"a%2Fb"_s, {} }),
    [](const testing::TestParamInfo<PatternCase> &info) { return std::string(info.param.name); });

// Each row writes which row it is; a row named with "pass" leaves the request to the next.
struct Call {
    // Handlers get a const Call, yet can still append through this pointer.
    QStringList *taken;
};

Route<Call> row(QByteArray method, const QString &pattern, const QString &name)
{
    // The handler keeps its own copy of `name`, because it runs after this function's arguments
    // are gone.
    return { std::move(method), pattern, backend::RouteRight::publicRow(),
        [name](const Call &call, const PathMatch &path) {
            // "conversation " with id 7 is written as "conversation 7"; a row without an `:id`
            // writes its name alone.
            call.taken->append(name + path.parameter(u"id"_s));
            return !name.startsWith(u"pass");
        } };
}

struct DispatchCase {
    const char *name;
    QByteArray method;
    QStringList segments;
    QStringList taken;
};

class RouteDispatch : public testing::TestWithParam<DispatchCase> { };

TEST_P(RouteDispatch, GoesToTheFirstRowThatAnswers)
{
    // Order decides here: with the `:id` row first, "group" would be taken as an id and written as
    // "conversation group". The last row has an empty method and so also answers the DELETE case.
    const std::vector<Route<Call>> routes = {
        row("GET", u"/conversations/group"_s, u"group"_s),
        row("GET", u"/conversations/:id"_s, u"conversation "_s),
        row("POST", u"/conversations/:id/archive"_s, u"pass "_s),
        row({}, u"/conversations/*"_s, u"any"_s),
    };
    const DispatchCase &c = GetParam();
    QStringList taken;
    const bool answered = backend::dispatchRoute(routes, c.method, c.segments, Call { &taken },
        [](const backend::RouteRight &, const PathMatch &, backend::RowRole) {});
    EXPECT_EQ(taken, c.taken);
    // This equality holds because the "pass" row is followed by one that answers; as the last
    // match, it would leave a written row and no answer.
    EXPECT_EQ(answered, !c.taken.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backend, RouteDispatch,
    testing::Values(DispatchCase { "LiteralAboveParameter", "GET",
                        { u"conversations"_s, u"group"_s }, { u"group"_s } },
        DispatchCase {
            "Parameter", "GET", { u"conversations"_s, u"7"_s }, { u"conversation 7"_s } },
        DispatchCase {
            "OtherMethodFallsThrough", "DELETE", { u"conversations"_s, u"7"_s }, { u"any"_s } },
        DispatchCase { "PassedOn", "POST", { u"conversations"_s, u"7"_s, u"archive"_s },
            { u"pass 7"_s, u"any"_s } },
        DispatchCase { "NoRow", "GET", { u"messages"_s }, {} }),
    [](const testing::TestParamInfo<DispatchCase> &info) { return std::string(info.param.name); });

} // namespace routetabletest
