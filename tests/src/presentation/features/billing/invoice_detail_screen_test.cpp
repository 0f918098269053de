// The invoice page opened through the application's route table against the backend stand-in;
// its pictures go to build/ui-renders/invoice-page-*.png.

#include "../../common/widgets/tables/table_row_showing.h"
#include "../auth/screens/auth_screen_fixture.h"
#include "../auth/screens/shop_measures.h"

#include "core/network/api_client.h"
#include "core/services/timezone_service.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/numbers/typed_amount.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/invoice_list/invoices_list_screen.h"
#include "presentation/features/billing/invoice_page/invoice_detail_screen.h"
#include "presentation/features/billing/invoice_page/invoice_installment_dialog.h"
#include "presentation/features/billing/invoice_page/invoice_line_rows.h"
#include "presentation/features/billing/invoice_page/invoice_payment_rows.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"
#include "presentation/features/billing/invoice_page/invoice_plan_editor.h"
#include "presentation/features/billing/invoice_page/invoice_reminder_dialog.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/list_tile.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include "support/laid_out_click.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include "ui/popup_menu.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace invoicedetailscreentest {

using authtest::Json;
using testsupport::waitUntil;

class InvoicePageTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const Json client = post(
            u"/clients"_s, Json { { "name", "Marta Lima" }, { "email", "marta@example.com" } });
        clientId = client["id"];
        const Json project
            = post(u"/projects"_s, Json { { "title", "Lima kitchen" }, { "client_id", clientId } });
        projectId = project["id"];
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    Json stored(const std::string &id)
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/invoices/"_s + QString::fromStdString(id)))
            .data["data"];
    }

    std::string invoice(const char *status)
    {
        const Json made = post(u"/invoices"_s,
            Json { { "status", status }, { "currency", "USD" }, { "client_id", clientId },
                { "client_name", "Marta Lima" }, { "client_email", "marta@example.com" },
                { "project_id", projectId }, { "issue_date", "2026-03-01" },
                { "due_date", "2026-03-31" }, { "notes", "<b>Deliver</b> after noon" },
                { "line_items",
                    Json::array({ Json { { "description", "Kitchen - Shaker doors" },
                                      { "quantity", 12 }, { "unit_price", 180 } },
                        Json { { "description", "Kitchen - Drawer fronts" }, { "quantity", 4 },
                            { "unit_price", 95.5 } },
                        Json { { "description", "Quartz top" }, { "area_name", "Island" },
                            { "quantity", 1 }, { "unit_price", 2400 } } }) } });
        return made["id"];
    }

    // A sent invoice with a monthly plan of two instalments.
    std::string invoiceWithPlan()
    {
        const std::string id = invoice("sent");
        post(u"/payment-plans"_s,
            Json { { "invoice_id", id }, { "frequency", "monthly" }, { "start_date", "2099-01-31" },
                { "total_installments", 2 } });
        return id;
    }

    QWidget *rowOfInstallment(int index) const
    {
        QList<QWidget *> rows;
        for (auto *row : window->findChildren<QWidget *>(u"invoiceInstallmentRow"_s)) {
            if (row->isVisible())
                rows << row;
        }
        return index < rows.size() ? rows.at(index) : nullptr;
    }

    // A sent invoice the stand-in holds as synced to QuickBooks, under the id 77.
    std::string syncedInvoice()
    {
        const std::string id = invoice("sent");
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(u"/invoices/"_s + QString::fromStdString(id),
                                       Json { { "quickbooks_invoice_id", "77" },
                                           { "quickbooks_sync_status", "synced" } }));
        return id;
    }

    void pay(const std::string &invoiceId, double amount)
    {
        post(u"/payments"_s,
            Json { { "invoice_id", invoiceId }, { "amount", amount }, { "payment_method", "Cash" },
                { "payment_date", "2026-03-10" }, { "status", "completed" } });
    }

    QWidget *openInvoice(const std::string &id, QSize size = QSize(1280, 720),
        const QLocale &locale = QLocale(QLocale::English))
    {
        return open(u"/invoices/detail/"_s + QString::fromStdString(id), locale, size);
    }

    QWidget *shownNamed(const char *name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    bool appears(const char *name) const
    {
        return waitUntil([&] { return shownNamed(name) != nullptr; });
    }

    static void confirmNextDialog()
    {
        testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    }

    // Deletes the shown invoice through its page's menu and waits for the page to close.
    void deleteFromTheMenu();

    // The text of the document the bar's PDF button previews, checked as a valid PDF; empty
    // when no preview came.
    QString previewedPdfText()
    {
        if (!appears("invoicePreviewButton"))
            return {};
        QString text;
        testsupport::whenShown<PdfExportOptionsDialog>([&text](PdfExportOptionsDialog *dialog) {
            LivePdfPreview *preview = dialog->preview();
            if (waitUntil([&] { return preview->bytes().has_value() && !preview->building(); },
                    std::chrono::seconds(60))) {
                const testsupport::TemporaryDataFolder folder;
                const QString path = folder.write(u"invoice.pdf"_s, *preview->bytes());
                EXPECT_EQ(testsupport::runProgram(u"qpdf"_s, { u"--check"_s, path }).exitCode, 0);
                text = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out;
            }
            dialog->reject();
        });
        QTest::mouseClick(shownNamed("invoicePreviewButton"), Qt::LeftButton);
        waitUntil([&] { return !text.isEmpty(); }, std::chrono::seconds(90));
        return text;
    }

    // The invoice the stand-in makes with the order of a quote billed to the client's account,
    // made on a project without naming its client: two lines of one base cabinet and wall
    // cabinets at a fractional price, 10 % off and taxed.
    std::string accountOrderInvoice()
    {
        const Json account = post(u"/accounts"_s,
            Json { { "name", "Cedar Ridge Builders" }, { "email", "office@cedarridge.example" } });
        const Json client = post(u"/clients"_s,
            Json { { "name", "Jordan Ellis" }, { "email", "jordan@cedarridge.example" },
                { "account_id", account["id"] } });
        const Json project = post(
            u"/projects"_s, Json { { "title", "Ellis kitchen" }, { "client_id", client["id"] } });
        const auto line = [](const char *name, const char *sku, double qty, double price) {
            return Json { { "type", "cabinet" }, { "name", name }, { "sku", sku }, { "qty", qty },
                { "unit_price", price }, { "tax_rate", 8.25 } };
        };
        const auto measured = [](Json line, const char *unit) {
            line["unit"] = unit;
            return line;
        };
        const Json quote = post(u"/quotes"_s,
            Json { { "project_id", project["id"] }, { "bill_to_type", "account" },
                { "bill_to_account_id", account["id"] }, { "currency", "USD" },
                { "discount_type", "percentage" }, { "discount_value", 10 },
                { "line_items",
                    Json::array({ line("Base cabinet B24", "B24", 6, 450),
                        line("Base cabinet B24 (island)", "B24", 2, 450),
                        line("Wall cabinet W3030", "W3030", 3, 189.99),
                        measured(line("Quartz top", "QZ-3", 42.5, 68.4), "sqft"),
                        measured(line("Install crew", "LAB", 12, 85), "hour") }) } });
        const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
        const Json made = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/orders/from-quote/"_s + quoteId,
                    Json { { "payment_terms", "net_30" }, { "deposit_required", false } }))
                              .data;
        return made["invoice"]["id"];
    }

    Json clientId;
    Json projectId;
};

// The invoice of an order billed to an account names the account on its page and in its
// document, and each line at the order's quantity and price: 6 x $450.00 = $2,700.00, not one
// of the whole line; a line counted in square feet or hours keeps its unit.
TEST_F(InvoicePageTest, AnOrdersInvoiceBillsTheAccountAtTheOrdersQuantities)
{
    const std::string id = accountOrderInvoice();
    openInvoice(id);
    ASSERT_TRUE(appears("invoicePayerRow"));
    auto *payer = qobject_cast<QAbstractButton *>(shownNamed("invoicePayerRow"));
    ASSERT_NE(payer, nullptr);
    EXPECT_EQ(payer->text(), u"Cedar Ridge Builders"_s);
    QStringList lines;
    for (auto *group : window->findChildren<InvoiceLineRows *>()) {
        for (int i = 0; i < group->rowCount(); ++i) {
            const InvoiceLineRow &row = group->row(i);
            lines << row.description + u" | "_s + row.quantity + u" x "_s + row.price + u" = "_s
                    + row.amount;
        }
    }
    EXPECT_EQ(lines,
        (QStringList { u"Base cabinet B24 | 6 x $450.00 = $2,700.00"_s,
            u"Base cabinet B24 (island) | 2 x $450.00 = $900.00"_s,
            u"Wall cabinet W3030 | 3 x $189.99 = $569.97"_s,
            u"Quartz top | 42.5 sq ft x $68.40 = $2,907.00"_s,
            u"Install crew | 12 hr x $85.00 = $1,020.00"_s }));

    const QuotePdfBuildResult built = testsupport::awaitTask(buildInvoicePdf(container,
        AppLocalizations(u"en"_s), QString::fromStdString(id), { .pricingMode = u"detailed"_s }));
    const testsupport::TemporaryDataFolder folder;
    const QString pdf = testsupport::runProgram(
        u"pdftotext"_s, { u"-layout"_s, folder.write(u"invoice.pdf"_s, built.bytes), u"-"_s })
                            .out;
    EXPECT_TRUE(pdf.contains(u"Cedar Ridge Builders"_s)) << pdf.toStdString();
    // The document's detailed lines: the quantity with the unit the order's line counts in,
    // the line, its unit price and what it charges.
    for (const char *line : { R"(^\s*6 ea Base cabinet B24 @ \$450\.00/ea\s+\$2,700\.00$)",
             R"(^\s*2 ea Base cabinet B24 \(island\) @ \$450\.00/ea\s+\$900\.00$)",
             R"(^\s*3 ea Wall cabinet W3030 @ \$189\.99/ea\s+\$569\.97$)",
             R"(^\s*42\.5 sq ft Quartz top @ \$68\.40/sq ft\s+\$2,907\.00$)",
             R"(^\s*12 hr Install crew @ \$85\.00/hr\s+\$1,020\.00$)" })
        EXPECT_TRUE(pdf.contains(
            QRegularExpression(QString::fromLatin1(line), QRegularExpression::MultilineOption)))
            << line << " in:\n"
            << pdf.toStdString();
}

// A metric shop reads the line counted in square feet in square metres on the invoice's page,
// as its document prints it, at the same amount.
TEST_F(InvoicePageTest, AMetricShopsInvoiceCountsTheAreaInSquareMetres)
{
    const std::string id = accountOrderInvoice();
    const authtest::ImperialAfterwards restored;
    authtest::measureIn(container, true);
    openInvoice(id);
    ASSERT_TRUE(appears("invoicePayerRow"));
    QStringList lines;
    for (auto *group : window->findChildren<InvoiceLineRows *>()) {
        for (int i = 0; i < group->rowCount(); ++i) {
            const InvoiceLineRow &row = group->row(i);
            lines << row.description + u" | "_s + row.quantity + u" x "_s + row.price + u" = "_s
                    + row.amount;
        }
    }
    EXPECT_TRUE(lines.contains(u"Quartz top | 3.948 m² x $736.25 = $2,907.00"_s))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"Wall cabinet W3030 | 3 x $189.99 = $569.97"_s));

    const QuotePdfBuildResult built = testsupport::awaitTask(buildInvoicePdf(container,
        AppLocalizations(u"en"_s), QString::fromStdString(id), { .pricingMode = u"detailed"_s }));
    const testsupport::TemporaryDataFolder folder;
    const QString pdf = testsupport::runProgram(
        u"pdftotext"_s, { u"-layout"_s, folder.write(u"invoice.pdf"_s, built.bytes), u"-"_s })
                            .out;
    EXPECT_TRUE(pdf.contains(u"3.948 m² Quartz top"_s)) << pdf.toStdString();
}

// Send Invoice opens addressed to the account billed, its e-mail greeting the account's person.
TEST_F(InvoicePageTest, SendInvoiceOpensAddressedToTheBillTo)
{
    openInvoice(accountOrderInvoice());
    ASSERT_TRUE(appears("invoiceBarSendButton"));
    QTest::mouseClick(shownNamed("invoiceBarSendButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("sendInvoiceDialog"));
    auto *to = qobject_cast<ui::TextField *>(shownNamed("sendInvoiceTo"));
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->text(), u"office@cedarridge.example"_s);
    QString mail;
    EXPECT_TRUE(waitUntil([&] {
        mail.clear();
        if (QWidget *preview = shownNamed("sendInvoicePreview"))
            for (const QTextEdit *text : preview->findChildren<QTextEdit *>())
                mail += text->toPlainText();
        return mail.contains(u"Hello Jordan Ellis,"_s);
    })) << mail.toStdString();
    QTest::mouseClick(shownNamed("sendInvoiceCancel"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return shownNamed("sendInvoiceDialog") == nullptr; }));
}

// The page shows what the stand-in holds: the number, the grouped lines, what was paid in
// words of the user's settings, and the notes as typed, never as markup.
TEST_F(InvoicePageTest, ShowsTheInvoiceItsPaymentsAndWhatIsStillOwed)
{
    const std::string id = invoice("sent");
    pay(id, 500);
    openInvoice(id);
    ASSERT_TRUE(appears("invoicePaymentRows"));
    auto *title = find<QLabel>("invoiceHeaderTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->text().startsWith(u"Invoice #"_s)) << title->text().toStdString();
    QStringList groups;
    for (auto *label : window->findChildren<QLabel *>(u"invoiceLineGroup"_s))
        groups << label->text();
    EXPECT_EQ(groups, (QStringList { u"Kitchen"_s, u"Island"_s }));
    QStringList lines;
    for (auto *group : window->findChildren<InvoiceLineRows *>()) {
        for (int i = 0; i < group->rowCount(); ++i)
            lines << group->row(i).description + u" "_s + group->row(i).amount;
    }
    EXPECT_EQ(lines,
        (QStringList {
            u"Shaker doors $2,160.00"_s, u"Drawer fronts $382.00"_s, u"Quartz top $2,400.00"_s }));
    auto *payments = find<InvoicePaymentRows>("invoicePaymentRows");
    ASSERT_NE(payments, nullptr);
    ASSERT_EQ(payments->rowCount(), 1);
    EXPECT_EQ(payments->line(0).amount, u"$500.00"_s);
    auto *balance = find<PriceRow>("invoiceBalanceRow");
    ASSERT_NE(balance, nullptr);
    const auto values = balance->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(values.begin(), values.end(),
        [](QLabel *label) { return label->text() == u"$4,442.00"_s; }));
    auto *notes = find<QLabel>("invoiceNotes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->textFormat(), Qt::PlainText);
    EXPECT_EQ(notes->text(), u"<b>Deliver</b> after noon"_s);
    EXPECT_NE(shownNamed("invoiceRecordPaymentButton"), nullptr);
    // Issued but never mailed, as its header says: it is sent, not sent again.
    EXPECT_NE(shownNamed("invoiceSendButton"), nullptr);
    EXPECT_EQ(shownNamed("invoiceResendButton"), nullptr);
}

// An invoice the stand-in does not know is told apart from a failure by its status alone.
// The bar's PDF button opens the export dialog, whose preview is the invoice's document: a
// valid PDF with its number and total.
// The badge of an invoice's kind and place in its order reads in the user's language: an
// order's one invoice read "full · #1" in every language.
TEST_F(InvoicePageTest, TheKindBadgeReadsInTheUsersLanguage)
{
    const Json quote = post(u"/quotes"_s,
        Json { { "project_id", projectId }, { "client_id", clientId }, { "subtotal", 2450.75 },
            { "tax", 0 }, { "total", 2450.75 }, { "currency", "USD" } });
    const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    const Json order = post(u"/orders/from-quote/"_s + quoteId,
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } });
    const QString orderId = QString::fromStdString(order["id"].get<std::string>());
    const auto invoices = [&] {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/invoices?order_id="_s + orderId))
            .data["data"];
    };
    if (invoices().empty())
        post(u"/invoices/from-order/"_s + orderId, Json { { "mode", "full" } });
    const Json made = invoices().at(0);
    ASSERT_EQ(made["invoice_type"], "full") << made.dump();
    const std::string id = made["id"];
    const std::pair<QLocale, QString> cases[] = {
        { QLocale(QLocale::English), u"Full · #1"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"Integral · nº 1"_s },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"Completa · n.º 1"_s },
    };
    for (const auto &[locale, expected] : cases) {
        openInvoice(id, QSize(1280, 720), locale);
        ASSERT_TRUE(appears("invoiceTypeBadge"));
        EXPECT_EQ(find<StatusBadge>("invoiceTypeBadge")->text(), expected)
            << locale.name().toStdString();
    }
}

TEST_F(InvoicePageTest, TheExportDialogPreviewsTheInvoicesDocument)
{
    const std::string id = invoice("sent");
    openInvoice(id);
    const QString text = previewedPdfText();
    ASSERT_FALSE(text.isEmpty());
    const QString number = QString::fromStdString(stored(id)["invoice_number"].get<std::string>());
    for (const QString &shown : { number, u"4,942.00"_s })
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in:\n" << text.toStdString();
}

// The print template set as the default starts an invoice's export as it starts a quote's: its
// whole look makes the document, its footer among it; its title names a quote, and the invoice
// keeps its own.
TEST_F(InvoicePageTest, TheExportStartsFromTheDefaultPrintTemplate)
{
    const QString company = container.read(authProvider).user->company->id;
    post(u"/companies/"_s + company + u"/document-templates"_s,
        Json { { "name", "Statement" }, { "doc_type", "quote" }, { "is_default", true },
            { "settings",
                { { "default_pricing_mode", "detailed" }, { "document_title", "STATEMENT" },
                    { "footer_text", "Oak Kitchens statement footer" } } } });
    openInvoice(invoice("sent"));
    const QString text = previewedPdfText();
    ASSERT_FALSE(text.isEmpty());
    for (const QString &shown : { u"INVOICE"_s, u"Oak Kitchens statement footer"_s })
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in:\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u"STATEMENT"_s)) << text.toStdString();
}

// An invoice of a total and no lines, as an import or a lump sum comes, reads on its page and in
// its document with a subtotal that, with the tax, makes its total.
TEST_F(InvoicePageTest, AnInvoiceWithoutLinesShowsASubtotalThatMakesItsTotal)
{
    const std::string id = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "source", "quickbooks" }, { "client_id", clientId },
            { "currency", "USD" }, { "total", 640.25 }, { "tax", 47.43 } })["id"];
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceSummaryCard"));
    QStringList summary;
    for (const QLabel *label : shownNamed("invoiceSummaryCard")->findChildren<QLabel *>())
        summary << label->text();
    for (const QString &amount : { u"$592.82"_s, u"$47.43"_s, u"$640.25"_s })
        EXPECT_TRUE(summary.contains(amount))
            << amount.toStdString() << " in " << summary.join(u'|').toStdString();
    const QString pdf = previewedPdfText();
    for (const QString &amount : { u"592.82"_s, u"47.43"_s, u"640.25"_s })
        EXPECT_TRUE(pdf.contains(amount)) << amount.toStdString() << " in:\n" << pdf.toStdString();
}

TEST_F(InvoicePageTest, AnUnknownInvoiceShowsNotFoundWithAWayBack)
{
    openInvoice("987654");
    ASSERT_TRUE(appears("invoiceNotFound"));
    EXPECT_EQ(shownNamed("invoiceDetailError"), nullptr);
    EXPECT_EQ(shownNamed("invoiceDetailMenu"), nullptr);
}

// A draft is activated from its column: the stand-in issues it, and the column follows.
TEST_F(InvoicePageTest, ActivatingADraftTurnsItsCommandsIntoThoseOfAnIssuedInvoice)
{
    const std::string id = invoice("draft");
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceActivateButton"));
    EXPECT_NE(shownNamed("invoiceSendButton"), nullptr);
    EXPECT_EQ(shownNamed("invoiceRecordPaymentButton"), nullptr);
    confirmNextDialog();
    QTest::mouseClick(shownNamed("invoiceActivateButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("invoiceRecordPaymentButton"));
    EXPECT_EQ(shownNamed("invoiceActivateButton"), nullptr);
    EXPECT_EQ(stored(id)["status"], "sent");
}

// The page laid out anew while the activation is asked (here for a narrow window) takes the
// clicked button with it; the answer still activates the invoice.
TEST_F(InvoicePageTest, APageRebuiltWhileActivatingIsAskedStillActivates)
{
    const std::string id = invoice("draft");
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceActivateButton"));
    const QPointer<QWidget> clicked(shownNamed("invoiceActivateButton"));
    bool rebuilt = false;
    testsupport::whenShown<ConfirmationDialogView>([&](ConfirmationDialogView *dialog) {
        const QPointer<ConfirmationDialogView> question(dialog);
        window->resize(500, 720);
        rebuilt = waitUntil([&] { return !clicked; });
        ASSERT_TRUE(question);
        QTest::mouseClick(
            question->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(clicked, Qt::LeftButton);
    ASSERT_TRUE(appears("invoiceRecordPaymentButton"));
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(stored(id)["status"], "sent");
}

// An issued invoice never mailed offers no payment link; sending it from its column makes the
// link the mail carries, the page then offers it, and the invoice is one to send again. Copy
// asks for a link anew and copies it as the stand-in answered it.
TEST_F(InvoicePageTest, SendingMakesThePaymentLinkThatCopyPutsOnTheClipboard)
{
    const std::string id = invoice("sent");
    QGuiApplication::clipboard()->clear();
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceSendButton"));
    EXPECT_EQ(shownNamed("invoiceCopyPaymentLinkButton"), nullptr);
    EXPECT_EQ(shownNamed("invoiceViewPaymentLinkButton"), nullptr);
    QTest::mouseClick(shownNamed("invoiceSendButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("sendInvoiceSend"));
    QTest::mouseClick(shownNamed("sendInvoiceSend"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shownNamed("invoiceCopyPaymentLinkButton") != nullptr; },
        std::chrono::seconds(30)));
    EXPECT_TRUE(appears("invoiceResendButton"));
    EXPECT_EQ(shownNamed("invoiceSendButton"), nullptr);
    EXPECT_NE(shownNamed("invoiceViewPaymentLinkButton"), nullptr);
    EXPECT_TRUE(QString::fromStdString(stored(id).value("payment_url", std::string()))
                    .endsWith(u"/invoice-links/pay/[token]"_s));
    QTest::mouseClick(shownNamed("invoiceCopyPaymentLinkButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] {
        return QGuiApplication::clipboard()->text().contains(u"/invoice-links/pay/"_s);
    })) << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(u"[token]"_s));
}

// The plan card shows the stand-in's instalments; its editor saves them spread anew, and the
// page shows what the stand-in then holds.
TEST_F(InvoicePageTest, ThePlanEditorSavesTheInstalmentsSpreadAnew)
{
    const std::string id = invoice("sent");
    post(u"/payment-plans"_s,
        Json { { "invoice_id", id }, { "frequency", "monthly" }, { "start_date", "2099-01-31" },
            { "total_installments", 2 } });
    openInvoice(id);
    ASSERT_TRUE(appears("invoicePlanCard"));
    EXPECT_EQ(window->findChildren<QWidget *>(u"invoiceInstallmentRow"_s).size(), 2);
    testsupport::whenShown<InvoicePlanEditor>([](InvoicePlanEditor *editor) {
        editor->addRow();
        const auto amounts = editor->findChildren<ui::TextField *>(u"invoicePlanAmount"_s);
        const double first = parseTypedAmount(amounts.at(0)->text()).value_or(0);
        amounts.at(0)->setText(QString::number(first - 100, 'f', 2));
        amounts.at(2)->setText(u"100.00"_s);
        QTest::mouseClick(editor->findChild<ui::Button *>(u"invoicePlanSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("invoiceEditPlan"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return window->findChildren<QWidget *>(u"invoiceInstallmentRow"_s).size() == 3; }));
    const Json plan = stored(id)["payment_plan"];
    ASSERT_EQ(plan["installments"].size(), 3u) << plan.dump();
    EXPECT_EQ(plan["installments"][2]["due_date"].get<std::string>().substr(0, 10), "2099-03-28")
        << plan.dump();
}

// A row paid in part shows what was paid on it in the editor; asked below that, the stand-in
// refuses the plan, and the editor stays open with the rows as typed and says which row and why.
TEST_F(InvoicePageTest, ThePlanEditorShowsARowsPaidPartAndKeepsARefusedPlan)
{
    const std::string id = invoiceWithPlan();
    const Json first = stored(id)["payment_plan"]["installments"][0];
    const Json payment = post(u"/payments"_s,
        Json { { "invoice_id", id }, { "amount", 50 }, { "payment_method", "Cash" },
            { "payment_date", "2026-03-10" }, { "status", "completed" } });
    post(u"/installments/"_s + QString::fromStdString(first["id"].get<std::string>())
            + u"/link-payment"_s,
        Json { { "payment_id", payment["id"] } });
    const Json before = stored(id)["payment_plan"];
    ASSERT_EQ(before["installments"][0]["paid_amount"], 50.0) << before.dump();
    openInvoice(id);
    ASSERT_TRUE(appears("invoicePlanCard"));
    QStringList paidParts;
    QString refusal;
    QStringList typed;
    testsupport::whenShown<InvoicePlanEditor>([&](InvoicePlanEditor *editor) {
        for (QLabel *paid : editor->findChildren<QLabel *>(u"invoicePlanRowPaid"_s))
            paidParts << paid->text();
        const auto amounts = editor->findChildren<ui::TextField *>(u"invoicePlanAmount"_s);
        const double second = parseTypedAmount(amounts.at(1)->text()).value_or(0);
        const double firstAmount = parseTypedAmount(amounts.at(0)->text()).value_or(0);
        amounts.at(0)->setText(u"40.00"_s);
        amounts.at(1)->setText(QString::number(second + firstAmount - 40, 'f', 2));
        QTest::mouseClick(editor->findChild<ui::Button *>(u"invoicePlanSave"_s), Qt::LeftButton);
        auto *reason = editor->findChild<QLabel *>(u"invoicePlanRefusal"_s);
        if (waitUntil([&] { return reason->isVisible(); }))
            refusal = reason->text();
        for (const ui::TextField *amount : amounts)
            typed << amount->text();
        render(u"invoice-plan-editor-refused"_s, editor);
        editor->reject();
    });
    QTest::mouseClick(shownNamed("invoiceEditPlan"), Qt::LeftButton);
    EXPECT_EQ(paidParts, QStringList { u"$50.00 already paid"_s });
    EXPECT_EQ(refusal, u"Row #1 cannot ask for less than the $50.00 already paid on it."_s);
    ASSERT_EQ(typed.size(), 2);
    EXPECT_EQ(typed.first(), u"40.00"_s);
    EXPECT_EQ(stored(id)["payment_plan"], before);
}

// A tap on an instalment opens its sheet with what it offers; Edit changes the amount and due
// date at the stand-in, and the card shows what the stand-in then holds.
TEST_F(InvoicePageTest, TheInstalmentSheetEditsTheInstalmentAtTheStandIn)
{
    const std::string id = invoiceWithPlan();
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceInstallmentRow"));
    QStringList entries;
    testsupport::whenShown<ui::BottomSheet>([&entries](ui::BottomSheet *sheet) {
        for (auto *tile : sheet->findChildren<ui::ListTile *>())
            entries << tile->objectName();
        QTest::mouseClick(sheet->findChild<ui::ListTile *>(u"installmentEdit"_s), Qt::LeftButton);
    });
    testsupport::whenShown<InvoiceInstallmentDialog>([](InvoiceInstallmentDialog *dialog) {
        auto *amount = dialog->findChild<ui::TextField *>(u"invoiceInstallmentAmount"_s);
        amount->setText(u"0"_s);
        QTest::mouseClick(
            dialog->findChild<ui::Button *>(u"invoiceInstallmentSave"_s), Qt::LeftButton);
        // Nothing is no amount: the dialog stays.
        EXPECT_TRUE(dialog->isVisible());
        amount->setText(u"150.00"_s);
        QTest::mouseClick(
            dialog->findChild<ui::Button *>(u"invoiceInstallmentSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(rowOfInstallment(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Installment updated"_s; }))
        << notice().toStdString();
    EXPECT_EQ(
        entries, (QStringList { u"installmentPay"_s, u"installmentEdit"_s, u"installmentSend"_s }));
    const Json plan = stored(id)["payment_plan"];
    EXPECT_DOUBLE_EQ(plan["installments"][0]["amount"].get<double>(), 150.0) << plan.dump();
}

// An instalment removed meanwhile refuses the edit: the failure is told and the edit comes
// back with what was typed.
TEST_F(InvoicePageTest, ARefusedInstalmentEditIsToldAndKeepsWhatWasTyped)
{
    const std::string id = invoiceWithPlan();
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceInstallmentRow"));
    const std::string installment
        = stored(id)["payment_plan"]["installments"][0]["id"].get<std::string>();
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->deleteRequest(u"/installments/"_s + QString::fromStdString(installment)));
    testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        QTest::mouseClick(sheet->findChild<ui::ListTile *>(u"installmentEdit"_s), Qt::LeftButton);
    });
    testsupport::whenShown<InvoiceInstallmentDialog>([](InvoiceInstallmentDialog *dialog) {
        dialog->findChild<ui::TextField *>(u"invoiceInstallmentAmount"_s)->setText(u"120.00"_s);
        QTest::mouseClick(
            dialog->findChild<ui::Button *>(u"invoiceInstallmentSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(rowOfInstallment(0), Qt::LeftButton);
    QString again;
    testsupport::whenShown<InvoiceInstallmentDialog>([&again](InvoiceInstallmentDialog *dialog) {
        again = dialog->amountText();
        dialog->reject();
    });
    ASSERT_TRUE(waitUntil([&] { return !again.isEmpty(); }));
    EXPECT_EQ(again, u"120.00"_s);
    EXPECT_FALSE(notice().isEmpty());
    EXPECT_NE(notice(), u"Installment updated"_s);
}

struct ForeignCurrencyCase {
    const char *name;
    QLocale language;
    const char *locale; // of the user's settings, which the page writes money and days in
    // What the plan card, the plan editor and the reminder write of the euros.
    QStringList card; // each instalment's amount, then what was paid on the first
    // What was paid on the first row, the first row's amount field, then what is left to allocate.
    QStringList editor;
    QString reminder;
};

class InvoicePageForeignCurrency : public InvoicePageTest,
                                   public testing::WithParamInterface<ForeignCurrencyCase> { };

// An invoice in euros, for a user who works in dollars, is written in euros on its plan card, in
// its plan editor and in an instalment's reminder, with the separators of the user's language.
TEST_P(InvoicePageForeignCurrency, IsWrittenInTheInvoicesCurrencyOnThePlan)
{
    const ForeignCurrencyCase &c = GetParam();
    ASSERT_TRUE(waitUntil([&] { return container.read(userSettingsProvider).hasValue(); }));
    testsupport::awaitTask(
        container.notifier(userSettingsProvider)->updateLocale(QString::fromLatin1(c.locale)));
    ASSERT_EQ(container.read(userSettingsProvider).valueOrNull()->currency, u"USD"_s);
    // Lines of 2,237.05 less 37.05 off, and 176.00 of tax: 2,376.00 in two instalments.
    const std::string id = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "EUR" }, { "client_id", clientId },
            { "client_name", "Marta Lima" }, { "client_email", "marta@example.com" },
            { "project_id", projectId }, { "issue_date", "2026-03-01" },
            { "due_date", "2099-03-31" }, { "discount_amount", 37.05 }, { "tax", 176 },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 4 },
                                  { "unit_price", 187.45 } },
                    Json {
                        { "description", "Hinges" }, { "quantity", 12 }, { "unit_price", 20.85 } },
                    Json { { "description", "Oak drawer boxes" }, { "quantity", 3 },
                        { "unit_price", 412.35 } } }) } })["id"];
    ASSERT_EQ(stored(id)["total"], 2376.0) << stored(id).dump();
    post(u"/payment-plans"_s,
        Json { { "invoice_id", id }, { "frequency", "monthly" }, { "start_date", "2099-01-31" },
            { "total_installments", 2 } });
    pay(id, 300.5);
    openInvoice(id, QSize(1280, 720), c.language);
    ASSERT_TRUE(appears("invoiceInstallmentRow"));

    QStringList card;
    for (const char *name : { "invoiceInstallmentAmount", "invoiceInstallmentPaidSoFar" }) {
        for (QLabel *label : window->findChildren<QLabel *>(QString::fromLatin1(name)))
            card << label->text();
    }
    EXPECT_EQ(card, c.card);

    QStringList editor;
    testsupport::whenShown<InvoicePlanEditor>([&editor](InvoicePlanEditor *shown) {
        for (QLabel *paid : shown->findChildren<QLabel *>(u"invoicePlanRowPaid"_s))
            editor << paid->text();
        editor << shown->findChildren<ui::TextField *>(u"invoicePlanAmount"_s).at(0)->text();
        shown->findChildren<ui::TextField *>(u"invoicePlanAmount"_s).at(1)->setText(u"188.00"_s);
        editor << shown->findChild<QLabel *>(u"invoicePlanRemaining"_s)->text();
        shown->reject();
    });
    QTest::mouseClick(shownNamed("invoiceEditPlan"), Qt::LeftButton);
    EXPECT_EQ(editor, c.editor);

    QString reminder;
    testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        QTest::mouseClick(sheet->findChild<ui::ListTile *>(u"installmentSend"_s), Qt::LeftButton);
    });
    testsupport::whenShown<InvoiceReminderDialog>([&reminder](InvoiceReminderDialog *dialog) {
        reminder = dialog->findChild<QLabel *>(u"invoiceReminderSummary"_s)->text();
        dialog->reject();
    });
    QTest::mouseClick(rowOfInstallment(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reminder.isEmpty(); }));
    EXPECT_EQ(reminder, c.reminder);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoicePageForeignCurrency,
    testing::Values(
        ForeignCurrencyCase { "english", QLocale(QLocale::English), "en-US",
            { u"€1,188.00"_s, u"€1,188.00"_s, u"€300.50 paid · €887.50 left"_s },
            { u"€300.50 already paid"_s, u"1,188.00"_s, u"Remaining to allocate: €1,000.00"_s },
            u"Installment 1 · €1,188.00 · €300.50 paid · €887.50 left · Jan 31, 2099"_s },
        ForeignCurrencyCase { "brazilianPortuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            "pt-BR",
            { u"€\u00a01.188,00"_s, u"€\u00a01.188,00"_s,
                u"€\u00a0300,50 pago · faltam €\u00a0887,50"_s },
            { u"€\u00a0300,50 já pago"_s, u"1.188,00"_s, u"Restante a alocar: €\u00a01.000,00"_s },
            u"Parcela 1 · €\u00a01.188,00 · €\u00a0300,50 pago · "
            u"faltam €\u00a0887,50 · 31 de jan. de 2099"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Under 600 wide the bar's commands move into its menu, before a divider and Download PDF.
TEST_F(InvoicePageTest, ANarrowBarMovesItsCommandsIntoTheMenu)
{
    const std::string id = invoice("sent");
    for (const int width : { 600, 599 }) {
        openInvoice(id, QSize(width, 720));
        ASSERT_TRUE(appears("invoiceDetailMenu"));
        EXPECT_EQ(shownNamed("invoicePreviewButton") != nullptr, width == 600);
        EXPECT_EQ(shownNamed("invoiceEditButton") != nullptr, width == 600);
        EXPECT_EQ(shownNamed("invoiceBarSendButton") != nullptr, width == 600);
        QStringList entries;
        testsupport::whenShown<ui::PopupMenu>([&entries](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                entries << (action->isSeparator() ? u"|"_s : action->data().toString());
            menu->close();
        });
        QTest::mouseClick(shownNamed("invoiceDetailMenu"), Qt::LeftButton);
        const QStringList expected = width == 600
            ? QStringList { u"download"_s, u"delete"_s }
            : QStringList { u"dashboard"_s, u"send"_s, u"edit"_s, u"preview"_s, u"|"_s,
                  u"download"_s, u"delete"_s };
        EXPECT_EQ(entries, expected) << width;
    }
}

// The bar's Send opens the send dialog for the invoice's client.
TEST_F(InvoicePageTest, TheBarsSendAsksWhomToSendTheInvoiceTo)
{
    openInvoice(invoice("sent"));
    ASSERT_TRUE(appears("invoiceBarSendButton"));
    QTest::mouseClick(shownNamed("invoiceBarSendButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("sendInvoiceDialog"));
    auto *to = qobject_cast<ui::TextField *>(shownNamed("sendInvoiceTo"));
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->text(), u"marta@example.com"_s);
    QTest::mouseClick(shownNamed("sendInvoiceCancel"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return shownNamed("sendInvoiceDialog") == nullptr; }));
}

struct QuickBooksOnlyCase {
    const char *name;
    const char *source;
    bool withClient;
    bool withProject;
    bool badge;
    bool association;
};

class InvoicePageQuickBooksOnly : public InvoicePageTest,
                                  public testing::WithParamInterface<QuickBooksOnlyCase> { };

// An invoice that came from QuickBooks and belongs to no project carries the QuickBooks mark,
// and, with a client, the way to one of the client's projects.
TEST_P(InvoicePageQuickBooksOnly, MarksTheInvoiceAndOffersItsClientsProjects)
{
    const QuickBooksOnlyCase &c = GetParam();
    Json fields { { "status", "sent" }, { "source", c.source }, { "currency", "USD" },
        { "invoice_number", "QB-1042" }, { "total", 640.25 } };
    if (c.withClient)
        fields["client_id"] = clientId;
    if (c.withProject)
        fields["project_id"] = projectId;
    openInvoice(post(u"/invoices"_s, fields)["id"]);
    ASSERT_TRUE(appears("invoiceHeaderCard"));
    testsupport::runQueuedWork();
    QWidget *badge = shownNamed("quickBooksOnlyBadge");
    EXPECT_EQ(badge != nullptr, c.badge);
    if (badge)
        EXPECT_EQ(badge->toolTip(), u"Exists in QuickBooks — no project in the app"_s);
    EXPECT_EQ(shownNamed("quickBooksAssociateButton") != nullptr, c.association);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoicePageQuickBooksOnly,
    testing::Values(
        QuickBooksOnlyCase { "fromQuickBooksWithAClient", "quickbooks", true, false, true, true },
        QuickBooksOnlyCase {
            "fromQuickBooksWithoutAClient", "quickbooks", false, false, true, false },
        QuickBooksOnlyCase { "fromQuickBooksOfAProject", "quickbooks", true, true, false, false },
        QuickBooksOnlyCase { "madeHere", "manual", true, false, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedAssociationCase {
    const char *name;
    // Whether the page builds its cards again, the button that opened the picker among them,
    // before the project is picked.
    bool builtAgain;
};

class InvoicePageRefusedAssociation : public InvoicePageTest,
                                      public testing::WithParamInterface<RefusedAssociationCase> {
};

// The stand-in reaches no QuickBooks: tying the invoice to the project picked fails, is told,
// and the button stays for another try.
TEST_P(InvoicePageRefusedAssociation, IsToldAndTheButtonStays)
{
    const std::string id = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "source", "quickbooks" }, { "client_id", clientId },
            { "currency", "USD" }, { "total", 640.25 } })["id"];
    openInvoice(id);
    ASSERT_TRUE(appears("quickBooksAssociateButton"));
    testsupport::runQueuedWork();
    QPointer<QWidget> opener = shownNamed("quickBooksAssociateButton");
    QTest::mouseClick(opener, Qt::LeftButton);
    if (GetParam().builtAgain) {
        ASSERT_TRUE(appears("projectPickerRow"));
        container.invalidate(invoicePaymentsProvider(QString::fromStdString(id)));
        ASSERT_TRUE(waitUntil([&] { return !opener; }));
    }
    ASSERT_TRUE(testsupport::clickLaidOut(
        [&] { return qobject_cast<QAbstractButton *>(shownNamed("projectPickerRow")); }));
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); })) << "no failure told";
    EXPECT_TRUE(waitUntil([&] {
        auto *button = qobject_cast<QAbstractButton *>(shownNamed("quickBooksAssociateButton"));
        return button && button->isEnabled() && !shownNamed("projectPickerDialog");
    }));
    EXPECT_EQ(shownNamed("quickBooksAssociated"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoicePageRefusedAssociation,
    testing::Values(RefusedAssociationCase { "asOpened", false },
        RefusedAssociationCase { "builtAgainUnderThePicker", true }),
    [](const auto &info) { return std::string(info.param.name); });

// A member who may not see projects: the stand-in refuses the picker's read, which is told,
// never shown as a client without projects, and offers no retry that could not succeed.
TEST_F(InvoicePageTest, ARefusedReadOfTheProjectsIsToldWithoutARetry)
{
    const std::string id = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "source", "quickbooks" }, { "client_id", clientId },
            { "currency", "USD" }, { "total", 640.25 } })["id"];
    const QString company = container.read(authProvider).user->company->id;
    post(u"/companies/"_s + company + u"/team/create-with-user"_s,
        Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
            { "role", "finance" }, { "facility_ids", Json::array() },
            { "permissions", Json { { "projects.view", false } } } });
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    openInvoice(id);
    ASSERT_TRUE(appears("quickBooksAssociateButton"));
    testsupport::runQueuedWork();
    QTest::mouseClick(shownNamed("quickBooksAssociateButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("projectPickerError"));
    QPointer<QWidget> error = shownNamed("projectPickerError");
    QStringList texts;
    for (const QLabel *label : error->findChildren<QLabel *>())
        texts << label->text();
    // The refusal names the right that is missing.
    EXPECT_TRUE(texts.join(u'\n').contains(u"\"View projects\""_s))
        << texts.join(u" | "_s).toStdString();
    EXPECT_EQ(shownNamed("projectPickerEmpty"), nullptr);
    EXPECT_EQ(shownNamed("projectPickerRow"), nullptr);
    EXPECT_EQ(error->findChild<QAbstractButton *>(u"errorStateRetry"_s), nullptr);
    render(u"invoice-page-project-picker-refused"_s, shownNamed("projectPickerDialog"));
}

struct NarrowPdfCase {
    const char *name;
    // The bar's button pressed under 900 wide, or else the entry of its menu chosen.
    const char *button;
    const char *entry;
    // Whether the options are confirmed or cancelled.
    bool generate;
    // What the document ends in: the preview, a saved copy, or nothing at all.
    enum class Ending { preview, saved, nothing } ending;
};

class InvoicePageNarrowPdf : public InvoicePageTest,
                             public testing::WithParamInterface<NarrowPdfCase> { };

// Under 900 wide the preview and the download ask the options alone, then build the invoice's
// document behind a progress notice for the preview or for the save-as dialog; a cancel leaves
// nothing behind.
TEST_P(InvoicePageNarrowPdf, AsksTheOptionsThenPreviewsOrSavesTheDocument)
{
    const NarrowPdfCase &c = GetParam();
    testsupport::TemporaryDataFolder folder;
    std::optional<QString> suggested;
    const QString target = folder.filePath(u"chosen.pdf"_s);
    container.overrideWithValue(fileCopiesFolderProvider, folder.filePath(u"copies"_s));
    container.overrideWithValue(
        fileSaveChooserProvider, FileDownloadHelper::SaveLocationChooser([&](const QString &name) {
            suggested = name;
            return std::optional(target);
        }));
    const std::string id = invoice("sent");
    openInvoice(id, QSize(700, 800));
    ASSERT_TRUE(appears("invoiceDetailMenu"));
    if (c.button) {
        QTest::mouseClick(shownNamed(c.button), Qt::LeftButton);
    } else {
        testsupport::whenShown<ui::PopupMenu>([entry = QString::fromLatin1(c.entry)](
                                                  ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == entry)
                    menu->setActiveAction(action);
            }
            EXPECT_NE(menu->activeAction(), nullptr) << entry.toStdString() << " is not offered";
            if (menu->activeAction())
                QTest::keyClick(menu, Qt::Key_Return);
            else
                menu->close();
        });
        QTest::mouseClick(shownNamed("invoiceDetailMenu"), Qt::LeftButton);
    }
    ASSERT_TRUE(appears("compactPdfExportDialog"));
    // An invoice of a project may take the project's pictures along.
    EXPECT_NE(shownNamed("compactPdfExportAttachments"), nullptr);
    QTest::mouseClick(
        shownNamed(c.generate ? "compactPdfExportGenerate" : "compactPdfExportCancel"),
        Qt::LeftButton);
    using Ending = NarrowPdfCase::Ending;
    if (c.ending == Ending::preview) {
        ASSERT_TRUE(appears("pdfPreviewDialog"));
        auto *preview = static_cast<PdfPreviewDialog *>(shownNamed("pdfPreviewDialog"));
        EXPECT_TRUE(waitUntil([&] { return preview->pageView()->pageCount() > 0; }));
        QTest::mouseClick(shownNamed("pdfPreviewClose"), Qt::LeftButton);
    } else if (c.ending == Ending::saved) {
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(target); }, std::chrono::seconds(20)));
        const QString number = QString::fromStdString(stored(id)["invoice_number"]);
        EXPECT_EQ(suggested, u"invoice_"_s + number + u".pdf"_s);
        QFile saved(target);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith("%PDF"));
    }
    EXPECT_TRUE(waitUntil(
        [&] { return !shownNamed("compactPdfExportDialog") && !shownNamed("loadingOverlay"); }));
    if (c.ending == Ending::nothing) {
        testsupport::runQueuedWork();
        EXPECT_EQ(shownNamed("pdfPreviewDialog"), nullptr);
        EXPECT_FALSE(suggested.has_value());
        EXPECT_EQ(notice(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, InvoicePageNarrowPdf,
    testing::Values(NarrowPdfCase { "preview", "invoicePreviewButton", nullptr, true,
                        NarrowPdfCase::Ending::preview },
        NarrowPdfCase { "download", nullptr, "download", true, NarrowPdfCase::Ending::saved },
        NarrowPdfCase {
            "cancelledDownload", nullptr, "download", false, NarrowPdfCase::Ending::nothing }),
    [](const auto &info) { return std::string(info.param.name); });

// Deleting from the page's menu leaves the page for the list, whether the page was opened
// from the list or at its own address, and puts the invoice in the trash.
TEST_F(InvoicePageTest, TheMenuDeletesTheInvoiceIntoTheTrashAndGoesBackToTheList)
{
    const std::string kept = invoice("sent");
    for (const bool fromList : { true, false }) {
        const std::string id = invoice("sent");
        if (fromList) {
            open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
            ASSERT_TRUE(appears("invoicesTable"));
            // The two invoices are made within one instant, which the stand-in stamps from the
            // real clock: their order in the list is a tie, so the row is found by its number.
            auto *table = find<VirtualTable>("invoicesTable");
            const QString number = QString::fromStdString(stored(id)["invoice_number"]);
            int row = -1;
            ASSERT_TRUE(waitUntil([&] {
                return (row = testsupport::tableRowShowing(*table, number)) >= 0;
            })) << number.toStdString();
            QTest::mouseClick(table->rowWidget(row), Qt::LeftButton);
        } else {
            openInvoice(id);
        }
        const QString page = u"/invoices/detail/"_s + QString::fromStdString(id);
        ASSERT_TRUE(waitUntil([&] { return location() == page; })) << location().toStdString();
        ASSERT_NO_FATAL_FAILURE(deleteFromTheMenu());
        EXPECT_EQ(location(), u"/invoices"_s) << fromList;
        EXPECT_NE(qobject_cast<InvoicesListScreen *>(appRouter->currentPage()), nullptr);
    }
    const Json trashed
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/trash/invoices"_s))
              .data["data"]["data"];
    EXPECT_EQ(trashed.size(), 2u) << trashed.dump();
    EXPECT_EQ(stored(kept)["id"], kept);
}

void InvoicePageTest::deleteFromTheMenu()
{
    ASSERT_TRUE(appears("invoiceDetailMenu"));
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"delete"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    confirmNextDialog();
    QPointer<QWidget> screen = shownNamed("invoiceDetailScreen");
    QTest::mouseClick(shownNamed("invoiceDetailMenu"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !screen; }));
}

// The header's QuickBooks row, as the stand-in has it (not connected): a tap shows the way to
// connect, and nothing is sent.
TEST_F(InvoicePageTest, TheQuickBooksRowOfACompanyNotConnectedShowsTheWayToConnect)
{
    const std::string id = syncedInvoice();
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceQuickBooksRow"));
    QString asked;
    testsupport::whenShown<ConfirmationDialogView>([&asked](ConfirmationDialogView *dialog) {
        asked = dialog->findChild<QLabel *>(u"dialogTitle"_s)->text();
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationCancel"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("invoiceQuickBooksRow"), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(waitUntil([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, u"Not connected to QuickBooks"_s);
    EXPECT_TRUE(notice().isEmpty()) << notice().toStdString();
}

// Connected as the page believes, the sync is asked for and the pull runs; the stand-in refuses
// both (the shop connected no QuickBooks there, and it reaches no QuickBooks to pull an
// invoice's payments from), and each refusal is told as a failure, never as a success.
TEST_F(InvoicePageTest, TheStandInsRefusalOfASyncOrAPullIsToldAsAFailure)
{
    container.overrideWith(quickBooksConnectionProvider,
        [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
            QuickBooksConnection connection;
            connection.isActive = true;
            connection.connected = true;
            connection.refreshTokenExpiresAt = *DateTime::parse(u"2999-01-01T00:00:00Z");
            co_return connection;
        });
    const std::string id = syncedInvoice();
    openInvoice(id);
    ASSERT_TRUE(appears("invoiceQuickBooksRow"));
    QString asked;
    testsupport::whenShown<ConfirmationDialogView>([&asked](ConfirmationDialogView *dialog) {
        for (auto *label : dialog->findChildren<QLabel *>())
            asked += label->text();
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("invoiceQuickBooksRow"), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_TRUE(asked.contains(u"already synced"_s)) << asked.toStdString();
    EXPECT_NE(notice(), u"Invoice exported to QuickBooks successfully"_s);
    EXPECT_TRUE(notice().contains(u"not connected"_s)) << notice().toStdString();

    ASSERT_TRUE(appears("invoicePullFromQuickBooks"));
    ui::SnackBar::current(window)->dismiss();
    ASSERT_TRUE(waitUntil([&] { return notice().isEmpty(); }));
    QTest::mouseClick(shownNamed("invoicePullFromQuickBooks"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Payments updated from QuickBooks"_s);
    // The stand-in reaches no QuickBooks to pull an invoice's payments from, and says so.
    EXPECT_TRUE(notice().contains(u"does not reach this outside service"_s))
        << notice().toStdString();
}

// Each invoice lists the mails that went out for it alone, with their status in the user's
// language: a second invoice of the same project shows none of the first's, and offers no
// Resend for its failure.
TEST_F(InvoicePageTest, EachInvoiceShowsItsOwnMailsWithTheirStatusInTheUsersLanguage)
{
    const std::string failed = invoice("sent");
    const std::string other = invoice("sent");
    // The stand-in fails a mail to a domain that does not exist at once.
    post(u"/invoices/"_s + QString::fromStdString(failed) + u"/send"_s,
        Json { { "email", "marta@lima.invalid" } });
    openInvoice(failed, QSize(1280, 900), QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(appears("invoiceCommunicationStatus"));
    QStringList statuses;
    for (auto *label : window->findChildren<QLabel *>(u"invoiceCommunicationStatus"_s))
        statuses << label->text();
    EXPECT_EQ(statuses, QStringList { u"FALHOU"_s });
    EXPECT_TRUE(appears("invoiceCommunicationResend"));

    openInvoice(other, QSize(1280, 900), QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(appears("invoiceNoCommunication"));
    EXPECT_EQ(shownNamed("invoiceCommunicationStatus"), nullptr);
    EXPECT_EQ(shownNamed("invoiceCommunicationResend"), nullptr);
}

// A Brazilian company's mail reads as every page of the company lists its mails: at its time in
// the company's zone, not the user's (UTC), and why it failed in the company's language.
TEST_F(InvoicePageTest, AMailReadsInTheCompanysZoneAndLanguage)
{
    const std::string id = invoice("sent");
    const QString company = container.read(authProvider).user->company->id;
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + company,
                Json { { "timezone", "America/Sao_Paulo" }, { "locale", "pt-BR" } }));
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    // The zones are read once the program has started.
    testsupport::awaitTask(TimezoneService::initialize());
    post(u"/invoices/"_s + QString::fromStdString(id) + u"/send"_s,
        Json { { "email", "marta@lima.invalid" } });
    const Json logs = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/email-logs?invoice_id="_s + QString::fromStdString(id)))
                          .data["data"];
    ASSERT_EQ(logs.size(), 1u) << logs.dump();
    const QDateTime sent = QDateTime::fromString(
        QString::fromStdString(logs[0]["created_at"].get<std::string>()), Qt::ISODateWithMs);
    const QString inSaoPaulo = sent.toTimeZone(QTimeZone("America/Sao_Paulo")).toString(u"HH:mm"_s);
    openInvoice(id, QSize(1280, 900), QLocale(QLocale::Portuguese, QLocale::Brazil));
    const auto text = [this](const char *name) {
        const auto *label = qobject_cast<const QLabel *>(shownNamed(name));
        return label ? label->text() : QString();
    };
    ASSERT_TRUE(appears("invoiceCommunicationDate"));
    EXPECT_TRUE(text("invoiceCommunicationDate").contains(inSaoPaulo))
        << text("invoiceCommunicationDate").toStdString() << " at " << inSaoPaulo.toStdString();
    ASSERT_TRUE(appears("invoiceCommunicationFailure"));
    EXPECT_EQ(text("invoiceCommunicationFailure"),
        u"O domínio do destinatário não existe: o e-mail para marta@lima.invalid não pode ser "
        "entregue."_s);
}

struct LookCase {
    int width;
    const char *language;
};

class InvoicePageLook : public InvoicePageTest, public testing::WithParamInterface<LookCase> { };

TEST_P(InvoicePageLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    const std::string id = invoice("sent");
    pay(id, 500);
    openInvoice(id, QSize(c.width, 720), QLocale(QString::fromLatin1(c.language)));
    ASSERT_TRUE(appears("invoicePaymentRows"));
    ASSERT_TRUE(appears("invoiceCommunicationCard"));
    testsupport::runQueuedWork();
    EXPECT_EQ(testsupport::widerThanWindow(window), QStringList());
    render(u"invoice-page-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
}

// The instalment sheet over the page, with its entries for an unpaid instalment, and the
// header's QuickBooks row of an invoice synced there.
TEST_P(InvoicePageLook, TheInstalmentSheetIntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    const std::string id = invoiceWithPlan();
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/invoices/"_s + QString::fromStdString(id),
                                   Json { { "quickbooks_invoice_id", "77" },
                                       { "quickbooks_sync_status", "synced" } }));
    openInvoice(id, QSize(c.width, 720), QLocale(QString::fromLatin1(c.language)));
    ASSERT_TRUE(appears("invoiceInstallmentRow"));
    ASSERT_TRUE(appears("invoiceQuickBooksRow"));
    testsupport::runQueuedWork();
    render(u"invoice-page-quickbooks-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
    bool rendered = false;
    testsupport::whenShown<ui::BottomSheet>([&](ui::BottomSheet *sheet) {
        testsupport::runQueuedWork();
        render(
            u"invoice-installment-sheet-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)),
            sheet);
        rendered = true;
        sheet->reject();
    });
    QTest::mouseClick(rowOfInstallment(0), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return rendered; }));
}

// The header of an invoice from QuickBooks alone: its mark and the way to a project.
TEST_P(InvoicePageLook, TheHeaderOfAnInvoiceFromQuickBooksIntoPngFiles)
{
    const LookCase &c = GetParam();
    const QString language = QString::fromLatin1(c.language);
    openInvoice(post(u"/invoices"_s,
                    Json { { "status", "sent" }, { "source", "quickbooks" },
                        { "client_id", clientId }, { "client_name", "Marta Lima" },
                        { "currency", "USD" }, { "total", 640.25 } })["id"],
        QSize(c.width, 720), QLocale(language));
    ASSERT_TRUE(appears("quickBooksAssociateButton"));
    testsupport::runQueuedWork();
    EXPECT_EQ(testsupport::widerThanWindow(window), QStringList());
    render(u"invoice-page-quickbooks-only-%1-%2"_s.arg(c.width).arg(language));
}

// A phone's PDF flow: the options alone, then the document in the preview.
TEST_P(InvoicePageLook, ThePhonesPdfOptionsAndPreviewIntoPngFiles)
{
    const LookCase &c = GetParam();
    if (c.width >= 900)
        GTEST_SKIP() << "a desktop's export dialog previews beside its options";
    const QString language = QString::fromLatin1(c.language);
    openInvoice(invoice("sent"), QSize(c.width, 720), QLocale(language));
    ASSERT_TRUE(appears("invoiceDetailMenu"));
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"preview"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(shownNamed("invoiceDetailMenu"), Qt::LeftButton);
    ASSERT_TRUE(appears("compactPdfExportDialog"));
    testsupport::runQueuedWork();
    render(u"invoice-pdf-options-%1-%2"_s.arg(c.width).arg(language),
        shownNamed("compactPdfExportDialog"));
    QTest::mouseClick(shownNamed("compactPdfExportGenerate"), Qt::LeftButton);
    ASSERT_TRUE(appears("pdfPreviewDialog"));
    auto *preview = static_cast<PdfPreviewDialog *>(shownNamed("pdfPreviewDialog"));
    ASSERT_TRUE(waitUntil([&] { return preview->pageView()->pageCount() > 0; }));
    testsupport::runQueuedWork();
    render(u"invoice-pdf-preview-%1-%2"_s.arg(c.width).arg(language), preview);
    QTest::mouseClick(shownNamed("pdfPreviewClose"), Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(Looks, InvoicePageLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 500, "en" }, LookCase { 500, "pt_BR" }, LookCase { 500, "es" }),
    [](const auto &info) {
        return std::string(info.param.width == 1280 ? "wide" : "narrow") + "_"
            + std::string(info.param.language);
    });

} // namespace invoicedetailscreentest
