// Renders the workspace frame in both themes and the three languages into
// build/ui-renders/shell-*.png, for people to look at.

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "presentation/features/dashboard/navigation/dashboard_sidebar.h"
#include "presentation/features/dashboard/providers/sidebar_counters_provider.h"

#include "shell_fixture.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "ui/theme_controller.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dashboardshellrendertest {

// The name is used twice, as the suffix of the test's name and as the last part of the image
// files, so it has to be unique in the table and hold only letters, digits and underscores.
struct RenderCase {
    const char *name;
    bool dark;
    const char *locale;
};

class ShellRender : public dashboardtest::ShellFixture,
                    public testing::WithParamInterface<RenderCase> {
protected:
    // Theme, locale, unread count and server reply are all in place before a test body calls
    // open(), so the shell is built with them from the start. The user is a manager who is refused
    // invoices.view, which puts an entry without access among the permitted ones.
    ShellRender()
    {
        locale = QLocale(QString::fromLatin1(GetParam().locale));
        testsupport::applyAppTheme(GetParam().dark);
        container.set(dashboardtest::shellUnread, qint64(7));
        server.script("GET", u"/api/v1/facilities"_s,
            testsupport::ScriptedReply::json(200,
                { { "success", true },
                    { "data",
                        { { { "id", "f1" }, { "company_id", "c1" }, { "name", "Main St" },
                              { "is_active", true } },
                            { { "id", "f2" }, { "company_id", "c1" }, { "name", "Harbour" },
                                { "is_active", true } } } } }));
        signIn(dashboardtest::companyUser(
            { { u"invoices.view"_s, false }, { u"crm.view_quotes"_s, true },
                { u"crm.view_clients"_s, true }, { u"calendar.view"_s, true },
                { u"projects.view"_s, true }, { u"messages.view"_s, true } },
            u"manager"_s));
    }
    // The theme belongs to the whole process, not to the fixture, so a dark case would otherwise
    // carry over into whichever test runs next.
    ~ShellRender() override { ui::applyTheme(ui::Theme::light()); }

    // A plain widget fills its background from the palette only when autoFillBackground is on. The
    // colour is read from the current theme, so this has to run after the constructor has applied
    // it.
    void paintGround()
    {
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window->setPalette(palette);
    }
    // Waits first for a request to reach the server and then for the counters to stop loading.
    // Neither result is checked: after at most 2 s each, the picture is taken with what is there.
    void settleCounts()
    {
        testsupport::waitUntil([&] { return server.requests().size() >= 1; }, 2s);
        testsupport::waitUntil(
            [&] { return !container.read(sidebarCountersProvider).isLoading(); }, 2s);
        settleMotion();
    }
    // Queued work runs first because it can start animations, which the second call then brings to
    // their end.
    void settleMotion()
    {
        testsupport::runQueuedWork();
        testsupport::finishAnimations(*window);
    }
    // With "1280" in the light_en case the file is shell-1280-light_en.png. A failed save is
    // reported but does not stop the test, so the later pictures are still made.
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
    settleMotion();
    save(u"1280-collapsed"_s);
}

TEST_P(ShellRender, WideWindowWithTwoTabs)
{
    open(u"/dashboard"_s, 1280, 720);
    paintGround();
    const QList<WorkspaceTabSpec> catalog = workspaceTabCatalog(container, window);
    for (const QString &route : { u"/clients"_s, u"/quotes"_s }) {
        const auto spec = specForRoute(AppLocalizations::of(window), catalog, route);
        // The spec is dereferenced on the next line, so a route without one has to end the test
        // here.
        ASSERT_TRUE(spec.has_value());
        container.notifier(workspaceTabsProvider)->open(*spec);
    }
    container.settle();
    settleCounts();
    save(u"1280-tabs"_s);
}

TEST_P(ShellRender, NarrowWindowWithDrawer)
{
    open(u"/clients"_s, 500, 820);
    paintGround();
    settleCounts();
    save(u"500"_s);
    scaffold()->openDrawer();
    settleMotion();
    save(u"500-drawer"_s);
}

// Six cases run through three tests that save two, one and two pictures, which makes 30 files in a
// full run.
INSTANTIATE_TEST_SUITE_P(Table, ShellRender,
    testing::Values(RenderCase { "light_en", false, "en" }, RenderCase { "dark_en", true, "en" },
        RenderCase { "light_pt_BR", false, "pt_BR" }, RenderCase { "dark_pt_BR", true, "pt_BR" },
        RenderCase { "light_es", false, "es" }, RenderCase { "dark_es", true, "es" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace dashboardshellrendertest
