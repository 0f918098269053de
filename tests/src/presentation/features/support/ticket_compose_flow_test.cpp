#include "ticket_compose_fixture.h"

#include "data/repositories/messaging/support_repository_provider.h"
#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/features/support/create/create_ticket_screen.h"
#include "presentation/features/support/replies/ticket_reply_area.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "ui/buttons/icon_button.h"

using namespace Qt::StringLiterals;

namespace ticketcomposeflowtest {

using testsupport::waitUntil;
using ticketcomposetest::Json;
using ticketcomposetest::TicketComposeTest;

// The user starts a ticket, steps aside through the draft pill, captures the workspace, comes
// back to the form in a dialog and sends it: the backend keeps the ticket with the capture.
TEST_F(TicketComposeTest, ATicketWithACaptureTakenThroughTheDraftPillReachesTheBackend)
{
    signInToBackend(true);
    CreateTicketScreen *screen
        = openCreatePage(QLocale(QLocale::Portuguese, QLocale::Brazil), QSize(1280, 900));
    ASSERT_NE(screen, nullptr);
    // The application's shell marks its pages as what a capture shows; here the window is all.
    container.read(screenshotServiceProvider)->setBoundary(appRouter->view());
    // The line break matters: the checks at the end expect the first line alone as the subject and
    // both lines as the description.
    describe(screen, u"A porta do armário não fecha\nDesde a instalação de sexta"_s);
    click(screen->findChild<ui::IconButton *>(u"createTicketMinimize"_s));
    ASSERT_TRUE(waitUntil([this] { return !window->findChild<CreateTicketScreen *>(); }))
        << "the form goes, the workspace stays";

    TicketDraftPill *shown = pill();
    ASSERT_NE(shown, nullptr);
    // isVisibleTo asks whether the badge itself is hidden within the pill, whatever the state of
    // the widgets around the pill.
    EXPECT_FALSE(shown->badge()->isVisibleTo(shown));
    click(shown->captureAction());
    ASSERT_TRUE(waitUntil([&] { return shown->badge()->isVisibleTo(shown); }));
    EXPECT_EQ(shown->badge()->text(), u"1"_s);
    click(shown->openAction());

    QDialog *dialog = draftDialog();
    ASSERT_NE(dialog, nullptr);
    // The first form has left the window by now, so the one inside the dialog is looked up afresh
    // and `screen` is not used again.
    auto *resumed = dialog->findChild<CreateTicketScreen *>();
    ASSERT_NE(resumed, nullptr);
    ASSERT_EQ(resumed->attachments().size(), 1);
    EXPECT_TRUE(resumed->attachments().front().fileName.endsWith(u".png"_s));
    click(resumed->findChild<SaveButtonBar *>(u"createTicketSubmitBar"_s)->button());
    // The dialog closing is the sign that the form is done; only then are the notice and the
    // stored ticket worth checking.
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(waitForNoticeContaining(u"Ticket criado com sucesso!"_s));

    const Json listed = tickets();
    ASSERT_TRUE(listed.is_array()) << listed.dump();
    ASSERT_EQ(listed.size(), 1u) << listed.dump();
    // dump() gives 7 for a numeric id and "7" with its quotes for a text one; removing the quotes
    // yields the same path segment for both.
    const Json stored = ticket(QString::fromStdString(listed.front()["id"].dump()).remove(u'"'));
    EXPECT_EQ(stored.value("subject", ""), "A porta do armário não fecha");
    EXPECT_EQ(stored.value("description", ""),
        "A porta do armário não fecha\nDesde a instalação de sexta");
    EXPECT_EQ(stored.value("category", ""), "bug_report");
    ASSERT_EQ(stored["attachments"].size(), 1u) << stored.dump();
    EXPECT_TRUE(QString::fromStdString(stored["attachments"][0].value("filename", ""))
                    .startsWith(u"screenshot_"_s));
    // The fallback is the failing value, so a record without is_image does not pass; the reply
    // test below uses true for the same reason.
    EXPECT_TRUE(stored["attachments"][0].value("is_image", false));
}

// Turns the outcome of a send into a bool: a std::exception becomes false and does not reach the
// reply area. The parameters are taken by value so that they live in the coroutine's frame while
// addMessage is awaited.
QCoro::Task<bool> replyThrough(std::shared_ptr<SupportRepository> repository, QString ticketId,
    std::optional<QList<PendingAttachment>> files, QString message, std::optional<QString> status)
{
    try {
        co_await repository->addMessage(ticketId, message, status, files);
        co_return true;
    } catch (const std::exception &) {
        co_return false;
    }
}

// A reply with a picked file, typed on the reply area of a signed-in window: the backend keeps
// it in the ticket's thread with its file.
TEST_F(TicketComposeTest, AReplyWithAFileReachesTheTicketsThread)
{
    signInToBackend(true);
    const auto repository = container.read(supportRepositoryProvider);
    const SupportTicket created = testsupport::awaitTask(
        repository->createTicket(u"Dobradiça quebrada"_s, u"A dobradiça da porta 3 quebrou"_s,
            u"bug_report"_s, u"medium"_s, std::nullopt, std::nullopt, std::nullopt));
    testsupport::TemporaryDataFolder folder;
    const QStringList picked { folder.write(u"nota fiscal 0042.pdf"_s, "%PDF-1.7 nota") };
    // Replaces the file picker before the files button is clicked, so the click yields the
    // prepared path and no dialog waits for a user.
    container.overrideWithValue(
        uploadFilesPickerProvider, UploadFilesPicker([picked](QWidget *) { return picked; }));
    open(locationOf(routeids::supportTickets), QLocale(QLocale::Portuguese, QLocale::Brazil),
        QSize(1280, 900));
    auto *area = new TicketReplyArea(container,
        { .ticketId = created.id,
            .send =
                [repository, id = created.id](std::optional<QList<PendingAttachment>> files,
                    QString message, std::optional<QString> status) {
                    // The lambda is no coroutine itself; it copies its captures into replyThrough,
                    // so the pending reply does not depend on the closure staying alive.
                    return replyThrough(
                        repository, id, std::move(files), std::move(message), std::move(status));
                } },
        window);
    // Takes the lowest 300 pixels of the 900 pixel window (600 + 300) and needs its own show(), as
    // a child added to a visible window starts hidden.
    area->setGeometry(0, 600, 1280, 300);
    area->show();
    bool sent = false;
    QObject::connect(area, &TicketReplyArea::sent, [&] { sent = true; });

    click(area->findChild<ui::IconButton *>(u"ticketReplyFiles"_s));
    // The file must be attached before the send button is clicked, or the reply could leave
    // without it.
    ASSERT_TRUE(waitUntil([&] { return area->attachments().size() == 1; }));
    ticketcomposetest::typeInto(area->field()->textEdit(), u"Segue a nota, R$ 1.250,90"_s);
    click(area->sendButton());
    ASSERT_TRUE(waitUntil([&] { return sent; }));

    const Json thread = ticket(created.id)["messages"];
    ASSERT_EQ(thread.size(), 1u) << thread.dump();
    EXPECT_EQ(thread[0].value("message", ""), "Segue a nota, R$ 1.250,90");
    ASSERT_EQ(thread[0]["attachments"].size(), 1u);
    EXPECT_EQ(thread[0]["attachments"][0].value("filename", ""), "nota fiscal 0042.pdf");
    EXPECT_FALSE(thread[0]["attachments"][0].value("is_image", true));
}

} // namespace ticketcomposeflowtest
