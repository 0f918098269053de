/*
 * Shows one conversation and keeps its read state current while it is open. The constructor builds
 * composer and scaffold first, then watches the thread, the typing state and the team members,
 * whose changes flow into showThread, refreshHeader and showMentionMembers. Back in the event
 * loop, registerAsShown claims the new-message banner's conversation and marks the thread read;
 * later arrivals from others send another read. Title, picture and participants start as copies
 * from the request and change only through the group info sheet's callbacks, which redraw the
 * header and, for people, the mention list.
 */
#include "presentation/common/chat/conversation_sheet/conversation_chat_sheet.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/chat_picture_picker_provider.h"
#include "presentation/common/chat/conversation_sheet/group_avatar_widget.h"
#include "presentation/common/chat/conversation_sheet/group_info_sheet.h"
#include "presentation/common/chat/conversation_sheet/rounded_sheet.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/arrived_messages.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/state/typing_status_notifier.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/settings/user_time_zone.h"
#include "presentation/common/support/live_chat_writes_holder.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"
#include "presentation/common/widgets/rows/tap_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kHeaderAvatarRadius = 18;
constexpr SheetShares kChatShares { 0.9, 0.4, 0.95 };
constexpr SheetShares kGroupInfoShares { 0.6, 0.3, 0.85 };

// The conversation's title on one line, cut with an ellipsis where the header is too narrow.
class OneLineTitle : public QLabel {
public:
    // The Ignored width policy keeps the text's own width out of the layout. Otherwise a long
    // title would widen the header instead of being cut, and each cut made in fit would change the
    // size the layout works with.
    explicit OneLineTitle(QWidget *parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    // Keeps the whole text beside the shown one, so that the tooltip has it in full and fit can
    // cut it anew at another width.
    void setFullText(const QString &text)
    {
        _full = text;
        setToolTip(text);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    // Cuts from _full and not from the label's present text, so a title shortened in a narrow
    // header comes back when the header widens.
    void fit() { setText(fontMetrics().elidedText(_full, Qt::ElideRight, qMax(0, width()))); }

    QString _full;
};

// The conversation's unread count in `list`; none while the list is not loaded or lacks it.
} // namespace

// Builds the widgets before starting the watches, because showThread writes to _scaffold and
// showMentionMembers to _input. The request is moved into _request first, and title, picture and
// participants are then read from that member, not from the emptied parameter.
ConversationChatSheet::ConversationChatSheet(
    state::Scope &scope, ConversationChatRequest request, ChatSheetHost host, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _request(std::move(request))
    , _host(std::move(host))
    , _displayName(_request.title)
    , _avatarUrl(_request.avatarUrl.value_or(QString()))
    , _participants(_request.participants)
    , _input(nullptr)
    , _scaffold(nullptr)
{
    setObjectName(u"conversationChatSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    // With nobody signed in _userId stays empty: no message then counts as the user's own, and
    // isCreator answers false.
    if (const std::optional<AuthUser> user = scope.read(signedInAuthUserProvider)) {
        _userId = user->id;
        _userName = user->name;
        _userAvatar = user->avatar.value_or(QString());
    }
    const QString id = _request.conversationId;
    // Sending outlasts the click that began it, so the scroll afterwards goes through a guarded
    // pointer and is skipped once the sheet is gone.
    QPointer<ConversationChatSheet> self(this);
    // Looks the notifier up at each send, so the composer's callbacks hold no notifier of their
    // own between sends.
    const auto thread
        = [this] { return _scope.notifier(chatMessagesProvider(_request.conversationId)); };
    const auto afterSend = [self] {
        if (self)
            scrollChatToBottom(self->_scaffold->list());
    };
    _input = new ChatInput(
        {
            .onSendText =
                [this, thread, afterSend](
                    const QString &text, const std::optional<QList<qint64>> &mentioned) {
                    // A QCoro task starts running when it is called, so sendMessage has gone as
                    // far as its first suspension before the list scrolls, and the scroll does not
                    // wait for the backend. Awaiting comes last so that a failure still reaches
                    // runForOwner. Absent mentions are sent as an empty list.
                    runForOwner(this, [thread, text, mentioned, afterSend]() -> QCoro::Task<> {
                        auto sending
                            = thread()->sendMessage(text, mentioned.value_or(QList<qint64>()));
                        afterSend();
                        co_await std::move(sending);
                    });
                },
            .onSendImage =
                [this, thread, afterSend](const QString &path) {
                    // Same order as for text: start the send, scroll, then await the outcome.
                    runForOwner(this, [thread, path, afterSend]() -> QCoro::Task<> {
                        auto sending = thread()->sendImageMessage(path);
                        afterSend();
                        co_await std::move(sending);
                    });
                },
            .onSendAudio =
                [this, thread, afterSend](const QString &path, int seconds) {
                    runForOwner(this, [thread, path, seconds, afterSend]() -> QCoro::Task<> {
                        auto sending = thread()->sendAudioMessage(path, seconds);
                        afterSend();
                        co_await std::move(sending);
                    });
                },
            .onTextChanged =
                [this] {
                    _scope.notifier(sendTypingStatusProvider(_request.conversationId))
                        ->onTextChanged();
                },
            .enableVoice = true,
            .showAttachments = true,
            .enableMentions = true,
            .currentUserId = _userId.value_or(QString()),
        },
        l10n, { .picker = scope.read(chatPicturePickerProvider) });

    // A host may bring its own header. buildHeader then never runs, _header stays null and
    // refreshHeader does nothing, so such a host has to show title and typing state itself.
    auto header = _host.headerBuilder;
    if (!header) {
        header = [this](QWidget *parent, std::function<void()> toggleSearch) {
            return buildHeader(parent, std::move(toggleSearch));
        };
    }
    _scaffold = new ChatSheetScaffold(
        { .header = header,
            .bubble = [this](const Message &message, qsizetype,
                          bool isFirstOfRun) { return buildRow(message, isFirstOfRun); },
            .composer = _input,
            .onRetry = [this] { retryLoad(); },
            .emptyIcon = u"forum"_s },
        l10n, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_scaffold);

    // The three watches are kept in members, so they last as long as the sheet whose methods they
    // call.
    _thread = state::watch(scope, chatMessagesProvider(id), this,
        [this](const ChatThread &chat) { showThread(chat); });
    _typing = state::watch(scope, typingStatusProvider(id), this, [this](const TypingState &state) {
        _someoneTyping = state.isTyping;
        refreshHeader();
    });
    watchMentionMembers();
    // Runs once control is back in the event loop, after construction has finished. Having this as
    // the context drops the call if the sheet is destroyed before then.
    QTimer::singleShot(0, this, [this] { registerAsShown(); });
}

// _newMessageNotifier is still null when the sheet goes before registerAsShown ran; nothing was
// claimed then, so there is nothing to release.
ConversationChatSheet::~ConversationChatSheet()
{
    // Another view may have taken the banner's conversation meanwhile; only ours is let go.
    if (_newMessageNotifier && _newMessageNotifier->activeConversationId == _request.conversationId)
        _newMessageNotifier->activeConversationId.reset();
}

// Passes an empty host, so the sheet builds its own header and the close button rejects the
// surrounding bottom sheet. Without a context there is no window to open over, and the call does
// nothing.
void ConversationChatSheet::show(
    state::Scope &scope, QWidget *context, const ConversationChatRequest &request)
{
    if (!context)
        return;
    auto *content = new ConversationChatSheet(scope, request, {}, context);
    roundedSheet(context, content, kChatShares)->open();
}

// Needs both ids: a request without a creator, or no signed-in user, gives false and so a group
// info sheet without the creator's tools.
bool ConversationChatSheet::isCreator() const
{
    return _request.createdBy && _userId && *_userId == *_request.createdBy;
}

// Handed to the scaffold as its header builder. It creates the widgets and remembers _header,
// _headerAvatar and _subtitle, but leaves title and subtitle empty; the refreshHeader call at the
// end fills them, so first showing and later updates share one path.
QWidget *ConversationChatSheet::buildHeader(QWidget *parent, std::function<void()> toggleSearch)
{
    _header = new QWidget(parent);
    _header->setObjectName(u"conversationChatHeader"_s);
    auto *row = new QHBoxLayout(_header);
    const ui::Theme &theme = ui::theme();
    row->setContentsMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.sm, theme.spacing.md);
    row->setSpacing(theme.spacing.md);
    const AppLocalizations l10n = pageTexts(parent);
    // Just the group's avatar is remembered for replacing. Name and picture change only through
    // the group info sheet, which the header offers for groups alone, so the other kind of avatar
    // can stay as built.
    if (_request.isGroup) {
        _headerAvatar = new GroupAvatarWidget(_avatarUrl, kHeaderAvatarRadius, _header);
        _headerAvatarUrl = _avatarUrl;
        row->addWidget(_headerAvatar);
    } else
        row->addWidget(new UserAvatar(
            { .avatarUrl = _avatarUrl, .name = _displayName, .radius = kHeaderAvatarRadius },
            _header));

    // In a group the title block is itself a button to the group's info, next to the labelled
    // action further right; elsewhere it is a plain widget.
    QWidget *titles = _request.isGroup ? new TapArea([this] { showGroupInfoSheet(); }, _header)
                                       : new QWidget(_header);
    titles->setObjectName(u"conversationChatTitles"_s);
    auto *column = new QVBoxLayout(titles);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *title = new OneLineTitle(titles);
    title->setObjectName(u"conversationChatTitle"_s);
    QFont titleFont = theme.font(theme.text.titleMedium);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    column->addWidget(title);
    _subtitle = new QLabel(titles);
    _subtitle->setObjectName(u"conversationChatSubtitle"_s);
    _subtitle->setTextFormat(Qt::PlainText);
    _subtitle->setFont(theme.font(theme.text.bodySmall));
    column->addWidget(_subtitle);
    row->addWidget(titles, 1);

    if (_request.isGroup) {
        auto *info = new LabeledIconAction(
            u"info_outline"_s, texts::groupInfo(l10n), [this] { showGroupInfoSheet(); }, _header);
        info->setObjectName(u"conversationGroupInfo"_s);
        row->addWidget(info);
    }
    auto *search = new ui::IconButton(u"search"_s, ui::IconButton::Variant::Standard, _header);
    search->setObjectName(u"conversationChatSearch"_s);
    search->setToolTip(texts::searchMessages(l10n));
    connect(search, &ui::IconButton::clicked, _header, [toggleSearch] { toggleSearch(); });
    row->addWidget(search);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, _header);
    close->setObjectName(u"conversationChatClose"_s);
    close->setToolTip(texts::close(l10n));
    // A host that gives onClose decides what closing means. Without one the sheet rejects its
    // window, provided that is a bottom sheet; in another kind of window the button does nothing.
    connect(close, &ui::IconButton::clicked, this, [this] {
        if (_host.onClose) {
            _host.onClose();
            return;
        }
        if (auto *sheet = qobject_cast<ui::BottomSheet *>(window()))
            sheet->reject();
    });
    row->addWidget(close);
    refreshHeader();
    return _header;
}

// Brings title, group picture and subtitle in line with the fields. Code that changes
// _displayName, _avatarUrl, _participants or _someoneTyping has to call it afterwards, since
// nothing watches those fields.
void ConversationChatSheet::refreshHeader()
{
    if (!_header)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // The cast relies on buildHeader giving this object name to a OneLineTitle; renaming the
    // widget there would make findChild return null here.
    static_cast<OneLineTitle *>(_header->findChild<QLabel *>(u"conversationChatTitle"_s))
        ->setFullText(_displayName);
    // The avatar is rebuilt only when its address differs from the one it was made with. This
    // method also runs on each typing change, and a new widget each time would start its picture
    // over.
    if (_headerAvatar && _headerAvatarUrl != _avatarUrl) {
        auto *fresh = new GroupAvatarWidget(_avatarUrl, kHeaderAvatarRadius, _header);
        // replaceWidget hands back the layout item that held the old avatar, and the caller owns
        // it. Deleting that item does not delete the widget, so the old avatar is deleted
        // separately.
        delete _header->layout()->replaceWidget(_headerAvatar, fresh);
        delete _headerAvatar;
        _headerAvatar = fresh;
        _headerAvatarUrl = _avatarUrl;
    }
    // Typing takes the subtitle's place for as long as it lasts. The else branch has to undo both
    // italics and colour, because the same label is reused.
    if (_someoneTyping) {
        _subtitle->setText(texts::typing(l10n));
        QFont font = _subtitle->font();
        font.setItalic(true);
        _subtitle->setFont(font);
        keepTextColor(_subtitle, [] { return readableAccent(ui::theme().colors.primary); });
    } else {
        // The number comes from _participants and not from the request, so it follows people added
        // or removed while the sheet is open.
        _subtitle->setText(
            _request.isGroup ? texts::nParticipants(l10n, _participants.size()) : QString());
        QFont font = _subtitle->font();
        font.setItalic(false);
        _subtitle->setFont(font);
        keepMutedText(_subtitle);
    }
    // Outside groups the subtitle has text only while someone types; hidden, it takes no room
    // under the title.
    _subtitle->setVisible(!_subtitle->text().isEmpty());
}

// Picks the sender shown beside a bubble in three steps: the signed-in user's own data, else the
// message's sender, else the conversation's title and picture. For example, a message from someone
// else that carries no senderUser appears under _displayName with _avatarUrl.
QWidget *ConversationChatSheet::buildRow(const Message &message, bool isFirstOfRun)
{
    const bool mine = _userId && *_userId == message.senderUserId;
    QString name = _displayName;
    QString avatar = _avatarUrl;
    if (mine) {
        name = _userName;
        avatar = _userAvatar;
    } else if (message.senderUser) {
        name = message.senderUser->name;
        // A sender without a picture of their own shows the conversation's.
        avatar = message.senderUser->avatar.value_or(_avatarUrl);
    }
    // Stays empty unless sending failed, so the bubble gets a retry action for failed messages
    // alone.
    std::function<void()> retry;
    if (message.sendStatus == MessageSendStatus::Failed) {
        // Copies the id, because the message reference belongs to the call that builds the row and
        // the retry is tapped much later.
        retry = [this, id = message.id] {
            const auto thread = _scope.notifier(chatMessagesProvider(_request.conversationId));
            runForOwner(this, [thread, id]() -> QCoro::Task<> {
                auto retrying = thread->retryMessage(id);
                co_await std::move(retrying);
            });
        };
    }
    return new MessageBubble({ .message = message,
                                 .isMe = mine,
                                 .senderName = name,
                                 .senderAvatarUrl = avatar,
                                 .isFirstOfRun = isFirstOfRun,
                                 .showSenderName = false,
                                 .onRetry = retry,
                                 .timeZone = userTimeZone(_scope) },
        pageTexts(this));
}

// Without a signed-in user or a company there is no team to ask for, so no watch is started and
// the composer is never given members to mention.
void ConversationChatSheet::watchMentionMembers()
{
    const std::optional<AuthUser> user = _scope.read(signedInAuthUserProvider);
    if (!user || !user->company)
        return;
    _members = state::watch(_scope, teamMembersProvider(user->company->id), this,
        [this](const state::AsyncValue<QList<TeamMember>> &members) {
            _teamMembers = members.valueOrNull();
            showMentionMembers();
        });
}

// Works out whom the composer offers for mentions, again after each change of team or
// participants. In a group, team members outside it are dropped: with a team of A, B and C and
// participants A, C and X, it offers A and C. X is not offered, since the list is drawn from the
// team.
void ConversationChatSheet::showMentionMembers()
{
    if (!_teamMembers) {
        _input->setMentionMembers(std::nullopt);
        return;
    }
    QList<TeamMember> offered = *_teamMembers;
    if (_request.isGroup) {
        offered.removeIf([this](const TeamMember &member) {
            return std::none_of(_participants.begin(), _participants.end(),
                [&member](const ConversationUser &user) { return user.id == member.userId; });
        });
    }
    // An empty result is passed on as no list at all, the same as while the team has not loaded.
    _input->setMentionMembers(offered.isEmpty() ? std::nullopt : std::optional(offered));
}

// Sets _newMessageNotifier, which the destructor and showThread both take as the sign that the
// sheet has been announced. Messages that arrive earlier need no read of their own, because
// markAsRead here covers them.
void ConversationChatSheet::registerAsShown()
{
    _newMessageNotifier = _scope.notifier(newMessageProvider);
    _newMessageNotifier->activeConversationId = _request.conversationId;
    markAsRead();
}

// The local lowering of counts and the backend's read are kept apart: if lowering throws, the
// failure is logged and postRead still runs.
void ConversationChatSheet::markAsRead()
{
    try {
        optimisticDecrement();
    } catch (const std::exception &error) {
        qDebug().noquote() << u"Error marking conversation as read: "_s
                + QString::fromUtf8(error.what());
    }
    postRead();
}

// The read's change notice reloads the count and the conversation lists from the backend, which
// corrects what was lowered on opening; the sheet has nothing left to do once it is sent.
void ConversationChatSheet::postRead()
{
    const auto writes = _scope.notifier(liveChatWritesProvider);
    // Catching inside the task keeps a failed read from leaving it, so the user sees no error for
    // something they did not ask for. The id is copied into the task and does not depend on the
    // sheet's request.
    runForOwner(this, [writes, id = _request.conversationId]() -> QCoro::Task<> {
        try {
            co_await writes->markRead(id);
        } catch (...) {
            qDebug().noquote() << u"Error marking conversation as read: "_s
                    + describeFailure(std::current_exception());
        }
    });
}

// Lowers the counts on screen without waiting for the backend. The conversation's unread count is
// taken before the lists are zeroed below: with 3 unread the total goes down by 3, while 0 or an
// unknown count leaves the total alone.
void ConversationChatSheet::optimisticDecrement()
{
    const QString &id = _request.conversationId;
    const std::optional<qint64> unread = heldUnreadCount(_scope, id);
    if (unread.value_or(0) > 0)
        _scope.notifier(unreadCountProvider)->decrementBy(*unread);
    // Only the lists held are zeroed: another is loaded with the backend's count when asked for.
    if (_scope.contains(teamConversationsProvider))
        _scope.notifier(teamConversationsProvider)->markConversationRead(id);
    // Checked by itself, since either list can be held without the other; asking for the notifier
    // unconditionally could create a list nobody has opened.
    if (_scope.contains(externalConversationsProvider))
        _scope.notifier(externalConversationsProvider)->markConversationRead(id);
}

// The scaffold is given every state, including loading and failure, but _loadedMessages takes only
// threads that loaded without error. The comparison therefore runs from one good thread to the
// next, and a failed reload in between does not lose the point of comparison.
void ConversationChatSheet::showThread(const ChatThread &thread)
{
    _scaffold->setThread(thread.messages, thread.isLoaded, thread.loadError);
    if (!thread.isLoaded || thread.loadError)
        return;
    // What arrives while the sheet is open is read here, once the sheet has said it is shown.
    const bool arrived = _loadedMessages && _newMessageNotifier
        && arrivedFromOthers(*_loadedMessages, thread.messages,
            [this](const Message &message) { return _userId && *_userId == message.senderUserId; });
    // Stored after the comparison above, which needs the earlier thread. On the first load there
    // is none, so 20 messages loaded at once count as no arrival; if a 21st from someone else then
    // comes in, one read is sent.
    _loadedMessages = thread.messages;
    if (arrived)
        postRead();
}

// A failed retry is shown to the user, unlike a failed read, because they asked for this one.
void ConversationChatSheet::retryLoad()
{
    const auto thread = _scope.notifier(chatMessagesProvider(_request.conversationId));
    runForOwner(
        this, [thread] { return thread->refresh(); },
        [this](const std::exception_ptr &failure) {
            SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        });
}

// Hands the info sheet copies of the current name, picture and people. Later changes there come
// back through the three callbacks, which keep this sheet's fields, header and mention list in
// step. Each callback holds a guarded pointer and does nothing once this sheet is gone.
GroupInfoSheet *ConversationChatSheet::showGroupInfoSheet()
{
    auto *info = new GroupInfoSheet(_scope,
        { .conversationId = _request.conversationId,
            .name = _displayName,
            .avatarUrl = _avatarUrl,
            .participants = _participants,
            .createdBy = _request.createdBy,
            .isCreator = isCreator() },
        {
            .onParticipantRemoved =
                [self = QPointer(this)](const QString &userId) {
                    if (!self)
                        return;
                    // Removing by id does nothing when the person is already absent, so a repeated
                    // notice is harmless to the count.
                    self->_participants.removeIf(
                        [&userId](const ConversationUser &user) { return user.id == userId; });
                    self->refreshHeader();
                    self->showMentionMembers();
                },
            .onParticipantAdded =
                [self = QPointer(this)](const ConversationUser &added) {
                    if (!self)
                        return;
                    // The person may already be in the list; appending again would raise the
                    // participant count and show them twice in the info sheet opened next.
                    const bool known
                        = std::any_of(self->_participants.begin(), self->_participants.end(),
                            [&added](const ConversationUser &user) { return user.id == added.id; });
                    if (!known)
                        self->_participants.append(added);
                    self->refreshHeader();
                    self->showMentionMembers();
                },
            .onGroupUpdated =
                [self = QPointer(this)](
                    const std::optional<QString> &name, const std::optional<QString> &photo) {
                    if (!self)
                        return;
                    // An absent value means unchanged, not cleared. A rename arrives as a name
                    // without a photo and leaves _avatarUrl alone; a photo change arrives the
                    // other way round. The mention list depends on neither, so only the header is
                    // refreshed.
                    if (name)
                        self->_displayName = *name;
                    if (photo)
                        self->_avatarUrl = *photo;
                    self->refreshHeader();
                },
        },
        this);
    roundedSheet(this, info, kGroupInfoShares)->open();
    return info;
}
