/*
 * Keeps the unsent messages of each chat in memory, at most one per message id, and drops a chat's
 * entry along with its last message.
 */
#include "presentation/common/chat/state/unsent_chat_messages.h"

#include <algorithm>

QList<UnsentChatMessage> UnsentChatMessages::of(const QString &chat) const
{
    // An unknown chat gives an empty list and gains no entry, unlike `[]` in `keep`, which creates
    // one.
    return _byChat.value(chat);
}

void UnsentChatMessages::keep(const QString &chat, const UnsentChatMessage &unsent)
{
    QList<UnsentChatMessage> &kept = _byChat[chat];
    const auto same = std::find_if(kept.begin(), kept.end(),
        [&unsent](const auto &each) { return each.message.id == unsent.message.id; });
    if (same == kept.end())
        kept.append(unsent);
    else
        *same = unsent;
}

void UnsentChatMessages::forget(const QString &chat, const QString &messageId)
{
    const auto found = _byChat.find(chat);
    if (found == _byChat.end())
        return;
    found->removeIf([&messageId](const auto &each) { return each.message.id == messageId; });
    if (found->isEmpty())
        _byChat.erase(found);
}
