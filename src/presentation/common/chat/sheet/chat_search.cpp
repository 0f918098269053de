/*
 * Filters a thread by text and finds where one sender's run of messages starts, without keeping
 * any state.
 */
#include "presentation/common/chat/sheet/chat_search.h"

namespace chatsearch {

QList<Message> filtered(const QList<Message> &messages, const QString &query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return messages;
    QList<Message> shown;
    for (const Message &message : messages) {
        if (message.content.toLower().contains(wanted))
            shown.append(message);
    }
    return shown;
}

bool beginsRun(const QList<Message> &shown, qsizetype index)
{
    // Index 0 is tested first, as it has no predecessor. Neighbours are those of the filtered
    // list: with senders A, B, A and B's message filtered out, the second A continues the run.
    return index == 0 || shown.at(index - 1).senderUserId != shown.at(index).senderUserId;
}

} // namespace chatsearch
