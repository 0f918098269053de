/*
 * Shows the notification list and keeps it in step with notificationsProvider. A subscription
 * passes the provider's states to render, which picks the loading, error or content page and
 * redraws tabs and rows through renderTabs and renderContent. The tab choice lives in _filter and
 * the last state in _current, so a change of tab or language redraws without a fetch. Marking,
 * deleting and refreshing go to the notifier or invalidate the provider; apart from hiding a
 * swiped row, the screen waits for the next state to change its list.
 */
#include "presentation/features/notifications/screens/notifications_screen.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/haptic_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_centre.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/navigation/notification_tap_navigation.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/widgets/rows/swipe_to_delete_row.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/notifications/screens/notification_groups.h"
#include "presentation/features/notifications/widgets/notification_tab_bar.h"
#include "presentation/features/notifications/widgets/notification_tile.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/inline_message.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values are the indexes in _pages, so the constructor inserts the pages in this order.
enum NotificationsPage {
    notificationsLoadingPage,
    notificationsErrorPage,
    notificationsContentPage
};
enum NotificationsBodyPage { unreadEmptyPage, readEmptyPage, notificationListPage };

const QColor kCaughtUpGreen = argb(fixedcolors::kForest);

// Called with false it gives the number of unread ones: of 5 notifications with 2 read, false
// gives 3 and true gives 2.
qsizetype countRead(const QList<AppNotification> &notifications, bool read)
{
    return std::count_if(notifications.cbegin(), notifications.cend(),
        [read](const AppNotification &notification) { return notification.read == read; });
}

QList<AppNotification> filterNotifications(
    const QList<AppNotification> &notifications, NotificationFilter filter)
{
    QList<AppNotification> shown;
    for (const AppNotification &notification : notifications) {
        if (notification.read == (filter == NotificationFilter::read))
            shown.append(notification);
    }
    return shown;
}

} // namespace

// Builds the pages once and subscribes only near the end, when the widgets that render touches
// exist. Texts stay empty here, as render sets them in the page's language. The members that take
// _content or _body as parent depend on those being declared earlier in the class.
NotificationsScreen::NotificationsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _current(state::AsyncValue<QList<AppNotification>>::loading())
    , _title(new QLabel(this))
    , _markAll(new ui::Button(QString(), ui::Button::Variant::Text, this))
    , _refresh(new ui::IconButton(u"refresh"_s, ui::IconButton::Variant::Standard, this))
    , _pages(new QStackedWidget(this))
    , _loader(new ui::CircularProgress(this))
    , _error(new ui::InlineMessage(this))
    , _content(new QWidget(this))
    , _contentLayout(new QVBoxLayout(_content))
    , _tabs(new NotificationTabBar(_content))
    , _body(new QStackedWidget(_content))
    , _unreadEmpty(
          new EmptyState({ .icon = u"check_circle_outline"_s, .iconColor = kCaughtUpGreen }, _body))
    , _readEmpty(new EmptyState({ .icon = u"notifications_none"_s }, _body))
    , _scroll(new QScrollArea(_body))
{
    setObjectName(u"notificationsScreen"_s);
    _title->setObjectName(u"notificationsTitle"_s);
    _markAll->setObjectName(u"markAllAsRead"_s);
    _refresh->setObjectName(u"refreshNotifications"_s);
    _error->setObjectName(u"notificationsError"_s);
    _unreadEmpty->setObjectName(u"unreadEmptyState"_s);
    _readEmpty->setObjectName(u"readEmptyState"_s);
    _scroll->setObjectName(u"notificationList"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The card's surface and rounded corners show through the list.
    _scroll->viewport()->setAutoFillBackground(false);

    const ui::Theme &theme = ui::theme();
    _title->setFont(theme.font(theme.text.titleLarge));
    auto *header = new QHBoxLayout;
    header->addWidget(_title, 1);
    header->addWidget(_refresh);
    header->addWidget(_markAll);

    auto *loaderPage = new QWidget(_pages);
    auto *loaderLayout = new QVBoxLayout(loaderPage);
    loaderLayout->addWidget(_loader, 0, Qt::AlignCenter);
    auto *errorPageWidget = new QWidget(_pages);
    auto *errorLayout = new QVBoxLayout(errorPageWidget);
    errorLayout->addWidget(_error);
    errorLayout->addStretch();
    // insertWidget appends when the index is past the end, so inserting out of order would give
    // pages other numbers than the enum's.
    _pages->insertWidget(notificationsLoadingPage, loaderPage);
    _pages->insertWidget(notificationsErrorPage, errorPageWidget);
    _pages->insertWidget(notificationsContentPage, _content);

    _body->insertWidget(unreadEmptyPage, _unreadEmpty);
    _body->insertWidget(readEmptyPage, _readEmpty);
    _body->insertWidget(notificationListPage, _scroll);
    _contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *card = new TabbedListCard(_tabs, _body, _content);
    card->setObjectName(u"notificationsCard"_s);
    _contentLayout->addWidget(card, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    layout->addLayout(header);
    layout->addWidget(_pages, 1);

    connect(_tabs, &NotificationTabBar::currentChanged, this, &NotificationsScreen::selectTab);
    connect(_markAll, &ui::Button::clicked, this, &NotificationsScreen::markAllAsRead);
    connect(_refresh, &ui::IconButton::clicked, this, &NotificationsScreen::refresh);
    // Invalidating the provider is the whole retry; the outcome comes back through the
    // subscription below.
    const auto retry = [this] { _scope.invalidate(notificationsProvider); };
    connect(_error, &ui::InlineMessage::actionTriggered, this, retry);

    _notifications = state::watch(_scope, notificationsProvider, this,
        [this](const state::AsyncValue<QList<AppNotification>> &notifications) {
            render(notifications);
        });
    // Kept: the backend adds notifications of its own accord, which no change notice announces;
    // each opening shows its list as it is now.
    QTimer::singleShot(0, this, [this] { _scope.invalidate(notificationsProvider); });
}

NotificationsScreen::~NotificationsScreen() = default;

// If a state carries both a value and an error, the list is shown and the error text is only
// prepared.
void NotificationsScreen::render(const state::AsyncValue<QList<AppNotification>> &notifications)
{
    // Kept first so that selectTab and retranslate work from the state now being drawn.
    _current = notifications;
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::notifications(l10n));
    _markAll->setText(texts::markAllAsRead(l10n));
    if (notifications.hasError())
        _error->showError(
            texts::errorWithDetails(l10n, friendlyErrorMessage(notifications.error())),
            texts::retry(l10n));
    if (notifications.hasValue()) {
        _pages->setCurrentIndex(notificationsContentPage);
        // The button shows only while something is unread, whichever tab is open.
        _markAll->setVisible(countRead(notifications.value(), false) > 0);
        renderTabs(notifications.value());
        renderContent(notifications.value());
        return;
    }
    _markAll->setVisible(false);
    _pages->setCurrentIndex(
        notifications.hasError() ? notificationsErrorPage : notificationsLoadingPage);
}

void NotificationsScreen::renderTabs(const QList<AppNotification> &notifications)
{
    const AppLocalizations l10n = pageTexts(this);
    _tabs->setLabels(texts::unreadNotifications(l10n), texts::readNotifications(l10n));
    _tabs->setCounts(countRead(notifications, false), countRead(notifications, true));
}

// Index 1 is the read tab; any other index counts as the unread one.
void NotificationsScreen::selectTab(int index)
{
    const NotificationFilter filter
        = index == 1 ? NotificationFilter::read : NotificationFilter::unread;
    if (filter == _filter)
        return;
    // Stored even when no list has loaded yet; the next render then uses the new filter.
    _filter = filter;
    if (_current.hasValue())
        renderContent(_current.value());
}

void NotificationsScreen::renderContent(const QList<AppNotification> &notifications)
{
    const AppLocalizations l10n = pageTexts(this);
    _unreadEmpty->setTexts(texts::allCaughtUp(l10n), texts::noNotificationsMessage(l10n));
    _readEmpty->setTexts(texts::noNotifications(l10n));
    const QList<AppNotification> shown = filterNotifications(notifications, _filter);
    // The empty page hides the list without clearing it; the old rows stay in _scroll until
    // fillList next replaces them.
    if (shown.isEmpty()) {
        _body->setCurrentIndex(
            _filter == NotificationFilter::unread ? unreadEmptyPage : readEmptyPage);
        return;
    }
    fillList(shown);
    _body->setCurrentIndex(notificationListPage);
}

// Rebuilds all rows from scratch instead of updating them, so tiles take their read state, age and
// language anew. A heading precedes each group's rows, and the scroll offset is carried over.
void NotificationsScreen::fillList(const QList<AppNotification> &shown)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const QDateTime now = _scope.read(appClockProvider)->now();
    // Read before the swap, because setWidget puts the scroll bars back to zero.
    const int position = _scroll->verticalScrollBar()->value();
    auto *list = new QWidget;
    list->setObjectName(u"notificationRows"_s);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const NotificationGroup &group : groupByDate(shown, now)) {
        auto *heading = new QLabel(sectionTitle(group.section, l10n), list);
        heading->setObjectName(u"notificationSection"_s);
        QFont font = theme.font(theme.text.titleSmall);
        font.setBold(true);
        heading->setFont(font);
        keepMutedText(heading);
        heading->setContentsMargins(theme.spacing.lg, theme.spacing.lg, 0, theme.spacing.xs);
        layout->addWidget(heading);
        for (qsizetype i = 0; i < group.notifications.size(); ++i) {
            // In a group of 3 the rows at 0 and 1 get a divider and the row at 2 does not, as 2 +
            // 1 equals the size.
            const bool last = i + 1 == group.notifications.size();
            layout->addWidget(rowFor(group.notifications.at(i), last));
        }
    }
    layout->addStretch();
    // takeWidget gives up ownership, so the old rows are deleted here; on the first fill it
    // returns null and the delete does nothing.
    delete _scroll->takeWidget();
    _scroll->setWidget(list);
    list->setAutoFillBackground(false); // the scroll area turns it on
    // setValue limits the offset to the bar's range: an old offset of 900 in a list that now
    // scrolls to 400 ends at 400.
    _scroll->verticalScrollBar()->setValue(position);
}

// Returns a row without a parent; adding it to the layout in fillList gives it one. The swipe row
// and its divider share `entry`, so hiding that removes both.
QWidget *NotificationsScreen::rowFor(const AppNotification &notification, bool lastOfSection)
{
    auto *entry = new QWidget;
    auto *tile = new NotificationTile(_scope, notification, _scope.read(appClockProvider)->now());
    tile->setProperty("notificationId", notification.id);
    auto *row = new SwipeToDeleteRow(tile, entry);
    row->setProperty("notificationId", notification.id);
    auto *layout = new QVBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(row);
    if (!lastOfSection)
        layout->addWidget(new ui::Divider(Qt::Horizontal, entry));
    const QString id = notification.id;
    // The notification is captured by value, since the grouped list it comes from is gone once
    // fillList returns.
    connect(tile, &NotificationTile::tapped, this, [this, notification] { open(notification); });
    // Hidden at once, so that the gap closes without waiting for the deletion.
    connect(row, &SwipeToDeleteRow::dismissed, this, [this, entry, id] {
        entry->hide();
        deleteNotification(id);
    });
    return entry;
}

void NotificationsScreen::open(const AppNotification &notification)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    NotificationTapNavigation::handle(this, _scope, *router, notification);
}

// The notifier is fetched before the task starts and captured by itself, so the task does not
// touch the screen after its wait.
void NotificationsScreen::markAllAsRead()
{
    const auto notifier = _scope.notifier(notificationsNotifierProvider);
    runAction(this, [notifier]() -> QCoro::Task<> {
        co_await HapticService::buttonPress();
        co_await notifier->markAllAsRead();
    });
}

// This task captures no `this` either; the id is copied into it, as the row that gave it may be
// gone by then.
void NotificationsScreen::deleteNotification(const QString &id)
{
    const auto notifier = _scope.notifier(notificationsNotifierProvider);
    runAction(this, [notifier, id]() -> QCoro::Task<> {
        co_await HapticService::deleteImpact();
        co_await notifier->deleteNotification(id);
    });
}

void NotificationsScreen::refresh()
{
    // The screen can be destroyed during the haptic wait; the QPointer is then null and the scope
    // is left alone.
    runForOwner(this, [self = QPointer(this), scope = &_scope]() -> QCoro::Task<> {
        co_await HapticService::refreshTrigger();
        if (self)
            scope->invalidate(notificationsProvider);
    });
}

// Draws the last state again, so that headings and tiles are made anew in the new language.
void NotificationsScreen::retranslate()
{
    render(_current);
}

void NotificationsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
