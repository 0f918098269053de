// Renders the whole dashboard, with every card the application builds (the tasks card and the
// pipeline included), in the three languages, wide, middling, narrow and in edit mode, light and
// dark, and checks that every text and icon on it can be read and that the page fits its window:
// build/ui-renders/dashboard-whole-*.png.

#include "core/network/api_client.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/tasks/my_tasks_card.h"
#include "presentation/features/dashboard/kpi/dashboard_kpi_cards.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/wider_than_window.h"
#include "support/windows_shown.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace dashboardrendertest {

using authtest::Json;

// The owner of a company with a project, a sent quote and a task due tomorrow.
class DashboardRender : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        iconsJudged = true;
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const auto api = container.read(apiClientProvider);
        const Json project = testsupport::awaitTask(
            api->post(u"/projects"_s, Json { { "title", "Walnut kitchen" } }))
                                 .data["data"];
        testsupport::awaitTask(api->post(u"/quotes"_s,
            Json { { "project_id", project["id"] }, { "status", "sent" }, { "total", 1234.5 } }));
        const QString ana = container.read(authProvider).user->id;
        testsupport::awaitTask(api->post(u"/tasks"_s,
            Json { { "title", "Measure the wall" }, { "assigned_to", ana.toStdString() },
                { "due_date",
                    QDate::currentDate().addDays(1).toString(Qt::ISODate).toStdString() } }));
    }

    // The sidebar stands open, as a new user meets it, unless asked folded.
    void openDashboard(QSize size, const QLocale &locale, bool sidebarFolded = false)
    {
        delete window;
        window = nullptr;
        appRouter.reset();
        preferences().setBool(dashboardprefs::kSidebarCollapsedKey, sidebarFolded);
        open(u"/dashboard"_s, locale, size);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            const auto *kpi = window->findChild<DashboardKpiCards *>();
            return kpi && kpi->shownValue(KpiFigure::activeProjects) == u"1"_s;
        }));
        // Every card has its list before the picture is taken.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            const auto loaders = window->findChildren<QWidget *>(u"dashboardLoadingBody"_s);
            return window->findChild<MyTasksCard *>() != nullptr
                && std::none_of(loaders.begin(), loaders.end(),
                    [](const QWidget *loader) { return loader->isVisible(); });
        }));
        ASSERT_TRUE(testsupport::finishAnimations(*window));
    }
};

TEST_F(DashboardRender, EveryCardReadsInEachLanguageWideNarrowAndInEditMode)
{
    const QList<QLocale> locales { QLocale(QLocale::English),
        QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) };
    for (const QLocale &locale : locales) {
        for (const QSize size : { QSize(1280, 720), QSize(800, 900), QSize(500, 1100) }) {
            ASSERT_NO_FATAL_FAILURE(openDashboard(size, locale));
            const QString name
                = u"dashboard-whole-"_s + locale.name() + u'-' + QString::number(size.width());
            testsupport::settleLayouts();
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << name.toStdString();
            render(name);
        }
    }
    // Edit mode lasts while the application runs, so it is still on in each new window.
    clickWhenEnabled("dashboardEditLayout");
    for (const QLocale &locale : locales) {
        const testsupport::WindowsShown windows;
        ASSERT_NO_FATAL_FAILURE(openDashboard(QSize(1280, 720), locale, true));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return find<QWidget>("dashboardEditBar")->isVisible(); }));
        // The edit bar, on from the start, shows in the page and not as a window of its own.
        EXPECT_EQ(windows.names(), QStringList { u"QWidget"_s }) << locale.name().toStdString();
        testsupport::settleLayouts();
        render(u"dashboard-whole-edit-"_s + locale.name());
    }
}

} // namespace dashboardrendertest
