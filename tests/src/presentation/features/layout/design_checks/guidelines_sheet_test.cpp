/*
 * Exercises the design checks line of the layout editor and the sheet it opens. The first test
 * sorts plain findings with no editor. The others draw a wall, place boxes through the editor's
 * state, click the count and follow a finding back to its box. The sheet appears and goes away
 * asynchronously, so those steps wait for its first row, layout-check-0, instead of looking once.
 */
#include "../editor/layout_editor_fixture.h"

#include "core/theme/tv_colors.h"
#include "presentation/features/layout/design_checks/guidelines_sheet.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QDir>
#include <QLabel>

using namespace Qt::StringLiterals;
using layout::GuidelineCode;
using layout::GuidelineFinding;
using testsupport::waitUntil;

namespace guidelinessheettest {

// The ids a to d stand for the input order. Walkway (b) and cornerClash (d) are the warnings here,
// so a, b, c, d must come out as b, d, a, c: a sort that is not stable could swap b with d or a
// with c.
TEST(GuidelinesSheetOrder, PutsWarningsFirstAndKeepsTheChecksOrderWithinEach)
{
    const QList<GuidelineFinding> findings {
        { .code = GuidelineCode::sinkLanding, .ids = { u"a"_s } },
        { .code = GuidelineCode::walkway, .ids = { u"b"_s } },
        { .code = GuidelineCode::triangleLeg, .ids = { u"c"_s } },
        { .code = GuidelineCode::cornerClash, .ids = { u"d"_s } },
    };
    QStringList shown;
    for (const GuidelineFinding &finding : GuidelinesSheet::ordered(findings))
        shown.append(finding.ids.first());
    EXPECT_EQ(shown, (QStringList { u"b"_s, u"d"_s, u"a"_s, u"c"_s }));
}

/// The editor of a project with one 12 ft wall, opened through the routes.
class GuidelinesLineTest : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the editor is opened on the project it provides.
        LayoutEditorTest::SetUp();
        screen = openEditor(projectId);
        ASSERT_TRUE(screen);
        // No id means a new wall. The tests place boxes and read areaId() straight after, so they
        // rely on this wall being the selected area.
        screen->state().editWall(std::nullopt, 144);
    }

    // Looked up on each call and null when the button does not exist, so a test asserts it once
    // before using it.
    ui::Button *count() const { return screen->findChild<ui::Button *>(u"layoutChecksCount"_s); }

    LayoutEditorScreen *screen = nullptr;
};

TEST_F(GuidelinesLineTest, ShowsNothingWithoutBoxesThenOpensTheFindingsAndGoesToOne)
{
    LayoutEditorState &state = screen->state();
    QWidget *line = screen->findChild<QWidget *>(u"layout-design-checks"_s);
    ASSERT_TRUE(line && count());
    EXPECT_TRUE(line->isHidden()) << "walls without boxes are not checked";

    // Kept to compare with the area selected after the click on the finding.
    const QString wall = *state.areaId();
    state.place(item(state, u"SB36"_s));
    state.place(item(state, u"B12"_s));
    ASSERT_FALSE(line->isHidden());
    EXPECT_TRUE(count()->text().startsWith(u"Design checks: "_s)) << count()->text().toStdString();
    EXPECT_NE(count()->text(), u"Design checks: 0"_s) << "a sink with 12 in beside it is short";
    const TvColors &colors = TvColors::of(ui::theme());
    // Either colour will do, because the test does not fix how severe the worst finding is.
    EXPECT_TRUE(count()->contentColor() == colors[u"warning"]
        || count()->contentColor() == colors[u"danger"]);

    // With no area selected, the wall being selected again later can only come from clicking the
    // finding.
    state.selectArea(std::nullopt);
    QTest::mouseClick(count(), Qt::LeftButton);
    QWidget *first = nullptr;
    // The row is searched from the top-level window, since the sheet need not be a child of the
    // editor screen.
    ASSERT_TRUE(waitUntil([&] {
        first = screen->window()->findChild<QWidget *>(u"layout-check-0"_s);
        return first && first->isVisible();
    }));
    QLabel *title = first->findChild<QLabel *>(u"layoutCheckTitle"_s);
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->text().isEmpty());
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.areaId().has_value(); }));
    EXPECT_EQ(state.areaId(), wall);
    EXPECT_TRUE(state.selectedId().has_value());
}

TEST_F(GuidelinesLineTest, TheSheetReadsInLightAndDark)
{
    LayoutEditorState &state = screen->state();
    state.place(item(state, u"SB36"_s));
    state.place(item(state, u"B12"_s));
    for (const bool dark : { false, true }) {
        // The theme is set before the sheet opens, so each pass builds the sheet in the theme it
        // checks.
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        QTest::mouseClick(count(), Qt::LeftButton);
        QWidget *first = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            first = screen->window()->findChild<QWidget *>(u"layout-check-0"_s);
            return first && first->isVisible();
        }));
        QWidget *sheet = first->window();
        // Pending layout work has to finish before the grab, or the picture and the contrast check
        // could see half-placed texts.
        testsupport::settleLayouts();
        const QString name
            = dark ? u"layout-design-checks-dark.png"_s : u"layout-design-checks-light.png"_s;
        sheet->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(name));
        const QStringList unreadable = testsupport::unreadableTexts(sheet);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        QTest::mouseClick(first, Qt::LeftButton);
        // Clicking a finding closes the sheet. Without waiting for the row to go, the next pass
        // could find the old one, still in the former theme.
        ASSERT_TRUE(waitUntil(
            [&] { return !screen->window()->findChild<QWidget *>(u"layout-check-0"_s); }));
    }
    // The theme is shared by the whole program, so it goes back to light for the tests that
    // follow.
    ui::applyTheme(ui::Theme::light());
}

} // namespace guidelinessheettest
