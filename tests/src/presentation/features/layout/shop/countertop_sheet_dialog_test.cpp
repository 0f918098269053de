/*
 * Drives the countertop sheet dialog in an editor window against the test backend, from checking
 * the fields through the preview to sending. openDialog clicks the editor's button and waits for
 * the dialog, clickIn presses a button once it is enabled, and get reads back what was mailed,
 * stored and remembered. What is sent becomes the starting value of the project's next sheet, so
 * two tests send, reopen and compare. The others cover languages, themes and a narrow window.
 */
#include "presentation/features/layout/shop/countertop_sheet_dialog.h"

#include "../../../../features/layout/shop/kitchen_fixtures.h"
#include "../editor/layout_editor_fixture.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme_controller.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The editor of a project whose drawing has countertop pieces, against the stand-in.
class CountertopSheetDialogTest : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        LayoutEditorTest::SetUp();
        // Stored before a test opens the editor, so that the editor loads a drawing with
        // countertop pieces; without them there is no sheet to make.
        storeElsewhere(layout::testing_support::lKitchen().doc);
    }

    // Counts only visible children, so null also means that a dialog has closed, even if its
    // object is not deleted yet. The tests wait on that to see that sending is done.
    template <typename T> T *shown(const QString &name) const
    {
        for (T *child : window->findChildren<T *>(name)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    CountertopSheetDialog *openDialog()
    {
        QAbstractButton *button = nullptr;
        // The button is waited for because it need not be there as soon as the editor opens.
        // EXPECT does not stop the function, hence the separate null check before the click.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            button = shown<QAbstractButton>(u"layout-countertop-sheet"_s);
            return button != nullptr;
        }));
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        CountertopSheetDialog *dialog = nullptr;
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return (dialog = shown<CountertopSheetDialog>(u"countertopSheetDialog"_s)); }));
        if (dialog)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }

    static ui::TextField *field(QWidget *dialog, const char *name)
    {
        return dialog->findChild<ui::TextField *>(QString::fromLatin1(name));
    }

    // A failed ASSERT in here ends only this helper, not the test that called it, so the test goes
    // on without the click.
    static void clickIn(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        // The dialog disables its buttons at times, for example sending while the preview is open.
        // Clicking too early would do nothing, and the test would fail later at a less telling
        // place.
        ASSERT_TRUE(testsupport::waitUntil([button] { return button->isEnabled(); })) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Returns what stands under the data key of the response, which may be a list or an object
    // depending on the path.
    layouteditorfixture::Json get(const QString &path)
    {
        return testsupport::awaitTask(api()->get(path)).data["data"];
    }
};

TEST_F(CountertopSheetDialogTest, PreviewThenSendMailsTheStoredPdfAndRemembers)
{
    openEditor(projectId);
    CountertopSheetDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The subject is filled in after the dialog appears, so its text is the sign that the defaults
    // are there.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return field(dialog, "cts-subject")->text() == u"Countertop sheet – Oak kitchen"_s;
    }));
    EXPECT_TRUE(dialog->findChild<ui::TextArea *>(u"cts-message"_s)
                    ->text()
                    .contains(u"for Oak kitchen: 3 pieces"_s));

    // Nothing goes out until the address and the setback read.
    struct Refusal {
        QString email;
        QString setback;
        QString emailError;
        QString setbackError;
    };
    // Each row has one bad field, and the other must show no error, which also proves that the
    // error of the row before was cleared. The setback's limit is 12 inches: 12 1/8 is 12.125 and
    // is refused, while 12 itself is accepted further down. An empty setback gets the same message
    // as one that is too large.
    const std::vector<Refusal> refusals {
        { QString(), u"3"_s, u"Please enter your email"_s, QString() },
        { u"fab@stone"_s, u"3"_s, u"Please enter a valid email"_s, QString() },
        { u"fab@stone.com"_s, u"12 1/8"_s, QString(), u"Up to 12″"_s },
        { u"fab@stone.com"_s, QString(), QString(), u"Up to 12″"_s },
    };
    for (const Refusal &r : refusals) {
        field(dialog, "cts-email")->setText(r.email);
        field(dialog, "cts-setback")->setText(r.setback);
        clickIn(dialog, "cts-send");
        EXPECT_EQ(field(dialog, "cts-email")->errorText(), r.emailError) << r.email.toStdString();
        EXPECT_EQ(field(dialog, "cts-setback")->errorText(), r.setbackError)
            << r.setback.toStdString();
    }
    // Four attempts were made, and none of them may have left a mail in the log.
    EXPECT_TRUE(get(u"/email-logs"_s).empty());

    // The highest setback allowed. The address still in the field is the valid one from the last
    // row.
    field(dialog, "cts-setback")->setText(u"12"_s);
    clickIn(dialog, "cts-view");
    PdfPreviewDialog *preview = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (preview = shown<PdfPreviewDialog>({})) && preview->isVisible(); }));
    // Nothing can be sent while the preview is open. Once it is rejected, clickIn waits for the
    // button to be enabled again.
    EXPECT_FALSE(dialog->findChild<QAbstractButton *>(u"cts-send"_s)->isEnabled());
    preview->reject();

    // Read before sending, because the dialog closes afterwards and its pointer must not be used
    // any more.
    const QString fileName = dialog->fileName();
    EXPECT_TRUE(fileName.startsWith(u"Countertop sheet – "_s));
    clickIn(dialog, "cts-send");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !shown<CountertopSheetDialog>(u"countertopSheetDialog"_s); }));
    EXPECT_EQ(notice(), u"Sent to fab@stone.com. The PDF is in the project files."_s);

    const layouteditorfixture::Json log = get(u"/email-logs"_s);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["recipient_email"], "fab@stone.com");
    EXPECT_EQ(log[0]["subject"], "Countertop sheet – Oak kitchen");
    ASSERT_EQ(log[0]["attachment_ids"].size(), 1u);
    const layouteditorfixture::Json files = get(u"/projects/"_s + projectId + u"/files"_s)["files"];
    // One file after both a preview and a send: looking at the sheet stored nothing. Its id
    // matches the mail's attachment, so the PDF that was mailed is the one kept with the project.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["id"], log[0]["attachment_ids"][0]);
    EXPECT_EQ(QString::fromStdString(files[0]["original_name"].get<std::string>()), fileName);
    EXPECT_EQ(files[0]["mime_type"], "application/pdf");

    const layouteditorfixture::Json settings
        = get(u"/projects/"_s + projectId + u"/layout/countertop-sheet"_s);
    EXPECT_EQ(settings["fabricator_email"], "fab@stone.com");
    EXPECT_EQ(settings["sink_setback_in"], 12);

    // The next sheet of the project starts from what was sent.
    CountertopSheetDialog *again = openDialog();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field(again, "cts-email")->text() == u"fab@stone.com"_s; }));
    // The setback was typed as a bare 12 and comes back with its inch mark.
    EXPECT_EQ(field(again, "cts-setback")->text(), u"12″"_s);
}

TEST_F(CountertopSheetDialogTest, ReadsInEveryLanguageAndTheme)
{
    const std::vector<std::pair<const char *, QLocale>> languages {
        { "en", QLocale(QLocale::English) },
        { "pt", QLocale(QLocale::Portuguese, QLocale::Brazil) }, { "es", QLocale(QLocale::Spanish) }
    };
    for (const auto &[name, locale] : languages) {
        openEditor(projectId, QSize(1280, 800), locale);
        CountertopSheetDialog *dialog = openDialog();
        ASSERT_NE(dialog, nullptr) << name;
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // The layouts have to settle after the change of theme, or the picture and the
            // contrast check would catch a half-updated dialog.
            testsupport::settleLayouts();
            const QString file = u"countertop-sheet-"_s + QString::fromLatin1(name)
                + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(
                dialog->grab().save(QDir(testsupport::renderFolder()).filePath(file + u".png"_s)));
            EXPECT_EQ(testsupport::unreadableTexts(dialog->surface()), QStringList())
                << file.toStdString();
        }
        // The theme applies to the whole application, so it is set back to light before the next
        // language opens its editor.
        ui::applyTheme(ui::Theme::light());
        dialog->reject();
        delete window;
        // Cleared after the delete so that nothing later uses or deletes the old window through
        // this pointer.
        window = nullptr;
    }
}

TEST_F(CountertopSheetDialogTest, ANarrowWindowOpensTheSheetFromTheFileMenu)
{
    openEditor(projectId);
    // The button has to be seen at the first width, so that its absence after the resize can be
    // put down to the narrow window.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QAbstractButton>(u"layout-countertop-sheet"_s) != nullptr; }));
    window->resize(599, 720);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QAbstractButton>(u"layout-countertop-sheet"_s) == nullptr; }));
    QAction *entry = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *more = window->findChild<QToolButton *>(u"layoutExportMenu"_s);
        if (!more || !more->menu())
            return false;
        // Emitting the signal by hand lets the menu prepare its entries without opening a popup,
        // which would need closing again.
        emit more->menu()->aboutToShow();
        entry = more->menu()->findChild<QAction *>(u"layout-countertop-sheet-menu"_s);
        return entry != nullptr;
    }));
    EXPECT_EQ(entry->text(), u"Countertop sheet"_s);
    ASSERT_TRUE(entry->isEnabled()) << "the drawing has countertop pieces";
    entry->trigger();
    CountertopSheetDialog *dialog = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (dialog = shown<CountertopSheetDialog>(u"countertopSheetDialog"_s)); }));
    dialog->reject();
}

TEST_F(CountertopSheetDialogTest, AMetricShopTypesTheSetbackInCentimetres)
{
    // The user's settings are read first (the dialog's dates read them), and their load sets the
    // units: the metric shop comes after it.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return container.read(userSettingsProvider).hasValue(); }));
    // A named local lives until the end of the test; an unnamed temporary would be destroyed in
    // this very statement, before the editor opens.
    const layouteditorfixture::BrazilianMetricShop shop;
    openEditor(projectId, QSize(1280, 720), QLocale(QLocale::Portuguese, QLocale::Brazil));
    CountertopSheetDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // 3 in are 7.62 cm, shown with one decimal and the comma of the Brazilian locale.
    EXPECT_EQ(field(dialog, "cts-setback")->text(), u"7,6 cm"_s); // the 3 in it starts from
    // The countertop's area reads in square metres, with the language's decimal comma.
    const auto *summary = dialog->findChild<QLabel *>(u"cts-summary"_s);
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(QRegularExpression(u" · \\d+,\\d\\d m² · "_s).match(summary->text()).hasMatch())
        << summary->text().toStdString();
    // Typed without a unit, so the number is taken in the shop's centimetres.
    field(dialog, "cts-setback")->setText(u"7,5"_s);
    // Looking at the sheet asks for no fabricator's address; sending does.
    clickIn(dialog, "cts-view");
    PdfPreviewDialog *preview = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (preview = shown<PdfPreviewDialog>({})) && preview->isVisible(); }));
    EXPECT_TRUE(field(dialog, "cts-email")->errorText().isEmpty());
    preview->reject();
    field(dialog, "cts-email")->setText(u"fab@stone.com"_s);
    clickIn(dialog, "cts-send");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !shown<CountertopSheetDialog>(u"countertopSheetDialog"_s); }));
    const layouteditorfixture::Json settings
        = get(u"/projects/"_s + projectId + u"/layout/countertop-sheet"_s);
    // The setback is stored in inches whatever the shop's units: 7.5 cm become about 2.9528 in.
    // The narrow tolerance would catch a value rounded to a fraction of an inch before saving.
    EXPECT_NEAR(settings["sink_setback_in"].get<double>(), 7.5 / 2.54, 1e-9);

    CountertopSheetDialog *again = openDialog();
    ASSERT_NE(again, nullptr);
    // The stored inches have to turn back into the 7,5 typed. A new dialog may first show its
    // default of 7,6 cm, so the text is waited for rather than read once.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return field(again, "cts-setback")->text() == u"7,5 cm"_s;
    })) << field(again, "cts-setback")->text().toStdString();
}

} // namespace
