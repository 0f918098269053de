/*
 * Opens the projects kanban page inside a real router and window for tests that work it as a user
 * would. A test first sets the company, stages and projects it needs, then calls open(), which
 * builds the window and waits for the page's body. After that it can press keys and read the
 * router's location. The container is shared by the page and the test, and the page has to be gone
 * before the container is.
 */
#pragma once

#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/features/projects/board/projects_board_views.h"
#include "presentation/features/projects/board/projects_kanban_screen.h"

#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "l10n/localization_scope.h"

#include "../../../../core/providers/scratch_container.h"

#include "router/router.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace projectskanbanscreenfixture {

// The slug must not be empty, as its first character is read for the name: "lead" gives the id
// "lead-id" and the name "Lead".
inline KanbanStage boardStage(const QString &slug, int order)
{
    KanbanStage s;
    s.id = slug + QStringLiteral("-id");
    s.slug = slug;
    s.name = slug.at(0).toUpper() + slug.mid(1);
    s.sortOrder = order;
    return s;
}

inline Project boardProject(const QString &id, const QString &title, const KanbanStage &in,
    ProjectPriority priority = ProjectPriority::Medium, double value = 0)
{
    Project p;
    p.id = id;
    p.code = QStringLiteral("PRJ-") + id;
    p.title = title;
    // The stage is set both as an object and by its id, so code that reads either one finds the
    // same stage.
    p.kanbanStage = in;
    p.kanbanStageId = in.id;
    p.priority = priority;
    p.totalValue = value;
    return p;
}

// Creating and deleting are the two permissions the tests vary; viewing projects and viewing
// prices are granted in both cases.
inline AuthCompany companyWith(bool mayCreate, bool mayDelete = true)
{
    AuthCompany c;
    c.id = QStringLiteral("1");
    c.userRole = QStringLiteral("member");
    c.userPermissions = PermissionMap { { QStringLiteral("projects.view"), true },
        { QStringLiteral("projects.create"), mayCreate },
        { QStringLiteral("projects.delete"), mayDelete },
        { QStringLiteral("pricing.view_prices"), true } };
    return c;
}

using testsupport::whenShown;

/// The projects page inside a router of its own, with the project page and the project form as
/// plain pages above it, over scripted CRM data and scratch preferences.
class ProjectsKanbanScreenTest : public crmstatetest::CrmStateTest {
protected:
    // The defaults go in before a test body starts. A test that needs other permissions calls
    // setCompany() again before open().
    ProjectsKanbanScreenTest()
    {
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
        setCompany(companyWith(true));
    }
    ~ProjectsKanbanScreenTest() override
    {
        // Reloads the page started finish before the container goes.
        testsupport::runQueuedWork();
        // A reload that is still unanswered would otherwise finish while its container is being
        // torn down. The queue is run before the wait to let queued reloads start, and after it to
        // deliver their results.
        testsupport::waitUntil([&] { return !container.read(allProjectsProvider).isLoading(); });
        testsupport::runQueuedWork();
        // The router goes first, while the window that shows its view still exists. Both go before
        // the container in the base class, to which the page holds a reference.
        router.reset();
        window.reset();
    }

    void setCompany(const AuthCompany &company)
    {
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
    }
    void setStages(const QList<KanbanStage> &stages)
    {
        container.overrideWithValue(kanbanStagesListProvider, stages);
    }
    void setProjects(const QList<Project> &projects)
    {
        // One reply is scripted, with the number of projects as its last value. Call this before
        // open(), whose wait ends when the projects are grouped.
        source->script("getProjectsPaginated",
            { crmstatetest::answer(PaginatedProjects { projects, 1, 1, int(projects.size()) }) });
    }

    /// Opens the page in a window `width` wide and waits until its body is built.
    void open(int width = 1280, const QLocale &locale = QLocale(QLocale::English))
    {
        router::RouterOptions options;
        options.initialLocation = QStringLiteral("/projects/kanban");
        // The page builder captures this pointer to the container, which outlives the router that
        // keeps the builder.
        state::Container *scope = &container;
        std::vector<router::Route> routes;
        routes.push_back(page(QStringLiteral("/projects/kanban"),
            [scope](const router::RouteState &) { return new ProjectsKanbanScreen(*scope); }));
        // These pages are empty widgets: a test that leaves the board can check the location
        // without building the real page.
        routes.push_back(page(QStringLiteral("/projects/create"), plainPage()));
        routes.push_back(page(QStringLiteral("/projects/detail/:id"), plainPage()));
        routes.push_back(page(QStringLiteral("/settings/kanban-workflow-designer"), plainPage()));
        routes.push_back(page(QStringLiteral("/projects"), plainPage()));
        routes.push_back(page(QStringLiteral("/projects/job-map"), plainPage()));
        window = std::make_unique<QWidget>();
        localization = new LocalizationScope(window.get(), locale);
        router = std::make_unique<router::Router>(std::move(routes), options);
        attachRouter(*router);
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(router->view());
        window->resize(width, 720);
        window->show();
        // Keyboard focus depends on an active window, so the key presses in press() rely on this
        // step and the wait after it.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The cast gives null when the router shows some other page. The check must come before
        // settled(), which uses the screen.
        screen = qobject_cast<ProjectsKanbanScreen *>(router->currentPage());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(testsupport::waitUntil([&] { return settled(); }));
    }

    /// The body shows what the providers hold.
    [[nodiscard]] bool settled()
    {
        // An error in the stages or the grouping also counts as settled, because no body can be
        // expected then. Otherwise either the board's body exists or the list and table views are
        // visible.
        const auto stages = container.read(kanbanStagesListProvider);
        const auto grouping = container.read(projectsByKanbanStageProvider);
        return !stages.isLoading() && !grouping.isLoading()
            && (stages.hasError() || grouping.hasError() || screen->boardBody()
                || screen->boardViews()->isVisible());
    }

    /// A key press where the keyboard focus is, as a user's would land.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // With nothing focused the key goes to the window itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, key, modifiers);
    }

    [[nodiscard]] QString location() const { return router->state().location(); }

    static router::Route page(const QString &path, router::PageBuilder builder)
    {
        router::Route route;
        route.path = path;
        // The path doubles as the route's name, which keeps the names distinct without a second
        // list.
        route.name = path;
        route.builder = std::move(builder);
        return route;
    }
    static router::PageBuilder plainPage()
    {
        // The widget has no parent here; the router receives it from the builder.
        return [](const router::RouteState &) { return new QWidget; };
    }

    providertest::ScratchPreferences preferences;
    // Empty until open() has run, so location() and press() must not be called earlier.
    std::unique_ptr<QWidget> window;
    std::unique_ptr<router::Router> router;
    LocalizationScope *localization = nullptr;
    ProjectsKanbanScreen *screen = nullptr;
};

} // namespace projectskanbanscreenfixture
