// Renders the floating layers over a page in both themes and the three languages into
// build/ui-renders/floating-layers-*.png, for people to look at.

#include "../../../core/network/network_fixture.h"

#include "core/network/api_client.h"
#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/floating_project_chat_host.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/project_chat_panel_provider.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/support/floating_new_chat_button.h"
#include "presentation/common/support/live_chat_conversation.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/common/support/support_sidebar_shell.h"
#include "presentation/common/support/visitor_info_sheet.h"
#include "presentation/common/timers/active_activities_provider.h"
#include "presentation/common/timers/floating_activity_bubble.h"
#include "presentation/common/timers/floating_activity_timer.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/fixed_holder.h"
#include "support/record_with.h"
#include "support/render_folder.h"
#include "support/wait.h"
#include "ui/bottom_sheet.h"
#include "ui/theme_controller.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimeZone>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace floatinglayersrendertest {

struct RenderCase {
    // Ends both the test's name and the picture's file name, so it must be unique among the cases.
    const char *name;
    bool dark;
    QLocale locale;
};

// Every age in the sample data is measured back from this instant, and the fixture sets its clock
// to it, so the timers show the same figures in each run.
const QDateTime kNow(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

DateTime ago(qint64 seconds)
{
    // The milliseconds are multiplied by 1000 because the factory takes microseconds. ago(60), for
    // instance, is 09:59:00.
    return DateTime::fromMicrosecondsSinceEpoch(
        kNow.addSecs(-seconds).toMSecsSinceEpoch() * 1000, true);
}

User crewMember(const char *id, const char *name)
{
    User user;
    user.id = QString::fromLatin1(id);
    user.name = QString::fromUtf8(name);
    return user;
}

// Gives one running and one paused activity, so that a picture holds both kinds of timer.
QList<ScheduledActivity> runningActivities()
{
    ScheduledActivity install;
    install.id = u"a1"_s;
    install.type = ScheduledActivityType::Install;
    // Checked in 2 h 7 min 5 s ago with 90 minutes planned, so this activity is 37 min 5 s over
    // its plan.
    install.checkedInAt = ago(2 * 3600 + 7 * 60 + 5);
    install.durationMinutes = 90;
    install.assignedUser = crewMember("1", "Ana Souza");
    // With the assigned user this makes a crew of five.
    install.participants = { crewMember("2", "Bruno Lima"), crewMember("3", "Carla Dias"),
        crewMember("4", "Davi Rocha"), crewMember("5", "Eva Melo") };
    Project project;
    project.code = u"P-1042"_s;
    project.title = u"Kitchen remodel"_s;
    install.project = project;
    ScheduledActivity measure;
    measure.id = u"a2"_s;
    measure.type = ScheduledActivityType::Template;
    measure.startedAt = ago(5 * 60 + 7);
    // Paused a minute ago after starting 5 min 7 s ago, which leaves 4 min 7 s of work before the
    // pause.
    measure.pausedAt = ago(60);
    return { install, measure };
}

QList<Conversation> liveChats()
{
    QList<Conversation> chats;
    // Both tuples deduce to three C strings and so have one type, which the braced list needs in
    // order to be looped over.
    for (const auto &[id, name, text] :
        { std::tuple { "c1", "Maria Oliveira", "Do you make quartz islands?" },
            std::tuple { "c2", "João Pereira", "I'd like a quote for my bathroom" } }) {
        Conversation chat;
        chat.id = QString::fromLatin1(id);
        chat.source = ConversationSource::WidgetChat;
        chat.unreadCount = 2;
        // The visitor's details travel as JSON under these keys, not as fields of the
        // conversation.
        chat.visitorMetadata = OpaqueJson(nlohmann::ordered_json { { "visitor_name", name },
            { "visitor_email", "visitor@example.com" }, { "page_title", "Kitchens" } });
        Message message;
        message.id = u"m-"_s + chat.id;
        message.content = QString::fromUtf8(text);
        // Differs from the id of the signed-in user, "u1", so the message comes from the other
        // side.
        message.senderUserId = u"visitor"_s;
        message.createdAt = ago(120);
        chat.latestMessage = message;
        chats.append(chat);
    }
    return chats;
}

// The clock's base comes first because bases are built in the order they are listed and the
// client's base receives the clock in its constructor. The parameter comes through
// WithParamInterface, since the bases already bring the gtest fixture.
class FloatingLayersRender : public nettest::StillClock,
                             public nettest::SharedClientTest,
                             public testing::WithParamInterface<RenderCase> {
protected:
    FloatingLayersRender()
        : SharedClientTest(clock)
    {
        clock->set(kNow);
    }

    void SetUp() override
    {
        // The theme has to be in place before any widget is built, and before the window's colour
        // is read from it further down.
        testsupport::applyAppTheme(GetParam().dark);
        const auto api = std::make_shared<ApiClient>(client, context);
        // This and the overrides below replace the providers' sources with fixed data. They come
        // before the widgets are created, so that no widget reads a provider that has not been
        // replaced yet.
        container.overrideWithValue(
            messageDataSourceProvider, std::make_shared<MessageDataSource>(api));
        AuthUser user;
        // The reply in the sample thread carries this id as its sender, which makes it the user's
        // own message.
        user.id = u"u1"_s;
        user.name = u"Ana"_s;
        user.company = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
            company.id = u"c1"_s;
            company.name = u"Oak & Co"_s;
        });
        container.overrideWithValue(signedInAuthUserProvider, std::optional(user));
        container.overrideWith(
            activeActivitiesProvider, [](state::Ref &) -> QCoro::Task<QList<ScheduledActivity>> {
                co_return runningActivities();
            });
        container.overrideWith(liveChatConversationsProvider,
            testsupport::fixedHolder<LiveChatConversations, QCoro::Task<QList<Conversation>>>(
                [](state::Ref &) -> QCoro::Task<QList<Conversation>> { co_return liveChats(); }));
        // The override holds for the conversation "c1" alone, so the tests open that chat and not
        // the second one of the list.
        container.overrideWith(chatMessagesProvider(u"c1"_s),
            testsupport::fixedHolder<ChatMessages, ChatThread>(
                [](state::Ref &) {
                    Message first;
                    first.id = u"m1"_s;
                    first.content = u"Do you make quartz islands?"_s;
                    first.senderUserId = u"visitor"_s;
                    Message reply;
                    reply.id = u"m2"_s;
                    reply.content = u"Yes! What size is your kitchen?"_s;
                    reply.senderUserId = u"u1"_s;
                    return ChatThread { .messages = { first, reply }, .isLoaded = true };
                },
                u"c1"_s));
        // Tied to "p1", the project the tests open in the project chat; its count of three unread
        // messages has no effect on other projects.
        container.overrideWith(projectUnreadCountProvider(u"p1"_s),
            testsupport::fixedHolder<ProjectUnreadCount, QCoro::Task<ProjectUnreadCounts>>(
                [](state::Ref &) -> QCoro::Task<ProjectUnreadCounts> { co_return { .total = 3 }; },
                u"p1"_s));
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window.setPalette(palette);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        auto *page = new QLabel(u"Projects"_s);
        page->setAlignment(Qt::AlignCenter);
        // The page is handed to the shell, and the shell fills the window's layout. The layers
        // created next are children of the window and stay out of that layout, so they can float
        // over the page.
        shell = new SupportSidebarShell(container, page, &window);
        layout->addWidget(shell);
        new FloatingProjectChatHost(container, &window);
        chat = new FloatingNewChatButton(container, &window);
        // The timers' callback does nothing, as these tests only look at the layers and never
        // follow a timer elsewhere.
        activities = new FloatingActivityBubble(container, &window, [](const QString &) {});
    }

    // The theme is shared by the whole process, so a dark case would otherwise colour the tests
    // that run after it.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // Lets the providers and the widgets catch up with each other. A finished provider can post
    // events, and handling those can start provider work again, so the two take turns; the number
    // of rounds is fixed, and nothing here checks that all work is done.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            container.settle();
            QCoreApplication::processEvents();
        }
    }

    // Settling comes after resizing and showing, because both cause layout work that the picture
    // must include. For "docked" in the case "light_en" the file is
    // floating-layers-docked-light_en.png. The window stays open at this size afterwards, so later
    // steps of a test start from there.
    void save(const QString &what, QSize size)
    {
        window.resize(size);
        window.show();
        settle();
        const QString file = testsupport::renderFolder()
            + u"/floating-layers-%1-%2.png"_s.arg(what, QString::fromLatin1(GetParam().name));
        window.grab().save(file);
    }

    // Declared first and so destroyed last among the members, after the language scope that points
    // to it. The container belongs to a base and outlives the window and the widgets that were
    // given it.
    QWidget window;
    // GetParam() can be used this early because gtest sets the parameter before it constructs the
    // fixture.
    LocalizationScope scope { &window, GetParam().locale };
    // These three are owned by the window and stay null until SetUp() has run.
    SupportSidebarShell *shell = nullptr;
    FloatingNewChatButton *chat = nullptr;
    FloatingActivityBubble *activities = nullptr;
};

TEST_P(FloatingLayersRender, DockedPanelTimersAndProjectChat)
{
    container.notifier(supportSidebarProvider)->open();
    container.notifier(floatingProjectChatProvider)
        ->open({ .projectId = u"p1"_s,
            .projectTitle = u"Kitchen remodel"_s,
            .projectCode = u"P-1042"_s });
    save(u"docked"_s, { 1280, 720 });
    // The activities arrive asynchronously, so the timers are looked up only after save() has
    // settled. The assertion stops the test before first() is called on an empty list.
    ASSERT_FALSE(activities->timers().isEmpty());
    activities->timers().first()->setExpanded(true);
    container.notifier(floatingProjectChatProvider)->minimize();
    save(u"timer-open"_s, { 1280, 720 });
}

TEST_P(FloatingLayersRender, LiveChatListConversationAndFoldedTimers)
{
    save(u"live-chat-bubble"_s, { 800, 640 });
    // Folds the timers away first, so the list and the conversation are drawn beside the collapsed
    // bubble.
    activities->setCollapsed(true);
    chat->expandToList();
    save(u"live-chat-list"_s, { 800, 640 });
    chat->openChat(u"c1"_s);
    save(u"live-chat-conversation"_s, { 800, 640 });
}

TEST_P(FloatingLayersRender, OverlaidPanelOnANarrowWindow)
{
    container.notifier(supportSidebarProvider)->open();
    save(u"overlay"_s, { 800, 600 });
    // The same window is pictured again with the panel closed.
    container.notifier(supportSidebarProvider)->close();
    save(u"edge-tab"_s, { 800, 600 });
}

// The live chat's list, conversation and visitor sheet at a laptop's width and a phone's, where
// the panel takes the window's width less its margins; the project chat and the support panel
// over the whole window at a phone's.
TEST_P(FloatingLayersRender, TheLiveChatAtBothWidthsAndTheProjectChatOnANarrowWindow)
{
    for (const QSize size : { QSize(1280, 720), QSize(500, 800) }) {
        const QString width = QString::number(size.width());
        // Each round starts from the list, and the chat is minimised at its end, so the second
        // width goes through the same steps as the first.
        chat->expandToList();
        save(u"live-chat-list-"_s + width, size);
        chat->openChat(u"c1"_s);
        save(u"live-chat-conversation-"_s + width, size);
        // The conversation is dereferenced on the next line, so a missing one has to end the test
        // here.
        ASSERT_NE(chat->conversation(), nullptr);
        ui::BottomSheet *visitor = showVisitorInfo(&window, chat->conversation()->conversation());
        // Without this the sheet could be caught halfway through its opening, at a position it
        // does not keep.
        testsupport::finishAnimations(window);
        settle();
        // The sheet is a window of its own over the application's: drawn over its picture.
        QImage picture = window.grab().toImage();
        // Subtracting the window's position turns the sheet's position into a point within the
        // picture. The painter is a temporary that ends with this statement, so painting is over
        // before the picture is saved.
        QPainter(&picture).drawPixmap(visitor->pos() - window.pos(), visitor->grab());
        EXPECT_TRUE(picture.save(testsupport::renderFolder()
            + u"/floating-layers-live-chat-visitor-%1-%2.png"_s.arg(
                width, QString::fromLatin1(GetParam().name))));
        // Each round opens a sheet of its own, so this one must be gone before the next begins.
        delete visitor;
        chat->minimize();
    }
    container.notifier(floatingProjectChatProvider)
        ->open({ .projectId = u"p1"_s,
            .projectTitle = u"Kitchen remodel"_s,
            .projectCode = u"P-1042"_s });
    save(u"project-chat-500"_s, { 500, 800 });
    container.notifier(floatingProjectChatProvider)->minimize();
    ASSERT_FALSE(activities->timers().isEmpty());
    // The same timer is kept to the end of the test, so the last check concerns the widget that
    // was opened here and not a new one.
    FloatingActivityTimer *timer = activities->timers().first();
    timer->setExpanded(true);
    save(u"timer-open-500"_s, { 500, 800 });
    // The folded project chat and the other timer stand under the open timer, which keeps its
    // face and its buttons in reach, also after the support panel moved the layers.
    const auto reached = [&](QWidget *part) {
        // Takes the innermost visible child at the centre of the part, in window coordinates. If
        // another layer covers that point, its widget is found instead.
        QWidget *hit = window.childAt(part->mapTo(&window, part->rect().center()));
        // A label or button inside the part counts as the part itself; finding nothing counts as
        // not reached.
        return hit == part || part->isAncestorOf(hit);
    };
    EXPECT_TRUE(reached(timer));
    EXPECT_TRUE(reached(timer->findChild<QWidget *>(u"activityTimerDetails"_s)));
    // Opening the panel rearranges the layers, so the timer is tested once more after the picture
    // has settled them.
    container.notifier(supportSidebarProvider)->open();
    save(u"overlay-500"_s, { 500, 800 });
    EXPECT_TRUE(reached(timer));
}

// Two themes times three languages make six cases, and each of the four tests above runs with all
// of them. The names use underscores, as in "light_pt_BR", because gtest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(ThemesAndLanguages, FloatingLayersRender,
    testing::Values(RenderCase { "light_en", false, QLocale(u"en"_s) },
        RenderCase { "dark_en", true, QLocale(u"en"_s) },
        RenderCase { "light_pt_BR", false, QLocale(u"pt_BR"_s) },
        RenderCase { "dark_pt_BR", true, QLocale(u"pt_BR"_s) },
        RenderCase { "light_es", false, QLocale(u"es"_s) },
        RenderCase { "dark_es", true, QLocale(u"es"_s) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace floatinglayersrendertest
