/*
 * Takes a tap on a notification to its destination and marks it read on the way. handle starts the
 * mark, then asks navigateByType for a target built from the ids the notification carries. The
 * boolean it returns steers the rest: true means navigation is done, false lets handle fall back
 * to the action route, cleaned by NotificationNavigationHandler. When neither gives a path, the
 * tap just marks the notification.
 */
#include "presentation/common/navigation/notification_tap_navigation.h"

#include "core/navigation/push_page.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/json/json_qstring.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/navigation/message_notification_navigation.h"
#include "presentation/common/navigation/notification_navigation_handler.h"
#include "presentation/common/notifications/notifications_provider.h"

#include "router/router.h"

#include <QCoreApplication>
#include <QWidget>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Gives the raw text of the route; a notification without data, or a value that is not a string,
// such as JSON null, counts as having no route.
std::optional<QString> actionRouteOf(const AppNotification &notification)
{
    if (!notification.data)
        return std::nullopt;
    const auto &route = notification.data->at("actionRoute");
    if (!route.is_string())
        return std::nullopt;
    return route.get<QString>();
}

std::optional<QString> appPathOf(const AppNotification &notification)
{
    return NotificationNavigationHandler::appPathFromActionRoute(actionRouteOf(notification));
}

// Marks the notification read without holding up the navigation; a refused mark is told in the
// window the tap came from. A tap from no window still marks, with nowhere to tell a refusal.
void markRead(QWidget *context, state::Scope &scope, const QString &id)
{
    const std::shared_ptr<NotificationsNotifier> notifications
        = scope.notifier(notificationsNotifierProvider);
    // The lambda holds its own share of the notifier and its own copy of the id, because the mark
    // may still be running after this call has returned.
    const auto mark = [notifications, id] { return notifications->markAsRead(id); };
    if (QWidget *window = context ? context->window() : nullptr)
        runAction(window, mark);
    else
        runForOwner(QCoreApplication::instance(), mark);
}

// Returns false without touching the router when there is no project id, so a caller can go on to
// its next choice.
bool goToProject(router::Router &router, const AppNotification &notification)
{
    if (!notification.projectId)
        return false;
    router.go(locationOf(routeids::projectDetail, { { u"id", *notification.projectId } }));
    return true;
}

} // namespace

void NotificationTapNavigation::handle(QWidget *context, state::Scope &scope,
    router::Router &router, const AppNotification &notification)
{
    // Comes before the navigation, which may remove the widget context points to, and runs even
    // when no target is found.
    markRead(context, scope, notification.id);
    if (navigateByType(context, scope, router, notification))
        return;
    if (const auto path = appPathOf(notification))
        pushPage(router, *path);
}

bool NotificationTapNavigation::navigateByType(QWidget *context, state::Scope &scope,
    router::Router &router, const AppNotification &notification)
{
    switch (notification.type) {
    case NotificationType::Message:
        if (notification.conversationId) {
            pushPage(router,
                locationOf(
                    routeids::chat, { { u"conversationId", *notification.conversationId } }));
            return true;
        }
        // An absent path compares unequal to the location, so it falls through to false. A route
        // that carries its own query also differs, and handle then pushes it unchanged instead of
        // adding the chat tab.
        if (appPathOf(notification) == locationOf(routeids::supportTickets)) {
            pushPage(router, locationOf(routeids::supportTickets) + u"?tab=chat"_s);
            return true;
        }
        return false;
    case NotificationType::QuoteAccepted:
    case NotificationType::QuoteFollowUp:
    case NotificationType::QuoteCreated:
    case NotificationType::QuoteSent:
    case NotificationType::QuoteStatus:
        // The quote wins over the project when both ids are present; with neither, the result is
        // false and the action route gets its turn.
        if (notification.quoteId) {
            router.go(locationOf(routeids::quoteDetail, { { u"id", *notification.quoteId } }));
            return true;
        }
        return goToProject(router, notification);
    case NotificationType::ProjectCreated:
    case NotificationType::ProjectStageChanged:
    case NotificationType::DeadlineReminder:
        return goToProject(router, notification);
    case NotificationType::ActivityReminder:
    case NotificationType::ActivityAssigned:
        // Tries activity, project and calendar in that order; goToProject navigates as part of the
        // condition. With no activity id but project "p7", the project opens and the calendar is
        // skipped. One of the three applies, hence the unconditional true below.
        if (notification.activityId)
            router.go(
                locationOf(routeids::calendarActivity, { { u"id", *notification.activityId } }));
        else if (!goToProject(router, notification))
            pushPage(router, locationOf(routeids::calendar));
        return true;
    case NotificationType::CompanyApproved:
    case NotificationType::CompanyPending:
    case NotificationType::CompanyRejected:
        pushPage(router, locationOf(routeids::companyEdit));
        return true;
    case NotificationType::MentionInChat:
    case NotificationType::ProjectMessage:
    case NotificationType::ClientMessage:
        // One of the two ids is enough to find a chat; without both, handle is left to try the
        // action route.
        if (!notification.projectId && !notification.conversationId)
            return false;
        MessageNotificationNavigation::navigateFromNotification(
            context, scope, router, notification);
        return true;
    case NotificationType::MentionInTask:
        pushPage(router, actionRouteOf(notification).value_or(locationOf(routeids::tasks)));
        return true;
    case NotificationType::Review:
    case NotificationType::GoogleReviewRequest:
        if (!notification.companyId)
            return false;
        pushPage(
            router, locationOf(routeids::companyProfile, { { u"id", *notification.companyId } }));
        return true;
    case NotificationType::System:
        return false;
    }
    // Reached just for a value that matches no case, as each case above returns. Leaving out a
    // default lets compilers warn when a new type is not handled here.
    return false;
}
