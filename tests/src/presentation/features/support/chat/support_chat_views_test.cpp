/*
 * Builds the support chat's widgets one at a time and reads back, by object name, what each shows
 * for a given state. Tables of states feed the pulsing dots, the pending-action card and the live
 * chat header, while plain tests cover the chat header and the chips. The composer test drives a
 * single widget through a sequence in which each step starts from what the last one left. The
 * Markdown test renders a message and uses a named pipe with a background thread to notice a file
 * being opened.
 */
#include "support_chat_tab_fixture.h"

#include "core/utils/time/app_clock.h"
#include "data/models/messaging/support_chat.h"
#include "presentation/common/support/chat/support_chat_pending_action.h"
#include "presentation/features/support/chat/support_chat_bars.h"
#include "presentation/features/support/chat/support_chat_cards.h"
#include "presentation/features/support/chat/support_chat_message_views.h"

#include "presentation/common/html/safe_text_browser.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimeZone>
#include <QUrl>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace supportchattabtest {

using Status = SupportChatPendingActionStatus;

struct DotCase {
    qreal t;
    int index;
    qreal typing;
    qreal thinking;
};

class Dots : public testing::TestWithParam<DotCase> { };

// The typing bubble's wave runs forwards along its dots, the thinking dots' backwards.
TEST_P(Dots, PulseInTurn)
{
    const DotCase &c = GetParam();
    EXPECT_NEAR(supportchat::typingDotOpacity(c.t, c.index), c.typing, 1e-9);
    EXPECT_NEAR(supportchat::thinkingDotOpacity(c.t, c.index), c.thinking, 1e-9);
}

// The expected numbers fit a triangle wave 1 - |2p - 1| with p wrapped into 0 to 1. For typing, p
// is t + 0.2 * index and the result is held at 0.3 or more: dot 2 at 0.9 has p 1.3, wrapped to
// 0.3, and shows 0.6. For thinking, p is t - 0.2 * index and the wave is scaled into 0.35 to 1:
// dot 1 at 0.3 has p 0.1 and a wave of 0.2.
INSTANTIATE_TEST_SUITE_P(Phases, Dots,
    testing::Values(DotCase { 0.0, 0, 0.3, 0.35 }, DotCase { 0.0, 1, 0.4, 0.35 + 0.65 * 0.4 },
        DotCase { 0.25, 0, 0.5, 0.35 + 0.65 * 0.5 }, DotCase { 0.5, 0, 1.0, 1.0 },
        DotCase { 0.3, 1, 1.0, 0.35 + 0.65 * 0.2 }, DotCase { 0.9, 2, 0.6, 1.0 }));

// expiresInMs counts from the moment before the clock is moved; empty means the action has no
// expiry. The flags at the end are checked both ways, so false demands that the child is absent.
struct CardCase {
    const char *name;
    Status status;
    std::optional<qint64> expiresInMs;
    std::optional<QString> error;
    bool busy;
    const char *shownAs; // the card's object name
    const char *title;
    bool buttons;
    bool errorLine;
};

class PendingCard : public testing::TestWithParam<CardCase> { };

TEST_P(PendingCard, ShowsTheActionAsItStandsOnTheClock)
{
    const CardCase &c = GetParam();
    // Starting a minute before midnight on the last day of October makes the two-minute step below
    // cross into a new month, and the clock's zone differs from the UTC expiry, so the comparison
    // has to hold across both.
    ManualClock clock(
        QDateTime(QDate(2026, 10, 31), QTime(23, 59), QTimeZone("America/Sao_Paulo")));
    SupportChatPendingAction action { .id = u"pa-1"_s,
        .status = c.status,
        .summary = u"Create client Zoë Núñez"_s,
        .details = { { u"Phone"_s, u"+55 11 98765-4321"_s } },
        .error = c.error };
    // Has to be set before the clock moves. Of 5 minutes, 3 are left when the card is built; an
    // expiry of 1 minute is by then a minute in the past.
    if (c.expiresInMs)
        action.expiresAt = clock.now().toUTC().addMSecs(*c.expiresInMs);
    clock.advance(2 * 60 * 1000);
    const std::unique_ptr<QWidget> card(supportchat::pendingActionCard(
        AppLocalizations(u"en"_s), action, clock, c.busy, [] {}, [] {}));
    // The name is on the card itself, which findChild would not return because it searches only
    // descendants.
    EXPECT_EQ(card->objectName(), QString::fromLatin1(c.shownAs));
    EXPECT_EQ(
        card->findChild<QLabel *>(u"supportChatCardTitle"_s)->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(card->findChild<QWidget *>(u"supportChatActionConfirm"_s) != nullptr, c.buttons);
    EXPECT_EQ(card->findChild<QWidget *>(u"supportChatActionBusy"_s) != nullptr, c.busy);
    EXPECT_EQ(card->findChild<QWidget *>(u"supportChatActionError"_s) != nullptr, c.errorLine);
}

// Time decides only for a pending action: the executed one is also past its expiry, yet reads as
// completed. A busy card stays a pending one without its Confirm button, and a failed card has an
// error line only when the action carries an error text.
INSTANTIATE_TEST_SUITE_P(Statuses, PendingCard,
    testing::Values(CardCase { "pending", Status::Pending, 5 * 60 * 1000, {}, false,
                        "supportChatPendingAction", "Confirm this action", true, false },
        CardCase { "neverExpires", Status::Pending, {}, {}, false, "supportChatPendingAction",
            "Confirm this action", true, false },
        CardCase { "busy", Status::Pending, {}, {}, true, "supportChatPendingAction",
            "Confirm this action", false, false },
        CardCase { "expiredByTime", Status::Pending, 60 * 1000, {}, false,
            "supportChatResolvedAction", "Action expired — ask again if you still need it", false,
            false },
        CardCase { "executed", Status::Executed, 60 * 1000, {}, false, "supportChatResolvedAction",
            "Action completed", false, false },
        CardCase { "cancelled", Status::Cancelled, {}, {}, false, "supportChatResolvedAction",
            "Action cancelled", false, false },
        CardCase { "failedWithError", Status::Failed, {}, u"Quota exceeded"_s, false,
            "supportChatResolvedAction", "The action could not be completed", false, true },
        CardCase { "failedWithoutError", Status::Failed, {}, {}, false, "supportChatResolvedAction",
            "The action could not be completed", false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// agent and archived matter only with hasSession, since otherwise no session is built to hold
// them.
struct LiveStatusCase {
    const char *name;
    bool hasSession;
    std::optional<QString> agent;
    bool archived;
    const char *status;
};

class LiveChatStatus : public testing::TestWithParam<LiveStatusCase> { };

TEST_P(LiveChatStatus, SaysWhoHelpsOrThatTheChatEnded)
{
    const LiveStatusCase &c = GetParam();
    std::optional<SupportChatSession> session;
    if (c.hasSession) {
        session = SupportChatSession { .id = u"h-1"_s, .agentName = c.agent };
        if (c.archived)
            session->archivedAt = DateTime::parse(u"2026-10-04T15:00:00Z"_s);
    }
    const std::unique_ptr<QWidget> header(
        supportchat::liveChatHeader(AppLocalizations(u"en"_s), session, [] {}));
    EXPECT_EQ(
        header->findChild<QLabel *>(u"liveChatStatus"_s)->text(), QString::fromUtf8(c.status));
}

// No session and a session without an agent read the same. In the last row both an agent and an
// archive time are set, and the ending wins over the name.
INSTANTIATE_TEST_SUITE_P(Sessions, LiveChatStatus,
    testing::Values(LiveStatusCase { "noSession", false, {}, false, "Waiting for an agent…" },
        LiveStatusCase { "noAgentYet", true, {}, false, "Waiting for an agent…" },
        LiveStatusCase { "withAgent", true, u"Marta"_s, false, "Marta is helping you" },
        LiveStatusCase { "endedWithAgent", true, u"Marta"_s, true, "Chat ended" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SupportChatHeader, OffersStartNewOnlyWithItsActionAndMarksTheAssistantOff)
{
    const AppLocalizations l10n(u"en"_s);
    // The empty callback leaves the button out; the flag before it picks the pill's text.
    const std::unique_ptr<QWidget> off(supportchat::chatHeader(l10n, false, {}));
    EXPECT_EQ(off->findChild<QWidget *>(u"supportChatStartNew"_s), nullptr);
    EXPECT_EQ(off->findChild<QLabel *>(u"supportChatAiPillText"_s)->text(), u"OFF"_s);
    const std::unique_ptr<QWidget> on(supportchat::chatHeader(l10n, true, [] {}));
    EXPECT_NE(on->findChild<QWidget *>(u"supportChatStartNew"_s), nullptr);
    EXPECT_EQ(on->findChild<QLabel *>(u"supportChatAiPillText"_s)->text(), u"AI"_s);
}

TEST(SupportChatChips, ATicketReadsItsNumberRightAfterTheHash)
{
    const AppLocalizations l10n(u"en"_s);
    // An empty number drops the hash too, rather than leaving it with nothing after it.
    const std::unique_ptr<QWidget> plain(supportchat::ticketCreatedChip(l10n, {}, [] {}));
    EXPECT_EQ(
        plain->findChild<QLabel *>(u"supportChatTicketCreatedText"_s)->text(), u"Ticket created"_s);
    const std::unique_ptr<QWidget> numbered(supportchat::ticketCreatedChip(l10n, u"TK-7"_s, [] {}));
    EXPECT_EQ(numbered->findChild<QLabel *>(u"supportChatTicketCreatedText"_s)->text(),
        u"Ticket created #TK-7"_s);
    // With an empty sublabel the label is not created at all, so it is expected to be missing, not
    // blank.
    const std::unique_ptr<QWidget> chip(
        supportchat::actionChip(u"open_in_new"_s, u"Go"_s, {}, [] {}));
    EXPECT_EQ(chip->findChild<QWidget *>(u"supportChatActionChipSublabel"_s), nullptr);
}

// The send slot offers dictation only while there is nothing to send; an upload holds back
// attaching and sending; the field keeps 2000 characters.
TEST_F(SupportChatTabTest, TheComposerOffersWhatCanBeDoneNow)
{
    SupportChatComposer composer(container, AppLocalizations(u"en"_s));
    composer.resize(500, 200);
    composer.show();
    // Looks the page up afresh on each call, because the slot changes between the checks.
    const auto current
        = [&] { return composer.findChild<QStackedWidget *>()->currentWidget()->objectName(); };
    bool picked = false;
    composer.setInputs(
        { .hintText = u"Type your message…"_s, .onPickImages = [&] { picked = true; } });
    EXPECT_EQ(current(), u"supportChatDictation"_s);
    composer.field()->insertPlainText(u"a"_s);
    EXPECT_EQ(current(), u"supportChatSend"_s);
    composer.field()->clear();
    // The field is empty here, so a pending image alone, even one whose url is null, is enough to
    // send.
    composer.setInputs({ .pendingImages = { Json { { "url", nullptr } } },
        .onPickImages = [&] { picked = true; } });
    EXPECT_EQ(current(), u"supportChatSend"_s);
    EXPECT_TRUE(composer.findChild<QWidget *>(u"supportChatSend"_s)->isEnabled());

    // These inputs replace the earlier ones as a whole: the pending image is gone, so the slot
    // returns to dictation although an upload is running.
    composer.setInputs({ .isUploading = true, .onPickImages = [&] { picked = true; } });
    EXPECT_EQ(current(), u"supportChatDictation"_s);
    EXPECT_FALSE(composer.findChild<QWidget *>(u"supportChatAttach"_s)->isEnabled());
    bool sent = false;
    QObject::connect(&composer, &SupportChatComposer::sendRequested, [&] { sent = true; });
    // With text in the field, the upload is what holds sending back. The Return key and the button
    // are both checked, as either could send.
    composer.field()->insertPlainText(u"x"_s);
    composer.field()->setFocus();
    QTest::keyClick(composer.field(), Qt::Key_Return);
    EXPECT_FALSE(sent);
    EXPECT_FALSE(composer.findChild<QWidget *>(u"supportChatSend"_s)->isEnabled());

    // Set in one go rather than typed, so the limit has to hold for text put in by code as well.
    composer.field()->setPlainText(QString(2500, u'é'));
    EXPECT_EQ(composer.field()->toPlainText().size(), SupportChatComposer::kMaxLength);

    composer.field()->setPlainText(u"ab cd"_s);
    // textCursor() returns a copy, so the selection counts only once it is handed back. Positions
    // 1 to 4 cover "b c", which the line break replaces, leaving "a" and "d".
    QTextCursor selection = composer.field()->textCursor();
    selection.setPosition(1);
    selection.setPosition(4, QTextCursor::KeepAnchor);
    composer.field()->setTextCursor(selection);
    QTest::keyClick(composer.field(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(composer.field()->toPlainText(), u"a\nd"_s);
    EXPECT_FALSE(picked);
}

} // namespace supportchattabtest

namespace supportchattabtest {

// Walks the fragments of each block and returns the picture names in document order. It reports
// what the text refers to, whether or not a picture was loaded.
QStringList pictureAddresses(const QTextDocument &document)
{
    QStringList addresses;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                addresses.append(it.fragment().charFormat().toImageFormat().name());
        }
    }
    return addresses;
}

// An assistant's Markdown that points at a picture on this machine, on a named pipe or on a share
// shows none of them and opens none: a pipe read would hang the window. Its own attachments and
// pictures on the web over https stay in the text.
TEST(SupportChatMarkdown, LoadsNoPictureOfALocalPathAPipeOrAShare)
{
    const QTemporaryDir folder;
    const QString plan = folder.filePath(u"plan.png"_s);
    // The file has to exist and be readable, or its absence from the bubble would prove nothing.
    // The checks below recognise it by its 400 by 300 size.
    QImage(400, 300, QImage::Format_RGB32).save(plan, "PNG");
    const QString pipe = folder.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Anyone who opens the pipe to read it lets this writer go on, and is told it ended.
    std::atomic<bool> pipeOpened = false;
    // Opening a pipe for writing blocks until a reader opens it, so the flag stays false as long
    // as nobody does.
    std::thread writer([&pipeOpened, name = QFile::encodeName(pipe)] {
        const int end = ::open(name.constData(), O_WRONLY);
        pipeOpened = true;
        ::close(end);
    });
    // Only the first of these two is listed among the message's attachments, so each stands for a
    // different ground on which a picture may stay.
    const QString own = u"https://127.0.0.1:1/attachments/a1.png"_s;
    const QString web = u"https://127.0.0.1:1/drawer.png"_s;
    SupportChatMessage message;
    message.role = SupportChatMessageRole::Assistant;
    message.content
        = u"The drawer plan:\n\n![plan](%1)\n\n![file](file://%1)\n\n![pipe](%2)\n\n"
          u"![share](file:////shop-server/plans/x.png)\n\n![unc](\\\\shop-server\\x.png)"
          u"\n\n![own](%3)\n\n![web](%4)\n\nCut the fronts at 596 mm."_s.arg(plan, pipe, own, web);
    message.attachments = { OpaqueJson(nlohmann::ordered_json { { "url", own.toStdString() } }) };
    ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    const std::unique_ptr<QWidget> bubble(supportchat::messageBubble(
        AppLocalizations(u"en"_s), message, {}, clock, supportchat::BubbleActions {}));
    auto *markdown = bubble->findChild<SafeTextBrowser *>(u"supportChatMarkdown"_s);
    ASSERT_NE(markdown, nullptr);
    bubble->resize(480, 700);
    bubble->show();
    // Measuring lays the document out and grabbing paints it, so loading has had its chance before
    // the checks run.
    const int height = markdown->heightForWidth(400);
    bubble->grab();

    // Has to be checked before the test opens the pipe itself at the end, since that sets the flag
    // too.
    EXPECT_FALSE(pipeOpened) << "the pipe was opened";
    EXPECT_EQ(pictureAddresses(*markdown->document()), (QStringList { own, web }));
    // A resource that is not found gives a null image, whose size differs from the plan's.
    EXPECT_NE(markdown->document()
                  ->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(plan))
                  .value<QImage>()
                  .size(),
        QSize(400, 300));
    // The text alone, with no 300-pixel plan laid out in it.
    EXPECT_LT(height, 300);
    EXPECT_TRUE(markdown->toPlainText().contains(u"Cut the fronts at 596 mm."_s));

    // Releases the writer: O_NONBLOCK lets this open return at once, the writer's own open then
    // succeeds and its thread ends. Without a reader, join() would wait for ever. The reader is
    // closed only after the join, so it is still there while the writer opens its end.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    ::close(reader);
}

} // namespace supportchattabtest
