// Renders the sample quote page at a wide and a narrow window and the element style editor open,
// in both themes and the three languages, into PNG files for people to look at:
// build/ui-renders/quote-pdf-sample-*.png. Every text of the editor must be readable.

#include "presentation/common/company/document_starter_templates.h"
#include "presentation/features/settings/quote_pdf/sample/element_style_editor.h"
#include "presentation/features/settings/quote_pdf/sample/sample_pdf_page.h"

#include "l10n/localization_scope.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace samplepdfpagerendertest {

// One theme and language to render in. The name ends up both in the picture's file name and in the
// test's name.
struct RenderCase {
    const char *name;
    bool dark;
    QLocale locale;
};

// The inputs mix styled and unstyled elements: the totals get a colour and bold, the thank-you
// line a family, a size and its own text. The pictures thus show element styles beside the
// document's look.
SamplePageInputs shopInputs()
{
    SamplePageInputs inputs;
    QuotePdfSettings &settings = inputs.settings;
    settings.primaryColor = u"#1F4E79"_s;
    settings.headerTitle = u"ESTIMATE"_s;
    settings.headerCustomText = u"Custom cabinetry designed, built and installed by our shop."_s;
    settings.termsText = u"50% deposit to order, balance due on installation. Prices hold for "
                         u"30 days."_s;
    settings.thankYouMessage = u"Thank you for choosing Oakridge Cabinetry!"_s;
    settings.footerText = u"Licensed and insured, CSLB #1048823"_s;
    settings.elementStyles = TextKeyMap<PdfElementStyle>(
        { { u"totals"_s, { .fontColor = u"#1F4E79"_s, .isBold = true } },
            { u"thank_you"_s,
                { .fontFamily = u"times"_s,
                    .fontSize = 12.0,
                    .textOverride = u"Thank you for letting us build your kitchen!"_s } } });
    inputs.companyName = u"Oakridge Cabinetry"_s;
    inputs.companyAddress = u"88 Mill Rd, Eugene, OR, 97402"_s;
    inputs.companyPhone = u"+15415550188"_s;
    inputs.companyEmail = u"office@oakridge.example"_s;
    inputs.currencySymbol = u"$"_s;
    // One block is selected, so that the pages are drawn with a selection as well.
    inputs.selectedElement = u"bill_to"_s;
    return inputs;
}

class SamplePageRender : public testing::TestWithParam<RenderCase> {
protected:
    // Puts the page into a scroll area inside the window, centred and at most 520 wide. The
    // layouts and the scroll area take over the widgets created here, so the window deletes them
    // and the page member is a plain pointer that owns nothing.
    void SetUp() override
    {
        testsupport::applyAppTheme(GetParam().dark);
        window.setObjectName(u"renderWindow"_s);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        // The colour is read from the current theme, so the theme has to be applied before this
        // line.
        palette.setColor(QPalette::Window, ui::theme().colors.surfaceContainerHighest);
        window.setPalette(palette);
        auto *layout = new QVBoxLayout(&window);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *holder = new QWidget;
        auto *centre = new QVBoxLayout(holder);
        page = new SamplePdfPage;
        page->setMaximumWidth(520);
        centre->addWidget(page, 0, Qt::AlignHCenter);
        centre->addStretch(1);
        scroll->setWidget(holder);
        layout->addWidget(scroll);
    }

    // The theme outlives the test, so the light one is put back for whatever runs next in the same
    // process.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // Can be called again in one test to change the size. The inputs are handed over once the
    // window is exposed, and the layouts settle last, so that a picture taken afterwards shows the
    // finished page.
    void showAt(QSize size, const SamplePageInputs &inputs = shopInputs())
    {
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        page->showInputs(inputs);
        // Keeps 60 pixels free beside the page. At 1280 and at 700 the result is 520, equal to the
        // maximum width, so the page has a fixed width there; a window narrower than 580 would let
        // it shrink.
        page->setMinimumWidth(std::min(520, size.width() - 60));
        ASSERT_TRUE(testsupport::settleWindow(window));
    }

    // For the case "light-en" and the text "page-700" the name ends in
    // quote-pdf-sample-page-700-light-en.png.
    QString file(const QString &what) const
    {
        return testsupport::renderFolder() + u"/quote-pdf-sample-"_s + what + u'-'
            + QString::fromLatin1(GetParam().name) + u".png"_s;
    }

    // The window is declared before the language scope that takes its address, so it is built
    // first and destroyed after it.
    QWidget window;
    LocalizationScope language { &window, GetParam().locale };
    SamplePdfPage *page = nullptr;
    state::Container container;
};

TEST_P(SamplePageRender, WideAndNarrowPages)
{
    showAt({ 1280, 720 });
    ASSERT_TRUE(window.grab().toImage().save(file(u"page-1280"_s)));
    showAt({ 700, 720 });
    ASSERT_TRUE(window.grab().toImage().save(file(u"page-700"_s)));
}

// The receipt starter's page, in the page's language.
TEST_P(SamplePageRender, ReceiptPage)
{
    SamplePageInputs inputs = shopInputs();
    const QList<DocumentTemplate> starters = documentStarterTemplates(
        AppLocalizations(GetParam().locale), DocumentTemplateType::Quote, inputs.settings);
    inputs.settings = starters.at(3).settings; // the payment receipt
    // The starter is taken by its position in the list. This stops the test if another one stands
    // there, before a wrong page is saved as the receipt.
    ASSERT_TRUE(isPaymentReceiptLook(inputs.settings));
    showAt({ 1280, 720 }, inputs);
    ASSERT_TRUE(window.grab().toImage().save(file(u"receipt-1280"_s)));
}

TEST_P(SamplePageRender, StyleEditorOpen)
{
    showAt({ 1280, 720 });
    // One element that has a style of its own in the shop's settings and one that has none.
    for (const QString &key : { u"thank_you"_s, u"logo"_s }) {
        // Both callbacks do nothing, since the editor is only looked at here.
        showElementStyleEditor(
            container, page, key, shopInputs().settings, [](const QuotePdfSettings &) {}, [] {});
        auto *sheet = window.findChild<ui::BottomSheet *>(u"elementStyleSheet"_s);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([sheet] { return sheet->isVisible(); }));
        QApplication::processEvents();
        ASSERT_TRUE(sheet->grab().toImage().save(file(u"editor-"_s + key)));
        // Texts are collected in two passes, at the top and again after scrolling to the end, so
        // that the lower controls are examined while they are in view. The single check after both
        // passes lists all that was found.
        QStringList unreadable = testsupport::unreadableTexts(sheet->surface());
        // The sheet's lower half: the font controls and Save.
        if (auto *scroll = sheet->findChild<QScrollArea *>()) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            QApplication::processEvents();
            ASSERT_TRUE(sheet->grab().toImage().save(file(u"editor-"_s + key + u"-end"_s)));
            unreadable << testsupport::unreadableTexts(sheet->surface());
        }
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        // Without this the next round's findChild could return the sheet of the previous key, as
        // both carry the same object name.
        delete sheet;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, SamplePageRender,
    testing::Values(RenderCase { "light-en", false, QLocale(QLocale::English) },
        RenderCase { "dark-en", true, QLocale(QLocale::English) },
        RenderCase { "light-pt", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "dark-pt", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", false, QLocale(QLocale::Spanish) },
        RenderCase { "dark-es", true, QLocale(QLocale::Spanish) }),
    [](const auto &info) {
        std::string name = info.param.name;
        // Test names may hold letters, digits and underscores, so "light-en" becomes light_en
        // here; the file names keep the hyphen.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace samplepdfpagerendertest
