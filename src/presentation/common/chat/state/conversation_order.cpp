/*
 * Puts conversations in order, joins lists of them and handles their unread counts, working only
 * on what it is given. The two sorts change their list in place and share one stable comparison,
 * differing just in the time they read from a conversation. The join and the unread functions
 * return new values and leave their input as it was.
 */
#include "presentation/common/chat/state/conversation_order.h"

#include <QHash>

#include <algorithm>

const Message *latestOf(const Conversation &conversation)
{
    // The pointer is borrowed from `conversation`, so it must not be used after that object is
    // gone or its message is replaced. Null means that it holds neither message.
    if (conversation.latestMessage)
        return &*conversation.latestMessage;
    if (conversation.lastMessage)
        return &*conversation.lastMessage;
    return nullptr;
}

std::optional<DateTime> activityTime(const Conversation &conversation)
{
    if (const Message *latest = latestOf(conversation); latest && latest->createdAt)
        return latest->createdAt;
    if (conversation.lastMessageAt)
        return conversation.lastMessageAt;
    return conversation.updatedAt;
}

QList<Conversation> mergedById(const QList<QList<Conversation>> &lists)
{
    QList<Conversation> merged;
    QHash<QString, qsizetype> positions;
    for (const QList<Conversation> &list : lists) {
        for (const Conversation &conversation : list) {
            const auto found = positions.constFind(conversation.id);
            if (found != positions.cend()) {
                // Overwriting in place keeps the position while the later record wins: joining
                // [A1, B1] with [B2, C1] gives [A1, B2, C1].
                merged[*found] = conversation;
                continue;
            }
            // The size before the append is the index the new record is about to get, so the
            // position has to be noted first.
            positions.insert(conversation.id, merged.size());
            merged.append(conversation);
        }
    }
    return merged;
}

namespace {

// Newest first by the time `timeOf` gives; those without a time after all that have one.
template <typename TimeOf> void sortNewestFirst(QList<Conversation> &conversations, TimeOf timeOf)
{
    // Stable, so conversations with equal times, or without any, keep the order they came in.
    std::stable_sort(conversations.begin(), conversations.end(),
        [&timeOf](const Conversation &left, const Conversation &right) {
            const std::optional<DateTime> a = timeOf(left);
            const std::optional<DateTime> b = timeOf(right);
            // Left goes first only when it alone has a time. Two without a time count as equal,
            // which keeps the comparison a strict ordering, as the sort requires.
            if (!a || !b)
                return a.has_value() && !b.has_value();
            return b->isBefore(*a);
        });
}

} // namespace

void sortByActivity(QList<Conversation> &conversations)
{
    sortNewestFirst(conversations, activityTime);
}

void sortByLatestMessage(QList<Conversation> &conversations)
{
    sortNewestFirst(conversations, [](const Conversation &conversation) {
        // Unlike `activityTime`, this looks at no other message or time: a conversation with only
        // a last message counts as having no time and goes to the end.
        return conversation.latestMessage ? conversation.latestMessage->createdAt : std::nullopt;
    });
}

QList<Conversation> zeroUnreadWhere(const QList<Conversation> &conversations,
    const std::optional<QString> &conversationId, const std::optional<QString> &projectId)
{
    QList<Conversation> result = conversations;
    for (Conversation &conversation : result) {
        // An absent id matches nothing, so a call with neither gives back an unchanged copy; with
        // both, either match is enough.
        const bool named = (conversationId && *conversationId == conversation.id)
            || (projectId && conversation.projectId == projectId);
        if (conversation.unreadCount > 0 && named)
            conversation.unreadCount = 0;
    }
    return result;
}

QList<Conversation> zeroUnread(const QList<Conversation> &conversations)
{
    QList<Conversation> result = conversations;
    for (Conversation &conversation : result)
        conversation.unreadCount = 0;
    return result;
}

qint64 unreadSum(const QList<Conversation> &conversations)
{
    qint64 sum = 0;
    for (const Conversation &conversation : conversations)
        sum += conversation.unreadCount;
    return sum;
}
