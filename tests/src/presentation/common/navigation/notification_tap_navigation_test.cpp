/*
 * Feeds notifications of many kinds to NotificationTapNavigation::handle and checks where the user
 * ends up. A fresh TapFixture per test supplies the router, the container and two recorders;
 * handle works on these, and the test then compares the router's location, its back stack, the
 * opened project sheets and the ids marked as read. A second table checks how the project name of
 * a mention is cut out of the notification's title. The recorders are shared between fixture and
 * container, so the overrides have to be in place before handle runs.
 */
#include "presentation/common/navigation/notification_tap_navigation.h"

#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/navigation/chat_sheets.h"
#include "presentation/common/navigation/chat_sheets_provider.h"
#include "presentation/common/navigation/message_notification_navigation.h"
#include "presentation/common/notifications/notifications_provider.h"

#include "recording_chat_sheets.h"
#include "router/router.h"
#include "support/wait.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using router::Route;

namespace {

// Replaces the notification list with an empty one, so no backend is needed, and keeps the ids
// passed to markAsRead in call order.
class RecordingNotifications final : public NotificationsNotifier {
public:
    QList<AppNotification> build() override { return {}; }
    // A QCoro task starts running at the call and nothing here suspends it, so the id is in the
    // list as soon as the call returns, whether or not the caller awaits the task.
    QCoro::Task<> markAsRead(QString id) override
    {
        marked << id;
        co_return;
    }
    QStringList marked;
};

// Gives a route for each page a tap in the table below can lead to. /company/edit stands ahead of
// /company/:id, whose pattern would also fit it, and a new target in the cases needs its pattern
// here too.
std::vector<Route> tapTable()
{
    // A label is page enough, since the tests look at the router's state and not at what the page
    // shows.
    const auto page = [](const router::RouteState &state) -> QWidget * {
        return new QLabel(state.matchedLocation);
    };
    std::vector<Route> routes;
    for (const QString &path : { u"/notifications"_s, u"/chat/:id"_s, u"/support-tickets"_s,
             u"/quotes/detail/:id"_s, u"/projects/detail/:id"_s, u"/calendar/activity/:id"_s,
             u"/calendar"_s, u"/company/edit"_s, u"/company/:id"_s, u"/tasks"_s, u"/tasks/:id"_s,
             u"/invoices/:id"_s })
        routes.push_back(Route { .path = path, .name = path, .builder = page });
    return routes;
}

// The notification list page of a small application: a router, a container with recording
// sheets and notification list.
class TapFixture {
public:
    // The container gets the same instances that the fixture holds, so whatever handle records
    // through the providers can be read from the fixture afterwards. The router starts on
    // /notifications, the location a case without a move expects to find unchanged.
    TapFixture()
        : sheets(std::make_shared<RecordingChatSheets>())
        , notifications(std::make_shared<RecordingNotifications>())
        , appRouter(tapTable(), { .initialLocation = u"/notifications"_s })
    {
        container.overrideWithValue(chatSheetsProvider, std::shared_ptr<ChatSheets>(sheets));
        container.overrideWith(notificationsNotifierProvider, [n = notifications] { return n; });
    }

    QWidget context;
    state::Container container;
    std::shared_ptr<RecordingChatSheets> sheets;
    std::shared_ptr<RecordingNotifications> notifications;
    router::Router appRouter;
};

// Builds a notification with the fixed id n1, which the tap test expects to find marked. The
// action route goes into the JSON data under "actionRoute"; without one, data stays at its default
// rather than holding an empty route.
AppNotification notification(NotificationType type, std::optional<QString> actionRoute = {})
{
    AppNotification n { .id = u"n1"_s, .type = type, .title = u"Mention in Kitchen in Oak"_s };
    if (actionRoute)
        n.data
            = OpaqueJson(nlohmann::ordered_json { { "actionRoute", actionRoute->toStdString() } });
    return n;
}

// Takes the notification by value and returns the changed copy, so calls can be nested inside a
// table row. A field name other than the five below leaves the notification as it was.
AppNotification with(AppNotification n, const char *field, const QString &value)
{
    const std::string key(field);
    if (key == "conversationId")
        n.conversationId = value;
    else if (key == "projectId")
        n.projectId = value;
    else if (key == "quoteId")
        n.quoteId = value;
    else if (key == "activityId")
        n.activityId = value;
    else if (key == "companyId")
        n.companyId = value;
    return n;
}

// Push puts the target on top of the list page, so the user can go back; Go leaves nothing to go
// back to; None stays on the list page.
enum class Move { None, Push, Go };

// With Move::None the location is not looked at, which is why such rows leave it out or pass {}.
struct TapCase {
    const char *name;
    AppNotification notification;
    Move move;
    QString location; // where the router is after the tap
    int projectSheets = 0;
};

class NotificationTap : public testing::TestWithParam<TapCase> { };

// Marking as read is expected for every row, including those that lead nowhere.
TEST_P(NotificationTap, OpensTheTargetOfItsKind)
{
    TapFixture f;
    const TapCase &c = GetParam();

    NotificationTapNavigation::handle(&f.context, f.container, f.appRouter, c.notification);

    EXPECT_EQ(f.notifications->marked, QStringList { u"n1"_s });
    EXPECT_EQ(
        f.appRouter.state().location(), c.move == Move::None ? u"/notifications"_s : c.location);
    // Push and Go can end at the same location; only the back stack tells them apart.
    EXPECT_EQ(f.appRouter.canPop(), c.move == Move::Push);
    EXPECT_EQ(f.sheets->projectChats.size(), c.projectSheets);
}

using NT = NotificationType;

// The rows fix the order of preference within a kind. A quote notification goes to its quote, else
// to its project, else to the action route: with neither id, the route to /invoices/5?x=1 on
// another host is pushed as /invoices/5?x=1. Activities skip that last step, so a route to /tasks
// still ends at /calendar, and a review without a company goes nowhere.
INSTANTIATE_TEST_SUITE_P(Kinds, NotificationTap,
    testing::Values(
        TapCase { "messageWithConversation",
            with(notification(NT::Message), "conversationId", u"c9"_s), Move::Push, u"/chat/c9"_s },
        TapCase { "messageToSupportTickets", notification(NT::Message, u"/support-tickets"_s),
            Move::Push, u"/support-tickets?tab=chat"_s },
        TapCase { "messageFallsBackToActionRoute", notification(NT::Message, u"/tasks/4"_s),
            Move::Push, u"/tasks/4"_s },
        TapCase { "quoteWithQuote", with(notification(NT::QuoteSent), "quoteId", u"q1"_s), Move::Go,
            u"/quotes/detail/q1"_s },
        TapCase { "quoteWithOnlyProject",
            with(notification(NT::QuoteAccepted), "projectId", u"p1"_s), Move::Go,
            u"/projects/detail/p1"_s },
        TapCase { "quoteWithNeitherUsesActionRoute",
            notification(NT::QuoteFollowUp, u"https://example.org/invoices/5?x=1"_s), Move::Push,
            u"/invoices/5?x=1"_s },
        TapCase { "stageChange", with(notification(NT::ProjectStageChanged), "projectId", u"p2"_s),
            Move::Go, u"/projects/detail/p2"_s },
        TapCase { "deadlineWithoutProjectOrRoute", notification(NT::DeadlineReminder), Move::None },
        TapCase { "activity", with(notification(NT::ActivityReminder), "activityId", u"a1"_s),
            Move::Go, u"/calendar/activity/a1"_s },
        TapCase { "activityOfProject",
            with(notification(NT::ActivityAssigned), "projectId", u"p3"_s), Move::Go,
            u"/projects/detail/p3"_s },
        TapCase { "activityWithNeitherIgnoresActionRoute",
            notification(NT::ActivityAssigned, u"/tasks"_s), Move::Push, u"/calendar"_s },
        TapCase {
            "companyApproval", notification(NT::CompanyRejected), Move::Push, u"/company/edit"_s },
        TapCase { "clientMessageOpensClientChatPage",
            with(notification(NT::ClientMessage), "projectId", u"p4"_s), Move::Push,
            u"/projects/detail/p4?openClientChat=true"_s },
        TapCase { "projectMessageOpensTeamChatPage",
            with(notification(NT::ProjectMessage), "projectId", u"p4"_s), Move::Push,
            u"/projects/detail/p4?openChat=true"_s },
        TapCase { "clientMessageWithOnlyConversation",
            with(notification(NT::ClientMessage), "conversationId", u"c2"_s), Move::Push,
            u"/chat/c2"_s },
        TapCase { "clientMessageWithNeitherUsesActionRoute",
            notification(NT::ClientMessage, u"/tasks"_s), Move::Push, u"/tasks"_s },
        TapCase { "mentionInChatOpensProjectSheet",
            with(notification(NT::MentionInChat), "projectId", u"p5"_s), Move::None, {}, 1 },
        TapCase { "mentionInTaskKeepsRawRoute", notification(NT::MentionInTask, u"/tasks/8"_s),
            Move::Push, u"/tasks/8"_s },
        TapCase {
            "mentionInTaskWithoutRoute", notification(NT::MentionInTask), Move::Push, u"/tasks"_s },
        TapCase { "review", with(notification(NT::Review), "companyId", u"co1"_s), Move::Push,
            u"/company/co1"_s },
        TapCase { "reviewWithoutCompany", notification(NT::GoogleReviewRequest), Move::None },
        TapCase { "systemWithoutRoute", notification(NT::System), Move::None },
        TapCase {
            "systemWithOperatorRoute", notification(NT::System, u"/backoffice/x"_s), Move::None }),
    [](const auto &info) { return std::string(info.param.name); });

// The project name is what follows the first " in " of the title. "Kitchen in Oak" has a second
// separator that must survive; cutting at the last one would leave just "Oak". A title without the
// separator is used whole, and the "in" inside "within" does not count because it lacks the
// blanks.
struct TitleCase {
    const char *name;
    QString title;
    QString projectName;
};

class MentionSheetTitle : public testing::TestWithParam<TitleCase> { };

TEST_P(MentionSheetTitle, IsTheProjectNameTakenFromTheTitle)
{
    TapFixture f;
    AppNotification n = with(notification(NT::MentionInChat), "projectId", u"p5"_s);
    n.title = GetParam().title;

    NotificationTapNavigation::handle(&f.context, f.container, f.appRouter, n);

    // Stops the test here if no sheet was opened, as the next lines read element 0.
    ASSERT_EQ(f.sheets->projectChats.size(), 1);
    EXPECT_EQ(f.sheets->projectChats[0].projectId, u"p5"_s);
    EXPECT_EQ(f.sheets->projectChats[0].projectName, GetParam().projectName);
}

INSTANTIATE_TEST_SUITE_P(Titles, MentionSheetTitle,
    testing::Values(TitleCase { "twoSeparators", u"Ana mentioned you in Kitchen in Oak"_s,
                        u"Kitchen in Oak"_s },
        TitleCase { "noSeparator", u"New mention"_s, u"New mention"_s },
        TitleCase { "separatorNeedsBlanks", u"Mentioned within"_s, u"Mentioned within"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
