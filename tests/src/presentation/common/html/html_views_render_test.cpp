// Renders the HTML editor, the HTML preview and the URL preview in both themes and the three
// languages into build/ui-renders/html-views-*.png, for people to look at.

#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/html/url_preview_widget.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"

#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/hostile_html.h"
#include "support/render_folder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace htmlviewsrendertest {

// The name ends both the test's name and the picture's file name, so two cases with the same name
// would overwrite each other's pictures.
struct RenderCase {
    const char *name;
    bool dark;
    const char *language;
    const char *country;
};

class HtmlViewsRender : public testing::TestWithParam<RenderCase> {
protected:
    // The theme belongs to the whole application, so a dark case would otherwise leak into the
    // tests that run after it. TearDown also runs when an assertion has ended the test early.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // The case's theme on `page`, the application's ground behind a row that the views go in.
    QHBoxLayout *groundRow(QWidget &page) const
    {
        // Comes first because the ground colour below is read from the current theme. For the same
        // reason the tests call groundRow() before they create their views.
        testsupport::applyAppTheme(GetParam().dark);
        page.setAutoFillBackground(true);
        // palette() gives a copy to work on, so the colour takes effect only through setPalette().
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        page.setPalette(palette);
        // The page given as parent installs the layout and owns it, so callers use the returned
        // pointer but must not delete it.
        auto *row = new QHBoxLayout(&page);
        row->setContentsMargins(24, 24, 24, 24);
        row->setSpacing(16);
        return row;
    }

    // Shows `page` at `size` and saves it as `prefix` followed by the case's name.
    void save(QWidget &page, QSize size, const QString &prefix) const
    {
        page.resize(size);
        page.show();
        // An assertion in a helper leaves only the helper: the test is marked as failed, but its
        // own body would go on after save(). This is why save() is the last step of each test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // Lets pending layout and paint events run before the window is captured.
        QApplication::processEvents();
        // With the prefix "html-views-" and the case "light_en" the file is
        // html-views-light_en.png. A picture that cannot be written fails the test.
        ASSERT_TRUE(page.grab().toImage().save(testsupport::renderFolder() + u'/' + prefix
            + QString::fromLatin1(GetParam().name) + u".png"_s));
    }
};

TEST_P(HtmlViewsRender, IntoPngFiles)
{
    const RenderCase &c = GetParam();
    // Declared before the page, so it is destroyed after the page and the views in it.
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    QWidget page;
    QHBoxLayout *row = groundRow(page);
    // Created without a parent; the layout hands the view to the page, which deletes it at the end
    // of the test.
    row->addWidget(new HtmlEditorWidget(l10n,
                       { .initialHtml = u"<p>Dear <b>Ana</b>,</p><ul><li>Doors</li>"
                                        u"<li>Drawers</li></ul><p>{{client_name}}</p>"_s }),
        1);
    row->addWidget(new HtmlPreviewWidget(l10n, testsupport::hostileHtml(u"/tmp/none.png"_s)), 1);
    auto *right = new QVBoxLayout;
    // A preview with no HTML yet, to show its waiting state.
    right->addWidget(new HtmlPreviewWidget(l10n, std::nullopt), 1);
    right->addWidget(new UrlPreviewWidget(l10n, u"https://portal.shop.example/c/42"_s), 1);
    row->addLayout(right, 1);
    save(page, { 1200, 640 }, u"html-views-"_s);
}

// A table template in the rich view beside a template the rich view cannot hold, in its source
// view with the preview.
TEST_P(HtmlViewsRender, TemplateEditorsIntoPngFiles)
{
    const RenderCase &c = GetParam();
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    QWidget page;
    QHBoxLayout *row = groundRow(page);
    // The widths are shared 2 to 3. Of the 1280 pixels, margins and spacing take 64, leaving about
    // 486 and 730 if the views' minimum sizes allow it.
    row->addWidget(new HtmlEditorWidget(l10n,
                       { .initialHtml = u"<p>Dear {{client_name}},</p><table border=\"1\" "
                                        u"cellpadding=\"6\"><tr><th>Item</th><th>Price</th></tr>"
                                        u"<tr><td>{{item_name}}</td><td align=\"right\">"
                                        u"{{item_price}}</td></tr></table>"
                                        u"<p>Total: <b>{{total}}</b></p>"_s }),
        2);
    row->addWidget(new HtmlEditorWidget(l10n,
                       { .initialHtml = u"<!-- header -->\n<div style=\"border:1px solid #ddd; "
                                        u"padding:16px; border-radius:8px\">\n  <p>Hello "
                                        u"{{client_name}},</p>\n  <p><a href=\"{{portal_link}}\">"
                                        u"Open your portal</a></p>\n</div>"_s }),
        3);
    // Needs a prefix of its own, because the case names are the same as in the other tests.
    save(page, { 1280, 560 }, u"html-templates-"_s);
}

// The rich view and a template in its source view, one under the other on a narrow window.
TEST_P(HtmlViewsRender, NarrowIntoPngFiles)
{
    const RenderCase &c = GetParam();
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    QWidget page;
    auto *column = new QVBoxLayout;
    // The column sits inside the ground row, so it gets the same margins and background as the
    // wide pages.
    groundRow(page)->addLayout(column);
    column->addWidget(new HtmlEditorWidget(l10n,
                          { .initialHtml = u"<p>Dear <b>Ana</b>,</p><ul><li>Doors</li>"
                                           u"<li>Drawers</li></ul><p>{{client_name}}</p>"_s }),
        1);
    column->addWidget(new HtmlEditorWidget(l10n,
                          { .initialHtml = u"<!-- header -->\n<div style=\"padding:16px\">\n  "
                                           u"<p>Hello {{client_name}},</p>\n</div>"_s }),
        1);
    save(page, { 500, 900 }, u"html-views-500-"_s);
}

// Each case runs through the three tests above, so the six cases give eighteen pictures.
INSTANTIATE_TEST_SUITE_P(Themes, HtmlViewsRender,
    testing::Values(RenderCase { "light_en", false, "en", "US" },
        RenderCase { "dark_en", true, "en", "US" }, RenderCase { "light_pt", false, "pt", "BR" },
        RenderCase { "dark_pt", true, "pt", "BR" }, RenderCase { "light_es", false, "es", "ES" },
        RenderCase { "dark_es", true, "es", "ES" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace htmlviewsrendertest
