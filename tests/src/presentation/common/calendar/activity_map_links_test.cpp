/*
 * Builds map and navigation links for awkward addresses and reads each address back out of the
 * link's query, then checks the centre and zoom chosen for sets of points. Both tests are
 * table-driven and call plain functions, so no window or network is involved. A new link builder
 * or zoom step is covered by adding a row.
 */
#include "presentation/common/calendar/activity_map_links.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace activitymaplinkstest {

// The address read back from the link's query must be the address, whatever it holds.
TEST(ActivityMapLinks, CarryHostileAddressesAsOneValue)
{
    const QString addresses[] = {
        u"12 Oak St, Apt #4, Springfield"_s,
        u"Rua A & B, 100"_s,
        u"1 Main St&navigate=no&q=evil"_s,
        u"x\" onmouseover=alert(1) y"_s,
        u"Av. São João, 5º andar / sala 3?x=1"_s,
        u"javascript:alert(1)"_s,
        u"50%25 off\r\nHost: evil"_s,
    };
    struct Link {
        const char *name;
        QUrl (*build)(const QString &);
        const char *key;
        const char *host;
    };
    const Link links[] = { { "search", mapSearchLinkFor, "query", "www.google.com" },
        { "directions", directionsLinkFor, "destination", "www.google.com" },
        { "navigation", navigationAppLinkFor, "q", "waze.com" } };
    for (const Link &link : links) {
        for (const QString &address : addresses) {
            const QUrl url = link.build(address);
            ASSERT_TRUE(url.isValid()) << link.name << " " << address.toStdString();
            EXPECT_EQ(url.scheme(), u"https"_s);
            EXPECT_EQ(url.host(), QString::fromLatin1(link.host));
            const QUrlQuery query(url);
            EXPECT_EQ(
                query.queryItemValue(QString::fromLatin1(link.key), QUrl::FullyDecoded), address)
                << link.name << ": " << url.toEncoded().toStdString();
        }
    }
    // The address must not override the link's own parameters: with "a&navigate=no" as the
    // address, navigate still reads "yes".
    EXPECT_EQ(QUrlQuery(navigationAppLinkFor(u"a&navigate=no"_s)).queryItemValue(u"navigate"_s),
        u"yes"_s);
}

TEST(ActivityMapLinks, FitTheMapToThePointsSpan)
{
    struct Case {
        QList<QPointF> points;
        MapFit fit;
    };
    // Points are latitude then longitude, and the expected centre is the middle of their extent:
    // latitudes -1 and 2 with longitudes -1 and 1 give 0.5 and 0. A wider span lowers the zoom,
    // and rows 0.04 and 0.05 sit on either side of the step from 12 to 11. No points and a single
    // point have fixed zooms, 14 and 16.
    const Case cases[] = {
        { {}, { 0, 0, 14 } },
        { { { 38.7, -9.1 } }, { 38.7, -9.1, 16 } },
        { { { 0, 0 }, { 0.005, 0 } }, { 0.0025, 0, 14 } },
        { { { 0, 0 }, { 0, 0.04 } }, { 0, 0.02, 12 } },
        { { { 0, 0 }, { 0.05, 0 } }, { 0.025, 0, 11 } },
        { { { 0, 0 }, { 0.2, 0.1 } }, { 0.1, 0.05, 9 } },
        { { { 0, 0 }, { 0.9, 0 } }, { 0.45, 0, 8 } },
        { { { -1, -1 }, { 2, 1 } }, { 0.5, 0, 6 } },
        { { { -10, 0 }, { 10, 0 } }, { 0, 0, 5 } },
    };
    for (const Case &c : cases) {
        const MapFit fit = mapFitFor(c.points);
        EXPECT_EQ(fit.zoom, c.fit.zoom) << c.points.size();
        EXPECT_DOUBLE_EQ(fit.latitude, c.fit.latitude);
        EXPECT_DOUBLE_EQ(fit.longitude, c.fit.longitude);
    }
}

} // namespace activitymaplinkstest
