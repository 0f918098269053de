/*
 * Shows one conversation as a header, a thread of bubbles and a composer. The providers hold the
 * state: the watches made in the constructor call renderThread() and renderTyping(), which read it
 * afresh, and what the composer sends goes to the thread notifier and comes back through the same
 * watch. _shown and _bubbles match index by index, which lets unchanged bubbles be kept. The first
 * show event makes this the active conversation and marks it read; after that, renderThread()
 * posts a read when others' messages arrive.
 */
#include "presentation/features/messages/chat/chat_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/chat_input_services_provider.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/sheet/chat_search.h"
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
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/messages/chat/conversation_info_sheet.h"
#include "presentation/features/messages/shared/rows_scroll.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QDebug>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ChatScreen::ChatScreen(
    state::Scope &scope, QString conversationId, ChatParty party, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _conversationId(std::move(conversationId))
    , _party(std::move(party))
    , _body(new QStackedWidget)
    , _loader(new AppLoader)
    , _failure(new ErrorState({}))
    , _empty(nullptr)
    , _scroll(nullptr)
    , _rows(nullptr)
{
    setObjectName(u"chatScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    if (const std::optional<AuthUser> user = scope.read(signedInAuthUserProvider)) {
        // An empty id counts as no id, so that a message with an empty sender is not taken for the
        // user's own. Without an id every message is drawn as the other side's.
        if (!user->id.isEmpty())
            _userId = user->id;
        _userName = user->name;
        _userAvatar = user->avatar.value_or(QString());
    }

    _empty = styledLabel(texts::sendMessageToStart(l10n), theme.text.bodyMedium);
    _empty->setObjectName(u"chatScreenEmpty"_s);
    _empty->setTextFormat(Qt::PlainText);
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setWordWrap(true);
    keepMutedText(_empty);
    auto *rows = new QWidget;
    _rows = ui::column(rows, theme.spacing.xxs, {},
        { theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg });
    // This stretch stays the last item of the column: it keeps a short thread at the top, and
    // renderThread() inserts its bubbles just before it.
    _rows->addStretch(1);
    _scroll = scrolledRows(rows);
    _scroll->setObjectName(u"chatScreenThread"_s);
    _loader->setObjectName(u"chatScreenLoading"_s);
    _failure->setObjectName(u"chatScreenFailure"_s);
    _body->addWidget(_loader);
    _body->addWidget(_failure);
    _body->addWidget(_empty);
    _body->addWidget(_scroll);

    _input = new ChatInput(
        { .onSendText
            = [this](const QString &text,
                  const std::optional<QList<qint64>> &ids) { sendTextMessage(text, ids); },
            .onSendImage = [this](const QString &path) { sendImageMessage(path); },
            .onSendAudio
            = [this](const QString &path, int seconds) { sendAudioMessage(path, seconds); },
            .onTextChanged =
                [this] {
                    _scope.notifier(sendTypingStatusProvider(_conversationId))->onTextChanged();
                },
            .enableVoice = true,
            .showAttachments = true,
            .enableMentions = false,
            .onCancelReply = [this] { setReplyingTo(std::nullopt); } },
        l10n, scope.read(chatInputServicesProvider));
    _input->setObjectName(u"chatScreenInput"_s);

    auto *composer = new QWidget;
    ui::column(composer, 0, { _input },
        { theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.md });
    QVBoxLayout *column = ui::column(this, 0, { buildAppBar(), new ui::Divider, _body, composer });
    // The body takes all the spare height; the header and the composer keep theirs.
    column->setStretchFactor(_body, 1);

    // The subscriptions are kept in a member so that they last as long as the screen does.
    _watches.push_back(state::watch(scope, chatMessagesProvider(_conversationId), this,
        [this](const ChatThread &) { renderThread(); }));
    _watches.push_back(state::watch(scope, typingStatusProvider(_conversationId), this,
        [this](const TypingState &) { renderTyping(); }));
    // Held while the chat is open, so that a signal still waiting goes only when it closes.
    _watches.push_back(state::watch(
        scope, sendTypingStatusProvider(_conversationId), this, [](const std::monostate &) {}));
    // Fills the screen from what the providers already hold. Both calls use widgets made above,
    // _typing among them, so they come last. _opened is still false here, so this first pass posts
    // no read.
    renderThread();
    renderTyping();
}

// Whichever conversation the notifier holds, none is on screen any more; a chat closed before its
// first frame starts no notifier.
ChatScreen::~ChatScreen()
{
    if (_scope.contains(newMessageProvider))
        _scope.notifier(newMessageProvider)->activeConversationId.reset();
}

// Besides the header this makes _typing, so it has to run before the first renderTyping().
QWidget *ChatScreen::buildAppBar()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *name = new ElidedLabel(_party.name);
    name->setObjectName(u"chatScreenName"_s);
    name->setFont(theme.font(theme.text.titleMedium));
    _typing = styledLabel(texts::typing(l10n), theme.text.labelSmall);
    _typing->setObjectName(u"chatScreenTyping"_s);
    _typing->setTextFormat(Qt::PlainText);
    QFont italic = _typing->font();
    italic.setItalic(true);
    _typing->setFont(italic);
    keepAccentText(_typing, theme.colors.primary);
    auto *names = new QWidget;
    ui::column(names, 0, { name, _typing });
    auto *title = new QWidget;
    // The names take the width left beside the avatar, and a name too long for it is elided.
    ui::row(title, theme.spacing.md, { buildAvatar(), names })->setStretchFactor(names, 1);

    auto *header = new ListPageHeader(u"chatScreen"_s, title);
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"chatScreenBack"_s);
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::messages)); });
    header->setLeading(back);
    ui::IconButton *info
        = header->addAction(u"info_outline"_s, u"chatScreenInfo"_s, texts::conversationInfo(l10n));
    connect(info, &ui::IconButton::clicked, this, [this] { showConversationInfo(); });
    return header;
}

QWidget *ChatScreen::buildAvatar() const
{
    // The user's avatar comes first, then the company's logo, then an empty address.
    // renderThread() uses the same order for the bubbles, so the header and the thread show the
    // same picture.
    const QString picture = _party.otherUserAvatar.value_or(_party.companyLogo.value_or(QString()));
    auto *avatar = new UserAvatar(
        { .avatarUrl = picture, .name = _party.name.isEmpty() ? u"?"_s : _party.name });
    avatar->setObjectName(u"chatScreenAvatar"_s);
    return avatar;
}

void ChatScreen::renderTyping()
{
    // A hidden label gives up its place in the column, so the name stands alone until the other
    // side types.
    _typing->setVisible(_scope.read(typingStatusProvider(_conversationId)).isTyping);
}

// Only the bubbles from the first message that changed are made again: a poll that brings one
// new message adds one bubble, and a confirmed send replaces only its own.
void ChatScreen::renderThread()
{
    // Held by value, so the reference to its messages stays good through the whole method.
    const ChatThread thread = _scope.read(chatMessagesProvider(_conversationId));
    const QList<Message> &messages = thread.messages;
    qsizetype same = 0;
    // Counts the messages that are equal from the start. With A, B, C shown and A, B2, C, D read,
    // it stops at 1: the bubbles of C and B go, and B2, C and D are made. A message added in front
    // changes the first position, so the whole thread is made again.
    while (same < messages.size() && same < _shown.size() && messages.at(same) == _shown.at(same))
        ++same;
    while (_bubbles.size() > same) {
        MessageBubble *gone = _bubbles.takeLast();
        _rows->removeWidget(gone);
        // A bubble's own retry button may have led here, so it is deleted only when control is
        // back in the event loop. Hiding it first keeps it from showing among the new bubbles
        // until then.
        gone->hide();
        gone->deleteLater();
    }
    const AppLocalizations l10n = pageTexts(this);
    const QTimeZone zone = userTimeZone(_scope);
    for (qsizetype index = same; index < messages.size(); ++index) {
        const Message &message = messages.at(index);
        const bool isMe = _userId && *_userId == message.senderUserId;
        // The handlers outlive this method and its local thread, so they capture copies of the id
        // and the message. Only a failed message gets a retry; the others get an empty function.
        auto *bubble = new MessageBubble(
            { .message = message,
                .isMe = isMe,
                .senderName = isMe ? _userName : _party.name,
                .senderAvatarUrl = isMe
                    ? _userAvatar
                    : _party.otherUserAvatar.value_or(_party.companyLogo.value_or(QString())),
                .isFirstOfRun = chatsearch::beginsRun(messages, index),
                .onRetry = message.sendStatus == MessageSendStatus::Failed
                    ? std::function<void()>([this, id = message.id] { retryMessage(id); })
                    : std::function<void()>(),
                .onReply = [this, message] { setReplyingTo(message); },
                .timeZone = zone },
            l10n);
        bubble->setObjectName(u"chatScreenMessage_"_s + message.id);
        // With three bubbles and the stretch the count is 4, so the new one goes in at 3, after
        // the last bubble and before the stretch.
        _rows->insertWidget(_rows->count() - 1, bubble);
        _bubbles.append(bubble);
    }
    // From here _shown and _bubbles have the same length again, which the comparison at the next
    // call relies on.
    _shown = messages;
    // What arrives from the other side while the chat shows is read here.
    if (thread.isLoaded && !thread.loadError) {
        // The first successful load is no arrival, as there is nothing to compare it with, and
        // until the screen has been shown nothing counts as read. The check compares with the last
        // list that loaded without an error.
        const bool arrived = _loadedMessages && _opened
            && arrivedFromOthers(*_loadedMessages, messages, [this](const Message &message) {
                   return _userId && *_userId == message.senderUserId;
               });
        // Replaced after the comparison, and only by a good load, so a failed poll does not
        // disturb what the next one is compared with.
        _loadedMessages = messages;
        if (arrived)
            postRead();
    }
    // A thread that is not loaded shows the loader even if it carries an error. An error after
    // loading hides the bubbles but does not remove them, so they are in place when a later load
    // succeeds.
    if (!thread.isLoaded) {
        _body->setCurrentWidget(_loader);
    } else if (thread.loadError) {
        _failure->setOptions({ .title = texts::failedToLoad(l10n),
            .message = *thread.loadError,
            .onRetry = [this] { retryLoad(); } });
        _body->setCurrentWidget(_failure);
    } else {
        // The two branches are pointers to unrelated widget classes, so one is cast to give the
        // expression a common type.
        _body->setCurrentWidget(messages.isEmpty() ? static_cast<QWidget *>(_empty) : _scroll);
    }
}

// Success needs no handling here, since the new thread reaches renderThread() through the watch;
// only a failure is reported, in a snack bar.
void ChatScreen::retryLoad()
{
    const auto thread = _scope.notifier(chatMessagesProvider(_conversationId));
    runForOwner(
        this, [thread] { return thread->refresh(); },
        [this](const std::exception_ptr &failure) {
            SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        });
}

void ChatScreen::retryMessage(const QString &messageId)
{
    // messageId may belong to the handler of a bubble that the retry itself causes to be removed,
    // so the task captures its own copy.
    const auto thread = _scope.notifier(chatMessagesProvider(_conversationId));
    runForOwner(this, [thread, messageId]() -> QCoro::Task<> {
        auto retrying = thread->retryMessage(messageId);
        co_await std::move(retrying);
    });
}

void ChatScreen::sendTextMessage(
    const QString &text, const std::optional<QList<qint64>> &mentionedUserIds)
{
    std::optional<RepliedMessage> quoted;
    std::optional<QString> repliedToId;
    // Both values are taken before the reply is cleared below. Without a reply they stay empty and
    // the text goes out as a plain message.
    if (_replyingTo) {
        quoted = RepliedMessage::quoting(*_replyingTo);
        repliedToId = _replyingTo->id;
    }
    const auto thread = _scope.notifier(chatMessagesProvider(_conversationId));
    runForOwner(this,
        [thread, text, ids = mentionedUserIds.value_or(QList<qint64> {}), quoted,
            repliedToId]() -> QCoro::Task<> {
            auto sending = thread->sendMessage(text, ids, quoted, repliedToId);
            co_await std::move(sending);
        });
    // Cleared without waiting for the send, so that the next text does not quote the same message
    // again. Going through setReplyingTo() clears the composer as well.
    if (_replyingTo)
        setReplyingTo(std::nullopt);
    scrollChatToBottom(_scroll);
}

void ChatScreen::sendImageMessage(const QString &imagePath)
{
    // An image carries no quote, and a reply being composed stays in place for the next text.
    const auto thread = _scope.notifier(chatMessagesProvider(_conversationId));
    runForOwner(this, [thread, imagePath]() -> QCoro::Task<> {
        auto sending = thread->sendImageMessage(imagePath);
        co_await std::move(sending);
    });
    scrollChatToBottom(_scroll);
}

// The thread keeps the note's file until the backend has stored it, for a retry.
void ChatScreen::sendAudioMessage(const QString &audioPath, int seconds)
{
    const auto thread = _scope.notifier(chatMessagesProvider(_conversationId));
    runForOwner(this, [thread, audioPath, seconds]() -> QCoro::Task<> {
        auto sending = thread->sendAudioMessage(audioPath, seconds);
        co_await std::move(sending);
    });
    scrollChatToBottom(_scroll);
}

// The one place where the reply changes, which keeps _replyingTo and the composer's display the
// same. Choosing a message, cancelling and sending a text all come through here; std::nullopt ends
// the reply.
void ChatScreen::setReplyingTo(std::optional<Message> message)
{
    _replyingTo = std::move(message);
    _input->setReplyTo(_replyingTo);
}

void ChatScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event again each time the screen reappears, and only the first may mark the
    // conversation read. _opened is also what allows renderThread() to post reads.
    if (_opened)
        return;
    _opened = true;
    // Once the first frame is up, the banner stays quiet for this chat and it is read.
    QTimer::singleShot(0, this, [this] {
        // The screen is the timer's context object, so if it is destroyed before the timer fires,
        // neither of these steps runs.
        _scope.notifier(newMessageProvider)->activeConversationId = _conversationId;
        markConversationAsRead();
    });
}

void ChatScreen::markConversationAsRead()
{
    // The count is lowered before the read is posted, so the badge drops without waiting for the
    // backend. The step has its own try block because a failure in it must not keep the read from
    // being posted.
    try {
        optimisticDecrement();
    } catch (const std::exception &error) {
        qDebug().noquote() << u"❌ Could not mark the conversation read: "_s
                + QString::fromUtf8(error.what());
    }
    postRead();
}

// Any failure is only noted: the lowered count stays until the next poll brings the backend's.
// The read's change notice reloads the team, client and external lists with the backend's counts.
void ChatScreen::postRead()
{
    // The notifiers are fetched here and the id is copied, so the task does not touch the screen's
    // members after it has been suspended.
    const auto writes = _scope.notifier(liveChatWritesProvider);
    const auto unread = _scope.notifier(unreadCountProvider);
    runForOwner(this, [writes, unread, id = _conversationId]() -> QCoro::Task<> {
        try {
            auto marking = writes->markRead(id);
            co_await std::move(marking);
            // Asked for only once the read is stored; a count fetched earlier could still include
            // these messages. If marking fails, this step is skipped.
            auto counting = unread->refresh();
            co_await std::move(counting);
        } catch (const std::exception &error) {
            qDebug().noquote() << u"❌ Could not mark the conversation read: "_s
                    + QString::fromUtf8(error.what());
        }
    });
}

void ChatScreen::optimisticDecrement()
{
    const std::optional<qint64> count = heldUnreadCount(_scope, _conversationId);
    // No held count is treated as zero. A held 3 takes 3 off the total; zero or nothing held
    // leaves it alone, and the dereference is reached only when there is a value.
    if (count.value_or(0) > 0)
        _scope.notifier(unreadCountProvider)->decrementBy(*count);
}

void ChatScreen::showConversationInfo()
{
    // The sheet gets the same party as the header, as it was when the chat was opened.
    ConversationInfoSheet::show(this, _party);
}
