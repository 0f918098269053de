/*
 * Checks which assistants the AI settings page offers, what their buttons say and which links they
 * open. The outcome depends on two inputs, the country of the user's company and the list of
 * connected assistants, and openFor() sets both before it opens the page. Two parameterized suites
 * vary one input each, while the plain tests cover opening links, a failed or pending connection
 * list and copying the connector address. Links go to a recording opener, so the tests can compare
 * them without a browser.
 */
#include "../settings/settings_screen_fixture.h"

#include "core/config/ai_assistant_links.h"
#include "core/config/outside_services.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/ai/launch_ai_url.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/features/administration/ai_assistants/ai_assistants_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/expansion_tile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace aiassistantsscreentest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

/// The page for a company of `country` (none: not set) whose user connected `assistants`.
class AiAssistantsTest : public settingstest::SettingsScreenTest {
protected:
    // The replies, the opener and the user are all in place before open(), since the page asks for
    // its connections as it loads. Call it through ASSERT_NO_FATAL_FAILURE, or a test would carry
    // on with a page that never became ready.
    void openFor(const Json &country, const Json &assistants)
    {
        Json user = authtest::userJson(true);
        if (!country.is_null())
            user["company"]["country"] = country;
        server.script("GET", u"/api/v1/ai-connections"_s,
            ScriptedReply::json(200, authtest::envelope({ { "assistants", assistants } })));
        container.overrideWithValue(aiLinkOpenerProvider, AiLinkOpener([this](const QString &link) {
            opened.append(link);
            return true;
        }));
        signInScriptedAs(user, Json::object());
        open(
            locationOf(routeids::aiAssistantSettings), QLocale(QLocale::English), QSize(1280, 900));
        // Claude's button appears only once the connections have loaded, so it marks the moment
        // when the absence of another button means something.
        ASSERT_TRUE(waitUntil([this] { return shown("ai-claude"); }));
    }

    // False for a widget that does not exist as well as for one that is hidden, so tests need not
    // know which way the page leaves something out.
    [[nodiscard]] bool shown(const char *name) const
    {
        auto *found = window->findChild<QWidget *>(QString::fromLatin1(name));
        return found && found->isVisible();
    }

    // Empty when the button or its label is missing, which lets a wait poll it before the page has
    // built its buttons.
    [[nodiscard]] QString label(const char *button) const
    {
        auto *found = window->findChild<QWidget *>(QString::fromLatin1(button));
        auto *text = found ? found->findChild<FittedLabel *>() : nullptr;
        return text ? text->text() : QString();
    }

    // The links in the order they were opened, filled by the opener set in openFor().
    QStringList opened;
};

struct CountryCase {
    const char *name;
    Json country;
    // Whether the button and the line about the United States are expected; the two appear and
    // vanish together.
    bool chatgpt;
};

class AiAssistantsByCountry : public AiAssistantsTest,
                              public testing::WithParamInterface<CountryCase> { };

// ChatGPT's listing is only in the United States; a country not known does not hold it back.
TEST_P(AiAssistantsByCountry, OffersChatgptWithItsLineOnlyWhereItIsListed)
{
    ASSERT_NO_FATAL_FAILURE(openFor(GetParam().country, Json::array()));
    EXPECT_EQ(shown("ai-chatgpt"), GetParam().chatgpt);
    EXPECT_EQ(shown("aiChatgptUs"), GetParam().chatgpt);
    EXPECT_TRUE(shown("aiHowTo"));
}

// Brazil is recognised both by name and by code. Atlantis matches no country and so counts as not
// known, which offers ChatGPT just as a missing country does.
INSTANTIATE_TEST_SUITE_P(Countries, AiAssistantsByCountry,
    testing::Values(CountryCase { "brazilByName", "Brazil", false },
        CountryCase { "brazilByCode", "BR", false }, CountryCase { "none", nullptr, true },
        CountryCase { "unknown", "Atlantis", true }, CountryCase { "unitedStates", "US", true }),
    [](const auto &info) { return std::string(info.param.name); });

struct ConnectionCase {
    const char *name;
    Json assistants;
    // This and the next field are the full button texts expected, not identifiers.
    const char *claude;
    const char *chatgpt;
};

class AiAssistantsByConnection : public AiAssistantsTest,
                                 public testing::WithParamInterface<ConnectionCase> { };

TEST_P(AiAssistantsByConnection, OpensAConnectedAssistantAndOffersToConnectTheOther)
{
    // No country is given, so ChatGPT is not held back and both buttons can be compared.
    ASSERT_NO_FATAL_FAILURE(openFor(nullptr, GetParam().assistants));
    ASSERT_TRUE(waitUntil([&] {
        return label("ai-claude") == QString::fromUtf8(GetParam().claude);
    })) << label("ai-claude").toStdString();
    EXPECT_EQ(label("ai-chatgpt"), QString::fromUtf8(GetParam().chatgpt));
}

// Names are matched with their exact case: "claude" is not taken for "Claude", so the lowerCase
// row still offers to connect both.
INSTANTIATE_TEST_SUITE_P(Connections, AiAssistantsByConnection,
    testing::Values(ConnectionCase { "none", Json::array(), "Connect Claude", "Connect ChatGPT" },
        ConnectionCase {
            "claudeOnly", Json::array({ "Claude" }), "Open in Claude", "Connect ChatGPT" },
        ConnectionCase {
            "both", Json::array({ "Claude", "ChatGPT" }), "Open in Claude", "Open in ChatGPT" },
        ConnectionCase { "lowerCase", Json::array({ "claude", "chatgpt" }), "Connect Claude",
            "Connect ChatGPT" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AiAssistantsTest, AButtonOpensItsAssistantsLink)
{
    ASSERT_NO_FATAL_FAILURE(openFor(nullptr, Json::array({ "Claude" })));
    ASSERT_TRUE(waitUntil([&] { return label("ai-claude") == u"Open in Claude"_s; }));
    // One connected and one not, to cover both kinds of link: Claude opens a new chat, while
    // ChatGPT opens the page of its app. The clicks follow the order of the expected list.
    QTest::mouseClick(find<ui::Button>("ai-claude"), Qt::LeftButton);
    QTest::mouseClick(find<ui::Button>("ai-chatgpt"), Qt::LeftButton);
    EXPECT_EQ(opened,
        (QStringList { AiAssistantLinks::claudeNewChat(), AiAssistantLinks::chatgptAppPage() }));
}

TEST_F(AiAssistantsTest, AFailedConnectionListOffersEveryAssistantToConnectWithoutAnError)
{
    // Set up by hand because openFor() scripts a successful reply. When the list cannot be loaded,
    // the page falls back to treating no assistant as connected.
    server.script("GET", u"/api/v1/ai-connections"_s,
        ScriptedReply::json(500, Json { { "message", "down" } }));
    signInScripted();
    open(locationOf(routeids::aiAssistantSettings), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return label("ai-claude") == u"Connect Claude"_s; }));
    EXPECT_EQ(label("ai-chatgpt"), u"Connect ChatGPT"_s);
}

TEST_F(AiAssistantsTest, WhileTheConnectionsFirstLoadTheRowIsEmptyAndTheRestShows)
{
    auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/ai-connections"_s,
        ScriptedReply::json(200, authtest::envelope({ { "assistants", Json::array() } }))
            .heldBy(gate));
    signInScripted();
    open(locationOf(routeids::aiAssistantSettings), QLocale(QLocale::English), QSize(1280, 900));
    // The request must be under way before the absences are checked; otherwise they could merely
    // mean that the page had not started to load. The gate then keeps the reply back until it is
    // opened.
    ASSERT_TRUE(waitUntil([&] { return requestsFor(u"/ai-connections"_s) == 1; }));
    EXPECT_TRUE(shown("aiIntro"));
    EXPECT_TRUE(shown("aiHowTo"));
    EXPECT_FALSE(shown("ai-claude"));
    EXPECT_FALSE(shown("ai-chatgpt"));
    EXPECT_FALSE(shown("aiChatgptUs"));
    gate->open();
    ASSERT_TRUE(waitUntil([&] { return shown("ai-claude") && shown("ai-chatgpt"); }));
}

TEST_F(AiAssistantsTest, TheOtherWayCopiesTheConnectorAddress)
{
    ASSERT_NO_FATAL_FAILURE(openFor(nullptr, Json::array()));
    auto *otherWay = find<ui::ExpansionTile>("aiOtherWay");
    EXPECT_FALSE(otherWay->isExpanded());
    otherWay->setExpanded(true);
    auto *copy = find<ui::Button>("aiCopy");
    // The button already exists inside the folded tile, but it can take a mouse click only after
    // the tile has unfolded.
    ASSERT_TRUE(waitUntil([&] { return copy->isVisible(); }));
    // Emptied first, so that text left by an earlier test cannot pass for a successful copy.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), OutsideServices::aiConnectorAddress());
    EXPECT_TRUE(OutsideServices::aiConnectorAddress().endsWith(u"/mcp"_s));
    EXPECT_TRUE(waitForNoticeContaining(u"Address copied"_s));
}

} // namespace aiassistantsscreentest
