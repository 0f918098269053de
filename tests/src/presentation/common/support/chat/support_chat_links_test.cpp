/*
 * Runs two tables of links through the resolvers behind the support chat and compares the complete
 * result, kind plus location. One table feeds supportChatRouteLink, the other
 * supportChatMarkdownLink, and both pass known() as the judge of which paths exist in the
 * application. Every row becomes a test of its own, named after the row's first field.
 */
#include "presentation/common/support/chat/support_chat_links.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace supportchatlinkstest {

using Kind = SupportChatLink::Kind;

// The pages this test's application has.
bool known(const QString &path)
{
    // Compares the whole string, so "/clients?search=x" and "/quotes/7" are both refused here. A
    // row with a query can only come out as InApp if the path is asked about without it.
    return path == u"/calendar"_s || path == u"/clients"_s || path == u"/quotes/detail/7"_s;
}

struct LinkCase {
    const char *name;
    const char *link;
    Kind kind;
    const char *location;
};

class RouteLinks : public testing::TestWithParam<LinkCase> { };

TEST_P(RouteLinks, OpenOnlyWebAddressesAndKnownPages)
{
    const LinkCase &c = GetParam();
    // For Nowhere the expected location is empty whatever the row holds: a refused link must not
    // hand its text on.
    EXPECT_EQ(supportChatRouteLink(QString::fromUtf8(c.link), known),
        (SupportChatLink {
            c.kind, c.kind == Kind::Nowhere ? QString() : QString::fromUtf8(c.location) }));
}

// An absolute address with a path is judged by that path and loses its host, so
// "/calendar?view=week" is what remains, and an unknown path leads nowhere instead of to the
// browser. "/quotes/7" passes only after being rewritten to "/quotes/detail/7", the form known()
// accepts. Row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Routes, RouteLinks,
    testing::Values(LinkCase { "knownPage", " /calendar ", Kind::InApp, "/calendar" },
        LinkCase { "knownPageWithQuery", "/clients?search=Jo%C3%A3o", Kind::InApp,
            "/clients?search=Jo%C3%A3o" },
        LinkCase { "legacyDetail", "/quotes/7", Kind::InApp, "/quotes/detail/7" },
        LinkCase { "unknownPage", "/admin/secret", Kind::Nowhere, "" },
        LinkCase { "absoluteWithPathIsInApp", "https://app.torvanel.com/calendar?view=week",
            Kind::InApp, "/calendar?view=week" },
        LinkCase { "absoluteWithUnknownPath", "https://evil.example/steal", Kind::Nowhere, "" },
        LinkCase {
            "absoluteWithoutPath", "https://torvanel.com", Kind::Browser, "https://torvanel.com" },
        LinkCase {
            "mail", "mailto:suporte@torvanel.com", Kind::Browser, "mailto:suporte@torvanel.com" },
        LinkCase { "script", "javascript:alert(1)", Kind::Nowhere, "" },
        LinkCase { "file", "file:///etc/passwd", Kind::Nowhere, "" },
        LinkCase { "otherScheme", "smb://server/share", Kind::Nowhere, "" },
        LinkCase { "relativeText", "calendar", Kind::Nowhere, "" },
        LinkCase { "empty", "  ", Kind::Nowhere, "" }),
    [](const auto &info) { return std::string(info.param.name); });

struct MarkdownCase {
    const char *name;
    const char *target;
    Kind kind;
    const char *location;
};

class MarkdownLinks : public testing::TestWithParam<MarkdownCase> { };

// The text shown for a link never decides where it goes: "[http://a](http://b)" opens b.
TEST_P(MarkdownLinks, OpenAtTheirTargetOnly)
{
    const MarkdownCase &c = GetParam();
    EXPECT_EQ(supportChatMarkdownLink(QString::fromUtf8(c.target), known),
        (SupportChatLink {
            c.kind, c.kind == Kind::Nowhere ? QString() : QString::fromUtf8(c.location) }));
}

// Here a web address with a path goes to the browser unchanged, unlike in the route table.
// "http:/calendar" has a scheme but no host, so it counts neither as a web page nor as the in-app
// "/calendar".
INSTANTIATE_TEST_SUITE_P(Targets, MarkdownLinks,
    testing::Values(
        MarkdownCase { "webTarget", "http://b.example/x", Kind::Browser, "http://b.example/x" },
        MarkdownCase { "inAppTarget", "/calendar", Kind::InApp, "/calendar" },
        MarkdownCase { "unknownInAppTarget", "/nowhere", Kind::Nowhere, "" },
        MarkdownCase { "mailTarget", "mailto:ana@marcenaria.com.br", Kind::Browser,
            "mailto:ana@marcenaria.com.br" },
        MarkdownCase { "script", "javascript:fetch('/x')", Kind::Nowhere, "" },
        MarkdownCase { "scriptInCapitals", "JavaScript:alert(1)", Kind::Nowhere, "" },
        MarkdownCase { "file", "file:///home/ana/.ssh/id_rsa", Kind::Nowhere, "" },
        MarkdownCase { "data", "data:text/html,<script>x</script>", Kind::Nowhere, "" },
        MarkdownCase { "webWithoutHost", "http:/calendar", Kind::Nowhere, "" },
        MarkdownCase { "noTarget", "", Kind::Nowhere, "" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace supportchatlinkstest
