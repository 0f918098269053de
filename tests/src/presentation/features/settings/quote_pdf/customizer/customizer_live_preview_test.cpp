/*
 * Follows edits in the quote PDF customizer into the live document: what the PDF contains, when it
 * is rendered again, and what is saved. Each test starts with a client, a project and a quote in
 * the backend, because the live document is made from a stored quote. Timing tests stop the shared
 * clock and move it by hand, then let the page's timers look at it, so a pause of 500 ms is
 * checked to the millisecond. Edits a test leaves unsaved are saved by the fixture's TearDown,
 * after the test's own checks.
 */
#include "customizer_fixture.h"

#include "core/utils/time/clock_timer.h"
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_panel.h"
#include "presentation/features/settings/quote_pdf/customizer/real_pdf_preview.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/when_shown.h"

#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace customizertest {

using testsupport::waitUntil;

// Oak & Co's quote for the Lee kitchen: cabinets and countertops by the piece at fractional
// prices, a 5 % discount and the county's 8.25 % tax.
class CustomizerWithAQuote : public CustomizerTest {
protected:
    // The order is fixed by the ids: the project needs the client's, and the quote needs both.
    // Each post is awaited for that reason.
    void SetUp() override
    {
        signInToBackend(true);
        const auto client = container.read(apiClientProvider);
        const Json lee = testsupport::awaitTask(
            client->post(
                u"/clients"_s, Json { { "name", "Dana Lee" }, { "email", "dana@lee.test" } }))
                             .data["data"];
        const Json project = testsupport::awaitTask(
            client->post(
                u"/projects"_s, Json { { "title", "Lee kitchen" }, { "client_id", lee["id"] } }))
                                 .data["data"];
        // The lines come to 2,474.10, 2,379.80 and 178.80, together 5,032.70.
        Json lines = Json::array();
        lines.push_back(Json { { "name", "Shaker base cabinet 30in" }, { "qty", 6 },
            { "unit_price", 412.35 }, { "tax_rate", 8.25 } });
        lines.push_back(Json { { "name", "Quartz countertop" }, { "qty", 2 },
            { "unit_price", 1189.9 }, { "tax_rate", 8.25 } });
        lines.push_back(Json { { "name", "Soft-close hinge" }, { "qty", 24 },
            { "unit_price", 7.45 }, { "tax_rate", 8.25 } });
        testsupport::awaitTask(client->post(u"/quotes"_s,
            Json { { "project_id", project["id"] }, { "client_id", lee["id"] },
                { "status", "sent" }, { "discount_type", "percentage" }, { "discount_value", 5 },
                { "line_items", lines } }));
    }

    /// The live document of the wide panel, once it shows pages.
    LivePdfPreview *liveDocument(QuotePdfCustomizerForm *form)
    {
        // The mode is set before the panel is asked for its preview, and a panel without one is
        // taken as no document.
        form->setPreviewMode(u"real"_s);
        RealPdfPreview *real = find<CustomizerPreviewPanel>("quotePdfPreviewPanel")->realPreview();
        LivePdfPreview *document = nullptr;
        // A generation of at least 1 with no build running means that the first render has ended.
        // A failed wait does not stop the test, so callers check the result for null.
        EXPECT_TRUE(waitUntil([&] {
            document = real ? real->document() : nullptr;
            return document && document->generation() >= 1 && !document->building();
        }));
        return document;
    }

    /// Gives every clock timer of the page two looks at the clock.
    void letTimersLook()
    {
        for (int look = 0; look < 2; ++look) {
            // The probe has no delay, so it fires as soon as it looks at the clock. Waiting for it
            // gives the other timers their turn without moving the clock, which is what a check
            // that nothing happened needs.
            ClockTimer probe(clock);
            bool fired = false;
            QObject::connect(&probe, &ClockTimer::timeout, [&fired] { fired = true; });
            probe.start(std::chrono::milliseconds(0));
            ASSERT_TRUE(waitUntil([&fired] { return fired; }));
        }
    }
};

// The exit code starts at -1 because 0 stands for success; a reading that was not filled in cannot
// pass for a good one.
struct PdfReading {
    int checkExit = -1;
    QString info;
    QString text;
};

// Needs qpdf, pdfinfo and pdftotext on the machine. The folder is a local object, so the file
// lasts until all three have run and their output has been copied into the result.
PdfReading readPdf(const QByteArray &bytes)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"quote.pdf"_s, bytes);
    return { testsupport::runProgram(u"qpdf"_s, { u"--check"_s, path }).exitCode,
        testsupport::runProgram(u"pdfinfo"_s, { path }).out,
        testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out };
}

// The live document is the quote builder's own, written with the settings being edited: a
// Letter page with the edited title and footer, read back by outside readers.
TEST_F(CustomizerWithAQuote, TheLiveDocumentIsTheQuoteWrittenWithTheEditedSettings)
{
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    // The settings are replaced by a changed copy, the way the customizer's own controls would
    // hand over an edit, and nothing is saved by it.
    form->updateSettings(form->settings().copyWith([](QuotePdfSettings &s) {
        s.pageFormat = u"letter"_s;
        s.headerTitle = u"Kitchen Proposal"_s;
        s.footerText = u"Thank you for choosing Oak & Co"_s;
    }));
    LivePdfPreview *document = liveDocument(form);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->bytes().has_value());
    const PdfReading reading = readPdf(*document->bytes());
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_TRUE(reading.info.contains(u"(letter)"_s)) << reading.info.toStdString();
    // The layout option pads columns with runs of spaces and breaks lines. Reducing each run to
    // one space lets whole phrases be found.
    const QString text = reading.text.simplified();
    // The discount is 5 % of 5,032.70, which is 251.635 and shows as 251.64. The tax is 8.25 % of
    // the remaining 4,781.065, which is 394.44, and the total is 5,175.50. Taxing before the
    // discount would give other amounts.
    for (const QString &expected : { u"Kitchen Proposal"_s, u"Thank you for choosing Oak & Co"_s,
             u"Shaker base cabinet 30in"_s, u"Dana Lee"_s, u"$2,474.10"_s, u"-$251.64"_s,
             u"$394.44"_s, u"$5,175.50"_s })
        EXPECT_TRUE(text.contains(expected))
            << expected.toStdString() << " in " << text.toStdString();
    // The document was never stored: the company's settings are as they were.
    EXPECT_TRUE(storedPdfSettings()["header_title"].is_null());
}

TEST_F(CustomizerWithAQuote, TheChooserNamesTheQuoteByNumberAndClient)
{
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(liveDocument(form), nullptr);
    const auto *real = find<CustomizerPreviewPanel>("quotePdfPreviewPanel")->realPreview();
    ASSERT_TRUE(real->selectedQuoteId().has_value());
    // Without a number the label falls back to the first eight characters of the id; with one it
    // is the number after a # sign.
    Quote quote;
    quote.id = u"9f8e7d6c5b4a"_s;
    EXPECT_EQ(quoteChoiceLabel(quote), u"9f8e7d6c"_s);
    quote.number = u"Q-2027-0042"_s;
    EXPECT_EQ(quoteChoiceLabel(quote), u"#Q-2027-0042"_s);
}

// Three changes 200 ms apart render once, 500 ms after the last; the debounce is started
// afresh by each change.
TEST_F(CustomizerWithAQuote, ABurstOfChangesRendersOnceHalfASecondAfterTheLast)
{
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    LivePdfPreview *document = liveDocument(form);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->generation(), 1);
    // Stopped after the first document is ready, so from here on time passes by moveAhead alone.
    clock->stop();
    const auto change = [form](const char *title) {
        form->updateSettings(form->settings().copyWith(
            [title](QuotePdfSettings &s) { s.headerTitle = QString::fromLatin1(title); }));
    };
    // The changes fall at 0, 200 and 400 ms, so the render is due at 900. The check at 700 would
    // catch a pause counted from the first or the second change.
    change("K");
    clock->moveAhead(200);
    change("Ki");
    clock->moveAhead(200);
    change("Kit");
    clock->moveAhead(300); // past where the first change's pause would have ended
    letTimersLook();
    // The generation alone would miss a render that has begun and not ended, so building() is
    // checked with it.
    EXPECT_EQ(document->generation(), 1);
    EXPECT_FALSE(document->building());
    // This reaches 899 ms, one short of the pause; the next step completes it.
    clock->moveAhead(199);
    letTimersLook();
    EXPECT_FALSE(document->building());
    clock->moveAhead(1);
    ASSERT_TRUE(waitUntil([&] { return document->generation() == 2 && !document->building(); }));
    // Another look after the render shows that no second one was waiting behind it.
    letTimersLook();
    EXPECT_EQ(document->generation(), 2);
    // An equal record renders nothing.
    form->updateSettings(form->settings());
    // Longer than the pause of 500 ms, so a render started by the equal record would be due by
    // now.
    clock->moveAhead(600);
    letTimersLook();
    EXPECT_FALSE(document->building());
    EXPECT_EQ(document->generation(), 2);
}

// With the mouse: a colour, a text and a switch, one render after the last of them; Save stores
// every key; an edit left unsaved is sent once on leaving.
TEST_F(CustomizerWithAQuote, EditsRenderOnceAreSavedWholeAndSavedOnLeaving)
{
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    LivePdfPreview *document = liveDocument(form);
    ASSERT_NE(document, nullptr);
    // Attached after the sign-in and the quote are done, so the counts below hold just what the
    // customizer sends.
    logRequests();
    clock->stop();

    // Registered before the click that opens the dialog, since the dialog has to be answered while
    // it is open. The button is found by its English text, which fits the default locale of
    // openCustomizer.
    testsupport::whenShown<UnifiedColorPickerDialog>([](UnifiedColorPickerDialog *dialog) {
        QTest::mouseClick(dialog->presetTiles().at(6), Qt::LeftButton);
        for (auto *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text() == u"Confirm"_s)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QWidget *primary = find<QWidget>("colorPrimary");
    QTest::mouseClick(primary, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([form] { return form->settings().primaryColor == u"#1976D2"_s; }));
    clock->moveAhead(100);
    auto *title = find<ui::TextField>("customTextHeaderTitle");
    QTest::mouseClick(title->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(title->lineEdit(), u"Lee Kitchen"_s);
    clock->moveAhead(100);
    auto *address = find<ui::Switch>("sectionShowCompanyAddress");
    QTest::mouseClick(address, Qt::LeftButton);
    EXPECT_FALSE(form->settings().showCompanyAddress);
    // The switch was turned at 200 ms, so this is 699 and the render is due at 700. The pauses of
    // the colour and the title would have ended at 500 and 600.
    clock->moveAhead(499);
    letTimersLook();
    EXPECT_EQ(document->generation(), 1);
    clock->moveAhead(1);
    ASSERT_TRUE(waitUntil([&] { return document->generation() == 2 && !document->building(); }));

    click(u"saveButton"_s);
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Settings saved successfully"_s; }));
    // One write after three edits: the edits themselves sent nothing, and Save sent them together.
    ASSERT_EQ(settingsWrites().size(), 1);
    const Json sent = settingsWrites().at(0);
    // The whole record is sent, not just the three values that were changed.
    EXPECT_EQ(sent.size(), 67u);
    const Json stored = storedPdfSettings();
    // The two timestamps are left out of the comparison; every other key must come back from the
    // backend as it was sent.
    for (const auto &[key, value] : sent.items()) {
        if (key != "created_at" && key != "updated_at")
            EXPECT_EQ(stored[key], value) << key;
    }
    EXPECT_EQ(stored["primary_color"], "#1976D2");
    EXPECT_EQ(stored["header_title"], "Lee Kitchen");
    EXPECT_EQ(stored["show_company_address"], false);
    // Without open changes here, the second write below can be put down to the footer alone.
    EXPECT_FALSE(form->hasChanges());

    // The mouse goes to the viewport, which receives the clicks of a scrolling editor, while the
    // keys go to the editor itself.
    auto *footer = find<QWidget>("customTextFooter")->findChild<QPlainTextEdit *>();
    QTest::mouseClick(footer->viewport(), Qt::LeftButton);
    QTest::keyClicks(footer, u"See you soon"_s);
    leave();
    // The save may end after the form is gone, so the stored value is waited for. The count then
    // shows that leaving sent it once.
    ASSERT_TRUE(waitUntil([this] { return storedPdfSettings()["footer_text"] == "See you soon"; }));
    EXPECT_EQ(settingsWrites().size(), 2);
}

// The name ends up in the test's name, where GoogleTest takes letters, digits and underscores,
// hence "ptBR" without a hyphen. It also ends the name of each picture.
struct LanguageCase {
    const char *name;
    QLocale locale;
};

class CustomizerRenders : public CustomizerWithAQuote,
                          public testing::WithParamInterface<LanguageCase> { };

// Pictures of both previews on a wide window, of a narrow one and of the style editor, light and
// dark, each with every text readable.
TEST_P(CustomizerRenders, BothPreviewsTheNarrowWindowAndTheStyleEditor)
{
    const std::string language = GetParam().name;
    QuotePdfCustomizerForm *form
        = openCustomizer(u"/settings/quote-pdf"_s, QSize(1280, 720), GetParam().locale);
    ASSERT_NE(form, nullptr);
    // The sample preview draws the company's name, which arrives after the form does; an earlier
    // picture could lack it.
    ASSERT_TRUE(waitUntil([form] { return form->sampleData().companyName.has_value(); }));
    render(QString::fromStdString("quote-pdf-sample-" + language));
    ASSERT_NE(liveDocument(form), nullptr);
    render(QString::fromStdString("quote-pdf-live-" + language));
    form->setPreviewMode(u"editor"_s);
    // Calls the handler a tap on the preview's company name would reach, so the picture does not
    // depend on where that element is drawn.
    form->onElementTap(u"company_name"_s);
    QWidget *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->findChild<QWidget *>(u"elementStyleSheet"_s);
        return sheet && sheet->isVisible();
    }));
    render(QString::fromStdString("quote-pdf-style-editor-" + language), sheet);
    // The style editor is closed without accepting it before the narrow window is opened.
    qobject_cast<QDialog *>(sheet)->reject();

    ASSERT_NE(
        openCustomizer(u"/settings/quote-pdf"_s, QSize(700, 720), GetParam().locale), nullptr);
    render(QString::fromStdString("quote-pdf-narrow-" + language));
}

INSTANTIATE_TEST_SUITE_P(Languages, CustomizerRenders,
    testing::Values(LanguageCase { "en", QLocale(QLocale::English) },
        LanguageCase { "ptBR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
        LanguageCase { "es", QLocale(QLocale::Spanish) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace customizertest
