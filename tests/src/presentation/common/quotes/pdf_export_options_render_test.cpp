// Renders the PDF export dialog with a real document, and the sheet of starter templates it
// opens, in the application's themes and languages for people to look at, and checks that every
// text on them can be read: build/ui-renders/pdf-export-*.png and pdf-starters-*.png.

#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/pdf_fonts.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"

#include "state/container.h"
#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include <QAbstractButton>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pdfexportoptionsrendertest {

// The language doubles as part of the picture's file name and of the test's name, so it is spelled
// with an underscore, as in pt_BR: gtest allows only letters, digits and underscores there.
struct RenderCase {
    bool dark;
    const char *language;
};

class PdfExportRender : public testing::TestWithParam<RenderCase> {
protected:
    // Cleanup sits in the destructor because a failed ASSERT returns from the test body early.
    // Deleting the window also deletes the dialog, which is its child.
    ~PdfExportRender() override
    {
        delete window;
        // The theme belongs to the whole application, so a dark case would otherwise leave its
        // colours to the tests that run after it.
        ui::applyTheme(ui::Theme::light());
    }

    QWidget *window = nullptr;
};

TEST_P(PdfExportRender, DialogIntoAPngFileWithReadableTexts)
{
    const RenderCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    state::Container container;
    container.overrideWithValue(
        appClockProvider, std::shared_ptr<const AppClock>(std::make_shared<ManualClock>()));
    QuotePdfInputs inputs;
    inputs.quote = Quote::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"q1","company_id":"1","project_id":"p1","number":"Q-1024","currency":"USD",
            "subtotal":1800,"total":1800,"line_items":[{"name":"Quartz top","qty":30,
            "unit_price":60,"total":1800,"type":"material","area_name":"Kitchen"}]})"));
    inputs.pricingMode = u"detailed"_s;
    // The document is built once, before the dialog exists, in the case's own language. Its
    // detailed pricing is independent of the total_only default handed to the dialog below.
    const QByteArray document = buildQuotePdf(inputs,
        AppLocalizations(QLocale(QString::fromLatin1(c.language))), PdfFonts::shared().loadTheme())
                                    .bytes;
    window = new QWidget;
    window->resize(1280, 800);
    new LocalizationScope(window, QLocale(QString::fromLatin1(c.language)));
    window->show();
    PdfExportDialogArgs args;
    args.fileName = u"quote_Q-1024.pdf"_s;
    args.defaultPricingMode = u"total_only"_s;
    args.attachmentsOption = true;
    args.billToOption = true;
    args.hasAccount = true;
    args.clientName = u"Maria da Silva"_s;
    args.accountName = u"Oak Builders"_s;
    // The choices are ignored: whatever is ticked in the dialog, the preview gets these same
    // bytes, and the coroutine ends without waiting for anything.
    args.buildPdf = [document](PdfExportChoices) -> QCoro::Task<std::optional<QByteArray>> {
        co_return document;
    };
    auto *dialog = new PdfExportOptionsDialog(container, std::move(args), window);
    dialog->open();
    // An ASSERT, since the picture and the contrast check below mean nothing before the preview
    // has its first document.
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->preview()->generation() == 1; }));
    testsupport::runQueuedWork();
    testsupport::finishAnimations(*dialog);
    const QString name = u"pdf-export-%1-%2"_s.arg(QString::fromLatin1(c.language))
                             .arg(c.dark ? u"dark"_s : u"light"_s);
    // The picture is saved before the texts are judged, so a failed contrast check still leaves an
    // image to look at.
    ASSERT_TRUE(
        dialog->grab().toImage().save(testsupport::renderFolder() + u'/' + name + u".png"_s));
    const QStringList unreadable = testsupport::unreadableTexts(dialog);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();

    // Without templates of its own the company is offered the starter sheet.
    bool shown = false;
    // Registered before the click that opens the sheet. The flag is read right after the click
    // with no further wait, so the callback must have run by the time mouseClick returns.
    testsupport::whenShown<DocumentStarterSheet>([&](DocumentStarterSheet *sheet) {
        testsupport::finishAnimations(*sheet);
        const QString starters = u"pdf-starters-%1-%2"_s.arg(QString::fromLatin1(c.language))
                                     .arg(c.dark ? u"dark"_s : u"light"_s);
        EXPECT_TRUE(sheet->surface()->grab().toImage().save(
            testsupport::renderFolder() + u'/' + starters + u".png"_s));
        const QStringList hard = testsupport::unreadableTexts(sheet->surface());
        EXPECT_TRUE(hard.isEmpty()) << hard.join(u'\n').toStdString();
        shown = true;
        sheet->reject();
    });
    // The button is found by its object name; renaming it in the dialog breaks this lookup.
    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(u"pdfExportSelectTemplate"_s), Qt::LeftButton);
    EXPECT_TRUE(shown);
}

// Not every pairing is rendered: English comes in both themes, Brazilian Portuguese only in light
// and Spanish only in dark.
INSTANTIATE_TEST_SUITE_P(Themes, PdfExportRender,
    testing::Values(RenderCase { false, "en" }, RenderCase { true, "en" },
        RenderCase { false, "pt_BR" }, RenderCase { true, "es" }),
    [](const auto &info) {
        return std::string(info.param.language) + "_" + (info.param.dark ? "dark" : "light");
    });

} // namespace pdfexportoptionsrendertest
