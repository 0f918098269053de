// Renders the workspace frame in both themes and the three languages into
// build/ui-renders/shell-*.png, for people to look at.

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "presentation/features/dashboard/widgets/dashboard_sidebar.h"

#include "shell_fixture.h"

#include "support/render_folder.h"

#include "ui/theme_controller.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dashboardshellrendertest {

struct RenderCase {
    const char *name;
    bool dark;
    const char *locale;
};

class ShellRender : public dashboardtest::ShellFixture,
                    public testing::WithParamInterface<RenderCase> {
protected:
    ShellRender()
    {
        locale = QLocale(QString::fromLatin1(GetParam().locale));
        ui::applyTheme(GetParam().dark ? AppTheme::darkTheme(std::nullopt, 1.0, 1.0)
                                       : AppTheme::lightTheme(std::nullopt, 1.0, 1.0));
        container.set(dashboardtest::shellUnread, qint64(7));
        signIn(dashboardtest::companyUser(
            { { u"invoices.view"_s, false }, { u"crm.view_quotes"_s, true },
                { u"crm.view_clients"_s, true }, { u"calendar.view"_s, true },
                { u"projects.view"_s, true }, { u"messages.view"_s, true } },
            u"manager"_s));
    }
    ~ShellRender() override { ui::applyTheme(ui::Theme::light()); }

    void paintGround()
    {
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window->setPalette(palette);
    }
    void settleCounts()
    {
        testsupport::waitUntil([&] { return server.requests().size() >= 1; }, 2s);
        QTest::qWait(300);
    }
    void save(const QString &what)
    {
        const QString file = testsupport::renderFolder()
            + u"/shell-%1-%2.png"_s.arg(what, QString::fromLatin1(GetParam().name));
        EXPECT_TRUE(window->grab().toImage().save(file)) << file.toStdString();
    }
};

TEST_P(ShellRender, WideWindowWithSidebar)
{
    open(u"/reminders"_s, 1280, 720);
    paintGround();
    settleCounts();
    save(u"1280"_s);
    find<DashboardSidebar>(u"dashboardSidebar"_s)->toggle();
    QTest::qWait(400);
    save(u"1280-collapsed"_s);
}

TEST_P(ShellRender, NarrowWindowWithDrawer)
{
    open(u"/clients"_s, 500, 820);
    paintGround();
    settleCounts();
    save(u"500"_s);
    scaffold()->openDrawer();
    QTest::qWait(200);
    save(u"500-drawer"_s);
}

INSTANTIATE_TEST_SUITE_P(Table, ShellRender,
    testing::Values(RenderCase { "light_en", false, "en" }, RenderCase { "dark_en", true, "en" },
        RenderCase { "light_pt_BR", false, "pt_BR" }, RenderCase { "dark_pt_BR", true, "pt_BR" },
        RenderCase { "light_es", false, "es" }, RenderCase { "dark_es", true, "es" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace dashboardshellrendertest
