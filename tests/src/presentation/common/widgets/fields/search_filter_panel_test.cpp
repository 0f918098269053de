/*
 * Checks that the filter panel's icons stay readable when the theme changes while the panel is on
 * screen. The test applies one theme, builds and shows the panel, switches to the other theme and
 * looks for icons that do not stand out from the background. It runs once in each direction, dark
 * to light and light to dark.
 */
#include "presentation/common/widgets/fields/search_filter_panel.h"

#include "core/theme/tv_colors.h"

#include "ui/buttons/chip.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/text_contrast.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace searchfilterpaneltest {

class SearchFilterPanelTheme : public testing::TestWithParam<bool> {
protected:
    // The theme is shared by the whole process, so it is put back to light for the tests that run
    // afterwards.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

// A panel made in one theme and shown after a switch to the other draws its search and group
// icons, and its active-filters toggle, in the theme in force.
TEST_P(SearchFilterPanelTheme, ItsIconsFollowASwitchOfTheme)
{
    const bool madeDark = GetParam();
    testsupport::applyAppTheme(madeDark);
    const AppLocalizations l10n(u"pt"_s, u"BR"_s);
    QWidget window;
    window.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new SearchFilterPanel(l10n,
        { .hintText = u"Pesquisar"_s,
            .filters = { SearchFilterPanel::groupIcon(u"schedule"_s),
                SearchFilterPanel::filterChip(u"Hoje"_s, true),
                SearchFilterPanel::groupIcon(u"person"_s),
                SearchFilterPanel::filterChip(u"Ana Souza"_s, false) },
            .hasActiveFilters = true }));
    layout->addStretch();
    window.resize(900, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    testsupport::applyAppTheme(!madeDark);
    // The window's background was not set by the theme helper here, so the new ground colour is
    // applied by hand; the icons have to be judged against the background that belongs to the
    // theme in force.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
    window.setPalette(palette);
    // Lets pending style and paint events run before the icons are examined.
    QApplication::processEvents();
    const QStringList unreadable = testsupport::unreadableIcons(&window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, SearchFilterPanelTheme, testing::Values(false, true),
    [](const auto &info) { return info.param ? "MadeDark" : "MadeLight"; });

} // namespace searchfilterpaneltest
