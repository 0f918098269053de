/*
 * Shows the assistant chat, the live chat and the paged ticket list behind one tab bar. Tab
 * changes go through showTab, which switches the page, updates the unread mark and reads the list
 * again on the tickets tab. Requests go out through the notifier of supportTicketsProvider, and
 * the watch on that provider leads back to render, which brings count badge, filter, list and new
 * ticket button in line. Creating, opening and closing go to the host's hooks where set, else to
 * the router. The scope is held by reference and must outlive the screen.
 */
#include "presentation/features/support/tickets/support_tickets_screen.h"

#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/api_tokens_webhooks.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"
#include "presentation/common/support/chat/support_chat_notifier.h"
#include "presentation/common/support/ticket_context_service_provider.h"
#include "presentation/common/support/tickets/support_tickets_notifier.h"
#include "presentation/common/support/tickets/ticket_context_capture.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/paged_area.h"
#include "presentation/common/widgets/page/paged_rows.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/support/chat/support_chat_tab.h"
#include "presentation/features/support/tickets/ticket_card.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Handed to PagedRows as its loadDistance; the matching nearEnd callback leads to loadMore.
constexpr int kLoadMoreMargin = 200;

} // namespace

/// The live chat's mark of a reply from support not seen yet: a dot in the error colour.
class UnreadDot : public QWidget {
public:
    explicit UnreadDot(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(ui::theme().spacing.sm, ui::theme().spacing.sm);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Read at each paint, so the dot takes a new theme's colour at its next repaint, while its
        // size is fixed when it is made.
        painter.setBrush(ui::theme().colors.error);
        painter.drawEllipse(rect());
    }
};

// Empty hooks send the actions through the router. The query tab=chat opens the live chat; another
// value, or none, opens the assistant.
SupportTicketsScreen::SupportTicketsScreen(
    state::Scope &scope, const router::RouteState &route, QWidget *parent)
    : SupportTicketsScreen(
        scope, Hooks {}, route.queryParameters.value(u"tab"_s) == u"chat"_s, parent)
{ }

// The order of the steps matters: the tab signal and the two watches are connected near the end,
// once the pages, the rows and the new ticket button exist, because showTab and render use them
// without a null check.
SupportTicketsScreen::SupportTicketsScreen(
    state::Scope &scope, Hooks hooks, bool openLiveChat, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _hooks(std::move(hooks))
{
    setObjectName(u"supportTicketsScreen"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    auto *title = new QLabel(texts::support(l10n));
    title->setFont(theme.font(theme.text.titleLarge));
    bar->addWidget(title, 1);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"supportRefresh"_s);
    refresh->setToolTip(texts::refresh(l10n));
    connect(refresh, &QAbstractButton::clicked, this, [this] {
        if (_tabs->currentIndex() == 0)
            _assistant->reload();
        else if (_tabs->currentIndex() == 1)
            _liveChat->reload();
        else
            refreshList();
    });
    bar->addWidget(refresh);
    auto *closeButton = new ui::IconButton(u"close"_s);
    closeButton->setObjectName(u"supportClose"_s);
    closeButton->setToolTip(texts::close(l10n));
    connect(closeButton, &QAbstractButton::clicked, this, [this] { close(); });
    bar->addWidget(closeButton);
    column->addLayout(bar);

    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(theme.spacing.sm, 0, theme.spacing.sm, 0);
    _tabs = new ui::TabBar(this);
    _tabs->setObjectName(u"supportTabs"_s);
    _tabs->addTab(texts::support(l10n), u"auto_awesome"_s);
    _tabs->addTab(texts::chat(l10n), u"support_agent"_s);
    _tabs->addTab(texts::ticketsTab(l10n), u"confirmation_number"_s);
    tabRow->addWidget(_tabs, 1);
    _unreadDot = new UnreadDot(this);
    _unreadDot->setObjectName(u"liveChatUnreadDot"_s);
    _unreadDot->hide();
    tabRow->addWidget(_unreadDot);
    // Kept so that showCount can append its badge to this row later, behind the unread dot.
    _countSlot = tabRow;
    column->addLayout(tabRow);

    auto *pagesHost = new QWidget(this);
    _pages = new QStackedLayout(pagesHost);
    _assistant = new SupportChatTab(scope, SupportChatTab::Kind::Assistant, pagesHost);
    _assistant->setObjectName(u"supportAssistantTab"_s);
    _liveChat = new SupportChatTab(scope, SupportChatTab::Kind::LiveChat, pagesHost);
    _liveChat->setObjectName(u"supportLiveChatTab"_s);
    auto *ticketsPage = new QWidget(pagesHost);
    ticketsPage->setObjectName(u"supportTicketsTab"_s);
    const auto openFromChat = [this](const QString &ticketId) { openTicket(ticketId); };
    _assistant->setOnOpenTicket(openFromChat);
    // Goes through the tab bar and not the page stack, so that its change signal runs showTab and
    // the messages then in view count as seen.
    _assistant->setOnSwitchToLiveChat([this] { _tabs->setCurrentIndex(1); });
    _liveChat->setOnOpenTicket(openFromChat);
    // The order must match the tabs added above: showTab uses the tab's index as the page's index,
    // and the fixed 0, 1 and kTicketsTab in this class rely on it.
    _pages->addWidget(_assistant);
    _pages->addWidget(_liveChat);
    _pages->addWidget(ticketsPage);
    column->addWidget(pagesHost, 1);

    auto *ticketsColumn = new QVBoxLayout(ticketsPage);
    ticketsColumn->setContentsMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.lg, 0);
    _filterRow = new QHBoxLayout;
    _filterRow->setContentsMargins(0, 0, 0, 0);
    _filterRow->addStretch(1);
    ticketsColumn->addLayout(_filterRow);
    // A first filter without numbers. It records the counts 0 and 0, so render builds another one
    // when either count differs from that.
    rebuildFilter(0, 0);

    _area = new HolderArea(u"tickets"_s, ticketsPage);
    // The rows get a builder instead of a finished list; render later tells them the standing of
    // the list through show.
    _rows.emplace(_area, [this] { return buildList(); });
    ticketsColumn->addWidget(_area, 1);

    _newTicket = new ui::FloatingActionButton(u"add"_s, texts::newTicket(l10n), this);
    _newTicket->setObjectName(u"ticketsNew"_s);
    connect(_newTicket, &QAbstractButton::clicked, this, [this] { createTicket(); });
    auto *fabRow = new QHBoxLayout;
    fabRow->setContentsMargins(0, 0, theme.spacing.lg, theme.spacing.lg);
    fabRow->addStretch(1);
    fabRow->addWidget(_newTicket);
    column->addLayout(fabRow);

    connect(_tabs, &ui::TabBar::currentChanged, this, [this](int index) { showTab(index); });
    _tabs->setCurrentIndex(openLiveChat ? 1 : 0);
    // Sets the page directly as well, for the case where the chosen tab was already current and no
    // change was signalled.
    _pages->setCurrentIndex(_tabs->currentIndex());
    // Queued, so the scroll runs from the event loop after construction; at this point the pages
    // have not been laid out. With this as context, the call is dropped if the screen is destroyed
    // first.
    if (!openLiveChat)
        QMetaObject::invokeMethod(
            this, [this] { _assistant->scrollToBottom(true); }, Qt::QueuedConnection);

    // Cards take their colours when made: a new theme makes them again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        _area->showLoading();
        render();
    });
    _liveChatWatch = state::watch(
        scope, humanChatProvider, this, [this](const SupportChatState &) { markLiveChatSeen(); });
    _tickets
        = state::watch(scope, supportTicketsProvider, this, [this](const auto &) { render(); });
    // Queued too: the first request starts with construction finished and the watch above in place
    // to pick up its result.
    QMetaObject::invokeMethod(
        this, [this] { askForFilter(); }, Qt::QueuedConnection);
}

// Works in whole minutes, rounding down at each step. 59 minutes stay minutes, 90 give 1 hour,
// 1439 give 23 hours, 1440 give 1 day, 10079 give 6 days, and from 10080 (seven days) the date is
// shown.
QString SupportTicketsScreen::ageText(
    const AppLocalizations &l10n, const QDateTime &created, const QDateTime &now)
{
    const qint64 minutes = created.secsTo(now) / 60;
    if (minutes < 60)
        return texts::apiTokenMinutesAgo(l10n, int(minutes));
    if (minutes < 24 * 60)
        return texts::apiTokenHoursAgo(l10n, int(minutes / 60));
    if (minutes < 7 * 24 * 60)
        return texts::apiTokenDaysAgo(l10n, int(minutes / (24 * 60)));
    // The day as the backend wrote it, in the user's own order of day, month and year.
    return DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
        .formatDate(created);
}

QString SupportTicketsScreen::countText(qint64 count)
{
    return count >= 100 ? u"99+"_s : QString::number(count);
}

// The number is not capped here, unlike in countText: 150 appends (150). For 0 the label stands
// alone.
QString SupportTicketsScreen::withCount(const QString &label, qint64 count)
{
    return count >= 1 ? label + u" ("_s + QString::number(count) + u")"_s : label;
}

// The open filter sends no status at all rather than a status of its own; the closed one asks for
// "resolved".
std::optional<QString> SupportTicketsScreen::filterStatus() const
{
    return _closedFilter ? std::optional<QString>(u"resolved"_s) : std::nullopt;
}

void SupportTicketsScreen::askForFilter()
{
    // The status is worked out here and copied along with the notifier, so a request keeps the
    // filter it was made for even if the user switches again.
    const auto notifier = _scope.notifier(supportTicketsProvider);
    runForOwner(this, [notifier, status = filterStatus()] { return notifier->setQuery(status); });
}

void SupportTicketsScreen::refreshList()
{
    const auto notifier = _scope.notifier(supportTicketsProvider);
    runForOwner(this, [notifier] { return notifier->refresh(); });
}

void SupportTicketsScreen::setClosedFilter(bool closed)
{
    // Set before asking, because filterStatus reads this flag; render also picks the texts of the
    // empty state by it.
    _closedFilter = closed;
    askForFilter();
}

// The labels carry the counts, so a change of either number replaces the whole control. The user's
// choice survives in _closedFilter and not in the control. The counts are remembered for render,
// which compares them to avoid a rebuild at each change of the list.
void SupportTicketsScreen::rebuildFilter(qint64 openCount, qint64 closedCount)
{
    const AppLocalizations l10n = pageTexts(this);
    delete _filter;
    _filterCounts = { openCount, closedCount };
    _filter = new ui::SegmentedButton(this);
    _filter->setObjectName(u"ticketsFilter"_s);
    _filter->setShowsSelectedIcon(false);
    _filter->addSegment(withCount(texts::openTickets(l10n), openCount));
    _filter->addSegment(withCount(texts::closedTickets(l10n), closedCount));
    // Set before the signal is connected, so restoring the choice is not taken for a new one by
    // the user.
    _filter->setSelected({ _closedFilter ? 1 : 0 });
    connect(
        _filter, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &selected) {
            const bool closed = selected.contains(1);
            // A report of the segment already in force sends no request.
            if (closed != _closedFilter)
                setClosedFilter(closed);
        });
    // Position 0 keeps the control ahead of the stretch added in the constructor, also after a
    // rebuild.
    _filterRow->insertWidget(0, _filter);
}

// Looks at the last message alone: a reply from support that the user has since answered no longer
// counts. With "m4" as last seen, a final assistant message "m5" returns "m5"; a final message by
// the user returns nothing.
std::optional<QString> SupportTicketsScreen::unseenReply(
    const QList<SupportChatMessage> &messages, const std::optional<QString> &lastSeen)
{
    if (messages.isEmpty() || messages.last().role != SupportChatMessageRole::Assistant)
        return std::nullopt;
    // An empty lastSeen equals no id, so before anything was seen a final reply counts as new.
    if (messages.last().id == lastSeen)
        return std::nullopt;
    return messages.last().id;
}

// Runs at each change of the live chat and at each change of tab. The last seen id must be updated
// before unseenReply is asked, otherwise a reply arriving while the chat is open would light the
// dot.
void SupportTicketsScreen::markLiveChatSeen()
{
    const QList<SupportChatMessage> messages = _scope.read(humanChatProvider).messages;
    if (_tabs->currentIndex() == 1 && !messages.isEmpty())
        _lastSeenLiveMessage = messages.last().id;
    const bool news = unseenReply(messages, _lastSeenLiveMessage).has_value();
    if (news == _unreadDot->isVisible())
        return;
    _unreadDot->setVisible(news);
}

// Replaces the badge when its text changes, not when the count does: going from 100 to 150 leaves
// "99+" and the same widget. At zero the badge is removed, not shown empty.
void SupportTicketsScreen::showCount(qint64 openCount)
{
    const QString text = openCount > 0 ? countText(openCount) : QString();
    // With a badge the texts are compared; without one there is nothing to do as long as the new
    // text is empty too.
    if (_countBadge ? _countBadge->text() == text : text.isEmpty())
        return;
    delete _countBadge;
    _countBadge = nullptr;
    if (text.isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    _countBadge = new StatusBadge(StatusBadgeOptions { .label = text,
                                      .variant = BadgeVariant::neutral,
                                      .size = BadgeSize::small,
                                      .backgroundColor = ui::withAlpha(theme.colors.primary, 0.15),
                                      .foregroundColor = theme.colors.primary },
        this);
    _countBadge->setObjectName(u"ticketsCountBadge"_s);
    _countSlot->addWidget(_countBadge);
}

// The page is switched first, so that the scroll and the seen mark work on the tab now in front.
void SupportTicketsScreen::showTab(int index)
{
    _pages->setCurrentIndex(index);
    if (index == 0)
        _assistant->scrollToBottom(true);
    markLiveChatSeen();
    // Kept: a reply or a change of status from support comes with no notice of ours, so the
    // list is read again each time the tab is entered.
    if (index == kTicketsTab)
        refreshList();
    // Needed on the other tabs as well, since the visibility of the new ticket button depends on
    // the current tab.
    render();
}

// Brings everything derived from the ticket list in line with the provider. It can run at any time
// after construction and on any tab, and replaces the badge and the filter only where their
// content changed.
void SupportTicketsScreen::render()
{
    const auto notifier = _scope.notifier(supportTicketsProvider);
    showCount(notifier->openCount());
    if (_filterCounts != std::pair(notifier->openCount(), notifier->closedCount()))
        rebuildFilter(notifier->openCount(), notifier->closedCount());
    const AppLocalizations l10n = pageTexts(this);
    // Given before the rows are shown, so that an empty list appears with the texts of the current
    // filter. The action here stands in for the floating button, which is hidden in that state.
    _area->setEmpty({ .icon = _closedFilter ? u"check_circle_outline"_s : u"support_agent"_s,
        .title = _closedFilter ? texts::noClosedTickets(l10n) : texts::noOpenTickets(l10n),
        .message = _closedFilter ? texts::noClosedTicketsDescription(l10n)
                                 : texts::noOpenTicketsDescription(l10n),
        .actionLabel = texts::newTicket(l10n),
        .onAction = [this] { createTicket(); },
        .iconSize = 64 });
    const auto tickets = _scope.read(supportTicketsProvider);
    const auto retry = [this] { refreshList(); };
    // Until the provider holds a value the list counts as having 0 rows; the notifier supplies the
    // rest of the standing.
    _rows->show(pagedStandingOf(tickets, *notifier, tickets.valueOr({}).size()), retry);
    // Must follow show, because it asks the area what it now displays.
    _newTicket->setVisible(
        _tabs->currentIndex() == kTicketsTab && _area->shown() != HolderArea::Shown::empty);
}

PagedRows *SupportTicketsScreen::buildList()
{
    const auto notifier = _scope.notifier(supportTicketsProvider);
    // Read once for the whole list, so that all its cards measure their age from the same moment,
    // including those made later while scrolling.
    const QDateTime now = _scope.read(appClockProvider)->now();
    auto *list = new PagedRows({ .name = u"tickets"_s,
        .spacing = ui::theme().spacing.sm,
        .loadDistance = kLoadMoreMargin,
        .retry =
            [this] {
                // Asks for the failed page again and leaves the pages already loaded alone, unlike
                // refreshList.
                const auto notifier = _scope.notifier(supportTicketsProvider);
                runForOwner(this, [notifier] { return notifier->retryNextPage(); });
            },
        .nearEnd = [this] { loadMore(); },
        .generation = notifier->generation(),
        .row =
            [this, now](qsizetype index) {
                // The ticket is looked up when the row is made, not when the list is built, so the
                // index must lie within the provider's current value. The tap callback copies the
                // id and does not depend on that position afterwards.
                const SupportTicket ticket = _scope.read(supportTicketsProvider).value().at(index);
                return new TicketCard(
                    ticket, now, [this, id = ticket.id] { openTicket(id); }, this);
            } });
    auto *pull = new ui::PullToRefresh(list);
    pull->setObjectName(u"ticketsPullToRefresh"_s);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, [this] { refreshList(); });
    return list;
}

// The end of the list can be reported again while a page is still on its way, so a request starts
// only if pages are left and none is loading.
void SupportTicketsScreen::loadMore()
{
    const auto notifier = _scope.notifier(supportTicketsProvider);
    if (!notifier->pagesLeft() || notifier->isLoadingMore())
        return;
    runForOwner(this, [notifier] { return notifier->loadNextPage(); });
}

// A context already pending is kept and not overwritten with one of the ticket list.
void SupportTicketsScreen::captureTicketContext()
{
    if (_scope.read(ticketContextServiceProvider)->pendingContext())
        return;
    captureTicketContextFor(_scope, this, u"support_ticket_list"_s);
}

// The new ticket's notice, and those of the writes on a ticket's page, load the list again.
void SupportTicketsScreen::createTicket()
{
    // Taken before the creation page opens, while this screen is still the one in front. It
    // applies to the hook and to the route alike.
    captureTicketContext();
    runForOwner(this, [this]() -> QCoro::Task<> {
        // The hook's result is awaited but not used. With neither a hook nor a router the task
        // ends without doing anything.
        if (_hooks.onCreateTicket) {
            auto creating = _hooks.onCreateTicket();
            co_await std::move(creating);
        } else if (router::Router *router = routerOf(this)) {
            auto pushing = router->push(locationOf(routeids::supportTicketCreate));
            co_await std::move(pushing);
        }
    });
}

// The id is copied into the task, because the caller's reference may be gone by the time the task
// resumes.
void SupportTicketsScreen::openTicket(const QString &ticketId)
{
    runForOwner(this, [this, ticketId]() -> QCoro::Task<> {
        if (_hooks.onOpenTicket) {
            auto opening = _hooks.onOpenTicket(ticketId);
            co_await std::move(opening);
        } else if (router::Router *router = routerOf(this)) {
            auto pushing
                = router->push(locationOf(routeids::supportTicketDetail, { { u"id", ticketId } }));
            co_await std::move(pushing);
        }
    });
}

// The hook takes precedence. Without it the page is popped, and nothing happens where there is no
// page below to return to.
void SupportTicketsScreen::close()
{
    if (_hooks.onClose) {
        _hooks.onClose();
        return;
    }
    // The routed page lies in the workspace's own navigator: only the support page goes.
    if (router::Router *router = routerOf(this); router && router->canPop())
        router->pop();
}
