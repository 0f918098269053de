#include "customizer_fixture.h"

#include "data/models/quotes/document_template.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_dialog.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_panel.h"
#include "presentation/features/settings/quote_pdf/customizer/sample_page_frame.h"
#include "presentation/features/settings/quote_pdf/sample/element_style_editor.h"
#include "presentation/features/settings/quote_pdf/sample/pdf_element_keys.h"
#include "presentation/features/settings/quote_pdf/sample/selectable_block.h"
#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "support/when_shown.h"

#include "ui/bottom_sheet.h"
#include "ui/text_field.h"
#include "ui/wheel_needs_focus.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace customizertest {

using testsupport::waitUntil;

// One run of button presses and the scale it should end at. Each character of presses is one
// click, made in order.
struct ZoomCase {
    const char *name;
    const char *presses; // "+" zoom in, "-" zoom out, "0" reset
    double zoom;
};

class CustomizerZoom : public CustomizerTest, public testing::WithParamInterface<ZoomCase> { };

// The buttons scale the sample page by steps of 1.25 between a half and three times, and leave
// no panning behind.
TEST_P(CustomizerZoom, TheButtonsScaleTheSamplePageWithinItsLimits)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    auto *viewer = find<QGraphicsView>("samplePageViewer");
    // The view starts scrolled to its right end, so the buttons are tried on a page that has been
    // panned.
    viewer->horizontalScrollBar()->setValue(viewer->horizontalScrollBar()->maximum());
    // Stops at the string's closing zero. A character other than plus or minus presses the reset
    // button.
    for (const char *press = GetParam().presses; *press; ++press) {
        click(*press == '+'     ? u"quotePdfZoomIn"_s
                : *press == '-' ? u"quotePdfZoomOut"_s
                                : u"quotePdfResetZoom"_s);
    }
    EXPECT_DOUBLE_EQ(form->zoom(), GetParam().zoom);
    // The form's number and the view's real scale are compared separately, on both axes, so a zoom
    // that is recorded but not applied, or that distorts the page, fails.
    EXPECT_DOUBLE_EQ(viewer->transform().m11(), GetParam().zoom);
    EXPECT_DOUBLE_EQ(viewer->transform().m22(), GetParam().zoom);
}

// Four steps in give 1.25 to the fourth, 2.44140625; a fifth would give about 3.05 and is held at
// 3. Three steps out give 0.512 and a fourth, about 0.41, is held at 0.5. Presses beyond the limit
// are not remembered: after six in, one step out gives 3 / 1.25 = 2.4.
INSTANTIATE_TEST_SUITE_P(Presses, CustomizerZoom,
    testing::Values(ZoomCase { "OneIn", "+", 1.25 }, ZoomCase { "FourIn", "++++", 2.44140625 },
        ZoomCase { "FiveInStopsAtThree", "+++++", 3.0 }, ZoomCase { "ThreeOut", "---", 0.512 },
        ZoomCase { "FourOutStopsAtAHalf", "----", 0.5 },
        ZoomCase { "ResetAfterZooming", "++-+0", 1.0 },
        ZoomCase { "OutOfTheTopStep", "++++++-", 2.4 }),
    [](const auto &info) { return std::string(info.param.name); });

// The wheel over the settings scrolls them, as the program lets it: the size slider it passes over
// keeps its size, whatever the wheel turns while the page scrolls under the pointer.
TEST_F(CustomizerTest, TheWheelOverTheSettingsScrollsThemAndChangesNoSize)
{
    // A local object, so it is in place for the wheel events below and gone when the test ends.
    const ui::WheelNeedsFocus wheelNeedsFocus(QCoreApplication::instance());
    signInScripted();
    ASSERT_NE(openCustomizer(), nullptr);
    auto *panel = find<QScrollArea>("quotePdfSettingsPanel");
    auto *footer = find<FontSizeRow>("typographyFooterSize");
    auto *slider = footer->findChild<QAbstractSlider *>(u"fontSizeSlider"_s);
    // The footer's size at the top of the view, the other sections below it.
    panel->verticalScrollBar()->setValue(footer->mapTo(panel->widget(), QPoint()).y());
    // The layout settles before the size, the scroll position and the pointer's place are read,
    // since these are the values the end of the test compares with.
    testsupport::settleWindow(*window);
    const int size = slider->value();
    const int scrolled = panel->verticalScrollBar()->value();
    // Notch after notch at one place of the window, wherever the slider is taken meanwhile.
    const QPoint at = slider->mapTo(window, slider->rect().center());
    for (int notch = 0; notch < 6; ++notch) {
        // The page moves under a fixed point, so the widget there may be another one after each
        // notch and is looked up again.
        QWidget *under = window->childAt(at);
        ASSERT_NE(under, nullptr);
        const QPointF local = under->mapFrom(window, at);
        // An angle of -120 is one notch of a usual wheel, turned to scroll down. The event goes to
        // the innermost widget, and Qt passes a wheel event that is not accepted on to the
        // parents, which is how it can reach the scroll area.
        QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
    }
    EXPECT_EQ(slider->value(), size);
    // Without this check the test would also pass if the wheel had no effect at all.
    EXPECT_GT(panel->verticalScrollBar()->value(), scrolled);
}

// Switches to the real preview and back on the same form. The button's visibility is read with no
// wait in between, so a change of mode has to take effect at once.
TEST_F(CustomizerTest, TheZoomButtonsShowOnlyWithTheSamplePage)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    auto *zoomIn = find<QWidget>("quotePdfZoomIn");
    EXPECT_TRUE(zoomIn->isVisible());
    form->setPreviewMode(u"real"_s);
    EXPECT_FALSE(zoomIn->isVisible());
    form->setPreviewMode(u"editor"_s);
    EXPECT_TRUE(zoomIn->isVisible());
}

// A stored page format and the width divided by the height that the sample page should have.
struct AspectCase {
    const char *name;
    const char *pageFormat;
    double aspect;
};

class CustomizerPageAspect : public CustomizerTest,
                             public testing::WithParamInterface<AspectCase> { };

TEST_P(CustomizerPageAspect, TheSamplePageHasThePaperProportions)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    // The format is changed in the working copy, with nothing saved, and the sample page has to
    // follow it.
    form->updateSettings(form->settings().copyWith(
        [](QuotePdfSettings &s) { s.pageFormat = QString::fromLatin1(GetParam().pageFormat); }));
    SamplePageFrame *frame = find<CustomizerPreviewPanel>("quotePdfPreviewPanel")->samplePage();
    frame->fitWidth(SamplePageFrame::kMaxWidth);
    EXPECT_EQ(frame->width(), SamplePageFrame::kMaxWidth);
    // Widget sizes are whole pixels, so the proportion is slightly off. The tolerance of 0.003 is
    // far below the gap between Letter, about 0.773, and A4, about 0.707.
    EXPECT_NEAR(double(frame->width()) / frame->height(), GetParam().aspect, 0.003);
}

// A format the page does not know, here legal, and an empty one both take the A4 proportions.
INSTANTIATE_TEST_SUITE_P(Formats, CustomizerPageAspect,
    testing::Values(AspectCase { "Letter", "letter", 8.5 / 11 },
        AspectCase { "A4", "a4", 210.0 / 297 }, AspectCase { "Unknown", "legal", 210.0 / 297 },
        AspectCase { "Empty", "", 210.0 / 297 }),
    [](const auto &info) { return std::string(info.param.name); });

// A window width in pixels and whether the preview stands beside the settings at that width.
struct WidthCase {
    const char *name;
    int window;
    bool wide;
};

class CustomizerWidths : public CustomizerTest, public testing::WithParamInterface<WidthCase> { };

// The preview panel and the button that opens the preview exclude each other: at each width
// exactly one of them is visible.
TEST_P(CustomizerWidths, ANarrowWindowShowsThePreviewBehindAButton)
{
    signInScripted();
    ASSERT_NE(openCustomizer(u"/settings/quote-pdf"_s, QSize(GetParam().window, 720)), nullptr);
    EXPECT_EQ(find<QWidget>("quotePdfPreviewPanel")->isVisible(), GetParam().wide);
    EXPECT_EQ(find<QWidget>("quotePdfPreviewButton")->isVisible(), !GetParam().wide);
}

// The two widths lie on either side of the limit: 900 still counts as wide and 899 is the first
// narrow one.
INSTANTIATE_TEST_SUITE_P(Windows, CustomizerWidths,
    testing::Values(WidthCase { "Wide", 900, true }, WidthCase { "Narrow", 899, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The dialog keeps a mode of its own and follows the form's settings; it has no zoom.
TEST_F(CustomizerTest, ThePreviewDialogOfANarrowWindowKeepsItsOwnMode)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer(u"/settings/quote-pdf"_s, QSize(700, 720));
    ASSERT_NE(form, nullptr);
    click(u"quotePdfPreviewButton"_s);
    CustomizerPreviewDialog *dialog = nullptr;
    // The condition also stores the dialog it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(waitUntil(
        [&] { return (dialog = window->findChild<CustomizerPreviewDialog *>()) != nullptr; }));
    EXPECT_EQ(dialog->findChild<QWidget *>(u"quotePdfZoomIn"_s), nullptr);
    dialog->setMode(u"real"_s);
    // The dialog went to the real preview while the form stays in its editor mode.
    EXPECT_EQ(form->previewMode(), u"editor"_s);
    EXPECT_NE(dialog->realPreview(), nullptr);
    dialog->setMode(u"editor"_s);
    // The real preview exists only while its mode is on; going back to the editor mode drops it.
    EXPECT_EQ(dialog->realPreview(), nullptr);
    click(u"quotePdfPreviewClose"_s);
    // Closing may remove the dialog a little later, so the test waits until the window no longer
    // has it as a child.
    EXPECT_TRUE(waitUntil([this] { return !window->findChild<CustomizerPreviewDialog *>(); }));
}

// A run of taps by element key, the key that should be selected at the end, with nullopt for none,
// and how many style editors should have opened on the way.
struct TapCase {
    const char *name;
    std::vector<const char *> taps;
    std::optional<QString> selected;
    int editorsOpened;
};

class CustomizerTaps : public CustomizerTest, public testing::WithParamInterface<TapCase> { };

TEST_P(CustomizerTaps, ATapSelectsAnElementAndOpensItsEditorASecondClearsIt)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    int opened = 0;
    for (const char *key : GetParam().taps) {
        form->onElementTap(QString::fromLatin1(key));
        // An open editor is counted and closed before the next tap. Hidden sheets are passed over,
        // as one that was closed earlier may still be a child of the window and would be counted
        // twice.
        for (auto *sheet : window->findChildren<ui::BottomSheet *>()) {
            if (sheet->isVisible()) {
                ++opened;
                sheet->reject();
            }
        }
        QApplication::processEvents();
    }
    EXPECT_EQ(form->selectedElement(), GetParam().selected);
    EXPECT_EQ(opened, GetParam().editorsOpened);
}

// A second tap on the selected element clears the selection and opens nothing, so two taps on
// totals count one editor. With bill_to tapped in between, totals is no longer the selected one,
// and its second tap opens a third editor.
INSTANTIATE_TEST_SUITE_P(Taps, CustomizerTaps,
    testing::Values(TapCase { "One", { "totals" }, u"totals"_s, 1 },
        TapCase { "SameTwice", { "totals", "totals" }, std::nullopt, 1 },
        TapCase { "TwoElements", { "totals", "bill_to" }, u"bill_to"_s, 2 },
        TapCase { "BackToTheFirst", { "totals", "bill_to", "totals" }, u"totals"_s, 3 }),
    [](const auto &info) { return std::string(info.param.name); });

// The style editor of an element, opened over a window of 1280 x 800, stands inside the window:
// its Save is reached by scrolling the sheet, never left below the window's edge.
TEST_F(CustomizerTest, TheStyleSheetOfAnElementStandsInsideTheWindow)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer(u"/settings/quote-pdf"_s, QSize(1280, 800));
    ASSERT_NE(form, nullptr);
    auto *viewer = find<QGraphicsView>("samplePageViewer");
    SamplePageFrame *frame = find<CustomizerPreviewPanel>("quotePdfPreviewPanel")->samplePage();
    // The blocks have no useful positions until the page is shown and laid out, so the test waits
    // for a real width.
    ASSERT_TRUE(waitUntil([frame] { return frame->isVisible() && frame->width() > 1; }));
    for (const char *key : { "totals", "bill_to" }) {
        SCOPED_TRACE(key);
        auto *block = frame->findChild<SelectableBlock *>(u"sampleElement_"_s + QLatin1String(key));
        ASSERT_NE(block, nullptr);
        // The page is a widget inside a graphics scene. The middle of the block is taken to the
        // page, then through the proxy to the scene, and last to the viewport, which receives the
        // click.
        const QPointF inScene = frame->graphicsProxyWidget()->mapToScene(
            QPointF(block->mapTo(frame, block->rect().center())));
        // Scrolling changes how the scene maps to the viewport, so the block is brought into view
        // before its click position is worked out.
        viewer->ensureVisible(QRectF(inScene, QSizeF(1, 1)), 8, 8);
        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, viewer->mapFromScene(inScene));
        ui::BottomSheet *sheet = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            sheet = window->findChild<ui::BottomSheet *>(u"elementStyleSheet"_s);
            return sheet && sheet->isVisible();
        }));
        testsupport::settleWindow(*sheet);
        // Both rectangles are in screen coordinates, so they can be compared although they belong
        // to different widgets.
        const QRect shown(window->mapToGlobal(QPoint()), window->size());
        const QRect surface(sheet->surface()->mapToGlobal(QPoint()), sheet->surface()->size());
        EXPECT_TRUE(shown.contains(surface)) << surface.bottom() << " below " << shown.bottom();
        auto *save = sheet->findChild<QWidget *>(u"elementStyleSave"_s);
        // Qt leaves a scroll area alone when the widget asked for is not inside it, so it does no
        // harm to ask each area of the sheet.
        for (auto *scroll : sheet->findChildren<QScrollArea *>())
            scroll->ensureWidgetVisible(save);
        testsupport::settleWindow(*sheet);
        EXPECT_TRUE(shown.contains(QRect(save->mapToGlobal(QPoint()), save->size())));
        // The guarded pointer turns null if the sheet is deleted by itself, and deleting null does
        // nothing. A sheet that is merely hidden is deleted here, or the next round's search by
        // name could find the old one.
        QPointer<ui::BottomSheet> open = sheet;
        sheet->reject();
        ASSERT_TRUE(waitUntil([open] { return !open || !open->isVisible(); }));
        delete open.data();
    }
}

// Every element of the sample page, clicked with the mouse through the preview's pan-and-zoom
// view, opens its style editor; the page built again under the click keeps the program up.
TEST_F(CustomizerTest, ClickingEachElementOfThePreviewOpensItsStyleEditor)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    auto *viewer = find<QGraphicsView>("samplePageViewer");
    SamplePageFrame *frame = find<CustomizerPreviewPanel>("quotePdfPreviewPanel")->samplePage();
    ASSERT_TRUE(waitUntil([frame] { return frame->isVisible() && frame->width() > 1; }));
    // The page need not show a block for each known key, so the keys that have one are collected
    // first.
    QStringList shown;
    for (const QString &key : pdfElementKeys()) {
        if (frame->findChild<SelectableBlock *>(u"sampleElement_"_s + key))
            shown << key;
    }
    // Guards the loop below: with few or no blocks found it would pass having clicked next to
    // nothing.
    ASSERT_GE(shown.size(), 10) << shown.join(u", "_s).toStdString();
    for (const QString &key : shown) {
        SCOPED_TRACE(key.toStdString());
        // Each click rebuilds the page: its block is looked up again every time.
        auto *block = frame->findChild<SelectableBlock *>(u"sampleElement_"_s + key);
        ASSERT_NE(block, nullptr);
        QGraphicsProxyWidget *proxy = frame->graphicsProxyWidget();
        ASSERT_NE(proxy, nullptr);
        const QPointF inScene
            = proxy->mapToScene(QPointF(block->mapTo(frame, block->rect().center())));
        viewer->ensureVisible(QRectF(inScene, QSizeF(1, 1)), 8, 8);
        const QPoint at = viewer->mapFromScene(inScene);
        // A click outside the viewport would miss the block, so the position is checked before the
        // mouse is used.
        ASSERT_TRUE(viewer->viewport()->rect().contains(at));
        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at);
        ui::BottomSheet *sheet = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            sheet = window->findChild<ui::BottomSheet *>(u"elementStyleSheet"_s);
            return sheet && sheet->isVisible();
        }));
        // Each key is clicked once and differs from the one before, so the click selects it and
        // does not clear the selection.
        EXPECT_EQ(form->selectedElement(), key);
        EXPECT_NE(sheet->findChild<QWidget *>(u"elementStyleEditor"_s), nullptr);
        QPointer<ui::BottomSheet> open = sheet;
        sheet->reject();
        ASSERT_TRUE(waitUntil([open] { return !open || !open->isVisible(); }));
        delete open.data();
    }
}

// A record equal to the working one still marks the form changed.
TEST_F(CustomizerTest, AnyUpdateEnablesSave)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    auto *save = find<QAbstractButton>("saveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    // Hands the form its own settings back. The form does not compare them with what it had, so
    // Save is enabled although no value differs.
    form->updateSettings(form->settings());
    EXPECT_TRUE(form->hasChanges());
    EXPECT_TRUE(save->isEnabled());
}

// What is done before the screen is left, and how many writes of the settings should have been
// sent by the end.
struct LeaveCase {
    const char *name;
    bool edited;
    bool savingWhenLeft;
    int writes;
};

class CustomizerLeaving : public CustomizerTest, public testing::WithParamInterface<LeaveCase> { };

// Leaving with unsaved edits saves them once, without asking; leaving while a save runs, or
// with nothing changed, sends nothing more.
TEST_P(CustomizerLeaving, SavesOnceOnTheWayOutOnlyWhatIsUnsaved)
{
    signInToBackend(true);
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    // The log starts after the customizer has opened, so the count covers what the edit, the save
    // and the leaving send.
    logRequests();
    if (GetParam().edited) {
        auto *title = find<ui::TextField>("customTextHeaderTitle");
        title->lineEdit()->setFocus();
        QTest::keyClicks(title->lineEdit(), u"Kitchen Proposal"_s);
    }
    // The click is not waited for, so the screen is left while this save is still on its way.
    if (GetParam().savingWhenLeft)
        click(u"saveButton"_s);
    leave();
    // With no write expected this is true at once. The exact count is checked at the end, after
    // the stored title has been awaited in the cases that write.
    ASSERT_TRUE(waitUntil([this] { return settingsWrites().size() >= GetParam().writes; }));
    if (GetParam().writes > 0)
        ASSERT_TRUE(waitUntil(
            [this] { return storedPdfSettings()["header_title"] == "Kitchen Proposal"; }));
    // A second write would have been sent with the first.
    EXPECT_EQ(settingsWrites().size(), GetParam().writes);
}

// An edit gives one write whether it is saved by leaving or by the button just before leaving; in
// the last case the way out must not add a second.
INSTANTIATE_TEST_SUITE_P(Cases, CustomizerLeaving,
    testing::Values(LeaveCase { "Unchanged", false, false, 0 },
        LeaveCase { "Edited", true, false, 1 }, LeaveCase { "WhileSaving", true, true, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

// The style editor's Save while the save bar's runs starts no second write.
TEST_F(CustomizerTest, NoSecondSaveStartsWhileOneRuns)
{
    signInToBackend(true);
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    logRequests();
    QTest::keyClicks(find<ui::TextField>("customTextHeaderTitle")->lineEdit(), u"Proposal"_s);
    click(u"saveButton"_s);
    EXPECT_TRUE(form->isSaving());
    // Asks for a save directly while the first is still running. The form has to ignore the call,
    // which the single logged write confirms.
    form->saveSettings();
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Settings saved successfully"_s; }));
    EXPECT_EQ(settingsWrites().size(), 1);
    EXPECT_FALSE(form->hasChanges());
    EXPECT_EQ(storedPdfSettings()["header_title"], "Proposal");
}

// What is typed while a save runs stays in the form, still to be saved, when the stored record
// comes back.
TEST_F(CustomizerTest, EditsMadeWhileASaveRunsStayInTheForm)
{
    signInToBackend(true);
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    QLineEdit *title = find<ui::TextField>("customTextHeaderTitle")->lineEdit();
    QTest::keyClicks(title, u"Proposal"_s);
    click(u"saveButton"_s);
    // If the save had already finished, the typing below would be an ordinary later edit and the
    // test would show nothing.
    ASSERT_TRUE(form->isSaving());
    QTest::keyClicks(title, u" for Oak & Co"_s);
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Settings saved successfully"_s; }));
    // The save stores the text as it was when the button was clicked, while the form keeps the
    // longer one. The form therefore still counts as changed after the save has succeeded.
    EXPECT_EQ(storedPdfSettings()["header_title"], "Proposal");
    EXPECT_EQ(form->settings().headerTitle, u"Proposal for Oak & Co"_s);
    EXPECT_TRUE(form->hasChanges());
}

// Another user signs in to another company on this machine while edits are unsaved: they are
// dropped, stored neither for the company they were made for nor for the new one.
TEST_F(CustomizerTest, EditsAreNeverSavedForAnotherCompany)
{
    signInToBackend(true);
    // The guarded pointer turns null when the form is destroyed, which tells the wait below that
    // the first company's form is gone.
    QPointer<QuotePdfCustomizerForm> form = openCustomizer();
    ASSERT_NE(form, nullptr);
    logRequests();
    QTest::keyClicks(find<ui::TextField>("customTextHeaderTitle")->lineEdit(), u"Oak proposal"_s);
    ASSERT_TRUE(form->hasChanges());

    // A status below 300 means the account was made; without it the login that follows could not
    // work.
    ASSERT_LT(
        postToBackend(u"/auth/register"_s,
            Json { { "name", "Carl Reyes" }, { "email", "carl@elm.test" },
                { "password", "elm-secret-1" }, { "password_confirmation", "elm-secret-1" } }),
        300);
    const auto notifier = container.notifier(authProvider);
    ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"carl@elm.test"_s, u"elm-secret-1"_s)));
    // The company is created after the login, so it belongs to the new user. The refresh that
    // follows brings it into the signed-in state, from which its id is read.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/companies"_s, Json { { "name", "Elm Cabinets" } }));
    testsupport::awaitTask(notifier->refreshUserSilently());
    // Three things must hold together: the old form is gone, a form is shown, and it belongs to
    // the company now signed in. Checking earlier could look at the form that is about to be
    // replaced.
    ASSERT_TRUE(waitUntil([&] {
        auto *shown = window->findChild<QuotePdfCustomizerForm *>();
        return !form && shown
            && shown->companyId() == container.read(authProvider).user->company->id;
    }));
    EXPECT_FALSE(window->findChild<QuotePdfCustomizerForm *>()->hasChanges());
    EXPECT_TRUE(settingsWrites().isEmpty());
    EXPECT_TRUE(storedPdfSettings().is_null());
}

// Without a company nothing can be stored: the save says so and keeps the edits.
TEST_F(CustomizerTest, ASaveWithoutACompanyFailsAndKeepsTheEdits)
{
    signInToBackend(false);
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    logRequests();
    auto *title = find<ui::TextField>("customTextHeaderTitle");
    QTest::keyClicks(title->lineEdit(), u"Proposal"_s);
    click(u"saveButton"_s);
    // Waits for a notice of whatever wording; the next check just rules out the one that reports
    // success.
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Settings saved successfully"_s);
    EXPECT_TRUE(form->hasChanges());
    EXPECT_EQ(form->settings().headerTitle, u"Proposal"_s);
    EXPECT_TRUE(find<QAbstractButton>("saveButton")->isEnabled());
    // The save fails before a write of the settings is sent, so the log stays empty.
    EXPECT_TRUE(settingsWrites().isEmpty());
}

// A member who may not edit the company is refused: the form and its edits stay for another try.
TEST_F(CustomizerTest, ARefusedSaveKeepsTheFormAndItsEdits)
{
    signInToBackend(true);
    // The company's id is read and the member is created while the first user is still signed in.
    // The login afterwards changes the session, and the customizer is opened as that member.
    const QString company = container.read(authProvider).user->company->id;
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/companies/"_s + company + u"/team/create-with-user"_s,
                                   Json { { "name", "Fay" }, { "email", "fay@shop.com" },
                                       { "password", "fay-secret-1" }, { "role", "member" },
                                       { "facility_ids", Json::array() } }));
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    auto *footer = find<QWidget>("customTextFooter");
    QPlainTextEdit *area = footer->findChild<QPlainTextEdit *>();
    ASSERT_NE(area, nullptr);
    area->setFocus();
    QTest::keyClicks(area, u"Thanks, Oak & Co"_s);
    click(u"saveButton"_s);
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Settings saved successfully"_s);
    // The same form object is still in the window, so the refusal did not lead to the screen being
    // built again.
    EXPECT_EQ(window->findChild<QuotePdfCustomizerForm *>(), form);
    EXPECT_TRUE(form->hasChanges());
    EXPECT_EQ(form->settings().footerText, u"Thanks, Oak & Co"_s);
    EXPECT_TRUE(storedPdfSettings()["footer_text"].is_null());
}

// Reset asks first; once confirmed the defaults are stored, and the edits it dropped are not
// saved after them when the screen is left.
TEST_F(CustomizerTest, ResetAsksThenStoresTheDefaultsAndDropsTheEdits)
{
    signInToBackend(true);
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(companyPath() + u"/settings/quote-pdf"_s,
                Json { { "header_title", "Proposal" }, { "primary_color", "#112233" } }));
    // The record was changed behind the provider's back, so a value it may already hold is dropped
    // and read afresh.
    container.invalidate(quotePdfSettingsProvider);
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    // Waits for the stored title, so that the edit is made on the loaded record and not before it
    // arrives.
    ASSERT_TRUE(waitUntil([form] { return form->settings().headerTitle == u"Proposal"_s; }));
    logRequests();
    auto *footer = find<QWidget>("customTextFooter")->findChild<QPlainTextEdit *>();
    QTest::keyClicks(footer, u"Dropped"_s);

    // The dialog is answered with no first: nothing is written and the edit is still there. The
    // same click is then confirmed.
    confirm([this] { click(u"quotePdfReset"_s); }, false);
    EXPECT_TRUE(settingsWrites().isEmpty());
    EXPECT_TRUE(form->hasChanges());

    confirm([this] { click(u"quotePdfReset"_s); }, true);
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Reset to Defaults"_s; }));
    ASSERT_EQ(settingsWrites().size(), 1);
    // The one write carries the whole default record, not just the fields that differed.
    EXPECT_EQ(settingsWrites().at(0), QuotePdfSettings {}.toJson());
    EXPECT_EQ(form->settings(), QuotePdfSettings::fromJson(storedPdfSettings()));
    EXPECT_FALSE(form->hasChanges());
    // Leaving would save unsaved edits, so a count that stays at one shows that the reset really
    // dropped the typed footer.
    leave();
    EXPECT_EQ(settingsWrites().size(), 1);
    EXPECT_TRUE(storedPdfSettings()["footer_text"].is_null());
    EXPECT_TRUE(storedPdfSettings()["header_title"].is_null());
}

// A template from a starter is created by its first save and changed by the next, under the id
// the stand-in gave it.
TEST_F(CustomizerTest, ATemplateIsCreatedOnItsFirstSaveAndChangedAfter)
{
    signInToBackend(true);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 720));
    DocumentTemplate starter;
    // The starter has no id yet, which makes the first save a creation.
    starter.id = QString();
    starter.docType = u"quote"_s;
    starter.name = u"Modern Kitchen"_s;
    starter.settings
        = QuotePdfSettings {}.copyWith([](QuotePdfSettings &s) { s.pageFormat = u"letter"_s; });
    logRequests();
    // The template travels with the route as its extra value, and the editor opens on it instead
    // of on the company's settings.
    appRouter->go(u"/settings/document-template-editor"_s, QVariant::fromValue(starter));
    QuotePdfCustomizerForm *form = waitForForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(find<QLabel>("quotePdfTemplateTitle")->text(), u"Modern Kitchen"_s);
    EXPECT_EQ(window->findChild<QWidget *>(u"quotePdfReset"_s), nullptr);
    EXPECT_EQ(form->settings().pageFormat, u"letter"_s);

    // Collects the methods of the template requests in the order they were sent, leaving out
    // reads, so creation and change can be told apart.
    const auto templateWrites = [this] {
        QList<QByteArray> methods;
        for (const auto &sent : log->sent) {
            if (sent.encodedPath.contains(u"/document-templates"_s) && sent.method != "GET")
                methods.append(sent.method);
        }
        return methods;
    };
    auto *title = find<ui::TextField>("customTextHeaderTitle");
    QTest::keyClicks(title->lineEdit(), u"Quote"_s);
    click(u"saveButton"_s);
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Settings saved successfully"_s; }));
    ASSERT_TRUE(form->documentTemplate().has_value());
    const QString id = form->documentTemplate()->id;
    EXPECT_FALSE(id.isEmpty());
    QTest::keyClicks(title->lineEdit(), u"s"_s);
    click(u"saveButton"_s);
    // The success notice of the first save may still be showing, so the second save is awaited by
    // the number of logged writes.
    ASSERT_TRUE(waitUntil([&] { return templateWrites().size() == 2; }));
    EXPECT_EQ(templateWrites(), (QList<QByteArray> { "POST", "PUT" }));
    // A logged write has been sent but perhaps not answered. The form is unchanged again when the
    // save is done, and then the stored list can be read.
    ASSERT_TRUE(waitUntil([&] { return !form->hasChanges(); }));
    const Json stored = testsupport::awaitTask(
        container.read(apiClientProvider)->get(companyPath() + u"/document-templates"_s))
                            .data["data"];
    // One entry shows that the second save changed the template and did not add another. Its title
    // is Quotes: Quote from the first save and the s typed after it.
    ASSERT_EQ(stored.size(), 1u) << stored.dump();
    EXPECT_EQ(stored[0]["settings"]["header_title"], "Quotes");
    EXPECT_EQ(stored[0]["settings"]["page_format"], "letter");
    // Saving a template leaves the company's own settings unwritten.
    EXPECT_TRUE(settingsWrites().isEmpty());
}

TEST_F(CustomizerTest, TheSettingsHomeOpensTheCustomizer)
{
    signInScripted();
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 720));
    SettingsRowList *list = nullptr;
    int index = -1;
    // The settings home may hold several lists, so each is asked for the row. A negative index
    // means the list does not show it; the list and the index are kept together for the click.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *each : window->findChildren<SettingsRowList *>()) {
            index = each->shownIndexOf(u"PDF Settings"_s);
            if (index >= 0) {
                list = each;
                return true;
            }
        }
        return false;
    }));
    // The list is one widget that gives the place of its rows, so the click is aimed at the middle
    // of the row's rectangle.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
    ASSERT_NE(waitForForm(), nullptr);
    EXPECT_EQ(location(), u"/settings/quote-pdf"_s);
}

// Without a template the editor route edits the company's settings.
TEST_F(CustomizerTest, TheEditorRouteWithoutATemplateEditsTheCompanysSettings)
{
    signInScripted();
    QuotePdfCustomizerForm *form = openCustomizer(u"/settings/document-template-editor"_s);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->documentTemplate().has_value());
    // Reset is offered here because the form edits the company's settings; a form opened on a
    // template has no such button.
    EXPECT_NE(window->findChild<QWidget *>(u"quotePdfReset"_s), nullptr);
}

} // namespace customizertest
