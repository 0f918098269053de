/*
 * Derives what a chat tab shows from the session and message list, without changing the state it
 * is called on. The notifier builds its updates with `copyWith` and `mergeById`, takes its polling
 * rate from `replyStillPending`, and stretches that with `supportChatPollBackoff`.
 */
#include "presentation/common/support/chat/support_chat_state.h"

#include <QHash>

#include <algorithm>

namespace {

bool streamsWithoutText(const SupportChatMessage &message)
{
    return message.isStreaming && (!message.content || message.content->trimmed().isEmpty());
}

bool isLastAnswerStreamingWithoutText(const QList<SupportChatMessage> &messages)
{
    return !messages.isEmpty() && messages.last().role == SupportChatMessageRole::Assistant
        && streamsWithoutText(messages.last());
}

} // namespace

SupportChatState SupportChatState::copyWith(const Changes &changes) const
{
    SupportChatState next = *this;
    if (changes.session)
        next.session = changes.session;
    if (changes.messages)
        next.messages = *changes.messages;
    if (changes.isLoading)
        next.isLoading = *changes.isLoading;
    if (changes.isSending)
        next.isSending = *changes.isSending;
    if (changes.isAwaitingReply)
        next.isAwaitingReply = *changes.isAwaitingReply;
    // Unwraps the outer optional only: a set outer with an empty inner clears the error.
    if (changes.error)
        next.error = *changes.error;
    return next;
}

bool SupportChatState::replyStillPending() const
{
    const auto lastUser = std::find_if(messages.crbegin(), messages.crend(),
        [](const SupportChatMessage &m) { return m.role == SupportChatMessageRole::User; });
    if (lastUser == messages.crend())
        return false;
    // `base()` of a reverse iterator points one past the element found, so the walk starts right
    // after the user's last message. For a question, a tool result and an empty streaming answer
    // it skips the tool result and returns true.
    for (auto it = lastUser.base(); it != messages.cend(); ++it) {
        if (it->role == SupportChatMessageRole::Assistant
            || it->role == SupportChatMessageRole::System)
            return streamsWithoutText(*it);
    }
    return true;
}

bool SupportChatState::showTypingIndicator() const
{
    // Checked first because a poll sets `isAwaitingReply` from the messages alone, whether or not
    // the assistant is on.
    if (session && !session->aiEnabled)
        return false;
    if (isAwaitingReply)
        return true;
    return isLastAnswerStreamingWithoutText(messages);
}

QList<SupportChatMessage> SupportChatState::visibleMessages() const
{
    if (isLastAnswerStreamingWithoutText(messages))
        return messages.first(messages.size() - 1);
    return messages;
}

QList<SupportChatMessage> SupportChatState::mergeById(
    const QList<SupportChatMessage> &existing, const QList<SupportChatMessage> &incoming)
{
    QList<SupportChatMessage> merged;
    merged.reserve(existing.size() + incoming.size());
    QHash<QString, qsizetype> positions;
    positions.reserve(existing.size() + incoming.size());
    // `positions` maps an id to its index in `merged`; entries are never removed, so the indexes
    // stay valid. Merging [a, b] with [b2, c], where b2 has b's id, gives [a, b2, c].
    const auto put = [&](const SupportChatMessage &message) {
        const auto found = positions.constFind(message.id);
        if (found != positions.cend()) {
            merged[*found] = message;
            return;
        }
        positions.insert(message.id, merged.size());
        merged.append(message);
    };
    for (const SupportChatMessage &message : existing)
        put(message);
    for (const SupportChatMessage &message : incoming)
        put(message);
    return merged;
}

std::chrono::milliseconds supportChatPollBackoff(std::chrono::milliseconds base, int failures)
{
    constexpr qint64 kLongestMs = 300000;
    if (failures < 1)
        return base;
    // The cap keeps the shift small however long an outage lasts. From 3000 ms, six failures give
    // 192 s; seven would give 384 s and are cut to 300 s.
    const int doublings = std::min(failures, 10);
    const qint64 ms = base.count() * (qint64(1) << doublings);
    return std::chrono::milliseconds(std::min(ms, kLongestMs));
}
