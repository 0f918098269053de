/*
 * Drives the quote page's e-mail dialog, and beside it the PDF export dialog and Send to Client,
 * with clicks, then checks what the backend stored and mailed. The fixture adds helpers for
 * templates, preset chips, the pricing menu and the e-mail log to the page fixture, whose
 * container, window and quote they share. Templates and company settings are put in place before
 * openQuote, so the page starts with them. Previews, saves and sends finish later than the click
 * that starts them, so the tests poll with waitUntil before looking at a result.
 */
#include "../quote_page_fixture.h"

#include "core/utils/provider_future.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/quotes/quote_page/send/quote_email_dialog.h"

#include "data/models/administration/email_log.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/radio_button.h"
#include "ui/list_tile.h"
#include "ui/typography/fonts.h"

#include <QListWidget>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace quotedetailscreentest {

/// The quote page's e-mail dialog, opened from the page's menu, over the stand-in.
class QuoteEmailDialogs : public QuoteDetailScreens {
protected:
    // Posts the template for the signed-in user's company straight to the API. The user and
    // company are dereferenced without a check, so somebody must be signed in before this is
    // called.
    void addTemplate(const char *name, bool isDefault, const Json &settings)
    {
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/document-templates"_s,
            Json { { "name", name }, { "doc_type", "quote" }, { "is_default", isDefault },
                { "settings", settings } });
    }

    // Returns null when the dialog has not appeared before the wait runs out, which is why callers
    // assert on the pointer before using it.
    QuoteEmailDialog *openEmailDialog()
    {
        chooseMenuEntry(u"email"_s);
        testsupport::waitUntil([this] { return shown<QuoteEmailDialog>(u"quoteEmailDialog"_s); });
        return shown<QuoteEmailDialog>(u"quoteEmailDialog"_s);
    }

    // ASSERT_TRUE returns only from this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. Waiting until the dialog is gone keeps the next
    // openEmailDialog from finding the old one.
    void closeEmailDialog()
    {
        click(u"quoteEmailCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteEmailDialog"_s); }));
    }

    /// The preset chips as shown, the chosen one marked with a star.
    QStringList presets() const
    {
        // A chip counts when it would be visible within its own window, so chips that exist but
        // are hidden are left out. A chosen chip reads like "Area prices*".
        QStringList names;
        for (auto *chip : window->findChildren<ui::Chip *>(u"quoteEmailPreset"_s))
            if (chip->isVisibleTo(chip->window()))
                names.append(chip->text() + (chip->isChecked() ? u"*"_s : QString()));
        return names;
    }

    // A name that matches no chip clicks nothing and reports nothing; the test notices by reading
    // presets() afterwards.
    void clickPreset(const QString &name)
    {
        for (auto *chip : window->findChildren<ui::Chip *>(u"quoteEmailPreset"_s))
            if (chip->text() == name)
                QTest::mouseClick(chip, Qt::LeftButton);
    }

    /// Picks the pricing mode `mode` from the dialog's menu with the mouse.
    void choosePricing(const QString &mode)
    {
        auto *field = shown<AppDropdownField>(u"quoteEmailPricing"_s);
        ASSERT_TRUE(field);
        field->showPopup();
        // The overlay does not exist until the popup is open, so its list can be reached only
        // after this wait.
        ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() != nullptr; }));
        QListWidget *list = field->overlay()->list();
        const QList<DropdownItem> items = field->overlay()->filteredItems();
        // The position in the filtered items is used as the row in the list widget, so the two
        // must run in the same order. The click goes to the viewport because visualItemRect is
        // given in viewport coordinates.
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).value.toString() != mode)
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                list->visualItemRect(list->item(int(i))).center());
        }
        // A mode that is not offered gets no click, so the overlay stays open and the helper fails
        // here.
        ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() == nullptr; }));
    }

    QList<EmailLog> emailLogs()
    {
        return testsupport::awaitTask(
            readProviderFuture(container, projectEmailLogsProvider(projectId)));
    }
};

TEST_F(QuoteEmailDialogs, SendsTheLookOfATemplateChangedByHandAndReloadsTheProjectsEmailLog)
{
    // The two templates differ in pricing mode and title, and the second also turns quantities
    // off, so each later check can tell which of them the dialog is following.
    addTemplate("Signed agreement", true,
        Json { { "default_pricing_mode", "total_only" }, { "preset_group", "agreement" },
            { "show_signature", true }, { "document_title", "Agreement" } });
    addTemplate("Area prices", false,
        Json { { "default_pricing_mode", "per_area" }, { "show_quantities", false },
            { "document_title", "Kitchen Offer" },
            { "thank_you_message", "Thanks for choosing Oak & Co" } });
    // An accepted quote beside this draft: this dialog still never sends it as an alternative.
    const QString first = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "name", "First offer" },
            { "status", "sent" }, { "line_items", Json::array({ line("Base", 1, 100) }) } }));
    post(u"/quotes/"_s + first + u"/mark-accepted"_s, Json::object());
    // Counted before the send, so the later check for logsBefore + 1 finds exactly one new e-mail
    // whatever was logged earlier.
    const qsizetype logsBefore = emailLogs().size();
    openQuote();
    QuoteEmailDialog *dialog = openEmailDialog();
    ASSERT_TRUE(dialog);
    // The default template's chip is on while the document starts in its pricing.
    EXPECT_EQ(presets(), (QStringList { u"Signed agreement*"_s, u"Area prices"_s }));
    EXPECT_EQ(shown<ui::TextField>(u"sendQuoteRecipient"_s)->text(), u"ann@lee.com"_s);
    // Wide windows show the document as it will be attached.
    ASSERT_TRUE(testsupport::waitUntil(
        [dialog] {
            // The preview is looked up again on each poll and may not be there yet. Its bytes are
            // empty until a PDF has been built, hence the wait of up to a minute.
            auto *preview
                = testsupport::shownChild<LivePdfPreview>(*dialog, u"quoteEmailPdfPreview"_s);
            return preview && preview->bytes().has_value();
        },
        std::chrono::seconds(60)));
    renderDialog(u"quoteEmailDialog"_s, u"quote-email-dialog-1280"_s);

    clickPreset(u"Area prices"_s);
    EXPECT_EQ(presets(), (QStringList { u"Signed agreement"_s, u"Area prices*"_s }));
    // Choosing a chip takes over the template's pricing and its other options together, here
    // per-area prices with quantities off.
    EXPECT_EQ(dialog->choices().pricingMode, u"per_area"_s);
    EXPECT_FALSE(shown<ui::Checkbox>(u"quoteEmailQuantities"_s)->isChecked());
    // A change by hand leaves no template chosen, but the template's title stays.
    ASSERT_NO_FATAL_FAILURE(choosePricing(u"detailed"_s));
    EXPECT_EQ(presets(), (QStringList { u"Signed agreement"_s, u"Area prices"_s }));
    EXPECT_EQ(dialog->choices().pricingMode, u"detailed"_s);
    EXPECT_EQ(dialog->choices().documentTitle, u"Kitchen Offer"_s);

    click(u"quoteEmailSend"_s);
    // The status is fetched from the backend rather than read from the page, so it turns to "sent"
    // only once the send has been stored there.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return fetchQuote()["status"] == "sent"; }, std::chrono::seconds(60)));
    const Json history = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/quotes/"_s + quoteId + u"/approval-history"_s, {}, http::RequestOptions {}))
                             .data["data"]["history"];
    // value() with a default lets entries without an action pass as no match instead of throwing.
    const auto sent = std::ranges::find_if(
        history, [](const Json &entry) { return entry.value("action", "") == "sent"; });
    // Has to be fatal, since the iterator is dereferenced in the next lines.
    ASSERT_NE(sent, history.end());
    EXPECT_EQ((*sent)["metadata"]["send_as_alternative"], false);
    EXPECT_EQ((*sent)["metadata"]["send_pdf"], true);
    // The project's e-mail log is read again, with the e-mail just sent.
    ASSERT_TRUE(testsupport::waitUntil([this, logsBefore] {
        // valueOrNull() is dereferenced only after hasValue(), because the provider may have no
        // list while it is loading.
        const auto logs = container.read(projectEmailLogsProvider(projectId));
        return logs.hasValue() && logs.valueOrNull()->size() == logsBefore + 1;
    }));
    // The document kept for the e-mail, at the link the mail carries, has the template's title
    // and the detailed prices.
    const QRegularExpressionMatch mailed
        = QRegularExpression(u"href=\"([^\"]+/quote-links/pdf/[^\"]+)\""_s)
              .match(backend->lastMailHtml());
    ASSERT_TRUE(mailed.hasMatch());
    QNetworkAccessManager network;
    // A plain network manager carries none of the app's sign-in, so the link has to work for
    // someone who has only the mail.
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(mailed.captured(1))));
    ASSERT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(reply->readAll());
    // pdftotext opens the file by name in another process and would miss bytes still held in this
    // object's buffer.
    file.flush();
    reply->deleteLater();
    // The final "-" makes pdftotext write to standard output, where it can be captured.
    const QString text
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, file.fileName(), u"-"_s }).out;
    EXPECT_TRUE(text.contains(u"Kitchen Offer"_s, Qt::CaseInsensitive)) << text.toStdString();
    // The template's whole look, not only its choices.
    EXPECT_TRUE(text.contains(u"Thanks for choosing Oak & Co"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Wall 30"_s)) << text.toStdString();
}

// Send to Client attaches, and Export starts with, the document of the default template: its
// title and its face, not the company's Times and "QUOTE".
TEST_F(QuoteEmailDialogs, SendToClientAndExportAreMadeInTheDefaultTemplate)
{
    const QString company = container.read(authProvider).user->company->id;
    // The company's own font is set to something other than the template's, so a document made
    // from the company settings would show up by its typeface.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/settings/quote-pdf"_s,
                                   Json { { "font_family", "times" } }));
    addTemplate("Proposal", true,
        Json { { "document_title", "KITCHEN PROPOSAL" }, { "font_family", "courier" } });
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/quotes/"_s + quoteId, Json { { "payment_terms", "cash" } }));
    // Joins the PDF's text and its font list into one string, so a single reading answers for both
    // the title and the typeface.
    const auto read = [](const QByteArray &pdf) {
        const testsupport::TemporaryDataFolder folder;
        const QString path = folder.write(u"document.pdf"_s, pdf);
        return testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out
            + testsupport::runProgram(u"pdffonts"_s, { path }).out;
    };
    // The template's Courier is expected as LiberationMono; LiberationSerif in the font list would
    // mean that the company's Times had been used.
    const auto expectTheTemplate = [](const QString &reading) {
        EXPECT_TRUE(reading.contains(u"KITCHEN PROPOSAL"_s)) << reading.toStdString();
        EXPECT_TRUE(reading.contains(u"LiberationMono"_s)) << reading.toStdString();
        EXPECT_FALSE(reading.contains(u"LiberationSerif"_s)) << reading.toStdString();
    };
    openQuote();

    QString exported;
    // Registered before the menu entry is chosen, so it is in place when the dialog opens. It
    // reads the preview and then closes the dialog itself.
    testsupport::whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        LivePdfPreview *preview = dialog->preview();
        // Having bytes is not enough: they are read only when no build is running, so the text
        // belongs to a finished preview.
        if (testsupport::waitUntil(
                [&] { return preview->bytes().has_value() && !preview->building(); },
                std::chrono::seconds(60)))
            exported = read(*preview->bytes());
        // Rejected even when the wait failed, so the dialog does not stay open. The text then
        // stays empty and the assertion after the menu choice fails.
        dialog->reject();
    });
    chooseMenuEntry(u"pdf"_s);
    // Waits longer than the 60 seconds allowed inside the callback, so that the inner wait runs
    // out first.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !exported.isEmpty(); }, std::chrono::seconds(90)));
    {
        // The block ends this trace before the second half, so a failure there is labelled only as
        // sent to the client.
        SCOPED_TRACE("export");
        expectTheTemplate(exported);
    }

    clickCard(u"quoteAction_sendToClient"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
    click(u"sendQuoteSend"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return fetchQuote()["status"] == "sent"; }, std::chrono::seconds(60)));
    // The mail is picked by its recipient, and the captured group is the whole link as it stands
    // in the href.
    const QRegularExpressionMatch mailed
        = QRegularExpression(u"href=\"([^\"]+/quote-links/pdf/[^\"]+)\""_s)
              .match(backend->lastMailHtml(u"ann@lee.com"_s));
    ASSERT_TRUE(mailed.hasMatch());
    SCOPED_TRACE("sent to the client");
    expectTheTemplate(read(openAsVisitor(mailed.captured(1))));
}

// "(Default)" marks the pricing of the look a document starts from: the default template's, not
// the company's own settings', in the export and in the e-mail.
TEST_F(QuoteEmailDialogs, TheDefaultPricingIsTheDefaultTemplates)
{
    // The company's setting says total_only and the template per_area, so the marked entry reveals
    // which of the two was followed.
    QuotePdfSettings settings;
    settings.defaultPricingMode = u"total_only"_s;
    testsupport::awaitTask(container.notifier(quotePdfSettingsProvider)->save(settings));
    addTemplate("By area", true, Json { { "default_pricing_mode", "per_area" } });
    // Returns every marked mode, so a missing mark and a second one both fail the comparison with
    // a single entry.
    const auto marked = [](const QList<std::pair<QString, QString>> &choices) {
        QStringList modes;
        for (const auto &[mode, text] : choices) {
            if (text.endsWith(u" (Default)"_s))
                modes.append(mode);
        }
        return modes;
    };
    openQuote();

    QList<std::pair<QString, QString>> exported;
    testsupport::whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        for (const QString &mode : { u"detailed"_s, u"per_area"_s, u"total_only"_s }) {
            // A pricing mode without a radio button is passed over, so the list holds only what
            // the dialog really offers.
            if (auto *radio = dialog->findChild<ui::RadioButton *>(u"pdfPricing_"_s + mode))
                exported.append({ mode, radio->text() });
        }
        dialog->reject();
    });
    chooseMenuEntry(u"pdf"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !exported.isEmpty(); }));
    EXPECT_EQ(marked(exported), QStringList { u"per_area"_s });

    ASSERT_TRUE(openEmailDialog());
    auto *field = shown<AppDropdownField>(u"quoteEmailPricing"_s);
    ASSERT_TRUE(field);
    QList<std::pair<QString, QString>> mailed;
    // The entries are read from the field itself, with no need to open its menu.
    for (const DropdownItem &item : field->items())
        mailed.append({ item.value.toString(), item.text });
    EXPECT_EQ(marked(mailed), QStringList { u"per_area"_s });
    ASSERT_NO_FATAL_FAILURE(closeEmailDialog());
}

TEST_F(QuoteEmailDialogs, TheDefaultTemplateIsChosenOnlyWhileTheDocumentStartsInItsPricing)
{
    // Company and template agree on detailed, so the price switch alone can move the starting
    // mode.
    QuotePdfSettings settings;
    settings.defaultPricingMode = u"detailed"_s;
    testsupport::awaitTask(container.notifier(quotePdfSettingsProvider)->save(settings));
    addTemplate("Detailed", true, Json { { "default_pricing_mode", "detailed" } });
    struct Case {
        bool showPriceDetails;
        QString pricingMode;
        QStringList presets;
    };
    // With prices shown the document starts as detailed and the chip is on. With them hidden it
    // starts as total_only, so the same chip must be off although its template is still the
    // default.
    const QList<Case> cases {
        { true, u"detailed"_s, { u"Detailed*"_s } },
        // Prices hidden start the document at its total, not the default's pricing.
        { false, u"total_only"_s, { u"Detailed"_s } },
    };
    openQuote();
    for (const Case &each : cases) {
        SCOPED_TRACE(each.showPriceDetails);
        auto *toggle = shown<ui::Switch>(u"quoteShowPriceSwitch"_s);
        ASSERT_TRUE(toggle);
        // A click flips the switch, so it is made only when the state differs; otherwise it would
        // set the opposite of what the case wants. The cases share one page, and the second starts
        // from the state the first left.
        if (toggle->isChecked() != each.showPriceDetails) {
            QTest::mouseClick(toggle, Qt::LeftButton);
            ASSERT_TRUE(testsupport::waitUntil([this, &each] {
                const auto quote = container.read(quoteDetailProvider(quoteId));
                // While reloading, the provider can still hold the earlier quote, so loading must
                // be over and the new value present before the dialog is opened.
                return quote.hasValue() && !quote.isLoading()
                    && quote.value().showPriceDetails == each.showPriceDetails;
            }));
        }
        QuoteEmailDialog *dialog = openEmailDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->choices().pricingMode, each.pricingMode);
        EXPECT_EQ(presets(), each.presets);
        ASSERT_NO_FATAL_FAILURE(closeEmailDialog());
    }
}

TEST_F(QuoteEmailDialogs, ACompanyWithoutTemplatesPicksAStarterAndThePdfCanBeLeftOut)
{
    openQuote();
    QuoteEmailDialog *dialog = openEmailDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(presets().isEmpty());
    // The handler has to be registered before the button that opens the sheet is clicked.
    testsupport::whenShown<DocumentStarterSheet>([](DocumentStarterSheet *sheet) {
        for (ui::ListTile *tile : sheet->findChildren<ui::ListTile *>(u"documentStarter"_s))
            if (tile->text() == u"Customer Agreement"_s)
                QTest::mouseClick(tile, Qt::LeftButton);
    });
    click(u"quoteEmailSelectTemplate"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !presets().isEmpty(); }));
    // Picking a starter leaves a template that is already chosen, and its signature option carries
    // over into the dialog's choices.
    EXPECT_EQ(presets(), (QStringList { u"Customer Agreement*"_s }));
    EXPECT_TRUE(dialog->choices().showSignature);

    // Without the PDF its options go and the preview says so; without a link as well, nothing
    // can be sent.
    QTest::mouseClick(shown<QAbstractButton>(u"quoteEmailAttachPdf"_s), Qt::LeftButton);
    EXPECT_TRUE(shown<QWidget>(u"quoteEmailNoPdf"_s));
    EXPECT_FALSE(shown<QWidget>(u"quoteEmailPresets"_s));
    EXPECT_FALSE(shown<QWidget>(u"quoteEmailPricing"_s));
    // With the link still included there is something to send, so this warning must not appear
    // until the link is switched off too.
    EXPECT_FALSE(shown<QWidget>(u"quoteEmailNoOption"_s));
    QTest::mouseClick(shown<QAbstractButton>(u"quoteEmailIncludeLink"_s), Qt::LeftButton);
    EXPECT_TRUE(shown<QWidget>(u"quoteEmailNoOption"_s));
    EXPECT_FALSE(shown<QAbstractButton>(u"quoteEmailSend"_s)->isEnabled());
    renderDialog(u"quoteEmailDialog"_s, u"quote-email-dialog-no-pdf"_s);
    ASSERT_NO_FATAL_FAILURE(closeEmailDialog());
    // Cancelling leaves the stored quote a draft.
    EXPECT_EQ(fetchQuote()["status"], "draft");
}

TEST_F(QuoteEmailDialogs, ANarrowWindowShowsTheOptionsAloneAndStopsOnABadRecipient)
{
    // At 800 pixels wide the dialog has no preview but keeps the pricing options.
    openQuote(800, 900);
    QuoteEmailDialog *dialog = openEmailDialog();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(testsupport::shownChild<QWidget>(*dialog, u"quoteEmailPdfPreview"_s));
    EXPECT_TRUE(shown<QWidget>(u"quoteEmailPricing"_s));
    // Each check row leads with its icon, one glyph of the icon font (not its name in letters).
    QStringList icons;
    QFont iconFont(ui::loadFonts().icons);
    iconFont.setPixelSize(20);
    for (auto *icon : dialog->findChildren<IconView *>(u"quoteSendOptionIcon"_s)) {
        icons.append(icon->iconName());
        // The font draws a known icon name as one glyph as wide as its pixel size, 20. If the name
        // were drawn letter by letter, "picture_as_pdf" would measure the sum of 14 characters
        // instead.
        EXPECT_EQ(QFontMetrics(iconFont).horizontalAdvance(icon->iconName()), 20)
            << icon->iconName().toStdString();
    }
    EXPECT_EQ(icons, (QStringList { u"picture_as_pdf"_s, u"link"_s, u"numbers"_s, u"draw"_s }));
    renderDialog(u"quoteEmailDialog"_s, u"quote-email-dialog-800"_s);
    // An address without an @ must be stopped at the field: the dialog stays open, the error shows
    // and the quote remains a draft.
    shown<ui::TextField>(u"sendQuoteRecipient"_s)->setText(u"ann at home"_s);
    click(u"quoteEmailSend"_s);
    EXPECT_TRUE(shown<QWidget>(u"quoteEmailDialog"_s));
    EXPECT_EQ(shown<ui::TextField>(u"sendQuoteRecipient"_s)->errorText(),
        u"Please enter a valid email"_s);
    ASSERT_NO_FATAL_FAILURE(closeEmailDialog());
    EXPECT_EQ(fetchQuote()["status"], "draft");
}

} // namespace quotedetailscreentest
