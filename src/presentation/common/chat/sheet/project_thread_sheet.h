#pragma once

#include "data/models/identity/auth_response.h"
#include "data/models/messaging/conversation.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/sheet/chat_sheet_host.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"

#include "state/subscription.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;
class ChatInput;
class ChatPill;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ChatSheetScaffold;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What a project's two chat sheets share: the thread watched and shown in the frame, the rows
/// (whose message it is, who sent it, the retry of a failed one, the reply), the composer (or the
/// read-only bar of a deleted project) with its mentions of the team and its typing signal, the
/// reply being written, the read mark on opening, and the jumps to the project and the client.
class ProjectThreadSheet : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] ChatSheetScaffold *scaffold() const { return _scaffold; }
    /// None for a deleted project.
    [[nodiscard]] ChatInput *input() const { return _input; }
    [[nodiscard]] const std::optional<Message> &replyingTo() const { return _replyingTo; }
    [[nodiscard]] bool isTyping() const { return _isTyping; }

protected:
    struct Frame {
        QString projectId;
        /// The team's chat rather than the client's.
        bool internal = true;
        bool isProjectDeleted = false;
        /// The sheet's own header, which the host's stands in for when it gives one.
        std::function<QWidget *(std::function<void()> toggleSearch)> header;
        QWidget *visitorStrip = nullptr;
        QString emptyIcon;
        /// Adds what the sheet's rows carry beyond the shared ones.
        std::function<void(MessageBubble::Args &, const Message &, qsizetype index, bool mine)>
            decorate;
    };

    ProjectThreadSheet(state::Scope &scope, ChatSheetHost host, QWidget *parent);

    /// Lays out the frame and starts watching; `thread` gives the sheet's thread holder, the one
    /// its watch keeps, at each use.
    void assemble(Frame frame, std::function<std::shared_ptr<ChatThreadNotifier>()> thread);
    /// Keeps the sheet's watch of its thread while the sheet stands.
    void keepWatching(state::Subscription subscription);
    /// Shows the thread, or the failure of its read with a retry; the sheet's watch calls it.
    void showThread(const ChatThread &thread);

    /// The header's row: its margins, and the column of its lines taking the free width.
    static QVBoxLayout *headerColumn(QWidget *header);
    /// "typing..." in italics, shown in place of `hidden` while someone types.
    QLabel *typingLine(const QString &name, QWidget *hidden);
    /// The project's code as a small badge.
    static ChatPill *codeBadge(const QString &code, const QString &name);
    /// The header's buttons after its column: search, `extra` when given, View Project unless the
    /// project was deleted, View Client when the client is known, and close.
    void addHeaderActions(QWidget *header, std::function<void()> toggleSearch, QWidget *extra,
        const std::optional<QString> &clientId);
    /// Opens `content` as the modal sheet over `context`'s window.
    static void openModal(QWidget *context, QWidget *content);
    /// Where View Project goes.
    [[nodiscard]] QString projectLocation() const;
    /// Closes the modal sheet (not an embedded one), then opens `location` on top.
    void openPage(const QString &location);
    void closeSheet();

    state::Scope &_scope;
    ChatSheetHost _host;
    std::optional<AuthUser> _user;

private:
    QWidget *viewAction(
        const QString &icon, const QString &label, const QString &name, const QString &location);
    QWidget *row(const Message &message, qsizetype index, bool isFirstOfRun);
    QWidget *composer();
    void sendText(const QString &text, const std::optional<QList<qint64>> &mentionedUserIds);
    void setReplyingTo(std::optional<Message> message);
    void markRead();
    void retryLoad();

    Frame _frame;
    std::function<std::shared_ptr<ChatThreadNotifier>()> _thread;
    ChatSheetScaffold *_scaffold = nullptr;
    ChatInput *_input = nullptr;
    std::optional<Message> _replyingTo;
    bool _isTyping = false;
    QPointer<QLabel> _typingLine;
    QPointer<QWidget> _hiddenWhileTyping;
    std::optional<ChatThread> _shown;
    std::vector<state::Subscription> _watches;
};

namespace projectthread {

/// Whether the signed-in user wrote it: the backend says so, or its sender is the user.
[[nodiscard]] bool isMine(const Message &message, const std::optional<AuthUser> &user);
/// The sender user's name, else the client's, else the company's, else "Unknown".
[[nodiscard]] QString senderName(const Message &message, const AppLocalizations &l10n);

} // namespace projectthread
