// Drives the project list screen, and renders it and the job map in the application's themes and
// languages for people to look at: build/ui-renders/projects-list-*.png, job-map-*.png.

#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"
#include "presentation/features/projects/board/paginated_projects_notifier.h"
#include "presentation/features/projects/board/projects_list_screen.h"
#include "presentation/features/projects/job_map/job_map_screen.h"

#include "core/theme/app_theme.h"
#include "l10n/localization_scope.h"

#include "ui/progress/pull_to_refresh.h"
#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/wait.h"
#include "support/windows_shown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projectslistscreentest {

using crmstatetest::answer;
using crmstatetest::CrmStateTest;

// Builds a project whose code and place on the map follow from its id: id 2 gives PRJ-2 at
// latitude 38.74 and longitude -9.16. The client and the city are the same for every tile, so
// tests tell projects apart by id, title or stage.
Project tile(const QString &id, const QString &title, ProjectStage stage, double total = 0)
{
    Project p;
    p.id = id;
    p.code = u"PRJ-"_s + id;
    p.customTitle = title;
    p.stage = stage;
    p.totalValue = total;
    Client client;
    client.name = u"Ana Ribeiro"_s;
    p.client = client;
    p.city = u"Lisboa"_s;
    // Each id moves the project a hundredth of a degree north and west, which keeps jobs apart on
    // the map. The id has to be a number: other text converts to 0 and lands on 38.72, -9.14.
    p.latitude = 38.72 + id.toInt() * 0.01;
    p.longitude = -9.14 - id.toInt() * 0.01;
    return p;
}

// Wraps the projects as the first page of one, so no later page is there to ask for. The last
// count stays 0 however long the list is; a test that needs more pages fills PaginatedProjects
// itself.
PaginatedProjects page(QList<Project> projects)
{
    return PaginatedProjects { std::move(projects), 1, 1, 0 };
}

// The stages matter to the tests: Production stands for an open project and Lost for a closed one
// in the trash test. open() waits for the tile of id 2, so that project has to stay in the list.
const QList<Project> kProjects { tile(u"1"_s, u"Kitchen island"_s, ProjectStage::Lead, 12000),
    tile(u"2"_s, u"Pantry shelves"_s, ProjectStage::Production, 4300),
    tile(u"3"_s, u"Old wardrobe"_s, ProjectStage::Lost) };

AuthCompany owner()
{
    AuthCompany c;
    c.id = u"1"_s;
    c.userRole = u"owner"_s;
    return c;
}

// Holds one window with the list screen in it. The scripted source and the provider container are
// inherited, so they outlive the window and the screen, which C++ destroys first.
class ProjectsListScreenTest : public CrmStateTest {
protected:
    // The answers and the company are put in place before the screen is constructed, so whatever
    // it reads while it is built finds them. A failed wait ends only this method, so a test that
    // must stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
    void open(const AuthCompany &company = owner(),
        QList<crmstatetest::Step> pages = { answer(page(kProjects)) })
    {
        source->script("getProjectsPaginated", std::move(pages));
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
        window.resize(1000, 640);
        screen = new ProjectsListScreen(container, std::nullopt, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
        window.show();
        // Tiles come after the first answer, so a test starts from a filled list. Any pages passed
        // in need a project with id 2, or this wait runs out.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return screen->findChild<QWidget *>(u"projectTile_2"_s) != nullptr; }));
    }

    /// The texts of the menu that opens from `open`, which is then closed.
    QStringList menuTexts(const std::function<void()> &openMenu)
    {
        QStringList texts;
        // The timer is started before the menu is opened, because opening is expected to run its
        // own event loop until the menu closes. The timer fires inside that loop, and `texts` is
        // still alive for it to fill.
        QTimer::singleShot(150, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions())
                    if (!action->isSeparator())
                        texts.append(action->text());
                // Closing the menu ends its event loop, which lets openMenu() return to the line
                // below.
                menu->close();
            }
        });
        openMenu();
        return texts;
    }

    // Declared before the scope, which is given its address; members are destroyed in reverse, so
    // the scope goes first.
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    // Owned by the window as its child, so it is not deleted here. Null until open() has run.
    ProjectsListScreen *screen = nullptr;
};

TEST_F(ProjectsListScreenTest, TypingWaitsForAPauseAndClearingAsksAtOnce)
{
    open();
    // Drops the request made on opening, so the counts below cover only what the test causes.
    source->calls.clear();
    QLineEdit *input = screen->searchField()->lineEdit();
    input->setFocus();
    // Each letter is followed by 150 ms without a request. Three letters take about 450 ms in all,
    // so the wait has to begin again with each key for the list to stay unasked.
    for (const QChar letter : u"kit"_s) {
        QTest::keyClick(input, letter.toLatin1());
        testsupport::holdsFor(
            [&] { return source->calls.isEmpty(); }, std::chrono::milliseconds(150));
    }
    EXPECT_TRUE(source->calls.isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->calls.isEmpty(); }));
    // One request for the whole word, not one for each letter. The recorded text is the method,
    // the page number and then the search.
    EXPECT_EQ(source->calls, QStringList { u"getProjectsPaginated 1 kit"_s });
    screen->searchField()->setText(QString());
    // No wait comes before this check: the request has to be made inside setText(). The same holds
    // for the status chosen below, which brings the count from 2 to 3.
    EXPECT_EQ(source->calls.size(), 2);
    EXPECT_EQ(source->calls.last(), u"getProjectsPaginated 1 "_s);
    screen->chooseStatus(u"draft"_s);
    EXPECT_EQ(source->calls.size(), 3);
}

/// Turns the wheel over the grid's list by `notches` (positive: upwards).
void turnWheel(QWidget *viewport, int notches)
{
    const QPointF at(viewport->width() / 2.0, 20);
    // Qt counts 120 units for one notch of a common wheel, so one notch upwards is (0, 120). The
    // pixel delta is left empty, as it is for a plain mouse wheel.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers at once, so the viewport has handled the notch when this returns and
    // two calls in a row leave no pause between them.
    QApplication::sendEvent(viewport, &wheel);
}

TEST_F(ProjectsListScreenTest, PullingTheListDownPastItsTopRefreshes)
{
    open();
    auto *grid = screen->findChild<QScrollArea *>();
    ASSERT_NE(grid, nullptr);
    source->calls.clear();
    turnWheel(grid->viewport(), 1);
    // Waits 100 ms longer than the pause the widget allows between notches, so the single notch is
    // judged alone and not joined to the two that follow.
    testsupport::holdsFor([&] { return source->calls.isEmpty(); },
        std::chrono::milliseconds(ui::PullToRefresh::kWheelPauseMs + 100));
    EXPECT_TRUE(source->calls.isEmpty()) << "one notch is not pull enough";
    // Two notches without a pause make one pull, which is long enough to ask for the first page
    // again.
    turnWheel(grid->viewport(), 1);
    turnWheel(grid->viewport(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->calls.isEmpty(); }));
    EXPECT_EQ(source->calls, QStringList { u"getProjectsPaginated 1 "_s });
}

TEST_F(ProjectsListScreenTest, TheRelatedSettingsMenuListsTheProjectsSettings)
{
    open();
    auto *button = screen->findChild<RelatedSettingsMenuButton *>();
    ASSERT_NE(button, nullptr);
    auto *icon = button->findChild<QWidget *>(u"relatedSettingsButton"_s);
    const QStringList texts = menuTexts([&] { QTest::mouseClick(icon, Qt::LeftButton); });
    // Comparing whole lists fixes the order of the entries as well as their presence; separators
    // were left out by menuTexts().
    EXPECT_EQ(texts,
        (QStringList { u"Workflow Designer"_s, u"Activity Types"_s, u"Install Sign-Off Templates"_s,
            u"Departments"_s, u"Facilities"_s, u"Document Numbering"_s, u"All settings"_s }));
}

TEST_F(ProjectsListScreenTest, AMemberWhoMayNotEditTheCompanyHasNoRelatedSettings)
{
    AuthCompany member = owner();
    member.userRole = u"member"_s;
    open(member);
    auto *button = screen->findChild<RelatedSettingsMenuButton *>();
    // The button is still in the screen for a member. It has nothing to offer and hides itself, so
    // the test looks for an empty offer and then for the hiding, which may come a little later.
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->offered().isEmpty());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !button->isVisible(); }));
}

TEST_F(ProjectsListScreenTest, OnlyAClosedProjectOffersTheMoveToTrash)
{
    open();
    // Returns the click instead of making it, because menuTexts() has to start its timer before
    // the menu opens. The name is captured by value, since the returned function is run after this
    // call has ended.
    const auto secondaryClick = [&](const QString &name) {
        return [this, name] {
            QTest::mouseClick(
                screen->findChild<QWidget *>(name), Qt::RightButton, {}, QPoint(20, 20));
        };
    };
    // Project 2 is in Production, so it gets no trash entry; project 3 is Lost and does.
    EXPECT_EQ(
        menuTexts(secondaryClick(u"projectTile_2"_s)), (QStringList { u"Open"_s, u"Edit"_s }));
    EXPECT_EQ(menuTexts(secondaryClick(u"projectTile_3"_s)),
        (QStringList { u"Open"_s, u"Edit"_s, u"Move to Trash"_s }));
}

TEST_F(ProjectsListScreenTest, ALaterPageThatFailsShowsWhyUnderTheTilesAndRetryLoadsIt)
{
    QList<Project> first;
    QList<Project> second;
    // Ids 1 to 20 make the first page and 21 to 24 the second, so the total of 24 in the answers
    // matches what is finally loaded.
    for (int i = 1; i <= 24; ++i)
        (i <= 20 ? first : second)
            .append(tile(QString::number(i), u"Job %1"_s.arg(i), ProjectStage::Lead));
    // Created before the screen, so that it also notes windows shown while the screen is being
    // built.
    const testsupport::WindowsShown windows;
    // The answers are used in order: the first page on opening, the failure when the end of the
    // list is reached, and the second page on retry.
    ASSERT_NO_FATAL_FAILURE(open(owner(),
        { answer(PaginatedProjects { first, 1, 2, 24 }),
            crmstatetest::failure(u"The server is busy"_s),
            answer(PaginatedProjects { second, 2, 2, 24 }) }));
    const auto laterPagesAsked = [&] {
        return std::ranges::count_if(source->calls,
            [](const QString &call) { return call.startsWith(u"getProjectsPaginated 2"_s); });
    };
    // A grid built again would take the place of this one.
    const QPointer<QWidget> grid = screen->findChild<QWidget *>(u"projectsGrid"_s);
    const auto gridKept = [&] {
        // Queued work and deferred deletions are run first. A grid that was replaced and left to
        // deleteLater() is then really gone, and the QPointer has turned null.
        testsupport::runQueuedWork();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !grid.isNull() && grid->isVisible();
    };
    QScrollBar *bar = screen->findChild<QScrollArea *>()->verticalScrollBar();
    // Without room to scroll, setting the bar to its maximum would not move it and the second page
    // might not be asked for.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // Hidden widgets count as absent here, as findChild() alone would return them too.
    const auto shown = [&](const char *name) {
        auto *widget = screen->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible() ? widget : nullptr;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("projectsNextPageRetry"); }));
    // The row under the tiles shows in the page, never before as a window of its own.
    EXPECT_EQ(windows.names(), QStringList { u"QWidget"_s }) << "only the test's window";
    auto *error = qobject_cast<QLabel *>(shown("projectsNextPageError"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), u"The server is busy"_s);
    EXPECT_EQ(laterPagesAsked(), 1);
    // The tiles stay, and the place scrolled to with them; scrolling on asks nothing again.
    EXPECT_TRUE(gridKept()) << "the tiles were built again";
    EXPECT_GT(bar->value(), 0);
    // A scroll bar signals nothing when it is set to the value it already has, so it goes one step
    // back before returning to the end.
    bar->setValue(bar->maximum() - 1);
    bar->setValue(bar->maximum());
    testsupport::runQueuedWork();
    EXPECT_EQ(laterPagesAsked(), 1);

    QTest::mouseClick(
        qobject_cast<QAbstractButton *>(shown("projectsNextPageRetry")), Qt::LeftButton);
    const auto loaded = [&] {
        // Gives an empty list while the provider holds no value, so the wait below simply looks
        // again.
        const auto value = container.read(paginatedProjectsProvider);
        QStringList ids;
        if (value.hasValue())
            for (const Project &project : value.value())
                ids.append(project.id);
        return ids;
    };
    // Both conditions are needed: the data can be complete before the screen has taken away the
    // row under the tiles.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return loaded().size() == 24 && !shown("projectsNextPage"); }));
    EXPECT_EQ(laterPagesAsked(), 2);
    QStringList expected;
    for (int i = 1; i <= 24; ++i)
        expected.append(QString::number(i));
    // The second page follows the first, in order, with no project missing or repeated.
    EXPECT_EQ(loaded(), expected);
    EXPECT_TRUE(gridKept()) << "the tiles were built again";
    // The bar is moved to its end on each look, because its maximum can grow while the new tiles
    // are laid out.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        bar->setValue(bar->maximum());
        return shown("projectTile_24") != nullptr;
    }));
    EXPECT_EQ(screen->findChildren<QWidget *>(u"projectTile_24"_s).size(), 1);
}

// One picture to make. The name ends the file name and also names the test; the width is the
// window's.
struct RenderCase {
    const char *name;
    const char *language;
    bool dark;
    int width;
};

class ProjectsScreensRender : public ProjectsListScreenTest,
                              public testing::WithParamInterface<RenderCase> {
protected:
    // The theme belongs to the whole application, so a dark case would otherwise colour the tests
    // that run after it.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // Runs before a screen is built, so the screen starts out in the case's theme and language.
    void prepare(const RenderCase &c)
    {
        testsupport::applyAppTheme(c.dark);
        scope.setLocale(QLocale(QString::fromLatin1(c.language)));
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        // Read after applyAppTheme(), so that the surface colour is that of the theme just set.
        palette.setColor(QPalette::Window, ui::theme().colors.surface);
        window.setPalette(palette);
    }

    void save(const QString &prefix, const RenderCase &c)
    {
        // Animations are brought to their end and queued layout work is run before the grab, so
        // the picture does not catch a state in between. For en-dark the list goes to
        // projects-list-en-dark.png.
        testsupport::finishAnimations(window);
        testsupport::runQueuedWork();
        const QImage image = window.grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString file = testsupport::renderFolder() + u"/"_s + prefix
            + QString::fromLatin1(c.name) + u".png"_s;
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }
};

TEST_P(ProjectsScreensRender, ProjectListIntoAPngFile)
{
    prepare(GetParam());
    open();
    // open() sets a width of 1000, so the case's own width has to come after it; pt-dark narrows
    // to 500 here.
    window.resize(GetParam().width, 640);
    // The header's links take their labelled or icon form a turn of the event loop after
    // they are shown; the picture waits for them.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto links = screen->findChildren<LabeledIconAction *>();
        // The checks for emptiness are needed because all_of() is true for an empty range, which
        // would end the wait before there is a link or button to see.
        return !links.isEmpty() && std::ranges::all_of(links, [](LabeledIconAction *link) {
            const auto buttons = link->findChildren<QAbstractButton *>();
            return !buttons.isEmpty()
                && std::ranges::all_of(buttons, [](QWidget *b) { return b->isVisible(); });
        });
    }));
    save(u"projects-list-"_s, GetParam());
}

TEST_P(ProjectsScreensRender, JobMapIntoAPngFile)
{
    prepare(GetParam());
    QList<Project> jobs = kProjects;
    jobs.append(tile(u"4"_s, u"Laundry cabinets"_s, ProjectStage::Design));
    // Leaves the fourth job without a full position, so the picture shows how the map screen deals
    // with a job it cannot place.
    jobs.last().latitude.reset();
    // The jobs come from this override, not from scripted pages. open() is not used, as it would
    // put the list screen in the window.
    container.overrideWithValue(allProjectsProvider, jobs);
    window.resize(GetParam().width, 640);
    auto *map = new JobMapScreen(container, &window);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(map);
    window.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return map->map() != nullptr; }));
    save(u"job-map-"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Themes, ProjectsScreensRender,
    testing::Values(RenderCase { "en-light", "en", false, 1000 },
        RenderCase { "en-dark", "en", true, 1000 }, RenderCase { "pt-dark", "pt_BR", true, 500 },
        RenderCase { "pt-light", "pt_BR", false, 1000 },
        RenderCase { "es-light", "es", false, 500 }, RenderCase { "es-dark", "es", true, 1000 }),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so en-light
        // becomes en_light here while the file keeps its dash.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace projectslistscreentest
