// Renders the board's and the dashboard's project rows in both themes and the three languages:
// build/ui-renders/project-rows-*.png.

#include "presentation/common/projects/project_list_rows.h"

#include "core/theme/app_theme.h"

#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectlistrowsrendertest {

// The code serves as the id too, so the two rows need different codes. The parameters are what the
// two sample projects differ in; the rest is fixed to fill the row's fields.
Project rowProject(const QString &code, const QString &title, ProjectPriority priority,
    ProjectStage stage, std::optional<QString> source)
{
    Project p;
    p.id = code;
    p.code = code;
    p.title = title;
    p.priority = priority;
    p.stage = stage;
    p.source = std::move(source);
    p.estimatedValue = 18450;
    p.totalValue = 19990.5;
    p.daysInStage = 9;
    p.drawingsCount = 2;
    p.quotesCount = 1;
    p.city = u"Recife"_s;
    Client client;
    client.id = u"7"_s;
    // The markup characters make it visible in the picture whether the name is drawn literally or
    // taken for rich text.
    client.name = u"Ana Souza <i>&</i>"_s;
    p.client = client;
    return p;
}

// The name becomes part of the PNG's file name, so it must be unique or one picture would
// overwrite another.
struct RowsCase {
    const char *name;
    ui::Brightness brightness;
    const char *language;
    const char *country;
    int width = 1280;
};

class ProjectRowsRender : public testing::TestWithParam<RowsCase> {
protected:
    // The theme applies to the whole application, not to this fixture, so a dark case would
    // otherwise carry over into the next test.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

// Fails only if the window is not shown or the picture cannot be saved; how the rows look is left
// to whoever opens the files.
TEST_P(ProjectRowsRender, RowsIntoPngFiles)
{
    const RowsCase &c = GetParam();
    // Set before the rows are built, so that they are created under the theme being pictured.
    testsupport::applyAppTheme(c.brightness == ui::Brightness::Dark);
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    const ProjectRowMoney shown { .amountsShown = true, .format = {} };
    const ProjectRowMoney hidden { .amountsShown = false, .format = {} };
    const Project urgent = rowProject(u"P-0012"_s, u"Oak kitchen and pantry with a long island"_s,
        ProjectPriority::Urgent, ProjectStage::Design, u"quote_widget"_s);
    Project plain = rowProject(u"P-0013"_s, u"Walnut bar"_s, ProjectPriority::Low,
        ProjectStage::Installation, std::nullopt);
    // With both counts at zero and a single day in the stage, this project shows the sparse end of
    // the row beside the full one above.
    plain.drawingsCount = 0;
    plain.quotesCount = 0;
    plain.daysInStage = 1;

    // The page lives on the stack and becomes the parent of the layout and of each row added to
    // it, so the objects made with new are deleted along with it.
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->setSpacing(12);
    column->addWidget(new ProjectBoardRow(l10n, urgent, shown, false, false));
    column->addWidget(new ProjectBoardRow(l10n, plain, hidden, true, true));
    column->addWidget(new ProjectDashboardRow(l10n, urgent, shown));
    column->addWidget(new ProjectDashboardRow(l10n, plain, hidden));
    // Takes up the height left over, so the rows are not stretched to fill the page.
    column->addStretch();
    page.resize(c.width, 620);
    page.show();
    // The window has to be exposed and its pending events handled before the grab, or the picture
    // could show an unfinished layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
    ASSERT_TRUE(page.grab().toImage().save(testsupport::renderFolder() + u"/project-rows-"_s
        + QString::fromLatin1(c.name) + u".png"_s));
}

// Both themes in three languages at the default 1280 pixels, then two at 500 to show how the rows
// cope with little width.
INSTANTIATE_TEST_SUITE_P(Themes, ProjectRowsRender,
    testing::Values(RowsCase { "light_en", ui::Brightness::Light, "en", "US" },
        RowsCase { "dark_en", ui::Brightness::Dark, "en", "US" },
        RowsCase { "light_pt", ui::Brightness::Light, "pt", "BR" },
        RowsCase { "dark_pt", ui::Brightness::Dark, "pt", "BR" },
        RowsCase { "light_es", ui::Brightness::Light, "es", "ES" },
        RowsCase { "dark_es", ui::Brightness::Dark, "es", "ES" },
        RowsCase { "light_en_500", ui::Brightness::Light, "en", "US", 500 },
        RowsCase { "dark_pt_500", ui::Brightness::Dark, "pt", "BR", 500 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace projectlistrowsrendertest
