/*
 * Checks how the app links out to AI assistants: who is offered the ChatGPT listing, which button
 * an assistant gets, and which addresses may be opened. Two tables drive the first two checks,
 * with connection states built by hand through small helpers. The last test takes the place of the
 * platform's URL opener with a recording object, so that what was opened can be compared with what
 * the function returned.
 */
#include "ai_assistants_test.h"

#include "core/config/ai_assistant_links.h"
#include "l10n/app_localizations.h"
#include "presentation/common/ai/ai_assistant_action.h"
#include "presentation/common/ai/ai_directory.h"
#include "presentation/common/ai/launch_ai_url.h"

#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace aiassistantstest {

struct CountryCase {
    std::optional<QString> country;
    bool offered;
};

class ChatgptCountries : public testing::TestWithParam<CountryCase> { };

TEST_P(ChatgptCountries, OfferTheListingOutsideTheKnownCountriesOtherThanTheUnitedStates)
{
    EXPECT_EQ(AiDirectory::chatgptAvailable(GetParam().country), GetParam().offered);
}

// Only a country recognised as one other than the United States turns the listing off: "Brazil"
// and "BR" both give false, while the unknown "Atlantis", an empty string and no value at all give
// true.
INSTANTIATE_TEST_SUITE_P(Table, ChatgptCountries,
    testing::Values(CountryCase { u"Brazil"_s, false }, CountryCase { u"BR"_s, false },
        CountryCase { u"Mexico"_s, false }, CountryCase { u"United States"_s, true },
        CountryCase { u"US"_s, true }, CountryCase { u"us"_s, true },
        CountryCase { u" Us "_s, true }, CountryCase { u"Atlantis"_s, true },
        CountryCase { u""_s, true }, CountryCase { std::nullopt, true }));

using Connections = state::AsyncValue<QSet<QString>>;

Connections connected(const QSet<QString> &names)
{
    return Connections::data(names);
}

// Nothing is thrown here: the error state carries an exception_ptr, so one is made directly.
Connections failed()
{
    return Connections::error(std::make_exception_ptr(std::runtime_error("offline")));
}

struct ActionCase {
    const char *name;
    // A whole async state rather than a set of names, so that a row can also hold a first load, an
    // error, or a reload that still has its earlier data.
    Connections connections;
    QString assistant;
    const char *language;
    std::optional<QString> label; // none: no button
    QString link;
};

class AssistantActions : public testing::TestWithParam<ActionCase> { };

TEST_P(AssistantActions, OpenAConnectedAssistantAndOfferToConnectTheOthers)
{
    const ActionCase &c = GetParam();
    const auto action = aiAssistantAction(
        c.connections, AppLocalizations(QString::fromLatin1(c.language)), c.assistant);
    // Fatal, so that the dereferences below run only when both optionals hold a value; a row that
    // expects no button ends at the return.
    ASSERT_EQ(action.has_value(), c.label.has_value());
    if (!action)
        return;
    EXPECT_EQ(action->label, *c.label);
    EXPECT_EQ(action->link, c.link);
}

// Names match by exact case: with "claude" and "CHATGPT" connected, "Claude" still gets "Conectar
// Claude". A reload keeps its earlier set and so the open button, whereas an error gives the offer
// to connect even when it follows data that had the assistant.
INSTANTIATE_TEST_SUITE_P(Table, AssistantActions,
    testing::Values(
        ActionCase { "firstLoad", Connections::loading(), u"Claude"_s, "en", std::nullopt, {} },
        ActionCase {
            "firstLoadChatgpt", Connections::loading(), u"ChatGPT"_s, "en", std::nullopt, {} },
        ActionCase { "claudeConnected", connected({ u"Claude"_s }), u"Claude"_s, "en",
            u"Open in Claude"_s, AiAssistantLinks::claudeNewChat() },
        ActionCase { "chatgptNotConnected", connected({ u"Claude"_s }), u"ChatGPT"_s, "en",
            u"Connect ChatGPT"_s, AiAssistantLinks::chatgptAppPage() },
        ActionCase { "chatgptConnected", connected({ u"ChatGPT"_s }), u"ChatGPT"_s, "es",
            u"Abrir en ChatGPT"_s, AiAssistantLinks::chatgptStart() },
        ActionCase { "otherCase", connected({ u"claude"_s, u"CHATGPT"_s }), u"Claude"_s, "pt",
            u"Conectar Claude"_s, AiAssistantLinks::claudeDirectoryListing() },
        ActionCase { "failedReply", failed(), u"Claude"_s, "en", u"Connect Claude"_s,
            AiAssistantLinks::claudeDirectoryListing() },
        ActionCase { "reloading", connected({ u"Claude"_s }).asLoading(), u"Claude"_s, "pt",
            u"Abrir no Claude"_s, AiAssistantLinks::claudeNewChat() },
        ActionCase { "failedReload",
            connected({ u"Claude"_s })
                .withError(std::make_exception_ptr(std::runtime_error("offline"))),
            u"Claude"_s, "en", u"Connect Claude"_s, AiAssistantLinks::claudeDirectoryListing() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LaunchAiUrl, OpensOnlyHttpsAddresses)
{
    OpenedLinks opened;
    // URL handlers are process-wide and call their slot by name. The refused schemes are caught
    // too, so an address let through by mistake lands in `opened.urls` instead of starting a real
    // program.
    for (const QString &scheme : { u"https"_s, u"http"_s, u"file"_s, u"javascript"_s })
        QDesktopServices::setUrlHandler(scheme, &opened, "take");
    EXPECT_TRUE(launchAiUrl(AiAssistantLinks::claudeNewChat()));
    EXPECT_FALSE(launchAiUrl(u"http://claude.example/new"_s));
    EXPECT_FALSE(launchAiUrl(u"file:///etc/passwd"_s));
    EXPECT_FALSE(launchAiUrl(u"javascript:alert(1)"_s));
    EXPECT_FALSE(launchAiUrl(u"not an address"_s));
    // The handlers point at the local `opened`, so they must be gone before it is destroyed.
    for (const QString &scheme : { u"https"_s, u"http"_s, u"file"_s, u"javascript"_s })
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(opened.urls, QList<QUrl> { QUrl(AiAssistantLinks::claudeNewChat()) });
}

} // namespace aiassistantstest
