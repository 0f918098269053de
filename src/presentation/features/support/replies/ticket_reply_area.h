#pragma once

#include "data/models/messaging/pending_attachment.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The reply area at the foot of a ticket's thread: the text, the files gathered to send with it,
/// what the ticket becomes after the reply, and the way out to the draft pill for screenshots.
class TicketReplyArea : public QWidget {
    Q_OBJECT
public:
    /// Sends the reply (attachments, message, status text) and completes with whether it was
    /// stored; the thread's holder reloads the ticket.
    using Send = std::function<QCoro::Task<bool>(
        std::optional<QList<PendingAttachment>>, QString, std::optional<QString>)>;
    /// Shows the thread again in a dialog with this draft (attachments, text) when the draft
    /// pill is restored.
    using Reopen = std::function<void(QList<PendingAttachment>, QString)>;

    struct Args {
        QString ticketId;
        QString initialMessage;
        QList<PendingAttachment> initialAttachments;
        Send send;
        Reopen reopen;
    };

    TicketReplyArea(state::Scope &scope, Args args, QWidget *parent = nullptr);

signals:
    /// A reply was stored: the thread scrolls to its end.
    void sent();

private:
    state::Scope &_scope;
    Args _args;
};
