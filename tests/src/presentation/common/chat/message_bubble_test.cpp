/*
 * Checks what a chat bubble shows for each kind of message and state: text, mentions, quotes,
 * sender, delivery, time, files and voice notes. Tests build a message, change the fields they are
 * about, put it in a bubble through show(), and then look up child widgets by object name. The
 * text helpers for sizes, durations and mentions are tested on their own first. The voice note
 * test ends by playing a real tone made with ffmpeg and is skipped where that is not installed.
 */
#include "l10n/app_localizations.h"
#include "presentation/common/chat/bubble/audio_message_content.h"
#include "presentation/common/chat/bubble/bubble_texts.h"
#include "presentation/common/chat/bubble/message_bubble.h"

#include "support/outside_program.h"
#include "support/wait.h"

#include "ui/buttons/icon_button.h"

#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace messagebubbletest {

// Leaves the type at the message's default; tests of another kind set it themselves. The time is
// the current one, so tests about dates replace it.
Message textMessage(const QString &content)
{
    Message message;
    message.id = u"41"_s;
    message.senderUserId = u"2"_s;
    message.content = content;
    message.createdAt = DateTime::fromQDateTime(QDateTime::currentDateTime());
    return message;
}

class MessageBubbleTest : public ::testing::Test {
protected:
    // Passes args on unchanged, so a test that depends on today's date has to set now itself. The
    // window owns the bubble, though a test may delete it earlier, which also takes it out of the
    // window.
    MessageBubble *show(MessageBubble::Args args)
    {
        auto *bubble = new MessageBubble(std::move(args), l10n, &window);
        bubble->resize(600, bubble->sizeHint().height());
        window.resize(600, 400);
        window.show();
        return bubble;
    }

    // Gives "(none)" for a label that does not exist, so a missing label and an empty one can be
    // told apart. The tests rely on both outcomes.
    static QString labelText(const QWidget *bubble, const QString &name)
    {
        const auto *label = bubble->findChild<QLabel *>(name);
        return label ? label->text() : u"(none)"_s;
    }

    QWidget window;
    const AppLocalizations l10n { u"en"_s, u"US"_s };
};

// The unit is chosen from the bytes before rounding: 1048575 is one byte short of a megabyte, so
// it stays in KB and rounds to 1024.0. Megabytes are the largest unit. Durations cut off part
// seconds, so 999 ms is 00:00, and keep only the minutes within the hour: 62 min 5 s shows as
// 02:05.
TEST(BubbleTexts, SizesStopAtMegabytesAndDurationsDropTheHours)
{
    const QList<std::pair<qint64, QString>> sizes { { 0, u"0 B"_s }, { 1023, u"1023 B"_s },
        { 1024, u"1.0 KB"_s }, { 1048575, u"1024.0 KB"_s }, { 1048576, u"1.0 MB"_s },
        { 1024LL * 1048576, u"1024.0 MB"_s } };
    for (const auto &[bytes, shown] : sizes)
        EXPECT_EQ(bubbletexts::fileSize(bytes), shown) << bytes;
    const QList<std::pair<qint64, QString>> durations { { 0, u"00:00"_s }, { 999, u"00:00"_s },
        { 59000, u"00:59"_s }, { 75000, u"01:15"_s }, { (62 * 60 + 5) * 1000, u"02:05"_s } };
    for (const auto &[ms, shown] : durations)
        EXPECT_EQ(bubbletexts::duration(ms), shown) << ms;
}

// What a rich-text label shows of `markup`: its characters, and the runs drawn in bold.
std::pair<QString, QStringList> shownRichText(const QString &markup)
{
    QTextDocument document;
    document.setHtml(markup);
    QStringList bold;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A fragment is a stretch of text in one format, so a mention of several words comes out
        // as one entry.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                bold.append(it.fragment().text());
        }
    }
    return { document.toPlainText(), bold };
}

// A mention runs on over letters and single spaces, so "and more" is bold too, and it stops at a
// comma or a digit. It has to start with a letter, accented ones included, so "@1 door" is none.
// Tags in the content come out as characters, and repeated, leading and trailing spaces survive.
TEST(BubbleTexts, MentionsAreBoldAndTheRestIsTextAsTyped)
{
    const QList<std::pair<QString, QStringList>> cases {
        { u"@Ana Lima, see"_s, { u"@Ana Lima"_s } },
        { u"@Ana Lima and more"_s, { u"@Ana Lima and more"_s } },
        { u"@1 door"_s, {} },
        { u"ask @José"_s, { u"@José"_s } },
        { u"<b>x</b> <img src=\"a.png\"> @Ana"_s, { u"@Ana"_s } },
        { u"two\nlines"_s, {} },
        { u"  @Ana  2 doors,   3 drawers  "_s, { u"@Ana"_s } },
    };
    // One comparison covers both halves: the whole content must come back character for character,
    // and only the listed runs may be bold.
    for (const auto &[content, bold] : cases) {
        EXPECT_EQ(shownRichText(bubbletexts::mentionMarkup(content)), std::pair(content, bold))
            << content.toStdString();
    }
}

TEST_F(MessageBubbleTest, TextsAreShownAsTypedWithMentionsOnlyWhenTheMessageNamesSomeone)
{
    // Tags, right-to-left text with direction marks, and one very long word: none may be altered
    // or interpreted on the way to the label.
    const QList<QString> contents { u"<b>2 doors</b> <img src=\"file:///etc/passwd\">"_s,
        u"\u202Eשלום\u200F total 1,250.75 \u202C"_s, QString(10000, u'x') };
    for (const QString &content : contents) {
        MessageBubble *bubble = show({ .message = textMessage(content) });
        const auto *label = bubble->findChild<QLabel *>(u"messageText"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), content);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        delete bubble;
    }
    Message named = textMessage(u"@Sara Sales <i>now</i>"_s);
    // Having mentioned users is what switches the label to rich text. The typed <i> tags must then
    // be escaped to stay visible, which the comparison with the full content proves.
    named.mentionedUserIds = QList<qint64> { 2 };
    const auto *label = show({ .message = named })->findChild<QLabel *>(u"messageText"_s);
    EXPECT_EQ(label->textFormat(), Qt::RichText);
    EXPECT_EQ(
        shownRichText(label->text()), std::pair(named.content, QStringList { u"@Sara Sales"_s }));
}

// A system message ignores isMe and the sender's name, and has no bubble, time line or avatar
// slot.
TEST_F(MessageBubbleTest, ASystemMessageIsOnlyItsLineEvenWhenItIsTheUsers)
{
    Message system = textMessage(u"Sara joined the chat"_s);
    system.type = MessageType::System;
    MessageBubble *bubble = show({ .message = system, .isMe = true, .senderName = u"Sara"_s });
    EXPECT_EQ(labelText(bubble, u"messageSystemLine"_s), u"Sara joined the chat"_s);
    // bubble() is null for this kind, so code that uses it has to allow for that.
    EXPECT_EQ(bubble->bubble(), nullptr);
    EXPECT_EQ(bubble->findChild<QWidget *>(u"messageTimeLine"_s), nullptr);
    EXPECT_EQ(bubble->findChild<QWidget *>(u"messageAvatarSlot"_s), nullptr);
}

// A later message of a run keeps its avatar slot at 40 px but leaves it empty, which is what lines
// it up with the first one. The sender's name has its own switch: here the later message shows it
// and the first does not.
TEST_F(MessageBubbleTest, ARunShowsItsAvatarOnceAndTheRestLineUpBesideIt)
{
    const Message message = textMessage(u"second"_s);
    MessageBubble *first = show({ .message = message, .senderName = u"Sara Sales"_s });
    MessageBubble *later = show({ .message = message,
        .senderName = u"Sara Sales"_s,
        .isFirstOfRun = false,
        .showSenderName = true });
    // Activates the layouts first, so the slot's width below is the laid-out one.
    first->adjustSize();
    later->adjustSize();
    const auto *firstSlot = first->findChild<QWidget *>(u"messageAvatarSlot"_s);
    const auto *laterSlot = later->findChild<QWidget *>(u"messageAvatarSlot"_s);
    EXPECT_NE(firstSlot->findChild<QWidget *>(), nullptr);
    EXPECT_EQ(laterSlot->findChild<QWidget *>(), nullptr);
    EXPECT_EQ(laterSlot->width(), 40);
    EXPECT_EQ(labelText(later, u"messageSenderName"_s), u"Sara Sales"_s);
    EXPECT_EQ(labelText(first, u"messageSenderName"_s), u"(none)"_s);
}

TEST_F(MessageBubbleTest, OwnMessagesShowTheirDeliveryAndAFailedOneOffersARetry)
{
    // icon is the object name of the status icon expected for the pair of status and isRead.
    struct Case {
        const char *name;
        MessageSendStatus status;
        bool isRead;
        const char *icon;
    };
    const QList<Case> cases {
        { "sending", MessageSendStatus::Sending, false, "messageStatus_schedule" },
        { "sent", MessageSendStatus::Sent, false, "messageStatus_done" },
        { "read", MessageSendStatus::Sent, true, "messageStatus_done_all" },
        { "failed", MessageSendStatus::Failed, false, "messageStatus_error_outline" },
    };
    for (const Case &c : cases) {
        Message message = textMessage(u"3 panels, 12.5% off"_s);
        message.sendStatus = c.status;
        message.isRead = c.isRead;
        // Set in each case, so the tooltip has to list the readers whichever icon is shown.
        message.seenBy = { ConversationUser { .id = u"3"_s, .name = u"Fay"_s },
            ConversationUser { .id = u"4"_s, .name = u"Ines"_s } };
        int retried = 0;
        MessageBubble *bubble
            = show({ .message = message, .isMe = true, .onRetry = [&] { ++retried; } });
        const auto *icon = bubble->findChild<QWidget *>(QString::fromLatin1(c.icon));
        ASSERT_NE(icon, nullptr) << c.name;
        EXPECT_EQ(icon->toolTip(), u"Seen by Fay, Ines"_s) << c.name;
        // The bubble is faded only while the message is being sent; in the other states it has no
        // opacity effect at all.
        const auto *veil = qobject_cast<QGraphicsOpacityEffect *>(bubble->graphicsEffect());
        EXPECT_EQ(veil != nullptr, c.status == MessageSendStatus::Sending) << c.name;
        auto *retry = bubble->findChild<QWidget *>(u"messageRetryLine"_s);
        EXPECT_EQ(retry != nullptr, c.status == MessageSendStatus::Failed) << c.name;
        // Only the failed case gets here, and one click must call onRetry exactly once.
        if (retry) {
            QTest::mouseClick(retry, Qt::LeftButton);
            EXPECT_EQ(retried, 1);
        }
        delete bubble;
    }
    // Others' messages carry no delivery.
    MessageBubble *theirs = show({ .message = textMessage(u"ok"_s) });
    EXPECT_EQ(theirs->findChild<QWidget *>(u"messageStatus_done"_s), nullptr);
}

// A file without text is shown as "File", with its size below: 1536 / 1024 gives 1.5 KB. It has no
// time line.
TEST_F(MessageBubbleTest, ContentFollowsTheKindAndTheQuoteNamesWhatWasAnswered)
{
    Message file = textMessage(QString());
    file.type = MessageType::File;
    file.fileSize = 1536;
    MessageBubble *bubble = show({ .message = file });
    EXPECT_EQ(labelText(bubble, u"messageFileName"_s), u"File"_s);
    EXPECT_EQ(labelText(bubble, u"messageFileSize"_s), u"1.5 KB"_s);
    EXPECT_EQ(bubble->findChild<QWidget *>(u"messageTimeLine"_s), nullptr);

    struct Case {
        QString type;
        QString preview;
    };
    // The quoted content is the same in the four cases, so the type alone must pick the preview.
    // Only a text shows its content, with the tags left in place.
    for (const Case &c :
        QList<Case> { { u"image"_s, u"📷 Photo"_s }, { u"audio"_s, u"🎵 Audio message"_s },
            { u"file"_s, u"📎 File"_s }, { u"text"_s, u"<b>was</b> this"_s } }) {
        Message reply = textMessage(u"yes"_s);
        reply.repliedTo = RepliedMessage { .id = u"40"_s,
            .content = u"<b>was</b> this"_s,
            .type = c.type,
            .senderClient = ConversationUser { .id = u"c1"_s, .name = u"Carla Client"_s } };
        MessageBubble *answered = show({ .message = reply, .isMe = true });
        EXPECT_EQ(labelText(answered, u"messageQuotePreview"_s), c.preview);
        EXPECT_EQ(labelText(answered, u"messageQuoteSender"_s), u"Carla Client"_s);
        delete answered;
    }
}

TEST_F(MessageBubbleTest, TodaysMessagesShowTheTimeAloneAndOlderOnesTheDateBeforeIt)
{
    // A fixed now keeps the test independent of the real date: 14:05 on the 10th is today, and the
    // same time on the 9th is not.
    const QDateTime now(QDate(2026, 3, 10), QTime(15, 0));
    Message today = textMessage(u"today"_s);
    today.createdAt = DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(14, 5)));
    Message yesterday = today;
    yesterday.createdAt = DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
    const QString todayStamp = labelText(show({ .message = today, .now = now }), u"messageTime"_s);
    const QString yesterdayStamp
        = labelText(show({ .message = yesterday, .now = now }), u"messageTime"_s);
    // Checks just the minutes and the missing date, so the way the hour is written is left open.
    EXPECT_TRUE(todayStamp.contains(u":05"_s)) << todayStamp.toStdString();
    EXPECT_FALSE(todayStamp.contains(u"3/"_s)) << todayStamp.toStdString();
    // The older stamp must end in exactly the string shown for today, with the date in front.
    EXPECT_TRUE(yesterdayStamp.endsWith(todayStamp)) << yesterdayStamp.toStdString();
    EXPECT_TRUE(yesterdayStamp.contains(u"9"_s)) << yesterdayStamp.toStdString();
    // Without a date the label is still there but empty; a missing one would have read "(none)".
    Message undated = today;
    undated.createdAt.reset();
    EXPECT_EQ(labelText(show({ .message = undated }), u"messageTime"_s), QString());
}

// With no reply to offer, showMenu() copies directly, and the clipboard is read straight after the
// call. An empty text and a captioned picture have nothing to copy.
TEST_F(MessageBubbleTest, WithoutReplyARightClickCopiesATextAndNothingElse)
{
    QGuiApplication::clipboard()->setText(u"before"_s);
    MessageBubble *text = show({ .message = textMessage(u"Order 1042: 3 × 249.90"_s) });
    text->showMenu(QPoint(10, 10));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Order 1042: 3 × 249.90"_s);
    MessageBubble *empty = show({ .message = textMessage(QString()) });
    EXPECT_FALSE(empty->canCopy());
    Message picture = textMessage(u"caption"_s);
    picture.type = MessageType::Image;
    EXPECT_FALSE(show({ .message = picture })->canCopy());
}

TEST_F(MessageBubbleTest, AVoiceNoteShowsItsLengthAndPlaysInItsBubble)
{
    Message note = textMessage(QString());
    note.type = MessageType::Audio;
    // In seconds, unlike the milliseconds of the duration helper: 3725 s is 62 min 5 s, shown as
    // 02:05.
    note.mediaDuration = 62 * 60 + 5;
    MessageBubble *waiting = show({ .message = note, .isMe = true });
    auto *content = waiting->findChild<AudioMessageContent *>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(labelText(content, u"audioMessageDuration"_s), u"02:05"_s);
    EXPECT_EQ(labelText(content, u"audioMessagePosition"_s), u"00:00"_s);
    // Still being sent: no address, nothing plays.
    content->togglePlay();
    EXPECT_FALSE(content->isPlaying());

    // Skipped only here, after the checks that need no sound file, so those still run and can fail
    // on a machine without ffmpeg.
    if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // The folder and the tone in it are removed when the test ends.
    QTemporaryDir folder;
    const QString tone = folder.filePath(u"tone.m4a"_s);
    const testsupport::ProgramRun made = testsupport::runProgram(u"ffmpeg"_s,
        { u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=1"_s,
            u"-ac"_s, u"2"_s, u"-ar"_s, u"44100"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"128k"_s,
            tone });
    // Stops with ffmpeg's own error output, so a tone that could not be made is not mistaken for a
    // playback failure.
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    note.mediaUrl = QUrl::fromLocalFile(tone).toString();
    note.mediaDuration = 1;
    MessageBubble *sent = show({ .message = note, .isMe = true });
    auto *player = sent->findChild<AudioMessageContent *>();
    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    // It moves through the note: the player says it plays as soon as it is asked to, even for
    // a note it cannot read.
    ASSERT_TRUE(waitUntil([&] { return player->position() > 0; }));
    // In milliseconds. The tone lasts one second, and the bound leaves room for an encoded length
    // that is not exactly 1000.
    EXPECT_GT(player->duration(), 900);
}

} // namespace messagebubbletest
