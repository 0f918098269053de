// Renders the workspace host's tab strip in both themes and the three languages into
// build/ui-renders/workspace-tabs-*.png, for people to look at.

#include "workspace_host_fixture.h"

#include "core/theme/app_theme.h"
#include "presentation/common/shell/workspace_tab_chip.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace workspacetabstriprendertest {

struct RenderCase {
    const char *name;
    bool dark;
    QLocale locale;
};

class WorkspaceTabStripRender : public workspacehostfixture::HostTest,
                                public testing::WithParamInterface<RenderCase> {
protected:
    // gtest sets the parameter before it builds the fixture, so GetParam() can already be read
    // here to pick the host's language. The theme is applied before the test body calls
    // showHost().
    WorkspaceTabStripRender()
        : HostTest(GetParam().locale)
    {
        testsupport::applyAppTheme(GetParam().dark);
    }
    // The theme is shared by the whole process, so the light one is put back. Otherwise a dark
    // case would leak into the tests that run after it.
    ~WorkspaceTabStripRender() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(WorkspaceTabStripRender, TabsWithALongNameAndTheActiveOne)
{
    showHost();
    open(u"/quotes"_s);
    open(u"/calendar"_s);
    open(u"/clients"_s);
    notifier()->rename(2, u"Ana Beatriz Albuquerque Cavalcanti e Souza — kitchen and laundry"_s);
    notifier()->activate(2);
    container.settle();
    QWidget *strip = host->findChild<QWidget *>(u"workspaceTabStrip"_s);
    // Animations are run to their end first, so that the picture shows the resting look and not
    // some moment in between.
    testsupport::finishAnimations(*strip);
    const QImage image = strip->grab().toImage();
    EXPECT_TRUE(image.save(testsupport::renderFolder()
        + u"/workspace-tabs-strip-%1.png"_s.arg(QString::fromLatin1(GetParam().name))));
    for (const char *name :
        { "workspaceMainChip", "workspaceTabChip0", "workspaceTabChip1", "workspaceTabChip2" }) {
        auto *chip = host->findChild<WorkspaceTabChip *>(QString::fromLatin1(name));
        ASSERT_NE(chip, nullptr) << name;
        // The limit adds up to 269 pixels. It is an upper bound and not an exact width, since the
        // text differs by language and only the long name should come near it.
        EXPECT_LE(chip->width(), 10 + 15 + 6 + 180 + 10 + 2 * 24) << name;
    }

    // The new-tab menu, with the open sections checked.
    QImage menuImage;
    // Armed before the click, because the menu has to be grabbed while the click below is still
    // being handled. If no popup is up by then, menuImage stays null and its save fails too.
    QTimer::singleShot(200, [&menuImage] {
        QWidget *menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        menuImage = menu->grab().toImage();
        menu->close();
    });
    QTest::mouseClick(host->findChild<QWidget *>(u"workspaceNewTab"_s), Qt::LeftButton);
    EXPECT_TRUE(menuImage.save(testsupport::renderFolder()
        + u"/workspace-tabs-menu-%1.png"_s.arg(QString::fromLatin1(GetParam().name))));
}

INSTANTIATE_TEST_SUITE_P(ThemesAndLanguages, WorkspaceTabStripRender,
    testing::Values(RenderCase { "light-en", false, QLocale(QLocale::English) },
        RenderCase { "dark-en", true, QLocale(QLocale::English) },
        RenderCase { "light-pt_BR", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "dark-pt_BR", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", false, QLocale(QLocale::Spanish) },
        RenderCase { "dark-es", true, QLocale(QLocale::Spanish) }),
    [](const auto &info) {
        // gtest accepts only letters, digits and underscores in a case name, so "light-pt_BR"
        // becomes "light_pt_BR" here. The picture's file name keeps the dash.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace workspacetabstriprendertest
