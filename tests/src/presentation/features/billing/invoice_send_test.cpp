// The send dialog and the sending it starts from the invoice page, against the backend
// stand-in: the documents kept for the e-mail, the e-mail logged, the invoice sent.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "data/models/quotes/document_template.h"
#include "data/repositories/quotes/document_template_repository.h"
#include "data/repositories/quotes/document_template_repository_provider.h"
#include "l10n/app_localizations.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/company/document_starter_templates.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/features/billing/invoice_send/invoice_send_choices.h"
#include "presentation/features/billing/invoice_send/send_invoice_dialog.h"

#include "support/mail_file.h"
#include "support/outside_program.h"
#include "support/smtp_sink.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/card.h"
#include "ui/text_field.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace invoicesendtest {

using authtest::Json;
using testsupport::waitUntil;

// One recipient with its copies, and whether the dialog may send to them. The name ends up in the
// test's name, where googletest takes letters, digits and underscores only and no duplicates.
struct AllowedCase {
    const char *name;
    const char *to;
    QStringList cc;
    bool allowed;
};

class InvoiceSendAllowed : public testing::TestWithParam<AllowedCase> { };

TEST_P(InvoiceSendAllowed, NeedsAValidToAndValidCopies)
{
    EXPECT_EQ(
        invoiceSendAllowed(QString::fromLatin1(GetParam().to), GetParam().cc), GetParam().allowed);
}

// The padded address passes, so spaces around an address do not count against it. A domain without
// a dot is refused, and one bad copy refuses the whole sending even though the main address is
// valid.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceSendAllowed,
    testing::Values(AllowedCase { "valid", "ana@shop.test", {}, true },
        AllowedCase { "validWithCopies", " ana@shop.test ", { u"bo@shop.test"_s }, true },
        AllowedCase { "empty", "", {}, false }, AllowedCase { "noDomain", "ana@shop", {}, false },
        AllowedCase { "badCopy", "ana@shop.test", { u"bo@"_s }, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Covers both directions: invoicePdfLayoutOf turns a template into the layout object a payload
// carries, and invoicePdfLayouts reads the list of layouts back out of a payload.
TEST(InvoicePdfLayouts, ATemplatesLayoutAndThePayloadsLayouts)
{
    DocumentTemplate detailed;
    detailed.id = u"t1"_s;
    detailed.name = u"Detailed"_s;
    detailed.settings.defaultPricingMode = u"detailed"_s;
    detailed.settings.documentTitle = u"Statement"_s;
    // The label is the template's name, while the document title comes from its settings, so the
    // two may differ: here "Detailed" and "Statement".
    const Json layout = invoicePdfLayoutOf(detailed);
    EXPECT_EQ(layout["pricing_mode"], "detailed");
    EXPECT_EQ(layout["document_title"], "Statement");
    EXPECT_EQ(layout["label"], "Detailed");
    EXPECT_EQ(layout["template_id"], "t1");
    // A template whose id was never set has no stored counterpart, so its layout leaves the key
    // out altogether instead of naming a template that cannot be found.
    DocumentTemplate starter;
    starter.id = QString();
    EXPECT_FALSE(invoicePdfLayoutOf(starter).contains("template_id"));

    // A payload with no layouts, or with an empty list of them, still gives one empty layout, so a
    // loop over the result runs once and not zero times.
    EXPECT_EQ(invoicePdfLayouts(Json::object()), QList<Json> { Json::object() });
    EXPECT_EQ(invoicePdfLayouts(Json { { "pdf_layouts", Json::array() } }),
        QList<Json> { Json::object() });
    // An entry that is not an object is dropped and the rest are kept: of the layout, the number 7
    // and the label "B", two are left.
    const Json two { { "pdf_layouts", Json::array({ layout, 7, Json { { "label", "B" } } }) } };
    EXPECT_EQ(invoicePdfLayouts(two).size(), 2);
}

// Opens the send dialog of the invoice whose page `window` shows with the page's Send, as the
// mouse does; `dialog` is the dialog once it shows.
void openSendDialog(QWidget *window, SendInvoiceDialog *&dialog)
{
    // The button is looked up again at each poll, since findChild gives null until the page has
    // built it; a pointer taken ahead of the wait would stay null.
    ASSERT_TRUE(waitUntil([&] {
        auto *send = window->findChild<QAbstractButton *>(u"invoiceSendButton"_s);
        return send && send->isVisible();
    }));
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"invoiceSendButton"_s), Qt::LeftButton);
    // The caller's pointer is written inside the polling, so it may be null or point to a hidden
    // dialog until this wait has succeeded.
    ASSERT_TRUE(waitUntil([&] {
        dialog = window->findChild<SendInvoiceDialog *>();
        return dialog && dialog->isVisible();
    }));
}

// Sends the invoice whose page `window` shows, with the mouse: the page's Send, then the
// dialog's as it opens.
void sendFromItsPage(QWidget *window)
{
    SendInvoiceDialog *dialog = nullptr;
    // A failed ASSERT leaves only the function it stands in. Without this wrapper the test would
    // go on after a failed opening and click through a null dialog.
    ASSERT_NO_FATAL_FAILURE(openSendDialog(window, dialog));
    QTest::mouseClick(dialog->findChild<ui::Button *>(u"sendInvoiceSend"_s), Qt::LeftButton);
}

// Starts each test with a running backend and the company's owner signed in. The tests arrange
// their data through post(), act on the widgets, then read the outcome back from the backend or
// from its outbox, so that a page which merely looks right does not pass.
class InvoiceSendTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // The sign-in talks to the backend, so the backend comes first. A fatal failure in SetUp
        // makes googletest skip the test's body.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
    }

    // Posts with the container's own API client, waits for the answer and takes the object out of
    // its "data" member, so callers can read the new record's id directly.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    // Asks the backend anew at each call, which is why the tests can put it inside a wait and poll
    // for a change of status.
    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // The latest mail to `recipient` in the stand-in's outbox, as a mail program reads it.
    Json lastMailTo(const QString &recipient)
    {
        const QDir outbox(backend->dataFolder() + u"/outbox"_s);
        QStringList names = outbox.entryList({ u"*.eml"_s }, QDir::Files);
        // Newest first, by the number ahead of the file name's first dot. Compared as text, 9.eml
        // would come ahead of 10.eml and be taken for the latest.
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.section(u'.', 0, 0).toLongLong() > b.section(u'.', 0, 0).toLongLong();
        });
        for (const QString &name : names) {
            const testsupport::ProgramRun read = testsupport::readMailFile(outbox.filePath(name));
            // With exceptions turned off, output that does not parse becomes a discarded value;
            // that is not an object, so the check below passes over the file and goes on to the
            // next older one.
            const Json mail = Json::parse(read.out.toStdString(), nullptr, false);
            if (mail.is_object()
                && QString::fromStdString(mail.value("to", std::string())).contains(recipient))
                return mail;
        }
        // No match gives an empty object, which a polling caller can ask for its attachments until
        // the mail is there.
        return Json::object();
    }

    // The text of the PDF the dialog's PDF tab shows, once it has come.
    static QString previewedText(SendInvoiceDialog *dialog)
    {
        auto *pdf = dialog->findChild<LivePdfPreview *>(u"sendInvoicePdfPreview"_s);
        // The optional is tested ahead of its dereference, as it is empty until a document has
        // been made. When the time runs out the text stays empty, so the caller's search for a
        // footer fails and nothing reads missing bytes.
        if (!waitUntil([&] { return pdf->bytes() && pdf->bytes()->startsWith("%PDF-"); },
                std::chrono::seconds(20)))
            return {};
        // The folder is a local so that the written file is there for as long as pdftotext runs.
        // The "-" argument sends the text to standard output, which is what `out` holds.
        const testsupport::TemporaryDataFolder folder;
        return testsupport::runProgram(
            u"pdftotext"_s, { u"-layout"_s, folder.write(u"preview.pdf"_s, *pdf->bytes()), u"-"_s })
            .out;
    }
};

// The page's Send opens the dialog; two presets make two documents, kept on the stand-in and
// attached to the logged e-mail, and the draft becomes sent.
TEST_F(InvoiceSendTest, SentWithTwoPresetsKeepsTwoPdfsAndLogsTheEmail)
{
    const QString company = container.read(authProvider).user->company->id;
    // The templates differ in pricing mode and in footer. The footer is the mark looked for in the
    // mailed PDFs further down, where it tells which template made which document.
    for (const char *name : { "Detailed", "Totals" }) {
        post(u"/companies/"_s + company + u"/document-templates"_s,
            Json { { "doc_type", "invoice" }, { "name", name },
                { "settings",
                    { { "default_pricing_mode",
                          std::string_view(name) == "Detailed" ? "detailed" : "total_only" },
                        { "footer_text", std::string(name) + " footer" } } } });
    }
    // Two doors at 180 make the $360.00 that the mail has to name. The invoice starts as a draft,
    // so its later status can only come from the sending.
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "draft" }, { "currency", "USD" }, { "client_name", "Marta Lima" },
            { "client_email", "marta@example.com" }, { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 2 },
                    { "unit_price", 180 } } }) } });
    const std::string id = invoice["id"];
    open(u"/invoices/detail/"_s + QString::fromStdString(id), QLocale(QLocale::English),
        QSize(1280, 720));
    SendInvoiceDialog *dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSendDialog(window, dialog));
    ASSERT_TRUE(waitUntil([&] {
        auto *preview = dialog->findChild<QWidget *>(u"sendInvoicePreview"_s);
        return preview && preview->isVisible();
    }));
    const auto presets = dialog->findChildren<ui::Chip *>(u"sendInvoicePreset"_s);
    ASSERT_EQ(presets.size(), 2);
    for (ui::Chip *chip : presets)
        QTest::mouseClick(chip, Qt::LeftButton);
    // The count coming into view tells that the chosen presets have reached the dialog, before
    // Send takes them.
    ASSERT_TRUE(waitUntil([&] {
        auto *count = dialog->findChild<QWidget *>(u"sendInvoicePresetCount"_s);
        return count && count->isVisible();
    }));
    QTest::mouseClick(dialog->findChild<ui::Button *>(u"sendInvoiceSend"_s), Qt::LeftButton);

    // The sending goes on after the click returns. The status is polled at the backend and not on
    // the page, with a long limit, since two documents have to be made before the mail can go.
    ASSERT_TRUE(waitUntil(
        [&] { return get(u"/invoices/"_s + QString::fromStdString(id))["status"] == "sent"; },
        std::chrono::seconds(30)));
    const Json logs = get(u"/email-logs"_s);
    // The logs may come as a bare array or wrapped in an object with a "data" member; both are
    // read as the same list.
    const Json &list = logs.is_array() ? logs : logs["data"];
    bool twoAttached = false;
    std::string body;
    // The right log is found by its two attachments, not by its place in the list, and the labels
    // must stand in the order Detailed, Totals. With no such log `body` stays empty, so the text
    // checks at the end fail as well.
    for (const Json &log : list) {
        const Json attachments = log.value("metadata", Json::object()).value("attachments", Json());
        if (attachments.is_array() && attachments.size() == 2) {
            twoAttached
                = attachments[0]["label"] == "Detailed" && attachments[1]["label"] == "Totals";
            body = log.value("body_html", std::string());
        }
    }
    EXPECT_TRUE(twoAttached) << logs.dump();
    // Each document the mail carries is made in its template's whole look.
    const Json mail = lastMailTo(u"marta@example.com"_s);
    ASSERT_EQ(mail["attachments"].size(), 2u) << mail.dump();
    // The labels in the log do not prove what the PDFs look like, so the text of each attached
    // file is searched for its own template's footer.
    EXPECT_NE(mail["attachments"][0]["text"].get<std::string>().find("Detailed footer"),
        std::string::npos)
        << mail.dump();
    EXPECT_NE(
        mail["attachments"][1]["text"].get<std::string>().find("Totals footer"), std::string::npos)
        << mail.dump();
    // The mail carries the invoice: what is due and when, the link to pay it and its PDFs.
    for (const char *expected : { "Amount due: $360.00", "Due date: March 31, 2026",
             "/invoice-links/pay/[token]", "Attached: " })
        EXPECT_NE(body.find(expected), std::string::npos) << expected << "\n" << body;
}

// Without invoice templates the invoice goes out in the look its export starts from, the default
// print template's: its face, not the company's Times, but the title of an invoice, not the
// template's, which names a quote.
TEST_F(InvoiceSendTest, WithoutInvoiceTemplatesTheMailedInvoiceIsInTheDefaultPrintTemplate)
{
    const QString company = container.read(authProvider).user->company->id;
    // Two looks compete: the company's PDF settings ask for times, and the default template, made
    // for quotes, asks for courier. There is no template of type invoice, so the result shows
    // which of the two wins.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/settings/quote-pdf"_s,
                                   Json { { "font_family", "times" } }));
    post(u"/companies/"_s + company + u"/document-templates"_s,
        Json { { "name", "Statement" }, { "doc_type", "quote" }, { "is_default", true },
            { "settings", { { "document_title", "STATEMENT" }, { "font_family", "courier" } } } });
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "draft" }, { "currency", "USD" }, { "client_name", "Marta Lima" },
            { "client_email", "marta@example.com" }, { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 2 },
                    { "unit_price", 180.5 } } }) } });
    const QString id = QString::fromStdString(invoice["id"].get<std::string>());
    open(u"/invoices/detail/"_s + id, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_NO_FATAL_FAILURE(sendFromItsPage(window));
    ASSERT_TRUE(waitUntil(
        [&] { return get(u"/invoices/"_s + id)["status"] == "sent"; }, std::chrono::seconds(30)));
    Json mail;
    // The mail is waited for on its own, apart from the status. `mail` keeps the last one read,
    // and it must hold an attachment before the lines below take the first.
    ASSERT_TRUE(waitUntil([&] {
        mail = lastMailTo(u"marta@example.com"_s);
        return mail.contains("attachments") && !mail["attachments"].empty();
    }));
    const std::string text = mail["attachments"][0]["text"];
    const std::string fonts = mail["attachments"][0]["fonts"];
    EXPECT_NE(text.find("INVOICE"), std::string::npos) << text;
    EXPECT_EQ(text.find("STATEMENT"), std::string::npos) << text;
    // In the finished PDF courier appears as LiberationMono and times as LiberationSerif, so the
    // names of the embedded fonts tell whose look was used: the template's has to be there and the
    // company's must not.
    EXPECT_NE(fonts.find("LiberationMono"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("LiberationSerif"), std::string::npos) << fonts;
}

// A preview the stand-in cannot give is shown as failed, with a retry rather than endless tries;
// Send waits for a valid address.
TEST_F(InvoiceSendTest, AFailedPreviewOffersARetryAndSendWaitsForAValidAddress)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    // The dialog is built directly, for an invoice id this test never created, so that its preview
    // fails. The QPointer turns null should the dialog be destroyed, as it would be along with its
    // parent window.
    QPointer<SendInvoiceDialog> dialog = new SendInvoiceDialog(
        container, { .invoiceId = u"987654"_s, .recipientEmail = u"not an address"_s }, window);
    dialog->open();
    ASSERT_TRUE(waitUntil([&] {
        auto *failure = dialog->findChild<QWidget *>(u"sendInvoicePreviewError"_s);
        return failure && failure->isVisible();
    }));
    auto *send = dialog->findChild<ui::Button *>(u"sendInvoiceSend"_s);
    EXPECT_FALSE(send->isEnabled());
    auto *to = dialog->findChild<ui::TextField *>(u"sendInvoiceTo"_s);
    // The button is checked straight after the text is set, without a wait, so the address has to
    // be judged at once. The preview has failed by now, which shows that it does not hold Send
    // back.
    to->setText(u"marta@example.com"_s);
    EXPECT_TRUE(send->isEnabled());
    dialog->reject();
}

// Makes a template in memory without storing it. Its id equals its name, so a test can compare the
// previewed preset with that one string.
DocumentTemplate presetNamed(const char *name)
{
    DocumentTemplate made;
    made.id = QString::fromLatin1(name);
    made.name = QString::fromLatin1(name);
    return made;
}

// A chosen preset is previewed as its PDF: the PDF tab opens on it, two presets get a chip
// each to choose between them, and the previewed one unselected gives way to the first left.
TEST_F(InvoiceSendTest, ChosenPresetsArePreviewedAsTheirPdfs)
{
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "client_name", "Marta Lima" },
            { "client_email", "marta@example.com" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 2 },
                    { "unit_price", 180 } } }) } });
    // The list page only supplies a window for the dialog, which this test opens itself and not
    // through an invoice's page.
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    QPointer<SendInvoiceDialog> dialog = new SendInvoiceDialog(container,
        { .invoiceId = QString::fromStdString(invoice["id"].get<std::string>()),
            .recipientEmail = u"marta@example.com"_s,
            .templates = { presetNamed("Detailed"), presetNamed("Totals") } },
        window);
    dialog->open();
    // The chips are looked up at each call, so that no pointer from before a click is used after
    // it, should the click have rebuilt them.
    const auto chip = [&](int index) {
        return dialog->findChildren<ui::Chip *>(u"sendInvoicePreset"_s).at(index);
    };
    // Counts the visible chips only, since a hidden one is still a child of the dialog and
    // findChildren would return it.
    const auto pdfChips = [&] {
        int shown = 0;
        for (auto *each : dialog->findChildren<ui::Chip *>(u"sendInvoicePdfChip"_s))
            shown += each->isVisible() ? 1 : 0;
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    // The dialog opens on the e-mail, and the first choice turns to the PDF at once. One preset
    // leaves nothing to choose between, so the tab shows no chips yet.
    EXPECT_FALSE(dialog->showsPdf());
    QTest::mouseClick(chip(0), Qt::LeftButton);
    EXPECT_TRUE(dialog->showsPdf());
    EXPECT_EQ(dialog->previewedPreset(), std::optional(u"Detailed"_s));
    EXPECT_EQ(pdfChips(), 0);
    auto *pdf = dialog->findChild<LivePdfPreview *>(u"sendInvoicePdfPreview"_s);
    // The document reads inside the tab's rounded, bordered box.
    EXPECT_EQ(pdf->parentWidget(), dialog->findChild<ui::Card *>(u"sendInvoicePdfBox"_s));
    ASSERT_TRUE(waitUntil([&] { return pdf->bytes() && pdf->bytes()->startsWith("%PDF-"); },
        std::chrono::seconds(20)));
    // The preview follows the latest choice: Totals joins Detailed and takes the front, then
    // leaves it to Detailed when unselected. Unselecting Detailed too leaves no preset, which is
    // nullopt.
    QTest::mouseClick(chip(1), Qt::LeftButton);
    EXPECT_EQ(dialog->previewedPreset(), std::optional(u"Totals"_s));
    EXPECT_TRUE(waitUntil([&] { return pdfChips() == 2; }));
    QTest::mouseClick(chip(1), Qt::LeftButton);
    EXPECT_EQ(dialog->previewedPreset(), std::optional(u"Detailed"_s));
    QTest::mouseClick(chip(0), Qt::LeftButton);
    EXPECT_EQ(dialog->previewedPreset(), std::nullopt);
    dialog->reject();
}

// The template marked default is chosen as the dialog opens, as every export and send starts
// from it, and its PDF is made in its whole look; the e-mail stays in front.
TEST_F(InvoiceSendTest, TheDefaultTemplateIsChosenAsTheDialogOpens)
{
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "client_email", "marta@example.com" }, { "total", 90 } });
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    DocumentTemplate totals = presetNamed("Totals");
    // The default stands second in the list handed to the dialog, so a dialog that simply took the
    // first template would fail here.
    totals.isDefault = true;
    totals.settings.footerText = u"Totals footer"_s;
    QPointer<SendInvoiceDialog> dialog = new SendInvoiceDialog(container,
        { .invoiceId = QString::fromStdString(invoice["id"].get<std::string>()),
            .recipientEmail = u"marta@example.com"_s,
            .templates = { presetNamed("Detailed"), totals } },
        window);
    dialog->open();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    EXPECT_FALSE(dialog->showsPdf());
    EXPECT_EQ(dialog->previewedPreset(), std::optional(u"Totals"_s));
    // The chosen preset is carried twice, as a layout in `pdf_layouts` and as full settings in
    // `looks`. Both must hold this one template; the settings are compared whole, so a footer lost
    // on the way would show.
    const InvoiceSendChoices chosen = dialog->choices();
    ASSERT_EQ(chosen.pdfLayout["pdf_layouts"].size(), 1u);
    EXPECT_EQ(chosen.pdfLayout["pdf_layouts"][0]["label"], "Totals");
    EXPECT_EQ(chosen.looks, QList<QuotePdfSettings> { totals.settings });
    auto *tabs = dialog->findChild<ui::SegmentedButton *>(u"sendInvoicePreviewTabs"_s);
    // The click is aimed at the middle of item 1, which counted from 0 is the second segment and
    // turns to the PDF.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    ASSERT_TRUE(dialog->showsPdf());
    EXPECT_TRUE(previewedText(dialog).contains(u"Totals footer"_s));
    dialog->reject();
}

// A company without invoice templates picks a starter one, made over the company's own look: it
// is selected and previewed in that look, its layout names no stored template, and the presets
// then show as chips.
TEST_F(InvoiceSendTest, WithoutTemplatesAStarterTemplateIsPickedAndPreviewed)
{
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "client_email", "marta@example.com" }, { "total", 90 } });
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    // The company's footer is the mark to follow: the starter is made over this look, so the same
    // text must turn up in the choices and in the previewed PDF.
    QuotePdfSettings companyLook;
    companyLook.footerText = u"Oak Kitchens footer"_s;
    QPointer<SendInvoiceDialog> dialog = new SendInvoiceDialog(container,
        { .invoiceId = QString::fromStdString(invoice["id"].get<std::string>()),
            .recipientEmail = u"marta@example.com"_s,
            .look = companyLook },
        window);
    dialog->open();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    EXPECT_TRUE(dialog->findChildren<ui::Chip *>(u"sendInvoicePreset"_s).isEmpty());
    QString picked;
    // Registered ahead of the click that opens the sheet, for if the sheet runs an event loop of
    // its own the click does not return until it is closed. The picked name is read while the
    // sheet still exists and written to a local that outlives it.
    testsupport::whenShown<DocumentStarterSheet>([&picked](DocumentStarterSheet *sheet) {
        auto *first = sheet->findChildren<QAbstractButton *>(u"documentStarter"_s).value(0);
        // This ASSERT leaves the handler only, not the test; with nothing picked, the wait for a
        // previewed preset then fails in its turn.
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton);
        picked = sheet->picked() ? sheet->picked()->name : QString();
    });
    QTest::mouseClick(
        dialog->findChild<ui::Button *>(u"sendInvoiceSelectTemplate"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog->previewedPreset().has_value(); }));
    EXPECT_EQ(dialog->previewedPreset(), std::optional(picked));
    EXPECT_TRUE(dialog->showsPdf());
    const auto chips = dialog->findChildren<ui::Chip *>(u"sendInvoicePreset"_s);
    ASSERT_EQ(chips.size(), 1);
    EXPECT_TRUE(chips.front()->isChecked());
    // The button must be gone, not merely hidden, since findChild would still return a hidden one.
    EXPECT_TRUE(waitUntil([&] {
        return dialog->findChild<ui::Button *>(u"sendInvoiceSelectTemplate"_s) == nullptr;
    }));
    const Json layouts = dialog->choices().pdfLayout["pdf_layouts"];
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_FALSE(layouts[0].contains("template_id")) << layouts.dump();
    ASSERT_EQ(dialog->choices().looks.size(), 1);
    EXPECT_EQ(dialog->choices().looks[0].footerText, std::optional(u"Oak Kitchens footer"_s));
    EXPECT_TRUE(previewedText(dialog).contains(u"Oak Kitchens footer"_s));
    dialog->reject();
}

} // namespace invoicesendtest

namespace invoicesendtest {

// Takes the parameter through WithParamInterface, because the fixture already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class InvoiceSendLook : public InvoiceSendTest,
                        public testing::WithParamInterface<const char *> { };

// Like presetNamed, with a group in the settings as well; the group "internal" is what brings up
// the dialog's warning in the test below.
DocumentTemplate preset(const char *name, const char *group)
{
    DocumentTemplate made;
    made.id = QString::fromLatin1(name);
    made.name = QString::fromLatin1(name);
    made.settings.presetGroup = QString::fromLatin1(group);
    return made;
}

// The dialog with two presets chosen, one of them internal, beside the e-mail's preview.
TEST_P(InvoiceSendLook, IntoPngFilesWithReadableTexts)
{
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "client_name", "Marta Lima" },
            { "client_email", "marta@example.com" }, { "total", 360 } });
    open(u"/invoices"_s, QLocale(QString::fromLatin1(GetParam())), QSize(1280, 720));
    QPointer<SendInvoiceDialog> dialog = new SendInvoiceDialog(container,
        { .invoiceId = QString::fromStdString(invoice["id"].get<std::string>()),
            .recipientEmail = u"marta@example.com"_s,
            .recipientName = u"Marta Lima"_s,
            .isResend = true,
            .templates = { preset("Detailed", "quote"), preset("Receipt", "agreement"),
                preset("Cost breakdown", "internal") } },
        window);
    dialog->open();
    ASSERT_TRUE(waitUntil([&] {
        auto *preview = dialog->findChild<QWidget *>(u"sendInvoicePreview"_s);
        return preview && preview->isVisible();
    }));
    const auto chips = dialog->findChildren<ui::Chip *>(u"sendInvoicePreset"_s);
    ASSERT_EQ(chips.size(), 3);
    QTest::mouseClick(chips.at(0), Qt::LeftButton);
    // Index 2 is the internal preset, as the chips follow the order of the templates. The chips
    // are looked up anew after the first click.
    QTest::mouseClick(
        dialog->findChildren<ui::Chip *>(u"sendInvoicePreset"_s).at(2), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        auto *warning = dialog->findChild<QWidget *>(u"sendInvoiceInternalWarning"_s);
        return warning && warning->isVisible();
    }));
    // The PDF tab shows the preset chosen last once its document is made.
    auto *pdf = dialog->findChild<LivePdfPreview *>(u"sendInvoicePdfPreview"_s);
    // Both conditions are needed: the bytes of the preset chosen first may still be there while
    // the second one's document is being built.
    ASSERT_TRUE(waitUntil(
        [&] { return pdf->bytes().has_value() && !pdf->building(); }, std::chrono::seconds(20)));
    // Work still waiting in the event queue runs first, so that it does not miss the picture.
    testsupport::runQueuedWork();
    render(u"invoice-send-%1"_s.arg(QString::fromLatin1(GetParam())), dialog);
    dialog->reject();
}

INSTANTIATE_TEST_SUITE_P(Looks, InvoiceSendLook, testing::Values("en", "pt_BR", "es"),
    [](const auto &info) { return std::string(info.param); });

} // namespace invoicesendtest

namespace invoicesendtest {

// One starter and the title its mailed PDF must carry. A case that leaves out the last member gets
// a null there, which the test reads as nothing to rule out.
struct StarterCase {
    const char *name;
    DocumentTemplateType type;
    int index; // in the starters of its type
    const char *title; // the PDF's title
    const char *notTitle; // the starter's own title, which names another document; or none
};

// A Brazilian shop that mails through its own server, its user reading the page in English.
class InvoiceMailedWithAStarter : public authtest::AuthScreenTest,
                                  public testing::WithParamInterface<StarterCase> {
protected:
    void SetUp() override
    {
        // The order is fixed: the sink has to run before its authorities go to the backend and its
        // port into the mail settings, and the company's id is known only after the sign-in. Each
        // step stops SetUp if it fails, so the later ones do not run on missing values.
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        ASSERT_TRUE(useBackend({ u"--mail-authorities"_s, sink.authorities() }));
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        company = container.read(authProvider).user->company->id;
        put(u"/companies/"_s + company, Json { { "locale", "pt-BR" }, { "country", "BR" } });
        // The user and the password must match those `sink` is built with, and the port is the one
        // it got at its start.
        put(u"/companies/"_s + company + u"/settings/email-template/smtp"_s,
            Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                { "username", "oak" }, { "password", "Oak Mail 771" },
                { "from_email", "faturas@oak.example" }, { "from_name", "Cozinhas Oak" } });
    }

    void put(const QString &path, const Json &body)
    {
        testsupport::awaitTask(container.read(apiClientProvider)->put(path, body));
    }

    // A member and not a local of SetUp, because the test's body reads the messages that arrive
    // after SetUp has returned.
    testsupport::SmtpSink sink { u"oak"_s, u"Oak Mail 771"_s };
    QString company;
};

// The invoice, mailed with each starter as the company's template: the PDF the client gets says
// it is an invoice, in the company's language as its mail, whatever the look it takes; a quote's
// template lends its look, not its title ("CONTRATO"). Only the invoice starter made to be a
// payment receipt says so.
TEST_P(InvoiceMailedWithAStarter, TitlesThePdfInTheCompanysLanguage)
{
    const StarterCase &c = GetParam();
    // The starters are made with Brazilian texts, so their own titles are Portuguese. The index
    // counts within the starters of one type; a change of their order shifts which starter each
    // case means.
    const DocumentTemplate starter
        = documentStarterTemplates(AppLocalizations(u"pt"_s, u"BR"_s), c.type, QuotePdfSettings {})
              .at(c.index);
    const auto templates = container.read(documentTemplateRepositoryProvider);
    // The starter has to be stored before it can be the default, so the id comes from the saved
    // template and not from the starter.
    const DocumentTemplate saved = testsupport::awaitTask(templates->save(company, starter));
    testsupport::awaitTask(templates->setDefault(company, saved.id));
    const QString client = postedId(
        u"/clients"_s, Json { { "name", "João da Silva" }, { "email", "joao@cliente.example" } });
    const QString invoice = postedId(u"/invoices"_s,
        Json { { "status", "draft" }, { "currency", "BRL" }, { "client_id", client.toStdString() },
            { "due_date", "2027-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Armário de base" }, { "quantity", 2 },
                    { "unit_price", 180.5 } } }) } });
    // The page is opened in English while the company's locale is pt-BR, so an English title in
    // the PDF would mean that the reader's language was used.
    open(u"/invoices/detail/"_s + invoice, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_NO_FATAL_FAILURE(sendFromItsPage(window));

    // The mail leaves through the shop's own server here, so the proof is the one message in the
    // sink and not a file in the outbox.
    ASSERT_TRUE(waitUntil([&] { return sink.messages().size() == 1; }, std::chrono::seconds(60)));
    const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().front());
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    // This is the Portuguese counterpart of the "Amount due" that the English mail carries.
    EXPECT_NE(mail["html"].get<std::string>().find("Valor a pagar"), std::string::npos)
        << mail["html"];
    ASSERT_EQ(mail["attachments"].size(), 1u) << mail.dump();
    const QString text = QString::fromStdString(mail["attachments"][0]["text"]);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.toStdString();
    EXPECT_FALSE(text.contains(u"INVOICE"_s)) << text.toStdString();
    if (c.notTitle)
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.notTitle))) << text.toStdString();
}

// The two payment receipts have opposite outcomes: the quotes' one must lose its title to
// "FATURA", while the invoices' one keeps "RECIBO DE PAGAMENTO".
INSTANTIATE_TEST_SUITE_P(Starters, InvoiceMailedWithAStarter,
    testing::Values(StarterCase { "StandardQuote", DocumentTemplateType::Quote, 0, "FATURA" },
        StarterCase { "QuoteWithoutQuantities", DocumentTemplateType::Quote, 1, "FATURA" },
        StarterCase { "CustomerAgreement", DocumentTemplateType::Quote, 2, "FATURA", "CONTRATO" },
        StarterCase { "QuotesPaymentReceipt", DocumentTemplateType::Quote, 3, "FATURA",
            "RECIBO DE PAGAMENTO" },
        StarterCase { "InternalQuote", DocumentTemplateType::Quote, 4, "FATURA" },
        StarterCase { "StandardInvoice", DocumentTemplateType::Invoice, 0, "FATURA" },
        StarterCase {
            "InvoicesPaymentReceipt", DocumentTemplateType::Invoice, 1, "RECIBO DE PAGAMENTO" },
        StarterCase { "InvoiceWithoutUnitPrices", DocumentTemplateType::Invoice, 2, "FATURA" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace invoicesendtest
