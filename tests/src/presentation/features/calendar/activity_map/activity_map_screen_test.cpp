/*
 * Drives the calendar's activity map against a signed-in server: activities are created through
 * the API first, the calendar is opened, and its map chip leads to the pins. Pins are looked up in
 * the map view's marker data and clicked at the pixel the view computes for them. The single test
 * then follows one session from pin to card, through a group filter, to the activity's own page.
 */
#include "presentation/features/calendar/activity_map/activity_map_screen.h"

#include "presentation/common/maps/universal_map.h"

#include "../screens/calendar_screen_fixture.h"

#include "ui/map/map_view.h"

#include <QLabel>

namespace activitymapscreentest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;

class ActivityMapScreenTest : public calendarscreentest::CalendarScreenTest {
protected:
    // Creates the activity through the fixture, then gives it a type and a place with a second,
    // awaited request, so the server holds both before a page opens. The longitude is fixed and
    // the latitude differs per call, which keeps the pins apart on screen.
    QString placedActivity(int dayOffset, const char *type, double latitude)
    {
        const QString id = addActivity(dayOffset, u"09:00"_s);
        testsupport::awaitTask(client()->put(u"/activities/"_s + id,
            Json { { "type", type }, { "latitude", latitude }, { "longitude", -46.6 },
                { "address", "Rua Augusta 9" } }));
        return id;
    }

    // Null until the map page has been built, so callers can poll it while the navigation is under
    // way.
    ui::MapView *mapView() const
    {
        auto *map = window->findChild<UniversalMap *>(u"activityMapView"_s);
        return map ? &map->mapView() : nullptr;
    }

    // Clicks the pin of `activityId` where the map draws it.
    void clickPin(const QString &activityId)
    {
        ui::MapView *view = mapView();
        ASSERT_NE(view, nullptr);
        for (const ui::MapMarkerData &marker : view->features().markers) {
            if (marker.id == activityId) {
                // The position comes from the view's current size and camera, so layouts have to
                // be settled before this is called.
                QTest::mouseClick(
                    view, Qt::LeftButton, {}, view->pointOf(marker.position).toPoint());
                return;
            }
        }
        FAIL() << "no pin for " << activityId.toStdString();
    }
};

TEST_F(ActivityMapScreenTest, TheCalendarsWeekOpensAsPinsThatShowTheirCardAndOpenTheActivity)
{
    signIn();
    const QString install = placedActivity(1, "install", -23.50);
    const QString measure = placedActivity(2, "measurement", -23.55);
    const QString cancelled = placedActivity(3, "repair", -23.60);
    // Cancelled before the calendar opens: three activities are placed, yet the map is expected to
    // draw two pins.
    testsupport::awaitTask(client()->post(
        u"/activities/"_s + cancelled + u"/cancel"_s, Json { { "reason", "Rain" } }));
    open(u"/calendar"_s, QLocale(QLocale::English), QSize(1400, 900));
    auto *opener = waitForChild<QAbstractButton>(u"calendarMapChip"_s);
    ASSERT_NE(opener, nullptr);
    QTest::mouseClick(opener, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return mapView() != nullptr; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return mapView()->features().markers.size() == 2; }));
    testsupport::settleLayouts();

    clickPin(measure);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"activityMapCard"_s) != nullptr; }));
    const auto ringOf = [&](const QString &id) {
        for (const ui::MapMarkerData &marker : mapView()->features().markers)
            if (marker.id == id)
                return marker.ringColor;
        return QColor();
    };
    // The ring marks the selection: black for the pin whose card is open, white for the other.
    EXPECT_EQ(ringOf(measure), QColor(Qt::black));
    EXPECT_EQ(ringOf(install), QColor(Qt::white));

    // Another group clears the card; the field-work group keeps the install only.
    QAbstractButton *fieldWork = nullptr;
    for (QAbstractButton *chip : window->findChildren<QAbstractButton *>(u"activityMapGroup"_s))
        if (chip->property("group").toString() == u"ActivityMapGroup.fieldWork"_s)
            fieldWork = chip;
    ASSERT_NE(fieldWork, nullptr);
    QTest::mouseClick(fieldWork, Qt::LeftButton);
    // The measurement's pin leaves and the install's stays, so the count drops from 2 to 1.
    ASSERT_TRUE(testsupport::waitUntil([&] { return mapView()->features().markers.size() == 1; }));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"activityMapCard"_s) == nullptr; }));

    testsupport::settleLayouts();
    clickPin(install);
    auto *details = waitForChild<QAbstractButton>(u"activityMapViewDetails"_s);
    ASSERT_NE(details, nullptr);
    render(u"activity-map"_s);
    QTest::mouseClick(details, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return appRouter->state().matchedLocation == u"/calendar/activity/"_s + install; }));
}

} // namespace activitymapscreentest
