#include "presentation/common/chat/state/chat_thread_notifier.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/network/app_state_tracker.h"
#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/next_turn.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "presentation/common/chat/state/unsent_chat_messages.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include <QDebug>
#include <QFile>
#include <QUuid>

#include <stdexcept>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view kPendingIdPrefix = "temp_";
const QString kPendingPrefix
    = QString::fromUtf8(kPendingIdPrefix.data(), qsizetype(kPendingIdPrefix.size()));

// What a poll compares of a thread: its length, its confirmed messages and the last of them.
struct ThreadEnd {
    qsizetype size = 0;
    qsizetype confirmed = 0;
    std::optional<Message> lastConfirmed;
};

ThreadEnd heldThreadEnd(const QList<Message> &held)
{
    ThreadEnd end { .size = held.size() };
    for (auto it = held.crbegin(); it != held.crend(); ++it) {
        if (isPendingMessage(*it))
            continue;
        ++end.confirmed;
        if (!end.lastConfirmed)
            end.lastConfirmed = *it;
    }
    return end;
}

// The end of the fetched messages followed by the pending ones held now, read from the reply
// without reading its messages: only the ids, and the last confirmed message.
ThreadEnd fetchedThreadEnd(const MessageListReply &fetched, const QList<Message> &held)
{
    const auto pendingHeld = std::count_if(held.cbegin(), held.cend(), isPendingMessage);
    ThreadEnd end { .size = fetched.size() + pendingHeld };
    for (qsizetype index = fetched.size() - 1; index >= 0; --index) {
        if (fetched.idStartsWith(index, kPendingIdPrefix))
            continue;
        ++end.confirmed;
        if (!end.lastConfirmed)
            end.lastConfirmed = fetched.at(index);
    }
    return end;
}

// Whether a poll's list is to replace the held one: only a change at its end counts.
bool threadEndChanged(const ThreadEnd &next, const ThreadEnd &held)
{
    if (next.size != held.size)
        return true;
    if (next.size != 0 && next.confirmed != held.confirmed)
        return true;
    if (!next.lastConfirmed || !held.lastConfirmed)
        return false;
    return next.lastConfirmed->id != held.lastConfirmed->id
        || next.lastConfirmed->isRead != held.lastConfirmed->isRead;
}

// The fetched messages followed by the pending ones held now.
QList<Message> withPending(QList<Message> fetched, const QList<Message> &held)
{
    for (const Message &message : held) {
        if (isPendingMessage(message))
            fetched.append(message);
    }
    return fetched;
}

QString signedOutSendText()
{
    const auto l10n = AppLocalizations::current();
    return l10n ? texts::mustBeAuthenticatedSendMessages(*l10n)
                : u"You must be authenticated to send messages"_s;
}

QString signedOutReadText()
{
    const auto l10n = AppLocalizations::current();
    return l10n ? texts::mustBeAuthenticatedMessages(*l10n)
                : u"You must be authenticated to access messages"_s;
}

QString notAuthenticatedText()
{
    const auto l10n = AppLocalizations::current();
    return l10n ? texts::chatNotAuthenticated(*l10n) : u"Not authenticated"_s;
}

} // namespace

bool isPendingMessage(const Message &message)
{
    return message.id.startsWith(kPendingPrefix);
}

// What one send puts on the wire: a text or a file.
struct ChatThreadNotifier::Attempt {
    std::optional<OutgoingMessage> text;
    std::optional<OutgoingMedia> media;
};

ChatThread ChatThreadNotifier::build()
{
    reads({ backendresource::conversations });
    const quint64 generation = ++_generation;
    const std::optional<AuthUser> user = watch(signedInAuthUserProvider);
    const auto source = watch(messageDataSourceProvider);
    const QString userId = user ? user->id : QString();
    // A change notice reads the thread again over what shows, sends in flight included; another
    // user or another backend starts it afresh.
    const bool sameSession = _session > 0 && _sessionUser == userId
        && _sessionSource == static_cast<const void *>(source.get());
    if (!sameSession) {
        ++_session;
        _sessionUser = userId;
        _sessionSource = source.get();
    }
    load(generation);
    _poll = foregroundPeriodic(
        read(appStateTrackerProvider), read(appClockProvider), kPollPeriod, [this, generation] {
            if (current(generation))
                poll(generation);
        });
    onDispose([this] {
        _poll.reset();
        // Unsent notes go with the thread that held them, not with a build that was replaced.
        const auto held = node().lock();
        if (held && !held->disposed)
            return;
        for (const QString &path : std::exchange(_recordings, {}))
            QFile::remove(path);
    });
    if (sameSession)
        return state();
    // The texts this chat could not send before are offered again.
    ChatThread restored;
    for (const UnsentChatMessage &unsent : read(unsentChatMessagesProvider)->of(unsentKey())) {
        restored.messages.append(unsent.message);
        _idempotencyKeys.insert(unsent.message.id, unsent.idempotencyKey);
    }
    return restored;
}

bool ChatThreadNotifier::current(quint64 generation) const
{
    return mounted() && generation == _generation;
}

QString ChatThreadNotifier::unsentKey() const
{
    const std::optional<AuthUser> user = ref().read(signedInAuthUserProvider);
    return (user ? user->id : QString()) + u'/' + QString::number(int(_channel)) + u'/' + _key;
}

QByteArray ChatThreadNotifier::idempotencyKeyOf(const QString &messageId)
{
    auto found = _idempotencyKeys.find(messageId);
    if (found == _idempotencyKeys.end())
        found = _idempotencyKeys.insert(
            messageId, QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    return *found;
}

void ChatThreadNotifier::showRead(quint64 ticket, QList<Message> fetched)
{
    _shownTicket = ticket;
    const ChatThread held = state();
    setState({ withPending(std::move(fetched), held.messages), true, std::nullopt });
}

QCoro::Task<MessageListReply> ChatThreadNotifier::fetch(
    std::shared_ptr<MessageDataSource> dataSource) const
{
    if (_channel == Channel::Conversation)
        co_return co_await dataSource->getMessages(_key);
    co_return co_await dataSource->getProjectMessages(_key, _channel == Channel::ProjectTeam);
}

QCoro::Task<> ChatThreadNotifier::load(quint64 generation)
{
    const bool team = _channel == Channel::ProjectTeam;
    const auto self = shared_from_this();
    // The build has not published its state yet: the load starts on the next turn.
    co_await nextTurn();
    if (!current(generation))
        co_return;
    if (!read(signedInAuthUserProvider)) {
        if (team) {
            ChatThread next = state();
            next.loadError = notAuthenticatedText();
            setState(std::move(next));
        }
        co_return;
    }
    if (team)
        qDebug().noquote() << u"📱 ProjectChatMessages: Loading messages for project %1..."_s.arg(
            _key);
    for (;;) {
        const quint64 ticket = ++_readTicket;
        std::optional<QString> failure;
        QList<Message> fetched;
        try {
            auto fetching = fetch(read(messageDataSourceProvider));
            fetched = (co_await std::move(fetching)).messages();
        } catch (...) {
            failure = friendlyErrorMessage(std::current_exception());
        }
        if (!current(generation))
            co_return;
        const ChatThread held = state();
        if (failure) {
            qDebug().noquote() << (team ? u"❌ ProjectChatMessages: Failed to load messages: "_s
                                        : u"Chat messages: load failed: "_s)
                    + *failure;
            // A thread on show stays over a read again that fails, as over a failed poll.
            if (held.isLoaded && !held.loadError)
                co_return;
            if (!freshRead(ticket)) {
                if (_sending > 0)
                    co_return;
                continue;
            }
            _shownTicket = ticket;
            ChatThread next = held;
            next.isLoaded = true;
            next.loadError = failure;
            setState(std::move(next));
            co_return;
        }
        if (team)
            qDebug().noquote() << u"✅ ProjectChatMessages: Loaded %1 messages"_s.arg(
                fetched.size());
        if (freshRead(ticket)) {
            showRead(ticket, std::move(fetched));
            co_return;
        }
        // A newer answer shows already; or a send was shown while the first read was on its
        // way, which makes that answer old: the thread is read again, once no send is on its way
        // (the send's end reads it then).
        if (held.isLoaded || _sending > 0)
            co_return;
    }
}

QCoro::Task<> ChatThreadNotifier::poll(quint64 generation)
{
    const auto self = shared_from_this();
    if (!read(signedInAuthUserProvider))
        co_return;
    const quint64 ticket = ++_readTicket;
    QList<Message> merged;
    try {
        auto fetching = fetch(read(messageDataSourceProvider));
        const MessageListReply fetched = co_await std::move(fetching);
        if (!current(generation) || !freshRead(ticket))
            co_return;
        const ChatThread held = state();
        // An unchanged thread is the poll's usual answer: its end is compared before its
        // messages are read. A thread still on its loader or its failure takes any answer.
        if (held.isLoaded && !held.loadError
            && !threadEndChanged(
                fetchedThreadEnd(fetched, held.messages), heldThreadEnd(held.messages))) {
            _shownTicket = ticket;
            co_return;
        }
        merged = fetched.messages();
    } catch (...) {
        qDebug().noquote() << u"Chat messages: poll failed: "_s
                + friendlyErrorMessage(std::current_exception());
        co_return;
    }
    showRead(ticket, std::move(merged));
}

QCoro::Task<> ChatThreadNotifier::refresh()
{
    const auto self = shared_from_this();
    if (!mounted())
        co_return;
    if (!read(signedInAuthUserProvider))
        throw UnauthorizedException(signedOutReadText());
    const quint64 generation = _generation;
    const quint64 ticket = ++_readTicket;
    // The failure stays on show while the thread is read again: never an empty thread meanwhile.
    QList<Message> fetched;
    try {
        auto fetching = fetch(read(messageDataSourceProvider));
        fetched = (co_await std::move(fetching)).messages();
    } catch (...) {
        if (current(generation) && freshRead(ticket)) {
            ChatThread failed = state();
            failed.loadError = friendlyErrorMessage(std::current_exception());
            setState(std::move(failed));
        }
        throw;
    }
    if (current(generation) && freshRead(ticket))
        showRead(ticket, std::move(fetched));
}

Message ChatThreadNotifier::pendingMessage(const QString &content, MessageType type)
{
    const QDateTime now = ref().read(appClockProvider)->now();
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    Message message;
    // Two sends in one millisecond, or one left from an earlier opening, keep ids of their own.
    message.id = kPendingPrefix + QString::number(now.toMSecsSinceEpoch()) + u'_'
        + QString::fromLatin1(key);
    _idempotencyKeys.insert(message.id, key);
    message.conversationId = _channel == Channel::Conversation ? _key : QString();
    const std::optional<AuthUser> user = ref().read(signedInAuthUserProvider);
    message.senderUserId = user ? user->id : QString();
    message.content = content;
    message.type = type;
    message.isMine = true;
    message.createdAt = DateTime::fromQDateTime(now).toLocal();
    message.sendStatus = MessageSendStatus::Sending;
    return message;
}

QCoro::Task<> ChatThreadNotifier::sendMessage(QString content, QList<qint64> mentionedUserIds,
    std::optional<RepliedMessage> repliedTo, std::optional<QString> repliedToId)
{
    if (!mounted() || !read(signedInAuthUserProvider))
        throw UnauthorizedException(signedOutSendText());
    Message pending = pendingMessage(content, MessageType::Text);
    pending.repliedToId = repliedToId;
    pending.repliedTo = std::move(repliedTo);
    if (!mentionedUserIds.isEmpty())
        pending.mentionedUserIds = mentionedUserIds;
    OutgoingMessage text { .content = std::move(content),
        .mentionedUserIds = std::move(mentionedUserIds),
        .repliedToId = std::move(repliedToId) };
    co_await send(std::move(pending), { .text = std::move(text) });
}

QCoro::Task<> ChatThreadNotifier::sendImageMessage(QString imagePath)
{
    if (!mounted() || !read(signedInAuthUserProvider))
        throw UnauthorizedException(signedOutSendText());
    Message pending = pendingMessage({}, MessageType::Image);
    pending.localMediaPath = imagePath;
    co_await send(std::move(pending),
        { .media = OutgoingMedia { .filePath = std::move(imagePath), .type = u"image"_s } });
}

QCoro::Task<> ChatThreadNotifier::sendAudioMessage(QString audioPath, qint64 durationSeconds)
{
    if (!mounted() || !read(signedInAuthUserProvider))
        throw UnauthorizedException(signedOutSendText());
    _recordings.append(audioPath);
    Message pending = pendingMessage({}, MessageType::Audio);
    pending.localMediaPath = audioPath;
    pending.mediaDuration = durationSeconds;
    co_await send(std::move(pending),
        { .media = OutgoingMedia { .filePath = std::move(audioPath),
              .type = u"audio"_s,
              .durationSeconds = durationSeconds } });
}

QCoro::Task<> ChatThreadNotifier::retryMessage(QString messageId)
{
    const auto self = shared_from_this();
    const QList<Message> held = state().messages;
    const auto found = std::find_if(held.cbegin(), held.cend(),
        [&messageId](const Message &message) { return message.id == messageId; });
    if (found == held.cend())
        throw std::logic_error("Message not found");
    const Message failed = *found;
    if (failed.type != MessageType::Text && !failed.localMediaPath) {
        replaceAll(messageId, [](QList<Message> &list, qsizetype at) { list.removeAt(at); });
        co_return;
    }
    Attempt attempt;
    if (failed.type == MessageType::Text) {
        attempt.text = OutgoingMessage { .content = failed.content,
            .mentionedUserIds = failed.mentionedUserIds.value_or(QList<qint64>()),
            .repliedToId = failed.repliedToId };
    } else {
        attempt.media = OutgoingMedia { .filePath = *failed.localMediaPath,
            .type = failed.type == MessageType::Image ? u"image"_s : u"audio"_s,
            .content = failed.content.isEmpty() ? std::nullopt : std::optional(failed.content),
            .durationSeconds = failed.mediaDuration };
    }
    co_await send(failed, std::move(attempt));
}

// Shows `pending` as sending (appended when new), sends it under its key, and puts the backend's
// record or the failed mark in its place. A text is kept for the chat until it is stored.
QCoro::Task<> ChatThreadNotifier::send(Message pending, Attempt attempt)
{
    const auto self = shared_from_this();
    const quint64 session = _session;
    const QString id = pending.id;
    const QByteArray key = idempotencyKeyOf(id);
    const auto unsent = read(unsentChatMessagesProvider);
    const QString chat = unsentKey();
    pending.sendStatus = MessageSendStatus::Sending;
    ChatThread shown = state();
    bool held = false;
    for (Message &message : shown.messages) {
        if (message.id == id) {
            message.sendStatus = MessageSendStatus::Sending;
            held = true;
        }
    }
    if (!held)
        shown.messages.append(pending);
    setState(std::move(shown));
    if (attempt.text) {
        Message kept = pending;
        kept.sendStatus = MessageSendStatus::Failed;
        unsent->keep(chat, { kept, key });
        attempt.text->idempotencyKey = key;
    }
    if (attempt.media)
        attempt.media->idempotencyKey = key;
    if (_channel == Channel::ProjectClient) {
        if (attempt.text)
            attempt.text->isInternal = false;
        if (attempt.media)
            attempt.media->isInternal = false;
    }
    const auto dataSource = read(messageDataSourceProvider);
    std::optional<Message> stored;
    ++_sending;
    try {
        const bool conversation = _channel == Channel::Conversation;
        if (attempt.text) {
            stored = conversation ? co_await dataSource->sendMessage(_key, *attempt.text)
                                  : co_await dataSource->sendProjectMessage(_key, *attempt.text);
        } else {
            stored = conversation
                ? co_await dataSource->sendMediaMessage(_key, *attempt.media)
                : co_await dataSource->sendProjectMediaMessage(_key, *attempt.media);
        }
    } catch (...) {
        qDebug().noquote() << u"Chat messages: send failed: "_s
                + friendlyErrorMessage(std::current_exception());
    }
    --_sending;
    // Stored is stored, whether or not the chat is still open to show it.
    if (stored)
        unsent->forget(chat, id);
    if (!mounted() || session != _session)
        co_return;
    if (stored) {
        _idempotencyKeys.remove(id);
        // A read asked before this answer lacks the message: its answer is old now.
        _shownTicket = _readTicket;
        if (pending.type == MessageType::Audio && pending.localMediaPath)
            dropRecording(*pending.localMediaPath);
    }
    replaceAll(id, [&stored](QList<Message> &list, qsizetype at) {
        if (stored)
            list[at] = *stored;
        else
            list[at].sendStatus = MessageSendStatus::Failed;
    });
    // A first read that came while the message was on its way was left for now.
    if (!state().isLoaded && _sending == 0)
        load(_generation);
}

void ChatThreadNotifier::replaceAll(
    const QString &id, const std::function<void(QList<Message> &, qsizetype)> &edit)
{
    ChatThread next = state();
    for (qsizetype at = next.messages.size() - 1; at >= 0; --at) {
        if (next.messages.at(at).id == id)
            edit(next.messages, at);
    }
    setState(std::move(next));
}

void ChatThreadNotifier::dropRecording(const QString &path)
{
    if (_recordings.removeAll(path) > 0)
        QFile::remove(path);
}
