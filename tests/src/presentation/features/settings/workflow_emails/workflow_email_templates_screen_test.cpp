/*
 * Drives the pages of the workflow e-mail templates with mouse and keys, then checks the result on
 * the screen, in the backend's replies and, for a sent mail, in the outbox file. The page tests
 * sign in, open a location and wait for what they need, because loads and notices arrive later.
 * Menus and dialogs are answered by handlers that must be registered before the click that opens
 * them. One fixture works against a backend that keeps data, the other against scripted replies,
 * so that a failed load can be produced. Two small tests ahead of them check plain texts without a
 * window.
 */
#include "../home_row_click.h"
#include "../settings_screen_fixture.h"

#include "l10n/app_localizations.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/settings/template_lists/template_actions.h"
#include "presentation/features/settings/template_lists/template_actions_menu.h"
#include "presentation/features/settings/templates/html_template_form.h"
#include "presentation/features/settings/templates/template_preview_dialog.h"
#include "presentation/features/settings/workflow_emails/send_custom_email_dialog.h"
#include "presentation/features/settings/workflow_emails/workflow_email_template_form_screen.h"
#include "presentation/features/settings/workflow_emails/workflow_email_templates_screen.h"
#include "presentation/features/settings/workflow_emails/workflow_template_tile.h"

#include "support/cut_labels.h"
#include "support/mail_file.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace workflowemailtemplatestest {

using settingstest::Json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The texts expected in this file are the English ones, so a test that compares them has to open
// its page in this locale.
const QLocale kEnglish(QLocale::English);

// ---- The send dialog's address rule ----

struct AddressCase {
    const char *typed;
    // Empty when the address is accepted; otherwise the message shown for it.
    const char *error;
};

class SendAddress : public testing::TestWithParam<AddressCase> { };

TEST_P(SendAddress, AnAddressMustBeOneAsTyped)
{
    const AppLocalizations l10n(kEnglish);
    EXPECT_EQ(SendCustomEmailDialog::addressError(l10n, QString::fromUtf8(GetParam().typed)),
        QString::fromUtf8(GetParam().error))
        << GetParam().typed;
}

// The rule does not trim: a blank before or after an otherwise good address is refused, not
// repaired. An empty field has a message of its own, different from that of a malformed address.
INSTANTIATE_TEST_SUITE_P(Addresses, SendAddress,
    testing::Values(AddressCase { "", "Please enter your email" },
        AddressCase { "tom@example.com", "" },
        AddressCase { " tom@example.com", "Please enter a valid email" },
        AddressCase { "tom@example.com ", "Please enter a valid email" },
        AddressCase { "tom at example", "Please enter a valid email" }));

// Pins the exact wording without opening a dialog. The delete test further down compares the same
// question as the dialog shows it.
TEST(TemplateActionsTexts, TheDeleteQuestionNamesTheTemplateInQuotes)
{
    const AppLocalizations l10n(kEnglish);
    EXPECT_EQ(templateactions::deleteQuestion(l10n, u"Welcome"_s), u"Are you sure? \"Welcome\"?"_s);
    EXPECT_EQ(templateactions::seedQuestion(l10n),
        u"This will add the system default templates to your list. Your existing custom "
        u"templates will not be affected.\n\nYour custom templates will be kept. Default "
        u"templates will only be added if they don't already exist."_s);
}

// ---- The pages against the backend stand-in ----

class WorkflowEmailsTest : public settingstest::SettingsScreenTest {
protected:
    // A fatal failure inside a helper ends only that helper. The macro carries it on to SetUp, and
    // GoogleTest then leaves out the test body, which could do nothing without a signed-in user.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }

    // Uses EXPECT because ASSERT needs a function that returns void. After a timeout the test
    // therefore goes on, and the returned pointer may be null.
    QWidget *openList(const QLocale &locale = kEnglish, QSize size = { 1280, 720 })
    {
        open(u"/settings/workflow-email-templates"_s, locale, size);
        EXPECT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));
        return screen();
    }

    // Null until the page has been built, which is why the waits test the pointer before they ask
    // whether it is visible.
    QWidget *screen() const
    {
        return window->findChild<QWidget *>(u"workflowEmailTemplatesScreen"_s);
    }

    // Finds a row by the name it shows. A tile that exists but is hidden counts as absent, and the
    // tests rely on that to tell that a template belongs to the other tab. They look the tile up
    // again for each use instead of keeping the pointer while the list may reload.
    WorkflowTemplateTile *tile(const QString &name) const
    {
        for (auto *each : window->findChildren<WorkflowTemplateTile *>()) {
            auto *label = each->findChild<QLabel *>(u"workflowTemplateName"_s);
            if (label && label->text() == name && each->isVisible())
                return each;
        }
        return nullptr;
    }

    // Call this before using tile(name) directly: the helpers that open a row's menu dereference
    // the result without a check.
    bool waitForTile(const QString &name) const
    {
        return waitUntil([&] { return tile(name) != nullptr; });
    }

    // Asks the backend itself, past the page, so a check on the result tells what was stored and
    // not what the list happens to show.
    Json stored()
    {
        return awaitTask(container.read(apiClientProvider)->get(u"/workflow-email-templates"_s))
            .data["data"];
    }

    // Dumping the id and removing the quotes handles a number and a string alike: 12 and "12" both
    // give 12. The result is empty when no template has the name, which the tests use as proof
    // that it was deleted or never saved. If two share the name, the first one counts.
    QString storedId(const std::string &name)
    {
        for (const Json &each : stored()) {
            if (each.value("name", "") == name)
                return QString::fromStdString(each["id"].dump()).remove(u'"');
        }
        return {};
    }

    /// The labels the row's menu offers; the menu closes with nothing chosen.
    QStringList offered(const QString &name)
    {
        // Shared with the handler, so the list is still alive if the menu shows only after this
        // function has given up waiting.
        auto labels = std::make_shared<QStringList>();
        testsupport::whenShown<ui::PopupMenu>([labels](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                labels->append(action->text());
            menu->close();
        });
        QTest::mouseClick(
            tile(name)->findChild<TemplateActionsMenu *>(u"templateActionsMenu"_s), Qt::LeftButton);
        // The wait ends at the first label found, so a menu without entries fails here instead of
        // passing as an empty list.
        EXPECT_TRUE(waitUntil([labels] { return !labels->isEmpty(); }));
        return *labels;
    }

    /// Chooses the entry of `value` in the menu that clicking `button` opens.
    static void chooseInMenu(QWidget *button, int value)
    {
        // Entries are found by their number and not by their text, so this works in any language.
        // For 3, the action whose data is 3 becomes the active one and Return triggers it. An
        // action without a number reads as 0, and if several match, the last one stays active.
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toInt() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void chooseInRow(const QString &name, int value)
    {
        chooseInMenu(tile(name)->findChild<TemplateActionsMenu *>(u"templateActionsMenu"_s), value);
    }

    // Leaves early through ASSERT, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void seedDefaultsFromTheEmptyView()
    {
        // This first lookup may find nothing, since the empty view needs the loaded list; the wait
        // below repeats it until the button is visible.
        auto *empty = window->findChild<QAbstractButton *>(u"emptyStateAction"_s);
        ASSERT_TRUE(waitUntil([&] {
            empty = window->findChild<QAbstractButton *>(u"emptyStateAction"_s);
            return empty && empty->isVisible();
        }));
        confirm([empty] { QTest::mouseClick(empty, Qt::LeftButton); }, true);
        ASSERT_TRUE(waitForNoticeContaining(u"Default templates loaded successfully"_s))
            << notice().toStdString();
        // The notice does not prove that the list has been loaded again, so a seeded row is waited
        // for as well.
        ASSERT_TRUE(waitForTile(u"Stage update"_s));
    }

    // Index 0 is the client's tab and 1 the team's. The click goes to the middle of the tab's
    // rectangle, as a user's would.
    void showTab(int index) const
    {
        auto *tabs = window->findChild<ui::TabBar *>(u"workflowEmailTemplatesTabs"_s);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }

    /// Shows the variables of the event's own group in the side panel.
    void showEventVariables() const
    {
        // Filled in by the lambda below, so once the wait has succeeded it points to a visible
        // chip and can be clicked without another check.
        ui::Chip *group = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            group = window->findChild<ui::Chip *>(u"triggerVariableGroup-3"_s);
            return group && group->isVisible();
        }));
        QTest::mouseClick(group, Qt::LeftButton);
    }

    // Creates a template through the backend, without the form, and returns its id. The tests do
    // this before they open the list, so that its first load already holds the template.
    QString made(const Json &fields) { return postedId(u"/workflow-email-templates"_s, fields); }
};

// Menu values of the rows and of the page's "more" menu, as the widgets number them.
constexpr int kEditEntry = 0;
constexpr int kDuplicateEntry = 1;
constexpr int kSendEntry = 2;
constexpr int kDeleteEntry = 3;
// The two menus number their entries separately: 1 means duplicate in a row's menu and restore in
// the page's menu, so a value is right only together with the button it is used on.
constexpr int kRestoreEntry = 1;

// One long pass, because each step needs the state left by the one before: a copy can be made only
// of a seeded template, its row offers sending only after it was saved as a custom e-mail, and the
// outbox holds the mail only after that.
TEST_F(WorkflowEmailsTest, EndToEndLoadsTheDefaultsDuplicatesOneEditsPreviewsAndSendsIt)
{
    open(u"/settings"_s, kEnglish, QSize(1280, 720));
    settingstest::clickHomeRow(window, u"Email Templates"_s);
    ASSERT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));

    // Empty: no add button, the empty view offers the defaults and a new template.
    ASSERT_TRUE(waitUntil([this] {
        auto *empty = window->findChild<QWidget *>(u"workflowEmailTemplatesEmpty"_s);
        return empty && empty->isVisible();
    }));
    EXPECT_FALSE(window->findChild<QWidget *>(u"workflowEmailTemplatesAdd"_s)->isVisible());
    EXPECT_TRUE(window->findChild<QAbstractButton *>(u"emptyStateSecondaryAction"_s)->isVisible());
    ASSERT_NO_FATAL_FAILURE(seedDefaultsFromTheEmptyView());
    EXPECT_TRUE(window->findChild<QWidget *>(u"workflowEmailTemplatesAdd"_s)->isVisible());

    // The client tab groups by event key; the team tab holds the accepted quote.
    QStringList groups;
    // The headings of the hidden tab are children of the window too, so only visible ones are
    // collected. The comparison covers their order as well.
    for (auto *label : window->findChildren<QLabel *>()) {
        if (label->objectName().startsWith(u"triggerEventGroup-"_s) && label->isVisible())
            groups << label->text();
    }
    EXPECT_EQ(groups, (QStringList { u"Payment Received"_s, u"Quote Sent"_s, u"Stage Changed"_s }));
    EXPECT_EQ(tile(u"Quote accepted"_s), nullptr);
    showTab(1);
    ASSERT_TRUE(waitForTile(u"Quote accepted"_s));
    showTab(0);
    ASSERT_TRUE(waitForTile(u"Stage update"_s));
    EXPECT_TRUE(offered(u"Stage update"_s).contains(u"Customize Template"_s));
    EXPECT_FALSE(offered(u"Stage update"_s).contains(u"Delete"_s)) << "a system template stays";

    chooseInRow(u"Stage update"_s, kDuplicateEntry);
    ASSERT_TRUE(waitForNoticeContaining(u"Template duplicated successfully"_s));
    ASSERT_TRUE(waitForTile(u"Stage update (Copy)"_s));
    // The company's own copy is the one the event sends now.
    EXPECT_NE(
        tile(u"Stage update (Copy)"_s)->findChild<QLabel *>(u"workflowTemplateDefault"_s), nullptr);
    // The mark moves and is not merely added: once the copy has it, the system template shows
    // none.
    EXPECT_EQ(tile(u"Stage update"_s)->findChild<QLabel *>(u"workflowTemplateDefault"_s), nullptr);

    // Its form: made a custom e-mail, a variable inserted, previewed in the company's frame.
    QTest::mouseClick(tile(u"Stage update (Copy)"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        auto *form = window->findChild<HtmlTemplateForm *>();
        return form && form->isVisible() && form->editor()->isVisible();
    }));
    const QString copyId = storedId("Stage update (Copy)");
    EXPECT_EQ(location(), u"/settings/workflow-email-templates/form?id="_s + copyId);
    auto *trigger = window->findChild<AppDropdownField *>(u"workflowEmailTriggerEvent"_s);
    // This text shows that the stored template has been filled into the form; the new event is
    // chosen only after that.
    ASSERT_TRUE(waitUntil([trigger] { return trigger->displayText() == u"Stage Changed"_s; }));
    trigger->showPopup();
    QListWidget *rows = trigger->overlay()->list();
    // The row is derived from the form's own list of events, so it stays right when events are
    // added, as long as the dropdown lists them in the same order.
    const int custom = int(WorkflowEmailTemplateFormScreen::triggerEvents().indexOf(u"custom"_s));
    // A row outside the viewport has a rectangle that a click cannot reach, so it is scrolled into
    // view before its centre is computed.
    rows->scrollToItem(rows->item(custom));
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(custom)).center());
    EXPECT_EQ(trigger->displayText(), u"Custom"_s);
    ASSERT_NO_FATAL_FAILURE(showEventVariables());
    ui::Chip *variable = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        variable = window->findChild<ui::Chip *>(u"triggerVariable-custom_message"_s);
        return variable && variable->isVisible();
    })) << "the panel offers the custom event's variables at once";
    QTest::mouseClick(variable, Qt::LeftButton);
    auto *form = window->findChild<HtmlTemplateForm *>();
    EXPECT_TRUE(form->bodyHtml().contains(u"{{custom_message}}"_s))
        << form->bodyHtml().toStdString();
    // Declared outside the wait so that a failure can print the last text seen. The body holds
    // {{custom_message}} itself, while the preview shows the sample sentence for it.
    QString live;
    EXPECT_TRUE(waitUntil([&] {
        live = window->findChild<HtmlPreviewWidget *>(u"htmlTemplateSidePreview"_s)
                   ->browser()
                   ->toPlainText();
        return live.contains(u"I need new cabinets for my kitchen."_s);
    })) << "the live preview follows the edit: "
        << live.toStdString();
    EXPECT_TRUE(live.contains(u"Oak & Co"_s)) << live.toStdString();

    // Other dialogs here are answered inside their handler. This one is only remembered there and
    // stays open while the checks read it, until the click on its close button.
    TemplatePreviewDialog *dialog = nullptr;
    testsupport::whenShown<TemplatePreviewDialog>(
        [&](TemplatePreviewDialog *shown) { dialog = shown; });
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"templateFormPreview"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog != nullptr; }));
    const QString rendered = dialog->preview()->browser()->toPlainText();
    EXPECT_TRUE(rendered.contains(u"Oak & Co"_s)) << rendered.toStdString();
    EXPECT_TRUE(rendered.contains(u"Sent with Torvanel"_s)) << rendered.toStdString();
    EXPECT_FALSE(dialog->findChild<QLabel *>(u"templatePreviewSubject"_s)->text().isEmpty());
    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(u"templatePreviewClose"_s), Qt::LeftButton);
    // The form is used again only once no modal window is left.
    ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));

    QTest::mouseClick(
        window->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->button(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return location() == u"/settings/workflow-email-templates"_s; }))
        << "the form closes after the save";
    ASSERT_TRUE(waitForTile(u"Stage update (Copy)"_s));
    // Sending by hand is offered for the custom event. The copy was switched to it and saved; the
    // system template still belongs to the stage change and has no such entry.
    EXPECT_TRUE(offered(u"Stage update (Copy)"_s).contains(u"Send email"_s));
    EXPECT_FALSE(offered(u"Stage update"_s).contains(u"Send email"_s));

    // Sent by hand to one person.
    testsupport::whenShown<SendCustomEmailDialog>([](SendCustomEmailDialog *send) {
        // The keys go to the inner editors and not to the fields around them, and typing, unlike
        // setting a text, passes through the same handling as a user's input.
        QTest::keyClicks(send->findChild<ui::TextField *>(u"sendCustomEmailAddress"_s)->lineEdit(),
            u"tom@example.com"_s);
        QTest::keyClicks(
            send->findChild<ui::TextField *>(u"sendCustomEmailName"_s)->lineEdit(), u"Tom Reyes"_s);
        QTest::keyClicks(send->findChild<ui::TextArea *>(u"sendCustomEmailMessage"_s)
                             ->findChild<QPlainTextEdit *>(),
            u"Doors arrive Monday"_s);
        QTest::mouseClick(
            send->findChild<QAbstractButton *>(u"sendCustomEmailSend"_s), Qt::LeftButton);
    });
    // Two handlers are pending during this call, the menu's, added by chooseInRow, and the
    // dialog's from above. Each waits for its own type of widget, so they do not take each other's
    // window.
    chooseInRow(u"Stage update (Copy)"_s, kSendEntry);
    ASSERT_TRUE(waitForNoticeContaining(u"Email sent successfully!"_s)) << notice().toStdString();
    const Json logged
        = awaitTask(container.read(apiClientProvider)->get(u"/email-logs"_s)).data["data"];
    const auto entry = std::find_if(logged.begin(), logged.end(),
        [](const Json &e) { return e.value("recipient_email", "") == "tom@example.com"; });
    // This must be an ASSERT, since the lines below dereference the entry.
    ASSERT_NE(entry, logged.end()) << logged.dump();
    EXPECT_NE(entry->dump().find("Doors arrive Monday"), std::string::npos) << entry->dump();

    // The mail as a mail program reads it from the outbox: the filled template in the frame.
    const QString file = backend->dataFolder() + u"/outbox/"_s
        + QString::fromStdString((*entry)["id"].get<std::string>()) + u".eml"_s;
    // The outbox file is named after the id of the log entry. A separate program reads it: its
    // exit code tells whether that worked, and its output is the mail's parts as JSON.
    const testsupport::ProgramRun read = testsupport::readMailFile(file);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    EXPECT_EQ(mail["subject"], (*entry)["subject"]);
    EXPECT_EQ(mail["to"], "tom@example.com");
    EXPECT_NE(mail["from"].get<std::string>().find("Oak & Co"), std::string::npos) << mail.dump();
    EXPECT_EQ(mail["type"], "text/html");
    const std::string html = mail["html"];
    EXPECT_NE(html.find("Doors arrive Monday"), std::string::npos) << html;
    // The company's name is plain text set into HTML, so its ampersand must arrive escaped exactly
    // once; a second pass would give &amp;amp; and fail here.
    EXPECT_NE(html.find(">Oak &amp; Co</h2>"), std::string::npos) << html;
    // The custom event's variables are filled from the person written to; the stage's, which
    // the copy kept from its first event, have nothing to fill them and stay as written.
    EXPECT_NE(html.find("Hello Tom,"), std::string::npos) << html;
    EXPECT_NE(html.find("{{project_name}}"), std::string::npos) << html;
    EXPECT_EQ(html.find("{{client_first_name}}"), std::string::npos) << html;
    // The mark left in the mail would mean that the frame went out without its body being put in
    // that place.
    EXPECT_EQ(html.find("__EMAIL_BODY_PLACEHOLDER__"), std::string::npos) << html;
}

// The refusals come before the consents, so that after each refusal the template can still be
// found in the backend.
TEST_F(WorkflowEmailsTest, DeleteAsksWithTheNameAndRestoreNeedsTheRedButton)
{
    made(Json { { "name", "Welcome" }, { "subject", "Welcome, {{client_first_name}}" },
        { "body_html", "<p>Welcome aboard</p>" }, { "trigger_event", "project_created" } });
    made(Json { { "name", "Follow-up" }, { "subject", "Still thinking?" },
        { "body_html", "<p>Any questions?</p>" }, { "trigger_event", "quote_follow_up" } });
    openList();
    // An event that neither tab names goes to the client's, under its raw key.
    ASSERT_TRUE(waitForTile(u"Follow-up"_s));
    // A visible "Follow-up" shows that the list has loaded, so a missing "Welcome" means that it
    // is on the other tab and not that it is still to come.
    EXPECT_EQ(tile(u"Welcome"_s), nullptr);
    showTab(1);
    ASSERT_TRUE(waitForTile(u"Welcome"_s));

    // The question names the template; "Cancel" keeps it.
    auto question = std::make_shared<QString>();
    // The label is picked by the template's name. If the dialog does not name the template, the
    // text stays empty and the wait after the click fails.
    testsupport::whenShown<ConfirmationDialogView>([question](ConfirmationDialogView *dialog) {
        for (auto *label : dialog->findChildren<QLabel *>())
            if (label->text().contains(u"Welcome"_s))
                *question = label->text();
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationCancel"_s), Qt::LeftButton);
    });
    chooseInRow(u"Welcome"_s, kDeleteEntry);
    ASSERT_TRUE(waitUntil([question] { return !question->isEmpty(); }));
    EXPECT_EQ(*question, u"Are you sure? \"Welcome\"?"_s);
    EXPECT_FALSE(storedId("Welcome").isEmpty());
    confirm([this] { chooseInRow(u"Welcome"_s, kDeleteEntry); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Template deleted successfully"_s));
    EXPECT_TRUE(storedId("Welcome").isEmpty());

    // Restoring: "Cancel" and a click beside the dialog leave the templates; "Restore" puts
    // back only the system's.
    auto *more = window->findChild<QWidget *>(u"workflowEmailTemplatesMore"_s);
    // The first round presses the cancel button; the second sends Escape to the dialog, which
    // dismisses it without pressing a button.
    for (const bool byCancel : { true, false }) {
        auto answered = std::make_shared<bool>(false);
        testsupport::whenShown<RestoreDefaultsDialog>([byCancel, answered](
                                                          RestoreDefaultsDialog *dialog) {
            if (byCancel)
                QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"restoreDefaultsCancel"_s),
                    Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            *answered = true;
        });
        chooseInMenu(more, kRestoreEntry);
        ASSERT_TRUE(waitUntil([answered] { return *answered; }));
        // Each round must end with no dialog open, so that the handler of the next one meets a new
        // dialog and not the one just dismissed.
        ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));
        EXPECT_FALSE(storedId("Follow-up").isEmpty()) << byCancel;
    }
    testsupport::whenShown<RestoreDefaultsDialog>([](RestoreDefaultsDialog *dialog) {
        EXPECT_NE(dialog->findChild<QLabel *>(u"restoreDefaultsWarning"_s), nullptr);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"restoreDefaultsConfirm"_s), Qt::LeftButton);
    });
    chooseInMenu(more, kRestoreEntry);
    ASSERT_TRUE(waitForNoticeContaining(u"Templates restored to defaults"_s));
    // Restoring replaces the list: the company's own "Follow-up" is gone, and "Stage update",
    // which this test did not create, is now stored.
    EXPECT_TRUE(storedId("Follow-up").isEmpty());
    EXPECT_FALSE(storedId("Stage update").isEmpty());
}

// Picks the entry at `index` of the dropdown `name` with the mouse.
void pick(QWidget *window, const QString &name, int index)
{
    // The name is the widget's object name, and the index counts rows from 0: 2 on the reply-to
    // mode is the third row, the custom address.
    auto *field = window->findChild<AppDropdownField *>(name);
    field->showPopup();
    QListWidget *rows = field->overlay()->list();
    rows->scrollToItem(rows->item(index));
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(index)).center());
}

// Saves three times: the form stops the first attempt, the backend refuses the second and the
// third goes through. What was typed has to survive both refusals.
TEST_F(WorkflowEmailsTest, ANewTemplateIsSavedOnlyWithASubjectAndAValidCustomReplyTo)
{
    openList();
    QTest::mouseClick(window->findChild<QWidget *>(u"workflowEmailTemplatesAdd"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        auto *form = window->findChild<HtmlTemplateForm *>();
        return form && form->editor()->isVisible();
    }));
    EXPECT_EQ(location(), u"/settings/workflow-email-templates/form"_s);
    // The banner belongs to system templates. The form of a new template contains it too, but
    // hidden, so visibility is checked and not existence.
    EXPECT_FALSE(window->findChild<QWidget *>(u"workflowEmailSystemBanner"_s)->isVisible());
    QTest::keyClicks(
        window->findChild<ui::TextField *>(u"htmlTemplateName"_s)->lineEdit(), u"Install day"_s);
    ASSERT_NO_FATAL_FAILURE(showEventVariables());
    ui::Chip *variable = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // No event has been chosen, yet the stage's variable is offered: a new template starts
        // with the stage change, as the stored trigger_event confirms at the end.
        variable = window->findChild<ui::Chip *>(u"triggerVariable-stage_name"_s);
        return variable && variable->isVisible();
    }));
    QTest::mouseClick(variable, Qt::LeftButton);
    auto *address = window->findChild<ui::TextField *>(u"workflowEmailReplyToAddress"_s);
    EXPECT_FALSE(address->isVisible()) << "the company's default needs no address";
    pick(window, u"workflowEmailReplyToMode"_s, 2);
    ASSERT_TRUE(address->isVisible());
    QTest::keyClicks(address->lineEdit(), u"replies at oak"_s);
    auto *save = window->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->button();
    QTest::mouseClick(save, Qt::LeftButton);
    // A save stopped by the form brings no notice and no change of page to wait for, so the
    // pending events are run once before the error texts are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(
        window->findChild<ui::TextField *>(u"workflowEmailSubject"_s)->errorText(), u"Required"_s);
    EXPECT_EQ(address->errorText(), u"Please enter a valid email"_s);
    EXPECT_TRUE(storedId("Install day").isEmpty()) << "nothing was sent";

    // Blanks pass here and the backend refuses them: the form stays with what was typed.
    QLineEdit *subject = window->findChild<ui::TextField *>(u"workflowEmailSubject"_s)->lineEdit();
    QTest::keyClicks(subject, u"  "_s);
    address->lineEdit()->clear();
    QTest::keyClicks(address->lineEdit(), u"replies@oak.test"_s);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"subject"_s)) << notice().toStdString();
    EXPECT_EQ(location(), u"/settings/workflow-email-templates/form"_s);
    EXPECT_EQ(address->lineEdit()->text(), u"replies@oak.test"_s);

    // The address once valid goes with the custom mode.
    QTest::keyClicks(subject, u"Install day: {{stage_name}}"_s);
    // The button can still be disabled while the refused save is being finished, and a click on a
    // disabled button does nothing.
    ASSERT_TRUE(waitUntil([save] { return save->isEnabled(); }));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([this] { return location() == u"/settings/workflow-email-templates"_s; }));
    ASSERT_TRUE(waitForTile(u"Install day"_s));
    Json saved;
    for (const Json &each : stored())
        if (each.value("name", "") == "Install day")
            saved = each;
    // The two blanks typed for the refused attempt were never removed, so they stand before the
    // later text; neither the form nor the backend trims the subject.
    EXPECT_EQ(saved["subject"], "  Install day: {{stage_name}}") << "sent as typed";
    EXPECT_EQ(saved["trigger_event"], "stage_changed");
    EXPECT_EQ(saved["reply_to_mode"], "custom");
    EXPECT_EQ(saved["reply_to_email"], "replies@oak.test");
    EXPECT_NE(saved["body_html"].get<std::string>().find("{{stage_name}}"), std::string::npos);
}

// The list and a system template's form in each language, wide and narrow, light and dark:
// every text readable and none cut. The pictures go to build/ui-renders.
TEST_F(WorkflowEmailsTest, TheListAndTheFormRenderReadably)
{
    // The defaults are seeded by a direct request, since the empty view and its question are not
    // what is looked at here.
    awaitTask(container.read(apiClientProvider)
                  ->post(u"/workflow-email-templates/seed-defaults"_s, Json::object()));
    // An inactive template of the custom event, so that the list also has a row in that state, and
    // one that is not the system's.
    made(Json { { "name", "Note to a client" }, { "subject", "A note from {{company_name}}" },
        { "body_html", "<p>{{custom_message}}</p><p><a href=\"{{portal_link}}\">Open</a></p>" },
        { "trigger_event", "custom" }, { "is_active", false } });
    const QString system = storedId("Stage update");
    for (const QLocale &locale :
        { kEnglish, QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // Three languages at two widths make six passes, and each calls render three times: for
        // the list, for the top of the form and for its end.
        for (const QSize size : { QSize(1280, 720), QSize(800, 720) }) {
            // Only the language part of the locale's name is kept: pt_BR at 800 pixels gives
            // workflow-emails-pt-800.
            const QString picture = u"workflow-emails-%1-%2"_s.arg(
                locale.name().left(2), QString::number(size.width()));
            openList(locale, size);
            ASSERT_TRUE(waitUntil(
                [this] { return !window->findChildren<WorkflowTemplateTile *>().isEmpty(); }));
            // Whether a label is cut depends on its final size, so the layouts must come to rest
            // before the check and before the picture.
            testsupport::settleLayouts();
            EXPECT_EQ(testsupport::cutLabels(window), QStringList()) << picture.toStdString();
            render(picture);
            open(WorkflowEmailTemplatesScreen::formLocation(system), locale, size);
            ASSERT_TRUE(waitUntil([this] {
                auto *banner = window->findChild<QWidget *>(u"workflowEmailSystemBanner"_s);
                return banner && banner->isVisible();
            }));
            testsupport::settleLayouts();
            EXPECT_EQ(testsupport::cutLabels(window), QStringList()) << picture.toStdString();
            render(picture + u"-form"_s);
            // Its lower part: the reply-to card, and the variables on a narrow page.
            for (auto *scroll : window->findChildren<QScrollArea *>()) {
                // The maximum is known only once the content has been laid out, so this comes
                // after the settling above. The scrolling moves things again, hence another
                // settling before the last check.
                if (scroll->objectName().startsWith(u"htmlTemplate"_s))
                    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            }
            testsupport::settleLayouts();
            EXPECT_EQ(testsupport::cutLabels(window), QStringList()) << picture.toStdString();
            render(picture + u"-form-end"_s);
        }
    }
}

// A list that fails to load is no empty list: the failure shows with its retry, and the add
// button and the page's menu stay.
class WorkflowEmailsScripted : public settingstest::SettingsScreenTest { };

// Runs against scripted replies, because the failure has to come on the first load and then give
// way to a good answer on the retry.
TEST_F(WorkflowEmailsScripted, AFailedListShowsItsRetryAndKeepsTheAddButton)
{
    ASSERT_NO_FATAL_FAILURE(signInScripted());
    // Set before the page is opened, because opening it is what sends the request for the list.
    server.script("GET", u"/api/v1/workflow-email-templates"_s,
        ScriptedReply::json(500, Json { { "message", "The database is down" } }));
    open(u"/settings/workflow-email-templates"_s, kEnglish, QSize(1280, 720));
    QAbstractButton *retry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        retry = window->findChild<QAbstractButton *>(u"errorStateRetry"_s);
        return retry && retry->isVisible();
    }));
    EXPECT_TRUE(window->findChild<QWidget *>(u"workflowEmailTemplatesAdd"_s)->isVisible());
    EXPECT_TRUE(window->findChild<QWidget *>(u"workflowEmailTemplatesMore"_s)->isVisible());
    // Null and not just hidden: the empty view must not have been built at all, as it would tell
    // the user that there are no templates when the load merely failed.
    EXPECT_EQ(window->findChild<QWidget *>(u"workflowEmailTemplatesEmpty"_s), nullptr);

    // The same request gets a good reply from now on. It has to be in place before the retry is
    // clicked, since that click asks for the list again.
    server.script("GET", u"/api/v1/workflow-email-templates"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array({ Json { { "id", "4" }, { "name", "Invoice out" },
                    { "slug", "invoice-out" }, { "subject", "Invoice {{invoice_number}}" },
                    { "body_html", "<p>Hi</p>" }, { "trigger_event", "invoice_sent" },
                    { "is_active", true }, { "is_system", false }, { "sort_order", 2 } } }) } }));
    QTest::mouseClick(retry, Qt::LeftButton);
    // A tile's object name ends in the template's id, so id 4 gives workflowTemplate-4. Finding it
    // proves that the second reply reached the list.
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<WorkflowTemplateTile *>(u"workflowTemplate-4"_s) != nullptr;
    }));
}

} // namespace workflowemailtemplatestest
