#include "ticket_compose_fixture.h"

#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/features/support/create/create_ticket_screen.h"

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
    describe(screen, u"A porta do armário não fecha\nDesde a instalação de sexta"_s);
    click(screen->findChild<ui::IconButton *>(u"createTicketMinimize"_s));
    ASSERT_TRUE(waitUntil([this] { return !window->findChild<CreateTicketScreen *>(); }))
        << "the form goes, the workspace stays";

    TicketDraftPill *shown = pill();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->badge()->isVisibleTo(shown));
    click(shown->captureAction());
    ASSERT_TRUE(waitUntil([&] { return shown->badge()->isVisibleTo(shown); }));
    EXPECT_EQ(shown->badge()->text(), u"1"_s);
    click(shown->openAction());

    QDialog *dialog = draftDialog();
    ASSERT_NE(dialog, nullptr);
    auto *resumed = dialog->findChild<CreateTicketScreen *>();
    ASSERT_NE(resumed, nullptr);
    ASSERT_EQ(resumed->attachments().size(), 1);
    EXPECT_TRUE(resumed->attachments().front().fileName.endsWith(u".png"_s));
    click(resumed->findChild<SaveButtonBar *>(u"createTicketSubmitBar"_s)->button());
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(waitForNoticeContaining(u"Ticket criado com sucesso!"_s));

    const Json listed = tickets();
    ASSERT_TRUE(listed.is_array()) << listed.dump();
    ASSERT_EQ(listed.size(), 1u) << listed.dump();
    const Json &ticket = listed.front();
    EXPECT_EQ(ticket.value("subject", ""), "A porta do armário não fecha");
    EXPECT_EQ(ticket.value("category", ""), "bug_report");
    EXPECT_NE(ticket.dump().find(".png"), std::string::npos) << ticket.dump();
}

} // namespace ticketcomposeflowtest
