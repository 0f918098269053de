// PNG files for people to look at: build/ui-renders/service-areas-*.png, the map editor in each
// mode, its list or panel and the area dialog, light and dark, in three languages, wide and
// narrow. Every text on them must be readable.
#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "data/models/company/facility.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/features/facilities/service_areas/service_area_dialog.h"
#include "presentation/features/facilities/service_areas/service_areas_screen.h"

#include "support/wait.h"

#include "ui/map/map_view.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace serviceareasrendertest {

using settingstest::Json;
using testsupport::waitUntil;

struct LookCase {
    // A locale name, which sets the language of the app and goes into the picture's name.
    const char *language;
    int width;
};

// WithParamInterface is used because the settings fixture is already a gtest test; TestWithParam
// would bring in testing::Test a second time.
class ServiceAreasLooks : public settingstest::SettingsScreenTest,
                          public testing::WithParamInterface<LookCase> {
protected:
    // Null until the route has built the screen, so the first wait in the test checks it before
    // going further.
    ServiceAreasScreen *screen() const
    {
        return window->findChild<ServiceAreasScreen *>(u"serviceAreasScreen"_s);
    }

    // Goes through the top-level widgets because a dialog or picker can be a window of its own,
    // and passes over hidden widgets with the same name.
    static QWidget *shown(const QString &name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QWidget *child : top->findChildren<QWidget *>(name)) {
                if (child->isVisible())
                    return child;
            }
        }
        return nullptr;
    }

    // Waits first, so it can directly follow a step that opens the widget. It returns void because
    // gtest's fatal assertions cannot be used in a function that returns a value.
    static void click(const QString &name)
    {
        ASSERT_TRUE(waitUntil([&] { return shown(name) != nullptr; })) << name.toStdString();
        QWidget *widget = shown(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // The edit button of the area in its list row or in the panel under the map, once either
    // shows the area selected.
    static QAbstractButton *editButton(const QString &areaId)
    {
        // A visible row settles the answer even while it holds no button; the panel is tried when
        // no such row is shown.
        if (QWidget *row = shown(u"serviceAreaRow_"_s + areaId))
            return row->findChild<QAbstractButton *>(u"serviceAreaEdit"_s);
        QWidget *panel = shown(u"serviceAreaPanel_"_s + areaId);
        return panel ? panel->findChild<QAbstractButton *>(u"serviceAreaPanelEdit"_s) : nullptr;
    }

    static void edit(const QString &areaId)
    {
        ASSERT_TRUE(waitUntil([&] { return editButton(areaId) != nullptr; }));
        // Looked up again after the wait, so no pointer is kept across it.
        QTest::mouseClick(editButton(areaId), Qt::LeftButton);
    }

    // The offset is in pixels from the middle of the map, negative for left and up.
    void tapMap(QPoint offset)
    {
        ui::MapView &map = screen()->map()->mapView();
        QTest::mouseClick(&map, Qt::LeftButton, {}, map.rect().center() + offset);
    }

    // Turns the place into a pixel of the map as it is now shown, so the place has to be in view.
    void tapMapAt(const ui::GeoPoint &place)
    {
        ui::MapView &map = screen()->map()->mapView();
        QTest::mouseClick(&map, Qt::LeftButton, {}, map.pointOf(place).toPoint());
    }

    void waitForMode(ServiceAreaMode mode)
    {
        // Polls the screen's own editor, so the picture or tap that follows meets the new mode.
        ASSERT_TRUE(waitUntil([&] { return screen()->editor().mode() == mode; }));
    }

    void picture(const char *what, QWidget *over = nullptr)
    {
        // Gives names such as service-areas-view-en-1280, so the cases do not overwrite one
        // another's pictures.
        render(u"service-areas-%1-%2-%3"_s.arg(QString::fromLatin1(what),
                   QString::fromLatin1(GetParam().language), QString::number(GetParam().width)),
            over);
    }
};

TEST_P(ServiceAreasLooks, EachModeTheListAndTheDialogCanBeRead)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const QString id = postedId(u"/facilities"_s,
        Json { { "name", "North shop" }, { "latitude", 41.15 }, { "longitude", -8.61 } });
    const QString areas = u"/facilities/"_s + id + u"/service-areas"_s;
    const QString circleId = postedId(areas,
        Json { { "latitude", 41.1 }, { "longitude", -8.75 }, { "type", "circle" },
            { "radius_miles", 6.5 }, { "color", "#4285F4" }, { "label", "Zona Sul" } });
    // The corners average to 41.195, -8.485, which is not the posted centre 41.2, -8.5. The
    // polygon's marker stands at the average, and the tap that chooses it later uses that.
    const QString polygonId = postedId(areas,
        Json { { "latitude", 41.2 }, { "longitude", -8.5 }, { "type", "polygon" },
            { "color", "#EA4335" },
            { "polygon_points", Json::parse(R"([{"lat":41.25,"lng":-8.55},{"lat":41.25,"lng":-8.42},
                    {"lat":41.14,"lng":-8.42},{"lat":41.14,"lng":-8.55}])") } });
    // The route below takes a whole Facility, so it is read back through the API and not put
    // together by hand.
    const Facility facility = Facility::fromJson(
        testsupport::awaitTask(container.read(apiClientProvider)->get(u"/facilities/"_s + id))
            .data["data"]);
    // Language and window size are settled here; the router then moves on to the areas screen and
    // passes the facility along.
    open(locationOf(routeids::facilitySettings), QLocale(QString::fromLatin1(GetParam().language)),
        QSize(GetParam().width, 720));
    appRouter->go(locationOf(routeids::serviceAreas), QVariant::fromValue(facility));
    // The three markers are the facility, the circle and the polygon. Until they are there, a tap
    // would meet bare map.
    ASSERT_TRUE(waitUntil([this] {
        return screen() && screen()->map()
            && screen()->map()->mapView().features().markers.size() == 3;
    }));

    // The circle chosen on the map: the list marks it, a narrow window's panel shows it.
    tapMapAt({ 41.1, -8.75 });
    ASSERT_TRUE(waitUntil([this] { return screen()->editor().selectedAreaId.has_value(); }));
    picture("view");

    click(u"serviceAreasAdd"_s);
    // The picker has to be visible before its picture is taken; click() does its own waiting.
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreasPickPolygon"_s) != nullptr; }));
    picture("type-picker");
    click(u"serviceAreasPickCircle"_s);
    waitForMode(ServiceAreaMode::AddingCircle);
    picture("add-circle");
    click(u"serviceAreasCancel"_s);
    waitForMode(ServiceAreaMode::Viewing);

    click(u"serviceAreasAdd"_s);
    click(u"serviceAreasPickPolygon"_s);
    waitForMode(ServiceAreaMode::AddingPolygon);
    // The largest offset, 200 to the left, still falls inside half of the narrowest window, 560 /
    // 2 = 280.
    for (const QPoint offset : { QPoint(-200, -120), QPoint(-60, -140), QPoint(-90, 20) })
        tapMap(offset);
    // Undo comes with the third corner, so its appearance shows that the three taps were taken.
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreasUndo"_s) != nullptr; }));
    picture("add-polygon");
    click(u"serviceAreasCancel"_s);
    waitForMode(ServiceAreaMode::Viewing);

    // The circle's dialog, then its move on the map.
    tapMapAt({ 41.1, -8.75 });
    edit(circleId);
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreaDialog"_s) != nullptr; }));
    // window() gives the top-level window of the dialog, which is what the picture needs.
    picture("dialog-circle", shown(u"serviceAreaDialog"_s)->window());
    click(u"serviceAreaReposition"_s);
    waitForMode(ServiceAreaMode::Repositioning);
    picture("reposition");
    click(u"serviceAreasCancel"_s);
    waitForMode(ServiceAreaMode::Viewing);

    // The polygon's dialog, then its corners, the second one chosen.
    tapMapAt({ 41.195, -8.485 });
    edit(polygonId);
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreaDialog"_s) != nullptr; }));
    picture("dialog-polygon", shown(u"serviceAreaDialog"_s)->window());
    click(u"serviceAreaEditPoints"_s);
    waitForMode(ServiceAreaMode::EditingPoints);
    // Seven markers are the facility, two areas and four corners. A tap before the corners are
    // drawn would count as one on the map and add a corner instead of choosing one.
    ASSERT_TRUE(
        waitUntil([this] { return screen()->map()->mapView().features().markers.size() == 7; }));
    tapMapAt(screen()->editor().editedPoints[1]);
    // The button needs a selected corner and more than three in all, which the four posted ones
    // provide.
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreasRemovePoint"_s) != nullptr; }));
    picture("edit-points");
}

INSTANTIATE_TEST_SUITE_P(Looks, ServiceAreasLooks,
    testing::Values(LookCase { "en", 1280 }, LookCase { "pt_BR", 1280 }, LookCase { "es", 1280 },
        LookCase { "en", 700 }, LookCase { "pt_BR", 700 }, LookCase { "es", 700 },
        // Below 600 the list gives way to the panel under the map.
        LookCase { "pt_BR", 560 }),
    [](const auto &info) {
        // Turns pt_BR at 560 into ptBR560; the width keeps the names apart where a language comes
        // more than once.
        return QString::fromLatin1(info.param.language).remove(u'_').toStdString()
            + std::to_string(info.param.width);
    });

} // namespace serviceareasrendertest
