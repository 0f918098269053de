/*
 * Opens ticket 5 through the router on scripted replies and follows what the user can do with it:
 * read the thread, download and view attachments, rate, reopen and delete a message. The replies a
 * step needs are scripted before the click that asks for them, and results are awaited through the
 * notice, the request log or the files on disk. The fixture also registers a file opener that only
 * records its URLs, so a test can show that nothing was handed to another program. Most checks
 * start from the same resolved ticket, varied by its rating, attachments or messages.
 */
#include "tickets_fixture.h"

#include "support/png_bytes.h"
#include "support/when_shown.h"

#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/support/detail/attachment_image_viewer.h"
#include "presentation/features/support/detail/support_ticket_detail_screen.h"
#include "presentation/features/support/detail/ticket_message_bubble.h"

#include "plugins/local_file_opener.h"

#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/popup_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ticketdetailscreentest {

using testsupport::ReplyGate;
using testsupport::ScriptedReply;
using testsupport::waitUntil;
using ticketstest::Json;

// `admin` has three states: true makes the author a member of staff, false the user, and an empty
// value leaves out the `user` object altogether, as for a message without an author.
Json message(const std::string &id, const std::string &text, std::optional<bool> admin)
{
    Json made { { "id", id }, { "message", text }, { "created_at", "2025-03-07T15:00:00Z" } };
    if (admin)
        made["user"]
            = Json { { "name", *admin ? "Equipe Torvanel" : "Ana Souza" }, { "is_admin", *admin } };
    return made;
}

/// A resolved bug report with the user's request, a file, and a thread of both sides.
Json resolvedTicket(std::optional<int> rating)
{
    // The values are chosen for the tests: a1 carries a path in its name and is no image, a2 is an
    // image, m1 is the user's, m2 is staff text with markup and m3 is staff text without any.
    Json ticket { { "id", "5" }, { "ticket_number", "TKT-2025-00005" },
        { "subject", "Gaveta não abre no desenho" }, { "description", "A gaveta trava em 45°." },
        { "category", "bug_report" }, { "priority", "urgent" }, { "status", "resolved" },
        { "metadata", { { "system_module", "drawing_tool" }, { "steps_to_reproduce", "Abrir" } } },
        { "attachments",
            Json::array({ { { "id", "a1" }, { "filename", "../../planta.pdf" },
                              { "size", "1,2 MB" }, { "is_image", false } },
                { { "id", "a2" }, { "filename", "gaveta aberta.jpg" }, { "size", "840 KB" },
                    { "is_image", true } } }) },
        { "messages",
            Json::array({ message("m1", "Olá, segue <b>detalhe</b>", false),
                message("m2", "<p>Recebido. Pode enviar a planta?</p>", true),
                message("m3", "Corrigido na versão 4.2", true) }) },
        { "created_at", "2025-03-07T14:30:00Z" } };
    // Without a rating the key is absent and not null, which is the state in which the page offers
    // the rating star.
    if (rating)
        ticket["satisfaction_rating"] = *rating;
    return ticket;
}

// Fixture for the page of one ticket. It keeps the ticket's address, /support-tickets/5, and the
// scripted endpoint in step, so a ticket passed to openTicket has to describe id 5.
class TicketDetail : public ticketstest::TicketsScreenTest {
protected:
    TicketDetail()
    {
        // Runs before any page is opened, so the page finds the recording opener. Its address is
        // registered, and as a member it lives as long as the fixture.
        registry.add(QString::fromLatin1(plugins::names::kLocalFileOpener), &fileOpener);
    }

    // Signs in, scripts the ticket and only then opens the page, which requests the ticket on its
    // own. Waiting for the header means that the callers find a loaded page.
    void openTicket(const Json &ticket)
    {
        signInScripted();
        server.script("GET", u"/api/v1/support/tickets/5"_s,
            ScriptedReply::json(200, authtest::envelope(ticket)));
        open(u"/support-tickets/5"_s, QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_NE(shown<QWidget>(u"ticketDetailHeader"_s), nullptr);
    }

    // Collects the bubbles of the thread by their name prefix, so a bubble on the page with
    // another name would not be counted as a message.
    QList<TicketMessageBubble *> bubbles() const
    {
        QList<TicketMessageBubble *> found;
        for (auto *each : window->findChildren<TicketMessageBubble *>())
            if (each->objectName().startsWith(u"ticketMessage_"_s))
                found.append(each);
        return found;
    }

    /// The files handed to the default program; `programTakesFiles` is its answer.
    QList<QUrl> openedFiles;
    bool programTakesFiles = true;
    // Records each URL in place of starting a program, and answers with programTakesFiles as read
    // at the time of the call.
    plugins::LocalFileOpener fileOpener { [this](const QUrl &url) {
        openedFiles.append(url);
        return programTakesFiles;
    } };
};

TEST_F(TicketDetail, AResolvedThreadShowsBothSidesItsFilesAndOffersToReopenAndRate)
{
    openTicket(resolvedTicket(std::nullopt));
    EXPECT_EQ(shown<QLabel>(u"ticketDetailTitle"_s)->text(), u"TKT-2025-00005"_s);
    EXPECT_NE(shown<QWidget>(u"ticketDetailBug"_s), nullptr);
    EXPECT_NE(shown<QWidget>(u"ticketDetailRequest"_s), nullptr);
    EXPECT_NE(shown<QWidget>(u"ticketReopenBar"_s), nullptr);
    // The resolve bar and the rating banner must not exist at all, while the reply area does exist
    // and is only hidden, so it is checked by its visibility.
    EXPECT_EQ(window->findChild<QWidget *>(u"ticketResolveBar"_s), nullptr);
    EXPECT_EQ(window->findChild<QWidget *>(u"ticketRatingBanner"_s), nullptr);
    EXPECT_FALSE(window->findChild<QWidget *>(u"ticketReplyArea"_s)->isVisible());
    EXPECT_TRUE(shown<ui::IconButton>(u"ticketDetailRate"_s)->isVisible());

    const QList<TicketMessageBubble *> thread = bubbles();
    ASSERT_EQ(thread.size(), 3);
    QList<bool> avatars;
    for (auto *each : thread)
        avatars.append(each->findChild<QWidget *>(u"ticketMessageAvatar"_s) != nullptr);
    // An avatar marks where the speaker changes: m1 opens the user's turn and m2 the staff's,
    // while m3 follows another staff message and goes without.
    EXPECT_EQ(avatars, (QList<bool> { true, true, false }));
    EXPECT_EQ(
        thread.at(1)->findChild<QLabel *>(u"ticketMessageAuthor"_s)->text(), u"Equipe Torvanel"_s);
    // Staff text with tags is rendered as rich text; m3 has none and stays plain, so the format
    // follows from the content and not from the author alone.
    EXPECT_EQ(
        thread.at(1)->findChild<QLabel *>(u"ticketMessageText"_s)->textFormat(), Qt::RichText);
    EXPECT_EQ(
        thread.at(2)->findChild<QLabel *>(u"ticketMessageText"_s)->textFormat(), Qt::PlainText);
}

TEST_F(TicketDetail, AnAttachmentIsSavedUnderItsPlainNameWhereTheUserChooses)
{
    openTicket(resolvedTicket(std::nullopt));
    server.script("GET", u"/api/v1/support/tickets/5/attachments/a1/download"_s,
        ScriptedReply::bytes(200, "%PDF-1.4 planta", "application/pdf"));
    // The server names this file ../../planta.pdf. The name offered, the file saved and the copy
    // must all be the bare planta.pdf, with no folder taken from the reply.
    click(shown<QToolButton>(u"ticketAttachment_a1"_s));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(chosen.filePath(u"planta.pdf"_s)); }))
        << notice().toStdString() << requestLog();
    EXPECT_EQ(offeredNames, QStringList { u"planta.pdf"_s });
    QFile file(chosen.filePath(u"planta.pdf"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "%PDF-1.4 planta");
    EXPECT_TRUE(QFile::exists(copies.filePath(u"support_attachments/planta.pdf"_s)))
        << "the first copy stays in the user's own folder";
    EXPECT_TRUE(openedFiles.isEmpty()) << "only images go to the default program";
}

// The server's name and its word that a file is a picture are no reason to hand it to another
// program: a picture named like a program is only decoded and shown, and saved where the user
// chooses when asked to.
TEST_F(TicketDetail, APictureNamedAsAProgramIsOnlyShownInTheViewer)
{
    Json ticket = resolvedTicket(std::nullopt);
    // Marked as an image although its name ends in .bat, so the route it takes depends on the flag
    // and not on the extension.
    ticket["attachments"].push_back(
        { { "id", "a3" }, { "filename", "x.bat" }, { "size", "2 KB" }, { "is_image", true } });
    openTicket(ticket);
    const QByteArray picture = testsupport::filledPng(QColor(0x8a, 0x6d, 0x4b), QSize(320, 200));
    // The type is application/octet-stream, so neither the name nor the header says picture; the
    // viewer has to find that out by decoding the bytes.
    server.script("GET", u"/api/v1/support/tickets/5/attachments/a3/download"_s,
        ScriptedReply::bytes(200, picture, "application/octet-stream"));

    click(shown<QToolButton>(u"ticketAttachment_a3"_s));
    AttachmentImageViewer *viewer = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        viewer = window->findChild<AttachmentImageViewer *>();
        return viewer && viewer->isVisible();
    })) << notice().toStdString()
        << requestLog();
    EXPECT_TRUE(viewer->showsPicture());
    EXPECT_NE(viewer->findChild<QWidget *>(u"attachmentImagePicture"_s), nullptr);
    EXPECT_TRUE(openedFiles.isEmpty()) << "nothing is handed to another program";
    // No name has been offered yet; that happens only after the viewer's save button is clicked
    // below.
    EXPECT_TRUE(offeredNames.isEmpty()) << "a picture shown asks for no place to save";
    render(u"ticket-attachment-viewer"_s, viewer);

    click(viewer->findChild<ui::IconButton *>(u"attachmentImageSave"_s));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(chosen.filePath(u"x.bat"_s)); }));
    EXPECT_EQ(offeredNames, QStringList { u"x.bat"_s });
    QFile saved(chosen.filePath(u"x.bat"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file must equal the downloaded bytes exactly, so saving may not encode the decoded
    // picture again.
    EXPECT_EQ(saved.readAll(), picture);
    EXPECT_TRUE(openedFiles.isEmpty());
}

TEST_F(TicketDetail, APictureWhoseBytesAreNoPictureShowsABrokenMark)
{
    openTicket(resolvedTicket(std::nullopt));
    // Here the flag, the name and the type all say picture and only the bytes do not decode. The
    // viewer still opens, but with the broken mark in place of the picture.
    server.script("GET", u"/api/v1/support/tickets/5/attachments/a2/download"_s,
        ScriptedReply::bytes(200, "MZ\x90 not a picture", "image/jpeg"));
    click(shown<QToolButton>(u"ticketAttachment_a2"_s));
    AttachmentImageViewer *viewer = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        viewer = window->findChild<AttachmentImageViewer *>();
        return viewer && viewer->isVisible();
    })) << notice().toStdString();
    EXPECT_FALSE(viewer->showsPicture());
    EXPECT_NE(viewer->findChild<QWidget *>(u"attachmentImageBroken"_s), nullptr);
    EXPECT_TRUE(openedFiles.isEmpty());
}

TEST_F(TicketDetail, TappingANotificationOfATicketOpensItsPage)
{
    // Signs in without openTicket, because this test begins on the notifications page and the tile
    // has to do the navigating.
    signInScripted();
    server.script("GET", u"/api/v1/notifications"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array({ { { "id", "n1" }, { "type", "system" },
                    { "title", "Resposta no ticket TKT-2025-00005" },
                    { "message", "A equipe respondeu ao seu ticket" },
                    { "created_at", "2025-03-07T15:00:00Z" }, { "read", false },
                    { "data", { { "actionRoute", "/support-tickets/5" } } } } }) } }));
    // Scripted so that marking the notification as read gets an answer; the test itself checks
    // only the page that opens.
    server.script("PUT", u"/api/v1/notifications/n1/read"_s,
        ScriptedReply::json(200, Json { { "success", true } }));
    server.script("GET", u"/api/v1/support/tickets/5"_s,
        ScriptedReply::json(200, authtest::envelope(resolvedTicket(std::nullopt))));
    open(u"/notifications"_s, QLocale(QLocale::English), QSize(1280, 900));

    // The target comes from actionRoute in the notification's data, the same route that openTicket
    // uses. The title with the ticket number proves that the right ticket has loaded.
    click(shown<QWidget>(u"notificationTile"_s));
    EXPECT_TRUE(waitUntil([&] {
        auto *title = window->findChild<QLabel *>(u"ticketDetailTitle"_s);
        return title && title->isVisible() && title->text() == u"TKT-2025-00005"_s;
    })) << requestLog();
}

TEST_F(TicketDetail, AFailedDownloadSaysSo)
{
    openTicket(resolvedTicket(std::nullopt));
    server.script("GET", u"/api/v1/support/tickets/5/attachments/a1/download"_s,
        ScriptedReply::json(404, Json { { "success", false }, { "message", "sumiu" } }));
    click(shown<QToolButton>(u"ticketAttachment_a1"_s));
    // The server's own word, "sumiu", is not what the user reads; the notice is the application's
    // text, and no place to save is offered for a file that never came.
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Error loading data"_s; }))
        << notice().toStdString();
    EXPECT_TRUE(offeredNames.isEmpty());
}

TEST_F(TicketDetail, TheDownloadCardStaysUpUntilTheDownloadEndsEitherWay)
{
    // One download that succeeds and one that is refused. An empty `notice` marks the case that is
    // judged by the saved file instead of by a message.
    struct Case {
        const char *name;
        QString attachment;
        ScriptedReply reply;
        QString notice;
    };
    const Case cases[] = {
        { "saved", u"a1"_s, ScriptedReply::bytes(200, "%PDF-1.4 planta", "application/pdf"), {} },
        { "refused", u"a2"_s,
            ScriptedReply::json(404, Json { { "success", false }, { "message", "sumiu" } }),
            u"Error loading data"_s },
    };
    openTicket(resolvedTicket(std::nullopt));
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh gate for each case holds the reply back until open() is called, so the card can
        // be examined while the download is certain to be running.
        const auto gate = std::make_shared<ReplyGate>();
        server.script("GET",
            u"/api/v1/support/tickets/5/attachments/%1/download"_s.arg(each.attachment),
            each.reply.heldBy(gate));
        click(shown<QToolButton>(u"ticketAttachment_"_s + each.attachment));

        // The card may be deleted once it closes, and a QPointer then turns null; the wait after
        // gate->open() accepts that as well as a hidden card.
        QPointer<ui::Dialog> card = shown<ui::Dialog>(u"ticketDownloadProgress"_s);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->findChild<AppLoader *>()->mark()->width(), 40);
        // Hidden labels are left out, so the list has to match exactly the one text that the user
        // sees.
        QStringList texts;
        for (const QLabel *label : card->findChildren<QLabel *>())
            if (label->isVisible())
                texts.append(label->text());
        EXPECT_EQ(texts, QStringList { u"Download..."_s });
        // Neither Escape nor a click near the corner may dismiss the card; with the gate still
        // closed, nothing else could have ended it.
        QTest::keyClick(card, Qt::Key_Escape);
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_TRUE(card && card->isVisible()) << "only the end of the download closes it";

        gate->open();
        ASSERT_TRUE(waitUntil([&] { return !card || !card->isVisible(); }));
        if (each.notice.isEmpty())
            EXPECT_TRUE(waitUntil([&] { return QFile::exists(chosen.filePath(u"planta.pdf"_s)); }))
                << notice().toStdString();
        else
            EXPECT_TRUE(waitUntil([&] { return notice() == each.notice; }))
                << notice().toStdString();
    }
}

TEST_F(TicketDetail, ARatingIsSentOnceAStarIsChosenAndThenShownInPlaceOfTheStar)
{
    openTicket(resolvedTicket(std::nullopt));
    server.script("POST", u"/api/v1/support/tickets/5/rate"_s,
        ScriptedReply::json(200, authtest::envelope(Json::object())));
    click(shown<ui::IconButton>(u"ticketDetailRate"_s));
    auto *submit = shown<QAbstractButton>(u"ticketRatingSubmit"_s);
    ASSERT_NE(submit, nullptr);
    EXPECT_FALSE(submit->isEnabled());
    // Two stars are clicked in turn to show that the last choice counts: 3 and then 1 must send a
    // rating of 1.
    click(shown<QAbstractButton>(u"ticketRatingStar_3"_s));
    click(shown<QAbstractButton>(u"ticketRatingStar_1"_s));
    ASSERT_TRUE(submit->isEnabled());
    // Replaces the ticket's reply before submitting, so a reload after the rating reads the rated
    // ticket and not the old one.
    server.script("GET", u"/api/v1/support/tickets/5"_s,
        ScriptedReply::json(200, authtest::envelope(resolvedTicket(1))));
    click(submit);

    ASSERT_TRUE(waitUntil([&] { return notice() == u"Thank you for your feedback!"_s; }))
        << notice().toStdString();
    // Exactly one request, so choosing the stars sent nothing and only the submit button did.
    ASSERT_EQ(requestsTo(u"/support/tickets/5/rate"_s).size(), 1);
    EXPECT_EQ(requestsTo(u"/support/tickets/5/rate"_s).first().json(), (Json { { "rating", 1 } }));
    auto *banner = shown<QWidget>(u"ticketRatingBanner"_s);
    ASSERT_NE(banner, nullptr);
    // A rating of 1 fills one star in the banner, and the button that offered the rating is hidden
    // in exchange.
    EXPECT_EQ(banner->findChildren<QLabel *>(u"ticketRatingStarFilled"_s).size(), 1);
    EXPECT_FALSE(window->findChild<QWidget *>(u"ticketDetailRate"_s)->isVisible());
}

TEST_F(TicketDetail, AReopenWithABlankReasonSendsNoReasonAndARefusalSaysSo)
{
    openTicket(resolvedTicket(5));
    server.script("POST", u"/api/v1/support/tickets/5/reopen"_s,
        ScriptedReply::json(200, authtest::envelope(Json::object())));
    click(shown<QAbstractButton>(u"ticketReopen"_s));
    auto *reason = shown<QWidget>(u"ticketReopenReason"_s);
    ASSERT_NE(reason, nullptr);
    // Three spaces count as no reason: the body checked below is an empty object, without even an
    // empty `reason` key.
    QTest::keyClicks(reason->findChild<QPlainTextEdit *>(), u"   "_s);
    click(shown<QAbstractButton>(u"ticketReopenConfirm"_s));
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Ticket reopened"_s; }))
        << notice().toStdString();
    EXPECT_EQ(requestsTo(u"/support/tickets/5/reopen"_s).first().json(), Json::object());

    // The same request is now refused with 422. The scripted ticket still reads as resolved, so
    // the reopen button is there for a second attempt, and the notice is the application's own
    // "Error" and not the server's message.
    server.script("POST", u"/api/v1/support/tickets/5/reopen"_s,
        ScriptedReply::json(422, Json { { "success", false }, { "message", "não" } }));
    click(shown<QAbstractButton>(u"ticketReopen"_s));
    click(shown<QAbstractButton>(u"ticketReopenConfirm"_s));
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Error"_s; })) << notice().toStdString();
}

// Only the user's own messages offer to be deleted; the staff's menu opens nothing.
TEST_F(TicketDetail, TheUsersOwnMessageIsDeletedAfterConfirmingAndTheStaffsOffersNothing)
{
    openTicket(resolvedTicket(std::nullopt));
    // Sends the context menu event straight to the bubble, with its centre in both local and
    // global coordinates. sendEvent delivers it before returning, so a menu that should not open
    // can be checked for right after the call.
    const auto openMenu = [&](const char *id) {
        auto *bubble = shown<TicketMessageBubble>(u"ticketMessage_"_s + QLatin1String(id));
        ASSERT_NE(bubble, nullptr);
        QContextMenuEvent event(QContextMenuEvent::Mouse, bubble->rect().center(),
            bubble->mapToGlobal(bubble->rect().center()));
        QApplication::sendEvent(bubble, &event);
    };
    // m2 was written by staff, so no popup may be active afterwards.
    openMenu("m2");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    server.script("DELETE", u"/api/v1/support/tickets/5/messages/m1"_s,
        ScriptedReply::json(200, authtest::envelope(Json::object())));
    // The thread without m1, the first entry, so three messages become two. It is scripted before
    // the deletion for the reload that follows it.
    Json without = resolvedTicket(std::nullopt);
    without["messages"].erase(0);
    server.script("GET", u"/api/v1/support/tickets/5"_s,
        ScriptedReply::json(200, authtest::envelope(without)));
    // Has to be set up before the menu is opened: the callback picks the first action and presses
    // Return as soon as the menu shows, with no user there to do it.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Opens the menu of the user's own message within confirm, which accepts the question that
    // follows; the DELETE checked below is the result.
    settingstest::SettingsScreenTest::confirm([&] { openMenu("m1"); }, true);
    ASSERT_TRUE(
        waitUntil([&] { return requestsTo(u"/support/tickets/5/messages/m1"_s).size() == 1; }));
    EXPECT_EQ(requestsTo(u"/support/tickets/5/messages/m1"_s).first().method, "DELETE");
    ASSERT_TRUE(waitUntil([&] { return bubbles().size() == 2; })) << bubbles().size();
}

} // namespace ticketdetailscreentest
