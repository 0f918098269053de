#pragma once

#include "data/models/messaging/pending_attachment.h"
#include "data/models/messaging/support_ticket.h"
#include "router/route.h"
#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class HolderArea;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TicketReplyArea;
struct TicketDetailState;

namespace ui {
class IconButton;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One ticket's thread with its header, attachments, rating and the reply area.
class SupportTicketDetailScreen : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString ticketId;
        QString initialMessage;
        QList<PendingAttachment> initialAttachments;
        /// The page stack the screen lies on and how it leaves it, for the draft pill; none:
        /// the router's.
        QPointer<QWidget> navigator;
        std::function<void()> leave;
    };

    SupportTicketDetailScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
    SupportTicketDetailScreen(state::Scope &scope, Args args, QWidget *parent = nullptr);

    /// The name a ticket's attachment is written under: the server's name made plain.
    [[nodiscard]] static QString attachmentFileName(const QString &serverName);
    /// Whether message `index` opens a run of one side's messages.
    [[nodiscard]] static bool opensRun(const QList<TicketMessage> &messages, qsizetype index);

private:
    void render(const TicketDetailState &detail);
    void refreshThread();
    void rebuildThread(const SupportTicket &ticket);
    QWidget *buildHeader(const SupportTicket &ticket);
    QWidget *buildBugDetails(const SupportTicket &ticket);
    QWidget *buildRequestBubble(const SupportTicket &ticket);
    QWidget *buildAttachments(const SupportTicket &ticket);
    QWidget *buildStatusBar(bool resolve);
    QWidget *buildRatingBanner(qint64 rating);
    void openAttachment(const TicketAttachment &attachment);
    void deleteMessage(const QString &messageId);
    void resolve();
    void reopen();
    void rate();
    /// The thread again in a dialog over `over`, with the reply draft the pill kept.
    static void showDetailDialog(state::Scope &scope, QWidget *over, QString ticketId,
        QList<PendingAttachment> attachments, QString text);

    state::Scope &_scope;
    Args _args;
    QLabel *_title;
    ui::IconButton *_rate;
    HolderArea *_area;
    QScrollArea *_scroll;
    QVBoxLayout *_thread;
    QVBoxLayout *_bars;
    TicketReplyArea *_reply;
    std::optional<SupportTicket> _shown;
    state::Subscription _detail;
};
