#pragma once

#include "data/models/messaging/support_ticket.h"

#include <QWidget>

#include <functional>

class QLabel;

/// One message of a ticket's thread: the user's own on the right, support's on the left, with
/// the author's avatar at the start of a run, the text (markup cleaned by the sanitiser and
/// shown without following links), the attachments as chips and the time. The context menu of
/// an own message offers to delete it when a delete action is given.
class TicketMessageBubble : public QWidget {
    Q_OBJECT
public:
    struct Args {
        TicketMessage message;
        bool isFromSupport = false;
        /// The message opens a run of one side's messages.
        bool showAvatar = true;
        std::function<void(const TicketAttachment &)> onAttachmentTap;
        /// Given only for the user's own messages.
        std::function<void()> onDelete;
        QDateTime now;
    };

    explicit TicketMessageBubble(Args args, QWidget *parent = nullptr);

    /// The widest a bubble may be in a thread of `width`.
    [[nodiscard]] static int maxBubbleWidth(int width);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildBubble();
    QWidget *buildAttachments(const QColor &secondary);

    Args _args;
    QWidget *_bubble = nullptr;
};
