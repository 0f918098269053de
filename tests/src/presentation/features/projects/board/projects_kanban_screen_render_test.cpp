// Renders the projects page in the application's themes and languages for people to look at,
// and checks that every text on it can be read: build/ui-renders/projects-kanban-*.png.

#include "projects_kanban_screen_fixture.h"

#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/features/projects/board/kanban_board_body.h"

#include "core/theme/app_theme.h"

#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace projectskanbanscreenrendertest {

using projectskanbanscreenfixture::boardProject;
using projectskanbanscreenfixture::boardStage;
using projectskanbanscreenfixture::ProjectsKanbanScreenTest;

// One rendering of the page. The language is a locale name such as "pt_BR", which goes to QLocale
// and also into the picture's file name.
struct RenderCase {
    int width;
    bool dark;
    const char *language;
};

class ProjectsKanbanRender : public ProjectsKanbanScreenTest,
                             public testing::WithParamInterface<RenderCase> {
protected:
    // The theme belongs to the whole application, so a dark case would otherwise leave it dark for
    // the tests that follow in the same process.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(ProjectsKanbanRender, PageIntoAPngFileWithReadableTexts)
{
    const RenderCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    KanbanStage lead = boardStage(u"lead"_s, 0);
    lead.colorHex = u"#1E88E5"_s;
    KanbanStage quoted = boardStage(u"quoted"_s, 1);
    quoted.colorHex = u"#8E24AA"_s;
    // Two of the projects below are in this stage, so its column is rendered under its limit, at 2
    // of 3.
    quoted.wipLimit = 3;
    KanbanStage production = boardStage(u"production"_s, 2);
    production.colorHex = u"#F4511E"_s;
    KanbanStage completed = boardStage(u"completed"_s, 3);
    completed.colorHex = u"#43A047"_s;
    setStages({ lead, quoted, production, completed });
    Project kitchen = boardProject(
        u"1"_s, u"Smith kitchen remodel with island"_s, lead, ProjectPriority::Urgent, 18500);
    Client client;
    client.name = u"Maria da Silva"_s;
    kitchen.client = client;
    // Of the five cards this one alone gets a client and a number of days in its stage, so the
    // picture shows a fuller card beside plain ones.
    kitchen.daysInStage = 9;
    setProjects({ kitchen,
        boardProject(u"2"_s, u"Bathroom vanity"_s, lead, ProjectPriority::Low, 4200),
        boardProject(u"3"_s, u"Laundry cabinets"_s, quoted, ProjectPriority::High, 9100),
        boardProject(u"4"_s, u"Garage storage"_s, quoted, ProjectPriority::Medium, 3000),
        boardProject(u"5"_s, u"Office built-ins"_s, production, ProjectPriority::High, 12000) });
    open(c.width, QLocale(QString::fromLatin1(c.language)));
    // Sets the height to 720 for the picture; the width stays the one the page was opened with.
    window->resize(c.width, 720);
    // Pending layout work and running animations have to end before the grab, or the picture and
    // the contrast check could catch a half-drawn state.
    testsupport::runQueuedWork();
    testsupport::finishAnimations(*window);

    // For example "projects-kanban-1280-pt_BR-dark". Width, language and theme together keep the
    // twelve cases from overwriting each other's pictures.
    const QString name = u"projects-kanban-%1-%2-%3"_s.arg(c.width)
                             .arg(QString::fromLatin1(c.language))
                             .arg(c.dark ? u"dark"_s : u"light"_s);
    const QImage image = window->grab().toImage();
    // The picture is saved before the texts are checked, so a case that fails on contrast still
    // leaves its image to look at.
    ASSERT_TRUE(image.save(testsupport::renderFolder() + u'/' + name + u".png"_s));
    const QStringList unreadable = testsupport::unreadableTexts(window.get());
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, ProjectsKanbanRender,
    testing::Values(RenderCase { 1280, false, "en" }, RenderCase { 1280, true, "en" },
        RenderCase { 1280, false, "pt_BR" }, RenderCase { 1280, true, "pt_BR" },
        RenderCase { 1280, false, "es" }, RenderCase { 1280, true, "es" },
        RenderCase { 500, false, "en" }, RenderCase { 500, true, "en" },
        RenderCase { 500, false, "pt_BR" }, RenderCase { 500, true, "pt_BR" },
        RenderCase { 500, false, "es" }, RenderCase { 500, true, "es" }),
    [](const auto &info) {
        // Gives names such as "1280_pt_BR_dark". GoogleTest accepts just letters, digits and
        // underscores here and wants each name to be unique, so a language written "pt-BR" would
        // not do.
        return std::to_string(info.param.width) + "_" + info.param.language + "_"
            + (info.param.dark ? "dark" : "light");
    });

} // namespace projectskanbanscreenrendertest
