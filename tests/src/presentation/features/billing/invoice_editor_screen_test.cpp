// The invoice editor opened through the application's route table against the backend stand-in:
// what it saves, what the server makes of it, and what a refused save leaves on screen. Its
// pictures go to build/ui-renders/invoice-editor-*.png.

#include "../auth/screens/auth_screen_fixture.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"

#include "core/network/api_client.h"
#include "core/utils/file_download_helper.h"
#include "data/models/billing/invoice.h"
#include "document_figures/document_figures.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_screen.h"

#include "support/outside_program.h"
#include "support/seeded_documents.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/dropdown.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace invoiceeditorscreentest {

using authtest::Json;
using testsupport::waitUntil;

// Runs the editor against a backend holding one client, one project of that client and one tax
// rate of 8.25 %. The tests prepare further records through post(), drive the real widgets by
// object name, and read back with get() what was stored. A save that succeeds closes the editor,
// so waiting for editor() to become null is how they learn that it went through.
class InvoiceEditorTest : public authtest::AuthScreenTest {
protected:
    // The order matters: the backend has to be up before the sign-in, the sign-in before the
    // posts, and the client before the project that refers to it.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const Json client = post(u"/clients"_s, Json { { "name", "Marta Lima" } });
        clientId = idOf(client);
        // The two titles differ so that a test can see which one ends up in the notes of a new
        // invoice.
        projectId = idOf(post(u"/projects"_s,
            Json { { "title", "Lima kitchen" }, { "custom_title", "Kitchen and island" },
                { "client_id", client["id"] } }));
        // The company id is read from the signed-in user, so this has to follow the sign-in.
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/tax-rates"_s,
            Json { { "name", "City" }, { "tax_percentage", 8.25 }, { "is_active", true } });
    }

    // Waits for the answer and unwraps its "data" member, so callers get the record itself.
    // Answers that carry something beside "data" have to be read another way, as orderMadeOf()
    // does.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // dump() writes a string id with its quotes and a number id without; removing the quotes gives
    // plain text for both, so "ab" in quotes becomes ab and 17 stays 17.
    static QString idOf(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    // Searches the window anew on each call and gives null while no editor is in it, so the tests
    // ask again after navigating and do not keep the pointer.
    InvoiceEditorScreen *editor() const { return window->findChild<InvoiceEditorScreen *>(); }

    // Selects the present text first so that the keys replace it: typing 4 into a quantity of 3
    // gives 4 and not 34. The field must exist already, so callers wait for rows that are added or
    // loaded later.
    void type(const QString &name, const QString &text)
    {
        auto *field = window->findChild<AppFormField *>(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
    }

    // Three lines as a user types them: two taxable, one not.
    void typeThreeLines()
    {
        // A new invoice opens with one blank line, so two clicks make three.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(find<QAbstractButton>("invoiceEditorAddLine"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return editor()->draft().lines.size() == 3; }));
        // Chosen so that rounding shows: 0.33 times 10.01 is 3.3033, which ends within a cent.
        const char *rows[][3] = { { "Shaker doors", "3", "120.10" },
            { "Quartz top", "0.33", "10.01" }, { "Delivery", "1", "45.00" } };
        for (int i = 0; i < 3; ++i) {
            // The draft can have its three lines before the row's widgets are there, so the fields
            // are waited for as well; type() fails at once on a missing one.
            ASSERT_TRUE(waitUntil([&] {
                return window->findChild<AppFormField *>(
                    u"invoiceLinePrice"_s + QString::number(i));
            }));
            type(u"invoiceLineDescription"_s + QString::number(i), QString::fromLatin1(rows[i][0]));
            type(u"invoiceLineQuantity"_s + QString::number(i), QString::fromLatin1(rows[i][1]));
            type(u"invoiceLinePrice"_s + QString::number(i), QString::fromLatin1(rows[i][2]));
        }
        auto *taxable = find<QAbstractButton>("invoiceLineTaxable2");
        ASSERT_NE(taxable, nullptr);
        if (taxable->isChecked())
            QTest::mouseClick(taxable, Qt::LeftButton);
        for (const char *name : { "invoiceLineTaxable0", "invoiceLineTaxable1" }) {
            auto *box = find<QAbstractButton>(name);
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton);
        }
    }

    /// Has the documents the user saves go to `folder`: the path a download is written to.
    QString savingInto(const testsupport::TemporaryDataFolder &folder)
    {
        // Has to be called before the page that downloads is opened. The chooser holds its own
        // copy of the path, as it is called long after this function has returned; the folder
        // itself must outlive the download.
        const QString target = folder.filePath(u"invoice.pdf"_s);
        container.overrideWithValue(fileCopiesFolderProvider, folder.filePath(u"copies"_s));
        container.overrideWithValue(fileSaveChooserProvider,
            FileDownloadHelper::SaveLocationChooser(
                [target](const QString &) { return std::optional(target); }));
        return target;
    }

    /// The order made from a sent quote of the project with `lines`: its answer, which holds the
    /// invoice the order made.
    Json orderMadeOf(const Json &lines)
    {
        // The quote is posted as already sent, and the order is then made from it by its id.
        const Json quote = post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() },
                { "client_id", clientId.toStdString() }, { "status", "sent" },
                { "line_items", lines } });
        // Returns the whole answer and not its "data" as post() does, because callers look for
        // "invoice" at the top level.
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/orders/from-quote/"_s + idOf(quote), Json::object()))
            .data;
    }

    /// Downloads the document of the invoice page shown, from its menu, to `target` (where the
    /// save chooser sends it), and gives its text.
    QString downloadedPdfText(const QString &target)
    {
        // Registered before the click that opens the menu, so that the handler is in place when
        // the menu appears. It finds the entry by its data and not by its text, which does not
        // depend on the language, and then presses Return on it.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == u"download"_s)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(window->findChild<QWidget *>(u"invoiceDetailMenu"_s), Qt::LeftButton);
        QWidget *generate = nullptr;
        // EXPECT is used because an ASSERT needs a function that returns void. It does not stop
        // the function, hence the null check after the wait.
        EXPECT_TRUE(waitUntil([&] {
            generate = window->findChild<QWidget *>(u"compactPdfExportGenerate"_s);
            return generate && generate->isVisible();
        }));
        if (!generate)
            return {};
        QTest::mouseClick(generate, Qt::LeftButton);
        // The file appearing at `target` is the sign that the document was generated and saved;
        // producing it gets a longer limit than the other waits here.
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(target); }, std::chrono::seconds(30)));
        // pdftotext keeps the column layout and writes to standard output. simplified() then folds
        // runs of spaces and line breaks into single spaces, so values can be searched for without
        // regard to their position on the page.
        return testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, target, u"-"_s })
            .out.simplified();
    }

    // Set in SetUp() and read by the tests, which put them into routes and request bodies.
    QString clientId;
    QString projectId;
};

// A new invoice for a project: three lines with tax at the company's one rate; the server's
// figures are the editor's to the cent.
TEST_F(InvoiceEditorTest, TheServersTotalsEqualTheEditorsForThreeTaxedLines)
{
    open(u"/invoices/create?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 900));
    // The route names just the project, so the client id turning up in the draft shows that the
    // project's reply has been applied.
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().clientId == clientId; }));
    typeThreeLines();
    // The company's rate is taken once the tax section has it.
    ASSERT_TRUE(waitUntil([&] { return editor()->draft().rate.has_value(); }));
    const InvoiceEditorDraft &draft = editor()->draft();
    // 360.30 + 3.3033 taxable at 8.25 %, 45 not.
    EXPECT_DOUBLE_EQ(draft.subtotal(), 408.60);
    // The taxable lines come to 363.60, of which 8.25 % is 29.997, so 30.00; the untaxed 45.00
    // counts in the subtotal but not here.
    EXPECT_EQ(draft.taxText, u"30.00"_s);
    // Copied out before the save, because the editor is gone by the time the stored figures are
    // compared.
    const double total = draft.total();
    EXPECT_DOUBLE_EQ(total, 438.60);
    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json invoices = get(u"/invoices?project_id="_s + projectId);
    // Exactly one invoice: the save must not have been sent twice, and the project had none
    // before.
    ASSERT_EQ(invoices.size(), 1u) << invoices.dump();
    const Json &saved = invoices[0];
    EXPECT_DOUBLE_EQ(saved["subtotal"].get<double>(), 408.60);
    EXPECT_DOUBLE_EQ(saved["tax"].get<double>(), 30.00);
    EXPECT_DOUBLE_EQ(saved["total"].get<double>(), total);
    EXPECT_EQ(saved["line_items"].size(), 3u);
    // The project's custom title became the notes, not its plain title.
    EXPECT_EQ(saved["notes"], "Kitchen and island");
}

// Three lines, the company's rate and a general discount typed in the editor and saved: the
// page's summary shows the stored figures, which are the figures library's, and the PDF the
// page's menu downloads prints the same subtotal, discount, tax and total.
TEST_F(InvoiceEditorTest, ADiscountedInvoiceReadsTheSameInTheEditorOnThePageAndInItsPdf)
{
    // Declared first so that it lives until the end of the test, when the PDF in it is read.
    const testsupport::TemporaryDataFolder folder;
    const QString target = savingInto(folder);
    open(u"/invoices/create?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().clientId == clientId; }));
    typeThreeLines();
    ASSERT_TRUE(waitUntil([&] { return editor()->draft().rate.has_value(); }));
    type(u"invoiceEditorDiscount"_s, u"25.55"_s);
    // Waits until the typed discount has reached the draft, so that the save cannot go out without
    // it.
    ASSERT_TRUE(waitUntil([&] { return editor()->draft().discount() == 25.55; }));
    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json invoices = get(u"/invoices?project_id="_s + projectId);
    ASSERT_EQ(invoices.size(), 1u) << invoices.dump();
    const Json row = get(u"/invoices/"_s + idOf(invoices[0]));
    const Invoice stored = Invoice::fromJson(row);
    // Computed from the stored row, which gives the editor, the page and the PDF one common set of
    // figures to be held against.
    const documentfigures::InvoiceFigures figures = testsupport::seededInvoiceFigures(row);
    // 360.30 + 3.30 taxed at 8.25 %, 45 not, 25.55 off.
    EXPECT_EQ(figures.subtotal, 40860);
    // The discount does not reduce the taxed amount: 8.25 % is taken of the full 363.60. The total
    // is then 408.60 plus 30.00 less 25.55, or 413.05.
    EXPECT_EQ(figures.tax, 3000);
    EXPECT_EQ(figures.discount, 2555);
    EXPECT_EQ(figures.total, 41305);
    using documentfigures::toCents;
    // Compared as whole cents, so that the binary fractions of the stored doubles do not matter.
    EXPECT_EQ(toCents(stored.subtotal), figures.subtotal);
    EXPECT_EQ(toCents(stored.tax), figures.tax);
    EXPECT_EQ(toCents(stored.discountAmount), figures.discount);
    EXPECT_EQ(toCents(stored.total), figures.total);

    // Narrow, the page's menu downloads the document.
    open(u"/invoices/detail/"_s + stored.id, QLocale(QLocale::English), QSize(700, 900));
    QWidget *summary = nullptr;
    // The card is looked up inside the wait, as it may come into being after the page opens, and
    // has to be visible too before its rows are read.
    ASSERT_TRUE(waitUntil([&] {
        summary = window->findChild<QWidget *>(u"invoiceSummaryCard"_s);
        return summary && summary->isVisible();
    }));
    // Keyed by label and compared as a whole map below, so a row that is missing, added or renamed
    // fails as surely as a wrong amount.
    QMap<QString, QString> shown;
    for (const PriceRow *row : summary->findChildren<PriceRow *>()) {
        const auto *label = row->findChild<QLabel *>(u"priceLabel"_s);
        const auto *value = row->findChild<QLabel *>(u"priceValue"_s);
        if (label && value)
            shown.insert(label->text(), value->text());
    }
    const auto money = [](documentfigures::Cents cents) {
        return QLocale(QLocale::English)
            .toCurrencyString(documentfigures::fromCents(cents), u"$"_s);
    };
    // The discount is expected with a leading minus, as -$25.55, on the page and, through the loop
    // at the end, in the PDF as well.
    const QMap<QString, QString> expected { { u"Subtotal"_s, money(figures.subtotal) },
        { u"Tax"_s, money(figures.tax) }, { u"Discount"_s, u"-"_s + money(figures.discount) },
        { u"Total"_s, money(figures.total) } };
    EXPECT_EQ(shown, expected);

    QString pdf;
    ASSERT_NO_FATAL_FAILURE(pdf = downloadedPdfText(target));
    for (const QString &value : expected)
        EXPECT_TRUE(pdf.contains(value)) << value.toStdString() << " in " << pdf.toStdString();
}

// An order made from a quote with line discounts invoices each discount as a line of its own;
// a rate chosen in the editor then gives the total the figures library gives for that tax, and
// the discounts are saved, and shown, as discounts.
TEST_F(InvoiceEditorTest, ATaxChangedOnAnInvoiceOfALineDiscountedOrderKeepsItsDiscounts)
{
    const QString company = container.read(authProvider).user->company->id;
    // A second rate beside the fixture's City, so that the editor has something to change to.
    post(u"/companies/"_s + company + u"/tax-rates"_s,
        Json { { "name", "County" }, { "tax_percentage", 6 }, { "is_active", true } });
    Json lines = Json::array();
    // Three doors at 120.10 make 360.30, and 7.5 % of that is 27.0225, so 27.02 off. The second
    // door line has the same name but no discount, and 2.5 hinges at 4.35 make 10.875, so 10.88,
    // less a fixed 1.99.
    lines.push_back(Json { { "name", "Shaker door" }, { "qty", 3 }, { "unit_price", 120.1 },
        { "discount_type", "percentage" }, { "discount_value", 7.5 }, { "tax_rate", 8.25 } });
    lines.push_back(Json {
        { "name", "Shaker door" }, { "qty", 2 }, { "unit_price", 120.1 }, { "tax_rate", 8.25 } });
    lines.push_back(Json { { "name", "Hinge" }, { "qty", 2.5 }, { "unit_price", 4.35 },
        { "discount_type", "fixed" }, { "discount_value", 1.99 }, { "tax_rate", 8.25 } });
    const Json made = orderMadeOf(lines);
    ASSERT_TRUE(made.contains("invoice")) << made.dump();
    const QString invoiceId = idOf(made["invoice"]);
    // A discount line's price is its total, in cents.
    for (const Json &line : made["invoice"]["line_items"]) {
        if (line.value("tax_category", "") == "discount")
            EXPECT_EQ(line["unit_price"], line["total"]) << line.dump();
    }

    open(u"/invoices/edit/"_s + invoiceId, QLocale(QLocale::English), QSize(1280, 900));
    // Five lines from three: the two discounts stand as lines of their own behind the ones they
    // belong to.
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().lines.size() == 5; }));
    ui::Dropdown *rate = nullptr;
    // The dropdown naming City shows that the rates have arrived and that the invoice's own was
    // recognised. A key pressed earlier would start from another entry.
    ASSERT_TRUE(waitUntil([&] {
        rate = window->findChild<ui::Dropdown *>(u"invoiceTaxRate"_s);
        return rate && rate->currentText().startsWith(u"City"_s);
    }));
    // The rates are listed as the company has them: County follows City.
    rate->comboBox()->setFocus();
    QTest::keyClick(rate->comboBox(), Qt::Key_Down);
    // Waits for the draft and not for the dropdown, since the draft is what gets saved.
    ASSERT_TRUE(waitUntil(
        [&] { return editor()->draft().rate && editor()->draft().rate->name == u"County"_s; }));
    // Gives an empty string while the row or its label is not there, so it can be polled after a
    // page is opened.
    const auto shownTotal = [&] {
        const auto *row = find<PriceRow>("invoiceEditorTotal");
        const auto *value = row ? row->findChild<QLabel *>(u"priceValue"_s) : nullptr;
        return value ? value->text() : QString();
    };
    // Read before the save, since the editor and its rows disappear with it.
    const QString previewed = shownTotal();
    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json saved = get(u"/invoices/"_s + invoiceId);

    // 360.30 less 27.02, 240.20, 10.88 less 1.99: a subtotal of 582.37, all of it taxed at 6 %.
    const documentfigures::InvoiceFigures figures = testsupport::seededInvoiceFigures(saved);
    EXPECT_EQ(figures.subtotal, 58237);
    // 582.37 at 6 % is 34.9422, so 34.94. The base is the subtotal after the line discounts;
    // taxing the undiscounted 611.38 would give 36.68.
    EXPECT_EQ(figures.tax, documentfigures::percentOf(58237, 6));
    EXPECT_EQ(documentfigures::toCents(saved["tax"].get<double>()), figures.tax);
    EXPECT_EQ(documentfigures::toCents(saved["total"].get<double>()), figures.total);
    // One entry per discount line, in order. The undiscounted door line must not have gained one,
    // and neither discount may have turned into an ordinary line on saving.
    QStringList discounts;
    for (const Json &line : saved["line_items"]) {
        if (line.value("tax_category", "") == "discount")
            discounts << QString::fromStdString(line["description"].get<std::string>());
    }
    EXPECT_EQ(discounts, (QStringList { u"Discount on Shaker door"_s, u"Discount on Hinge"_s }))
        << saved.dump();
    // The rate the document names is the one picked.
    for (const Json &line : saved["line_items"])
        EXPECT_EQ(line.value("tax_rate", Json()), Json(6)) << line.dump();

    const QString total = QLocale(QLocale::English)
                              .toCurrencyString(documentfigures::fromCents(figures.total), u"$"_s);
    // What the user saw before saving is the total worked out from the stored invoice.
    EXPECT_EQ(previewed, total);

    // Opened again, the editor shows that total and names the two lines Discount.
    open(u"/invoices/edit/"_s + invoiceId, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().lines.size() == 5; }));
    EXPECT_TRUE(waitUntil([&] { return shownTotal() == total; })) << shownTotal().toStdString();
    // With the order door, discount, door, hinge, discount, the discounts sit at positions 1 and
    // 4.
    for (const char *name : { "invoiceLineType1", "invoiceLineType4" }) {
        auto *type = find<ui::Dropdown>(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->currentText(), u"Discount"_s) << name;
    }
}

// An invoice of an order taxed at the city's rate, one of its lines edited: each line keeps the
// rate it is taxed at, and the document's tax line still names it.
TEST_F(InvoiceEditorTest, AnEditedLineKeepsTheRateItsDocumentPrints)
{
    const testsupport::TemporaryDataFolder folder;
    const QString target = savingInto(folder);
    Json lines = Json::array();
    lines.push_back(Json {
        { "name", "Shaker door" }, { "qty", 3 }, { "unit_price", 120.1 }, { "tax_rate", 8.25 } });
    lines.push_back(Json {
        { "name", "Quartz top" }, { "qty", 2.5 }, { "unit_price", 64.35 }, { "tax_rate", 8.25 } });
    const Json made = orderMadeOf(lines);
    ASSERT_TRUE(made.contains("invoice")) << made.dump();
    const QString invoiceId = idOf(made["invoice"]);

    open(u"/invoices/edit/"_s + invoiceId, QLocale(QLocale::English), QSize(1280, 900));
    // Waits for the quantity field besides the lines, because type() looks it up right away.
    ASSERT_TRUE(waitUntil([&] {
        return editor() && editor()->draft().lines.size() == 2
            && window->findChild<AppFormField *>(u"invoiceLineQuantity0"_s);
    }));
    // Changes the first line alone; the second shows whether an untouched line keeps its rate when
    // the lines are sent again.
    type(u"invoiceLineQuantity0"_s, u"4"_s);
    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json saved = get(u"/invoices/"_s + invoiceId);
    // Makes sure the edit was stored before the rates are looked at, as an unsaved invoice would
    // still have its old rates and pass.
    ASSERT_DOUBLE_EQ(saved["line_items"][0]["quantity"].get<double>(), 4) << saved.dump();
    for (const Json &line : saved["line_items"])
        EXPECT_EQ(line.value("tax_rate", Json()), Json(8.25)) << saved.dump();

    // Narrow, where the page's menu downloads the document.
    open(u"/invoices/detail/"_s + invoiceId, QLocale(QLocale::English), QSize(700, 900));
    ASSERT_TRUE(waitUntil([&] {
        auto *summary = window->findChild<QWidget *>(u"invoiceSummaryCard"_s);
        return summary && summary->isVisible();
    }));
    QString pdf;
    ASSERT_NO_FATAL_FAILURE(pdf = downloadedPdfText(target));
    // The rate is printed only if the document can still tell it from the saved lines, so this
    // covers the way from the edit to the paper.
    EXPECT_TRUE(pdf.contains(u"8.25%"_s)) << pdf.toStdString();
}

// An invoice written from an order, as the project's billing tree opens it: the order's lines
// come in at their quantities and prices, two lines of one cabinet among them, and are stored so.
TEST_F(InvoiceEditorTest, AnOrdersLinesComeAtTheirQuantitiesAndPrices)
{
    const QString company = container.read(authProvider).user->company->id;
    // An order made from a quote otherwise brings an invoice of its own, which the tests built on
    // orderMadeOf() rely on. With that deferred, the invoice found under the order at the end is
    // the one the editor saved.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/settings/invoice"_s,
                                   Json { { "defer_invoice_until_completion", true } }));
    const auto line = [](const char *name, const char *sku, double qty, double price) {
        return Json { { "type", "cabinet" }, { "name", name }, { "sku", sku }, { "qty", qty },
            { "unit_price", price } };
    };
    // The first two lines share a SKU and a price and differ in name and quantity, so code that
    // matched lines by SKU would merge or mix them up.
    const Json quote = post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "client_id", clientId.toStdString() },
            { "status", "sent" }, { "currency", "USD" },
            { "line_items",
                Json::array({ line("Base cabinet B24", "B24", 6, 450),
                    line("Base cabinet B24 (island)", "B24", 2, 450),
                    line("Wall cabinet W3030", "W3030", 3, 189.99) }) } });
    // Here the order itself is wanted, which is the "data" that post() returns.
    const QString order = idOf(post(u"/orders/from-quote/"_s + idOf(quote), Json::object()));
    open(u"/invoices/create?orderId="_s + order + u"&projectId="_s + projectId + u"&clientId="_s
            + clientId,
        QLocale(QLocale::English), QSize(1280, 900));
    // Three and not four: the blank line that a new invoice starts with has given way to the
    // order's.
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().lines.size() == 3; }));
    // Description, quantity and price are joined into one text per line, so a single comparison
    // covers values and order, and a failure prints whole lines.
    QStringList typed;
    for (const InvoiceLineDraft &drafted : editor()->draft().lines)
        typed << drafted.description + u" | "_s + drafted.quantityText + u" x "_s
                + drafted.priceText;
    EXPECT_EQ(typed,
        (QStringList { u"Base cabinet B24 | 6 x 450.00"_s,
            u"Base cabinet B24 (island) | 2 x 450.00"_s, u"Wall cabinet W3030 | 3 x 189.99"_s }));

    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json invoices = get(u"/invoices?order_id="_s + order);
    ASSERT_EQ(invoices.size(), 1u) << invoices.dump();
    QStringList stored;
    // The line totals are written with two decimals and the prices without padding: 3 times 189.99
    // reads 569.97, while a price of 450 reads 450.
    for (const Json &saved : invoices[0]["line_items"])
        stored << QString::number(saved["quantity"].get<double>()) + u" x "_s
                + QString::number(saved["unit_price"].get<double>()) + u" = "_s
                + QString::number(saved["total"].get<double>(), 'f', 2);
    EXPECT_EQ(stored,
        (QStringList { u"6 x 450 = 2700.00"_s, u"2 x 450 = 900.00"_s, u"3 x 189.99 = 569.97"_s }));
}

// An order whose lines have discounts of their own, written up in the editor: each discount
// follows its line as the order's Generate Invoice writes it, and the total the editor shows is
// the one stored and the order's, to the cent.
TEST_F(InvoiceEditorTest, AnOrdersLineDiscountsComeWithItsLinesAndItsTotalIsTheOrders)
{
    const QString company = container.read(authProvider).user->company->id;
    // Deferred here too, so that the editor writes the order's one invoice and its total can be
    // held against the order's.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/settings/invoice"_s,
                                   Json { { "defer_invoice_until_completion", true } }));
    const auto line = [](const char *name, const char *sku, double qty, double price) {
        return Json { { "type", "cabinet" }, { "name", name }, { "sku", sku }, { "qty", qty },
            { "unit_price", price }, { "tax_rate", 8.25 } };
    };
    // The discounts are added to copies of the plain line, which leaves the island line between
    // them without one.
    Json run = line("Shaker door", "SD15", 3, 120.1);
    run["discount_type"] = "percentage";
    run["discount_value"] = 7.5;
    Json hinges = line("Hinge", "H110", 2.5, 4.35);
    hinges["discount_type"] = "fixed";
    hinges["discount_value"] = 1.99;
    const Json quote = post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "client_id", clientId.toStdString() },
            { "status", "sent" }, { "currency", "USD" },
            { "line_items",
                Json::array({ run, line("Shaker door (island)", "SD15", 2, 120.1), hinges }) } });
    const QString order = idOf(post(u"/orders/from-quote/"_s + idOf(quote), Json::object()));
    // Taken from the stored order before the editor opens, so the expected total does not depend
    // on anything the editor computes.
    const documentfigures::Cents orderTotal
        = documentfigures::toCents(get(u"/orders/"_s + order)["total"].get<double>());
    open(u"/invoices/create?orderId="_s + order + u"&projectId="_s + projectId + u"&clientId="_s
            + clientId,
        QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().lines.size() == 5; }));
    QStringList typed;
    for (const InvoiceLineDraft &drafted : editor()->draft().lines)
        typed << drafted.description + u" | "_s + drafted.quantityText + u" x "_s
                + drafted.priceText;
    // A discount comes as a quantity of 1 at a negative price: 7.5 % of 360.30 is 27.0225, hence
    // -27.02, and the fixed 1.99 becomes -1.99. Each stands directly behind its own line, and the
    // island line has none.
    EXPECT_EQ(typed,
        (QStringList { u"Shaker door | 3 x 120.10"_s, u"Discount on Shaker door | 1 x -27.02"_s,
            u"Shaker door (island) | 2 x 120.10"_s, u"Hinge | 2.5 x 4.35"_s,
            u"Discount on Hinge | 1 x -1.99"_s }));
    const auto shownTotal = [&] {
        const auto *row = find<PriceRow>("invoiceEditorTotal");
        const auto *value = row ? row->findChild<QLabel *>(u"priceValue"_s) : nullptr;
        return value ? value->text() : QString();
    };
    const QString total = QLocale(QLocale::English)
                              .toCurrencyString(documentfigures::fromCents(orderTotal), u"$"_s);
    // Polled, because the lines being in the draft does not yet mean that the tax is in the total
    // shown.
    EXPECT_TRUE(waitUntil([&] { return shownTotal() == total; }))
        << shownTotal().toStdString() << " against " << total.toStdString();

    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json invoices = get(u"/invoices?order_id="_s + order);
    ASSERT_EQ(invoices.size(), 1u) << invoices.dump();
    EXPECT_EQ(documentfigures::toCents(invoices[0]["total"].get<double>()), orderTotal)
        << invoices[0].dump();
}

// A refused save says so and keeps every field as the user left it.
TEST_F(InvoiceEditorTest, ARefusedSaveSaysSoAndKeepsTheInput)
{
    // Opened with a client so that the draft can be saved as far as the form is concerned; what
    // fails is the request.
    open(u"/invoices/create?clientId="_s + clientId, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    type(u"invoiceLineDescription0"_s, u"Shaker doors"_s);
    type(u"invoiceLinePrice0"_s, u"100.00"_s);
    // Kept across the failed save and read again at the end, so the same widget has to survive it
    // with its text.
    auto *notes = find<ui::TextArea>("invoiceEditorNotes");
    notes->setText(u"Deliver on Monday"_s);
    // The stand-in goes away: the save cannot reach it.
    backend.reset();
    clickWhenEnabled("invoiceEditorSave");
    // Any notice will do, since the wording depends on how the connection fails; the longer limit
    // leaves time for the request to give up.
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }, std::chrono::seconds(20)));
    ASSERT_NE(editor(), nullptr);
    // The save button has to come back after the failure, or the user could not try again with the
    // input that was kept.
    EXPECT_TRUE(waitUntil([&] { return find<QAbstractButton>("invoiceEditorSave")->isEnabled(); }));
    EXPECT_EQ(editor()->draft().lines[0].description, u"Shaker doors"_s);
    EXPECT_EQ(notes->text(), u"Deliver on Monday"_s);
}

// An edited invoice opens in its own currency, keeps its tax and sends only the changed terms.
TEST_F(InvoiceEditorTest, AnEditKeepsTheInvoicesCurrencyAndSendsOnlyTheChange)
{
    // A tax of 5 on 200.00 implies 2.5 %, far from the company's 8.25 %, so no rate is taken on
    // loading. At the company's rate the tax would have become 16.50.
    const Json invoice = post(u"/invoices"_s,
        Json { { "client_id", clientId.toStdString() }, { "currency", "EUR" }, { "tax", 5 },
            { "notes", "Original" },
            { "line_items",
                Json::array({ Json { { "description", "Doors" }, { "quantity", 2 },
                    { "unit_price", 100 }, { "is_taxable", true } } }) } });
    open(locationOf(routeids::invoiceEdit, { { u"id"_s, idOf(invoice) } }),
        QLocale(QLocale::English), QSize(1280, 900));
    // Waiting for the description tells the loaded invoice apart from a form that still has blank
    // lines or none.
    ASSERT_TRUE(waitUntil([&] {
        return editor() && !editor()->draft().lines.isEmpty()
            && editor()->draft().lines[0].description == u"Doors"_s;
    }));
    EXPECT_EQ(editor()->draft().currency, u"EUR"_s);
    auto *terms = find<ui::TextArea>("invoiceEditorTerms");
    terms->setText(u"Net 15"_s);
    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json saved = get(u"/invoices/"_s + idOf(invoice));
    EXPECT_EQ(saved["terms"], "Net 15");
    EXPECT_EQ(saved["currency"], "EUR");
    // The terms were the one thing changed, so the notes and, below, the tax must come back just
    // as they were posted.
    EXPECT_EQ(saved["notes"], "Original");
    EXPECT_DOUBLE_EQ(saved["tax"].get<double>(), 5);
}

// A price of a fraction of a cent is shown as stored and saved again as it was when another line
// changes: written with two decimals, 12.3456 became 12.35 and its line 24.70 in place of 24.69.
TEST_F(InvoiceEditorTest, ASubCentPriceIsShownAndSavedAgainAsStored)
{
    // Two hinges at 12.3456 make 24.6912, so 24.69. The second line has an ordinary price and is
    // the one that gets edited.
    const Json invoice = post(u"/invoices"_s,
        Json { { "client_id", clientId.toStdString() },
            { "line_items",
                Json::array({ Json { { "description", "Hinges" }, { "quantity", 2 },
                                  { "unit_price", 12.3456 }, { "is_taxable", true } },
                    Json { { "description", "Doors" }, { "quantity", 3 }, { "unit_price", 45.5 },
                        { "is_taxable", true } } }) } });
    open(locationOf(routeids::invoiceEdit, { { u"id"_s, idOf(invoice) } }),
        QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] {
        return editor() && editor()->draft().lines.size() == 2
            && window->findChild<AppFormField *>(u"invoiceLinePrice1"_s);
    }));
    // The field shows all four decimals; had it shown two, the next save would have sent the
    // shortened price back.
    EXPECT_EQ(find<AppFormField>("invoiceLinePrice0")->text(), u"12.3456"_s);
    EXPECT_EQ(find<QLabel>("invoiceLineTotal0")->text(), u"$24.69"_s);
    // Editing the other line makes the editor send the lines again, the untouched hinges among
    // them, which is when a rounded price would be stored.
    type(u"invoiceLineQuantity1"_s, u"4"_s);
    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json saved = get(u"/invoices/"_s + idOf(invoice));
    EXPECT_DOUBLE_EQ(saved["line_items"][0]["unit_price"].get<double>(), 12.3456) << saved.dump();
    EXPECT_DOUBLE_EQ(saved["line_items"][0]["total"].get<double>(), 24.69) << saved.dump();
    // 24.69 plus four times 45.50, which is 182.00.
    EXPECT_DOUBLE_EQ(saved["subtotal"].get<double>(), 206.69) << saved.dump();
}

// What a line's quantity counts stays when another line is edited: the lines go back whole, and a
// line that lost its unit would print "ea" for hours.
TEST_F(InvoiceEditorTest, ALinesUnitStaysWhenAnotherLineChanges)
{
    // One line has a unit and the other does not, so the test sees both a unit that gets lost and
    // one that is made up.
    const Json invoice = post(u"/invoices"_s,
        Json { { "client_id", clientId.toStdString() },
            { "line_items",
                Json::array(
                    { Json { { "description", "Install crew" }, { "quantity", 12 },
                          { "unit", "hour" }, { "unit_price", 85 }, { "is_taxable", true } },
                        Json { { "description", "Doors" }, { "quantity", 3 },
                            { "unit_price", 45.5 }, { "is_taxable", true } } }) } });
    open(locationOf(routeids::invoiceEdit, { { u"id"_s, idOf(invoice) } }),
        QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] {
        return editor() && editor()->draft().lines.size() == 2
            && window->findChild<AppFormField *>(u"invoiceLineQuantity1"_s);
    }));
    // The quantity of the second line is changed so that the first goes back to the server without
    // having been touched.
    type(u"invoiceLineQuantity1"_s, u"4"_s);
    clickWhenEnabled("invoiceEditorSave");
    ASSERT_TRUE(waitUntil([&] { return !editor(); }, std::chrono::seconds(10)));
    const Json saved = get(u"/invoices/"_s + idOf(invoice));
    EXPECT_EQ(saved["line_items"][0]["unit"], "hour") << saved.dump();
    // A line that came without a unit must not gain one through the editor, not even as an empty
    // entry.
    EXPECT_FALSE(saved["line_items"][1].contains("unit")) << saved.dump();
    EXPECT_DOUBLE_EQ(saved["line_items"][1]["quantity"].get<double>(), 4) << saved.dump();
}

// A cancelled invoice is not opened for editing.
TEST_F(InvoiceEditorTest, ACancelledInvoiceClosesTheEditorWithAWarning)
{
    const Json invoice = post(u"/invoices"_s,
        Json { { "client_id", clientId.toStdString() }, { "currency", "USD" }, { "total", 10 } });
    // Cancelled by a later update, as the invoice is created first and needs its id for the
    // change.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/invoices/"_s + idOf(invoice), Json { { "status", "cancelled" } }));
    open(locationOf(routeids::invoiceEdit, { { u"id"_s, idOf(invoice) } }),
        QLocale(QLocale::English), QSize(1280, 900));
    // The exact English wording is compared, so the locale given to open() matters here.
    ASSERT_TRUE(
        waitUntil([&] { return notice() == u"Paid or cancelled invoices cannot be edited"_s; }));
    // Waited for separately, since the warning may show before the editor has left the window.
    EXPECT_TRUE(waitUntil([&] { return !editor(); }));
}

// Saving follows the rights: a member who may not create invoices gets the form without a save.
TEST_F(InvoiceEditorTest, AMemberWithoutTheRightToCreateCannotSave)
{
    const QString company = container.read(authProvider).user->company->id;
    // Has to happen while the owner is still signed in; the login below replaces that session in
    // the same container.
    post(u"/companies/"_s + company + u"/team/create-with-user"_s,
        Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
            { "role", "sales" }, { "facility_ids", Json::array() } });
    const auto notifier = container.notifier(authProvider);
    // From here on the container acts for the new member, so the screen opened next takes its
    // rights from that account.
    ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    open(u"/invoices/create?clientId="_s + clientId, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    EXPECT_NE(window->findChild<QWidget *>(u"invoiceEditorNoRight"_s), nullptr);
    auto *save = find<QAbstractButton>("invoiceEditorSave");
    ASSERT_NE(save, nullptr);
    // Runs what is still queued before looking at the button, so that a late update which enabled
    // it would be caught. Checked straight away, the button could be disabled merely because the
    // form was still loading.
    testsupport::runQueuedWork();
    EXPECT_FALSE(save->isEnabled());
}

// The editor for people to look at: wide and narrow, light and dark, in the three languages.
TEST_F(InvoiceEditorTest, RendersReadablyInEveryThemeLanguageAndWidth)
{
    struct Look {
        const char *language;
        int width;
    };
    // Three languages at a wide and a narrow width, six rounds in all, and every round opens the
    // form anew.
    for (const Look look : { Look { "en", 1280 }, Look { "pt_BR", 1280 }, Look { "es", 1280 },
             Look { "en", 500 }, Look { "pt_BR", 500 }, Look { "es", 500 } }) {
        open(u"/invoices/create?projectId="_s + projectId,
            QLocale(QString::fromLatin1(look.language)), QSize(look.width, 1400));
        // The waits for client and tax rate make sure the picture shows a filled form and not one
        // that is still loading.
        ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().clientId == clientId; }));
        ASSERT_TRUE(waitUntil([&] { return editor()->draft().rate.has_value(); }));
        type(u"invoiceLineDescription0"_s, u"Shaker doors, painted"_s);
        type(u"invoiceLinePrice0"_s, u"120.10"_s);
        // Language and width go into the name, as in invoice-editor-pt_BR-500, so that no round
        // overwrites another's picture.
        render(u"invoice-editor-"_s + QString::fromLatin1(look.language) + u'-'
            + QString::number(look.width));
    }
}

} // namespace invoiceeditorscreentest
