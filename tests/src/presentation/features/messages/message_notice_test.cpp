// The notice of a new chat message over the workspace, as the application puts it together: the
// new-message notice with its banner and the floating live chat, against the stand-in on
// loopback. A website visitor's message sounds one chime and shows one banner; the banner is
// pictured over the workspace in each language and theme, build/ui-renders/message-banner-*.png.
// With the stand-in stopped the live chat says so, build/ui-renders/live-chat-unanswered-*.png.
#include "presentation/common/chat/message_notification_banner.h"
#include "presentation/common/chat/new_message_notifier.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/notifications/message_banner_overlay.h"
#include "presentation/common/support/floating_new_chat_button.h"
#include "presentation/common/support/live_chat_bubble.h"
#include "presentation/common/support/live_chat_conversation.h"
#include "presentation/common/support/live_chat_list.h"
#include "presentation/common/widgets/status/slide_down_banner.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/cut_labels.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// Ana's shop with its website chat on; Lee Park, a visitor of the shop's site, asks about
// quartz tops.
class MessageNoticeTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        company = container.read(authProvider).user->company->id;
        container.overrideWithValue(
            messageChimeProvider, std::function<void()>([this] { ++chimes; }));
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(u"/companies/"_s + company + u"/settings/chat-widget"_s,
                                       Json { { "enabled", true } }));
        const Json opened = visitorSays(Json { { "content", "Do you fit quartz tops?" },
            { "visitor",
                { { "visitor_name", "Lee Park" }, { "visitor_email", "lee@visitor.test" },
                    { "page_url", "https://oak.example/kitchens/quartz" } } } });
        visitorToken = QString::fromStdString(opened.value("visitor_token", std::string()));
        ASSERT_FALSE(visitorToken.isEmpty()) << opened.dump();
    }

    Json visitorSays(Json body)
    {
        if (!visitorToken.isEmpty())
            body["visitor_token"] = visitorToken.toStdString();
        return sendToBackend("POST", u"/chat-widget/"_s + company + u"/messages"_s, body, {})
            .value("data", Json::object());
    }

    // The workspace at `size`, with the notice's banner and the floating live chat over it as
    // the application sets them.
    void openWorkspace(QSize size, const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/dashboard"_s, locale, size);
        banners = new MessageBannerOverlay(container, window, clock);
        liveChat = new FloatingNewChatButton(container, window);
    }

    [[nodiscard]] QList<MessageNotificationBanner *> cards() const
    {
        return window->findChildren<MessageNotificationBanner *>();
    }

    // Whether a card is up and has slid in whole.
    [[nodiscard]] bool cardIsDown() const
    {
        const SlideDownBanner *card = banners ? banners->card() : nullptr;
        const auto *fade
            = card ? qobject_cast<QGraphicsOpacityEffect *>(card->graphicsEffect()) : nullptr;
        return fade && card->isVisible() && card->y() >= 0 && fade->opacity() >= 1.0;
    }

    QString company;
    QString visitorToken;
    int chimes = 0;
    MessageBannerOverlay *banners = nullptr;
    FloatingNewChatButton *liveChat = nullptr;
};

// The notice and the floating live chat both hear of the visitor's message; only the notice
// sounds, once, with one banner.
TEST_F(MessageNoticeTest, AVisitorsMessageChimesOnceWithOneBanner)
{
    // Held still, every read of this moment shares one answer: the notice's first look at the
    // chats sees what the live chat shows, before the visitor writes again.
    clock->stop();
    openWorkspace(QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] {
        return liveChat->bubble()
            && liveChat->bubble()->content().context == u"Do you fit quartz tops?"_s;
    }));
    visitorSays(Json { { "content", "We need 3.2 m with an undermount sink cut-out" } });
    const QString asked = u"We need 3.2 m with an undermount sink cut-out"_s;
    // The notice looks again on its own clock, moved on until it raises the card; then the card
    // slides in and the live chat shows the new message too.
    ASSERT_TRUE(waitUntil([&] {
        clock->moveAhead(1000);
        return banners->card() != nullptr;
    }));
    ASSERT_TRUE(waitUntil([&] {
        return cardIsDown() && liveChat->bubble() && liveChat->bubble()->content().context == asked;
    })) << chimes;
    testsupport::runQueuedWork();
    EXPECT_EQ(chimes, 1);
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(
        cards().first()->findChild<QLabel *>(u"slideDownBannerTitle"_s)->text(), u"Lee Park"_s);
    EXPECT_EQ(cards().first()->findChild<QLabel *>(u"slideDownBannerMessage"_s)->text(), asked);
}

// The stand-in stops with two visitors' chats waiting: their list says the server does not
// answer, with a retry that lists them once it answers again, never that there are none. An
// answer typed while it is down stays in its field, the chat open; when the session ends the
// live chat goes with it.
TEST_F(MessageNoticeTest, TheLiveChatSaysTheServerDoesNotAnswerAndKeepsWhatIsTyped)
{
    sendToBackend("POST", u"/chat-widget/"_s + company + u"/messages"_s,
        Json { { "content", "Can you measure on Saturday? The kitchen is 4.1 m long" },
            { "visitor", { { "visitor_name", "Rui Costa" } } } },
        {});
    openWorkspace(QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] {
        return liveChat->bubble() && liveChat->bubble()->content().label == u"2 new live chats"_s;
    }));

    backend->stop();
    QTest::mouseClick(liveChat->bubble(), Qt::LeftButton, {}, QPoint(10, 10));
    const auto failure = [&]() -> QWidget * {
        QWidget *box = liveChat->list()
            ? liveChat->list()->findChild<QWidget *>(u"liveChatListError"_s)
            : nullptr;
        return box && box->isVisible() ? box : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return failure() != nullptr; }, std::chrono::seconds(30)));
    EXPECT_EQ(liveChat->list()->findChild<QWidget *>(u"liveChatEmpty"_s), nullptr);
    EXPECT_TRUE(liveChat->list()->tiles().isEmpty());
    QStringList said;
    for (const QLabel *label : failure()->findChildren<QLabel *>())
        said.append(label->text());
    EXPECT_FALSE(said.join(QString()).trimmed().isEmpty());
    render(u"live-chat-unanswered-en-1280"_s);

    ASSERT_TRUE(backend->startAgain());
    auto *retry = failure()->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return liveChat->list() && liveChat->list()->tiles().size() == 2; },
        std::chrono::seconds(30)));

    QTest::mouseClick(liveChat->list()->tiles().first(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(waitUntil([&] { return liveChat->conversation() != nullptr; }));
    LiveChatConversation *open = liveChat->conversation();
    const QString answer = u"Saturday at 9, bring the 2 wall heights"_s;
    backend->stop();
    QTest::mouseClick(open->input(), Qt::LeftButton);
    QTest::keyClicks(open->input(), answer);
    QTest::mouseClick(open->findChild<QAbstractButton *>(u"liveChatSend"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }, std::chrono::seconds(30)));
    ASSERT_TRUE(waitUntil([&] { return open->input()->text() == answer; }));
    EXPECT_EQ(liveChat->conversation(), open);
    render(u"live-chat-unsent-en-1280"_s);

    ASSERT_TRUE(backend->startAgain());
    testsupport::awaitTask(container.notifier(authProvider)->logout());
    ASSERT_TRUE(waitUntil([&] { return !liveChat->panel() && !liveChat->bubble(); }));
}

// The banner over the workspace, wide and narrow, in each language and theme: the visitor's
// message as written, readable on both themes.
TEST_F(MessageNoticeTest, TheBannerIsPicturedOverTheWorkspace)
{
    for (const auto &[language, locale] : { std::pair { "en", QLocale(QLocale::English) },
             { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
             { "es", QLocale(QLocale::Spanish) } }) {
        for (const int width : { 1280, 500 }) {
            openWorkspace(QSize(width, 720), locale);
            Message message;
            message.id = u"m-%1-%2"_s.arg(QString::fromLatin1(language)).arg(width);
            message.content = u"Do you fit quartz tops? We need 3.2 m with an undermount sink "
                              "cut-out, 2 end panels and a 60 cm overhang on the island, and we "
                              "would like the fitting before the 14th if 12 doors can be ready"_s;
            container.notifier(newMessageProvider)
                ->announce({ message, u"Lee Park"_s, std::nullopt, u"1"_s,
                    ConversationSource::WidgetChat });
            ASSERT_TRUE(waitUntil([&] { return cardIsDown(); })) << language << ' ' << width;
            render(u"message-banner-%1-%2"_s.arg(QString::fromLatin1(language)).arg(width));
            EXPECT_EQ(testsupport::cutLabels(banners->card()), QStringList())
                << language << ' ' << width;
            container.notifier(newMessageProvider)->dismissNotification();
            ASSERT_TRUE(waitUntil([&] { return cards().isEmpty(); }));
        }
    }
}

} // namespace
