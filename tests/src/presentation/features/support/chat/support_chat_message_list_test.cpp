#include "data/models/messaging/support_chat.h"
#include "l10n/app_localizations.h"
#include "presentation/features/support/chat/support_chat_message_list.h"

#include "support/wait.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace {

constexpr int kBubbleHeight = 48;

SupportChatMessage chatMessage(int i, const QString &content = {})
{
    SupportChatMessage m;
    m.id = u"m-%1"_s.arg(i);
    m.sessionId = u"s-1"_s;
    m.role = i % 2 ? SupportChatMessageRole::Assistant : SupportChatMessageRole::User;
    m.content = content.isEmpty() ? u"Orçamento %1: 3 armários, R$ 1.249,90"_s.arg(i) : content;
    return m;
}

// The entries of messages `from` to `count` - 1.
QList<SupportChatEntry> entries(int count, int from = 0)
{
    QList<SupportChatEntry> made;
    for (int i = from; i < count; ++i)
        made.append({ .message = chatMessage(i) });
    return made;
}

// A list of 400 by 600 whose bubbles are labels of one height named after their message, and
// which counts the bubbles it was asked to make.
class ChatList : public testing::Test {
protected:
    void SetUp() override
    {
        list.resize(400, 600);
        list.show();
    }

    void show(const QList<SupportChatEntry> &shown)
    {
        list.setEntries(
            shown,
            [this](const SupportChatMessage &message) {
                ++made;
                auto *bubble = new QLabel(message.content.value_or(QString()));
                bubble->setObjectName(message.id);
                bubble->setFixedHeight(kBubbleHeight);
                return bubble;
            },
            false, l10n);
    }

    [[nodiscard]] QWidget *bubble(int i) const
    {
        return list.widget()->findChild<QWidget *>(u"m-%1"_s.arg(i));
    }

    // The message ids of the bubbles, top to bottom.
    [[nodiscard]] QStringList order() const
    {
        QStringList ids;
        const QLayout *column = list.widget()->layout();
        for (int i = 0; i < column->count(); ++i) {
            if (const QWidget *each = column->itemAt(i)->widget())
                ids.append(each->objectName());
        }
        return ids;
    }

    [[nodiscard]] bool allMade(int count) const { return order().size() == count; }

    [[nodiscard]] bool atBottom() const
    {
        const QScrollBar *bar = list.verticalScrollBar();
        return bar->maximum() > 0 && bar->value() == bar->maximum();
    }

    const AppLocalizations l10n { u"en"_s };
    SupportChatMessageList list;
    int made = 0;
};

// A long conversation shows its end at once, at the bottom; the older bubbles follow in order
// while the view stays on the newest.
TEST_F(ChatList, MakesTheNewestFirstAndTheOlderOnesAfter)
{
    show(entries(120));
    EXPECT_NE(bubble(119), nullptr);
    EXPECT_EQ(bubble(0), nullptr);
    EXPECT_LT(made, 120);

    ASSERT_TRUE(waitUntil([&] { return allMade(120); }));
    QStringList expected;
    for (int i = 0; i < 120; ++i)
        expected.append(u"m-%1"_s.arg(i));
    EXPECT_EQ(order(), expected);
    EXPECT_EQ(made, 120);
    EXPECT_TRUE(waitUntil([&] { return atBottom(); }));
}

// A poll that streams into the last answer and adds a message makes those two bubbles only;
// a pending action's card, which follows the clock, is made anew as well.
TEST_F(ChatList, APollRemakesOnlyTheBubblesItChanged)
{
    QList<SupportChatEntry> shown = entries(60);
    shown[20].followsClock = true;
    show(shown);
    ASSERT_TRUE(waitUntil([&] { return allMade(60); }));
    QWidget *untouched = bubble(40);
    const QPointer<QWidget> streaming = bubble(59);
    made = 0;

    shown[59].message.content = u"Orçamento 59: 3 armários, R$ 1.249,90 e a bancada…"_s;
    shown.append({ .message = chatMessage(60) });
    show(shown);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(bubble(40), untouched);
    EXPECT_TRUE(waitUntil([&] { return streaming.isNull(); }));
    EXPECT_EQ(order().size(), 61);
    EXPECT_EQ(order().last(), u"m-60"_s);

    made = 0;
    shown[7].busy = true;
    show(shown);
    EXPECT_EQ(made, 2); // the busy one and the card on the clock
}

// Scrolled up, the user keeps reading the same bubble while the history loaded above it is
// made, and while a poll adds a message below; back at the bottom, the list follows the new one.
TEST_F(ChatList, ScrolledUpKeepsWhatTheUserReads)
{
    show(entries(24));
    ASSERT_TRUE(waitUntil([&] { return atBottom(); }));
    testsupport::settleLayouts();
    QScrollBar *bar = list.verticalScrollBar();
    bar->setValue(bar->maximum() - 5 * kBubbleHeight);
    ASSERT_FALSE(list.followsBottom());
    const QPointer<QWidget> read = bubble(12);
    ASSERT_NE(read, nullptr);
    const int offset = read->y() - bar->value();

    QList<SupportChatEntry> shown = entries(24, -100);
    show(shown);
    ASSERT_TRUE(waitUntil([&] { return allMade(124); }));
    ASSERT_TRUE(waitUntil([&] { return bubble(-100) && bubble(-100)->y() < read->y(); }));
    EXPECT_TRUE(waitUntil([&] { return read->y() - bar->value() == offset; }));
    EXPECT_EQ(order().first(), u"m--100"_s);

    shown.append({ .message = chatMessage(24) });
    show(shown);
    ASSERT_TRUE(waitUntil([&] { return bubble(24) && bubble(24)->y() > read->y(); }));
    testsupport::settleLayouts();
    EXPECT_EQ(read->y() - bar->value(), offset);
    EXPECT_FALSE(list.followsBottom());

    list.scrollToBottom(true);
    shown.append({ .message = chatMessage(25) });
    show(shown);
    EXPECT_TRUE(waitUntil([&] {
        const QWidget *newest = bubble(25);
        return newest && atBottom() && newest->y() + newest->height() > bar->value();
    }));
}

} // namespace
