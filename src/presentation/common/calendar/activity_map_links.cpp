/*
 * Turns an address into links for outside map services, and a set of points into a map's centre
 * and zoom. The link functions share withValue() and differ in the base and tail they pass.
 */
#include "presentation/common/calendar/activity_map_links.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The outside services' addresses: a setting of ours, not of the activity.
const QString kMapSearch = u"https://www.google.com/maps/search/?api=1&query="_s;
const QString kDirections = u"https://www.google.com/maps/dir/?api=1&destination="_s;
const QString kNavigationApp = u"https://waze.com/ul?q="_s;

QUrl withValue(const QString &base, const QString &value, const QString &tail = {})
{
    // Only the value is encoded, and the joined text is then parsed as already encoded, so nothing
    // is escaped twice: "A&B 5" travels as "A%26B%205".
    const QByteArray encoded = QUrl::toPercentEncoding(value);
    return QUrl::fromEncoded(base.toLatin1() + encoded + tail.toLatin1(), QUrl::StrictMode);
}

} // namespace

QUrl mapSearchLinkFor(const QString &address)
{
    return withValue(kMapSearch, address);
}

QUrl directionsLinkFor(const QString &address)
{
    return withValue(kDirections, address);
}

QUrl navigationAppLinkFor(const QString &address)
{
    return withValue(kNavigationApp, address, u"&navigate=yes"_s);
}

MapFit mapFitFor(const QList<QPointF> &points)
{
    if (points.isEmpty())
        return {};
    double minLat = points.first().x();
    double maxLat = minLat;
    double minLng = points.first().y();
    double maxLng = minLng;
    for (const QPointF &point : points) {
        minLat = std::min(minLat, point.x());
        maxLat = std::max(maxLat, point.x());
        minLng = std::min(minLng, point.y());
        maxLng = std::max(maxLng, point.y());
    }
    // The wider of the two extents, in degrees, decides the zoom; a single point has a span of 0
    // and gets 16.
    const double span = std::max(maxLat - minLat, maxLng - minLng);
    // Bounds must stay in ascending order, as the first one above the span wins: 0.03 passes over
    // 0.002 and 0.01 and takes 12. A span of 5 or more keeps zoom 5.
    static const QList<std::pair<double, int>> kZooms { { 0.002, 16 }, { 0.01, 14 }, { 0.05, 12 },
        { 0.1, 11 }, { 0.5, 9 }, { 1, 8 }, { 5, 6 } };
    int zoom = 5;
    for (const auto &[below, level] : kZooms) {
        if (span < below) {
            zoom = level;
            break;
        }
    }
    return { (minLat + maxLat) / 2, (minLng + maxLng) / 2, zoom };
}
