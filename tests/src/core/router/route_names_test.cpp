/*
 * Checks the text rules that decide where navigation ends up, each as a table of input and
 * expected location. Old detail links are rewritten to their present paths. The sign-in functions
 * form a pair: loginLocationFor packs the wanted location into a redirect parameter, and
 * destinationFromLoginQuery reads it back or falls back to a given page. The permission page has
 * the same pair with a next parameter. A change to how one side writes its parameter has to be
 * matched on the side that reads it.
 */
#include "core/router/route_names.h"

#include "support/printers.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Shared by the legacy link and sign-in tables. In the legacy table, a location that must stay
// untouched is repeated as its own expected value.
struct RewriteCase {
    const char *name;
    const char *location;
    const char *expected;
};

class LegacyDetailUrl : public testing::TestWithParam<RewriteCase> { };

TEST_P(LegacyDetailUrl, RewritesOldDetailLinksOnly)
{
    const RewriteCase &c = GetParam();
    EXPECT_EQ(RouteNames::resolveLegacyDetailUrl(QString::fromUtf8(c.location)),
        QString::fromUtf8(c.expected));
}

// An id here is a run of digits or a full UUID in either letter case; "ABC" and a shortened UUID
// leave the link as it is. The id must also be the last path segment, so /projects/123/layout
// stays. The query travels along behind the new path, and activities move under /calendar instead
// of gaining a detail segment.
INSTANTIATE_TEST_SUITE_P(Table, LegacyDetailUrl,
    testing::Values(RewriteCase { "projectWithQuery", "/projects/123?tab=files",
                        "/projects/detail/123?tab=files" },
        RewriteCase { "quoteUuid", "/quotes/0f8fad5b-d9cb-469f-a165-70867728950E",
            "/quotes/detail/0f8fad5b-d9cb-469f-a165-70867728950E" },
        RewriteCase { "activity", "/activities/77", "/calendar/activity/77" },
        RewriteCase { "invoiceWithQuery", "/invoices/9?x=1", "/invoices/detail/9?x=1" },
        RewriteCase { "notAnId", "/quotes/ABC", "/quotes/ABC" },
        RewriteCase { "kanbanStays", "/projects/kanban", "/projects/kanban" },
        RewriteCase { "currentDetailStays", "/projects/detail/123", "/projects/detail/123" },
        RewriteCase { "deeperPathStays", "/projects/123/layout", "/projects/123/layout" },
        RewriteCase { "shortUuidStays", "/quotes/0f8fad5b-d9cb", "/quotes/0f8fad5b-d9cb" },
        RewriteCase { "emptyIdStays", "/projects/", "/projects/" }),
    [](const auto &info) { return std::string(info.param.name); });

class LoginLocation : public testing::TestWithParam<RewriteCase> { };

TEST_P(LoginLocation, CarriesTheLocationAsRedirectAndKeepsTrackingOnTheSignInPage)
{
    const RewriteCase &c = GetParam();
    EXPECT_EQ(loginLocationFor(QString::fromUtf8(c.location)), QString::fromUtf8(c.expected));
}

// The wanted location is percent-encoded as one value, so its own ? and & cannot be read as part
// of the sign-in address, while utm_ parameters are taken out and stay readable beside it. In
// "spaceAsPlus" the inner query is written first, a%20b becoming a+b, and then encoded as a whole,
// which turns the plus into %2B; decoding once gives back a+b.
INSTANTIATE_TEST_SUITE_P(Table, LoginLocation,
    testing::Values(RewriteCase { "trackingSplitOff", "/projects?view=board&utm_source=mail",
                        "/auth/login?redirect=%2Fprojects%3Fview%3Dboard&utm_source=mail" },
        RewriteCase { "detailWithTracking", "/projects/detail/42?tab=files&utm_source=x",
            "/auth/login?redirect=%2Fprojects%2Fdetail%2F42%3Ftab%3Dfiles&utm_source=x" },
        RewriteCase { "plainPath", "/dashboard", "/auth/login?redirect=%2Fdashboard" },
        RewriteCase { "onlyTracking", "/clients?utm_campaign=a&utm_medium=b",
            "/auth/login?redirect=%2Fclients&utm_campaign=a&utm_medium=b" },
        RewriteCase {
            "spaceAsPlus", "/clients?q=a%20b", "/auth/login?redirect=%2Fclients%3Fq%3Da%2Bb" },
        RewriteCase { "fragmentKept", "/clients#top", "/auth/login?redirect=%2Fclients%23top" }),
    [](const auto &info) { return std::string(info.param.name); });

struct DestinationCase {
    const char *name;
    // Holds values that are already decoded, which is why the redirects are written as plain
    // paths.
    QueryParameters query;
    const char *expected;
};

class LoginDestination : public testing::TestWithParam<DestinationCase> { };

TEST_P(LoginDestination, HonoursOnlySafeInAppPaths)
{
    const DestinationCase &c = GetParam();
    // The fallback is passed in by the test, so an expected "/home" means that the redirect was
    // missing or refused.
    EXPECT_EQ(destinationFromLoginQuery(c.query, u"/home"_s), QString::fromUtf8(c.expected));
}

// Spaces around the redirect are trimmed before it is judged, so a blank one counts as none. A
// path must start with a single slash, and a "://" rules it out even inside its query. The
// sign-in, registration and splash pages are refused too, since returning there would not take the
// user on. Other sign-in parameters are merged into the destination and replace those of the same
// name: tab=files with tab=quotes gives tab=quotes once.
INSTANTIATE_TEST_SUITE_P(Table, LoginDestination,
    testing::Values(DestinationCase { "noRedirect", {}, "/home" },
        DestinationCase { "plain", { { u"redirect"_s, u"/calendar"_s } }, "/calendar" },
        DestinationCase { "trimmed", { { u"redirect"_s, u"  /calendar "_s } }, "/calendar" },
        DestinationCase { "otherParametersMerged",
            { { u"redirect"_s, u"/projects/detail/42?tab=files"_s }, { u"utm_source"_s, u"x"_s } },
            "/projects/detail/42?tab=files&utm_source=x" },
        DestinationCase { "signInQueryWins",
            { { u"redirect"_s, u"/projects?tab=files"_s }, { u"tab"_s, u"quotes"_s } },
            "/projects?tab=quotes" },
        DestinationCase { "protocolRelative", { { u"redirect"_s, u"//evil.example"_s } }, "/home" },
        DestinationCase { "scheme", { { u"redirect"_s, u"https://evil.example/x"_s } }, "/home" },
        DestinationCase {
            "schemeInsidePath", { { u"redirect"_s, u"/x?to=https://e.example"_s } }, "/home" },
        DestinationCase { "backslash", { { u"redirect"_s, u"/\\evil.example"_s } }, "/home" },
        DestinationCase { "blank", { { u"redirect"_s, u"   "_s } }, "/home" },
        DestinationCase { "relative", { { u"redirect"_s, u"projects"_s } }, "/home" },
        DestinationCase { "signInPage", { { u"redirect"_s, u"/auth/login"_s } }, "/home" },
        DestinationCase {
            "signInPageWithQuery", { { u"redirect"_s, u"/auth/login?redirect=%2Fx"_s } }, "/home" },
        DestinationCase { "registration", { { u"redirect"_s, u"/register"_s } }, "/home" },
        DestinationCase { "splash", { { u"redirect"_s, u"/splash"_s } }, "/home" }),
    [](const auto &info) { return std::string(info.param.name); });

struct InterruptCase {
    const char *name;
    const char *interrupted;
    const char *expected;
};

class PermissionGate : public testing::TestWithParam<InterruptCase> { };

TEST_P(PermissionGate, CarriesTheInterruptedLocationAsNext)
{
    const InterruptCase &c = GetParam();
    EXPECT_EQ(
        permissionGateLocation(u"/location-permission"_s, QUrl(QString::fromUtf8(c.interrupted))),
        QString::fromUtf8(c.expected));
}

// The root and an empty address add no next parameter, as there is no particular page to resume.
// Otherwise path and query are encoded together, so that ?tab=files stays part of the interrupted
// location.
INSTANTIATE_TEST_SUITE_P(Table, PermissionGate,
    testing::Values(InterruptCase { "detail", "/projects/detail/7?tab=files",
                        "/location-permission?next=%2Fprojects%2Fdetail%2F7%3Ftab%3Dfiles" },
        InterruptCase { "root", "/", "/location-permission" },
        InterruptCase { "empty", "", "/location-permission" }),
    [](const auto &info) { return std::string(info.param.name); });

struct NextCase {
    const char *name;
    // No value means that the parameter was absent; the "empty" row covers one that is present
    // without text. Both lead to the fallback.
    std::optional<QString> next;
    const char *expected;
};

class PermissionNext : public testing::TestWithParam<NextCase> { };

TEST_P(PermissionNext, ContinuesOnlyToInAppPaths)
{
    const NextCase &c = GetParam();
    EXPECT_EQ(permissionNextOr(u"/home"_s, c.next), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, PermissionNext,
    testing::Values(NextCase { "absent", std::nullopt, "/home" },
        NextCase { "inApp", u"/calendar?day=1"_s, "/calendar?day=1" },
        NextCase { "protocolRelative", u"//x"_s, "/home" },
        NextCase { "scheme", u"https://evil.example"_s, "/home" },
        NextCase { "schemeAfterSlash", u"/x://evil.example"_s, "/home" },
        NextCase { "relative", u"calendar"_s, "/home" }, NextCase { "empty", u""_s, "/home" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
