/*
 * Drives the project detail page through its widgets and checks both what the page shows and what
 * the backend has stored afterwards. The fixture supplies the shared state: the window, the
 * provider container, the router and the id of a ready-made project. A test typically seeds data
 * with post, opens the page, waits for a named widget, acts on it, and then reads the project back
 * through apiClientProvider. The page loads and rebuilds asynchronously, so results are polled
 * with waitUntil, and widgets are looked up again by object name after a change. Answers to menus
 * and dialogs are arranged with whenShown before the click that opens them.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/features/projects/project_page/billing_preview_items.h"
#include "presentation/features/projects/project_page/project_detail_preferences.h"
#include "presentation/features/projects/project_page/project_detail_screen.h"

#include "project_page_fixture.h"

#include "../../../common/widgets/fields/selector_field_fixture.h"

#include "support/refused_requests.h"
#include "support/shown_child.h"
#include "support/when_shown.h"
#include "support/windows_shown.h"

#include "prefs/preferences.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/segmented_button.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace projectdetailscreentest {

using authtest::Json;

// Adds just an id helper to the fixture; opening pages, finding shown widgets, clicking and
// reading notices come from the base class.
class ProjectDetailScreens : public projectpagetest::ProjectPageTest {
protected:
    /// A stored id as text, whether the backend keeps it as text or as a number.
    static QString idValue(const Json &id)
    {
        // dump writes a text id as "12" with its quotes and a number as 12, so dropping the quotes
        // makes both 12. A null id becomes the word null, which fails a comparison with a real id
        // instead of matching it.
        return QString::fromStdString(id.dump()).remove(u'"');
    }
};

// Walks one window through three widths, 1280, 1700 and 500, and expects 2, 3 and 0 columns. The
// same page object is resized throughout, so this also covers the cards being moved between
// layouts.
TEST_F(ProjectDetailScreens, ShowsTheProjectInColumnsThatFollowTheWidth)
{
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QLabel>(u"projectHeaderTitle"_s); }));
    EXPECT_EQ(shown<QAbstractButton>(u"projectHeaderClient"_s)->text(), u"Ann Lee"_s);
    EXPECT_TRUE(shown<QWidget>(u"projectDimensionsCard"_s));
    // Once the user's settings arrive, centimetres are converted for an imperial user.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        const auto *width = shown<QLabel>(u"dimensionWidthValue"_s);
        // 60 cm divided by 2.54 is 23.622, shown with two decimals. The label may not exist yet or
        // may still read in centimetres, so both its presence and its text are polled.
        return width && width->text() == u"23.62 in"_s;
    }));
    // Checked once the width has its final text, when the dimensions are known to be on the page,
    // so a missing height is not just a card that has yet to load.
    EXPECT_FALSE(shown<QWidget>(u"dimensionHeight"_s));
    // The sidebar takes its share of the window.
    EXPECT_TRUE(testsupport::waitUntil([this] { return columnCount() == 2; }));
    renderSettled(u"project-page-1280"_s);

    window->resize(1700, 900);
    EXPECT_TRUE(testsupport::waitUntil([this] { return columnCount() == 3; }));
    // The project's files and production checklist are built once their places are on screen.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return shown<QWidget>(u"projectFilesTree"_s) && shown<QWidget>(u"projectChecklistEmpty"_s);
    }));
    renderSettled(u"project-page-1700"_s);
    window->resize(500, 900);
    // At 500 pixels no columns are counted at all, so the next check looks for the notes card to
    // prove that the content is still there.
    EXPECT_TRUE(testsupport::waitUntil([this] { return columnCount() == 0; }));
    EXPECT_TRUE(shown<QWidget>(u"projectCard_notes"_s));
    renderSettled(u"project-page-500"_s);
}

TEST_F(ProjectDetailScreens, ReadsInEachLanguage)
{
    for (const char *language : { "pt_BR", "es" }) {
        // The locale is handed over when the page is opened, so the second language needs a new
        // window, and the first one's is destroyed before it is made.
        delete window;
        open(u"/projects/detail/"_s + projectId, QLocale(QString::fromLatin1(language)));
        window->resize(1280, 720);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QLabel>(u"projectHeaderTitle"_s); }));
        renderSettled(u"project-page-1280-"_s + QString::fromLatin1(language));
    }
}

TEST_F(ProjectDetailScreens, ANoteAddedFromTheTimelineShowsInIt)
{
    openProject(projectId);
    TabbedSectionCard *tabs = nullptr;
    // The lambda stores the widget it finds and returns it, so waiting and fetching are one step.
    // The pointer may be used only after the assertion has passed; the same pattern recurs in the
    // tests below.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (tabs = shown<TabbedSectionCard>(u"projectProgressTabs"_s)); }));
    // The add button belongs to the timeline, so its tab has to be selected before the click can
    // reach it.
    tabs->select(1);
    click(u"timelineAddNote"_s);
    ui::TextArea *field = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (field = shown<ui::TextArea>(u"addNoteField"_s)); }));
    auto *add = shown<QAbstractButton>(u"addNoteAdd"_s);
    // Three spaces make the field non-empty, yet the button must stay disabled: blank text does
    // not count as a note.
    QTest::keyClicks(field->textEdit(), u"   "_s);
    EXPECT_FALSE(add->isEnabled());
    // The keys are added to the spaces already typed, so the field holds three spaces, the
    // sentence and two more spaces. The timeline is expected to show the sentence trimmed at both
    // ends.
    QTest::keyClicks(field->textEdit(), u"Client wants oak  "_s);
    click(u"addNoteAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *description = shown<QLabel>(u"timelineDescription"_s);
        return description && description->text() == u"Client wants oak"_s;
    }));
    EXPECT_EQ(shown<QLabel>(u"timelineTitle"_s)->text(), u"Note added"_s);
}

// Follows a stage change from the menu through its confirmation to the stored project, starting
// from a project at 0%.
TEST_F(ProjectDetailScreens, TheIndicatorMovesTheProjectToTheChosenStage)
{
    openProject(projectId);
    QLabel *percent = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (percent = shown<QLabel>(u"stagePercent"_s)); }));
    EXPECT_EQ(percent->text(), u"0%"_s);
    // The answers to the menu and to the confirmation are both arranged before the menu is opened,
    // because the click may not return until the menu has closed.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            // Disabled entries and entries without data cannot be a destination. The loop stops at
            // the first one left, so the test does not depend on the names of the stages.
            if (action->isEnabled() && !action->data().toString().isEmpty()) {
                menu->setActiveAction(action);
                break;
            }
        }
        // Return triggers whichever action was made active above, as a keyboard user would.
        QTest::keyClick(menu, Qt::Key_Return);
    });
    testsupport::clickWhenShown(window, u"moveStageConfirm"_s);
    click(u"stageMoveMenu"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // Looked up afresh instead of through percent, since the page may have replaced that label
        // when it redrew the stage.
        const auto *chip = shown<QLabel>(u"stagePercent"_s);
        return chip && chip->text() != u"0%"_s;
    }));
    const Json project = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/projects/"_s + projectId))
                             .data["data"];
    // The target was simply the first one available, so the test can say only that the project has
    // left its starting stage.
    EXPECT_NE(project["stage"], "lead");
}

// Covers the two kinds of notes in turn, then a save that fails. The order matters: the internal
// notes are written while the other notes have text, and the failure needs saved text to add to.
TEST_F(ProjectDetailScreens, NotesAreEditedOneKindAtATimeAndAFailedSaveKeepsTheText)
{
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectNotesPrompt"_s); }));
    // With no notes there is nothing to copy, so the prompt stands without the copy button.
    EXPECT_FALSE(shown<QWidget>(u"projectNotesCopy"_s));
    click(u"projectNotesEdit"_s);
    ui::TextArea *field = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (field = shown<ui::TextArea>(u"projectNotesField"_s)); }));
    QTest::keyClicks(field->textEdit(), u"  Oak doors, soft close  "_s);
    click(u"projectNotesSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *text = shown<QLabel>(u"projectNotesText"_s);
        return text && text->text().contains(u"Oak doors, soft close"_s);
    }));
    // Fetches the project anew at each call, so an expectation sees what the backend holds at that
    // moment and not what the page believes.
    const auto stored = [this] {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/projects/"_s + projectId))
            .data["data"];
    };
    // Two spaces were typed before and after the text; the stored value must have lost them.
    EXPECT_EQ(stored()["description"], "Oak doors, soft close");

    // The internal notes are empty even though the notes are not.
    auto *mode = shown<ui::SegmentedButton>(u"projectNotesMode"_s);
    ASSERT_TRUE(mode);
    // No segment is clicked here, so the selection is set and its signal is then emitted by hand.
    // Without the signal the test would rely on setSelected to tell the page about the switch.
    mode->setSelected({ 1 });
    emit mode->selectionChanged({ 1 });
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectNotesPrompt"_s); }));
    click(u"projectNotesEdit"_s);
    // field is fetched again because the editor opened for the first kind may be gone by now.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (field = shown<ui::TextArea>(u"projectNotesField"_s)); }));
    QTest::keyClicks(field->textEdit(), u"Gate code 1234"_s);
    click(u"projectNotesSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *text = shown<QLabel>(u"projectNotesText"_s);
        return text && text->text().contains(u"Gate code 1234"_s);
    }));
    EXPECT_EQ(stored()["internal_notes"], "Gate code 1234");
    // Saving the internal notes must leave the other text as it was, so both fields are read back.
    EXPECT_EQ(stored()["description"], "Oak doors, soft close");

    // Deleting the project behind the page's back makes the next save fail while the page still
    // shows the loaded project and its editor.
    testsupport::awaitTask(
        container.read(apiClientProvider)->deleteRequest(u"/projects/"_s + projectId));
    click(u"projectNotesEdit"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (field = shown<ui::TextArea>(u"projectNotesField"_s)); }));
    QTest::keyClicks(field->textEdit(), u" and alarm"_s);
    click(u"projectNotesSave"_s);
    // Any message will do: the test requires that the user is told, not a particular wording.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    // The save button may be disabled while the request runs. Its return shows that the editor is
    // still open and the save can be tried again.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *save = shown<QAbstractButton>(u"projectNotesSave"_s);
        return save && save->isEnabled();
    }));
    // The editor opened with the saved text and the typed keys went to its end, so "Gate code
    // 1234" became "Gate code 1234 and alarm". The failed save must not reset it to the stored
    // text.
    EXPECT_EQ(field->text(), u"Gate code 1234 and alarm"_s);
}

// Generates a code, replaces it by hand, then changes the priority, all from the header, and
// checks the stored project once at the end.
TEST_F(ProjectDetailScreens, TheHeaderGeneratesAndEditsTheCodeAndChangesThePriority)
{
    openProject(projectId);
    click(u"projectHeaderGenerateCode"_s);
    QAbstractButton *code = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (code = shown<QAbstractButton>(u"projectHeaderCode"_s)); }));
    EXPECT_EQ(notice(), u"Project code generated"_s);
    // The generated code is not predictable, so it is kept to check that the editor starts from
    // the very text on the button.
    const QString generated = code->text();

    click(u"projectHeaderCode"_s);
    ui::TextField *field = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (field = shown<ui::TextField>(u"projectCodeField"_s)); }));
    EXPECT_EQ(field->text(), generated);
    // Selecting everything first makes the typed keys replace the old code instead of being added
    // to it.
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), u"   "_s);
    click(u"projectCodeSave"_s);
    EXPECT_TRUE(shown<QWidget>(u"projectCodeField"_s)) << "a blank code cannot be saved";
    field->lineEdit()->selectAll();
    // 25 characters are typed and 20 remain: "KIT-0001-" takes 9, which leaves room for the 11
    // letters A to K. The field itself cuts the rest, before anything is saved.
    QTest::keyClicks(field->lineEdit(), u"KIT-0001-ABCDEFGHIJKLMNOP"_s);
    EXPECT_EQ(field->lineEdit()->text(), u"KIT-0001-ABCDEFGHIJK"_s);
    click(u"projectCodeSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *pill = shown<QAbstractButton>(u"projectHeaderCode"_s);
        return pill && pill->text() == u"KIT-0001-ABCDEFGHIJK"_s;
    }));

    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            // The priority travels as a number in the action's data, so the entry is found without
            // depending on its translated text or its position.
            if (action->data().toInt() == int(ProjectPriority::Urgent))
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    click(u"projectHeaderPriority"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *chip = shown<QAbstractButton>(u"projectHeaderPriority"_s);
        return chip && chip->text() == u"Urgent"_s;
    }));
    // Read after both edits, so it also shows that changing the priority did not undo the code
    // saved just before.
    const Json stored = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/projects/"_s + projectId))
                            .data["data"];
    EXPECT_EQ(stored["priority"], "urgent");
    EXPECT_EQ(stored["code"], "KIT-0001-ABCDEFGHIJK");
}

// Goes through the billing card in three states: no documents, an invoice partly paid, and the
// same figures hidden.
TEST_F(ProjectDetailScreens, TheBillingTreeTotalsPaymentsAndOffersTheMissingSteps)
{
    openProject(projectId, 1280, 1400);
    QAbstractButton *slot = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (slot = shown<QAbstractButton>(u"billingSlot"_s)); }));
    // A project without billing documents is offered a quote as its first step, and there are no
    // totals to show yet.
    EXPECT_TRUE(slot->text().startsWith(u"Create quote"_s)) << slot->text().toStdString();
    EXPECT_FALSE(shown<QWidget>(u"billingTotals"_s));
    click(u"billingSlot"_s);
    // The project travels in the query of the address, so the quote form can know which project it
    // was opened for.
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return location() == u"/quotes/create?projectId="_s + projectId; }));

    const QString invoice = idText(post(u"/invoices"_s,
        Json {
            { "project_id", projectId.toStdString() }, { "total", 1000 }, { "status", "sent" } }));
    // The payment names both the project and the invoice. It covers 300 of the 1000, so the
    // invoice is left partly paid.
    post(u"/payments"_s,
        Json { { "project_id", projectId.toStdString() }, { "invoice_id", invoice.toStdString() },
            { "amount", 300 }, { "status", "completed" }, { "payment_method", "cash" },
            { "payment_date", "2026-03-01" } });
    // The invoice and payment were posted straight to the backend, without the open page taking
    // part, so the page is opened again to load them.
    delete window;
    openProject(projectId, 1280, 1400);
    QLabel *paid = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return (paid = shown<QLabel>(u"billingPaid"_s)); }));
    EXPECT_EQ(paid->text(), u"$300.00"_s);
    EXPECT_TRUE(shown<QWidget>(u"billingRow_invoice:"_s + invoice));
    // 1000 less the 300 paid leaves 700 owing, so a slot for a further payment is still offered
    // for this invoice.
    EXPECT_TRUE(shown<QWidget>(u"billingRow_slot:payment:"_s + invoice));
    renderSettled(u"project-page-billing"_s);

    // Hidden amounts reach the card at once: no figure is left readable.
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *hidden = shown<QLabel>(u"billingPaid"_s);
        return hidden && hidden->text() == u"***"_s;
    }));
    EXPECT_EQ(shown<QLabel>(u"billingBalance"_s)->text(), u"***"_s);
    const auto *row = shown<QWidget>(u"billingRow_invoice:"_s + invoice);
    ASSERT_NE(row, nullptr);
    // The document item keeps its amount in its look and not in a label that shown could find, so
    // the item is fetched from the row and asked directly.
    const auto *document = row->findChild<BillingDocumentItem *>(u"billingDocument"_s);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->look().amount, u"***"_s);
    // The accessible name is what a screen reader speaks, so an amount left there would still give
    // the hidden figure away.
    EXPECT_FALSE(document->accessibleName().contains(u"$"_s))
        << document->accessibleName().toStdString();
}

// The bill-to once went out with the project's other values, the deadline among them as empty
// text, and the backend forgot the deadline.
TEST_F(ProjectDetailScreens, ChangingTheBillToKeepsTheDeadline)
{
    const QString account = idText(post(u"/accounts"_s, Json { { "name", "Acme Builders" } }));
    // The client and the project both carry the account, so the page has an account to offer in
    // place of the client for the bill-to.
    const QString client = idText(post(
        u"/clients"_s, Json { { "name", "Bo Reyes" }, { "account_id", account.toStdString() } }));
    const QString project = idText(post(u"/projects"_s,
        Json { { "title", "Reyes kitchen" }, { "client_id", client.toStdString() },
            { "account_id", account.toStdString() }, { "account_name", "Acme Builders" },
            { "deadline", "2026-05-20" }, { "priority", "high" } }));
    openProject(project);
    click(u"projectBillToAccount"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"Bill to changed"_s; }))
        << notice().toStdString();
    // The page's notice says only that the change was accepted, so the stored project is read to
    // see what else the request may have touched.
    const Json stored
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/projects/"_s + project))
              .data["data"];
    EXPECT_EQ(stored["bill_to_type"], "account");
    EXPECT_EQ(idValue(stored["bill_to_account_id"]), account);
    // Just the start is compared, because the backend may return the date with a time after it.
    // The type is checked first, since get would throw on a null deadline.
    EXPECT_TRUE(stored["deadline"].is_string()
        && QString::fromStdString(stored["deadline"].get<std::string>())
               .startsWith(u"2026-05-20"_s))
        << stored["deadline"].dump();
    EXPECT_EQ(stored["priority"], "high");
    EXPECT_EQ(idValue(stored["client_id"]), client);
}

// Repeats one round trip for three kinds of document: choose the kind in the menu, check the
// address of its list, and come back to the project.
TEST_F(ProjectDetailScreens, SeeAllOpensTheProjectsListOfEachKind)
{
    openProject(projectId, 1280, 1400);
    for (const QString &kind : { u"quotes"_s, u"orders"_s, u"invoices"_s }) {
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"billingSeeAll"_s); }));
        bool chosen = false;
        // chosen is captured by reference and lives for one pass of the loop, so the menu has to
        // be answered within that pass. kind is copied.
        testsupport::whenShown<ui::PopupMenu>([kind, &chosen](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == kind)
                    menu->setActiveAction(action);
            chosen = true;
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(u"billingSeeAll"_s);
        // A menu that closed unanswered would leave its wait to answer the next one.
        ASSERT_TRUE(chosen) << "the menu closed before " << kind.toStdString() << " was chosen";
        // The client's id is not known to the test, so the address is checked in two halves: up to
        // the name of that parameter here, and the client name and project title at the end.
        const QString expected = u"/"_s + kind + u"?projectId="_s + projectId + u"&clientId="_s;
        EXPECT_TRUE(testsupport::waitUntil([&] { return location().startsWith(expected); }))
            << location().toStdString();
        EXPECT_TRUE(location().endsWith(u"&clientName=Ann Lee&projectTitle=Smith kitchen"_s))
            << location().toStdString();
        appRouter->pop();
        // Coming back makes the page load again, and the next pass needs the menu button of the
        // reloaded page, not one about to be replaced.
        waitForReload(projectId);
    }
}

// Follows the paid total from nothing to 1,000.00 and, after a refund of 400.00, to 600.00,
// checking the card against the stored records.
TEST_F(ProjectDetailScreens, APaymentRecordedFromTheSlotAndPartlyRefundedMovesThePaidTotal)
{
    // The sheet can propose a method only if the company has an active one, so it is created
    // before the page is opened.
    post(u"/payment-methods"_s, Json { { "name", "Cash" }, { "is_active", true } });
    const QString invoice = idText(post(u"/invoices"_s,
        Json {
            { "project_id", projectId.toStdString() }, { "total", 1000 }, { "status", "sent" } }));
    openProject(projectId, 1280, 1400);
    QWidget *slotRow = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (slotRow = shown<QWidget>(u"billingRow_slot:payment:"_s + invoice)); }));
    // The name billingSlot is not tied to one document, so the button is searched for inside the
    // row of this invoice.
    auto *slot = slotRow->findChild<QAbstractButton *>(u"billingSlot"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return slot->isEnabled(); }));
    QTest::mouseClick(slot, Qt::LeftButton);

    // The sheet proposes what the invoice still owes and the company's first method.
    ui::TextField *amount = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (amount = shown<ui::TextField>(u"recordPaymentAmount"_s)); }));
    EXPECT_EQ(amount->text(), u"1,000.00"_s);
    auto *method = shown<PaymentMethodSelectorField>(u"recordPaymentMethod"_s);
    // The methods arrive on their own time. Submitting before one is filled in would send the form
    // without a payment method.
    ASSERT_TRUE(testsupport::waitUntil([&] { return method->value().has_value(); }));
    click(u"recordPaymentSubmit"_s);
    QLabel *paid = nullptr;
    // The card is redrawn when the payment arrives, so the label is looked up at each poll and may
    // be absent for a moment.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        paid = shown<QLabel>(u"billingPaid"_s);
        return paid && paid->text() == u"$1,000.00"_s;
    }));
    EXPECT_FALSE(shown<QWidget>(u"recordProjectPaymentSheet"_s));
    const Json payments = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/payments?project_id="_s + projectId))
                              .data["data"];
    // Exactly one record shows that a single submit booked a single payment.
    ASSERT_EQ(payments.size(), 1u);
    const QString payment = idText(payments[0]);
    EXPECT_EQ(payments[0]["invoice_id"], invoice.toStdString());
    EXPECT_EQ(payments[0]["status"], "completed");

    click(u"paymentPreviewRow_"_s + payment);
    click(u"paymentRefund"_s);
    ui::TextField *refund = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (refund = shown<ui::TextField>(u"refundAmountField"_s)); }));
    // setText replaces whatever amount the field proposes, where typed keys would have been added
    // to it.
    refund->lineEdit()->setText(u"400.00"_s);
    click(u"refundConfirm"_s);
    // 1,000.00 paid less 400.00 refunded leaves 600.00.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        paid = shown<QLabel>(u"billingPaid"_s);
        return paid && paid->text() == u"$600.00"_s;
    }));
    EXPECT_FALSE(shown<QWidget>(u"paymentDetailSheet"_s));
    // The total kept on the invoice must follow the refund as well, not just the figure on the
    // card.
    EXPECT_EQ(
        testsupport::awaitTask(container.read(apiClientProvider)->get(u"/invoices/"_s + invoice))
            .data["data"]["total_paid"],
        600.0);
    QLabel *pill = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *row = shown<QWidget>(u"paymentPreviewRow_"_s + payment);
        // The pill is searched for within this payment's row, and a row that is missing while the
        // list is rebuilt counts as not ready yet.
        pill = row ? row->findChild<QLabel *>(u"paymentStatusPill"_s) : nullptr;
        return pill && pill->text() == u"Partially Refunded"_s;
    }));
    renderSettled(u"project-page-billing-payment"_s);
}

TEST_F(ProjectDetailScreens, AStageRequirementIsShownWithItsShortcutAndCanBeOverridden)
{
    // The stage demands an accepted quote, and the project created in it below has none, so the
    // page has an unmet requirement to warn about.
    const QString stage = idText(post(u"/kanban-stages"_s,
        Json { { "name", "Survey" }, { "slug", "survey" }, { "sort_order", 50 },
            { "requirements",
                Json::array({ { { "type", "quote_accepted" }, { "key", "quote" },
                    { "label", "An accepted quote" }, { "action", "create_order" } } }) } }));
    const QString project = idText(post(u"/projects"_s,
        Json { { "title", "Survey job" }, { "kanban_stage_id", stage.toStdString() } }));
    // The recorder has to exist before the page opens, otherwise a stray window shown during the
    // first build would go unnoticed.
    const testsupport::WindowsShown windows;
    openProject(project, 1280, 1400);
    QLabel *text = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (text = shown<QLabel>(u"stageWarningText"_s)); }));
    // The warning joins the stage's name and the requirement's label, "Survey" and "An accepted
    // quote".
    EXPECT_EQ(text->text(), u"Survey: An accepted quote"_s);
    // The page fetches its project again once shown; the banner is drawn anew then.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !container.read(projectDetailsBundleProvider(project)).isLoading(); }));
    // Drawn anew in its place in the page, never as a window of its own.
    EXPECT_EQ(windows.names(), QStringList { u"QWidget"_s }) << "only the test's window";
    // The shortcut here is create_order, and an order is made from a quote. With no quotes the
    // user gets a notice.
    click(u"stageWarningAction"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"No quotes yet"_s; }))
        << notice().toStdString();

    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"completed"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    click(u"stageWarningMenu"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"stageWarningOverridden"_s); }));
    EXPECT_TRUE(shown<QLabel>(u"stageWarningText"_s)->text().endsWith(u"Marked as completed"_s));
    // Once the requirement is marked as completed nothing is left to do, so the warning stays but
    // its shortcut goes.
    EXPECT_FALSE(shown<QWidget>(u"stageWarningAction"_s));
}

// A schedule shortcut of a stage requirement books the activity it names for the project.
TEST_F(ProjectDetailScreens, AScheduleShortcutOpensTheBookingOfItsActivity)
{
    const QString stage = idText(post(u"/kanban-stages"_s,
        Json { { "name", "Shop" }, { "slug", "shop" }, { "sort_order", 50 },
            { "requirements",
                Json::array({ { { "type", "activity" }, { "activity_type", "fabrication" },
                    { "label", "Fabrication booked" },
                    { "action", "schedule_fabrication" } } }) } }));
    const QString project = idText(post(u"/projects"_s,
        Json { { "title", "Shop job" }, { "kanban_stage_id", stage.toStdString() } }));
    openProject(project, 1280, 1400);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"stageWarningAction"_s); }));
    // The banner is drawn again when the second load ends, so the test waits for that before it
    // touches the button.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !container.read(projectDetailsBundleProvider(project)).isLoading(); }));
    EXPECT_TRUE(shown<QAbstractButton>(u"stageWarningAction"_s)->isEnabled());
    // Stays empty until the dialog has appeared, which lets the wait below tell an opened dialog
    // from a click that did nothing.
    std::optional<ActivityDraft> opened;
    testsupport::whenShown<CreateActivityDialog>([&opened](CreateActivityDialog *dialog) {
        // The draft is copied out while the dialog is alive, and the dialog is then rejected so
        // that nothing is booked.
        opened = dialog->draft();
        dialog->reject();
    });
    click(u"stageWarningAction"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return opened.has_value(); }));
    EXPECT_EQ(opened->typeKey, u"fabrication"_s);
    EXPECT_EQ(opened->projectId, std::optional(project));
}

// A project without a client offers to link one; once it has one, the header offers to change
// it, and a business account chosen then takes the client's place.
// An installer, who may neither edit projects nor see the company's clients, is offered no
// client to change on his job's project.
TEST_F(ProjectDetailScreens, TheHeaderOffersNoClientChangeToWhoMayNotMakeIt)
{
    const QString company = container.read(authProvider).user->company->id;
    const Json member = post(u"/companies/"_s + company + u"/team/create-with-user"_s,
        Json { { "name", "Ivo" }, { "email", "ivo@shop.com" }, { "password", "ivo-secret-1" },
            { "role", "fabricator" }, { "facility_ids", Json::array() } });
    // The answer may carry the new user's id at the top or inside a user object. The reference
    // points into member, which must outlive it.
    const Json &id = member.contains("user_id") ? member["user_id"] : member["user"]["id"];
    // The job ties the new member to the project. It is created before the login below, while the
    // session may still assign work to others.
    post(u"/activities"_s,
        Json { { "type", "install" }, { "project_id", projectId.toStdString() },
            { "scheduled_date", "2027-01-06" }, { "assigned_to", id },
            { "force_schedule", true } });
    const auto notifier = container.notifier(authProvider);
    // From here on the same container acts for the installer, so the page opened next is built
    // with his rights.
    ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"ivo@shop.com"_s, u"ivo-secret-1"_s)));
    openProject(projectId);
    // The header has to be there first, because missing buttons on a page not yet built would
    // prove nothing.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return window->findChild<QWidget *>(u"projectHeaderCard"_s) != nullptr; }));
    testsupport::settleLayouts();
    EXPECT_NE(window->findChild<QWidget *>(u"projectHeaderCard"_s), nullptr);
    // Searched with findChild and not shown, so a button that exists but is merely hidden fails
    // the test too.
    EXPECT_EQ(window->findChild<QWidget *>(u"projectHeaderChangeClient"_s), nullptr);
    EXPECT_EQ(window->findChild<QWidget *>(u"projectHeaderLinkClient"_s), nullptr);
}

TEST_F(ProjectDetailScreens, TheHeaderLinksAClientAndChangesItForAnAccount)
{
    const QString project = idText(post(u"/projects"_s, Json { { "title", "Loose job" } }));
    const QString account = idText(post(u"/accounts"_s, Json { { "name", "Acme Builders" } }));
    // An assertion that fails in here leaves only the lambda, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto pick = [this](const QString &name) {
        ClientSelectorField *selector = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return (selector = shown<ClientSelectorField>(u"projectClientSelector"_s)) != nullptr;
        }));
        QTest::mouseClick(selector->field(), Qt::LeftButton, {}, QPoint(60, 28));
        SearchableBottomSheet *sheet = selector->field()->sheet();
        ASSERT_NE(sheet, nullptr);
        // The rows arrive after the sheet has opened, so the wanted name is awaited before its row
        // is clicked; a failure lists the rows that did come.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return selectorfieldtest::sheetRows(sheet).contains(name);
        })) << selectorfieldtest::sheetRows(sheet).join(u", "_s).toStdString();
        ASSERT_TRUE(selectorfieldtest::clickSheetRow(sheet, name));
    };
    const auto stored = [this, &project] {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/projects/"_s + project))
            .data["data"];
    };
    openProject(project);
    click(u"projectHeaderLinkClient"_s);
    ASSERT_NO_FATAL_FAILURE(pick(u"Ann Lee"_s));
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return notice() == u"Changes saved successfully!"_s; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"projectHeaderChangeClient"_s) != nullptr; }));
    EXPECT_FALSE(stored()["client_id"].is_null());

    // Saving the client makes the page load again. Without this wait the click could land on a
    // button that the reload is about to replace.
    ASSERT_NO_FATAL_FAILURE(waitForReload(project));
    click(u"projectHeaderChangeClient"_s);
    ASSERT_NO_FATAL_FAILURE(pick(u"Acme Builders"_s));
    // Polls the backend itself, since the account takes the client's place there once the save has
    // gone through. The account id is compared only after that.
    ASSERT_TRUE(testsupport::waitUntil([&] { return stored()["client_id"].is_null(); }));
    EXPECT_EQ(idValue(stored()["account_id"]), account);
}

TEST_F(ProjectDetailScreens, AMissingProjectOffersAWayBack)
{
    // The id is assumed to match no project in the backend, which leads to the not-found state and
    // not to the load error tested below.
    openProject(u"987654"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectNotFound"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"projectDetailMenu"_s));
    click(u"emptyStateAction"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects"_s; }));
}

// A refused read of the project is its failure in the user's words with a retry, never an empty
// page; the retry reads it again and the page takes the failure's place.
TEST_F(ProjectDetailScreens, ARefusedReadOffersARetryThatOpensThePage)
{
    // Refuses just the page's own bundle read and lets other requests through. Matching the end of
    // the path keeps the test independent of what comes before it. The pointer is shared with the
    // client, so the test can still switch the refusal off later.
    const auto refused = std::make_shared<testsupport::RefusedRequests>(
        [path = u"/projects/"_s + projectId](const http::RequestOptions &options) {
            return options.method == u"GET"_s && options.path.endsWith(path + u"/details-bundle"_s);
        });
    refused->body = Json { { "message", "Servidor em manutenção" } };
    // Added before the page opens, because the very first read is the one that has to fail.
    container.read(httpClientProvider)->addInterceptor(refused);
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectLoadError"_s); }));
    EXPECT_TRUE(testsupport::showsLabel(
        *shown<QWidget>(u"projectLoadError"_s), u"Servidor em manutenção"_s));
    EXPECT_FALSE(shown<QWidget>(u"projectDetailMenu"_s));
    // A refused read says nothing about whether the project exists, so the page must not claim
    // that it was not found.
    EXPECT_FALSE(shown<QWidget>(u"projectNotFound"_s));

    refused->refusing = false;
    // Requests are counted even when they are let through, so a higher count after the click
    // proves that the retry asked the backend again.
    const int asked = refused->asked;
    click(u"errorStateRetry"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QLabel>(u"projectHeaderTitle"_s); }));
    EXPECT_GT(refused->asked, asked);
    EXPECT_FALSE(shown<QWidget>(u"projectLoadError"_s));
}

TEST_F(ProjectDetailScreens, CardsHiddenInTheDialogLeaveThePageAndStayHidden)
{
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectCard_notes"_s); }));
    chooseInMenu(u"customize_cards"_s);
    QListWidget *list = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (list = shown<QListWidget>(u"customizeCardsList"_s)); }));
    // Every card, CompanyCam's as well: the stand-in's companies have that integration.
    ASSERT_EQ(list->count(), 11);
    // The notes card is the second entry, and the preference checked below confirms that this was
    // the entry hidden.
    QListWidgetItem *notes = list->item(1);
    const QRect box = list->visualItemRect(notes);
    // The click has to land on the check box, not on the text beside it. With a left edge of 0 and
    // an indicator 16 pixels wide, x is 0 + 8 + 4 = 12, and y is the middle of the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
        QPoint(box.left() + list->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 4,
            box.center().y()));
    EXPECT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"projectCard_notes"_s); }));
    EXPECT_EQ(preferences().getString(kProjectDetailHiddenCardsKey.toString()), u"notes"_s);
    click(u"customizeCardsReset"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectCard_notes"_s); }));
    // Resetting removes the preference altogether instead of storing an empty list.
    EXPECT_FALSE(preferences().contains(kProjectDetailHiddenCardsKey.toString()));
}

// A company without the CompanyCam integration has no CompanyCam card, on the page or among
// the cards to choose.
TEST_F(ProjectDetailScreens, TheCompanyCamCardStandsOnlyWithThatIntegration)
{
    const AuthState session = container.read(authProvider);
    ASSERT_TRUE(session.user && session.user->company);
    AuthCompany company = *session.user->company;
    // The integration has to be there to begin with, otherwise clearing the list below would
    // change nothing and the test would prove nothing.
    ASSERT_TRUE(company.isIntegrationAvailable(u"companycam"_s));
    company.availableIntegrations.clear();
    // The session itself is left alone: a changed copy of the company is put in its place, before
    // the page opens and reads it.
    container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectCard_notes"_s); }));
    // The notes card is already on the page by now, so the missing card is not simply one that has
    // yet to be built.
    EXPECT_FALSE(shown<QWidget>(u"projectCard_companyCam"_s));
    chooseInMenu(u"customize_cards"_s);
    QListWidget *list = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (list = shown<QListWidget>(u"customizeCardsList"_s)); }));
    // One fewer than the 11 entries offered with the integration; the names are checked as well,
    // to be sure which one is gone.
    EXPECT_EQ(list->count(), 10);
    for (int row = 0; row < list->count(); ++row)
        EXPECT_NE(list->item(row)->text(), u"CompanyCam"_s);
}

TEST_F(ProjectDetailScreens, DeletingFromTheMenuArchivesTheProjectAndLeaves)
{
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"projectDetailMenu"_s); }));
    // The confirmation is answered by this handler, so it must be in place before the menu entry
    // that opens the dialog is chosen.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    chooseInMenu(u"delete"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects"_s; }));
    // The notice is read after the page has been left, so the message must survive the move to the
    // projects list.
    EXPECT_EQ(notice(), u"Project deleted!"_s);
}

} // namespace projectdetailscreentest
