/*
 * Drives the quote editor with mouse and keyboard against a running backend and compares three
 * things: what the editor shows, what the backend stores and what the exported PDF says. Each test
 * prepares its records through the API, opens a route in the window, waits until the loaded data
 * has reached the form, acts, and then asks the API until the saved result appears. Loading,
 * saving and building a document finish later than the click that starts them, so waits stand
 * between the steps. Handlers for dialogs are set up before the click that opens them.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/datasources/layout/layout_datasource_provider.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/quotes/quote_form/area_picker_sheet.h"
#include "presentation/features/quotes/quote_form/quote_form_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/when_shown.h"
#include "ui/buttons/radio_button.h"
#include "ui/dropdown.h"
#include "ui/list_tile.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace quoteformendtoendtest {

using authtest::Json;

/// The quote editor against the backend stand-in, signed in as a company's owner, with a client
/// and a project of hers whose kitchen is drawn.
class QuoteFormEndToEnd : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure in a called function ends just that function, so the sign-in is wrapped
        // to stop the setup as well. The requests below need the signed-in session.
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const QString client = idText(post(u"/clients"_s, Json { { "name", "Ann Lee" } }));
        // The project is tied to the client just made, and this is how a quote opened from the
        // project finds its client.
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Oak kitchen" }, { "client_id", client.toStdString() } }));
        const layout::LayoutDocument drawing(layout::LayoutDocument::Fields {
            .walls = { layout::LayoutWall { .id = u"a"_s, .lengthIn = 120 } } });
        // Waits for the drawing to be stored, so that it is there before a test opens the project.
        testsupport::awaitTask(container.read(layoutDataSourceProvider)->save(projectId, drawing));
    }

    // Runs the request to its end and returns the record inside the reply's "data" member, using
    // the same API client, and so the same session, as the window.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // An id may come as a number or as a string. Dumped as JSON these are 7 and "7", and removing
    // the quotes makes both 7.
    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    template <typename T> T *named(const QString &name) const
    {
        // Waits until a widget of this type and name exists and is visible, since screens are
        // filled in steps. A timeout is recorded but does not end the test, and the result may
        // then be null, so callers that go on to use it assert it first.
        T *found = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            found = window->findChild<T *>(name);
            return found && found->isVisible();
        })) << name.toStdString();
        return found;
    }

    void type(const QString &field, const QString &text)
    {
        // Goes through real key presses, so that the field's own input handling takes part. The
        // old text is selected first and is replaced by the first key; otherwise the new text
        // would be added to it.
        QLineEdit *edit = named<ui::TextField>(field)->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    void click(const QString &name)
    {
        QTest::mouseClick(named<QAbstractButton>(name), Qt::LeftButton);
    }

    // Prices are typed as written.
    void addLine(int index, const QString &name, const QString &qty, const QString &price)
    {
        // The editor already shows the first line, so a click on the add button is needed from the
        // second one on. The numbers in the widget names follow the lines' order.
        if (index > 0)
            click(u"quoteFormAddLine"_s);
        type(u"quoteLineName%1"_s.arg(index), name);
        type(u"quoteLineQty%1"_s.arg(index), qty);
        type(u"quoteLinePrice%1"_s.arg(index), price);
    }

    // Set anew for each test by SetUp, as text, in the form the routes and the JSON comparisons
    // use.
    QString projectId;
};

// A quote made with the mouse from a project, with an area, three lines, a discount and half
// paid up front, is stored with the figures the editor showed; its document, built for each
// pricing mode chosen, carries the project's kitchen drawing and is saved as a PDF.
TEST_F(QuoteFormEndToEnd, AQuoteFromAProjectIsStoredWithTheEditorsFiguresAndExported)
{
    open(u"/quotes/create?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 900));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    // The client arrives with the project, after the screen is shown. Going on earlier would mean
    // typing into a form that is still being filled.
    ASSERT_TRUE(testsupport::waitUntil([&] { return form->editorState().clientId.has_value(); }));

    // Must be in place before the click below, as it is what types the area's name and closes the
    // prompt with Return.
    testsupport::whenShown<TextPromptDialog>([](TextPromptDialog *dialog) {
        QTest::keyClicks(dialog->field()->lineEdit(), u"Kitchen"_s);
        QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Return);
    });
    click(u"quoteAddArea"_s);
    addLine(0, u"Base 30"_s, u"2"_s, u"450"_s);
    addLine(1, u"Quartz top"_s, u"3"_s, u"333"_s);
    addLine(2, u"Sink cutout"_s, u"1"_s, u"125"_s);
    // The first two lines are put in the kitchen and the sink cutout in none. Each choice is
    // awaited in the state before the next sheet is opened.
    for (int line = 0; line < 2; ++line) {
        testsupport::whenShown<AreaPickerSheet>([](AreaPickerSheet *sheet) {
            QTest::mouseClick(
                sheet->findChild<ui::ListTile *>(u"areaPickerArea"_s), Qt::LeftButton);
        });
        click(u"quoteLineArea%1"_s.arg(line));
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return form->editorState().lineItems.at(line).areaName == u"Kitchen"_s; }));
    }
    // Entry 1 is the percentage. The lines come to 900 + 999 + 125 = 2,024, and 7.5 % off that
    // leaves 1,872.20.
    named<ui::Dropdown>(u"quoteFormDiscountType"_s)->setCurrentIndex(1);
    type(u"quoteFormDiscount"_s, u"7.5"_s);
    click(u"quoteFormDepositRequired"_s);
    const QuoteEditorState &editor = form->editorState();
    ASSERT_NEAR(editor.subtotal(), 2024, 0.001);
    EXPECT_TRUE(named<QWidget>(u"quoteFormDiscountRow"_s)->isVisible());
    // Copied as plain numbers, because the reference to the editor's state ends with the window
    // that is deleted further down.
    const double total = editor.total();
    const double deposit = editor.depositAmount();
    // No percentage was typed, so the deposit is the default half. Multiplying by 50, rounding and
    // dividing by 100 gives half the total in whole cents: 936.10.
    EXPECT_NEAR(deposit, std::round(total * 50) / 100, 0.001);

    click(u"quoteFormSave"_s);
    Json stored;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (const Json &quote : get(u"/quotes"_s)) {
            // The project's id is wrapped as a record, so that idText treats numbers and strings
            // alike here too.
            if (idText(Json { { "id", quote["project_id"] } }) == projectId)
                stored = quote;
        }
        return !stored.is_null();
    }));
    // Half a cent of tolerance: a stored amount that is a whole cent away from the editor's fails.
    EXPECT_NEAR(stored["total"].get<double>(), total, 0.005);
    EXPECT_NEAR(stored["deposit_amount"].get<double>(), deposit, 0.005);
    ASSERT_EQ(stored["line_items"].size(), 3u);
    EXPECT_EQ(stored["line_items"][0]["area_name"], "Kitchen");
    const QString quoteId = idText(stored);

    // The form is a child of the window and goes with it, so neither form nor editor may be used
    // after this. The second window then has to show the quote from what was stored.
    delete window;
    window = nullptr;
    open(u"/quotes/edit/"_s + quoteId, QLocale(QLocale::English), QSize(1280, 900));
    const testsupport::TemporaryDataFolder folder;
    const QString saved = folder.path() + u"/copy.pdf"_s;
    QList<int> generations;
    bool closed = false;
    testsupport::whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        LivePdfPreview *preview = dialog->preview();
        // The first document is built without being asked for. Waiting for it keeps the change of
        // pricing from falling into a build still under way.
        EXPECT_TRUE(testsupport::waitUntil([&] { return preview->generation() == 1; }, 30s));
        QTest::mouseClick(
            dialog->findChild<ui::RadioButton *>(u"pdfPricing_detailed"_s), Qt::LeftButton);
        // The choice of detailed pricing must bring a second document; exporting before it is
        // ready could save the earlier one.
        EXPECT_TRUE(testsupport::waitUntil([&] { return preview->generation() == 2; }, 30s));
        generations.append(preview->generation());
        // Answers the question of where to save with a fixed path, so no file dialog of the
        // platform opens, which the test could not operate.
        dialog->setSaveLocation([&saved](QWidget *, const QString &) { return saved; });
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"pdfExportShare"_s), Qt::LeftButton);
        dialog->reject();
        // Set last, so that the wait outside ends after the export was clicked and the dialog was
        // dismissed.
        closed = true;
    });
    click(u"quoteFormExportPdf"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return closed; }, 60s));
    EXPECT_EQ(generations, QList<int> { 2 });
    // pdftotext must be installed. The final "-" makes it write the text to standard output, and
    // -layout keeps words at about their places on the page.
    const QString text
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, saved, u"-"_s }).out;
    // The area, a line and the heading of the drawing are looked for: the heading proves that the
    // project's layout reached the document.
    for (const QString &expected : { u"Kitchen"_s, u"Base 30"_s, u"KITCHEN LAYOUT"_s })
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

// A deposit typed as an amount that comes to the editor's half of the subtotal is still the
// amount typed: a discount saved in the editor keeps it, and sends no percentage that later
// changes of the total would take it by.
TEST_F(QuoteFormEndToEnd, ATypedDepositOfHalfStaysTypedThroughADiscountSavedInTheEditor)
{
    Json lines = Json::array();
    // 4 x 212.50 and 2 x 75 make 1,000, so the deposit of 500 equals half by chance. It is sent as
    // an amount, without a percentage.
    lines.push_back(Json { { "name", "Base cabinet B30" }, { "qty", 4 }, { "unit_price", 212.5 } });
    lines.push_back(Json { { "name", "Wall cabinet W3030" }, { "qty", 2 }, { "unit_price", 75 } });
    const QString quoteId = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "draft" },
            { "line_items", lines }, { "deposit_required", true }, { "deposit_amount", 500 } }));
    open(u"/quotes/edit/"_s + quoteId, QLocale(QLocale::English), QSize(1280, 900));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return form->editorState().lineItems.size() == 2; }));
    named<ui::Dropdown>(u"quoteFormDiscountType"_s)->setCurrentIndex(1);
    type(u"quoteFormDiscount"_s, u"10"_s);
    click(u"quoteFormSave"_s);
    Json stored;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        stored = get(u"/quotes/"_s + quoteId);
        // The total of 900 shows that the discount of 10 % has been stored, so the checks below
        // look at the quote after the save.
        return stored["total"] == 900.0;
    })) << stored.dump();
    // Taken as half again, the deposit would have dropped to 450.
    EXPECT_EQ(stored["deposit_amount"], 500.0) << stored.dump();
    // A missing key and a null both pass: either way no percentage is stored.
    EXPECT_TRUE(stored.value("deposit_percentage", Json()).is_null()) << stored.dump();
}

// The salesperson a project brings shows in the new quote's field as the one to be saved:
// the field said "Unassigned" while the quote was saved with the project's salesperson; chosen
// back to "Unassigned", the quote is saved with none.
TEST_F(QuoteFormEndToEnd, TheSalespersonFieldShowsWhoIsSavedAndUnassignedSavesNone)
{
    const Json me = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/auth/user"_s))
                        .data["data"]["user"];
    // The id is needed as text for the comparison with the dropdown's value, whether the API gives
    // a string or a number.
    const std::string myId = me["id"].is_string() ? me["id"].get<std::string>() : me["id"].dump();
    // The project gets its salesperson before the editor is opened, as the new quote takes it over
    // while loading.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/projects/"_s + projectId, Json { { "salesperson_id", myId } }));
    open(u"/quotes/create?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 900));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    AppDropdownField *salesperson = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *field = window->findChild<QWidget *>(u"quoteFormSalesperson"_s);
        // Looked up afresh at each attempt and reset to null, so that a dropdown replaced during
        // loading is not used after it is gone. Hidden dropdowns are passed over.
        salesperson = nullptr;
        for (auto *shown :
            field ? field->findChildren<AppDropdownField *>() : QList<AppDropdownField *>()) {
            if (shown->isVisible())
                salesperson = shown;
        }
        // Both have to agree: the state decides who is saved, the field what the user sees.
        // Waiting for just one would miss the case where they differ.
        return salesperson && form->editorState().salespersonId
            && salesperson->value() == QVariant(QString::fromStdString(myId));
    }));
    EXPECT_EQ(salesperson->displayText(), QString::fromStdString(me["name"].get<std::string>()));

    QTest::mouseClick(salesperson, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(testsupport::waitUntil([&] { return salesperson->overlay() != nullptr; }));
    QListWidget *rows = salesperson->overlay()->list();
    // An invalid QVariant is the value of the entry for no one. Checking that it comes first makes
    // sure that the click on row 0 picks it.
    ASSERT_EQ(salesperson->overlay()->filteredItems().first().value, QVariant());
    // An item view takes its mouse events on the viewport, and visualItemRect is given in the
    // viewport's coordinates.
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
    ASSERT_FALSE(form->editorState().salespersonId.has_value());
    EXPECT_EQ(salesperson->displayText(), u"Unassigned"_s);
    addLine(0, u"Base 30"_s, u"2"_s, u"450"_s);
    click(u"quoteFormSave"_s);
    Json quotes;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        quotes = get(u"/quotes?project_id="_s + projectId);
        return quotes.is_array() && quotes.size() == 1;
    })) << quotes.dump();
    // The quote must not take the project's salesperson again while it is being saved; absent and
    // null both count as none.
    EXPECT_TRUE(quotes[0].value("salesperson_id", Json()).is_null()) << quotes[0].dump();
}

// A stored price of a fraction of a cent is shown with every decimal it has and saved again as
// stored: written with two, a price of 12.3456 became 12.35 at the next save, its line 24.70.
TEST_F(QuoteFormEndToEnd, ASubCentPriceIsShownAndSavedAgainAsStored)
{
    Json lines = Json::array();
    // The line comes to 24.6912, stored as 24.69. With the price cut to 12.35 it would be 24.70,
    // so the line's total shows the difference too.
    lines.push_back(Json { { "name", "Hinge" }, { "qty", 2 }, { "unit_price", 12.3456 } });
    lines.push_back(Json { { "name", "Shaker door" }, { "qty", 3 }, { "unit_price", 45.5 } });
    const QString quoteId = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "draft" },
            { "line_items", lines } }));
    open(u"/quotes/edit/"_s + quoteId, QLocale(QLocale::English), QSize(1280, 900));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return form->editorState().lineItems.size() == 2 && named<QWidget>(u"quoteLinePrice1"_s);
    }));
    EXPECT_EQ(named<ui::TextField>(u"quoteLinePrice0"_s)->text(), u"12.3456"_s);
    // Changes the other line, so that there is something to save while the price of the first line
    // is never touched.
    type(u"quoteLineQty1"_s, u"4"_s);
    click(u"quoteFormSave"_s);
    Json stored;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        stored = get(u"/quotes/"_s + quoteId);
        return stored["line_items"][1]["qty"] == 4.0;
    })) << stored.dump();
    EXPECT_DOUBLE_EQ(stored["line_items"][0]["unit_price"].get<double>(), 12.3456) << stored.dump();
    EXPECT_DOUBLE_EQ(stored["line_items"][0]["total"].get<double>(), 24.69) << stored.dump();
    // 24.69 and 4 x 45.50 = 182.00 make 206.69.
    EXPECT_DOUBLE_EQ(stored["subtotal"].get<double>(), 206.69) << stored.dump();
}

// A stored quote opened and looked through, every field visited and none typed in, holds no
// change: leaving it asks nothing.
TEST_F(QuoteFormEndToEnd, AQuoteLookedThroughHoldsNoChange)
{
    Json lines = Json::array();
    // The values cover what a field could rewrite on leaving it: a price with one decimal, one in
    // the thousands, a rate of 7.25 and discounts on both the line and the quote.
    lines.push_back(Json { { "name", "Base cabinet B30" }, { "qty", 4 }, { "unit_price", 212.5 },
        { "is_taxable", true }, { "tax_rate", 7.25 }, { "discount_type", "percentage" },
        { "discount_value", 10 } });
    lines.push_back(Json { { "name", "Wall cabinet W3030" }, { "qty", 2 }, { "unit_price", 1850 },
        { "is_taxable", true }, { "tax_rate", 7.25 } });
    const QString me = container.read(authProvider).user->id;
    const QString quoteId = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "draft" },
            { "name", "Main offer" }, { "line_items", lines }, { "discount_type", "fixed" },
            { "discount_value", 150.75 }, { "deposit_required", true },
            { "deposit_percentage", 30 }, { "payment_terms", "net_30" },
            { "salesperson_id", me.toStdString() }, { "notes", "Soft-close hinges" } }));
    open(u"/quotes/edit/"_s + quoteId, QLocale(QLocale::English, QLocale::UnitedStates),
        QSize(1280, 800));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    // The dropdown of team members is loaded separately from the quote, so both are awaited before
    // the form is compared with its starting state.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return form->editorState().lineItems.size() == 2 && named<QWidget>(u"quoteLinePrice1"_s)
            && form->findChild<QWidget *>(u"teamMemberDropdown"_s);
    }));
    // Lets updates that are still queued run first; one arriving later could pass for a change
    // made by visiting a field.
    testsupport::runQueuedWork();
    EXPECT_FALSE(form->hasUnsavedChanges());
    for (const QString &field : { u"quoteFormName"_s, u"quoteLineName0"_s, u"quoteLineQty0"_s,
             u"quoteLinePrice0"_s, u"quoteLinePrice1"_s, u"quoteFormDiscount"_s,
             u"quoteFormTaxRate"_s, u"quoteFormDepositPercentage"_s }) {
        // Not every field is shown for this quote, so a plain lookup is used here: named() would
        // record a failure for a missing one.
        auto *shown = window->findChild<ui::TextField *>(field);
        if (!shown || !shown->isVisible())
            continue;
        QTest::mouseClick(shown->lineEdit(), Qt::LeftButton);
        // Tab moves the focus on, and leaving a field is when it may rewrite its text, for
        // instance 212.5 as 212.50. That must not count as an edit.
        QTest::keyClick(shown->lineEdit(), Qt::Key_Tab);
        // Checked after each field, so that a failure names the one that caused it.
        EXPECT_FALSE(form->hasUnsavedChanges()) << field.toStdString();
    }
}

// A quote deleted from the table's row menu, once confirmed, is gone from the stand-in; the
// other one stays.
TEST_F(QuoteFormEndToEnd, AQuoteIsDeletedFromItsRowInTheTable)
{
    for (const char *name : { "White shaker", "No island" })
        post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() }, { "name", name },
                { "line_items",
                    Json::array({ { { "name", "Base 30" }, { "qty", 1 }, { "unit_price", 450 },
                        { "type", "material" } } }) } });
    ASSERT_EQ(get(u"/quotes"_s).size(), 2u);
    open(u"/quotes"_s, QLocale(QLocale::English), QSize(1280, 900));
    // Both rows have a button of this name and the first one found is used. Which quote goes is
    // therefore left open, and only the number of quotes is checked.
    auto *actions = named<QAbstractButton>(u"quoteRowActions"_s);
    ASSERT_NE(actions, nullptr);
    // The entry is found by its data and not by its label, so the wording does not matter. Return
    // then triggers the active entry.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"delete"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Set up before the menu is opened as well, because choosing the entry leads straight to this
    // question.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(actions, Qt::LeftButton);
    // The backend is asked first and the table afterwards: the row may go only once the deletion
    // has been carried out.
    ASSERT_TRUE(testsupport::waitUntil([&] { return get(u"/quotes"_s).size() == 1u; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChildren<QAbstractButton *>(u"quoteRowActions"_s).size() == 1; }));
}

// A quote typed by hand for a client of Iowa, billed through an Iowa account that names no rate
// of its own, takes the Iowa rate of the company's tax rates, as the tax page promises; the
// company's default and another state's rate stay out of it.
TEST_F(QuoteFormEndToEnd, AQuoteTypedForAnIowaClientTakesTheIowaRate)
{
    const QString company = container.read(authProvider).user->company->id;
    const QString rates = u"/companies/"_s + company + u"/tax-rates"_s;
    // Three different rates, 8.875, 5 and 6, make a wrong choice visible at once in the rate that
    // arrives.
    post(rates,
        Json { { "name", "NY Sales Tax" }, { "tax_percentage", 8.875 }, { "state", "NY" },
            { "is_active", true } });
    const QString standard = idText(post(rates,
        Json { { "name", "Standard" }, { "tax_percentage", 5 }, { "state", nullptr },
            { "is_active", true } }));
    post(rates,
        Json { { "name", "IA Sales Tax" }, { "tax_percentage", 6 }, { "state", "IA" },
            { "is_active", true } });
    // Makes the 5 % the company's default, so that it would be the one taken if the client's state
    // were not considered.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/settings/pricing"_s,
                                   Json { { "default_tax_rate_id", standard.toStdString() } }));
    // The account is also in Iowa and is sent without a rate, so nothing on it can take the place
    // of the state's rate.
    const QString account = idText(post(u"/accounts"_s,
        Json {
            { "name", "Cedar Rapids Builders" }, { "state", "IA" }, { "city", "Cedar Rapids" } }));
    const QString client = idText(post(u"/clients"_s,
        Json { { "name", "Dana Whitfield" }, { "state", "IA" },
            { "account_id", account.toStdString() } }));
    const QString project = idText(post(u"/projects"_s,
        Json { { "title", "Whitfield kitchen" }, { "client_id", client.toStdString() } }));

    open(u"/quotes/create?projectId="_s + project, QLocale(QLocale::English), QSize(1280, 900));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    // The rate is found after the project, client and account have loaded. On failure the rate
    // held is printed, or -1 if there is none.
    ASSERT_TRUE(testsupport::waitUntil([&] { return form->editorState().defaultTaxRate == 6.0; }))
        << form->editorState().defaultTaxRate.value_or(-1);
    addLine(0, u"Base cabinet B24"_s, u"2"_s, u"450"_s);
    addLine(1, u"Wall cabinet W3030"_s, u"3"_s, u"189.99"_s);
    for (int line = 0; line < 2; ++line) {
        auto *taxed = named<QAbstractButton>(u"quoteLineTaxable%1"_s.arg(line));
        // A new line may be visible before the layout has given it a size, and a click at the
        // middle of a button without height could miss it.
        ASSERT_TRUE(testsupport::waitUntil([&] { return taxed->height() > 0; }));
        // A click toggles the box, so one that is already ticked must be left alone.
        if (!taxed->isChecked())
            QTest::mouseClick(taxed, Qt::LeftButton);
    }
    const QuoteEditorState &editor = form->editorState();
    // The rates are awaited on the lines themselves, since the tax is worked out from them.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return editor.lineItems.size() == 2 && editor.lineItems[0].taxRate == 6.0
            && editor.lineItems[1].taxRate == 6.0;
    }));
    // 6 % of 900.00 and of 569.97.
    EXPECT_NEAR(editor.totals().tax, 54 + 34.20, 0.001);

    click(u"quoteFormSave"_s);
    Json stored;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Json quotes = get(u"/quotes?project_id="_s + project);
        if (quotes.is_array() && !quotes.empty())
            stored = quotes[0];
        return !stored.is_null();
    }));
    // The subtotal is 900.00 + 569.97 = 1,469.97. With the tax of 54.00 and 34.20 (34.1982 before
    // rounding) the total is 1,558.17.
    EXPECT_NEAR(stored["tax"].get<double>(), 88.20, 0.001) << stored.dump();
    EXPECT_NEAR(stored["total"].get<double>(), 1469.97 + 88.20, 0.001) << stored.dump();
    // The rate is checked on each line as well, because a right sum alone would not show where it
    // came from.
    for (const Json &line : stored["line_items"])
        EXPECT_EQ(line["tax_rate"], 6.0) << line.dump();
}

// The expected texts are UTF-8, since they may hold a no-break space. The name becomes part of the
// test's name and so must be letters and digits only.
struct TypedPriceCase {
    const char *name;
    QLocale locale;
    const char *fraction; // 12.5 in the language's decimal mark
    const char *lineTotal; // 2 x 1850 as the editor writes it
};

// Takes over the whole setup, so each language runs with its own sign-in, client and project.
class TypedPrices : public QuoteFormEndToEnd,
                    public testing::WithParamInterface<TypedPriceCase> { };

// A price typed without decimals is that many dollars, and one typed with the language's decimal
// mark keeps its fraction: the editor, the stored quote and its document all say 1,850.00.
TEST_P(TypedPrices, AreTheAmountsAsWritten)
{
    const TypedPriceCase &c = GetParam();
    // The user's language, as the preferences page saves it.
    const auto settings = container.notifier(userSettingsProvider);
    // The settings must have been loaded before they are changed, or the update would have nothing
    // to build on.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return container.read(userSettingsProvider).hasValue(); }));
    // QLocale writes pt_BR, while the setting is given here with a hyphen, as pt-BR.
    testsupport::awaitTask(settings->updateLocale(c.locale.name().replace(u'_', u'-')));
    open(u"/quotes/create?projectId="_s + projectId, c.locale, QSize(1280, 900));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return form->editorState().clientId.has_value(); }));
    addLine(0, u"Base cabinet B36"_s, u"2"_s, u"1850"_s);
    addLine(1, u"Hinge"_s, u"4"_s, QString::fromLatin1(c.fraction));
    const QuoteEditorState &editor = form->editorState();
    ASSERT_EQ(editor.lineItems.size(), 2);
    EXPECT_DOUBLE_EQ(editor.lineItems[0].baseAmount(), 3700);
    EXPECT_DOUBLE_EQ(editor.lineItems[1].baseAmount(), 50);
    // The label is written in the user's language, with its own marks for thousands and decimals
    // and its own place for the currency.
    EXPECT_EQ(named<QLabel>(u"quoteLineTotal0"_s)->text(), QString::fromUtf8(c.lineTotal));

    click(u"quoteFormSave"_s);
    Json stored;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Json quotes = get(u"/quotes?project_id="_s + projectId);
        if (quotes.is_array() && !quotes.empty())
            stored = quotes[0];
        return !stored.is_null();
    }));
    // Stored prices are plain numbers and the same for each language: 1850 and 12.5, whatever mark
    // was typed. The subtotal is 3,700 + 50.
    EXPECT_DOUBLE_EQ(stored["line_items"][0]["unit_price"].get<double>(), 1850) << stored.dump();
    EXPECT_DOUBLE_EQ(stored["line_items"][1]["unit_price"].get<double>(), 12.5) << stored.dump();
    EXPECT_DOUBLE_EQ(stored["subtotal"].get<double>(), 3750) << stored.dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, TypedPrices,
    testing::Values(TypedPriceCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
                        "12.5", "$3,700.00" },
        TypedPriceCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil), "12,5",
            "US$\u00a03.700,00" },
        TypedPriceCase {
            "spanish", QLocale(QLocale::Spanish, QLocale::Spain), "12,5", "3.700,00\u00a0US$" }),
    [](const auto &info) { return std::string(info.param.name); });

// The price typed "1850" is printed as $1,850.00 in the quote's document.
TEST_F(QuoteFormEndToEnd, APriceTypedWithoutDecimalsIsPrintedAsWritten)
{
    open(u"/quotes/create?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 900));
    auto *form = named<QuoteFormScreen>(u"quoteFormScreen"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return form->editorState().clientId.has_value(); }));
    addLine(0, u"Base cabinet B36"_s, u"2"_s, u"1850"_s);
    click(u"quoteFormSave"_s);
    QString quoteId;
    // Saving finishes after the click, so the list is asked until the quote is there; its id is
    // needed to open it again.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Json quotes = get(u"/quotes?project_id="_s + projectId);
        if (quotes.is_array() && !quotes.empty())
            quoteId = idText(quotes[0]);
        return !quoteId.isEmpty();
    }));

    // The window is closed and a new one opened on the stored quote, so the document is built from
    // what was saved and not from what was typed.
    delete window;
    window = nullptr;
    open(u"/quotes/edit/"_s + quoteId, QLocale(QLocale::English), QSize(1280, 900));
    const testsupport::TemporaryDataFolder folder;
    const QString saved = folder.path() + u"/quote.pdf"_s;
    bool closed = false;
    testsupport::whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        LivePdfPreview *preview = dialog->preview();
        EXPECT_TRUE(testsupport::waitUntil([&] { return preview->generation() == 1; }, 30s));
        QTest::mouseClick(
            dialog->findChild<ui::RadioButton *>(u"pdfPricing_detailed"_s), Qt::LeftButton);
        // Detailed pricing prints the price of each line, which the checks below need, so the
        // second document must be ready before it is exported.
        EXPECT_TRUE(testsupport::waitUntil([&] { return preview->generation() == 2; }, 30s));
        dialog->setSaveLocation([&saved](QWidget *, const QString &) { return saved; });
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"pdfExportShare"_s), Qt::LeftButton);
        dialog->reject();
        closed = true;
    });
    click(u"quoteFormExportPdf"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return closed; }, 60s));
    const QString text
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, saved, u"-"_s }).out;
    EXPECT_TRUE(text.contains(u"$1,850.00"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"$3,700.00"_s)) << text.toStdString();
    // 18.50 is what "1850" would become if its last two digits were taken for cents. Its absence
    // shows that no part of the document reads the price that way.
    EXPECT_FALSE(text.contains(u"18.50"_s)) << text.toStdString();
}

} // namespace quoteformendtoendtest
