/*
 * Drives the quote form, its area picker and its export dialogs in real shown windows, with
 * simulated clicks and key presses, and checks the widgets, the editor state and the drafts that
 * reach the source. A typical test scripts the source's answers, opens the form, waits for its
 * first line, edits fields by object name, presses Save and waits for a draft to be recorded. The
 * provider container, the scripted source and the window are shared through the fixture, so
 * overrides and scripts must be in place before the form opens. Dialogs are answered by handlers
 * registered with whenShown ahead of the click that opens them. The last tests need no form: they
 * check the add-ons card, the catalogue hint's address and the area sheet by themselves.
 */
#include "../../../../core/providers/scratch_container.h"
#include "../../../common/projects/crm_state_fixture.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/localization_scope.h"
#include "presentation/common/clients/bill_to_selector_field.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quotes/pdf/compact_pdf_export_dialog.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/loading_overlay.h"
#include "presentation/features/quotes/quote_form/area_picker_sheet.h"
#include "presentation/features/quotes/quote_form/catalog_quote_hint.h"
#include "presentation/features/quotes/quote_form/installment_edit_dialog.h"
#include "presentation/features/quotes/quote_form/optional_item_draft.h"
#include "presentation/features/quotes/quote_form/quote_form_screen.h"
#include "presentation/features/quotes/quote_form/quote_number_circle.h"
#include "presentation/features/quotes/quote_form/quote_optional_items_card.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/dropdown.h"
#include "ui/list_tile.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteformscreentest {

using crmstatetest::answer;

// Builds a fresh project on each call, so a test may give its client an account without touching
// what other tests see. The nested client's id repeats the "c1" passed above it, which is the
// client id the saved draft is later checked for.
Project projectWithClient()
{
    Project project = crmstatetest::project(u"p1"_s, u"c1"_s);
    Client client;
    client.id = u"c1"_s;
    client.name = u"Ann"_s;
    project.client = client;
    return project;
}

// Holds one form window per test over the container and source inherited from the CRM fixture. The
// helpers find widgets by object name, so renaming a widget in the form breaks these tests at run
// time and not when they compile.
class QuoteFormScreenTest : public crmstatetest::CrmStateTest {
protected:
    // The formatter's mode is static and outlives a test. It is set here and again on the way out,
    // so a value changed during one test does not carry over into the next.
    QuoteFormScreenTest() { CurrencyInputFormatter::wholeUnitMode = true; }
    ~QuoteFormScreenTest() override
    {
        // The window goes first, while the container its screen was built with still exists:
        // members of the base fixture are destroyed only after this body. Tests that closed their
        // window themselves leave null here, and deleting null does nothing.
        delete window;
        CurrencyInputFormatter::wholeUnitMode = true;
    }

    // Shows the form in a window of its own and returns the screen, which the window owns. An
    // earlier window is not deleted here, only its pointer overwritten, so a test that opens twice
    // must first delete the window and set it to null.
    QuoteFormScreen *open(std::optional<QString> projectId, std::optional<Quote> quote = {})
    {
        window = new QWidget;
        window->resize(1280, 720);
        // The expected texts and money formats are English, so the locale is fixed here and does
        // not depend on the machine running the tests.
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *screen = new QuoteFormScreen(container, std::move(projectId), std::move(quote));
        auto *layout = new QVBoxLayout(window);
        // Adding the screen to the window's layout makes it a child of the window. Deleting the
        // window therefore deletes the screen too, and pointers to it or its fields must not be
        // used afterwards.
        layout->addWidget(screen);
        window->show();
        // Clicks and isVisible() checks need a window that is really on screen. An ASSERT cannot
        // stand here because it returns without a value, so a failure is recorded and the screen
        // is still returned.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return screen;
    }

    // Searches the whole widget tree and gives null when no child has both this name and this
    // type. Tests use the null to prove that a widget is absent; for rows built later, wait for
    // them before dereferencing the result.
    template <typename T> T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    // The amount a price row of the totals shows.
    QString priceOf(const QString &row) const
    {
        // The label name is shared between price rows, so the row is found first and the label
        // only inside it. A search from the window could return another row's amount.
        return find<QWidget>(row)->findChild<QLabel *>(u"priceValue"_s)->text();
    }

    // Types as a user would, replacing what the field holds: the selection is overwritten by the
    // first key. An empty text sends no key and so leaves the old value in place, which is why
    // clearing a field takes a Backspace instead.
    void type(const QString &field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The form for a new quote of Ann's project "p1", once its first line shows (null when it
    // never does); creating the quote answers `created`.
    QuoteFormScreen *openNewQuote(const crmstatetest::Step &created)
    {
        // The answers are scripted before the form opens, because it asks for the project while it
        // is opening. The project and the client answer carry the same "c1", so both sources agree
        // on who the quote is for.
        source->script("getProject", { answer(projectWithClient()) });
        source->script("getClient", { answer(projectWithClient().client.value()) });
        source->script("createQuote", { created });
        QuoteFormScreen *screen = open(u"p1"_s);
        // The line rows appear only after the project's defaults have arrived, so the first name
        // field is the sign that typing can begin. Callers assert on the result, as a null screen
        // means the form never became ready.
        return testsupport::waitUntil([&] { return find<QWidget>(u"quoteLineName0"_s); }) ? screen
                                                                                          : nullptr;
    }

    // The stored quote in this answer carries nothing but its id. Amounts and terms must therefore
    // be checked on the draft that was sent, not on what comes back.
    static crmstatetest::Step createdAs(const QString &id)
    {
        Quote saved;
        saved.id = id;
        return answer(saved);
    }

    // Null until open() runs, and owned by the fixture. Tests that delete it early must also reset
    // it to null, or the destructor would delete it a second time.
    QWidget *window = nullptr;
};

// Follows one new quote from typing to saving. The lines come to 2 × 150 + 1 × 100 = 400, and
// every figure checked later is derived from that sum.
TEST_F(QuoteFormScreenTest, ANewQuoteForAProjectIsSavedWithTheTotalsShown)
{
    QuoteFormScreen *screen = openNewQuote(createdAs(u"q9"_s));
    ASSERT_TRUE(screen);

    type(u"quoteLineName0"_s, u"Countertop"_s);
    type(u"quoteLineQty0"_s, u"2"_s);
    type(u"quoteLinePrice0"_s, u"150"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormAddLine"_s), Qt::LeftButton);
    // The second line's fields do not exist until its row has been built, so typing waits for
    // them.
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteLineName1"_s); }));
    type(u"quoteLineName1"_s, u"Sink"_s);
    // No quantity is typed for the sink. The total of 400 holds only if a new line starts with a
    // quantity of 1.
    type(u"quoteLinePrice1"_s, u"100"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormDepositRequired"_s), Qt::LeftButton);
    EXPECT_EQ(screen->editorState().total(), 400);
    EXPECT_TRUE(find<QLabel>(u"quoteFormTotal"_s)->text().contains(u"400"_s));
    // No percentage is typed either: a deposit just switched on starts at half, so 400 splits into
    // a deposit of 200 and a balance of 200.
    EXPECT_EQ(find<ui::TextField>(u"quoteFormDeposit"_s)->text(), u"$200.00"_s);
    EXPECT_EQ(find<ui::TextField>(u"quoteFormBalance"_s)->text(), u"$200.00"_s);
    EXPECT_FALSE(find<QWidget>(u"quoteFormDiscountRow"_s)->isVisible()) << "no general discount";
    // A company that does not tax line by line taxes the quote at the rate typed.
    type(u"quoteFormTaxRate"_s, u"8.25"_s);
    // 8.25 % of 400 is 33.00, which the bar adds to make 433.00.
    EXPECT_EQ(priceOf(u"quoteFormTax"_s), u"$33.00"_s);
    EXPECT_EQ(find<QLabel>(u"quoteFormBarTotal"_s)->text(), u"$433.00"_s);
    // The rate goes back to 0 so that the draft's total below is 400 and not 433.
    type(u"quoteFormTaxRate"_s, u"0"_s);
    // The bar under the form keeps the figures in sight.
    EXPECT_EQ(
        find<QLabel>(u"quoteFormBarSubtotal"_s)->text(), u"Subtotal $400.00   ·   Tax $0.00"_s);
    EXPECT_EQ(find<QLabel>(u"quoteFormBarTotal"_s)->text(), u"$400.00"_s);

    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    // The save finishes through the event loop, so the draft is waited for. The reference taken
    // next points into the source's list and stays valid as long as no second save is recorded.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->quoteDrafts.isEmpty(); }));
    const QuoteDraft &draft = source->quoteDrafts.first();
    EXPECT_EQ(draft.projectId, u"p1"_s);
    // Nobody chose a client in this form; the id reached the draft through the project.
    EXPECT_EQ(draft.clientId, u"c1"_s);
    EXPECT_EQ(draft.total, 400);
    EXPECT_EQ(draft.depositAmount, 200);
    ASSERT_TRUE(draft.lineItems);
    EXPECT_EQ(draft.lineItems->size(), 2u);
    EXPECT_EQ((*draft.lineItems)[0]["name"], "Countertop");
    // Saved once the quotes list holds the new quote.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !screen->hasUnsavedChanges(); }));
}

// A deposit without its percentage and instalments without a count stop the save, each with its
// message under its field; mending both lets the quote go.
TEST_F(QuoteFormScreenTest, TermsChecksStopTheSaveWithTheirMessages)
{
    ASSERT_TRUE(openNewQuote(createdAs(u"q9"_s)));
    type(u"quoteLineName0"_s, u"Countertop"_s);
    type(u"quoteLinePrice0"_s, u"150"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormDepositRequired"_s), Qt::LeftButton);
    // Index 1 pays in instalments; elsewhere in these tests 0 stands for cash and 2 for custom
    // terms. The tests pick terms by position, so reordering the list changes what they exercise.
    find<ui::Dropdown>(u"quoteFormPaymentTerms"_s)->setCurrentIndex(1);
    // Empties a field with a real key press, so that the form sees an edit. The type() helper
    // cannot do this, since an empty text sends no keys.
    const auto erase = [&](const QString &field) {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    };
    const auto error
        = [&](const QString &field) { return find<ui::TextField>(field)->errorText(); };
    erase(u"quoteFormDepositPercentage"_s);
    EXPECT_EQ(error(u"quoteFormDepositPercentage"_s), u"Enter the deposit percentage"_s)
        << "shown from the first edit on";
    // 61 is the first value above the upper bound, so a check that wrongly accepted one more than
    // 60 would be caught.
    type(u"quoteFormInstallments"_s, u"61"_s);
    EXPECT_EQ(error(u"quoteFormInstallments"_s), u"Enter a value between 1 and 60"_s);

    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    // Proving that nothing was sent cannot be done by waiting for a draft. Pending events are run
    // once instead, so that a save queued by the click has a chance to show itself.
    QCoreApplication::processEvents();
    EXPECT_TRUE(source->quoteDrafts.isEmpty());
    EXPECT_FALSE(error(u"quoteFormDepositPercentage"_s).isEmpty());

    type(u"quoteFormDepositPercentage"_s, u"30"_s);
    type(u"quoteFormInstallments"_s, u"3"_s);
    // The messages must clear as the values are typed, before Save is pressed again.
    EXPECT_TRUE(error(u"quoteFormDepositPercentage"_s).isEmpty());
    EXPECT_TRUE(error(u"quoteFormInstallments"_s).isEmpty());
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->quoteDrafts.isEmpty(); }));
    EXPECT_EQ(source->quoteDrafts.first().installmentsCount, 3);
    EXPECT_EQ(source->quoteDrafts.first().depositPercentage, 30);
}

// The title says whether the quote is new; only an edited quote shows its status, written
// with a capital and saved as chosen.
TEST_F(QuoteFormScreenTest, TheTitleAndTheStatusCardFollowWhetherTheQuoteIsEdited)
{
    for (const bool editing : { false, true }) {
        const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(
            R"({"id":"q1","company_id":"1","client_id":"c1","currency":"USD","status":"sent",
                "line_items":[{"name":"Base","qty":1,"unit_price":100,"total":100}]})"));
        // With neither a project nor a quote the form is for a new quote; passing the stored quote
        // is what turns it into an edit. One loop covers both, so the same title and status
        // lookups are compared.
        QuoteFormScreen *screen = open(std::nullopt, editing ? std::optional(quote) : std::nullopt);
        auto *title = find<QLabel>(u"quoteFormTitle"_s);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), editing ? u"Edit Quote"_s : u"New Quote"_s);
        auto *status = find<ui::Dropdown>(u"quoteFormStatus"_s);
        // The status field is missing altogether for a new quote, not merely hidden, so the lookup
        // must give null exactly when not editing.
        ASSERT_EQ(status != nullptr, editing);
        if (editing) {
            EXPECT_EQ(status->comboBox()->currentText(), u"Sent"_s);
            status->setCurrentIndex(2);
            EXPECT_EQ(status->comboBox()->currentText(), u"Accepted"_s);
            EXPECT_EQ(screen->editorState().status, QuoteStatus::Accepted);
        }
        // The window is closed before the next round, because open() would overwrite the pointer
        // and leave this form alive beside the new one.
        delete window;
        window = nullptr;
    }
}

// The expiry date reads "Select date" until one is picked, then the date in the catalogue's
// language; the picker starts 30 days ahead.
TEST_F(QuoteFormScreenTest, TheExpiryDateIsPickedFromItsField)
{
    QuoteFormScreen *screen = open(std::nullopt);
    auto *field = find<ui::TextField>(u"quoteFormValidUntil"_s);
    EXPECT_EQ(field->text(), u"Select date"_s);
    // Ten days differs from the thirty the picker offers, so accepting the offered date without
    // picking could not pass for a choice.
    const QDate target = QDate::currentDate().addDays(10);
    QDate offered;
    // The handler is registered before the click, since the click is what opens the picker. It
    // captures locals by reference, which holds because the test waits for the picked date before
    // leaving this scope.
    testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
        // The offered date is read before the selection is changed, or it would already be the
        // target.
        offered = picker->selectedDate();
        picker->calendar()->setSelectedDate(target);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
    });
    // The field may lie below the visible part of the page, and a simulated click needs it in
    // view.
    find<QScrollArea>(u"quoteFormScroll"_s)->ensureWidgetVisible(field);
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->isVisible(); }));
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return screen->editorState().validUntil.has_value(); }));
    EXPECT_EQ(offered, QDate::currentDate().addDays(30));
    EXPECT_EQ(screen->editorState().validUntil->toQDateTime().date(), target);
    EXPECT_EQ(field->text(), QLocale(u"en"_s).toString(target, u"MMM d, yyyy"_s));
}

// Cash asks for no deposit and hides its switch, keeping the percentage typed for later; only
// custom terms take a description, and it is saved.
TEST_F(QuoteFormScreenTest, CashDropsTheDepositAndCustomTermsTakeADescription)
{
    QuoteFormScreen *screen = openNewQuote(createdAs(u"q9"_s));
    ASSERT_TRUE(screen);
    type(u"quoteLineName0"_s, u"Countertop"_s);
    type(u"quoteLinePrice0"_s, u"150"_s);
    auto *terms = find<ui::Dropdown>(u"quoteFormPaymentTerms"_s);
    auto *deposit = find<QAbstractButton>(u"quoteFormDepositRequired"_s);
    const auto shown = [&](const QString &name) { return find<QWidget>(name)->isVisible(); };
    EXPECT_TRUE(shown(u"quoteFormPaymentDescription"_s)) << "a new quote's terms are custom";
    // The deposit is switched on and given a percentage while the terms are still custom, so that
    // the change to cash has something to take away.
    QTest::mouseClick(deposit, Qt::LeftButton);
    type(u"quoteFormDepositPercentage"_s, u"30"_s);

    terms->setCurrentIndex(0);
    EXPECT_FALSE(deposit->isVisible());
    // Hiding the switch is not enough: the state must drop the deposit as well, or a cash quote
    // would be saved asking for one.
    EXPECT_FALSE(screen->editorState().depositRequired);
    EXPECT_FALSE(shown(u"quoteFormDepositPercentage"_s));
    EXPECT_FALSE(shown(u"quoteFormPaymentDescription"_s));

    terms->setCurrentIndex(2);
    ASSERT_TRUE(deposit->isVisible());
    // The switch comes back turned off. One click therefore turns it on, while the percentage
    // field still holds the 30 typed before cash was chosen.
    QTest::mouseClick(deposit, Qt::LeftButton);
    EXPECT_TRUE(screen->editorState().depositRequired);
    EXPECT_EQ(find<ui::TextField>(u"quoteFormDepositPercentage"_s)->text(), u"30"_s);
    QTest::keyClicks(
        find<ui::TextArea>(u"quoteFormPaymentDescription"_s)->textEdit(), u"Half now"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->quoteDrafts.isEmpty(); }));
    const QuoteDraft &draft = source->quoteDrafts.first();
    EXPECT_EQ(draft.paymentTerms, u"custom"_s);
    EXPECT_EQ(draft.paymentTermsDescription, u"Half now"_s);
    EXPECT_EQ(draft.depositPercentage, 30);
}

// While a save runs the Save button shows its loader and takes no press; a refused save gives
// the button back.
TEST_F(QuoteFormScreenTest, TheSaveButtonWaitsWhileASaveRuns)
{
    // The creation is scripted to fail, because a refused save leaves the form open with the same
    // button, whose return to normal can then be checked.
    ASSERT_TRUE(openNewQuote(crmstatetest::failure(u"refused"_s, 50)));
    type(u"quoteLineName0"_s, u"Countertop"_s);
    type(u"quoteLinePrice0"_s, u"150"_s);
    auto *save = find<QAbstractButton>(u"quoteFormSave"_s);
    QTest::mouseClick(save, Qt::LeftButton);
    // Read straight after the click with no wait between, as the button is enabled again as soon
    // as the refusal arrives.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_NE(save->findChild<AppLoader *>(), nullptr);
    // This click lands on a disabled button, which Qt does not turn into a click signal.
    QTest::mouseClick(save, Qt::LeftButton);

    ASSERT_TRUE(testsupport::waitUntil([&] { return save->isEnabled(); }));
    // The refused attempt still counts, since the source records the draft it was sent. Two
    // entries would mean that the second press got through.
    EXPECT_EQ(source->quoteDrafts.size(), 1) << "a second press while saving sends nothing";
    EXPECT_EQ(save->findChild<AppLoader *>(), nullptr);
}

// A form opened with neither project nor client must refuse at once: the error is checked right
// after the click, without a wait. The single line found at the end is the empty one a new quote
// starts with.
TEST_F(QuoteFormScreenTest, SavingWithoutClientOrProjectSendsNothing)
{
    QuoteFormScreen *screen = open(std::nullopt);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    EXPECT_TRUE(find<QLabel>(u"quoteFormClientError"_s)->isVisible());
    EXPECT_EQ(source->count(u"createQuote"_s), 0);
    EXPECT_EQ(screen->editorState().lineItems.size(), 1);
}

// Without a project the client is chosen in its selector; a project brings its client, shown
// read-only, and the choice of billing the client or the client's account, which is saved.
TEST_F(QuoteFormScreenTest, TheProjectsClientIsReadOnlyAndItsAccountMayBeBilled)
{
    open(std::nullopt);
    EXPECT_TRUE(find<QWidget>(u"quoteFormClient"_s)->isVisible());
    EXPECT_FALSE(find<QWidget>(u"quoteFormProjectClient"_s)->isVisible());
    EXPECT_FALSE(find<QWidget>(u"quoteFormBillTo"_s)->isVisible());
    delete window;
    window = nullptr;

    Project project = projectWithClient();
    // The account is set on this test's own copy of the project. The client answer below is taken
    // from the same copy, so both carry the account.
    project.client.edit().accountId = u"a1"_s;
    project.client.edit().accountName = u"Oak Builders"_s;
    source->script("getProject", { answer(project, 30) });
    source->script("getClient", { answer(*project.client) });
    source->script("createQuote", { createdAs(u"q9"_s) });
    open(u"p1"_s);
    auto *client = find<ui::TextField>(u"quoteFormProjectClient"_s);
    // This check must come before any wait, because the loading notice goes away once the
    // project's answer has been handled.
    EXPECT_TRUE(find<QWidget>(u"quoteFormProjectLoading"_s)->isVisible())
        << "the line items wait for the project's defaults";
    ASSERT_TRUE(testsupport::waitUntil([&] { return client->text() == u"Ann"_s; }));
    // The client's name and the line rows are waited for separately, so the test does not depend
    // on which of them shows first.
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteLineName0"_s); }));
    EXPECT_FALSE(find<QWidget>(u"quoteFormProjectLoading"_s)->isVisible());
    EXPECT_FALSE(find<QWidget>(u"quoteFormClient"_s)->isVisible());
    EXPECT_TRUE(client->isVisible());
    EXPECT_FALSE(client->isEnabled());
    EXPECT_EQ(client->helperText(), u"The client comes from the selected project"_s);

    auto *billTo = find<BillToSelectorField>(u"quoteFormBillTo"_s);
    ASSERT_TRUE(billTo->isVisible());
    EXPECT_EQ(billTo->segments()->selected(), QSet<int> { BillToSelectorField::kAccountSegment })
        << "a client with an account is billed through it by default";
    // Account billing is already selected, so choosing the client is a real change. The draft must
    // then name the client and carry no account id left over from the default.
    billTo->segments()->setSelected({ BillToSelectorField::kClientSegment });
    type(u"quoteLineName0"_s, u"Countertop"_s);
    type(u"quoteLinePrice0"_s, u"150"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->quoteDrafts.isEmpty(); }));
    EXPECT_EQ(source->quoteDrafts.first().billToType, u"client"_s);
    EXPECT_FALSE(source->quoteDrafts.first().billToAccountId);
}

// The cards keep 16 from the page's sides, and on a page wider than the form stand 1100 wide in
// its middle.
TEST_F(QuoteFormScreenTest, TheFormIsAtMost1100WideInTheMiddleOfThePage)
{
    // One width on each side of the limit. With a page of 1500 the form is 1100 wide and starts at
    // (1500 - 1100) / 2 = 200; with a page of 800 it is 800 - 32 = 768 wide and starts at 16.
    for (const int width : { 1500, 800 }) {
        open(std::nullopt);
        window->resize(width, 720);
        // The width is taken from the scroll area's viewport and not from the window, as a scroll
        // bar would make the page narrower than the window.
        QWidget *page = find<QScrollArea>(u"quoteFormScroll"_s)->viewport();
        QWidget *content = find<QWidget>(u"quoteFormContent"_s);
        // Resizing reaches the content through layout events, so its width is waited for before
        // the position is read.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return content->width() == std::min(1100, page->width() - 32);
        })) << width
            << ": " << content->width() << " of " << page->width();
        // The content's own x is relative to its parent, so its corner is mapped into the page
        // before it is compared with the margins.
        const int left = content->mapTo(page, QPoint()).x();
        EXPECT_EQ(left, (page->width() - content->width()) / 2) << width;
        EXPECT_GE(left, 16) << width;
        delete window;
        window = nullptr;
    }
}

// A new quote for a project takes the account's discount when its client has none, and the
// account's payment terms; the cards show them and nothing counts as an edit.
TEST_F(QuoteFormScreenTest, ANewQuoteTakesTheAccountsDiscountAndTermsAsDefaults)
{
    Project project = projectWithClient();
    // The client gets an account but no discount of its own, the condition under which the
    // account's 12.5 % is taken over.
    project.client.edit().accountId = u"a1"_s;
    Account account;
    account.id = u"a1"_s;
    account.name = u"Oak Builders"_s;
    account.discountPercentage = 12.5;
    account.paymentTerms = u"Net 30"_s;
    source->script("getProject", { answer(project) });
    source->script("getClient", { answer(*project.client) });
    source->script("getAccount", { answer(account) });
    QuoteFormScreen *screen = open(u"p1"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteLineName0"_s); }));
    // The account's defaults may arrive after the lines have been built, so they get a wait of
    // their own. The number 12.5 becomes the text "12.50", with two decimals.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->editorState().discountValueText == u"12.50"_s; }));
    EXPECT_EQ(find<ui::Dropdown>(u"quoteFormDiscountType"_s)->currentText(), u"Percentage"_s);
    EXPECT_EQ(find<ui::TextField>(u"quoteFormDiscount"_s)->text(), u"12.50"_s);
    // The account's free wording matches no fixed choice, so it is shown as custom terms with "Net
    // 30" as their description.
    EXPECT_EQ(find<ui::Dropdown>(u"quoteFormPaymentTerms"_s)->currentText(), u"Custom"_s);
    EXPECT_EQ(find<ui::TextArea>(u"quoteFormPaymentDescription"_s)->text(), u"Net 30"_s);
    // Values filled in by the form itself must not count as edits, or leaving an untouched quote
    // would raise the question about unsaved changes.
    EXPECT_FALSE(screen->hasUnsavedChanges());
}

// Leaving asks only while there are edits not saved, and stays unless the user drops them.
TEST_F(QuoteFormScreenTest, LeavingAnEditedFormAsksBeforeTheEditsAreDropped)
{
    QuoteFormScreen *screen = open(std::nullopt);
    // No handler is registered for a dialog at this point, so an untouched form has to answer by
    // itself without asking.
    EXPECT_TRUE(screen->mayClose());

    type(u"quoteFormName"_s, u"Option A"_s);
    // Within this test the name hides the fixture's answer() for scripted replies. The button's
    // name is captured by value because the handler runs later, when the parameter no longer
    // exists.
    const auto answer = [](const QString &button) {
        testsupport::whenShown<ConfirmationDialogView>([button](ConfirmationDialogView *dialog) {
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(button), Qt::LeftButton);
        });
    };
    // The handler is registered first because mayClose() returns the user's choice, so the dialog
    // has to be answered while that call is still running.
    answer(u"confirmationCancel"_s);
    EXPECT_FALSE(screen->mayClose());
    // Cancelling must leave the typed name in the editor, not merely keep the window open.
    EXPECT_EQ(screen->editorState().nameText, u"Option A"_s);
    answer(u"confirmationConfirm"_s);
    EXPECT_TRUE(screen->mayClose());
}

// The instalment list shares the total to the cent, and what the deposit leaves once one is
// asked; each instalment a month after the one before.
TEST_F(QuoteFormScreenTest, InstalmentsShareTheTotalToTheCent)
{
    QuoteFormScreen *screen = open(std::nullopt);
    type(u"quoteLineName0"_s, u"Cabinets"_s);
    type(u"quoteLineQty0"_s, u"1"_s);
    type(u"quoteLinePrice0"_s, u"1000"_s);
    find<ui::Dropdown>(u"quoteFormPaymentTerms"_s)->setCurrentIndex(1);
    type(u"quoteFormInstallments"_s, u"3"_s);
    // Reads the amounts afresh from the editor state each time, as text with two decimals.
    // Comparing text avoids comparing floating-point numbers that differ far below a cent.
    const auto amounts = [&] {
        QStringList shown;
        for (const InstallmentPreview &installment : screen->editorState().installmentPreviews)
            shown.append(QString::number(installment.amount, 'f', 2));
        return shown;
    };
    // 1000.00 is 100000 cents; divided by 3 that is 33333 each with 1 cent over, and the last
    // share takes it.
    EXPECT_EQ(amounts(), (QStringList { u"333.33"_s, u"333.33"_s, u"333.34"_s }));
    ASSERT_TRUE(find<QWidget>(u"quoteFormInstallment3"_s));
    EXPECT_TRUE(find<QWidget>(u"quoteFormInstallment3"_s)
                    ->findChild<QLabel *>(u"quoteFormInstallmentAmount"_s)
                    ->text()
                    .contains(u"333.34"_s));
    const QList<InstallmentPreview> &installments = screen->editorState().installmentPreviews;
    // Calendar months are compared, not thirty-day steps, so the due dates follow months of
    // different lengths.
    EXPECT_EQ(installments.at(1).dueDate.date(), installments.at(0).dueDate.date().addMonths(1));

    // An amount set by hand on the first leaves the rest to the other two; its due date is a
    // read-only field that opens the date picker.
    const QDate firstDue = installments.at(0).dueDate.date();
    // Forty days ahead, so the moved date is not the one the plan proposed for the first
    // instalment.
    const QDate movedDue = QDate::currentDate().addDays(40);
    testsupport::whenShown<InstallmentEditDialog>([&](InstallmentEditDialog *dialog) {
        QLineEdit *amount = dialog->amountField()->lineEdit();
        amount->selectAll();
        QTest::keyClicks(amount, u"500"_s);
        auto *due = dialog->findChild<PickerOpeningField *>(u"installmentDueDate"_s);
        ASSERT_TRUE(due);
        EXPECT_TRUE(due->lineEdit()->isReadOnly());
        EXPECT_EQ(due->text(),
            DateFormatContext::fromLocale({ u"en"_s, u"US"_s })
                .formatDate(QDateTime(firstDue, {})));
        // The picker's handler is nested in the dialog's, because the picker is opened from inside
        // the open dialog. It must be registered before the click on the due date.
        testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
            picker->calendar()->setSelectedDate(movedDue);
            QTest::mouseClick(
                picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
        });
        QTest::mouseClick(due->lineEdit(), Qt::LeftButton);
        // The dialog must have taken over the picked date before its Save button is pressed, or
        // the old date would be stored.
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return dialog->edited().dueDate.date() == movedDue; }));
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"installmentSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QWidget>(u"quoteFormInstallment1"_s), Qt::LeftButton);
    // With 500 fixed on the first instalment, the remaining 500 is split in two. The amounts are
    // read straight after the click, which relies on the click returning only when the dialog is
    // done.
    EXPECT_EQ(amounts(), (QStringList { u"500.00"_s, u"250.00"_s, u"250.00"_s }));
    EXPECT_EQ(screen->editorState().installmentPreviews.at(0).dueDate.date(), movedDue);

    QTest::mouseClick(find<QAbstractButton>(u"quoteFormDepositRequired"_s), Qt::LeftButton);
    type(u"quoteFormDepositPercentage"_s, u"50"_s);
    // The cent left over on the last shares, as the stand-in stores the plan.
    EXPECT_EQ(amounts(), (QStringList { u"166.66"_s, u"166.67"_s, u"166.67"_s }));
    EXPECT_TRUE(find<QLabel>(u"quoteFormDepositInstallmentsNotice"_s));

    // With all tax on the final payment, the deposit and the parts are the invoices to come.
    find<ui::Dropdown>(u"quoteFormTaxAllocation"_s)->setCurrentIndex(2);
    // Each invoice row is flattened to one text of number, label, detail and amount, so a single
    // comparison checks the content and the order of the rows.
    QStringList entries;
    for (QWidget *entry : window->findChildren<QWidget *>(u"quoteFormInvoiceEntry"_s)) {
        entries.append(QString::number(entry->findChild<QuoteNumberCircle *>()->number()) + u' '
            + entry->findChild<QLabel *>(u"quoteFormInvoiceLabel"_s)->text() + u" | "_s
            + entry->findChild<QLabel *>(u"quoteFormInvoiceDetail"_s)->text() + u" | "_s
            + entry->findChild<QLabel *>(u"quoteFormInvoiceAmount"_s)->text());
    }
    EXPECT_EQ(entries,
        (QStringList { u"1 Deposit | $500.00 (tax: $0.00) | $500.00"_s,
            u"2 Installment 1 | $166.67 (tax: $0.00) | $166.67"_s,
            u"3 Installment 2 | $166.67 (tax: $0.00) | $166.67"_s,
            u"4 Final | $166.67 (tax: $0.00) | $166.67"_s }));
    EXPECT_EQ(find<QLabel>(u"quoteFormInvoiceTotal"_s)->text(), u"$1,000.00"_s);
}

// Prepares the answer to the next text prompt and must be called before the click that opens it.
// Existing text is selected first, so the same helper serves both naming a new area and renaming
// one.
void answerPrompt(const QString &text)
{
    testsupport::whenShown<TextPromptDialog>([text](TextPromptDialog *dialog) {
        QLineEdit *field = dialog->field()->lineEdit();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// Prepares the press of one button in the next confirmation. If a message is given, the dialog's
// label texts are added to it, one per line, and the string must outlive this call because the
// handler writes to it later.
void confirm(const QString &button, QString *message = nullptr)
{
    testsupport::whenShown<ConfirmationDialogView>(
        [button, message](ConfirmationDialogView *dialog) {
            // The labels are read before the click, since the click closes the dialog.
            if (message) {
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    *message += label->text() + u"\n"_s;
            }
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(button), Qt::LeftButton);
        });
}

// The chips share one object name, so they are collected together and told apart by text. An empty
// list means that the quote has no areas.
QStringList chipNames(QWidget *window)
{
    QStringList names;
    for (ui::Chip *chip : window->findChildren<ui::Chip *>(u"quoteAreaChip"_s))
        names.append(chip->text());
    return names;
}

// An area made from the chips is offered to the lines; a line put in it through the area
// sheet is saved with it, and removing the area, once confirmed, keeps the line without one.
// At 18:30 on 14 December in Chicago the machine's UTC clock is already on the 15th: the
// instalments' pickers start their range on the user's day, so the 14th can still be chosen, and
// the first instalment falls 30 days after it.
class QuoteFormInChicago : public QuoteFormScreenTest {
protected:
    // The overrides are made in the constructor, ahead of any open(), so the form reads the fixed
    // clock and zone from the start. Chicago is six hours behind UTC in December, which puts 00:30
    // on the 15th at 18:30 on the 14th.
    QuoteFormInChicago()
    {
        container.overrideWithValue(appClockProvider,
            std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
                QDateTime(QDate(2026, 12, 15), QTime(0, 30), QTimeZone::utc()))));
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        // The time zone data is loaded to the end before a test begins, because the form needs it
        // to turn the clock's time into the user's day.
        testsupport::awaitTask(TimezoneService::initialize());
    }
};

TEST_F(QuoteFormInChicago, TheInstalmentPickersStartOnTheUsersDay)
{
    open(std::nullopt);
    type(u"quoteLineName0"_s, u"Base cabinets"_s);
    type(u"quoteLineQty0"_s, u"3"_s);
    type(u"quoteLinePrice0"_s, u"412.50"_s);
    find<ui::Dropdown>(u"quoteFormPaymentTerms"_s)->setCurrentIndex(1);
    type(u"quoteFormInstallments"_s, u"3"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteFormInstallment1"_s); }));

    // The first instalment falls 30 days after the user's today.
    auto *start = find<PickerOpeningField>(u"quoteFormInstallmentStart"_s);
    // Thirty days from 14 December: 17 days reach the 31st and 13 more reach 13 January. Counting
    // from the UTC date would give the 14th instead.
    EXPECT_EQ(start->lineEdit()->text(), u"1/13/2027"_s);
    QDate startFirst;
    QDate startShown;
    // The picker is only looked at: its range and selection are copied and it is rejected, so the
    // plan stays as it was for the second half of the test.
    testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
        startFirst = picker->calendar()->minimumDate();
        startShown = picker->calendar()->selectedDate();
        picker->reject();
    });
    QTest::mouseClick(start->lineEdit(), Qt::LeftButton);
    // A default QDate is invalid, so a valid one shows that the handler has run.
    ASSERT_TRUE(testsupport::waitUntil([&] { return startFirst.isValid(); }));
    EXPECT_EQ(startFirst, QDate(2026, 12, 14));
    EXPECT_EQ(startShown, QDate(2027, 1, 13));

    QDate dueFirst;
    testsupport::whenShown<InstallmentEditDialog>([&](InstallmentEditDialog *dialog) {
        testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
            dueFirst = picker->calendar()->minimumDate();
            picker->reject();
        });
        QTest::mouseClick(
            dialog->findChild<PickerOpeningField *>(u"installmentDueDate"_s)->lineEdit(),
            Qt::LeftButton);
        // An EXPECT lets the handler go on to reject the dialog even when the picker never came.
        // An ASSERT would return at this point and leave the dialog open.
        EXPECT_TRUE(testsupport::waitUntil([&] { return dueFirst.isValid(); }));
        dialog->reject();
    });
    QTest::mouseClick(find<QWidget>(u"quoteFormInstallment1"_s), Qt::LeftButton);
    EXPECT_EQ(dueFirst, QDate(2026, 12, 14));
}

TEST_F(QuoteFormScreenTest, AreasGroupTheLinesAndRemovingOneKeepsItsLines)
{
    QuoteFormScreen *screen = open(std::nullopt);
    EXPECT_TRUE(find<QWidget>(u"catalogQuoteHint"_s)->isVisible());
    EXPECT_TRUE(chipNames(window).isEmpty());
    EXPECT_FALSE(find<QLabel>(u"quoteAreasHint"_s)->isVisible());

    // The blanks around the name are dropped, so the chip reads just "Kitchen".
    answerPrompt(u"  Kitchen "_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteAddArea"_s), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return chipNames(window) == QStringList { u"Kitchen"_s }; }));
    EXPECT_TRUE(find<QLabel>(u"quoteAreasHint"_s)->isVisible());
    // Giving the same name again must not make a second area; the list is still one chip long.
    answerPrompt(u"Kitchen"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteAddArea"_s), Qt::LeftButton);
    EXPECT_EQ(chipNames(window), QStringList { u"Kitchen"_s });

    testsupport::whenShown<AreaPickerSheet>([](AreaPickerSheet *sheet) {
        QTest::mouseClick(sheet->findChild<ui::ListTile *>(u"areaPickerArea"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QAbstractButton>(u"quoteLineArea0"_s), Qt::LeftButton);
    // The state and the button's text are waited for one after the other, as the row may show the
    // new area later than the state holds it.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->editorState().lineItems.at(0).areaName == u"Kitchen"_s; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return find<ui::Button>(u"quoteLineArea0"_s)->text() == u"Kitchen"_s; }));
    EXPECT_TRUE(screen->hasUnsavedChanges());

    answerPrompt(u"Main Kitchen"_s);
    // Clicking a chip renames its area. The line follows to the new name, or it would be left
    // pointing at an area that no longer exists.
    QTest::mouseClick(window->findChild<ui::Chip *>(u"quoteAreaChip"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return chipNames(window) == QStringList { u"Main Kitchen"_s }; }));
    EXPECT_EQ(screen->editorState().lineItems.at(0).areaName, u"Main Kitchen"_s);

    QString message;
    confirm(u"confirmationCancel"_s, &message);
    // The chip's signal is emitted directly, which starts the removal without having to hit the
    // small delete mark inside the chip.
    emit window->findChild<ui::Chip *>(u"quoteAreaChip"_s)->deleteRequested();
    ASSERT_TRUE(testsupport::waitUntil(
        [] { return !testsupport::shownTopLevel<ConfirmationDialogView>(); }));
    // The count in the question is the number of lines in the area, here the one line moved there
    // through the sheet.
    EXPECT_TRUE(
        message.contains(u"1 item stays on the quote, without the \"Main Kitchen\" area."_s))
        << message.toStdString();
    EXPECT_EQ(chipNames(window), QStringList { u"Main Kitchen"_s });
    confirm(u"confirmationConfirm"_s);
    emit window->findChild<ui::Chip *>(u"quoteAreaChip"_s)->deleteRequested();
    ASSERT_TRUE(testsupport::waitUntil([&] { return chipNames(window).isEmpty(); }));
    EXPECT_EQ(screen->editorState().lineItems.size(), 1);
    // The line itself survives the removal and only its area is cleared.
    EXPECT_FALSE(screen->editorState().lineItems.at(0).areaName);
}

// The form's only line has no area, so removing "Laundry" affects nothing and must happen
// directly. No handler waits for a confirmation, so a question would stay unanswered and the chip
// would remain.
TEST_F(QuoteFormScreenTest, AnAreaNoLineUsesGoesWithoutAsking)
{
    open(std::nullopt);
    answerPrompt(u"Laundry"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteAddArea"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return chipNames(window).size() == 1; }));
    emit window->findChild<ui::Chip *>(u"quoteAreaChip"_s)->deleteRequested();
    ASSERT_TRUE(testsupport::waitUntil([&] { return chipNames(window).isEmpty(); }));
}

// The editor of a stored quote opens its document in the export dialog, which builds it at once
// and again, with its lines priced, once another pricing mode is chosen.
TEST_F(QuoteFormScreenTest, AnEditedQuoteOpensItsDocumentForExport)
{
    const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"q1","company_id":"1","project_id":"","number":"Q-12","currency":"USD",
            "subtotal":300,"total":300,"show_price_details":true,
            "line_items":[{"name":"Base 30","qty":2,"unit_price":150,"total":300,
            "type":"material","area_name":"Kitchen"}]})"));
    source->script("getQuote", { answer(quote) });
    open(std::nullopt, quote);
    QString fileName;
    QList<QByteArray> documents;
    bool closed = false;
    // Everything done inside the export dialog happens in this handler, which leaves its results
    // in the locals above. The test then waits for the closed flag and checks them outside.
    testsupport::whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        fileName = dialog->findChild<QLabel *>(u"pdfExportFileName"_s)->text();
        LivePdfPreview *preview = dialog->preview();
        // The generation number tells one build from the next: 1 is the document built on opening,
        // 2 the one built after the pricing mode changes. Waiting for it keeps the first
        // document's bytes from being read twice.
        EXPECT_TRUE(testsupport::waitUntil([&] { return preview->generation() == 1; }));
        // A missing document is stored as empty bytes, so it fails the signature check below
        // instead of throwing here.
        documents.append(preview->bytes().value_or(QByteArray()));
        QTest::mouseClick(
            dialog->findChild<ui::RadioButton *>(u"pdfPricing_detailed"_s), Qt::LeftButton);
        EXPECT_TRUE(testsupport::waitUntil([&] { return preview->generation() == 2; }));
        documents.append(preview->bytes().value_or(QByteArray()));
        dialog->reject();
        closed = true;
    });
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormExportPdf"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return closed; }));
    EXPECT_EQ(fileName, u"quote_Q-12.pdf"_s);
    ASSERT_EQ(documents.size(), 2);
    EXPECT_TRUE(documents.at(0).startsWith("%PDF"));
    EXPECT_TRUE(documents.at(1).startsWith("%PDF"));
    EXPECT_NE(documents.at(0), documents.at(1));
}

// A window too narrow for the options beside the document asks the compact options, then builds
// the document under the generation overlay, closed before the preview opens; a cancel builds
// nothing.
TEST_F(QuoteFormScreenTest, ANarrowWindowAsksTheCompactOptionsThenPreviews)
{
    const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"q1","company_id":"1","project_id":"","number":"Q-12","currency":"USD",
            "subtotal":300,"total":300,"line_items":[{"name":"Base 30","qty":2,
            "unit_price":150,"total":300,"type":"material"}]})"));
    source->script("getQuote", { answer(quote), answer(quote) });
    open(std::nullopt, quote);
    window->resize(500, 720);
    bool previewed = false;
    bool optionsShown = false;
    // Starts as true so that the check at the end passes only if the preview's handler ran and
    // found no visible overlay.
    bool overlayLeft = true;
    // This dialog is not expected at such a width. Its handler only notes that it appeared and
    // closes it, so a wrong choice shows as a failed check and not as a dialog left waiting.
    testsupport::whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        optionsShown = true;
        dialog->reject();
    });
    testsupport::whenShown<CompactPdfExportDialog>([](CompactPdfExportDialog *dialog) {
        EXPECT_FALSE(
            dialog->findChild<QAbstractButton *>(u"compactPdfExportAttachments"_s)->isEnabled())
            << "no images to attach";
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"compactPdfPricing_total_only"_s),
            Qt::LeftButton);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"compactPdfExportGenerate"_s), Qt::LeftButton);
    });
    testsupport::whenShown<PdfPreviewDialog>([&](PdfPreviewDialog *preview) {
        previewed = true;
        const auto overlays = preview->window()->findChildren<LoadingOverlayView *>();
        overlayLeft = std::any_of(overlays.begin(), overlays.end(),
            [](const LoadingOverlayView *overlay) { return overlay->isVisible(); });
        preview->reject();
    });
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormExportPdf"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return previewed; }));
    EXPECT_FALSE(optionsShown);
    EXPECT_FALSE(overlayLeft) << "the generation overlay is closed before the preview";

    previewed = false;
    testsupport::whenShown<CompactPdfExportDialog>(
        [](CompactPdfExportDialog *dialog) { dialog->reject(); });
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormExportPdf"_s), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !window->findChild<CompactPdfExportDialog *>(); }));
    testsupport::runQueuedWork();
    EXPECT_FALSE(previewed);
}

// Hiding money amounts while the editor is open reaches its totals and lines at once, and back.
TEST_F(QuoteFormScreenTest, HidingMoneyReachesTheOpenEditor)
{
    const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"q1","company_id":"1","project_id":"","number":"Q-12","currency":"USD",
            "subtotal":300,"total":300,"line_items":[{"name":"Base 30","qty":2,
            "unit_price":150,"total":300,"type":"material"}]})"));
    open(std::nullopt, quote);
    // The label is looked up on each call, and an absent one gives an empty text, so the waits
    // below simply try again.
    const auto total = [&] {
        auto *label = find<QLabel>(u"quoteFormBarTotal"_s);
        return label ? label->text() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return total().contains(u"300"_s); }))
        << total().toStdString();
    // The text is kept from before hiding, so the last wait proves that the same figure returns.
    const QString shownTotal = total();
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return total() == u"***"_s; }))
        << total().toStdString();
    // The second toggle also puts the choice back to what it was when the test began.
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return total() == shownTotal; }));
}

// Stored add-ons open in their rows; removing one moves the later rows up, an add-on left
// without a name is not saved, and the chosen one keeps its mark and description.
TEST_F(QuoteFormScreenTest, AddOnsAreEditedOutsideTheTotal)
{
    // The three add-ons differ on purpose in how they are stored: one has its quantity as the text
    // "2", and another has no quantity and a price of 0.
    const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"q1","company_id":"1","project_id":"p1","currency":"USD","subtotal":100,
            "total":100,"line_items":[{"name":"Base","qty":1,"unit_price":100,"total":100}],
            "optional_items":[{"name":"Valance","qty":1,"unit_price":20},
            {"name":"Crown molding","qty":"2","unit_price":45,"selected":true,
             "description":"Oak"},{"name":"Toe kick","unit_price":0}]})"));
    source->script("getProject", { answer(projectWithClient()) });
    source->script("getClient", { answer(projectWithClient().client.value()) });
    // Saving a stored quote goes through an update, so the result is looked for among the recorded
    // changes and not among the drafts of new quotes.
    source->script("updateQuote", { answer(quote) });
    QuoteFormScreen *screen = open(u"p1"_s, quote);
    const auto text = [&](const QString &name) { return find<ui::TextField>(name)->text(); };
    EXPECT_EQ(text(u"quote-optional-name-1"_s), u"Crown molding"_s);
    EXPECT_EQ(text(u"quote-optional-qty-1"_s), u"2"_s);
    EXPECT_EQ(text(u"quote-optional-price-1"_s), u"45.00"_s);
    EXPECT_EQ(
        find<ui::TextField>(u"quote-optional-name-1"_s)->helperText(), u"Chosen by customer"_s);
    // A missing quantity is shown as 1, and a price of 0 as an empty field.
    EXPECT_EQ(text(u"quote-optional-qty-2"_s), u"1"_s);
    EXPECT_EQ(text(u"quote-optional-price-2"_s), u""_s);

    QTest::mouseClick(find<QAbstractButton>(u"quote-optional-remove-0"_s), Qt::LeftButton);
    // Row names are positions, not identities: with row 0 gone, "Crown molding" moves from 1 to 0
    // and "Toe kick" from 2 to 1. The row added afterwards takes the free number 2.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return text(u"quote-optional-name-0"_s) == u"Crown molding"_s; }));
    EXPECT_FALSE(find<QWidget>(u"quote-optional-name-2"_s));
    QTest::mouseClick(find<QAbstractButton>(u"quote-optional-add"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quote-optional-name-2"_s); }));
    // A name made of blanks counts as no name, so this row must be missing from the saved list.
    type(u"quote-optional-name-2"_s, u"   "_s);
    // The chosen add-on is worth 2 × 45 = 90, yet the total remains the 100 of the base line.
    EXPECT_EQ(screen->editorState().total(), 100);

    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->quoteChanges.isEmpty(); }));
    const auto &items = source->quoteChanges.first().optionalItems;
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0]["name"], "Crown molding");
    EXPECT_EQ((*items)[0]["selected"], true);
    // Neither the mark nor the description was edited here, so they must have travelled from the
    // stored quote through the row to the saved item.
    EXPECT_EQ((*items)[0]["description"], "Oak");
    EXPECT_EQ((*items)[1]["name"], "Toe kick");
}

// The value field follows the discount type and keeps its text while hidden; the card's box,
// the totals' row and the bar show the discount the whole quote gets.
TEST_F(QuoteFormScreenTest, TheGeneralDiscountShowsInItsCardAndTheTotals)
{
    open(std::nullopt);
    type(u"quoteLineName0"_s, u"Cabinets"_s);
    type(u"quoteLineQty0"_s, u"1"_s);
    type(u"quoteLinePrice0"_s, u"1000"_s);
    auto *kind = find<ui::Dropdown>(u"quoteFormDiscountType"_s);
    const auto shown = [&](const QString &name) { return find<QWidget>(name)->isVisible(); };
    const auto text = [&](const QString &name) { return find<QLabel>(name)->text(); };
    EXPECT_FALSE(shown(u"quoteFormDiscount"_s));
    EXPECT_FALSE(shown(u"quoteFormDiscountBox"_s));

    // Index 1 is a percentage, 2 a fixed amount and 0 no discount.
    kind->setCurrentIndex(1);
    ASSERT_TRUE(shown(u"quoteFormDiscount"_s));
    type(u"quoteFormDiscount"_s, u"10"_s);
    EXPECT_TRUE(shown(u"quoteFormDiscountBox"_s));
    EXPECT_TRUE(shown(u"quoteFormDiscountRow"_s));
    // 10 % of 1000 is 100, shown with a minus sign in the box and in the totals, and the bar's
    // total falls to 900.
    EXPECT_EQ(text(u"quoteFormDiscountBoxAmount"_s), u"-$100.00"_s);
    EXPECT_EQ(priceOf(u"quoteFormDiscountRow"_s), u"-$100.00"_s);
    // The bar's subtotal is the card's, the discount between it and the tax.
    EXPECT_EQ(priceOf(u"quoteFormSubtotal"_s), u"$1,000.00"_s);
    EXPECT_EQ(text(u"quoteFormBarSubtotal"_s),
        u"Subtotal $1,000.00   ·   Discount -$100.00   ·   Tax $0.00"_s);
    EXPECT_EQ(text(u"quoteFormBarTotal"_s), u"$900.00"_s);

    kind->setCurrentIndex(0);
    EXPECT_FALSE(shown(u"quoteFormDiscount"_s));
    EXPECT_FALSE(shown(u"quoteFormDiscountBox"_s));
    EXPECT_FALSE(shown(u"quoteFormDiscountRow"_s));
    EXPECT_EQ(text(u"quoteFormBarSubtotal"_s), u"Subtotal $1,000.00   ·   Tax $0.00"_s);

    // An amount above what may be discounted takes it all, no more.
    kind->setCurrentIndex(2);
    // The 10 typed as a percentage is still in the field after the type went to none and on to an
    // amount. It now means $10.00 and no longer 10 %.
    EXPECT_EQ(find<ui::TextField>(u"quoteFormDiscount"_s)->text(), u"10"_s);
    EXPECT_EQ(text(u"quoteFormDiscountBoxAmount"_s), u"-$10.00"_s);
    type(u"quoteFormDiscount"_s, u"1500"_s);
    // 1500 is more than the subtotal of 1000, so the discount stops at 1000 and the total cannot
    // fall below zero.
    EXPECT_EQ(text(u"quoteFormDiscountBoxAmount"_s), u"-$1,000.00"_s);
}

// A line's own discount is in the subtotal the card and the bar show, as the document prints it.
TEST_F(QuoteFormScreenTest, TheCardAndTheBarShowOneSubtotalAfterTheLinesDiscounts)
{
    open(std::nullopt,
        Quote::fromJson(nlohmann::ordered_json::parse(
            R"({"id":"q1","company_id":"1","client_id":"c1","currency":"USD","status":"draft",
            "line_items":[{"name":"Cabinets","qty":1,"unit_price":1000,"total":900,
                           "discount_type":"percentage","discount_value":10}]})")));
    // The line is worth 1000 less its own 10 %, which is 900. The bar names no discount, because
    // that word is kept for the one given on the whole quote.
    EXPECT_EQ(priceOf(u"quoteFormSubtotal"_s), u"$900.00"_s);
    EXPECT_EQ(
        find<QLabel>(u"quoteFormBarSubtotal"_s)->text(), u"Subtotal $900.00   ·   Tax $0.00"_s);
}

// Hiding money figures is a stored choice: these tests keep theirs in a store of their own.
class QuoteFormHiddenMoneyTest : public QuoteFormScreenTest {
protected:
    // Members are built before the constructor's body runs, so the store exists when its source is
    // handed over. The override has to precede the first reading of the visibility choice.
    QuoteFormHiddenMoneyTest()
    {
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
    }
    ~QuoteFormHiddenMoneyTest() override
    {
        // The window is deleted here and not left to the base destructor, because the store below
        // is destroyed before that one runs and the form would outlive it. The null keeps the base
        // from deleting the window again.
        delete window;
        window = nullptr;
    }

    // Belongs to this fixture, so a toggle made in a test is written here and ends with the test.
    providertest::ScratchPreferences preferences;
};

// While money figures are hidden, the lines, the discount and the bar's amounts show only "***".
TEST_F(QuoteFormHiddenMoneyTest, HiddenMoneyShowsNoAmountsInTheDiscountOrTheBar)
{
    // The toggle comes before opening, so this covers a form built while amounts are hidden; the
    // change on an already open form is tested separately.
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_FALSE(container.read(financialVisibilityProvider));
    open(std::nullopt,
        Quote::fromJson(nlohmann::ordered_json::parse(
            R"({"id":"q1","company_id":"1","client_id":"c1","currency":"USD","status":"draft",
            "line_items":[{"name":"Cabinets","qty":1,"unit_price":1000,"total":1000}]})")));
    // The price field must not exist at all, since a merely hidden field would still hold the
    // figure.
    EXPECT_FALSE(find<QWidget>(u"quoteLinePrice0"_s)) << "no unit price to read";
    EXPECT_EQ(find<QLabel>(u"quoteLineTotal0"_s)->text(), u"***"_s);
    find<ui::Dropdown>(u"quoteFormDiscountType"_s)->setCurrentIndex(1);
    // A discount can still be entered while amounts are hidden, but the money it comes to is
    // masked.
    type(u"quoteFormDiscount"_s, u"10"_s);
    EXPECT_EQ(find<QLabel>(u"quoteFormDiscountBoxAmount"_s)->text(), u"***"_s);
    EXPECT_EQ(find<QLabel>(u"quoteFormBarSubtotal"_s)->text(),
        u"Subtotal ***   ·   Discount ***   ·   Tax ***"_s);
    EXPECT_EQ(find<QLabel>(u"quoteFormBarTotal"_s)->text(), u"***"_s);
}

// A company that taxes line by line is told so in place of the quote's own tax rate.
class QuoteFormTaxNoticeTest : public QuoteFormScreenTest,
                               public testing::WithParamInterface<bool> { };

TEST_P(QuoteFormTaxNoticeTest, ThePerItemTaxNoticeReplacesTheTaxRateWhileTheCompanyTaxesByLine)
{
    const bool byLine = GetParam();
    Company company;
    company.id = u"1"_s;
    company.taxesEnabled = byLine;
    // The override applies to company "1", the one the form reads here when it has no quote. It
    // must be in place before the form opens.
    container.overrideWith(companyDetailsProvider(u"1"_s),
        [company](state::Ref &) -> QCoro::Task<Company> { co_return company; });
    QuoteFormScreen *screen = open(std::nullopt);
    // The company arrives asynchronously. Before that the form cannot know how tax is charged, so
    // checking visibility earlier would test the state before the answer.
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->editorState().company.has_value(); }));
    // The two are opposites: for either value of the parameter one is visible and the other is
    // not.
    EXPECT_EQ(find<QWidget>(u"quoteFormPerItemTax"_s)->isVisible(), byLine);
    EXPECT_EQ(find<QWidget>(u"quoteFormTaxRate"_s)->isVisible(), !byLine);
}

// Runs the test once with line-by-line tax off and once with it on.
INSTANTIATE_TEST_SUITE_P(ByLineOrNot, QuoteFormTaxNoticeTest, testing::Bool());

// The installation switch takes the installation lines out of the quote and its totals, and
// stays in the totals card to bring them back.
TEST_F(QuoteFormScreenTest, TheInstallationSwitchTakesInstallationOutOfTheTotals)
{
    const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"q1","company_id":"1","project_id":"p1","currency":"USD","subtotal":1200,
            "total":1200,"line_items":[{"name":"Base","qty":1,"unit_price":1000,"total":1000},
            {"name":"Fitting","type":"installation","qty":1,"unit_price":200,"total":200}]})"));
    source->script("getProject", { answer(projectWithClient()) });
    source->script("getClient", { answer(projectWithClient().client.value()) });
    QuoteFormScreen *screen = open(u"p1"_s, quote);
    auto *toggle = find<QAbstractButton>(u"quoteFormIncludeInstallation"_s);
    const auto barTotal = [&] { return find<QLabel>(u"quoteFormBarTotal"_s)->text(); };
    // Scrolls the switch into view and waits until its whole area is uncovered, because the
    // simulated click goes to its middle and the layout may still be moving after the totals
    // change.
    const auto click = [&] {
        find<QScrollArea>(u"quoteFormScroll"_s)->ensureWidgetVisible(toggle);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return toggle->isVisible() && toggle->visibleRegion().boundingRect() == toggle->rect();
        }));
        QTest::mouseClick(toggle, Qt::LeftButton);
    };
    EXPECT_TRUE(toggle->isChecked());
    // The base line of 1000 and the installation line of 200 make 1200; switching installation off
    // leaves 1000.
    EXPECT_EQ(barTotal(), u"$1,200.00"_s);

    click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->editorState().total() == 1000; }));
    // The installation line leaves the edited lines themselves, not just the sum. The second click
    // must therefore restore it, bringing the count back to 2.
    EXPECT_EQ(screen->editorState().lineItems.size(), 1);
    EXPECT_EQ(barTotal(), u"$1,000.00"_s);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(find<QWidget>(u"quoteFormInstallationRow"_s)->isVisible());

    click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->editorState().total() == 1200; }));
    EXPECT_EQ(screen->editorState().lineItems.size(), 2);
    EXPECT_EQ(barTotal(), u"$1,200.00"_s);
    EXPECT_TRUE(toggle->isChecked());
}

// Without room for one line, an add-on's name stands above its quantity and price.
TEST(QuoteOptionalItemsCardLayout, ANarrowRowPutsTheNameAbove)
{
    // Declared before the window on purpose of lifetime: locals are destroyed in reverse order, so
    // the card, which reaches this list by reference, is gone before the list is.
    QList<OptionalItemDraft> items { OptionalItemDraft::make(u"Crown molding"_s, 2, 45) };
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    QuoteOptionalItemsCard::Args args;
    // The return type is written out because a lambda would otherwise return a copy, and the
    // card's edits would never reach this list.
    args.items = [&items]() -> QList<OptionalItemDraft> & { return items; };
    args.onAdd = [] {};
    args.onRemove = [](int) {};
    args.onChanged = [] {};
    args.currencySymbol = u"$"_s;
    (new QVBoxLayout(&window))->addWidget(new QuoteOptionalItemsCard(std::move(args), &window));
    window.resize(700, 300);
    window.show();
    // Compares the vertical positions of the quantity and the name: side by side they do not count
    // as below, and once the row is stacked the quantity lies lower.
    const auto below = [&] {
        return window.findChild<QWidget *>(u"quote-optional-qty-0"_s)->y()
            > window.findChild<QWidget *>(u"quote-optional-name-0"_s)->y();
    };
    // The wide layout is checked only after the window really has its 700, or the check could see
    // an earlier size.
    ASSERT_TRUE(testsupport::waitUntil([&] { return window.width() == 700; }));
    EXPECT_FALSE(below());
    window.resize(420, 300);
    EXPECT_TRUE(testsupport::waitUntil(below));
}

// An id alone is enough to make the quote a stored one. The hint must not exist at all in that
// case, whereas a new quote shows it.
TEST_F(QuoteFormScreenTest, AnEditedQuoteShowsNoCatalogHint)
{
    Quote quote;
    quote.id = u"q1"_s;
    open(std::nullopt, quote);
    EXPECT_FALSE(find<QWidget>(u"catalogQuoteHint"_s));
}

// One row of the table below. The name becomes part of the test's name, where GoogleTest accepts
// only letters, digits and underscores.
struct HintCase {
    const char *name;
    std::optional<QString> projectId;
    QString location;
};

class CatalogHintLocation : public testing::TestWithParam<HintCase> { };

TEST_P(CatalogHintLocation, NamesTheProjectWhenOneIsChosen)
{
    EXPECT_EQ(CatalogQuoteHint::location(GetParam().projectId), GetParam().location);
}

// An empty id is treated like none and adds no parameter. In the last case "&" becomes %26 and "="
// becomes %3D, so the id remains one value and cannot bring in a "view" parameter.
INSTANTIATE_TEST_SUITE_P(Cases, CatalogHintLocation,
    testing::Values(HintCase { "noProject", std::nullopt, u"/catalog/quote"_s },
        HintCase { "emptyProject", u""_s, u"/catalog/quote"_s },
        HintCase { "project", u"p-17"_s, u"/catalog/quote?projectId=p-17"_s },
        HintCase {
            "idCannotAddParameters", u"p1&view=x"_s, u"/catalog/quote?projectId=p1%26view%3Dx"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Opens the area sheet over a plain window, without the form, so its answers can be checked
// directly.
class AreaPickerSheetTest : public testing::Test {
protected:
    ~AreaPickerSheetTest() override { delete window; }

    // Shows the sheet and returns its answer, running the given action once it is visible. The
    // action has to close the sheet, by a choice or by reject(), because pick() returns only then.
    // Call it once per test, as a second call would overwrite the window pointer.
    std::optional<AreaChoice> pick(const QStringList &areas, const std::optional<QString> &current,
        std::function<void(AreaPickerSheet *)> act)
    {
        window = new QWidget;
        window->resize(800, 600);
        new LocalizationScope(window, QLocale(QLocale::English));
        window->show();
        testsupport::whenShown<AreaPickerSheet>(std::move(act));
        return AreaPickerSheet::pick(window, areas, current);
    }

    QWidget *window = nullptr;
};

// Lists for the sheet's tiles whether they are marked, with "No area" first, which is the order
// the expected lists use.
QList<bool> marks(AreaPickerSheet *sheet)
{
    QList<bool> marked;
    for (ui::ListTile *tile : sheet->findChildren<ui::ListTile *>())
        marked.append(tile->isSelected());
    return marked;
}

// One case of areas on offer, the line's current area and the marks expected. The expected list is
// one longer than the areas, because of the "No area" tile.
struct MarkCase {
    const char *name;
    QStringList areas;
    std::optional<QString> current;
    QList<bool> marked; // "No area" first, then the areas
};

class AreaPickerMarks : public AreaPickerSheetTest,
                        public testing::WithParamInterface<MarkCase> { };

TEST_P(AreaPickerMarks, MarksOnlyTheExactCurrentArea)
{
    const MarkCase &c = GetParam();
    QList<bool> marked;
    // The marks are copied inside the action, while the sheet is open. Rejecting it gives no
    // choice, which is different from choosing "No area".
    const auto choice = pick(c.areas, c.current, [&marked](AreaPickerSheet *sheet) {
        marked = marks(sheet);
        sheet->reject();
    });
    EXPECT_EQ(marked, c.marked);
    EXPECT_FALSE(choice);
}

// Without a current area "No area" is marked. A current area that differs in blanks or capitals
// matches no tile, and "No area" stays unmarked too, since the line does have an area.
INSTANTIATE_TEST_SUITE_P(Cases, AreaPickerMarks,
    testing::Values(MarkCase { "noAreas", {}, std::nullopt, { true } },
        MarkCase {
            "secondCurrent", { u"Kitchen"_s, u"Island"_s }, u"Island"_s, { false, false, true } },
        MarkCase { "blanksAround", { u"Kitchen"_s }, u" Kitchen "_s, { false, false } },
        MarkCase { "otherCapitals", { u"Kitchen"_s }, u"kitchen"_s, { false, false } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AreaPickerSheetTest, NoAreaClearsTheLinesArea)
{
    const auto choice = pick({ u"Kitchen"_s }, u"Kitchen"_s, [](AreaPickerSheet *sheet) {
        QTest::mouseClick(sheet->findChild<ui::ListTile *>(u"areaPickerNone"_s), Qt::LeftButton);
    });
    // The result has two levels: a choice was made, and its area is empty. The caller can thus
    // tell clearing the area from closing the sheet without a choice.
    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->area);
}

// The new area's hint is not drawn over its label: it shows once the label has moved up.
TEST_F(AreaPickerSheetTest, TheNewAreasHintShowsOnlyOnceItsLabelHasRisen)
{
    // Starts with a text the field never shows, so the empty value expected later proves that the
    // placeholder was really read.
    QString resting = u"unread"_s;
    QString focused;
    pick({ u"Kitchen"_s }, std::nullopt, [&](AreaPickerSheet *sheet) {
        auto *field = sheet->findChild<ui::TextField *>(u"areaPickerNewArea"_s)->lineEdit();
        resting = field->placeholderText();
        field->setFocus();
        EXPECT_TRUE(testsupport::waitUntil([&] { return !field->placeholderText().isEmpty(); }));
        focused = field->placeholderText();
        // The tile is clicked only to close the sheet, so that pick() returns; the choice itself
        // is not used here.
        QTest::mouseClick(sheet->findChild<ui::ListTile *>(u"areaPickerNone"_s), Qt::LeftButton);
    });
    EXPECT_EQ(resting, QString());
    EXPECT_EQ(focused, u"Area Name"_s);
}

// Blanks alone keep the sheet open; a typed name comes back trimmed.
TEST_F(AreaPickerSheetTest, ANewNameIsTrimmedAndBlanksAreRefused)
{
    bool stayedOpen = false;
    const auto choice = pick({}, std::nullopt, [&stayedOpen](AreaPickerSheet *sheet) {
        auto *field = sheet->findChild<ui::TextField *>(u"areaPickerNewArea"_s)->lineEdit();
        // Key presses are sent once the sheet has put the focus in the field by itself.
        EXPECT_TRUE(testsupport::waitUntil([&] { return field->hasFocus(); }));
        QTest::keyClicks(field, u"   "_s);
        QTest::mouseClick(sheet->findChild<QAbstractButton *>(u"areaPickerAdd"_s), Qt::LeftButton);
        // Read immediately after the press on Add and kept for later, because the sheet is closed
        // by the time pick() returns.
        stayedOpen = sheet->isVisible();
        // Replaces the blanks typed before. Return then submits the name, which covers the
        // keyboard path beside the Add button.
        field->setText(u"  Pantry  "_s);
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->area, u"Pantry"_s);
}

} // namespace quoteformscreentest
