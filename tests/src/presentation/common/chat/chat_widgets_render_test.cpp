/*
 * Draws a chat sheet in three languages, light and dark, walks it through four states and saves
 * one PNG for each: the thread with an unfinished mention, a row swiped for reply, a photo opened
 * full size, and a voice recording in progress. At each state it also asks for texts that are hard
 * to read against their background. The whole walk is one test body, because each step starts from
 * the widgets the step before left behind. Time, microphone and photo download are under the
 * test's control: a manual clock, a recorder that captures nothing, and a server reply that waits
 * for a gate.
 */
#include "core/services/image_picker_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/bubble/bubble_gestures.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/pulsing_mic.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/files/image_preview_screen.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/text_area.h"
#include "ui/theme.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/png_bytes.h"
#include "support/render_folder.h"
#include "support/scripted_server.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace chatwidgetsrendertest {

// Takes the place of a microphone for ChatInput. Permission and device are granted at once, so
// holding the mic button can lead straight into a recording on a machine without sound hardware.
class SilentRecorder final : public DictationRecorder {
public:
    QCoro::Task<bool> hasPermission() override { co_return true; }
    bool hasInputDevice() const override { return true; }
    void start(const QString &path, int) override
    {
        // Kept because stop() has no path argument and must hand back the file that start() was
        // given.
        recorded = path;
        QFile file(path);
        // Opening for writing creates an empty file, so the path that stop() returns exists on
        // disk. The QFile closes it when it goes out of scope.
        file.open(QIODevice::WriteOnly);
    }
    QCoro::Task<std::optional<QString>> stop() override { co_return std::optional(recorded); }
    // A constant level keeps anything drawn from the loudness the same from run to run.
    QCoro::Task<double> amplitudeDbfs() override { co_return -40.0; }
    QString recorded;
};

// Fills only what a mention candidate needs here: the user id, the role and the name. The same id
// goes into the member and into its user.
TeamMember teammate(const QString &userId, const QString &name, TeamRole role)
{
    TeamMember member;
    member.userId = userId;
    member.role = role;
    member.user = TeamMemberUser { .id = userId, .name = name };
    return member;
}

// Sender "1" becomes Olga and any other id becomes Sara, so a third person would need a change
// here. The time is fixed at 09:41 on the day the test uses as now. isMine is left alone, so
// callers set it for Olga's own messages.
Message message(const QString &id, const QString &sender, const QString &content)
{
    Message made;
    made.id = id;
    made.senderUserId = sender;
    made.senderUser = ConversationUser { .id = sender,
        .name = sender == u"1"_s ? u"Olga Owner"_s : u"Sara Sales"_s };
    made.content = content;
    made.createdAt = DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(9, 41)));
    return made;
}

// A photo-like picture of a walnut door: a warm gradient with a lighter panel.
QByteArray doorPicture()
{
    QImage image(600, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient wood(0, 0, 600, 800);
    wood.setColorAt(0, QColor(0x6B, 0x44, 0x23));
    wood.setColorAt(1, QColor(0xA0, 0x6A, 0x3C));
    painter.fillRect(image.rect(), wood);
    painter.fillRect(QRect(90, 120, 420, 560), QColor(0xB8, 0x84, 0x52));
    // The painter has to let go of the image before it is encoded.
    painter.end();
    return testsupport::pngBytes(image);
}

// One language and theme pair. The name ends up both in the PNG file names and, with its hyphens
// replaced, in the test name.
struct RenderCase {
    const char *name;
    const char *language;
    bool dark;
};

class ChatWidgetsRender : public testing::TestWithParam<RenderCase> {
protected:
    // The theme is shared by the whole process, so a dark case would otherwise leak into whichever
    // test runs next.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(ChatWidgetsRender, SheetWithBubblesSwipeFullImageReplyMentionsAndRecordingIntoPngFiles)
{
    const RenderCase &c = GetParam();
    // Comes before any widget is built, because the palette and the title font below are read from
    // ui::theme() at that moment.
    testsupport::applyAppTheme(c.dark);
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    const QDateTime now(QDate(2026, 3, 10), QTime(15, 0));

    Message answered = message(u"3"_s, u"2"_s, u"Can we do the walnut doors?"_s);
    Message ownRead = message(u"4"_s, u"1"_s, u"Yes, 12 doors at 249.90 each, 10% off"_s);
    // Set by hand to agree with sender "1". The bubble's side is worked out separately below, from
    // senderUserId.
    ownRead.isMine = true;
    ownRead.isRead = true;
    ownRead.seenBy = { ConversationUser { .id = u"2"_s, .name = u"Sara Sales"_s } };
    ownRead.repliedTo = RepliedMessage {
        .id = u"3"_s, .content = answered.content, .senderUser = answered.senderUser
    };
    // One text carries both markup characters and a mention. The mentioned id is the number 2,
    // matching Sara's user id "2".
    Message failed = message(u"5"_s, u"1"_s, u"<b>not bold</b> @Sara Sales"_s);
    failed.isMine = true;
    failed.sendStatus = MessageSendStatus::Failed;
    failed.mentionedUserIds = QList<qint64> { 2 };
    Message file = message(u"6"_s, u"2"_s, QString());
    file.type = MessageType::File;
    file.fileName = u"kitchen-plan.pdf"_s;
    file.fileSize = 2411724;
    Message note = message(u"7"_s, u"2"_s, QString());
    note.type = MessageType::Audio;
    note.mediaDuration = 42;
    // Has no media address and is still being sent, so it shows a picture bubble before there is
    // anything to download.
    Message picture = message(u"8"_s, u"1"_s, QString());
    picture.type = MessageType::Image;
    picture.sendStatus = MessageSendStatus::Sending;
    Message joined = message(u"9"_s, u"1"_s, u"Fay joined the chat"_s);
    joined.type = MessageType::System;
    testsupport::ScriptedServer server;
    // Held back until the sheet was pictured with the photo's loader.
    auto photoGate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/door.png"_s,
        testsupport::ScriptedReply::bytes(200, doorPicture(), "image/png").heldBy(photoGate));
    Message photo = message(u"10"_s, u"2"_s, u"Walnut, satin finish"_s);
    photo.type = MessageType::Image;
    photo.mediaUrl = server.url(u"/door.png"_s).toString();
    // Every message made above has the same createdAt, so the order of this list is the only order
    // they have. Message 2 comes first, which is why the swipe picture later needs only the top of
    // the page.
    const QList<Message> thread { message(u"2"_s, u"2"_s, u"Morning! The oak samples arrived"_s),
        answered, ownRead, failed, file, note, picture, joined, photo };

    auto recorder = std::make_shared<SilentRecorder>();
    auto clock = std::make_shared<ManualClock>(now);
    // Declared before the page so that it is destroyed after it: the input holds a callback that
    // refers to this folder.
    QTemporaryDir folder;
    QWidget page;
    // The widgets get a full locale, so "pt" becomes "pt_BR" here, while AppLocalizations above
    // takes the bare language code.
    const LocalizationScope scope(&page,
        QLocale(QString::fromLatin1(c.language) == u"pt"_s ? u"pt_BR"_s
                                                           : QString::fromLatin1(c.language)));
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surface);
    palette.setColor(QPalette::WindowText, ui::theme().colors.onSurface);
    page.setPalette(palette);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The send callbacks do nothing, since only the looks matter. The input starts as a reply to
    // message 3, so the reply preview is part of the pictures, and user 1 is the one writing.
    auto *input = new ChatInput(
        { .onSendText = [](const QString &, const std::optional<QList<qint64>> &) {},
            .onSendAudio = [](const QString &, int) {},
            .enableVoice = true,
            .showAttachments = true,
            .enableMentions = true,
            .mentionMembers
            = QList<TeamMember> { teammate(u"1"_s, u"Olga Owner"_s, TeamRole::Owner),
                teammate(u"2"_s, u"Sara Sales"_s, TeamRole::Sales),
                teammate(u"3"_s, u"Fay Fabricator"_s, TeamRole::Member) },
            .currentUserId = u"1"_s,
            .replyTo = answered },
        l10n,
        { .recorder = recorder, .clock = clock, .folder = [&folder] { return folder.path(); } });
    auto *scaffold = new ChatSheetScaffold(
        { .header =
                [](QWidget *parent, std::function<void()>) {
                    auto *title = new QLabel(u"Order 1042 · Oak kitchen"_s, parent);
                    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
                    title->setContentsMargins(16, 12, 16, 12);
                    return title;
                },
            .bubble =
                [&](const Message &shown, qsizetype, bool firstOfRun) {
                    // Sara's name is asked for only on the first row of her run, and Olga's own
                    // rows do without it. The captured l10n and now are declared before the page,
                    // so they outlive the bubbles that use them.
                    const bool mine = shown.senderUserId == u"1"_s;
                    return new MessageBubble({ .message = shown,
                                                 .isMe = mine,
                                                 .senderName = shown.senderUser->name,
                                                 .isFirstOfRun = firstOfRun,
                                                 .showSenderName = !mine && firstOfRun,
                                                 .onReply = [] {},
                                                 .now = now },
                        l10n);
                },
            .composer = input },
        l10n, &page);
    layout->addWidget(scaffold);
    scaffold->setThread(thread, true);
    page.resize(720, 1560);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    input->field()->textEdit()->setFocus();
    // Real key presses go through the editor as typing would, and the text ends in a bare @, the
    // point where a mention is being chosen.
    QTest::keyClicks(input->field()->textEdit(), u"Ask @"_s);
    // Moves each loader 800 ms into its animation, so the picture does not depend on how far a
    // fast or slow run happened to get.
    for (LottieLoader *loader : page.findChildren<LottieLoader *>())
        loader->animation()->setCurrentTime(800);
    QApplication::processEvents();

    // Checked with EXPECT, not ASSERT, so that the PNG is still written when a text is hard to
    // read and can be looked at.
    const QStringList unreadable = testsupport::unreadableTexts(&page);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    // For the first case the files are chat-en-light-sheet.png, chat-en-light-swipe.png and so on.
    const QString base = testsupport::renderFolder() + u"/chat-"_s + QString::fromLatin1(c.name);
    ASSERT_TRUE(page.grab().toImage().save(base + u"-sheet.png"_s));

    // The first row held 70 px to the right, past the reply distance.
    MessageBubble *first = nullptr;
    for (MessageBubble *row : page.findChildren<MessageBubble *>())
        if (row->args().message && row->args().message->id == u"2"_s)
            first = row;
    ASSERT_NE(first, nullptr);
    auto *firstText = first->findChild<QLabel *>(u"messageText"_s);
    // The pointer's way is on the page; the text moves under it.
    const QPoint grip = firstText->mapTo(&page, firstText->rect().center());
    // Converted anew for each event, because the label travels with the swipe. If it has already
    // moved 30, the page point grip + 70 is only 40 right of the label's centre.
    const auto under = [&](QPoint onPage) { return firstText->mapFrom(&page, onPage); };
    QTest::mousePress(firstText, Qt::LeftButton, {}, under(grip));
    QTest::mouseMove(firstText, under(grip + QPoint(30, 0)));
    QTest::mouseMove(firstText, under(grip + QPoint(70, 0)));
    // The offset is the pointer's whole way from the press, 70, and not the 40 of the last move.
    ASSERT_EQ(first->gestures()->offset(), 70);
    ASSERT_TRUE(first->gestures()->triggered());
    QApplication::processEvents();
    const QStringList unreadableSwiped = testsupport::unreadableTexts(&page);
    EXPECT_TRUE(unreadableSwiped.isEmpty()) << unreadableSwiped.join(u'\n').toStdString();
    ASSERT_TRUE(page.grab(QRect(0, 0, page.width(), 360)).toImage().save(base + u"-swipe.png"_s));
    QTest::mouseRelease(firstText, Qt::LeftButton, {}, under(grip + QPoint(70, 0)));
    // Jumps the spring-back animation to its end, so the row is at rest again before the next
    // picture.
    first->gestures()->springBack()->setCurrentTime(BubbleGestures::kSpringBackMs);

    // The photo, loaded in its bubble, opened full size over the window.
    MessageBubble *photoRow = nullptr;
    for (MessageBubble *row : page.findChildren<MessageBubble *>())
        if (row->args().message && row->args().message->id == u"10"_s)
            photoRow = row;
    ASSERT_NE(photoRow, nullptr);
    auto *photoBox = photoRow->findChild<QWidget *>(u"bubblePicture"_s);
    // Looked up while the reply is still held, when the loader is sure to be needed. The gate
    // opens only afterwards.
    auto *photoLoader = photoBox->findChild<QWidget *>(u"bubblePictureLoader"_s);
    photoGate->open();
    // The click has to wait for the download, or it would land on a bubble that still shows its
    // loader.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !photoLoader->isVisible(); }));
    QTest::mouseClick(photoBox, Qt::LeftButton, {}, photoBox->rect().center());
    auto *full = page.findChild<ImagePreviewScreen *>();
    ASSERT_NE(full, nullptr);
    // The preview screen exists at once, but its zoomable picture may come later, so it is awaited
    // before the grab.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return full->findChild<SwipeDismissZoomable *>() != nullptr; }));
    QApplication::processEvents();
    const QStringList unreadableFull = testsupport::unreadableTexts(&page);
    EXPECT_TRUE(unreadableFull.isEmpty()) << unreadableFull.join(u'\n').toStdString();
    const QStringList unreadableFullIcons = testsupport::unreadableIcons(full);
    EXPECT_TRUE(unreadableFullIcons.isEmpty()) << unreadableFullIcons.join(u'\n').toStdString();
    ASSERT_TRUE(page.grab().toImage().save(base + u"-image.png"_s));
    full->close();

    // Removes the "Ask @" typed earlier, so the recording starts from an empty field.
    input->field()->setText(QString());
    QWidget *mic = input->micButton();
    const QPointF at(mic->width() / 2.0, mic->height() / 2.0);
    // Only the press is sent here. The button counts as held until the matching release at the end
    // of the test.
    QMouseEvent press(QEvent::MouseButtonPress, at, mic->mapToGlobal(at), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mic, &press);
    // One jump of the manual clock covers the hold time and 7000 ms more, with no real waiting.
    clock->advance(ChatInput::kHoldMilliseconds + 7000);
    // Starting passes through the recorder's coroutine for permission, so the state is awaited,
    // not read straight after the jump.
    ASSERT_TRUE(testsupport::waitUntil([&] { return input->isRecording(); }));
    // The pulse at its largest.
    input->recordingMic()->pulse()->setCurrentTime(PulsingMic::kHalfBeatMs);
    QApplication::processEvents();
    const QStringList unreadableRecording = testsupport::unreadableTexts(&page);
    EXPECT_TRUE(unreadableRecording.isEmpty()) << unreadableRecording.join(u'\n').toStdString();
    ASSERT_TRUE(input->grab().toImage().save(base + u"-recording.png"_s));
    // The held-buttons argument is NoButton, because at a release the left button is no longer
    // down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, mic->mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mic, &release);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !input->isRecording(); }));
}

INSTANTIATE_TEST_SUITE_P(Themes, ChatWidgetsRender,
    testing::Values(RenderCase { "en-light", "en", false }, RenderCase { "en-dark", "en", true },
        RenderCase { "pt_BR-light", "pt", false }, RenderCase { "pt_BR-dark", "pt", true },
        RenderCase { "es-light", "es", false }, RenderCase { "es-dark", "es", true }),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in these names: "en-light"
        // becomes "en_light". The PNG names use the unchanged text.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace chatwidgetsrendertest
