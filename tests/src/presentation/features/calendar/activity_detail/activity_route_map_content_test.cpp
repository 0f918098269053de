/*
 * Checks, from one table of cases, which markers, lines and zoom activityRouteMapContent yields
 * for a given route and user position. Each row is turned into a route by infoAt, passed through
 * the function under test, and its markers reduced to ids by markerIdsOf so that they compare as
 * plain string lists.
 */
#include "presentation/features/calendar/activity_detail/activity_route_map_content.h"

#include "presentation/features/calendar/route_info/activity_route_info.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the markers, so the comparison in the test fails on a changed order as well
// as on a missing id.
QStringList markerIdsOf(const ActivityRouteMapContent &content)
{
    QStringList ids;
    for (const ui::MapMarkerData &marker : content.markers)
        ids.append(marker.id);
    return ids;
}

ActivityRouteInfo infoAt(const GeoPoint &destination, qsizetype pathPoints, bool fromUser)
{
    ActivityRouteInfo info { .destination = destination };
    info.company = GeoPoint { -23.40, -46.60 };
    info.fromCurrentLocation = fromUser;
    // The path starts at the company and steps 0.03 degrees south: four points end at latitude
    // -23.49, and zero leaves it empty.
    for (qsizetype i = 0; i < pathPoints; ++i)
        info.routePath.append(GeoPoint { -23.40 - 0.03 * double(i), -46.60 });
    return info;
}

TEST(ActivityRouteMapContent, MarkersLinesAndFitByWhereTheUserIs)
{
    const GeoPoint activity { -23.50, -46.60 };
    struct Case {
        const char *name;
        bool hasInfo;
        std::optional<ui::GeoPoint> user;
        qsizetype pathPoints;
        bool fromUser;
        QStringList markers;
        qsizetype lines;
        bool dashed;
        int zoom;
    };
    // Distances are from the activity at -23.50, -46.60: a user at -23.52 is 0.02 degrees away and
    // counts as near.
    const QList<Case> cases {
        { "nothing known", false, std::nullopt, 0, false, {}, 0, false, 14 },
        { "only the user", false, ui::GeoPoint { -23.5, -46.6 }, 0, false, { u"user_location"_s },
            0, false, 16 },
        { "near user, no road: dashed line", true, ui::GeoPoint { -23.52, -46.60 }, 0, false,
            { u"destination"_s, u"company"_s, u"user_location"_s }, 1, true, 12 },
        { "0.4 and 0.6 degrees off is not near", true, ui::GeoPoint { -23.10, -46.00 }, 0, false,
            { u"destination"_s, u"company"_s, u"user_location"_s }, 0, false, 16 },
        { "three path points are not drawn", true, std::nullopt, 3, false,
            { u"destination"_s, u"company"_s }, 0, false, 9 },
        { "the road from the user replaces the dashes", true, ui::GeoPoint { -23.52, -46.60 }, 4,
            true, { u"destination"_s, u"company"_s, u"user_location"_s }, 1, false, 9 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Must outlive the call below, which takes its address when the row has a route and null
        // otherwise.
        const ActivityRouteInfo info = infoAt(activity, c.pathPoints, c.fromUser);
        const ActivityRouteMapContent content = activityRouteMapContent({
            .info = c.hasInfo ? &info : nullptr,
            .userPosition = c.user,
            .address = u"Rua Augusta 9"_s,
            .yourLocation = u"Your location"_s,
            .activityColor = Qt::green,
            .companyColor = Qt::blue,
        });
        EXPECT_EQ(markerIdsOf(content), c.markers);
        // Asserted, not expected, because first() below needs a non-empty list when a line is due.
        ASSERT_EQ(content.polylines.size(), c.lines);
        if (c.lines > 0)
            EXPECT_EQ(content.polylines.first().dashed, c.dashed);
        // The zoom is compared only when there is something to show.
        if (!content.isEmpty())
            EXPECT_EQ(content.fit.zoom, c.zoom);
    }
}

} // namespace
