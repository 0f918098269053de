// Renders each card of the customizer over a shop's settings, in the application's themes and
// languages and at a wide and a narrow width, for people to look at
// (build/ui-renders/quote-pdf-card-*.png), and checks that every text on them can be read and
// none is cut.

#include "pdf_sections_fixture.h"

#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/cut_labels.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace pdfsectionsrendertest {

using pdfsectionstest::PdfSectionsForm;
using pdfsectionstest::shopSettings;

struct RenderCase {
    int width;
    bool dark;
    const char *language;
};

class PdfSectionsRender : public testing::TestWithParam<RenderCase> {
protected:
    ~PdfSectionsRender() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(PdfSectionsRender, EveryCardIntoPngFilesWithReadableUncutTexts)
{
    const RenderCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    // A shop's look, and that of a company that stored none, whose empty texts show their hints.
    for (const auto &[look, settings] :
        { std::pair { "shop", shopSettings() }, std::pair { "new", QuotePdfSettings {} } }) {
        SCOPED_TRACE(look);
        PdfSectionsForm form(
            settings, QLocale(QString::fromLatin1(c.language)), QSize(c.width, 720));
        // Tall enough for every card at once, so that the checks see them all painted.
        auto *scroll = form.window.findChild<QScrollArea *>();
        form.window.resize(c.width, scroll->widget()->sizeHint().height() + 80);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return scroll->viewport()->height() >= scroll->widget()->sizeHint().height(); }));
        testsupport::finishAnimations(form.window);
        const QList<std::pair<const char *, QWidget *>> cards { { "colors", form.colors },
            { "typography", form.typography }, { "layout", form.layout },
            { "sections", form.switches }, { "defaults", form.defaults }, { "texts", form.texts } };
        for (const auto &[name, card] : cards) {
            const QString file = u"quote-pdf-card-%1-%2-%3-%4-%5.png"_s
                                     .arg(QString::fromLatin1(name), QString::fromLatin1(look))
                                     .arg(c.width)
                                     .arg(QString::fromLatin1(c.language))
                                     .arg(c.dark ? u"dark"_s : u"light"_s);
            ASSERT_TRUE(card->grab().toImage().save(testsupport::renderFolder() + u'/' + file));
        }
        const QStringList unreadable = testsupport::unreadableTexts(&form.window);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        const QStringList cut = testsupport::cutLabels(&form.window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, PdfSectionsRender,
    testing::Values(RenderCase { 1280, false, "en" }, RenderCase { 1280, true, "en" },
        RenderCase { 1280, false, "pt_BR" }, RenderCase { 1280, true, "pt_BR" },
        RenderCase { 1280, false, "es" }, RenderCase { 1280, true, "es" },
        RenderCase { 700, false, "en" }, RenderCase { 700, true, "en" },
        RenderCase { 700, false, "pt_BR" }, RenderCase { 700, true, "pt_BR" },
        RenderCase { 700, false, "es" }, RenderCase { 700, true, "es" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + info.param.language + "_"
            + (info.param.dark ? "dark" : "light");
    });

} // namespace pdfsectionsrendertest
