/*
 * Renders the hub in three states, three languages and several widths, with one picture of the
 * window and one of the whole scrolled page for a case. The case's state picks the scripted
 * gateway and status answers, the hub opens with the case's language and width, and the pictures
 * are taken only once the expected view and the banner are showing.
 */
#include "quickbooks_hub_fixture.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace quickbookshubtest {

struct RenderCase {
    const char *state;
    const char *language;
    int width;
};

class QuickBooksHubRenders : public QuickBooksHubTest,
                             public testing::WithParamInterface<RenderCase> { };

// Pictures of the hub for the eye (build/ui-renders), each checked for texts that cannot be read.
TEST_P(QuickBooksHubRenders, EveryTextCanBeRead)
{
    const RenderCase &c = GetParam();
    const std::string state = c.state;
    // Only the expired state gets a sandbox gateway, so both environments are pictured.
    answer("GET", u"/payment-gateways"_s,
        Json::array(
            { Json { { "gateway", "quickbooks" }, { "supported_methods", Json::array({ "card" }) },
                { "environment", state == "expired" ? "sandbox" : "production" } } }));
    // Expiry is set by fixed years: 2000 is past and 2999 is ahead whatever day the test runs.
    if (state == "unconnected")
        answerStatus(nullptr, 404);
    else
        answerStatus(connectionJson(
            true, true, state == "expired" ? "2000-01-01T00:00:00Z" : "2999-01-01T00:00:00Z"));
    openHub(routeids::quickbooks.path.toString(), QSize(c.width, 720),
        QLocale(QString::fromLatin1(c.language)));
    ASSERT_NE(
        shown(state == "unconnected" ? u"quickbooksNotConnected"_s : u"quickbooksConnected"_s),
        nullptr);
    ASSERT_NE(shown(u"quickbooksEnvironmentBanner"_s), nullptr);
    const QString name = u"quickbooks-hub-%1-%2-%3"_s.arg(
        QString::fromLatin1(c.state), QString::fromLatin1(c.language), QString::number(c.width));
    // Taken before the resize below, while the window still has its opening height of 720.
    render(name);
    // The whole page as it scrolls, below the window's fold too.
    window->resize(c.width,
        find<QScrollArea>("quickbooksHubScroll")->widget()->sizeHint().height() + window->height());
    render(name + u"-whole"_s);
}

INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksHubRenders,
    testing::Values(RenderCase { "unconnected", "en", 1280 },
        RenderCase { "unconnected", "pt_BR", 500 }, RenderCase { "unconnected", "es", 1280 },
        RenderCase { "connected", "en", 500 }, RenderCase { "connected", "pt_BR", 1280 },
        RenderCase { "connected", "es", 500 }, RenderCase { "connected", "es", 420 },
        RenderCase { "expired", "en", 1280 }, RenderCase { "expired", "pt_BR", 500 },
        RenderCase { "expired", "es", 1280 }),
    [](const auto &info) {
        // Yields names such as connected_pt_BR_1280; the picture names use hyphens between the
        // parts instead.
        return std::string(info.param.state) + "_" + info.param.language + "_"
            + std::to_string(info.param.width);
    });

} // namespace quickbookshubtest
