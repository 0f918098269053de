/*
 * Builds a strip of two checklist categories and checks each chip's text, colour, tooltip and
 * stage dot, once in the light theme and once in the dark. Settings, items and the project's stage
 * go in together, and the chips are then found by object names made from the category keys. The
 * dot is checked twice, as an area reported by the chip and as a pixel in its grabbed image. The
 * theme is global, so the fixture sets it before each run and restores it after.
 */
#include "presentation/common/checklist/checklist_category_chip.h"
#include "presentation/common/checklist/checklist_category_strip.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "l10n/app_localizations.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace checklistcategorystriptest {

// Makes an item with just the three fields that the strip's counts depend on here.
CustomChecklistItem item(const QString &category, bool completed, bool ignored = false)
{
    CustomChecklistItem made;
    made.category = category;
    made.completed = completed;
    made.ignored = ignored;
    return made;
}

// Each category's chip: its count leaves out the ignored items, the chosen one takes the
// category's colour, and only the project's current stage carries a dot in that colour.
class ChecklistCategoryStrip : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { ui::applyTheme(GetParam() ? ui::Theme::dark() : ui::Theme::light()); }
    // GoogleTest runs this even when an ASSERT ends the test body early, so a dark theme does not
    // leak into later tests.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(ChecklistCategoryStrip, CountsChosenColourAndTheCurrentStageDot)
{
    JobWorkflowSettings settings;
    // Only the template category has a colour of its own, and only its stage matches the project's
    // stage-1; installation is tied to another stage.
    settings.checklistCategoryColors.insert(u"template"_s, u"#2E7D32"_s);
    settings.checklistCategoryStages.insert(u"template"_s, u"stage-1"_s);
    settings.checklistCategoryStages.insert(u"installation"_s, u"stage-2"_s);
    std::unique_ptr<QWidget> strip(checklistCategoryStrip(
        { .categories = { u"template"_s, u"installation"_s },
            .selected = u"template"_s,
            .items = { item(u"template"_s, true), item(u"template"_s, false),
                item(u"template"_s, false, true), item(u"installation"_s, false) },
            .settings = settings,
            .projectStageId = u"stage-1"_s,
            .onSelect = [](const QString &) {} },
        AppLocalizations(u"en"_s)));
    // The chips need a size and a layout before their dot areas and grabbed pixels mean anything.
    strip->resize(600, 40);
    strip->show();
    auto *measure = strip->findChild<ChecklistCategoryChip *>(u"checklistCategory_template"_s);
    auto *install = strip->findChild<ChecklistCategoryChip *>(u"checklistCategory_installation"_s);
    ASSERT_NE(measure, nullptr);
    ASSERT_NE(install, nullptr);

    // Template has three items: one done, one open and one ignored. The ignored one leaves the
    // total too, giving 1/2 and not 1/3.
    EXPECT_EQ(measure->text(), u"Measure  1/2"_s);
    EXPECT_EQ(install->text(), u"Installation  0/1"_s);
    // The expected colour goes through readableAccent as well, so it follows the theme in use
    // rather than being the raw setting.
    const QColor green = readableAccent(QColor(0x2E, 0x7D, 0x32));
    EXPECT_EQ(measure->labelColor(), green);
    EXPECT_EQ(install->labelColor(), ui::theme().colors.onSurfaceVariant);
    EXPECT_EQ(measure->toolTip(), u"Current Stage"_s);
    EXPECT_TRUE(install->dotArea().isEmpty());
    ASSERT_FALSE(measure->dotArea().isEmpty());
    const QImage painted = measure->grab().toImage();
    // The dot's area is in widget coordinates while the grabbed image is in device pixels. At a
    // ratio of 2, a centre at (8, 10) is the pixel (16, 20).
    const QPointF dot = measure->dotArea().center() * measure->devicePixelRatioF();
    const QColor shown = painted.pixelColor(dot.toPoint());
    // The painted pixel keeps 8 bits a channel.
    EXPECT_LE(std::abs(shown.red() - green.red()), 1);
    EXPECT_LE(std::abs(shown.green() - green.green()), 1);
    EXPECT_LE(std::abs(shown.blue() - green.blue()), 1);
}

// Gives each run a readable suffix, "light" for false and "dark" for true.
INSTANTIATE_TEST_SUITE_P(Themes, ChecklistCategoryStrip, testing::Values(false, true),
    [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace checklistcategorystriptest
