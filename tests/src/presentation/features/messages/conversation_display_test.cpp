/*
 * Checks how a conversation from the backend turns into the words and picture of a list tile, then
 * builds a tile to see that typed text reaches its labels unchanged. Cases are written as partial
 * JSON; two helpers fill in the other keys and run the result through the fromJson parsers, so
 * parsing is exercised together with display. Titles and previews are parameterized suites, while
 * addresses, channels, stages and search go through plain tests. Expected words are mostly
 * English, taken from one shared AppLocalizations that the tests pass in explicitly.
 */
#include "presentation/features/messages/list/conversation_display.h"
#include "presentation/features/messages/list/conversation_tile.h"

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/status/status_badge.h"

#include <QLabel>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const AppLocalizations kConversationsEnglish { u"en"_s };

// A message of conversation c1 as the backend sends it, from the keys that matter to a case.
Json conversationMessageJson(const Json &keys)
{
    // Defaults go in first so that a case can replace them. A case of only id and type "image"
    // still ends up with sender "3", empty content and an empty seen_by list.
    Json full { { "id", "1" }, { "conversation_id", "c1" }, { "sender_user_id", "3" },
        { "content", "" }, { "seen_by", Json::array() } };
    // update() overwrites whole top-level keys and does not merge inside them, so a case that
    // gives seen_by replaces the list.
    full.update(keys);
    return full;
}

// A conversation as the backend sends it, from the keys that matter to a case.
Conversation conversationOf(const Json &json)
{
    // Works on a copy, because the case data is const and shared by the suite.
    Json full = json;
    // Set after the copy, so an id given by a case is replaced. It has to equal the
    // conversation_id that conversationMessageJson puts on the message.
    full["id"] = "c1";
    // The check keeps a conversation without messages possible: operator[] on a missing key would
    // insert null, and update() throws when it is handed a null.
    if (full.contains("latest_message"))
        full["latest_message"] = conversationMessageJson(full["latest_message"]);
    return Conversation::fromJson(full);
}

// One conversation and the title and picture expected for it. A nullopt avatar means that no
// picture may be given, which differs from an empty address.
struct ConversationTitleCase {
    const char *what;
    Json conversation;
    QString title;
    std::optional<QString> avatar;
};

class ConversationTitles : public testing::TestWithParam<ConversationTitleCase> { };

TEST_P(ConversationTitles, NameTheConversationByItsKind)
{
    const ConversationDisplayInfo info
        = conversationDisplayInfo(conversationOf(GetParam().conversation), kConversationsEnglish);
    EXPECT_EQ(info.title, GetParam().title);
    EXPECT_EQ(info.avatarUrl, GetParam().avatar);
}

// Carries both names on purpose: cases that expect "Moreno family" show that display_name is
// preferred to name.
const Json kConversationClient { { "id", "41" }, { "name", "Ash Moreno" },
    { "display_name", "Moreno family" } };

// The widget_chat source outranks the type: a project chat from the website is titled by its
// client, then by its project, then "Live Chat". Other project chats go the opposite way, from
// trimmed title to client to "Project". Internal chats take the other user before the company. An
// empty user name is kept as a name, whereas a blank project title counts as missing. The named
// group has an avatar_url and still expects no avatar here.
INSTANTIATE_TEST_SUITE_P(Conversations, ConversationTitles,
    testing::Values(ConversationTitleCase { "group without a name", { { "type", "group" } },
                        u"Group conversation"_s, std::nullopt },
        ConversationTitleCase { "named group",
            { { "type", "group" }, { "name", "Install crew" },
                { "avatar_url", "https://x/a.png" } },
            u"Install crew"_s, std::nullopt },
        ConversationTitleCase { "website chat without anyone",
            { { "type", "external" }, { "source", "widget_chat" } }, u"Live Chat"_s, std::nullopt },
        ConversationTitleCase { "website chat of a client",
            { { "type", "project" }, { "source", "widget_chat" },
                { "project",
                    { { "id", "9" }, { "title", "Lee kitchen" },
                        { "client", kConversationClient } } },
                { "other_company",
                    { { "id", "5" }, { "name", "Elm" }, { "logo", "https://x/e.png" } } } },
            u"Moreno family"_s, u"https://x/e.png"_s },
        ConversationTitleCase { "website chat named by its project only",
            { { "type", "project" }, { "source", "widget_chat" },
                { "project", { { "id", "9" }, { "title", "Lee kitchen" } } } },
            u"Lee kitchen"_s, std::nullopt },
        ConversationTitleCase { "project by its title, blanks trimmed",
            { { "type", "project" },
                { "project",
                    { { "id", "9" }, { "title", "  Moreno kitchen " },
                        { "client", kConversationClient } } } },
            u"Moreno kitchen"_s, std::nullopt },
        ConversationTitleCase { "blank project title takes the client",
            { { "type", "project" },
                { "project",
                    { { "id", "9" }, { "title", "   " }, { "client", kConversationClient } } } },
            u"Moreno family"_s, std::nullopt },
        ConversationTitleCase { "blank project title without a client",
            { { "type", "project" }, { "project", { { "id", "9" }, { "title", "" } } } },
            u"Project"_s, std::nullopt },
        ConversationTitleCase { "other user before other company",
            { { "type", "internal" },
                { "other_user",
                    { { "id", "3" }, { "name", "Bruno Lima" }, { "avatar", "https://x/b.png" } } },
                { "other_company", { { "id", "5" }, { "name", "Elm" } } } },
            u"Bruno Lima"_s, u"https://x/b.png"_s },
        ConversationTitleCase { "an empty name is still a name",
            { { "type", "internal" }, { "other_user", { { "id", "3" }, { "name", "" } } } }, u""_s,
            std::nullopt },
        ConversationTitleCase {
            "nobody named", { { "type", "external" } }, u"Company"_s, std::nullopt }));

// A null message stands for a conversation that has no last message, not for an empty one.
struct ConversationPreviewCase {
    Json message;
    QString preview;
};

class MessagePreviews : public testing::TestWithParam<ConversationPreviewCase> { };

TEST_P(MessagePreviews, StandForTheMessageInOneLine)
{
    // Null must be caught before the helper, since update() accepts only objects.
    const std::optional<Message> message = GetParam().message.is_null()
        ? std::nullopt
        : std::optional(Message::fromJson(conversationMessageJson(GetParam().message)));
    EXPECT_EQ(lastMessagePreview(message, kConversationsEnglish), GetParam().preview);
}

// Image, audio and file cases have empty content, so their words come from the type; a file_name
// takes the place of "File". Text with empty content reads the same as no message at all, and a
// system message shows its own content.
INSTANTIATE_TEST_SUITE_P(Conversations, MessagePreviews,
    testing::Values(ConversationPreviewCase { nullptr, u"No messages"_s },
        ConversationPreviewCase { { { "id", "1" }, { "type", "image" } }, u"📷 Photo"_s },
        ConversationPreviewCase { { { "id", "1" }, { "type", "audio" } }, u"🎵 Audio message"_s },
        ConversationPreviewCase { { { "id", "1" }, { "type", "file" } }, u"📎 File"_s },
        ConversationPreviewCase {
            { { "id", "1" }, { "type", "file" }, { "file_name", "quote-14.pdf" } },
            u"📎 quote-14.pdf"_s },
        ConversationPreviewCase {
            { { "id", "1" }, { "type", "text" }, { "content", "" } }, u"No messages"_s },
        ConversationPreviewCase {
            { { "id", "1" }, { "type", "system" }, { "content", "Bruno joined" } },
            u"Bruno joined"_s }));

// A visitor's page address only ever shows as a host and path: scripts, mail and phone links
// name no host and give no chip; an address that does not parse stays as the visitor sent it,
// to be shown as text.
TEST(ConversationPageAddresses, ShowTheHostAndPathOfWebPagesOnly)
{
    // Each pair is the address sent and the text expected. A lone "/" is dropped, so both forms of
    // the bare host look alike, and the query and fragment go too: "/kitchens/oak?ref=ad#top"
    // leaves "/kitchens/oak". "/pricing" parses but has no host, hence no chip. The space inside
    // the host of the last address is what keeps it from parsing.
    const std::vector<std::pair<std::optional<QString>, std::optional<QString>>> cases {
        { std::nullopt, std::nullopt },
        { u""_s, std::nullopt },
        { u"https://shop.example/"_s, u"shop.example"_s },
        { u"https://shop.example"_s, u"shop.example"_s },
        { u"https://shop.example/kitchens/oak?ref=ad#top"_s, u"shop.example/kitchens/oak"_s },
        { u"javascript:alert(document.cookie)"_s, std::nullopt },
        { u"mailto:lee@visitor.test?subject=hi"_s, std::nullopt },
        { u"tel:+15550100"_s, std::nullopt },
        { u"/pricing"_s, std::nullopt },
        { u"http://exa mple.com/<b>x</b>"_s, u"http://exa mple.com/<b>x</b>"_s },
    };
    // value_or gives the missing address a printable label for the failure message.
    for (const auto &[address, shown] : cases)
        EXPECT_EQ(pageHostAndPath(address), shown) << address.value_or(u"(none)"_s).toStdString();
}

TEST(ConversationChannels, AProjectChatOpensAsTheClientsUnlessItsLastWordWasInternal)
{
    const Conversation clientSide = conversationOf({ { "type", "project" },
        { "latest_message", { { "id", "1" }, { "is_internal", false } } } });
    const Conversation teamSide = conversationOf({ { "type", "project" },
        { "latest_message", { { "id", "1" }, { "is_internal", true } } } });
    // No latest_message key at all: a project chat in which nobody has written yet counts as the
    // client's.
    const Conversation silent = conversationOf({ { "type", "project" } });
    const Conversation group = conversationOf({ { "type", "group" } });
    // With the first flag true the conversation decides: its kind, then is_internal of the last
    // message. The second flag changes nothing there, as the silent chat passes with it false and
    // the group fails with it true. With the first flag false, the second one is the answer, even
    // for the chat whose last message was internal.
    EXPECT_TRUE(conversationUsesClientChannel(clientSide, true, true));
    EXPECT_FALSE(conversationUsesClientChannel(teamSide, true, true));
    EXPECT_TRUE(conversationUsesClientChannel(silent, true, false));
    EXPECT_FALSE(conversationUsesClientChannel(group, true, true));
    // The Clients and Live Chat lists open every one as the client's; the others none.
    EXPECT_TRUE(conversationUsesClientChannel(teamSide, false, true));
    EXPECT_FALSE(conversationUsesClientChannel(clientSide, false, false));
}

TEST(ConversationStages, MatchTheStageTextExactly)
{
    // Goes through ConversationProject::fromJson, so the stage text is tested as it arrives from
    // the backend.
    const auto stageOf = [](const char *text) {
        return conversationProjectStage(ConversationProject::fromJson(
            Json { { "id", "9" }, { "title", "Moreno kitchen" }, { "stage", text } }));
    };
    EXPECT_EQ(stageOf("production"), ProjectStage::Production);
    // The word shown comes from the localization and not from the backend text, so the same stage
    // reads differently in English and Brazilian Portuguese.
    EXPECT_EQ(
        projectStageWord(ProjectStage::Production, AppLocalizations(u"en"_s)), u"Production"_s);
    EXPECT_EQ(projectStageWord(ProjectStage::Production, AppLocalizations(u"pt"_s, u"BR"_s)),
        u"Produção"_s);
    // A capital letter is enough to miss. Unknown text and a conversation without a project also
    // give nullopt instead of some default stage.
    EXPECT_EQ(stageOf("Production"), std::nullopt);
    EXPECT_EQ(stageOf("measuring"), std::nullopt);
    EXPECT_EQ(conversationProjectStage(std::nullopt), std::nullopt);
}

// The query comes trimmed and in lower case; the client's display name, the project's code and
// the last message are searched as well as the title.
TEST(ConversationSearch, FindsTheClientCodeAndLastMessageInAnyCase)
{
    // Each field holds a word of its own, so a hit proves which one was searched: "family" is only
    // in the display name, "prj-0042" only in the code and "soft-close" only in the last message.
    const Conversation project = conversationOf({ { "type", "project" },
        { "project",
            { { "id", "9" }, { "title", "Moreno kitchen" }, { "code", "PRJ-0042" },
                { "client", kConversationClient } } },
        { "latest_message", { { "id", "1" }, { "content", "Hinges: 14 soft-close" } } } });
    // The code is stored as "PRJ-0042" and still has to match in lower case. An empty query
    // matches, so a cleared search box hides nothing.
    for (const char *query : { "family", "prj-0042", "soft-close", "moreno", "" })
        EXPECT_TRUE(
            conversationMatchesSearch(project, QString::fromUtf8(query), kConversationsEnglish))
            << query;
    EXPECT_FALSE(conversationMatchesSearch(project, u"quartz"_s, kConversationsEnglish));
}

// What people typed is shown as they typed it: markup, pictures by address, right-to-left marks
// and a very long text are never read as rich text.
TEST(ConversationTileTexts, AreShownAsTyped)
{
    const QString longText = QString(10'000, u'x');
    // Besides markup, the texts include a right-to-left override (U+202E) closed by U+202C, which
    // must survive as characters of the string.
    for (const QString &typed : { u"<b>Oak</b> doors"_s, u"<img src=https://evil.example/p.png>"_s,
             u"\u202Egnp.exe\u202C Cabinet"_s, longText }) {
        // The same text serves as group name and last message, so one expected value covers both
        // labels. toStdString() gives UTF-8, the encoding the JSON library works with.
        const Conversation conversation = conversationOf(
            { { "type", "group" }, { "name", typed.toStdString() }, { "unread_count", 150 },
                { "latest_message", { { "id", "1" }, { "content", typed.toStdString() } } } });
        const ConversationTile tile(conversation, kConversationsEnglish, {});
        // Labels are found by object name; renaming them in the tile breaks this lookup.
        for (const char *name : { "conversationTileTitle", "conversationTilePreview" }) {
            const auto *label = tile.findChild<QLabel *>(QString::fromLatin1(name));
            // ASSERT leaves the test here, before the null pointer would be used below.
            ASSERT_NE(label, nullptr) << name;
            // text() returns the raw string whatever the format, so it cannot reveal rendering.
            // QLabel's default, AutoText, would draw "<b>Oak</b>" in bold, hence the separate
            // check of the format.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
            // Also holds for the 10,000 characters: the label keeps the full text, and nothing may
            // shorten the string itself.
            EXPECT_EQ(label->text(), typed) << name;
        }
        // The count is written out in full, without a cap.
        const auto *pill = tile.findChild<StatusBadge *>(u"conversationTileUnread"_s);
        ASSERT_NE(pill, nullptr);
        EXPECT_EQ(pill->text(), u"150"_s);
    }
}

} // namespace
