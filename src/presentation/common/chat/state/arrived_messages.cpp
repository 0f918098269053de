/*
 * Compares two states of a thread by message id, ignoring order and removals.
 */
#include "presentation/common/chat/state/arrived_messages.h"

#include "presentation/common/chat/state/chat_thread_notifier.h"

#include <QSet>

bool arrivedFromOthers(const QList<Message> &shown, const QList<Message> &next,
    const std::function<bool(const Message &)> &mine)
{
    QSet<QString> known;
    for (const Message &message : shown)
        known.insert(message.id);
    for (const Message &message : next) {
        // A stored send trades its pending id for a new one, so mine must recognise it.
        if (!isPendingMessage(message) && !known.contains(message.id) && !mine(message))
            return true;
    }
    return false;
}
