// Renders the narrow export's options dialog and its generation overlay in the application's
// themes and languages for people to look at, and checks that every text on them can be read:
// build/ui-renders/pdf-export-compact-*.png and pdf-export-generating-*.png.

#include "presentation/common/quotes/pdf/compact_pdf_export_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/status/loading_overlay.h"

#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace compactpdfexportrendertest {

// `language` serves twice, as the locale's name and as a part of the picture's file name.
struct RenderCase {
    int width;
    bool dark;
    const char *language;
};

class CompactPdfExportRender : public testing::TestWithParam<RenderCase> {
protected:
    // The theme is applied without naming a window, so a dark case would otherwise leave its
    // colours to the next test. `window` is still null if a case ends before making one, and
    // deleting null does nothing.
    ~CompactPdfExportRender() override
    {
        delete window;
        ui::applyTheme(ui::Theme::light());
    }

    // A picture that cannot be written ends this helper but not the test that called it, so the
    // dialog is still closed and the overlay still gets its turn. A name comes out as
    // "pdf-export-compact-500-en-light".
    void save(const char *what, QWidget *shown)
    {
        const RenderCase &c = GetParam();
        const QString name = u"%1-%2-%3-%4"_s.arg(QString::fromLatin1(what))
                                 .arg(c.width)
                                 .arg(QString::fromLatin1(c.language))
                                 .arg(c.dark ? u"dark"_s : u"light"_s);
        // The dialog is a window of its own over the page's; the overlay lies in the page's.
        ASSERT_TRUE(shown->window()->grab().toImage().save(
            testsupport::renderFolder() + u'/' + name + u".png"_s));
        // The picture holds the whole window, but the contrast check covers just `shown` and what
        // lies in it.
        const QStringList unreadable = testsupport::unreadableTexts(shown);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    }

    QWidget *window = nullptr;
};

// The chosen pricing mode differs from the default one, and both an account and attachments are on
// offer, so the dialog is drawn with these options filled in.
CompactPdfExportArgs exportArgs()
{
    CompactPdfExportArgs args;
    args.initialChoices.pricingMode = u"detailed"_s;
    args.initialChoices.billToType = u"client"_s;
    args.defaultPricingMode = u"total_only"_s;
    args.clientName = u"Maria da Silva"_s;
    args.accountName = u"Oak Builders"_s;
    args.accountOffered = true;
    args.attachmentCount = 3;
    return args;
}

TEST_P(CompactPdfExportRender, OptionsAndGenerationIntoPngFilesWithReadableTexts)
{
    const RenderCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    // Kept in the member so that the destructor deletes it even when an assertion ends the test
    // early.
    window = new QWidget;
    window->resize(c.width, 800);
    new LocalizationScope(window, QLocale(QString::fromLatin1(c.language)));
    window->show();
    auto *dialog = new CompactPdfExportDialog(exportArgs(), window);
    // open() returns at once, where exec() would hold the test until the dialog closed.
    dialog->open();
    testsupport::runQueuedWork();
    testsupport::finishAnimations(*dialog);
    save("pdf-export-compact", dialog);
    dialog->reject();
    delete dialog;

    const AppLocalizations l10n(QLocale(QString::fromLatin1(c.language)));
    const std::function<void()> close
        = showLoadingOverlay(window, texts::generatingPdf(l10n), std::chrono::seconds(120));
    auto *overlay = window->findChild<LoadingOverlayView *>();
    // The overlay need not exist or be visible right after the call, so it is looked up again on
    // each try; the last find is what gets saved.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        overlay = window->findChild<LoadingOverlayView *>();
        return overlay && overlay->isVisible();
    }));
    testsupport::finishAnimations(*window);
    save("pdf-export-generating", overlay);
    close();
}

// Each language is drawn once narrow and once wide, once light and once dark, which covers both
// widths and both themes in six cases and twelve pictures.
INSTANTIATE_TEST_SUITE_P(Themes, CompactPdfExportRender,
    testing::Values(RenderCase { 500, false, "en" }, RenderCase { 500, true, "pt_BR" },
        RenderCase { 500, false, "es" }, RenderCase { 1280, true, "en" },
        RenderCase { 1280, false, "pt_BR" }, RenderCase { 1280, true, "es" }),
    [](const auto &info) {
        // Test names may hold letters, digits and underscores, so the parts are joined with "_"
        // and not with the "-" of the file names.
        return std::to_string(info.param.width) + "_" + info.param.language + "_"
            + (info.param.dark ? "dark" : "light");
    });

} // namespace compactpdfexportrendertest
