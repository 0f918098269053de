#include "presentation/common/chat/state/conversation_order.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

DateTime hourAt(int hour)
{
    return *DateTime::parse(u"2026-03-02T%1:00:00Z"_s.arg(hour, 2, 10, QChar(u'0')));
}

Message messageAt(std::optional<int> hour)
{
    Message message;
    message.id = u"m"_s;
    if (hour)
        message.createdAt = hourAt(*hour);
    return message;
}

Conversation orderedConversation(const QString &id, qint64 unread = 0)
{
    Conversation c;
    c.id = id;
    c.unreadCount = unread;
    return c;
}

QStringList orderedIds(const QList<Conversation> &list)
{
    QStringList ids;
    for (const Conversation &c : list)
        ids.append(c.id);
    return ids;
}

TEST(ConversationOrder, ActivityTimeFallsBackFromTheLatestMessageToTheConversationTimes)
{
    struct Case {
        const char *what;
        std::optional<Message> latest;
        std::optional<Message> last;
        std::optional<DateTime> lastMessageAt;
        std::optional<DateTime> updatedAt;
        std::optional<DateTime> expected;
    };
    const Case cases[] = {
        { "latest", messageAt(9), messageAt(8), hourAt(7), hourAt(6), hourAt(9) },
        { "last_without_latest", std::nullopt, messageAt(8), hourAt(7), hourAt(6), hourAt(8) },
        // A latest message without a time does not consult the last one.
        { "latest_untimed", messageAt(std::nullopt), messageAt(8), hourAt(7), hourAt(6),
            hourAt(7) },
        { "no_messages", std::nullopt, std::nullopt, std::nullopt, hourAt(6), hourAt(6) },
        { "nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt },
    };
    for (const Case &c : cases) {
        Conversation item = orderedConversation(u"c"_s);
        item.latestMessage = c.latest;
        item.lastMessage = c.last;
        item.lastMessageAt = c.lastMessageAt;
        item.updatedAt = c.updatedAt;
        EXPECT_EQ(activityTime(item), c.expected) << c.what;
    }
}

TEST(ConversationOrder, MergeKeepsTheFirstPlaceAndTheLaterRecord)
{
    Conversation internalCopy = orderedConversation(u"w"_s, 1);
    Conversation externalCopy = orderedConversation(u"w"_s, 4);
    const QList<Conversation> merged = mergedById({ { orderedConversation(u"a"_s), internalCopy },
        { orderedConversation(u"b"_s), externalCopy } });
    EXPECT_EQ(orderedIds(merged), (QStringList { u"a"_s, u"w"_s, u"b"_s }));
    EXPECT_EQ(merged.at(1).unreadCount, 4);
}

TEST(ConversationOrder, SortsPutTheNewestFirstAndTheUntimedLast)
{
    Conversation byMessage = orderedConversation(u"message"_s);
    byMessage.latestMessage = messageAt(8);
    Conversation byLastMessageAt = orderedConversation(u"lastAt"_s);
    byLastMessageAt.lastMessageAt = hourAt(9);
    Conversation byUpdate = orderedConversation(u"updated"_s);
    byUpdate.updatedAt = hourAt(7);
    const Conversation untimed = orderedConversation(u"none"_s);

    QList<Conversation> all { untimed, byUpdate, byMessage, byLastMessageAt };
    sortByActivity(all);
    EXPECT_EQ(
        orderedIds(all), (QStringList { u"lastAt"_s, u"message"_s, u"updated"_s, u"none"_s }));

    // Live chats go by their latest message only.
    QList<Conversation> chats { byLastMessageAt, untimed, byMessage };
    sortByLatestMessage(chats);
    EXPECT_EQ(orderedIds(chats).first(), u"message"_s);
}

TEST(ConversationOrder, ZeroingTouchesOnlyWhatItNames)
{
    Conversation kitchen = orderedConversation(u"c1"_s, 3);
    kitchen.projectId = u"p9"_s;
    Conversation kitchenClient = orderedConversation(u"c2"_s, 2);
    kitchenClient.projectId = u"p9"_s;
    const Conversation other = orderedConversation(u"c3"_s, 5);
    const QList<Conversation> list { kitchen, kitchenClient, other };

    struct Case {
        const char *what;
        std::optional<QString> conversationId;
        std::optional<QString> projectId;
        QList<qint64> unread;
    };
    const Case cases[] = {
        { "one_conversation", u"c3"_s, std::nullopt, { 3, 2, 0 } },
        { "every_conversation_of_the_project", std::nullopt, u"p9"_s, { 0, 0, 5 } },
        { "unknown_id", u"c8"_s, std::nullopt, { 3, 2, 5 } },
        { "nothing_named", std::nullopt, std::nullopt, { 3, 2, 5 } },
    };
    for (const Case &c : cases) {
        QList<qint64> unread;
        for (const Conversation &item : zeroUnreadWhere(list, c.conversationId, c.projectId))
            unread.append(item.unreadCount);
        EXPECT_EQ(unread, c.unread) << c.what;
    }
    EXPECT_EQ(unreadSum(zeroUnread(list)), 0);
    EXPECT_EQ(orderedIds(zeroUnread(list)), orderedIds(list));
}

} // namespace
