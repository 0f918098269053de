/*
 * Shows the notification prompt with benefits fitted to the member's rights, and carries out the
 * request or the skip. Both start through runForOwner and share one failure path, which shows a
 * bar whose action runs the failed step again. They differ in how they treat the screen: a request
 * works from copies and navigates even after the screen is gone, while a skip marks it busy and
 * stops if it no longer exists.
 */
#include "presentation/features/permissions/screens/notification_permission_screen.h"

#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/services/permission_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/permission_prompts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"
#include "presentation/features/permissions/screens/permission_prompt_target.h"
#include "presentation/features/permissions/widgets/permission_request_scaffold.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/snack_bar.h"

#include <QDebug>
#include <QPointer>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QColor kErrorRed = argb(fixedcolors::kBrick);

// The benefits promised are the member's own: orders and accepted quotes only to who sees them,
// and to who does not, the jobs scheduled for them.
PermissionRequestScaffold::Content notificationContent(
    const AppLocalizations &l10n, state::Container &scope)
{
    QList<PermissionBenefit> benefits {
        { u"chat_bubble_outline"_s, texts::notificationBenefit1(l10n) },
    };
    // The two rights are independent, and each adds its own benefit.
    const bool seesOrders = signedInMay(scope, u"orders.view"_s);
    const bool seesQuotes = signedInMay(scope, u"crm.view_quotes"_s);
    if (seesOrders)
        benefits.append({ u"local_shipping"_s, texts::notificationBenefit2(l10n) });
    if (seesQuotes)
        benefits.append({ u"fiber_new"_s, texts::notificationBenefit3(l10n) });
    // With both rights the list already holds three entries and the schedule is left out. One
    // right gives two plus the schedule, and none gives the chat entry plus the schedule.
    if (benefits.size() < 3)
        benefits.append({ u"calendar_today"_s, texts::notificationBenefitSchedule(l10n) });
    // The full description needs both rights; a member with only one of them gets the jobs text.
    return {
        .icon = u"notifications_none"_s,
        .title = texts::notificationPermissionTitle(l10n),
        .description = seesOrders && seesQuotes
            ? texts::notificationPermissionDescription(l10n)
            : texts::notificationPermissionDescriptionJobs(l10n),
        .benefits = benefits,
        .privacyNote = texts::notificationPrivacyNote(l10n),
    };
}

// Stays until the user retries or closes it: the prompt cannot go on without the answer stored.
ui::SnackBar *showSaveFailure(QWidget *page)
{
    const AppLocalizations l10n = pageTexts(page);
    ui::SnackBar::Options options;
    options.actionLabel = texts::tryAgain(l10n);
    // 24 hours, in effect no time limit for someone looking at the prompt.
    options.duration = 86400s;
    options.iconName = u"error_outline"_s;
    options.background = kErrorRed;
    options.foreground = argb(fixedcolors::kWhite);
    return ui::SnackBar::show(page, texts::errorSavingSettings(l10n), options);
}

} // namespace

NotificationPermissionScreen::NotificationPermissionScreen(
    state::Container &scope, std::optional<QString> next, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _next(std::move(next))
    , _scaffold(new PermissionRequestScaffold(
          notificationContent(pageTexts(this), scope), [this] { startRequest(); },
          [this] { startSkip(); }, this))
{
    setObjectName(u"notificationPermissionScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_scaffold);
}

void NotificationPermissionScreen::startRequest()
{
    // The handler passes startRequest itself as the retry, so a second failure is caught and told
    // in the same way as the first.
    runForOwner(
        this, [this] { return requestPermission(); },
        [this](std::exception_ptr failure) {
            tellSaveFailure(u"request"_s, failure, &NotificationPermissionScreen::startRequest);
        });
}

// Not marked busy: the request ends within seconds, and the buttons stay usable meanwhile.
QCoro::Task<> NotificationPermissionScreen::requestPermission()
{
    qDebug().noquote() << u"🔔 NotificationPermissionScreen: Continue tapped"_s;
    // Taken before anything is awaited: the navigation goes on even if this page is gone.
    const QPointer<router::Router> router = routerOf(this);
    // Copied out of the members for the same reason: after the await below, `this` may no longer
    // be valid.
    state::Container *scope = &_scope;
    const std::optional<QString> next = _next;
    // The holder answers the operating system's refusal itself: what fails here is the answer
    // not stored, which the page tells.
    const auto notifier = scope->notifier(permissionProvider);
    // If this throws, the navigation below is skipped and the exception goes to the handler in
    // startRequest().
    co_await notifier->requestNotificationPermission();
    const QString target = permissionPromptTarget(*scope, next);
    qDebug().noquote() << u"🔔 NotificationPermissionScreen: navigating to "_s + target;
    // Null if the router itself was destroyed during the await.
    if (router)
        router->go(target);
}

void NotificationPermissionScreen::startSkip()
{
    runForOwner(
        this, [this] { return skipPermission(); },
        [this](std::exception_ptr failure) {
            tellSaveFailure(u"skip"_s, failure, &NotificationPermissionScreen::startSkip);
        });
}

void NotificationPermissionScreen::tellSaveFailure(const QString &action,
    const std::exception_ptr &failure, void (NotificationPermissionScreen::*retry)())
{
    qDebug().noquote() << u"🔔 NotificationPermissionScreen: "_s + action + u" failed: "_s
            + describeFailure(failure);
    // The earlier bar goes first, because _failure follows a single bar and would lose track of
    // the old one.
    dismissFailure();
    _failure = showSaveFailure(this);
    // With the screen as receiver, Qt drops the connection when the screen is destroyed, so a late
    // press cannot call into it.
    connect(_failure, &ui::SnackBar::actionTriggered, this, retry);
    // Needed after a failed skip, which set the flag before its await; a failed request never set
    // it.
    setBusy(false);
}

QCoro::Task<> NotificationPermissionScreen::skipPermission()
{
    if (_busy)
        co_return;
    QPointer<NotificationPermissionScreen> self(this);
    const QPointer<router::Router> router = routerOf(this);
    // Worked out before the skip is stored, whereas requestPermission() does so after its await.
    const QString target = permissionPromptTarget(_scope, _next);
    setBusy(true);
    const auto notifier = _scope.notifier(permissionProvider);
    co_await notifier->skipNotificationPermission();
    // Here a screen that is gone ends the path: no navigation follows, even if the router is still
    // there.
    if (!self)
        co_return;
    if (router)
        router->go(target);
    // Navigating may have destroyed the screen, so it is tested once more.
    if (self)
        setBusy(false);
}

// Takes the failure bar down with the screen; it could otherwise stay up for a day with a retry
// that reaches nobody.
NotificationPermissionScreen::~NotificationPermissionScreen()
{
    dismissFailure();
}

void NotificationPermissionScreen::dismissFailure()
{
    if (_failure)
        _failure->dismiss();
}

void NotificationPermissionScreen::setBusy(bool busy)
{
    // The flag guards skipPermission(), and the scaffold shows the same state to the user; both
    // change together here.
    _busy = busy;
    _scaffold->setLoading(busy);
}
