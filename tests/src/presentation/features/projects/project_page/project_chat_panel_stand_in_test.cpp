#include "project_page_fixture.h"

#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/floating_project_chat_host.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/floating_project_chat_window.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/panel/chat_tab_chip.h"
#include "presentation/common/chat/panel/project_chat_panel.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/sheet/project_thread_sheet.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/features/projects/project_page/project_chat_card.h"

#include "support/wait.h"

#include "http/interceptor.h"

#include "ui/text_area.h"

#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;
using projectpagetest::Json;
using testsupport::waitUntil;

namespace projectchatpanelstandintest {

// Ana's Moreno kitchen on the stand-in, whose client Ash writes through the portal and whose
// fitter Bruno writes in the team chat; the workspace's floating chat stands over the page.
class ProjectChatPanelStandIn : public projectpagetest::ProjectPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProjectPageTest::SetUp());
        const QString ash = postedId(
            u"/clients"_s, Json { { "name", "Ash Moreno" }, { "email", "ash@client.test" } });
        moreno = postedId(u"/projects"_s,
            Json { { "title", "Moreno kitchen" }, { "client_id", ash.toStdString() },
                { "length_cm", 360 }, { "width_cm", 240 } });
        const Json link = post(u"/clients/"_s + ash + u"/generate-magic-link"_s, Json::object());
        portal = QString::fromStdString(link["url"].get<std::string>()).section(u'/', -1);
    }

    void openMoreno(const QString &query = {}, int width = 1280,
        const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/projects/detail/"_s + moreno + query, locale);
        window->resize(width, 720);
        new FloatingProjectChatHost(container, window);
        waitForReload(moreno);
    }

    void clientWrites(const char *content)
    {
        sendToBackend("POST", u"/portal/magic/"_s + portal + u"/messages"_s,
            Json { { "project_id", moreno.toStdString() }, { "content", content } }, {});
    }

    /// The panel of the project page's chat card, once the card shows it: scrolled to, as the
    /// chat is built once its card comes into view.
    ProjectChatPanel *cardPanel() const
    {
        ProjectChatPanel *found = nullptr;
        waitUntil([&] {
            QCoreApplication::sendPostedEvents();
            auto *card = shown<ProjectChatCard>(u"projectChatCard"_s);
            found = card ? testsupport::shownChild<ProjectChatPanel>(*card) : nullptr;
            if (card && !found)
                scrollTo(card);
            return found != nullptr;
        });
        return found;
    }

    static void scrollTo(QWidget *card)
    {
        for (QWidget *above = card->parentWidget(); above; above = above->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(above)) {
                scroll->ensureWidgetVisible(card);
                return;
            }
    }

    FloatingProjectChatWindow *floatingWindow() const
    {
        return window->findChild<FloatingProjectChatWindow *>();
    }

    /// The unread counts of the project as the stand-in gives them to Ana.
    Json countsAtStandIn()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/projects/"_s + moreno + u"/messages/unread-count"_s))
            .data["data"];
    }

    /// Moves the clock past one poll of the project's counts.
    void passAPoll()
    {
        clock->moveAhead(std::chrono::milliseconds(ProjectUnreadCount::kPollPeriod).count());
    }

    QString moreno;
    QString portal;
};

// A client's message reaches the client tab's badge with the next poll, and the pop-out opens
// the floating window on the tab chosen in the card.
TEST_F(ProjectChatPanelStandIn, PortalMessageCountsOnTheClientTabAndPopsOutThere)
{
    ASSERT_NO_FATAL_FAILURE(openMoreno());
    ProjectChatPanel *panel = cardPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(
        waitUntil([&] { return container.read(projectUnreadCountProvider(moreno)).hasValue(); }));
    EXPECT_EQ(panel->clientChip()->badgeText(), QString());

    clientWrites("Can the fitting move to Tuesday?");
    // A poll already on its way when the client wrote answers the old count: the clock moves on
    // past another poll until one reads the message. The card may rebuild its panel meanwhile.
    ASSERT_TRUE(waitUntil([&] {
        auto *card = shown<ProjectChatCard>(u"projectChatCard"_s);
        panel = card ? testsupport::shownChild<ProjectChatPanel>(*card) : nullptr;
        if (panel && panel->clientChip()->badgeText() == u"1"_s)
            return true;
        passAPoll();
        return false;
    }));
    EXPECT_EQ(panel->teamChip()->badgeText(), QString());

    QTest::mouseClick(panel->clientChip(), Qt::LeftButton);
    EXPECT_EQ(panel->chat()->objectName(), u"panel_client_"_s + moreno);

    click(u"projectChatPopOut"_s);
    const auto floating = container.read(floatingProjectChatProvider);
    ASSERT_TRUE(floating.has_value());
    EXPECT_TRUE(floating->startOnClientTab);
    ASSERT_TRUE(waitUntil([&] { return floatingWindow() && floatingWindow()->isVisible(); }));
    auto *floatingPanel = qobject_cast<ProjectChatPanel *>(floatingWindow()->chatPanel());
    ASSERT_NE(floatingPanel, nullptr);
    EXPECT_EQ(floatingPanel->tab(), 1);
    EXPECT_EQ(floatingPanel->chat()->objectName(), u"panel_client_"_s + moreno);
    EXPECT_TRUE(waitUntil([&] { return shown<QWidget>(u"projectChatPoppedOut"_s) != nullptr; }));
    EXPECT_FALSE(floatingPanel->findChild<QWidget *>(u"projectChatPopOut"_s));

    // Closed again, the card brings the chat back on the tab it had.
    QTest::mouseClick(
        floatingWindow()->findChild<QAbstractButton *>(u"floatingChatClose"_s), Qt::LeftButton);
    ProjectChatPanel *back = cardPanel();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->tab(), 1);
}

struct OpeningCase {
    const char *name;
    const char *query;
    int tab;
    const char *chat;
};

class ProjectChatPanelOpenings : public ProjectChatPanelStandIn,
                                 public testing::WithParamInterface<OpeningCase> { };

// A notification's address opens the floating chat over the page on the side it is about.
TEST_P(ProjectChatPanelOpenings, OpenTheFloatingChatOnTheTabAskedFor)
{
    const OpeningCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openMoreno(QString::fromLatin1(c.query)));
    ASSERT_TRUE(waitUntil([&] { return floatingWindow() && floatingWindow()->isVisible(); }));
    auto *panel = qobject_cast<ProjectChatPanel *>(floatingWindow()->chatPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tab(), c.tab);
    EXPECT_EQ(panel->chat()->objectName(), QString::fromLatin1(c.chat) + moreno);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ProjectChatPanelOpenings,
    testing::Values(OpeningCase { "team_chat", "?openChat=true", 0, "panel_team_" },
        OpeningCase { "client_chat", "?openClientChat=true", 1, "panel_client_" }),
    [](const auto &info) { return std::string(info.param.name); });

// Counts the answers the client has taken for reads of one path.
class AnsweredReads final : public http::Interceptor {
public:
    explicit AnsweredReads(QString path)
        : _path(std::move(path))
    { }

    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override
    {
        if (response.request.method == "GET" && response.request.path == _path)
            ++answered;
        co_return http::ResponseStep::next(std::move(response));
    }

    int answered = 0;

private:
    QString _path;
};

// Ana's post shows once in the chat that sent it, and stays so when the post's notice reads
// the thread again; what she types meanwhile stays in the composer.
TEST_F(ProjectChatPanelStandIn, APostShowsOnceAndItsNoticeKeepsTheThreadAndTheDraft)
{
    ASSERT_NO_FATAL_FAILURE(openMoreno());
    ProjectChatPanel *panel = cardPanel();
    ASSERT_NE(panel, nullptr);
    auto *thread = qobject_cast<ProjectThreadSheet *>(panel->chat());
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(waitUntil([&] { return thread->scaffold()->shownState() != u"loader"_s; }));
    const auto reads = std::make_shared<AnsweredReads>(u"/projects/"_s + moreno + u"/messages"_s);
    container.read(httpClientProvider)->addInterceptor(reads);
    const auto shown = [&](const QString &content, bool pending) {
        int count = 0;
        for (QWidget *row : thread->scaffold()->rows()) {
            auto *bubble = qobject_cast<MessageBubble *>(row);
            const std::optional<Message> &message
                = bubble ? bubble->args().message : std::optional<Message>();
            count += message && message->content == content && isPendingMessage(*message) == pending
                ? 1
                : 0;
        }
        return count;
    };

    const QString post = u"Fitting moved to Tuesday, 2 fitters from 8:00"_s;
    thread->input()->field()->setText(post);
    thread->input()->sendText();
    const QString draft = u"Pulls: 26 brushed brass"_s;
    thread->input()->field()->setText(draft);
    // The post's notice reads the thread again, once it was stored.
    ASSERT_TRUE(waitUntil([&] { return reads->answered >= 1; }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown(post, false), 1);
    EXPECT_EQ(shown(post, true), 0);
    EXPECT_EQ(thread->scaffold()->shownState(), u"list"_s);
    EXPECT_EQ(thread->input()->field()->text(), draft);
    const Json stored = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/projects/"_s + moreno + u"/messages"_s, { { u"is_internal"_s, u"1"_s } }))
                            .data["data"];
    EXPECT_EQ(std::count_if(stored.begin(), stored.end(),
                  [&](const Json &message) { return message["content"] == post.toStdString(); }),
        1);
}

// Opening a tab reads that side: its badge drops and the stand-in counts it read, and coming
// back to the team tab reads what Bruno wrote meanwhile.
TEST_F(ProjectChatPanelStandIn, OpeningEachTabMarksThatSideRead)
{
    const auto api = container.read(apiClientProvider);
    testsupport::awaitTask(api->post(u"/companies/"_s
            + container.read(authProvider).user->company->id + u"/team/create-with-user"_s,
        Json { { "name", "Bruno Lima" }, { "email", "bruno@shop.com" },
            { "password", "long enough 1" }, { "role", "sales" } }));
    const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
        Json { { "email", "bruno@shop.com" }, { "password", "long enough 1" } }, {});
    const QString bruno = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
    const auto brunoWrites = [&](const char *content) {
        sendAs(bruno, u"/projects/"_s + moreno + u"/messages"_s,
            Json { { "content", content }, { "is_internal", true } });
    };
    clientWrites("Are the 24 drawer pulls brushed brass?");
    clientWrites("And 2 more for the pantry");

    ASSERT_NO_FATAL_FAILURE(openMoreno());
    ProjectChatPanel *panel = cardPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(waitUntil([&] { return countsAtStandIn()["client_count"] == 2; }));

    QTest::mouseClick(panel->clientChip(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return countsAtStandIn()["client_count"] == 0; }));
    EXPECT_TRUE(waitUntil([&] { return panel->clientChip()->badgeText().isEmpty(); }));

    brunoWrites("Pulls are brushed brass, 26 in stock");
    passAPoll();
    ASSERT_TRUE(waitUntil([&] { return panel->teamChip()->badgeText() == u"1"_s; }));
    QTest::mouseClick(panel->teamChip(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return countsAtStandIn()["team_count"] == 0; }));
    EXPECT_TRUE(waitUntil([&] { return panel->teamChip()->badgeText().isEmpty(); }));
}

// The card's chat on its team tab with a client's message waiting, and the floating window
// popped out on the client tab, in both themes and the three languages, wide and narrow.
TEST_F(ProjectChatPanelStandIn, Pictures)
{
    for (const auto &[tag, locale] : { std::pair { "en", QLocale(QLocale::English) },
             std::pair { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
             std::pair { "es", QLocale(QLocale::Spanish) } }) {
        for (const int width : { 1280, 500 }) {
            const QString name = u"project-chat-panel-%1-%2"_s.arg(QLatin1String(tag)).arg(width);
            container.notifier(floatingProjectChatProvider)->close();
            ASSERT_NO_FATAL_FAILURE(openMoreno({}, width, locale));
            ProjectChatPanel *panel = cardPanel();
            ASSERT_NE(panel, nullptr);
            // On the team tab, whichever tab the card kept from the last round, the client's
            // message waits; the count is read at the next poll.
            QTest::mouseClick(panel->teamChip(), Qt::LeftButton);
            clientWrites("Can the fitting move to Tuesday?");
            ASSERT_TRUE(waitUntil([&] {
                if (!panel->clientChip()->badgeText().isEmpty())
                    return true;
                passAPoll();
                return false;
            }));
            auto *card = shown<ProjectChatCard>(u"projectChatCard"_s);
            ASSERT_NE(card, nullptr);
            testsupport::settleLayouts();
            render(name + u"-card"_s, card);

            QTest::mouseClick(panel->clientChip(), Qt::LeftButton);
            click(u"projectChatPopOut"_s);
            ASSERT_TRUE(
                waitUntil([&] { return floatingWindow() && floatingWindow()->isVisible(); }));
            testsupport::settleLayouts();
            render(name + u"-floating"_s, floatingWindow());
            render(name + u"-page"_s);
        }
    }
}

} // namespace projectchatpanelstandintest
