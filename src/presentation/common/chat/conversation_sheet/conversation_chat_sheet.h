#pragma once

#include "data/models/messaging/conversation.h"
#include "data/models/team/team_member.h"
#include "presentation/common/chat/sheet/chat_sheet_host.h"
#include "presentation/common/navigation/chat_sheets.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ChatInput;
class ChatSheetScaffold;
class GroupInfoSheet;
class NewMessageNotifier;
class QLabel;
class QScrollArea;
struct AuthUser;
struct ChatThread;

/// One team, group or other company's conversation: its header, thread and composer. Opening
/// it counts the conversation as read at once and keeps the new-message banner away from it
/// while it shows; a group's header opens its info, where its people and name are kept.
class ConversationChatSheet : public QWidget {
    Q_OBJECT
public:
    ConversationChatSheet(state::Scope &scope, ConversationChatRequest request, ChatSheetHost host,
        QWidget *parent = nullptr);
    ~ConversationChatSheet() override;

    /// Opens the sheet over `context`'s window.
    static void show(state::Scope &scope, QWidget *context, const ConversationChatRequest &request);

    [[nodiscard]] ChatSheetScaffold *scaffold() const { return _scaffold; }
    [[nodiscard]] ChatInput *chatInput() const { return _input; }
    [[nodiscard]] QString displayName() const { return _displayName; }
    [[nodiscard]] QString avatarUrl() const { return _avatarUrl; }
    [[nodiscard]] const QList<ConversationUser> &participants() const { return _participants; }
    /// Whether the signed-in user made this group.
    [[nodiscard]] bool isCreator() const;
    /// Opens the group's info over the window; the sheet it holds.
    GroupInfoSheet *showGroupInfoSheet();

private:
    QWidget *buildHeader(QWidget *parent, std::function<void()> toggleSearch);
    void refreshHeader();
    QWidget *buildRow(const Message &message, bool isFirstOfRun);
    void watchMentionMembers();
    void showMentionMembers();
    void registerAsShown();
    void markAsRead();
    /// Tells the backend the conversation is read, failures only logged.
    void postRead();
    void optimisticDecrement();
    void retryLoad();
    void showThread(const ChatThread &thread);

    state::Scope &_scope;
    ConversationChatRequest _request;
    ChatSheetHost _host;
    std::optional<QString> _userId;
    QString _userName;
    QString _userAvatar;
    QString _displayName;
    QString _avatarUrl;
    QList<ConversationUser> _participants;
    bool _someoneTyping = false;
    std::optional<QList<TeamMember>> _teamMembers;
    std::shared_ptr<NewMessageNotifier> _newMessageNotifier;
    QWidget *_header = nullptr;
    QWidget *_headerAvatar = nullptr;
    QString _headerAvatarUrl;
    QLabel *_subtitle = nullptr;
    ChatInput *_input;
    ChatSheetScaffold *_scaffold;
    /// The thread last shown, once its first read answered.
    std::optional<QList<Message>> _loadedMessages;
    state::Subscription _thread;
    state::Subscription _typing;
    state::Subscription _members;
};
