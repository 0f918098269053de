#pragma once

#include "data/models/messaging/support_chat.h"
#include "data/models/messaging/support_ticket.h"
#include "router/route.h"
#include "state/subscription.h"

#include <QDateTime>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class StatusBadge;
class UnreadDot;
class SupportChatTab;
struct SupportTicketsState;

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

    /// The age of a ticket at `now`: minutes, hours or days ago, then its date as received.
    [[nodiscard]] static QString ageText(const QDateTime &created, const QDateTime &now);
    /// A count badge's text: "99+" from 100 on.
    [[nodiscard]] static QString countText(qint64 count);
    /// The id of the live chat's last message when it is a reply from support not yet seen.
    [[nodiscard]] static std::optional<QString> unseenReply(
        const QList<SupportChatMessage> &messages, const std::optional<QString> &lastSeen);
    /// A filter label with its count appended when there is one: Open (3).
    [[nodiscard]] static QString withCount(const QString &label, qint64 count);

private:
    void render(const SupportTicketsState &list);
    void showTab(int index);
    void reload();
    void setClosedFilter(bool closed);
    void rebuildFilter(qint64 openCount, qint64 closedCount);
    void showCount(qint64 openCount);
    void clearCards();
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
    QStackedLayout *_body;
    QWidget *_loader;
    QWidget *_error;
    QWidget *_empty;
    QScrollArea *_scroll;
    QVBoxLayout *_cards;
    QWidget *_moreLoader;
    ui::FloatingActionButton *_newTicket;
    QList<SupportTicket> _shownTickets;
    state::Subscription _list;
};
