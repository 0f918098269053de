/*
 * Covers the job map from its calculations up to the screen. The plain functions are tested first:
 * the starting zoom, which jobs go on the map, its centre and the job shown in the panel. The
 * screen tests then give a fixed project list to the provider, build the screen on it and click
 * chips, cards and buttons found by object name. Since the screen updates with a delay, they wait
 * for the expected widget before they check the state.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/common/maps/universal_map.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/projects/board/kanban_filter_chip.h"
#include "presentation/features/projects/job_map/job_map_content.h"
#include "presentation/features/projects/job_map/job_map_screen.h"
#include "presentation/features/projects/job_map/job_map_views.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobmaptest {

using crmstatetest::CrmStateTest;
using crmstatetest::idsOf;

// Both coordinates are absent by default, and giving just a latitude makes a job that is placed by
// half.
Project job(const QString &id, ProjectStage stage, std::optional<double> latitude = std::nullopt,
    std::optional<double> longitude = std::nullopt)
{
    Project p;
    p.id = id;
    p.title = u"Job "_s + id;
    p.stage = stage;
    p.latitude = latitude;
    p.longitude = longitude;
    return p;
}

struct ZoomCase {
    QList<double> latitudes;
    QList<double> longitudes;
    double zoom;
};

class JobMapZoom : public testing::TestWithParam<ZoomCase> { };

TEST_P(JobMapZoom, FollowsTheLargerSpan)
{
    EXPECT_EQ(jobMapInitialZoom(GetParam().latitudes, GetParam().longitudes), GetParam().zoom);
}

// With latitudes 40 and 40.3 and longitudes -8 and -8.02 the spans are 0.3 and 0.02, and the
// larger one leads to zoom 10. A lone point has no span yet gets 12, not the 14 of two points
// 0.005 apart, so it is a case of its own.
INSTANTIATE_TEST_SUITE_P(Spans, JobMapZoom,
    testing::Values(ZoomCase { { 40 }, { -8 }, 12 }, ZoomCase { { 40, 40.3 }, { -8, -8.02 }, 10 },
        ZoomCase { { 0, 0.005 }, { 0, 0 }, 14 }, ZoomCase { { 0, 0.01 }, { 0, 0 }, 13 },
        ZoomCase { { 0, 0 }, { 0, 0.05 }, 12 }, ZoomCase { { 0, 0.1 }, { 0, 0 }, 10 },
        ZoomCase { { 0, 0.5 }, { 0, 0 }, 9 }, ZoomCase { { 0, 1 }, { 0, 0 }, 7 },
        ZoomCase { { 0, 5 }, { 0, 0 }, 5 }));

// Two jobs count as without location: leadNowhere, and halfPlaced, which has a latitude but no
// longitude. The completed job has coordinates and the lost one has none, yet neither is drawn nor
// counted. Turning Lead off takes away one marker and one of the two uncounted places.
TEST(JobMapContentTest, OnlyChosenActiveStagesCountAndClosedJobsNever)
{
    const QList<Project> all { job(u"lead"_s, ProjectStage::Lead, 1, 2),
        job(u"leadNowhere"_s, ProjectStage::Lead), job(u"build"_s, ProjectStage::Production, 3, 4),
        job(u"done"_s, ProjectStage::Completed, 5, 6), job(u"lost"_s, ProjectStage::Lost),
        job(u"halfPlaced"_s, ProjectStage::Design, 7) };
    const QSet<ProjectStage> every(jobMapStages().cbegin(), jobMapStages().cend());
    const JobMapContent shown = jobMapContent(all, every);
    EXPECT_EQ(idsOf(shown.onMap), (QStringList { u"lead"_s, u"build"_s }));
    EXPECT_EQ(shown.withoutLocation, 2);
    const JobMapContent noLead = jobMapContent(all, every - QSet { ProjectStage::Lead });
    EXPECT_EQ(idsOf(noLead.onMap), QStringList { u"build"_s });
    EXPECT_EQ(noLead.withoutLocation, 1);
    // Halfway between (1, 2) and (3, 4).
    EXPECT_EQ(jobMapCentre(shown.onMap), std::make_pair(2.0, 3.0));
    // An id that is not on the map falls back to the first job there, so the panel has something
    // to show when the selected job is filtered out.
    EXPECT_EQ(jobMapPanelProject(shown.onMap, u"gone"_s)->id, u"lead"_s);
    EXPECT_EQ(jobMapPanelProject(shown.onMap, u"build"_s)->id, u"build"_s);
}

class JobMapScreenTest : public CrmStateTest {
protected:
    // The provider is overridden before the screen is built, so the screen reads these projects
    // from the start. Returns once the stage filter is visible.
    void show(const QList<Project> &projects)
    {
        container.overrideWithValue(allProjectsProvider, projects);
        window.resize(900, 700);
        screen = new JobMapScreen(container, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
        window.show();
        ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"jobMapStageFilter"_s); }));
    }

    // Skips hidden widgets, so a part of the screen that exists but is not on view counts as
    // missing. Returns null if none is visible.
    template <typename W> W *find(const QString &name) const
    {
        for (W *widget : screen->findChildren<W *>(name)) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    void click(const QString &name)
    {
        auto *widget = find<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // Members are destroyed in reverse order and before the base class, so the window, which owns
    // the screen through its layout, goes while the base's container is still alive. The screen
    // pointer must not be deleted separately.
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    JobMapScreen *screen = nullptr;
};

TEST_F(JobMapScreenTest, AllChipEmptiesTheMapAndBringsEveryStageBack)
{
    show({ job(u"a"_s, ProjectStage::Lead, 38.7, -9.1), job(u"b"_s, ProjectStage::Lead) });
    ASSERT_NE(screen->map(), nullptr);
    EXPECT_EQ(find<QLabel>(u"jobMapCount"_s)->text(), u"1 project"_s);
    EXPECT_EQ(find<QLabel>(u"jobMapWithoutLocation"_s)->text(), u"1 project without location"_s);
    // With every stage chosen the chip clears them all, and with none chosen it brings them all
    // back. An empty choice removes the map itself and not just its markers, so map() is null
    // until stages return.
    click(u"jobMapStage_all"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<EmptyState>(u"jobMapEmpty"_s); }));
    EXPECT_TRUE(screen->chosenStages().isEmpty());
    EXPECT_EQ(screen->map(), nullptr);
    click(u"jobMapStage_all"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->map() != nullptr; }));
    EXPECT_EQ(screen->chosenStages().size(), 6);
}

TEST_F(JobMapScreenTest, ASingleClickSelectsADoubleClickOpensAndTheStageChipMovesThePanel)
{
    show({ job(u"a"_s, ProjectStage::Lead, 38.7, -9.1),
        job(u"b"_s, ProjectStage::Design, 38.8, -9.2) });
    QStringList opened;
    QObject::connect(
        screen, &JobMapScreen::projectOpened, [&](const QString &id) { opened.append(id); });
    click(u"jobMapStripCard_b"_s);
    // The panel does not come at once: a single click has to wait until it can no longer be the
    // first half of a double click.
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"jobMapInfoPanel"_s); }));
    EXPECT_EQ(screen->selectedProject(), u"b"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(find<QLabel>(u"jobMapPanelName"_s)->text(), u"Job b"_s);
    // Turning the selected job's stage off shows the first job left on the map.
    click(u"jobMapStage_%1"_s.arg(int(ProjectStage::Design)));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *name = find<QLabel>(u"jobMapPanelName"_s);
        return name && name->text() == u"Job a"_s;
    }));
    // The selection is kept although the panel shows another job, because the fallback changes
    // what is displayed and not what is chosen. Closing the panel is what clears it.
    EXPECT_EQ(screen->selectedProject(), u"b"_s);
    click(u"jobMapPanelClose"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"jobMapStrip"_s); }));
    EXPECT_FALSE(screen->selectedProject().has_value());

    QTest::mouseDClick(find<QWidget>(u"jobMapStripCard_a"_s), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList { u"a"_s });
    // Past the time in which the double click's first press would have counted as a tap.
    testsupport::holdsFor([&] { return !screen->selectedProject().has_value(); },
        std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
    EXPECT_FALSE(screen->selectedProject().has_value());
}

// The zoom buttons sit in the map's bottom-right corner; neither the strip nor the panel may
// cover them.
TEST_F(JobMapScreenTest, TheZoomButtonsStayInSightAboveTheStripAndThePanel)
{
    show({ job(u"a"_s, ProjectStage::Lead, 38.7, -9.1) });
    // The strip is measured first, as the panel is opened by a click on one of its cards.
    for (const QString &bottom : { u"jobMapStrip"_s, u"jobMapInfoPanel"_s }) {
        if (bottom == u"jobMapInfoPanel"_s) {
            click(u"jobMapStripCard_a"_s);
            ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(bottom); }));
        }
        QWidget *below = find<QWidget>(bottom);
        ASSERT_NE(below, nullptr) << bottom.toStdString();
        // Both rectangles are mapped into the screen's coordinates, as the widgets have different
        // parents and their own positions could not be compared.
        const QRect belowArea(below->mapTo(screen, QPoint(0, 0)), below->size());
        for (const QString &name : { u"mapZoomIn"_s, u"mapZoomOut"_s }) {
            QWidget *button = find<QWidget>(name);
            ASSERT_NE(button, nullptr) << name.toStdString();
            const QRect buttonArea(button->mapTo(screen, QPoint(0, 0)), button->size());
            EXPECT_FALSE(buttonArea.intersects(belowArea))
                << name.toStdString() << " under " << bottom.toStdString();
        }
    }
}

} // namespace jobmaptest
