/*
 * Drives the support pages with mouse and keyboard against a real backend process, from the list
 * of tickets to the stored record. Setup prepares two accounts: the user, signed in through the
 * application's own session, and a staff member, known to the tests just by a token with which
 * they post replies over HTTP. A test seeds tickets by request or by the form, opens a route,
 * clicks, and waits for a notice, a card count or a label before the next step, because answers
 * arrive asynchronously. The order matters: a staff reply or a resolve has to reach the backend
 * before the page that is expected to show it reads again.
 */
#include "tickets_fixture.h"

#include "../settings/home_row_click.h"
#include "typing.h"

#include "core/route_ids/workspace_route_ids.h"

#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/support/create/create_ticket_screen.h"
#include "presentation/features/support/detail/ticket_message_bubble.h"
#include "presentation/features/support/draft/ticket_draft_pill.h"
#include "presentation/features/support/replies/ticket_reply_area.h"
#include "presentation/features/support/tickets/ticket_card.h"

#include "support/temporary_data_folder.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/text_area.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace ticketsendtoendtest {

using testsupport::waitUntil;
using ticketstest::Json;

/// The support pages against the backend stand-in, with a member of the support staff who
/// answers through the operators' path.
class TicketsEndToEnd : public ticketstest::TicketsScreenTest {
protected:
    // The user has to be registered before the login, and the company needs the session that the
    // login gives. The staff account comes last and stays out of the application's session: it is
    // used through its token alone. The ASSERT macros return from this function at the first
    // failure, and GoogleTest then skips the test body.
    void SetUp() override
    {
        // The address given as operator here is the one registered for the staff member below; the
        // two have to stay equal, or the token would belong to an ordinary account.
        ASSERT_TRUE(useBackend({ u"--operator"_s, u"ops@support.test"_s }));
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"ana@shop.com"_s, u"correct horse"_s)));
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/companies"_s, Json { { "name", "Oak & Co" }, { "country", "BR" } }));
        // The session was read at login, before the company existed, so the user is read again to
        // bring the company into the application's state.
        testsupport::awaitTask(notifier->refreshUserSilently());

        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Rita Suporte" }, { "email", "ops@support.test" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        // The staff address is confirmed before its login, whose answer has to carry a token for
        // the next line.
        followVerificationLink(u"ops@support.test"_s);
        const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", "ops@support.test" }, { "password", "correct horse" } }, {});
        // A failed login leaves no token string under "data", so get throws here and setup ends
        // instead of going on with an empty token.
        operatorToken = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
    }

    // Returns the id of the ticket it posts, which the tests use to build paths and card names.
    // Only the subject varies, so tickets made here differ in the list by subject and id.
    QString newTicket(const std::string &subject)
    {
        return postedId(u"/support/tickets"_s,
            Json { { "subject", subject }, { "description", "Detalhes do pedido nº 4512" },
                { "category", "technical" }, { "priority", "high" } });
    }

    // Counts cards by isVisibleTo, which ignores scrolling: a card below the viewport's edge
    // counts, one on a hidden page or tab does not. That makes the size a measure of how many
    // tickets are loaded.
    QList<TicketCard *> cards() const
    {
        QList<TicketCard *> found;
        for (TicketCard *each : window->findChildren<TicketCard *>())
            if (each->isVisibleTo(window))
                found.append(each);
        return found;
    }

    // Bearer of the staff member's identity for sendAs; filled at the end of SetUp and not changed
    // afterwards.
    QString operatorToken;
};

TEST_F(TicketsEndToEnd, TheUsersTicketsPageFilterAndCarryAThreadThroughResolvingRatingAndReopening)
{
    QString answered;
    // Seventeen tickets are two more than the fifteen cards expected from the first page, so the
    // list has to fetch a second page of two. The third one is kept for the thread.
    for (int i = 1; i <= 17; ++i) {
        const QString id = newTicket("Orçamento da cozinha nº " + std::to_string(i));
        if (i == 3)
            answered = id;
    }
    // The reply is posted before any page opens, so the first read of the thread already holds it.
    // Its text carries markup, as a staff answer may.
    const Json staff = sendAs(operatorToken, u"/support/tickets/"_s + answered + u"/staff-reply"_s,
        Json { { "message", "Olá Ana, pode enviar a <b>planta</b>?" } });
    ASSERT_TRUE(staff.value("success", false)) << staff.dump();

    open(u"/support-tickets"_s, QLocale(QLocale::English), QSize(1280, 900));
    auto *tabs = shown<ui::TabBar>(u"supportTabs"_s);
    ASSERT_NE(tabs, nullptr);
    // Index 2 is the tab with the user's tickets; the page opens on another one.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 15; })) << cards().size();
    // The label counts the open tickets on the backend, 17, while 15 cards are loaded.
    EXPECT_EQ(shown<ui::SegmentedButton>(u"ticketsFilter"_s)->item(0).label, u"Open (17)"_s);
    QScrollBar *bar = shown<QScrollArea>(u"ticketsScroll"_s)->verticalScrollBar();
    // The range stays at zero until the cards are laid out, and setValue would then be clamped to
    // zero, with no scrolling to ask for the second page.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 17; })) << cards().size();

    // The thread with the staff's answer, marked resolved by the user.
    click(shown<TicketCard>(u"ticketCard_"_s + answered));
    // Waits for the thread to be filled, not just opened; findChildren also counts bubbles that
    // are scrolled out of view.
    ASSERT_TRUE(
        waitUntil([&] { return window->findChildren<TicketMessageBubble *>().size() >= 2; }));
    auto *author = shown<QLabel>(u"ticketMessageAuthor"_s);
    ASSERT_NE(author, nullptr);
    // The click is handed over as a callback so that the helper can deal with the confirmation it
    // brings up; true accepts it.
    settingstest::SettingsScreenTest::confirm(
        [&] { click(shown<QAbstractButton>(u"ticketResolve"_s)); }, true);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Ticket marked as resolved"_s; }))
        << notice().toStdString();
    ASSERT_NE(shown<QWidget>(u"ticketReopenBar"_s), nullptr);
    // The resolve's notice reads the list under the thread again: one ticket fewer is open.
    const auto openLabel = [&] {
        // Looks the filter up with findChild and not with shown, since the list lies under the
        // thread and shown waits for a visible widget. The text is read anew on each call, as the
        // label changes when the list reloads.
        return window->findChild<ui::SegmentedButton *>(u"ticketsFilter"_s)->item(0).label;
    };
    ASSERT_TRUE(waitUntil([&] { return openLabel() == u"Open (16)"_s; }))
        << openLabel().toStdString();

    click(shown<ui::IconButton>(u"ticketDetailRate"_s));
    // The number in the star's name is the rating, so star 4 must leave four filled stars in the
    // banner.
    click(shown<QAbstractButton>(u"ticketRatingStar_4"_s));
    click(shown<QAbstractButton>(u"ticketRatingSubmit"_s));
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Thank you for your feedback!"_s; }))
        << notice().toStdString();
    auto *banner = shown<QWidget>(u"ticketRatingBanner"_s);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->findChildren<QLabel *>(u"ticketRatingStarFilled"_s).size(), 4);

    click(shown<QAbstractButton>(u"ticketReopen"_s));
    // The named widget wraps the editor, so the keys go to the QPlainTextEdit inside it.
    QTest::keyClicks(
        shown<QWidget>(u"ticketReopenReason"_s)->findChild<QPlainTextEdit *>(), u"Voltou"_s);
    click(shown<QAbstractButton>(u"ticketReopenConfirm"_s));
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Ticket reopened"_s; }))
        << notice().toStdString();
    // The resolve bar in place of the reopen bar shows that the page took up the ticket's open
    // state again.
    ASSERT_NE(shown<QWidget>(u"ticketResolveBar"_s), nullptr);
}

// One ticket's life by the mouse: made with a capture taken through the draft pill, answered
// on its page with a file, answered by the support staff, resolved and rated.
TEST_F(TicketsEndToEnd, ATicketMadeWithACaptureIsAnsweredBothWaysResolvedAndRated)
{
    // Removed when the test ends, so it has to be declared before anything that reads the picked
    // file and live until the upload is done.
    testsupport::TemporaryDataFolder folder;
    const QStringList picked { folder.write(u"medidas cozinha.pdf"_s, "%PDF-1.7 medidas") };
    // Replaces the file picker with one that answers at once with the PDF, as a native dialog
    // could not be driven from here. The list is captured by value, so the picker does not depend
    // on the local variable. It answers later, when the reply area asks for files.
    container.overrideWithValue(
        uploadFilesPickerProvider, UploadFilesPicker([picked](QWidget *) { return picked; }));
    open(locationOf(routeids::supportTicketCreate), QLocale(QLocale::English), QSize(1280, 900));
    // Names the router's view as the area a capture is taken from; it comes after open, so the
    // view already shows the form's page.
    container.read(screenshotServiceProvider)->setBoundary(appRouter->view());
    auto *form = shown<CreateTicketScreen>(u"createTicketScreen"_s);
    ASSERT_NE(form, nullptr);
    ticketcomposetest::typeInto(
        form->descriptionField()->textEdit(), u"Gaveta não fecha\nDesde a montagem"_s);
    // Minimizing puts the unfinished form away as a draft; the pill then offers to capture the
    // page or to open the draft again.
    click(form->findChild<ui::IconButton *>(u"createTicketMinimize"_s));
    auto *pill = shown<TicketDraftPill>(u"ticketDraftPill"_s);
    ASSERT_NE(pill, nullptr);
    click(pill->captureAction());
    // Asks whether the badge is shown relative to the pill, so the answer does not depend on the
    // pill's own visibility while the capture is taken.
    ASSERT_TRUE(waitUntil([&] { return pill->badge()->isVisibleTo(pill); }));
    click(pill->openAction());
    QDialog *dialog = nullptr;
    // The draft comes back in a modal dialog, a window of its own, so it is found through
    // QApplication and not among the children of the test's window.
    ASSERT_TRUE(waitUntil([&] {
        dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        return dialog != nullptr;
    }));
    // Everything from here uses the form in the dialog; the pointer to the first form belongs to
    // the page that was minimized.
    auto *resumed = dialog->findChild<CreateTicketScreen *>();
    ASSERT_NE(resumed, nullptr);
    // The one attachment is the capture, which shows that the draft carried it into the new form.
    ASSERT_EQ(resumed->attachments().size(), 1);
    click(resumed->findChild<SaveButtonBar *>(u"createTicketSubmitBar"_s)->button());
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Ticket created successfully!"_s; }))
        << notice().toStdString();
    // Qt blocks input to other windows while a modal one is active, so the clicks below would be
    // lost if the dialog were still up.
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));

    // The new ticket, opened from the user's list.
    open(u"/support-tickets"_s, QLocale(QLocale::English), QSize(1280, 900));
    auto *tabs = shown<ui::TabBar>(u"supportTabs"_s);
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 1; })) << cards().size();
    // A ticket made through the form hands no id to the test, so it is cut from the card's name:
    // "ticketCard_" has 11 characters, and "ticketCard_42" would give "42".
    const QString id = cards().first()->objectName().mid(QStringLiteral("ticketCard_").size());
    click(cards().first());
    auto *area = shown<TicketReplyArea>(u"ticketReplyArea"_s);
    ASSERT_NE(area, nullptr);
    click(area->findChild<ui::IconButton *>(u"ticketReplyFiles"_s));
    // The file has to be in the area before sending, or the message would go out without it.
    ASSERT_TRUE(waitUntil([&] { return area->attachments().size() == 1; }));
    ticketcomposetest::typeInto(area->field()->textEdit(), u"Segue o desenho, 2,5 m"_s);
    click(area->sendButton());
    // The text has to appear in a visible label of the thread. Waiting here also fixes the order
    // of the messages: the user's is stored before the staff's is posted.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *each : window->findChildren<QLabel *>(u"ticketMessageText"_s))
            if (each->isVisible() && each->text() == u"Segue o desenho, 2,5 m"_s)
                return true;
        return false;
    })) << notice().toStdString();

    const Json staff = sendAs(operatorToken, u"/support/tickets/"_s + id + u"/staff-reply"_s,
        Json { { "message", "Ajustamos a corrediça, pode testar?" } });
    ASSERT_TRUE(staff.value("success", false)) << staff.dump();

    settingstest::SettingsScreenTest::confirm(
        [&] { click(shown<QAbstractButton>(u"ticketResolve"_s)); }, true);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Ticket marked as resolved"_s; }))
        << notice().toStdString();
    // The thread was opened before the staff replied and the test does not reload it, so this name
    // can appear just because the page read the ticket again.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *each : window->findChildren<QLabel *>(u"ticketMessageAuthor"_s))
            if (each->isVisible() && each->text() == u"Rita Suporte"_s)
                return true;
        return false;
    })) << "the staff's answer shows in the thread";
    click(shown<ui::IconButton>(u"ticketDetailRate"_s));
    click(shown<QAbstractButton>(u"ticketRatingStar_5"_s));
    click(shown<QAbstractButton>(u"ticketRatingSubmit"_s));
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Thank you for your feedback!"_s; }))
        << notice().toStdString();

    // The last checks read the backend's record through the user's own client, so they do not rest
    // on what the widgets show.
    const Json stored = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/support/tickets/"_s + id))
                            .data["data"];
    EXPECT_EQ(stored.value("status", ""), "resolved");
    EXPECT_EQ(stored.value("satisfaction_rating", 0), 5);
    // The capture belongs to the ticket itself, while the PDF belongs to the first message;
    // neither may turn up in the other's list.
    ASSERT_EQ(stored["attachments"].size(), 1u) << stored.dump();
    EXPECT_TRUE(stored["attachments"][0].value("is_image", false));
    const Json &thread = stored["messages"];
    // The description is not among the messages, so the thread holds exactly the two replies,
    // oldest first.
    ASSERT_EQ(thread.size(), 2u) << thread.dump();
    EXPECT_EQ(thread[0].value("message", ""), "Segue o desenho, 2,5 m");
    ASSERT_EQ(thread[0]["attachments"].size(), 1u);
    EXPECT_EQ(thread[0]["attachments"][0].value("filename", ""), "medidas cozinha.pdf");
    EXPECT_EQ(thread[1].value("message", ""), "Ajustamos a corrediça, pode testar?");
}

TEST_F(
    TicketsEndToEnd, TheSupportCentreOpensFromTheSettingsHomeAndItsClosedFilterListsFinishedTickets)
{
    // One ticket stays open and one gets resolved, so both segments of the filter have exactly one
    // to list.
    newTicket("Ainda aberto");
    const QString finished = newTicket("Já resolvido");
    sendAs(operatorToken, u"/support/tickets/"_s + finished + u"/staff-reply"_s,
        Json { { "message", "Resolvido" } });
    // Resolved by a direct request, without touching the pages, so the list opened below reads the
    // finished state from the start.
    sendElsewhere("POST", u"/support/tickets/"_s + finished + u"/resolve"_s);

    // The support centre is reached from the settings home.
    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
    settingstest::clickHomeRow(window, u"Support Tickets"_s);
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::supportTickets); }))
        << location().toStdString();
    auto *tabs = shown<ui::TabBar>(u"supportTabs"_s);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 1; }));
    auto *filter = shown<ui::SegmentedButton>(u"ticketsFilter"_s);
    EXPECT_EQ(filter->item(1).label, u"Closed (1)"_s);
    QTest::mouseClick(filter, Qt::LeftButton, {}, filter->itemRect(1).center());
    // Both segments show one card, so the count alone would already hold before the filter has
    // worked; the card's name tells that the list was exchanged.
    ASSERT_TRUE(waitUntil([&] {
        return cards().size() == 1 && cards().first()->objectName() == u"ticketCard_"_s + finished;
    }));
}

} // namespace ticketsendtoendtest
