#pragma once

#include "data/models/messaging/pending_attachment.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class VoiceDictationButton;
struct DroppedFile;
enum class TicketStatus;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Chip;
class IconButton;
class TextArea;
} // namespace ui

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
    /// pill is restored. It runs after the thread's screen has gone, so it holds nothing of it.
    using Reopen = std::function<void(QList<PendingAttachment>, QString)>;

    /// What the ticket becomes after the reply, asked while support waits for the user.
    enum class ReplyStatus { none, resolved, waitingInternal };

    struct Args {
        QString ticketId;
        QString initialMessage;
        QList<PendingAttachment> initialAttachments;
        Send send;
        Reopen reopen;
        /// The navigator whose pages the draft pill floats over, and how the thread's screen
        /// leaves it; for the routed page (none given) the router's view, left by going back.
        QPointer<QWidget> navigator;
        std::function<void()> leave;
    };

    TicketReplyArea(state::Scope &scope, Args args, QWidget *parent = nullptr);

    /// The ticket's status: a ticket waiting for the user asks what it becomes after the reply.
    void setTicketStatus(TicketStatus status);
    /// The thread's holder is storing a reply: sending and dictating wait.
    void setSendingMessage(bool sending);
    /// Files dropped anywhere on the thread's screen join the reply, also while it is hidden.
    void addDroppedFiles(const QList<DroppedFile> &files);
    /// Hands the draft to the draft pill and leaves the thread's screen.
    void minimizeForScreenshots();
    void sendMessage();
    void pickPhotos();
    void pickAttachments();
    void removeAttachment(int index);

    [[nodiscard]] const QList<PendingAttachment> &attachments() const { return _attachments; }
    [[nodiscard]] ReplyStatus replyStatus() const { return _replyStatus; }
    [[nodiscard]] ui::TextArea *field() const { return _field; }
    [[nodiscard]] ui::IconButton *sendButton() const { return _send; }

    /// The status text a reply carries; none when it changes nothing.
    [[nodiscard]] static std::optional<QString> statusText(ReplyStatus status);
    /// The message sent for a reply's text (trimmed): "(attachment)" for files alone.
    [[nodiscard]] static QString messageFor(const QString &trimmedText);

signals:
    /// A reply was stored: the thread scrolls to its end.
    void sent();

private:
    void buildStatusRow(QWidget *holder);
    void append(const QList<PendingAttachment> &attachments);
    void renderAttachments();
    void renderSendState();
    void growField();
    [[nodiscard]] bool canSend() const;
    QCoro::Task<> send();

    state::Scope &_scope;
    Args _args;
    QList<PendingAttachment> _attachments;
    ReplyStatus _replyStatus = ReplyStatus::none;
    bool _waitingCustomer = false;
    bool _sending = false;
    bool _holderSending = false;
    QWidget *_statusRow = nullptr;
    ui::Chip *_resolvedChip = nullptr;
    ui::Chip *_pendingReviewChip = nullptr;
    QScrollArea *_strip = nullptr;
    QHBoxLayout *_chips = nullptr;
    ui::TextArea *_field = nullptr;
    ui::IconButton *_send = nullptr;
    QWidget *_sendLoader = nullptr;
    VoiceDictationButton *_dictation = nullptr;
};
