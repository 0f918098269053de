/*
 * Exercises the chat input from mention picking to voice notes, reply banners and pictures. The
 * fixture puts a ChatInput in a real window with a fake recorder, a fake picture chooser and a
 * clock moved by hand, and its callbacks collect what the input sends. Tests act through key and
 * mouse events, then read the collected lists and the widgets. Recording and picking run as
 * coroutines, so advancing the clock or calling the input is followed by waitUntil before the
 * result is read. Two tests also inspect the files with outside programs and skip when those are
 * not installed.
 */
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/mention_overlay.h"
#include "presentation/common/chat/input/mention_text.h"
#include "presentation/common/chat/input/pulsing_mic.h"
#include "presentation/common/chat/input/reply_banner.h"

#include "chat_input_fakes.h"

#include "support/outside_program.h"
#include "support/wait.h"

#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace chatinputtest {

// Users carry numeric ids in text form, since a picked mention is later reported as a number: "2"
// becomes 2. The membership gets its own id, "m2", so that mixing up the two would show.
TeamMember member(const QString &userId, const QString &name, TeamRole role = TeamRole::Member)
{
    TeamMember member;
    member.id = u"m"_s + userId;
    member.userId = userId;
    member.role = role;
    member.user = TeamMemberUser { .id = userId, .name = name, .email = userId + u"@shop.com"_s };
    return member;
}

// Olga has id 1, which make() passes as the current user, so she must never be offered. The order
// here is also the order in which the picker is expected to list the others.
const QList<TeamMember> kTeam { member(u"1"_s, u"Olga Owner"_s, TeamRole::Owner),
    member(u"2"_s, u"Sara Sales"_s, TeamRole::Sales), member(u"3"_s, u"Fay Fabricator"_s),
    member(u"4"_s, u"Ines Installer"_s) };

struct SentText {
    QString text;
    // nullopt means that the text names nobody, which the tests keep apart from an empty list.
    std::optional<QList<qint64>> ids;
};

struct SentAudio {
    // Where the note lies after the callback has moved it, not the path the input recorded to.
    QString copy;
    int seconds = 0;
};

class ChatInputTest : public ::testing::Test {
protected:
    // Call it once per test, before any other helper, because they reach the widget through
    // `input`. It overwrites the send callbacks, the switches and the members in `args`; what a
    // test sets beyond those, such as onCancelReply, is kept.
    ChatInput *make(ChatInput::Args args = {})
    {
        args.onSendText = [this](const QString &text, const std::optional<QList<qint64>> &ids) {
            texts.append({ text, ids });
        };
        args.onSendAudio = [this](const QString &path, int seconds) {
            // The note is the host's once handed over: it takes it out of the folder.
            const QString copy = kept.filePath(QFileInfo(path).fileName());
            QFile::rename(path, copy);
            audios.append({ copy, seconds });
        };
        args.onSendImage = [this](const QString &path) { images.append(path); };
        args.enableVoice = true;
        args.showAttachments = true;
        args.enableMentions = true;
        args.mentionMembers = kTeam;
        args.currentUserId = u"1"_s;
        // The window owns the input, so the fixture holds a bare pointer and never deletes it. The
        // recorder, chooser and clock are shared, which lets a test steer them after the input was
        // built.
        input = new ChatInput(std::move(args), l10n,
            { .recorder = recorder,
                .picker = chooser,
                .clock = clock,
                .folder = [this] { return folder.path(); } },
            &window);
        window.resize(600, 400);
        input->resize(600, 120);
        // The window has to be shown, as offered() relies on isVisible(), which is false for
        // children of a hidden window.
        window.show();
        return input;
    }

    void type(const QString &text)
    {
        // Goes through the inner text edit key by key, so the mention query is worked out as it is
        // for a user; setText is used where that does not matter.
        input->field()->textEdit()->setFocus();
        QTest::keyClicks(input->field()->textEdit(), text);
    }

    [[nodiscard]] QStringList offered() const
    {
        // A hidden overlay gives an empty list without looking at its members. A visible one with
        // no match gives the same answer, so tests that care also look at noMembers().
        if (!input->mentionOverlay()->isVisible())
            return {};
        QStringList names;
        for (const TeamMember &shown : input->mentionOverlay()->shown())
            names.append(shown.user->name);
        return names;
    }

    void pick(const QString &name)
    {
        QListWidget *list = input->mentionOverlay()->list();
        // Rows are taken to stand in the order of shown(). An absent name gives -1 and ends the
        // helper before a null item could be asked for.
        const int row = int(offered().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        // Item views get their clicks on the viewport, in whose coordinates visualItemRect()
        // answers.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    static void mouse(QWidget *target, QEvent::Type type, int x)
    {
        // `x` may lie outside the widget, even below zero: the event is sent straight to the
        // target, much as a held button keeps the mouse grabbed during a drag.
        const QPointF local(x, target->height() / 2.0);
        // In a release event the held buttons no longer include the one let go.
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(
            type, local, target->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    // Holds the microphone until it records, then `milliseconds` more, moving the pointer by
    // each of `drags` on the way, and lets go.
    void hold(qint64 milliseconds, const QList<int> &drags = {})
    {
        QWidget *mic = input->micButton();
        const int start = mic->width() / 2;
        // The press comes before the clock moves, since the hold is measured from it.
        mouse(mic, QEvent::MouseButtonPress, start);
        clock->advance(ChatInput::kHoldMilliseconds);
        // Asking for permission is a coroutine, so recording need not have begun when advance()
        // returns. The time added afterwards is the note's length, without the hold that started
        // it.
        ASSERT_TRUE(waitUntil([&] { return input->isRecording(); }));
        clock->advance(milliseconds);
        int x = start;
        for (const int drag : drags) {
            x += drag;
            mouse(mic, QEvent::MouseMove, x);
        }
        mouse(mic, QEvent::MouseButtonRelease, x);
        // Stopping is a coroutine as well; on return the note has been sent or dropped.
        ASSERT_TRUE(waitUntil([&] { return !input->isRecording(); }));
    }

    [[nodiscard]] QStringList leftInFolder() const
    {
        return QDir(folder.path()).entryList(QDir::Files);
    }

    QWidget window;
    const AppLocalizations l10n { u"en"_s, u"US"_s };
    std::shared_ptr<FakeRecorder> recorder = std::make_shared<FakeRecorder>();
    std::shared_ptr<PictureChooser> chooser = std::make_shared<PictureChooser>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    QTemporaryDir folder;
    // Kept apart from `folder` so that handed-over notes and the tests' own source files do not
    // count in leftInFolder().
    QTemporaryDir kept;
    ChatInput *input = nullptr;
    QList<SentText> texts;
    QList<SentAudio> audios;
    QStringList images;
};

TEST(MentionText, AMentionIsTypedAfterAnAtThatStartsAWord)
{
    struct Case {
        const char *name;
        QString text;
        qsizetype cursor;
        std::optional<QString> query;
    };
    // The cursor is a position between characters and only the text before it counts. In "hi @Sa"
    // position 3 is just before the at, so there is no query, while 6 is the end and gives "Sa".
    // An empty query differs from none: it means that the at was typed and the whole team can be
    // offered.
    const QList<Case> cases {
        { "at the start", u"@"_s, 1, u""_s },
        { "after a blank", u"hi @Sa"_s, 6, u"Sa"_s },
        { "after a line break", u"hi\n@Fa"_s, 6, u"Fa"_s },
        { "first name, blank, last name", u"@Sara Sa"_s, 8, u"Sara Sa"_s },
        { "after a letter", u"mail@Sa"_s, 7, std::nullopt },
        { "a line break after the at", u"@Sara\nok"_s, 8, std::nullopt },
        { "cursor before the at", u"hi @Sa"_s, 3, std::nullopt },
        { "cursor at the start", u"@Sa"_s, 0, std::nullopt },
        { "the last at counts", u"@Sara x@y"_s, 9, std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(mentiontext::queryAt(c.text, c.cursor), c.query) << c.name;
}

TEST_F(ChatInputTest, ThePickerOffersTheTeamButTheUserAndSaysWhenNobodyMatches)
{
    make();
    struct Case {
        QString typed;
        QStringList offered;
    };
    const QList<Case> cases {
        { u"@"_s, { u"Sara Sales"_s, u"Fay Fabricator"_s, u"Ines Installer"_s } },
        { u"sa"_s, { u"Sara Sales"_s } },
        // Any part of the name, either case; the user herself never.
        { u"AL"_s, { u"Sara Sales"_s, u"Ines Installer"_s } },
        { u"Owner"_s, {} },
    };
    for (const Case &c : cases) {
        // Empties the field so that a query does not grow out of the one before.
        input->field()->setText(QString());
        type(c.typed == u"@"_s ? c.typed : u"@"_s + c.typed);
        EXPECT_EQ(offered(), c.offered) << c.typed.toStdString();
        // The notice shows exactly when the list is empty, so an open picker is never blank.
        EXPECT_EQ(input->mentionOverlay()->noMembers()->isVisible(), c.offered.isEmpty());
    }
    EXPECT_EQ(input->mentionOverlay()->noMembers()->text(), u"No members found"_s);
    input->field()->setText(QString());
    // No mention begins after a letter, so nothing is offered even though "Sa" would match Sara.
    type(u"mail@Sa"_s);
    EXPECT_EQ(offered(), QStringList {});
}

TEST_F(ChatInputTest, APickedMemberReplacesWhatWasTypedAndGoesWithTheTextWhileNamed)
{
    make();
    type(u"Hi @Sa"_s);
    pick(u"Sara Sales"_s);
    // The text from the at to the cursor is replaced by the full name and a blank, which ends the
    // query and closes the picker. The cursor lands behind that blank: 3 for "Hi ", 11 for "@Sara
    // Sales" and 1 more make 15.
    EXPECT_EQ(input->field()->text(), u"Hi @Sara Sales "_s);
    EXPECT_EQ(input->field()->textEdit()->textCursor().position(), 15);
    EXPECT_EQ(offered(), QStringList {});
    ASSERT_EQ(input->trackedMentions().size(), 1);
    EXPECT_EQ(input->trackedMentions().first().userId, 2);

    struct Case {
        const char *name;
        std::function<void()> edit;
        SentText sent;
    };
    // The first case sends the mention picked above, so the order matters. In the second Sara is
    // named twice yet her id is sent once. In the third she was picked but her name is gone from
    // the text, so no ids go along.
    const QList<Case> cases {
        { "named once", [] {}, { u"Hi @Sara Sales"_s, QList<qint64> { 2 } } },
        { "named twice, picked twice",
            [this] {
                type(u"and @Sa"_s);
                pick(u"Sara Sales"_s);
                type(u"and @i"_s);
                pick(u"Ines Installer"_s);
            },
            { u"Hi @Sara Sales and @Sara Sales and @Ines Installer"_s, QList<qint64> { 2, 4 } } },
        { "the name taken out", [this] { input->field()->setText(u"Hi there"_s); },
            { u"Hi there"_s, std::nullopt } },
    };
    for (const Case &c : cases) {
        texts.clear();
        // Sending emptied the field after the case before, so the mention is picked again.
        if (input->field()->text().isEmpty()) {
            type(u"Hi @Sa"_s);
            pick(u"Sara Sales"_s);
        }
        c.edit();
        QTest::keyClick(input->field()->textEdit(), Qt::Key_Return);
        ASSERT_EQ(texts.size(), 1) << c.name;
        EXPECT_EQ(texts.first().text, c.sent.text) << c.name;
        EXPECT_EQ(texts.first().ids, c.sent.ids) << c.name;
        EXPECT_EQ(input->field()->text(), QString()) << c.name;
        // Tracked mentions must go with the text, or an old id could be attached to the next
        // message.
        EXPECT_TRUE(input->trackedMentions().isEmpty()) << c.name;
    }
}

TEST_F(ChatInputTest, TextIsSentAsTypedAndBlanksSendNothing)
{
    make();
    // Markup, entities, direction marks and a very long text must pass through unchanged; only the
    // blanks around them are cut.
    const QString markup = u"<b>bold</b> <img src=\"file:///etc/passwd\"> &amp;"_s;
    const QString rightToLeft = u"\u202Eעברית\u200F 12.50 \u202C"_s;
    const QString longText = QString(10000, u'x');
    for (const QString &text : { markup, rightToLeft, longText }) {
        texts.clear();
        input->field()->setText(u"  "_s + text + u"\n"_s);
        input->sendText();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.first().text, text.trimmed());
    }
    texts.clear();
    input->field()->setText(u"  \n "_s);
    // The microphone and send buttons take turns, and a field of blanks counts as empty, so the
    // microphone stays.
    EXPECT_TRUE(input->micButton()->isVisibleTo(&window));
    EXPECT_FALSE(input->sendButton()->isVisibleTo(&window));
    QTest::keyClick(input->field()->textEdit(), Qt::Key_Return);
    EXPECT_TRUE(texts.isEmpty());
    type(u"x"_s);
    EXPECT_TRUE(input->sendButton()->isVisibleTo(&window));
    EXPECT_FALSE(input->micButton()->isVisibleTo(&window));
}

TEST_F(ChatInputTest, ANoteHeldUnderASecondOrSlidAwayIsDroppedAndItsFileDeleted)
{
    make();
    struct Case {
        const char *name;
        qint64 heldMs;
        QList<int> drags;
        std::optional<int> sentSeconds;
    };
    // Seconds are whole and cut down, not rounded: 3900 ms gives 3. Slides add up, as two steps of
    // 60 make 120 to the left and drop the note. Once past the limit it stays dropped: -110 and
    // then 80 ends only 30 to the left, yet nothing is sent. Moving right has no effect.
    const QList<Case> cases {
        { "0.8 s", 800, {}, std::nullopt },
        { "1.2 s", 1200, {}, 1 },
        { "3.9 s", 3900, {}, 3 },
        { "slid 120 px left", 2000, { -60, -60 }, std::nullopt },
        { "slid 50 px left", 2000, { -50 }, 2 },
        { "slid past 100 px and back", 2000, { -110, 80 }, std::nullopt },
        { "slid right", 2000, { 150 }, 2 },
    };
    for (const Case &c : cases) {
        audios.clear();
        // A failed ASSERT leaves only the helper it stands in, so this wrapper is needed to end
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(hold(c.heldMs, c.drags)) << c.name;
        if (c.sentSeconds) {
            ASSERT_EQ(audios.size(), 1) << c.name;
            EXPECT_EQ(audios.first().seconds, *c.sentSeconds) << c.name;
        } else {
            EXPECT_TRUE(audios.isEmpty()) << c.name;
        }
        // Holds for both outcomes: a sent note was moved away by onSendAudio, and a dropped one
        // must be deleted by the input.
        EXPECT_EQ(leftInFolder(), QStringList {}) << c.name;
        // The cancelling state must not linger, as the next case records with the same input.
        EXPECT_FALSE(input->isCancelling()) << c.name;
        EXPECT_TRUE(input->field()->isVisibleTo(&window)) << c.name;
    }
    EXPECT_TRUE(recorder->recordedPath.startsWith(folder.path() + u"/voice_"_s))
        << recorder->recordedPath.toStdString();
    EXPECT_TRUE(recorder->recordedPath.endsWith(u".m4a"_s));
    EXPECT_EQ(recorder->channels, 2);
}

TEST_F(ChatInputTest, ATapOnTheMicrophoneSaysToHoldItAndARefusedMicrophoneRecordsNothing)
{
    make();
    QWidget *mic = input->micButton();
    // Press and release come with no clock time between them, which makes this a tap and not a
    // hold.
    mouse(mic, QEvent::MouseButtonPress, 10);
    mouse(mic, QEvent::MouseButtonRelease, 10);
    ui::SnackBar *bar = ui::SnackBar::current(&window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->message(), u"Hold to record"_s);
    EXPECT_FALSE(input->isRecording());

    recorder->allowed = false;
    mouse(mic, QEvent::MouseButtonPress, 10);
    // Well past the hold time, so only the refusal can be what keeps it from recording.
    clock->advance(ChatInput::kHoldMilliseconds * 3);
    // A count of one also shows that the earlier tap never asked for permission.
    ASSERT_TRUE(waitUntil([&] { return recorder->asked == 1; }));
    EXPECT_FALSE(input->isRecording());
    EXPECT_TRUE(recorder->recordedPath.isEmpty());
    // The release after a refused hold must not try to send a note that was never started.
    mouse(mic, QEvent::MouseButtonRelease, 10);
    EXPECT_TRUE(audios.isEmpty());
    EXPECT_EQ(leftInFolder(), QStringList {});
}

TEST_F(ChatInputTest, TheRecordingBarCountsTheTimeHeld)
{
    make();
    QWidget *mic = input->micButton();
    mouse(mic, QEvent::MouseButtonPress, 10);
    clock->advance(ChatInput::kHoldMilliseconds);
    ASSERT_TRUE(waitUntil([&] { return input->isRecording(); }));
    EXPECT_TRUE(input->recordingBar()->isVisibleTo(&window));
    // The recording bar takes the place of the text field while a note runs.
    EXPECT_FALSE(input->field()->isVisibleTo(&window));
    auto *elapsed = input->findChild<QLabel *>(u"chatInputRecordingTime"_s);
    EXPECT_EQ(elapsed->text(), u"00:00"_s);
    clock->advance(75000);
    // The label follows the clock on its own updates, so the test waits for the text. 75000 ms
    // read as one minute and 15 seconds.
    EXPECT_TRUE(waitUntil([&] { return elapsed->text() == u"01:15"_s; }));
    mouse(mic, QEvent::MouseButtonRelease, 10);
    ASSERT_TRUE(waitUntil([&] { return !input->isRecording(); }));
    ASSERT_EQ(audios.size(), 1);
    // The length sent agrees with the time last shown.
    EXPECT_EQ(audios.first().seconds, 75);
}

TEST_F(ChatInputTest, TheMicrophonePulsesBackAndForthOnlyWhileANoteIsRecorded)
{
    make();
    PulsingMic *pulsing = input->recordingMic();
    QVariantAnimation *pulse = pulsing->pulse();
    EXPECT_EQ(pulse->state(), QAbstractAnimation::Stopped);
    // The same input records twice, first sent and then dropped, so the animation must stop and
    // start again cleanly either way.
    for (const bool dropped : { false, true }) {
        QWidget *mic = input->micButton();
        mouse(mic, QEvent::MouseButtonPress, 10);
        clock->advance(ChatInput::kHoldMilliseconds);
        ASSERT_TRUE(waitUntil([&] { return input->isRecording(); }));
        EXPECT_EQ(pulse->state(), QAbstractAnimation::Running);
        // In Qt a loop count of -1 repeats until stopped, so the pulse lasts as long as the note.
        EXPECT_EQ(pulse->loopCount(), -1);
        // Stepped through one beat: it swells to its largest and comes back the same way.
        const QList<std::pair<int, qreal>> beat { { 0, 1.0 }, { 500, 1.15 }, { 1000, 1.3 },
            { 1500, 1.15 }, { 1999, 1.0 } };
        for (const auto &[at, scale] : beat) {
            // No events run between setting the time and reading the scale, so the running
            // animation cannot shift the value.
            pulse->setCurrentTime(at);
            EXPECT_NEAR(pulsing->scale(), scale, 0.001) << at;
        }
        // Leaves the icon at its largest, so the 1.0 checked after the stop proves a reset.
        pulse->setCurrentTime(1000);
        clock->advance(2000);
        if (dropped)
            mouse(mic, QEvent::MouseMove, 10 - 150);
        mouse(mic, QEvent::MouseButtonRelease, dropped ? 10 - 150 : 10);
        ASSERT_TRUE(waitUntil([&] { return !input->isRecording(); }));
        EXPECT_EQ(pulse->state(), QAbstractAnimation::Stopped) << dropped;
        EXPECT_DOUBLE_EQ(pulsing->scale(), 1.0) << dropped;
    }
    // Two notes were recorded, but the dropped one was not sent.
    EXPECT_EQ(audios.size(), 1);
}

TEST(ChatInputDuration, MinutesAndSecondsRunPastAnHour)
{
    // There is no hour field: 6000 seconds are shown as 100 minutes.
    const QList<std::pair<int, QString>> cases { { 0, u"00:00"_s }, { 59, u"00:59"_s },
        { 75, u"01:15"_s }, { 6000, u"100:00"_s } };
    for (const auto &[seconds, shown] : cases)
        EXPECT_EQ(ChatInput::formatDuration(seconds), shown) << seconds;
}

TEST_F(ChatInputTest, TheReplyBannerNamesTheSenderAndPreviewsByKind)
{
    Message answered;
    answered.senderUser = ConversationUser { .id = u"2"_s, .name = u"Sara Sales"_s };
    struct Case {
        const char *name;
        MessageType type;
        QString content;
        std::optional<QString> fileName;
        QString preview;
    };
    // A picture ignores its caption, and a file falls back to a general word whether its name is
    // absent or empty. Text shows only its first line, so the banner keeps its height.
    const QList<Case> cases {
        { "picture", MessageType::Image, u"caption"_s, std::nullopt, u"📷 Photo"_s },
        { "voice note", MessageType::Audio, QString(), std::nullopt, u"🎵 Audio message"_s },
        { "file without a name", MessageType::File, QString(), std::nullopt, u"📎 File"_s },
        { "file with an empty name", MessageType::File, QString(), QString(), u"📎 File"_s },
        { "file", MessageType::File, QString(), u"plan.pdf"_s, u"📎 plan.pdf"_s },
        { "markup stays text", MessageType::Text, u"<b>2 doors</b> <img src=x>"_s, std::nullopt,
            u"<b>2 doors</b> <img src=x>"_s },
        { "first line only", MessageType::Text, u"first\nsecond"_s, std::nullopt, u"first"_s },
    };
    bool cancelled = false;
    make({ .onCancelReply = [&] { cancelled = true; } });
    for (const Case &c : cases) {
        Message message = answered;
        message.type = c.type;
        message.content = c.content;
        message.fileName = c.fileName;
        input->setReplyTo(message);
        ASSERT_NE(input->replyBanner(), nullptr);
        // Looked up again after setReplyTo(), because the banner may be a new widget for the new
        // message.
        auto *preview = input->replyBanner()->findChild<QLabel *>(u"replyBannerPreview"_s);
        EXPECT_EQ(preview->text(), c.preview) << c.name;
        // The plain format keeps QLabel from detecting and rendering markup in a message.
        EXPECT_EQ(preview->textFormat(), Qt::PlainText) << c.name;
        EXPECT_EQ(input->replyBanner()->findChild<QLabel *>(u"replyBannerSender"_s)->text(),
            u"Sara Sales"_s);
    }
    QTest::mouseClick(
        input->replyBanner()->findChild<ui::IconButton *>(u"replyBannerClose"_s), Qt::LeftButton);
    // Closing reports to the host; the banner is then taken away by setting the reply to nullopt,
    // after which replyBanner() is null.
    EXPECT_TRUE(cancelled);
    input->setReplyTo(std::nullopt);
    EXPECT_EQ(input->replyBanner(), nullptr);

    Message fromClient;
    fromClient.senderClient = ConversationUser { .id = u"c1"_s, .name = u"Carla Client"_s };
    EXPECT_EQ(replypreview::senderName(fromClient), u"Carla Client"_s);
    // With no user and no client, the name comes from the sending company; a message without any
    // sender gives an empty string.
    fromClient.senderClient.reset();
    fromClient.sender = ConversationCompany { .id = u"k"_s, .name = u"Oak & Co"_s };
    EXPECT_EQ(replypreview::senderName(fromClient), u"Oak & Co"_s);
    EXPECT_EQ(replypreview::senderName(Message {}), QString());
}

TEST_F(ChatInputTest, APickedPictureIsAJpegOfAtMost1920Pixels)
{
    if (QStandardPaths::findExecutable(u"identify"_s).isEmpty())
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    make();
    // Wider than the limit, so it has to shrink: 1920 / 3000 is 0.64, and 2000 × 0.64 gives the
    // 1280 expected below.
    QImage wide(3000, 2000, QImage::Format_RGB32);
    wide.fill(QColor::fromRgb(181, 140, 90));
    // The source is a PNG, so a JPEG at the end shows that the picture was converted and not just
    // passed on.
    chooser->path = kept.filePath(u"cabinet.png"_s);
    chooser->copies = kept.filePath(u"copies"_s);
    ASSERT_TRUE(wide.save(chooser->path));
    input->pickImage(false);
    ASSERT_TRUE(waitUntil([&] { return images.size() == 1; }));
    const testsupport::ProgramRun identified
        = testsupport::runProgram(u"identify"_s, { u"-format"_s, u"%m %w %h"_s, images.first() });
    ASSERT_EQ(identified.exitCode, 0) << identified.err.toStdString();
    EXPECT_EQ(identified.out.trimmed(), u"JPEG 1920 1280"_s);
}

TEST_F(ChatInputTest, ARecordedNoteIsStereoAacAtTheRecordersRateAndLength)
{
    if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty()
        || QStandardPaths::findExecutable(u"ffprobe"_s).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // With a source set, FakeRecorder copies this tone in place of its few bytes. It lies in
    // `kept`, so it is not mistaken for a leftover.
    recorder->source = kept.filePath(u"tone.m4a"_s);
    const testsupport::ProgramRun made = testsupport::runProgram(u"ffmpeg"_s,
        { u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=3"_s,
            u"-ac"_s, u"2"_s, u"-ar"_s, u"44100"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"128k"_s,
            recorder->source });
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    make();
    // The held time matches the three-second tone, so the seconds reported by the clock and the
    // file's own duration can both be compared with 3.
    ASSERT_NO_FATAL_FAILURE(hold(3000));
    ASSERT_EQ(audios.size(), 1);
    EXPECT_EQ(audios.first().seconds, 3);
    // Probes the moved copy, since the path the note was recorded to no longer exists.
    const testsupport::ProgramRun probed = testsupport::runProgram(u"ffprobe"_s,
        { u"-v"_s, u"error"_s, u"-show_entries"_s,
            u"stream=codec_name,profile,channels,sample_rate:format=duration"_s, u"-of"_s,
            u"default=noprint_wrappers=1"_s, audios.first().copy });
    ASSERT_EQ(probed.exitCode, 0) << probed.err.toStdString();
    EXPECT_TRUE(probed.out.contains(u"codec_name=aac"_s)) << probed.out.toStdString();
    EXPECT_TRUE(probed.out.contains(u"profile=LC"_s)) << probed.out.toStdString();
    EXPECT_TRUE(probed.out.contains(u"channels=2"_s)) << probed.out.toStdString();
    EXPECT_TRUE(probed.out.contains(u"sample_rate=44100"_s)) << probed.out.toStdString();
    const qsizetype at = probed.out.indexOf(u"duration="_s);
    ASSERT_GE(at, 0);
    // "duration=" has 9 characters, and the value runs to the end of its line. AAC stores whole
    // frames, so the length may differ slightly from 3 seconds.
    EXPECT_NEAR(probed.out.mid(at + 9).section(u'\n', 0, 0).toDouble(), 3.0, 0.1);
    EXPECT_EQ(leftInFolder(), QStringList {});
}

} // namespace chatinputtest
