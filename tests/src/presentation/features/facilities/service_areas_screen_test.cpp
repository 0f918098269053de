#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "data/datasources/identity/identity_api.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/facilities/service_areas/service_area_dialog.h"
#include "presentation/features/facilities/service_areas/service_areas_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/map/map_camera_controller.h"
#include "ui/map/map_view.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace serviceareasscreentest {

using settingstest::Json;
using testsupport::waitUntil;

// Ana's shop keeps its North shop in Porto; its areas are drawn on the map with the mouse and
// read back from the stand-in after each step.
class ServiceAreasScreenTest : public settingstest::SettingsScreenTest {
protected:
    // Uses EXPECT because ASSERT needs a void function, so a failed step does not end the test
    // here. The caller asserts on the returned pointer, which is null when the screen never
    // appeared.
    ServiceAreasScreen *openMapOfNewFacility()
    {
        EXPECT_TRUE(useBackend());
        signInAsCompanyOwner();
        const QString id = postedId(u"/facilities"_s,
            Json { { "name", "North shop" }, { "latitude", 41.15 }, { "longitude", -8.61 } });
        // The storage helpers request this path, so it must be set before any of them runs.
        areasPath = u"/facilities/"_s + id + u"/service-areas"_s;
        // Opened from the facility's card on the facilities page, through its menu.
        open(locationOf(routeids::facilitySettings), QLocale(QLocale::English), QSize(1280, 720));
        const QString card = u"facilityCard_"_s + id;
        EXPECT_TRUE(waitUntil([&] { return shown(card) != nullptr; }));
        // Registered before the click below, because it acts on the menu that this click opens.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            // The entry is found by its data, not its text, so the wording or the language of the
            // menu may change without breaking this.
            for (QAction *action : menu->actions())
                if (action->data().toString() == u"service_areas")
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        auto *menuButton = shown(card)->findChild<QAbstractButton *>(u"facilityCardMenu"_s);
        QTest::mouseClick(menuButton, Qt::LeftButton, {}, menuButton->rect().center());
        // Both are waited for, as mapView() dereferences the screen and its map without a check.
        EXPECT_TRUE(waitUntil([this] { return screen() && screen()->map(); }));
        return screen();
    }

    ServiceAreasScreen *screen() const
    {
        // Null until the screen has been built inside the test's window.
        return window->findChild<ServiceAreasScreen *>(u"serviceAreasScreen"_s);
    }

    ui::MapView &mapView() const { return screen()->map()->mapView(); }

    Json storedAreas()
    {
        // Sends a new request each time, so it gives what is stored now and not what the screen
        // believes.
        return testsupport::awaitTask(container.read(apiClientProvider)->get(areasPath))
            .data["data"];
    }

    bool storedCountIs(std::size_t count)
    {
        // Polls with a new request per try, because the save started by a click may still be on
        // its way.
        return waitUntil([&] { return storedAreas().size() == count; });
    }

    // The widget of that name wherever it is shown: in the page, a sheet or a dialog.
    static QWidget *shown(const QString &name)
    {
        // Dialogs and menus are top-level widgets of their own, so a search below the test's
        // window would miss them. Hidden widgets of the same name are passed over.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible())
                return top;
            for (QWidget *child : top->findChildren<QWidget *>(name)) {
                if (child->isVisible())
                    return child;
            }
        }
        return nullptr;
    }

    // The button of that name in the row of the area, once the row shows it selected.
    static QAbstractButton *rowButton(const QString &areaId, const QString &name)
    {
        // Null while the row is not visible or has no such button, which lets callers poll it.
        QWidget *row = shown(u"serviceAreaRow_"_s + areaId);
        return row ? row->findChild<QAbstractButton *>(name) : nullptr;
    }

    static void clickInRow(const QString &areaId, const QString &name)
    {
        // A failed assertion leaves this helper but not the test that called it. The button is
        // looked up again for the click, so no pointer is kept from the wait.
        ASSERT_TRUE(waitUntil([&] { return rowButton(areaId, name) != nullptr; }))
            << name.toStdString();
        QTest::mouseClick(rowButton(areaId, name), Qt::LeftButton);
    }

    static void click(const QString &name)
    {
        ASSERT_TRUE(waitUntil([&] { return shown(name) != nullptr; })) << name.toStdString();
        QWidget *widget = shown(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Taps the map `offset` pixels from its centre and answers the place tapped.
    ui::GeoPoint tapMap(QPoint offset)
    {
        // Positive offsets go right and down: { -120, 40 } is 120 pixels left of the centre and 40
        // below it. The place is read before the click, so a camera move caused by the click could
        // not alter it.
        const QPoint at = mapView().rect().center() + offset;
        const ui::GeoPoint place = mapView().geoPointAt(at);
        QTest::mouseClick(&mapView(), Qt::LeftButton, {}, at);
        return place;
    }

    void tapMapAt(const ui::GeoPoint &place)
    {
        // The position is rounded to a whole pixel, so this suits hitting something already drawn.
        // To place a point whose exact coordinates are compared later, use tapMap().
        QTest::mouseClick(&mapView(), Qt::LeftButton, {}, mapView().pointOf(place).toPoint());
    }

    static void expectNear(const Json &stored, const ui::GeoPoint &place)
    {
        // A billionth of a degree is about a tenth of a millimetre on the ground: room for
        // rounding, but far less than one pixel of a misplaced tap.
        EXPECT_NEAR(stored["lat"].get<double>(), place.latitude, 1e-9);
        EXPECT_NEAR(stored["lng"].get<double>(), place.longitude, 1e-9);
    }

    QString areasPath;
};

// The steps build on each other: the circle is stored first and stays at index 0, the polygon
// follows at index 1, and deleting the circle leaves the polygon as the sole entry.
TEST_F(ServiceAreasScreenTest, CirclesAndPolygonsAreDrawnEditedAndDeletedWithTheMouse)
{
    ASSERT_TRUE(openMapOfNewFacility());
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreasEmpty"_s) != nullptr; }));
    // The camera starts on the coordinates the facility was posted with.
    EXPECT_EQ(mapView().camera().center(), (ui::GeoPoint { 41.15, -8.61 }));

    // A circle by one tap, 25 miles round, in the first colour.
    click(u"serviceAreasAdd"_s);
    click(u"serviceAreasPickCircle"_s);
    // The tap must not reach the map before the editor has entered this mode.
    ASSERT_TRUE(
        waitUntil([this] { return screen()->editor().mode() == ServiceAreaMode::AddingCircle; }));
    const ui::GeoPoint centre = tapMap({ -120, 40 });
    ASSERT_TRUE(storedCountIs(1));
    Json stored = storedAreas();
    EXPECT_EQ(stored[0]["type"], "circle");
    EXPECT_EQ(stored[0]["radius_miles"], 25);
    EXPECT_EQ(stored[0]["color"], "#4285F4");
    EXPECT_NEAR(stored[0]["latitude"].get<double>(), centre.latitude, 1e-9);
    EXPECT_NEAR(stored[0]["longitude"].get<double>(), centre.longitude, 1e-9);
    // dump() writes a text id with its quotes and a number without them. Removing the quotes gives
    // the bare id in both cases, as the row names need it.
    const QString circleId = QString::fromStdString(stored[0]["id"].dump()).remove(u'"');
    ASSERT_TRUE(
        waitUntil([this] { return screen()->editor().mode() == ServiceAreaMode::Viewing; }));

    // A four-corner polygon by taps.
    click(u"serviceAreasAdd"_s);
    click(u"serviceAreasPickPolygon"_s);
    ASSERT_TRUE(
        waitUntil([this] { return screen()->editor().mode() == ServiceAreaMode::AddingPolygon; }));
    // Clockwise from the top left, a rectangle of 140 by 160 pixels. It lies right of the map's
    // centre, clear of the circle's centre on the left.
    QList<ui::GeoPoint> corners;
    for (const QPoint offset :
        { QPoint(60, -60), QPoint(200, -60), QPoint(200, 100), QPoint(60, 100) })
        corners.append(tapMap(offset));
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreasSave"_s) != nullptr; }));
    click(u"serviceAreasSave"_s);
    ASSERT_TRUE(storedCountIs(2));
    stored = storedAreas();
    const Json polygon = stored[1];
    EXPECT_EQ(polygon["type"], "polygon");
    // A colour other than the circle's, though the test chose neither.
    EXPECT_EQ(polygon["color"], "#EA4335");
    ASSERT_EQ(polygon["polygon_points"].size(), 4U);
    for (int i = 0; i < 4; ++i)
        expectNear(polygon["polygon_points"][i], corners[i]);
    const QString polygonId = QString::fromStdString(polygon["id"].dump()).remove(u'"');

    // A corner moved: its row's edit opens the dialog, "Edit Points" the corners; the second
    // corner is taken out and a tap after the first puts it in its new place.
    clickInRow(polygonId, u"serviceAreaEdit"_s);
    click(u"serviceAreaEditPoints"_s);
    ASSERT_TRUE(
        waitUntil([this] { return screen()->editor().mode() == ServiceAreaMode::EditingPoints; }));
    // Four corners add four markers to the three that the map also shows outside editing, so 7
    // now, 6 once a corner is gone and 3 after saving. Waiting for the count makes sure the corner
    // is drawn before it is tapped.
    ASSERT_TRUE(waitUntil([this] { return mapView().features().markers.size() == 7; }));
    tapMapAt(screen()->editor().editedPoints[1]);
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreasRemovePoint"_s) != nullptr; }));
    click(u"serviceAreasRemovePoint"_s);
    ASSERT_TRUE(waitUntil([this] { return screen()->editor().editedPoints.size() == 3; }));
    ASSERT_TRUE(waitUntil([this] { return mapView().features().markers.size() == 6; }));
    tapMapAt(screen()->editor().editedPoints[0]);
    // The next tap inserts after the selected corner, so the selection must have arrived first.
    // With corner 0 selected, the list 0, 2, 3 becomes 0, new, 2, 3.
    ASSERT_TRUE(waitUntil([this] { return screen()->editor().selectedPoint == 0; }));
    // Halfway between the upper corners and 80 pixels above them, so the tap hits no existing
    // corner.
    const ui::GeoPoint moved = tapMap({ 130, -140 });
    ASSERT_TRUE(waitUntil([this] { return screen()->editor().editedPoints.size() == 4; }));
    click(u"serviceAreasSave"_s);
    // The size alone proves nothing, since the polygon had four points before the save too. The
    // latitude of the second point tells the new version from the old.
    ASSERT_TRUE(waitUntil([&] {
        const Json points = storedAreas()[1]["polygon_points"];
        return points.size() == 4U
            && std::abs(points[1]["lat"].get<double>() - moved.latitude) < 1e-9;
    }));
    stored = storedAreas();
    expectNear(stored[1]["polygon_points"][0], corners[0]);
    expectNear(stored[1]["polygon_points"][1], moved);
    expectNear(stored[1]["polygon_points"][2], corners[2]);
    expectNear(stored[1]["polygon_points"][3], corners[3]);
    ASSERT_TRUE(
        waitUntil([this] { return screen()->editor().mode() == ServiceAreaMode::Viewing; }));

    // The circle chosen on the map and deleted from its row after the question.
    ASSERT_TRUE(waitUntil([this] { return mapView().features().markers.size() == 3; }));
    // The centre is projected again with the current camera, so the tap finds it even if the map
    // has moved since it was drawn.
    tapMapAt(centre);
    ASSERT_TRUE(waitUntil([&] { return rowButton(circleId, u"serviceAreaDelete"_s) != nullptr; }));
    // The click runs inside confirm() because it raises the question that has to be answered.
    confirm([&] { clickInRow(circleId, u"serviceAreaDelete"_s); }, true);
    ASSERT_TRUE(storedCountIs(1));
    // Shows that the chosen area went and not its neighbour.
    EXPECT_EQ(storedAreas()[0]["type"], "polygon");
    ASSERT_TRUE(waitForNoticeContaining(u"Service area deleted"_s)) << notice().toStdString();
}

// Ana measures in kilometres: the list reads a circle's radius in km and the dialog takes it in
// km, while the stand-in keeps miles.
TEST_F(ServiceAreasScreenTest, AMetricUserReadsAndGivesTheRadiusInKilometres)
{
    ASSERT_TRUE(openMapOfNewFacility());
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(identityapi::authSettings.path(), Json { { "measurement_unit", "metric" } }));
    // The setting was written straight through the API client, so the provider has to fetch it
    // again before the screen can follow.
    testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
    ASSERT_TRUE(waitUntil([&] {
        const auto settings = container.read(userSettingsProvider);
        return settings.hasValue() && settings.value().measurementUnit == u"metric"_s;
    }));
    click(u"serviceAreasAdd"_s);
    click(u"serviceAreasPickCircle"_s);
    ASSERT_TRUE(
        waitUntil([this] { return screen()->editor().mode() == ServiceAreaMode::AddingCircle; }));
    // The new circle gets the default 25 miles, and 25 × 1.609344 = 40.2336, shown as 40.2 km.
    tapMap({ -120, 40 });
    ASSERT_TRUE(storedCountIs(1));
    const QString circleId = QString::fromStdString(storedAreas()[0]["id"].dump()).remove(u'"');

    // Finds the row anew on each try and compares whole label texts. A missing row counts as not
    // yet, not as a failure.
    const auto rowShows = [&](const QString &text) {
        QWidget *row = shown(u"serviceAreaRow_"_s + circleId);
        if (!row)
            return false;
        for (const QLabel *label : row->findChildren<QLabel *>())
            if (label->text() == text)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return rowShows(u"40.2 km"_s); }));

    clickInRow(circleId, u"serviceAreaEdit"_s);
    ASSERT_TRUE(waitUntil([] { return shown(u"serviceAreaRadius"_s) != nullptr; }));
    // The cast is unchecked, so this object name must stay on a ui::TextField.
    auto *radius = static_cast<ui::TextField *>(shown(u"serviceAreaRadius"_s));
    EXPECT_EQ(radius->text(), u"40.2"_s);
    radius->setText(u"10"_s);
    click(u"serviceAreaSave"_s);
    // 10 km / 1.609344 = 6.2137119 miles. The size of 1 shows that the edit changed the circle
    // instead of adding another.
    ASSERT_TRUE(waitUntil([&] {
        const Json stored = storedAreas();
        return stored.size() == 1
            && std::abs(stored[0]["radius_miles"].get<double>() - 6.2137119) < 1e-6;
    }));
    // The stored miles turned back into kilometres, with one decimal even for a round value.
    EXPECT_TRUE(waitUntil([&] { return rowShows(u"10.0 km"_s); }));
}

} // namespace serviceareasscreentest
