#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/email/compose_email_dialog.h"
#include "presentation/common/email/email_body_area.h"
#include "presentation/common/email/email_error_details_dialog.h"
#include "presentation/common/email/email_log_section.h"
#include "presentation/common/email/email_log_tile.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/safe_rich_text_edit.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/render_folder.h"
#include "support/shown_child.h"
#include "support/text_contrast.h"
#include "support/when_shown.h"

#include "ui/navigation/tab_bar.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace emaillogendtoendtest {

using authtest::Json;

/// The project's e-mail tab and the client's e-mail log against the backend stand-in, signed
/// in as a company's owner, over a project of a client with an address.
class EmailLogEndToEnd : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // The client comes first because the project's body carries its id. Its address is what
        // the compose dialog later fills in as the recipient.
        clientId = idText(
            post(u"/clients"_s, Json { { "name", "Ann Lee" }, { "email", "ann@client.example" } }));
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Smith kitchen" }, { "client_id", clientId.toStdString() } }));
    }

    // Goes straight through the API client, past the user interface, and gives the data part of
    // the reply. The client is read from the same container whose providers the pages load.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    Json emailLogs()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/email-logs"_s))
            .data["data"];
    }

    // Takes ids of either kind: the number 12 dumps as 12, while the string ab1 dumps with quotes
    // around it, and removing them gives ab1.
    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    // Null while no such child is shown, which lets the tests wait for a widget to appear or for a
    // dialog to go.
    template <typename T> T *shown(const QString &name = {}) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    // Looks the button up anew on each try, since it may be built or enabled later. On a timeout
    // the ASSERT leaves this method but not the test that called it.
    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = shown<QAbstractButton>(name);
            return button && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    /// The project page on its e-mail tab, and the compose dialog opened from the tab.
    ComposeEmailDialog *composeFromProjectPage(const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/projects/detail/"_s + projectId, locale);
        window->resize(1400, 900);
        TabbedSectionCard *tabs = nullptr;
        // The tabs are looked up once the project's data has loaded, so a card shown during
        // loading is not picked up.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return !container.read(projectDetailsBundleProvider(projectId)).isLoading()
                && (tabs = shown<TabbedSectionCard>(u"projectProgressTabs"_s));
        }));
        // ASSERT cannot be used in a function that returns a value, so EXPECT records the failure
        // and null is returned for the caller to check.
        if (!tabs)
            return nullptr;
        tabs->select(2);
        QAbstractButton *send = nullptr;
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return (send = shown<QAbstractButton>(u"emailLogSend"_s)); }));
        if (!send)
            return nullptr;
        // The tab lies below the page's fold: scrolled to, as the user would.
        for (QWidget *above = send->parentWidget(); above; above = above->parentWidget()) {
            if (auto *scroll = qobject_cast<QScrollArea *>(above))
                scroll->ensureWidgetVisible(send);
        }
        // The cards settle into their places before the button can be reached.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            // QTest sends a click to the given widget whatever lies over it, so this checks what
            // is really at the button's centre. A hit on a child of the button counts as well.
            QWidget *under = window->childAt(send->mapTo(window, send->rect().center()));
            return under == send || send->isAncestorOf(under);
        }));
        QTest::mouseClick(send, Qt::LeftButton);
        ComposeEmailDialog *dialog = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] { return (dialog = shown<ComposeEmailDialog>()); }));
        return dialog;
    }

    static void type(ComposeEmailDialog *dialog, const QString &text)
    {
        QTest::keyClicks(dialog->body()->editor()->textEdit(), text);
    }

    // Sends the events of a drop by hand, enter before drop. The target is the first widget found
    // under the dialog's surface, so that one has to be the widget that takes files. sendEvent
    // returns after the event is handled, so data and events can be locals.
    static void dropFile(ComposeEmailDialog *dialog, const QString &path)
    {
        QWidget *zone = dialog->surface()->findChild<QWidget *>();
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        const QPoint at = zone->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &drop);
    }

    QString clientId;
    QString projectId;
};

TEST_F(EmailLogEndToEnd, AMailWithADroppedFileIsSentFromTheProjectPageAndListed)
{
    ComposeEmailDialog *dialog = composeFromProjectPage();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(shown<ui::TextField>(u"composeRecipient"_s)->text(), u"ann@client.example"_s);
    EXPECT_EQ(shown<ui::TextField>(u"composeSubject"_s)->text(), u"Smith kitchen"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.pdf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 plan");
    // Closed before the drop, so the bytes are written out when the upload reads the file.
    file.close();
    dropFile(dialog, path);
    // The upload goes on after the drop, so the attachment has to be waited for before the mail is
    // sent.
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->attachments().size() == 1; }));
    EXPECT_FALSE(dialog->isUploading());
    type(dialog, u"The plan is attached."_s);
    click(u"composeSend"_s);
    // The dialog closes by itself after an accepted send; a refused one leaves it open.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !shown<ComposeEmailDialog>(); }));
    EmailLogTile *tile = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return (tile = shown<EmailLogTile>()); }));
    EXPECT_EQ(tile->findChild<QLabel *>(u"emailAttachmentCount"_s)->text(), u"1"_s);
    EXPECT_TRUE(tile->findChild<QLabel *>(u"emailSentBy"_s));
    const Json sent = emailLogs()[0];
    EXPECT_EQ(sent["project_id"], projectId.toStdString());
    // From the project page no client, copy or other key goes along.
    EXPECT_TRUE(sent["client_id"].is_null());
    EXPECT_FALSE(sent.contains("cc"));
    EXPECT_EQ(sent["metadata"]["attachments"][0]["name"], "plan.pdf");
}

// The stand-in refuses a mail whose attachment is no longer one of the project's files: the
// failure is told, nothing is logged, and the dialog keeps what was written for another try.
TEST_F(EmailLogEndToEnd, ARefusedMailIsToldAndKeepsWhatWasWritten)
{
    ComposeEmailDialog *dialog = composeFromProjectPage();
    ASSERT_TRUE(dialog);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.pdf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 plan");
    file.close();
    dropFile(dialog, path);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->attachments().size() == 1; }));
    // Deletes the uploaded file behind the dialog's back. The dialog still lists it as an
    // attachment, so the send that follows names a file the project no longer has.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->deleteRequest(u"/projects/%1/files/%2"_s.arg(
                                   projectId, dialog->attachments().first().id)));
    shown<ui::TextField>(u"composeSubject"_s)->setText(u"The plan"_s);
    type(dialog, u"Here it is."_s);
    click(u"composeSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ui::SnackBar::current(dialog) != nullptr; }));
    // Another try has to be possible after the refusal, so the button must be enabled again.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto *send = shown<QAbstractButton>(u"composeSend"_s);
        return send && send->isEnabled();
    }));
    EXPECT_TRUE(shown<ComposeEmailDialog>());
    EXPECT_EQ(shown<ui::TextField>(u"composeSubject"_s)->text(), u"The plan"_s);
    EXPECT_TRUE(dialog->body()->editor()->getHtml().contains(u"Here it is."_s));
    EXPECT_TRUE(emailLogs().empty());
}

// One entry is put right at a time, so each click gets past the former check and meets the next:
// recipient, then subject, then body.
TEST_F(EmailLogEndToEnd, NothingIsSentUntilRecipientSubjectAndBodyHold)
{
    ComposeEmailDialog *dialog = composeFromProjectPage();
    ASSERT_TRUE(dialog);
    auto *recipient = shown<ui::TextField>(u"composeRecipient"_s);
    // The leading blank makes the address invalid; it is not trimmed away for the user.
    recipient->setText(u" ann@client.example"_s);
    click(u"composeSend"_s);
    EXPECT_EQ(recipient->errorText(), u"Please enter a valid email"_s);
    recipient->setText(u"ann@client.example"_s);
    // Blanks alone count as no subject, and further down as no body.
    shown<ui::TextField>(u"composeSubject"_s)->setText(u"   "_s);
    click(u"composeSend"_s);
    EXPECT_EQ(shown<ui::TextField>(u"composeSubject"_s)->errorText(), u"Subject is required"_s);
    shown<ui::TextField>(u"composeSubject"_s)->setText(u"Plan"_s);
    type(dialog, u"   "_s);
    click(u"composeSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const ui::SnackBar *bar = ui::SnackBar::current(dialog);
        return bar && bar->message() == u"Email body is required"_s;
    }));
    EXPECT_TRUE(shown<ComposeEmailDialog>());
    EXPECT_TRUE(emailLogs().empty());
}

// The text speaks of an attachment while none was added, which raises the question.
TEST_F(EmailLogEndToEnd, AMentionedAttachmentIsAskedForAndSendAnywaySends)
{
    ComposeEmailDialog *dialog = composeFromProjectPage();
    ASSERT_TRUE(dialog);
    type(dialog, u"Please see the attachment"_s);
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *question) {
        for (auto *button : question->findChildren<QAbstractButton *>())
            if (button->text() == u"Send anyway"_s)
                QTest::mouseClick(button, Qt::LeftButton);
    });
    click(u"composeSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !shown<ComposeEmailDialog>(); }));
    EXPECT_EQ(emailLogs().size(), 1u);
}

TEST_F(EmailLogEndToEnd, AFailedMailShowsWhyAndIsResentAfterTheQuestion)
{
    // Names under .invalid do not resolve, so the mail is logged as failed. The client_id puts the
    // log on the client's page opened below.
    post(u"/email-logs/send"_s,
        Json { { "recipient_email", "ann@nowhere.invalid" }, { "subject", "Hello" },
            { "body", "<p>Hi</p>" }, { "client_id", clientId.toStdString() } });
    open(u"/clients/detail/"_s + clientId);
    window->resize(1000, 1400);
    ui::TabBar *tabs = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (tabs = shown<ui::TabBar>(u"emailLogTabs"_s)); }));
    // The vertical margin of 400 brings the tiles under the tabs into view along with the tabs.
    for (QWidget *above = tabs->parentWidget(); above; above = above->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(above))
            scroll->ensureWidgetVisible(tabs, 0, 400);
    }
    tabs->setCurrentIndex(1);
    EmailLogTile *tile = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (tile = window->findChild<EmailLogTile *>()); }));
    EXPECT_TRUE(tile->findChild<QWidget *>(u"emailErrorLine"_s));
    // Cancelling the question sends nothing.
    testsupport::whenShown<ConfirmationDialogView>(
        [](ConfirmationDialogView *question) { question->done(ui::ModalOverlay::Dismissed); });
    QTest::mouseClick(tile->findChild<QAbstractButton *>(u"emailResend"_s), Qt::LeftButton);
    // The question must be gone before the logs are counted, or the cancelled resend might not
    // have run its course.
    ASSERT_TRUE(testsupport::waitUntil([] { return !QApplication::activeModalWidget(); }));
    EXPECT_EQ(emailLogs().size(), 1u);
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *question) {
        for (auto *button : question->findChildren<QAbstractButton *>())
            if (button->text() == u"Resend"_s)
                QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::mouseClick(tile->findChild<QAbstractButton *>(u"emailResend"_s), Qt::LeftButton);
    // A resend adds a log of its own beside the failed one, so the list grows from 1 to 2.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return window->findChildren<EmailLogTile *>().size() == 2; }));
    EXPECT_EQ(emailLogs().size(), 2u);
    testsupport::whenShown<EmailErrorDetailsDialog>([](EmailErrorDetailsDialog *details) {
        EXPECT_TRUE(details->findChild<QLabel *>(u"errorMessage"_s)
                        ->text()
                        .contains(u"ann@nowhere.invalid"_s));
        EXPECT_EQ(details->findChild<QLabel *>(u"errorHeading"_s)->text(), u"Error:"_s);
        details->done(0);
    });
    QTest::mouseClick(window->findChildren<EmailLogTile *>().first(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([] { return !QApplication::activeModalWidget(); }));
}

// Takes six pictures, three languages in two themes, with names such as
// compose-email-pt_BR-dark.png.
TEST_F(EmailLogEndToEnd, TheComposeDialogReadsInBothThemesAndEachLanguage)
{
    post(u"/workflow-email-templates"_s,
        Json { { "name", "Welcome" }, { "subject", "Hi {{client_first_name}}" },
            { "body_html", "<p>Dear {{client_name}}</p>" }, { "trigger_event", "custom" } });
    // Each picture is of a dialog opened in its theme, as the user opens it.
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // The window is built anew after the theme change. The pointer is cleared so that
            // nothing deletes the old window a second time.
            delete window;
            window = nullptr;
            ComposeEmailDialog *dialog
                = composeFromProjectPage(QLocale(QString::fromLatin1(language)));
            ASSERT_TRUE(dialog);
            type(dialog, u"Hello Ann, the plan follows."_s);
            // The preview may catch up with the typing later, so the picture waits for it.
            ASSERT_TRUE(testsupport::waitUntil([dialog] {
                return dialog->body()->previewHtml().contains(u"the plan follows"_s);
            }));
            testsupport::settleLayouts();
            const QString file = u"compose-email-"_s + QString::fromLatin1(language)
                + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(dialog->grab().save(
                QDir(testsupport::renderFolder()).absoluteFilePath(file + u".png"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(dialog);
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
            // Closed before the next round deletes the window under it.
            dialog->done(0);
        }
    }
    ui::applyTheme(ui::Theme::light());
}

} // namespace emaillogendtoendtest
