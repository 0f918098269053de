#pragma once

#include "data/models/messaging/support_chat.h"
#include "data/models/messaging/support_ticket.h"
#include "presentation/common/widgets/page/paged_area.h"
#include "router/route.h"
#include "state/subscription.h"

#include <QDateTime>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class AppLocalizations;
class HolderArea;
class QHBoxLayout;
class QStackedLayout;
class StatusBadge;
class UnreadDot;
class SupportChatTab;

namespace ui {
class FloatingActionButton;
class SegmentedButton;
class TabBar;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The support centre: the assistant chat, the live chat and the user's tickets in three tabs.
class SupportTicketsScreen : public QWidget {
    Q_OBJECT
public:
    /// What a host (the support sidebar) does in place of the routes; empty: the routes.
    struct Hooks {
        /// Opens ticket creation; true when a ticket was made.
        std::function<QCoro::Task<bool>()> onCreateTicket;
        /// Opens the ticket; completes when it is closed.
        std::function<QCoro::Task<>(QString)> onOpenTicket;
        std::function<void()> onClose;
    };

    static constexpr int kTicketsTab = 2;

    SupportTicketsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
    SupportTicketsScreen(
        state::Scope &scope, Hooks hooks, bool openLiveChat, QWidget *parent = nullptr);

    /// The age of a ticket at `now`: whole minutes, hours or days ago, from a week on its date
    /// as received.
    [[nodiscard]] static QString ageText(
        const AppLocalizations &l10n, const QDateTime &created, const QDateTime &now);
    /// A count badge's text: "99+" from 100 on.
    [[nodiscard]] static QString countText(qint64 count);
    /// The id of the live chat's last message when it is a reply from support not yet seen.
    [[nodiscard]] static std::optional<QString> unseenReply(
        const QList<SupportChatMessage> &messages, const std::optional<QString> &lastSeen);
    /// A filter label with its count appended when there is one: Open (3).
    [[nodiscard]] static QString withCount(const QString &label, qint64 count);

private:
    void render();
    /// The cards of the list's current generation, none made yet.
    PagedRows *buildList();
    void loadMore();
    void showTab(int index);
    void askForFilter();
    void refreshList();
    void setClosedFilter(bool closed);
    void rebuildFilter(qint64 openCount, qint64 closedCount);
    void showCount(qint64 openCount);
    void markLiveChatSeen();
    void createTicket();
    void openTicket(const QString &ticketId);
    void close();
    void captureTicketContext();
    [[nodiscard]] std::optional<QString> filterStatus() const;

    state::Scope &_scope;
    Hooks _hooks;
    bool _closedFilter = false;
    ui::TabBar *_tabs;
    QHBoxLayout *_countSlot;
    StatusBadge *_countBadge = nullptr;
    UnreadDot *_unreadDot;
    std::optional<QString> _lastSeenLiveMessage;
    state::Subscription _liveChatWatch;
    QStackedLayout *_pages;
    SupportChatTab *_assistant;
    SupportChatTab *_liveChat;
    QHBoxLayout *_filterRow;
    ui::SegmentedButton *_filter = nullptr;
    std::pair<qint64, qint64> _filterCounts { -1, -1 };
    HolderArea *_area;
    std::optional<PagedArea> _rows;
    ui::FloatingActionButton *_newTicket;
    state::Subscription _tickets;
};
