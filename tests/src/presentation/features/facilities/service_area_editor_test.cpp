/*
 * Checks the state behind the service area map and the features drawn from it, without showing a
 * map. ServiceAreaEditor holds the mode, the drawn and edited corners and the selections; its
 * start methods set a mode, tap() changes corners or names the write to make, and buttons() lists
 * what the present state allows. That state goes into serviceAreaLayers together with the stored
 * areas and comes out as markers, circles and polygons, whose order the tests rely on. Several
 * tests fill drawnPoints directly to reach a state, after startAdding has set the mode.
 */
#include "presentation/features/facilities/service_areas/service_area_editor.h"
#include "presentation/features/facilities/service_areas/service_area_layers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ui::GeoPoint;

namespace serviceareaeditortest {

using enum ServiceAreaButton;

// Centre and radius keep their defaults, as the tests take a polygon's place from its corners.
ServiceArea polygonArea(const QString &id, QList<PolygonPoint> corners)
{
    ServiceArea area;
    area.id = id;
    area.type = u"polygon"_s;
    area.color = u"#EA4335"_s;
    area.polygonPoints = std::move(corners);
    return area;
}

// The type stays at its default, which the layers draw as a circle.
ServiceArea circleArea(const QString &id, double radius = 25)
{
    ServiceArea area;
    area.id = id;
    area.latitude = 40.7128;
    area.longitude = -74.006;
    area.radiusMiles = radius;
    return area;
}

// The corners run round the square in order, so an inserted or removed one can be told by its
// position.
const QList<PolygonPoint> kSquare { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };
// Longitude 2 lies outside the square, so the tapped point cannot be mistaken for a stored corner.
const GeoPoint kTap { 0.5, 2 };

// The editor in each mode, before the tap.
ServiceAreaEditor editorIn(const char *mode)
{
    // A name that matches no branch, such as viewing, gives back the editor as constructed.
    ServiceAreaEditor editor;
    const QString name = QString::fromLatin1(mode);
    if (name == u"addingCircle")
        editor.startAdding(u"circle"_s);
    if (name.startsWith(u"addingPolygon")) {
        editor.startAdding(u"polygon"_s);
        editor.drawnPoints = { { 0, 0 }, { 0, 1 } };
    }
    if (name == u"repositioning")
        editor.startRepositioning(circleArea(u"7"_s));
    // startsWith lets both editing cases share this step; the longer name also selects the corner
    // at index 1.
    if (name.startsWith(u"editingPoints")) {
        editor.startEditingPoints(polygonArea(u"8"_s, kSquare));
        if (name == u"editingPointsSecondSelected")
            editor.toggleEditedPoint(1);
    }
    if (name == u"addingOverRepositioning") {
        // The flag is set by hand after startRepositioning, which puts the editor in both states
        // at once without going through startAdding.
        editor.startRepositioning(circleArea(u"7"_s));
        editor.adding = true;
    }
    return editor;
}

struct TapCase {
    // Picks the set-up in editorIn and names the test, so a new case needs a branch there unless
    // it starts from viewing.
    const char *mode;
    ServiceAreaMode shownMode;
    ServiceAreaTapWrite write;
    // The lists and the selection are those after the tap. Left out of a case, they expect empty
    // lists and no selected corner.
    QList<GeoPoint> drawnAfter;
    QList<GeoPoint> editedAfter;
    std::optional<int> selectedAfter;
};

class ServiceAreaTaps : public testing::TestWithParam<TapCase> { };

TEST_P(ServiceAreaTaps, EachModeTakesAMapTapItsOwnWay)
{
    ServiceAreaEditor editor = editorIn(GetParam().mode);
    // Read before the tap, since the expected mode describes the set-up.
    EXPECT_EQ(editor.mode(), GetParam().shownMode);
    // The return value names a write and the editor's lists stay as they were for a circle; with a
    // polygon the lists change and None comes back.
    EXPECT_EQ(editor.tap(kTap), GetParam().write);
    EXPECT_EQ(editor.drawnPoints, GetParam().drawnAfter);
    EXPECT_EQ(editor.editedPoints, GetParam().editedAfter);
    EXPECT_EQ(editor.selectedPoint, GetParam().selectedAfter);
}

const QList<GeoPoint> kSquarePoints { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };

// With no corner selected a tap appends, so the fifth corner gets index 4. With index 1 selected
// the new corner goes in right after it, at index 2, and pushes the old third and fourth back. The
// new corner is then the selected one, so a further tap would go in after it.
INSTANTIATE_TEST_SUITE_P(Editor, ServiceAreaTaps,
    testing::Values(TapCase { "viewing", ServiceAreaMode::Viewing, ServiceAreaTapWrite::None },
        TapCase {
            "addingCircle", ServiceAreaMode::AddingCircle, ServiceAreaTapWrite::CreateCircle },
        TapCase { "addingPolygon", ServiceAreaMode::AddingPolygon, ServiceAreaTapWrite::None,
            { { 0, 0 }, { 0, 1 }, kTap } },
        TapCase {
            "repositioning", ServiceAreaMode::Repositioning, ServiceAreaTapWrite::MoveCircle },
        TapCase { "editingPoints", ServiceAreaMode::EditingPoints, ServiceAreaTapWrite::None, {},
            { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 }, kTap }, 4 },
        TapCase { "editingPointsSecondSelected", ServiceAreaMode::EditingPoints,
            ServiceAreaTapWrite::None, {}, { { 0, 0 }, { 0, 1 }, kTap, { 1, 1 }, { 1, 0 } }, 2 },
        // Adding decides a tap before moving, though the hint shows moving.
        TapCase { "addingOverRepositioning", ServiceAreaMode::Repositioning,
            ServiceAreaTapWrite::CreateCircle }),
    [](const auto &info) { return std::string(info.param.mode); });

struct ButtonCase {
    const char *name;
    // Run on a fresh editor, so a case inherits nothing from the one before.
    std::function<void(ServiceAreaEditor &)> setUp;
    // Compared as a list, so the order counts as well as which buttons are there.
    QList<ServiceAreaButton> buttons;
};

class ServiceAreaButtons : public testing::TestWithParam<ButtonCase> { };

TEST_P(ServiceAreaButtons, FollowTheModeAndThePoints)
{
    ServiceAreaEditor editor;
    GetParam().setUp(editor);
    EXPECT_EQ(editor.buttons(), GetParam().buttons);
}

// Undo appears with the third drawn corner and goes again when one is undone. Save looks at
// different corners: three taps on one spot give Undo but no Save. RemovePoint needs a selected
// corner and more than three in all, so that what is left is still a polygon.
INSTANTIATE_TEST_SUITE_P(Editor, ServiceAreaButtons,
    testing::Values(ButtonCase { "Viewing", [](ServiceAreaEditor &) {}, { AddArea } },
        ButtonCase {
            "AddingACircle", [](ServiceAreaEditor &e) { e.startAdding(u"circle"_s); }, { Cancel } },
        ButtonCase { "TwoDrawnCorners",
            [](ServiceAreaEditor &e) {
                e.startAdding(u"polygon"_s);
                e.drawnPoints = { { 0, 0 }, { 0, 1 } };
            },
            { Cancel } },
        ButtonCase { "ThreeDrawnCorners",
            [](ServiceAreaEditor &e) {
                e.startAdding(u"polygon"_s);
                e.drawnPoints = { { 0, 0 }, { 0, 1 }, { 1, 1 } };
            },
            { Cancel, Undo, Save } },
        ButtonCase { "ThreeTapsOnOnePointSaveNothing",
            [](ServiceAreaEditor &e) {
                e.startAdding(u"polygon"_s);
                e.drawnPoints = { { 0, 0 }, { 0, 0 }, { 0, 0 } };
            },
            { Cancel, Undo } },
        ButtonCase { "UndoneToTwo",
            [](ServiceAreaEditor &e) {
                e.startAdding(u"polygon"_s);
                e.drawnPoints = { { 0, 0 }, { 0, 1 }, { 1, 1 } };
                e.undoDrawnPoint();
            },
            { Cancel } },
        ButtonCase { "Repositioning",
            [](ServiceAreaEditor &e) { e.startRepositioning(circleArea(u"1"_s)); }, { Cancel } },
        ButtonCase { "FourCornersNoneSelected",
            [](ServiceAreaEditor &e) { e.startEditingPoints(polygonArea(u"1"_s, kSquare)); },
            { Cancel, Save } },
        ButtonCase { "FourCornersOneSelected",
            [](ServiceAreaEditor &e) {
                e.startEditingPoints(polygonArea(u"1"_s, kSquare));
                e.toggleEditedPoint(1);
            },
            { Cancel, RemovePoint, Save } },
        ButtonCase { "ThreeCornersOneSelected",
            [](ServiceAreaEditor &e) {
                e.startEditingPoints(polygonArea(u"1"_s, { { 0, 0 }, { 0, 1 }, { 1, 1 } }));
                e.toggleEditedPoint(1);
            },
            { Cancel, Save } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ServiceAreaEditing, ACornerIsRemovedDownToThreeAndSelectionsToggle)
{
    ServiceAreaEditor editor;
    // Set by hand so that the cancel further down can be seen to keep it.
    editor.selectedAreaId = u"8"_s;
    editor.startEditingPoints(polygonArea(u"8"_s, kSquare));
    editor.toggleEditedPoint(1);
    // Takes out { 0, 1 } and clears the selection, whose index would otherwise point at the corner
    // that moved up.
    editor.removeSelectedPoint();
    EXPECT_EQ(editor.editedPoints, (QList<GeoPoint> { { 0, 0 }, { 1, 1 }, { 1, 0 } }));
    EXPECT_EQ(editor.selectedPoint, std::nullopt);
    editor.toggleEditedPoint(0);
    // Refused, as three corners are left. The selection on index 0 stays, which is why the next
    // toggle clears it instead of setting it.
    editor.removeSelectedPoint();
    EXPECT_EQ(editor.editedPoints.size(), 3);
    editor.toggleEditedPoint(0);
    EXPECT_EQ(editor.selectedPoint, std::nullopt);

    // Drops the edited corners and the mode, but not the selected area.
    editor.cancelEditMode();
    EXPECT_EQ(editor.mode(), ServiceAreaMode::Viewing);
    EXPECT_TRUE(editor.editedPoints.isEmpty());
    EXPECT_EQ(editor.selectedAreaId, u"8"_s);

    // A marker or row selects, leaving adding; the same again clears the selection.
    editor.startAdding(u"polygon"_s);
    editor.drawnPoints = { { 1, 1 } };
    editor.toggleArea(u"3"_s);
    EXPECT_EQ(editor.selectedAreaId, u"3"_s);
    EXPECT_EQ(editor.mode(), ServiceAreaMode::Viewing);
    EXPECT_TRUE(editor.drawnPoints.isEmpty());
    editor.toggleArea(u"3"_s);
    EXPECT_EQ(editor.selectedAreaId, std::nullopt);
}

TEST(ServiceAreaFigures, CentresMilesPaletteAndZoom)
{
    // No corners gives 0, 0 where a plain mean would divide by zero. Otherwise the centre is the
    // mean of the corners, such as (40.5 + 40.75) / 2 = 40.625, so two corners are enough,
    // although they enclose no area.
    EXPECT_EQ(polygonCenter({}), (GeoPoint { 0, 0 }));
    EXPECT_EQ(polygonCenter({ { 0, 0 }, { 0, 3 }, { 3, 0 } }), (GeoPoint { 1, 1 }));
    const GeoPoint centre = polygonCenter({ { 40.5, -74.25 }, { 40.75, -73.75 } });
    EXPECT_DOUBLE_EQ(centre.latitude, 40.625);
    EXPECT_DOUBLE_EQ(centre.longitude, -74.0);

    // A mile is 1609.344 metres, and 25 x 1609.344 = 40233.6.
    EXPECT_DOUBLE_EQ(milesToMetres(25), 40233.6);
    EXPECT_DOUBLE_EQ(milesToMetres(0.5), 804.672);

    // Index 8 comes back to the colour of index 0, so the index can run on past the end of the
    // palette.
    EXPECT_EQ(nextServiceAreaColor(0), u"#4285F4"_s);
    EXPECT_EQ(nextServiceAreaColor(4), u"#FF6D01"_s);
    EXPECT_EQ(nextServiceAreaColor(7), u"#E91E63"_s);
    EXPECT_EQ(nextServiceAreaColor(8), u"#4285F4"_s);

    // A bound belongs to the closer zoom: 50 gives 8 but 50.5 gives 7, and 25 gives 9 but 25.5
    // gives 8. Between 5 and 0.5 the zoom no longer changes.
    for (const auto &[radius, zoom] :
        { std::pair { 150.0, 6.0 }, { 100.0, 7.0 }, { 50.5, 7.0 }, { 50.0, 8.0 }, { 25.5, 8.0 },
            { 25.0, 9.0 }, { 10.0, 10.0 }, { 5.0, 11.0 }, { 0.5, 11.0 } })
        EXPECT_EQ(zoomForRadius(radius), zoom) << radius;
}

// The facility, then one marker per drawable area, in that order.
QStringList markerIds(const ui::MapFeatures &features)
{
    QStringList ids;
    for (const ui::MapMarkerData &marker : features.markers)
        ids.append(marker.id);
    return ids;
}

TEST(ServiceAreaLayers, DrawWhatEachAreaAndModeHolds)
{
    // Has a circle's centre and radius, so the type alone keeps it off the map.
    ServiceArea unknown = circleArea(u"9"_s);
    unknown.type = u"hexagon"_s;
    const QList<ServiceArea> areas { circleArea(u"1"_s),
        polygonArea(u"2"_s, { { 0, 0 }, { 0, 1 } }), polygonArea(u"3"_s, kSquare),
        polygonArea(u"4"_s, { { 2, 2 }, { 2, 3 }, { 3, 3 } }), unknown };
    // The callbacks do nothing, since the test reads the returned features and clicks none of
    // them.
    const ServiceAreaLayerArgs args { .facility = { 39.8283, -98.5795 },
        .facilityName = u"North shop"_s,
        .onArea = [](const QString &) {},
        .onEditedPoint = [](int) {} };

    ServiceAreaEditor viewing;
    viewing.selectedAreaId = u"3"_s;
    const ui::MapFeatures shown = serviceAreaLayers(areas, viewing, args);
    // A polygon of two corners has a marker and no outline; the unknown kind has neither.
    EXPECT_EQ(markerIds(shown),
        (QStringList { u"facility"_s, u"area_1"_s, u"area_2"_s, u"area_3"_s, u"area_4"_s }));
    // Outlines follow the order of the areas: index 0 is area 3, selected and so filled more
    // strongly, and index 1 is area 4.
    ASSERT_EQ(shown.polygons.size(), 2);
    EXPECT_EQ(shown.polygons[0].fillOpacity, 0.3);
    EXPECT_EQ(shown.polygons[0].borderWidth, 3);
    EXPECT_EQ(shown.polygons[1].fillOpacity, 0.15);
    ASSERT_EQ(shown.circles.size(), 1);
    EXPECT_DOUBLE_EQ(shown.circles[0].radius, 40233.6);
    EXPECT_EQ(shown.markers[0].position, (GeoPoint { 39.8283, -98.5795 }));
    // The facility holds index 0, so index 3 is area 3. Its marker sits at the mean of the
    // corners, 0.5, 0.5.
    EXPECT_EQ(shown.markers[3].position, polygonCenter(geoPointsOf(kSquare)));

    // The drawn preview shows from the second corner, dotted, in the colour the area will get.
    ServiceAreaEditor drawing;
    drawing.startAdding(u"polygon"_s);
    drawing.drawnPoints = { { 5, 5 } };
    EXPECT_EQ(serviceAreaLayers(areas, drawing, args).polygons.size(), 2);
    drawing.drawnPoints = { { 5, 5 }, { 5, 6 } };
    const ui::MapFeatures drawn = serviceAreaLayers(areas, drawing, args);
    ASSERT_EQ(drawn.polygons.size(), 3);
    EXPECT_TRUE(drawn.polygons[2].dotted);
    EXPECT_EQ(drawn.polygons[2].color.name().toUpper(), u"#46BDC6"_s);
    // The facility and the four drawable areas take the first five places, so mid(5) leaves the
    // corners being drawn.
    EXPECT_EQ(markerIds(drawn).mid(5), (QStringList { u"draft_0"_s, u"draft_1"_s }));

    // Editing area 3's corners: its own outline gives way to the dotted one, area 4's stays.
    ServiceAreaEditor editing;
    // Index 2 holds the area with id 3, as the list counts from 0.
    editing.startEditingPoints(areas[2]);
    editing.toggleEditedPoint(1);
    const ui::MapFeatures edited = serviceAreaLayers(areas, editing, args);
    ASSERT_EQ(edited.polygons.size(), 2);
    EXPECT_EQ(edited.polygons[0].points, geoPointsOf(areas[3].polygonPoints));
    EXPECT_TRUE(edited.polygons[1].dotted);
    EXPECT_EQ(edited.polygons[1].fillOpacity, 0.25);
    const QStringList editedIds = markerIds(edited).mid(5);
    EXPECT_EQ(editedIds,
        (QStringList { u"edit_pt_0"_s, u"edit_pt_1"_s, u"edit_pt_2"_s, u"edit_pt_3"_s }));
    // Index 6 is edit_pt_1, the selected corner, drawn larger than edit_pt_0 at index 5. The texts
    // count from one, so it reads 2.
    EXPECT_EQ(edited.markers[6].diameter, 30);
    EXPECT_EQ(edited.markers[5].diameter, 24);
    EXPECT_EQ(edited.markers[6].text, u"2"_s);
}

} // namespace serviceareaeditortest
