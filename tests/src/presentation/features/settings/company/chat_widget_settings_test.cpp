/*
 * Checks the chat widget settings at two levels. The first tests feed JSON to chatWidgetReplyOf
 * and settings to chatWidgetBody, with no window or server. The ChatWidgetTest cases sign in, open
 * the page by its route, press its controls and judge the outcome by the stored settings, the
 * notice or the clipboard. Answers set by hand with server.script must be in place before the page
 * opens, because opening it starts the load.
 */
#include "../settings_screen_fixture.h"

#include "presentation/features/settings/company/chat_widget/chat_widget_settings.h"
#include "presentation/features/settings/company/chat_widget/chat_widget_settings_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/text_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace chatwidgettest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

struct ReplyCase {
    const char *name;
    Json reply;
    // The ids expected after reading, which can be fewer than the reply lists.
    QList<qint64> assigned;
    QString snippet;
};

class ChatWidgetReplies : public testing::TestWithParam<ReplyCase> { };

TEST_P(ChatWidgetReplies, FillTheFormFromNestedOrFlatSettings)
{
    // Position comes from the reply in each case, while no reply names the lead switch, so
    // autoCreateLead must keep its default of true. value_or lets a reply without a snippet
    // compare equal to the empty string.
    const ChatWidgetReply read = chatWidgetReplyOf(GetParam().reply);
    EXPECT_EQ(read.settings.assignedUserIds, GetParam().assigned);
    EXPECT_EQ(read.snippet.value_or(QString()), GetParam().snippet);
    EXPECT_EQ(read.settings.position, u"left"_s);
    EXPECT_TRUE(read.settings.autoCreateLead);
}

// In "nested" the ids "12", 12 and "x" come out as a single 12. In "idsNotAList" the text "12"
// stands where a list belongs and gives no ids, yet the rest of the reply is still read.
INSTANTIATE_TEST_SUITE_P(ChatWidget, ChatWidgetReplies,
    testing::Values(ReplyCase { "nested",
                        Json { { "settings",
                                   Json { { "position", "left" },
                                       { "assigned_user_ids", Json::array({ "12", 12, "x" }) } } },
                            { "embed_snippet", "<script></script>" } },
                        { 12 }, u"<script></script>"_s },
        ReplyCase { "flat",
            Json { { "position", "left" }, { "assigned_user_ids", Json::array({ 4, 9 }) },
                { "embed_snippet", "<div></div>" } },
            { 4, 9 }, u"<div></div>"_s },
        ReplyCase { "idsNotAList", Json { { "position", "left" }, { "assigned_user_ids", "12" } },
            {}, u""_s }),
    [](const auto &info) { return std::string(info.param.name); });

// A title of three spaces is sent as an empty string, not left out of the body.
TEST(ChatWidgetBody, SendsTheTextsTrimmedAndTheIdsAsNumbers)
{
    ChatWidgetSettings settings;
    settings.welcomeTitle = u"   "_s;
    settings.thanksMessage = u"  Thanks!  "_s;
    settings.assignedUserIds = { 7, 3 };
    const Json body = chatWidgetBody(settings);
    EXPECT_EQ(body["welcome_title"], "");
    EXPECT_EQ(body["thanks_message"], "Thanks!");
    EXPECT_EQ(body["assigned_user_ids"], Json::array({ 7, 3 }));
    // "assigned_user_ids" sorts before "enabled", so finding "enabled" first shows that the body
    // keeps the order in which its keys were added.
    EXPECT_EQ(body.begin().key(), "enabled");
}

class ChatWidgetTest : public settingstest::SettingsScreenTest {
protected:
    ChatWidgetSettingsScreen *openWidget()
    {
        open(u"/settings/chat-widget"_s, QLocale(QLocale::English), QSize(1000, 1800));
        return find<ChatWidgetSettingsScreen>("chatWidgetSettingsScreen");
    }

    // Looks the button up afresh on each call and gives null while the save bar is missing, so
    // callers test for null before using it.
    QAbstractButton *saveButton() const
    {
        auto *bar = window->findChild<QWidget *>(u"chatWidgetSaveBar"_s);
        return bar ? bar->findChild<QAbstractButton *>() : nullptr;
    }
};

TEST_F(ChatWidgetTest, TextsColourAndAssigneesAreSavedAndTheEscapedSnippetCopied)
{
    signInToBackend(true);
    const QString userId = container.read(authProvider).user->id;
    auto *screen = openWidget();
    ASSERT_TRUE(waitUntil([screen] { return screen->isLoaded(); }));
    // Finds the box again on each call, so a list rebuilt after an edit does not leave the test
    // holding an old pointer. A box that is hidden or disabled counts as absent.
    const auto assigneeBox = [this, userId] {
        auto *box = window->findChild<ui::Checkbox *>(u"chatWidgetAssignee_"_s + userId);
        return box && box->isVisible() && box->isEnabled() ? box : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return assigneeBox() != nullptr; }));
    auto *title = find<ui::TextField>("chatWidgetWelcomeTitle");
    // The title holds markup and quotes on purpose: it must be stored as typed but appear escaped
    // in the snippet.
    QTest::keyClicks(title->lineEdit(), u"Hi <b>\"there\"</b>"_s);
    testsupport::settleLayouts();
    ui::Checkbox *assignee = assigneeBox();
    ASSERT_NE(assignee, nullptr);
    QTest::mouseClick(assignee, Qt::LeftButton, {}, assignee->rect().center());
    ASSERT_TRUE(waitUntil([&] { return assigneeBox() && assigneeBox()->isChecked(); }));
    QTest::mouseClick(find<QAbstractButton>("chatWidgetEnabledSwitch"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return saveButton() && saveButton()->isEnabled(); }));
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Widget settings saved"_s)) << notice().toStdString();

    const QString companyId = container.read(authProvider).user->company->id;
    // Reads the settings back through the API, so the checks cover what was stored and not what
    // the form still shows.
    const Json stored = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/companies/"_s + companyId + u"/settings/chat-widget"_s))
                            .data["data"];
    EXPECT_EQ(stored["settings"]["enabled"], true);
    EXPECT_EQ(stored["settings"]["welcome_title"], "Hi <b>\"there\"</b>");
    // The session keeps the user id as text, while the settings store it as a number.
    EXPECT_EQ(stored["settings"]["assigned_user_ids"], Json::array({ userId.toLongLong() }));
    const QString snippet = QString::fromStdString(stored["embed_snippet"].get<std::string>());
    EXPECT_TRUE(snippet.contains(u"Hi &lt;b&gt;&quot;there&quot;&lt;/b&gt;"_s))
        << snippet.toStdString();
    EXPECT_FALSE(snippet.contains(u"<b>"_s));

    // The optional is dereferenced two lines below, so an absent snippet has to end the test here.
    ASSERT_TRUE(screen->snippet().has_value());
    QTest::mouseClick(find<QAbstractButton>("chatWidgetCopy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), *screen->snippet());
}

// Each body breaks one rule, so a refusal can be put down to that value alone: a 101-character
// title, for example. The client reports a refusal by throwing, and the body is printed if none
// comes.
TEST_F(ChatWidgetTest, TheStandInRefusesValuesOutsideTheirRules)
{
    signInToBackend(true);
    const QString path = u"/companies/"_s + container.read(authProvider).user->company->id
        + u"/settings/chat-widget"_s;
    for (const Json &body : { Json { { "position", "top" } }, Json { { "primary_color", "blue" } },
             Json { { "welcome_title", std::string(101, 'a') } },
             Json { { "assigned_user_ids", Json::array({ 999 }) } } }) {
        EXPECT_ANY_THROW(testsupport::awaitTask(container.read(apiClientProvider)->put(path, body)))
            << body.dump();
    }
}

TEST_F(ChatWidgetTest, AFailedLoadShowsTheFailureAndKeepsSaveUnavailable)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3/settings/chat-widget"_s,
        ScriptedReply::json(500, Json { { "message", "Down" } }));
    auto *screen = openWidget();
    ASSERT_TRUE(waitUntil([this] {
        auto *error = window->findChild<QWidget *>(u"chatWidgetLoadError"_s);
        return error && error->isVisible();
    }));
    EXPECT_FALSE(screen->isLoaded());
    // The button must exist and be disabled; a missing save bar would not prove that saving is
    // blocked.
    ASSERT_NE(saveButton(), nullptr);
    EXPECT_FALSE(saveButton()->isEnabled());
}

TEST_F(ChatWidgetTest, RendersLightAndDark)
{
    signInToBackend(true);
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // The previous window goes first, so the lookups below reach the page in the current
        // language.
        delete window;
        open(u"/settings/chat-widget"_s, locale, QSize(1280, 2200));
        auto *screen = find<ChatWidgetSettingsScreen>("chatWidgetSettingsScreen");
        ASSERT_TRUE(waitUntil([screen] { return screen->isLoaded(); }));
        testsupport::finishAnimations(*window);
        // The first two letters of the locale name the picture: pt_BR gives "chat-widget-pt".
        render(u"chat-widget-"_s + locale.name().left(2));
    }
}

} // namespace chatwidgettest
