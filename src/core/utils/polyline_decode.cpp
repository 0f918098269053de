/*
 * Decodes a polyline as pairs of signed differences, latitude first, and adds them up into points.
 * readValue() moves the shared index forward, so the two reads of a pair must stay in this order.
 */
#include "core/utils/polyline_decode.h"

namespace polylinedecode {
namespace {

// Reads one signed value starting at `index`; none when the text ends inside it.
std::optional<qint64> readValue(const QString &text, qsizetype &index)
{
    quint64 collected = 0;
    int shift = 0;
    while (index < text.size()) {
        const int code = text.at(index++).unicode();
        // Each character carries five bits, lowest group first. "_p~iF" collects 7700000, which
        // halves to 3850000, or 38.5 degrees. Groups beyond 64 bits are read but not stored, as
        // such a shift is undefined.
        if (shift < 64)
            collected |= quint64((code - 63) & 0x1F) << shift;
        shift += 5;
        // Codes above 94 (63 + 31) carry the continuation bit. In the finished value the lowest
        // bit is the sign: 2 gives 1, 1 gives -1 and 3 gives -2.
        if (code <= 94) {
            const auto v = qint64(collected);
            return (v & 1) ? -((v + 1) / 2) : v / 2;
        }
    }
    return std::nullopt;
}

} // namespace
} // namespace polylinedecode

QList<GeoPoint> decodePolyline(const std::optional<QString> &encoded)
{
    QList<GeoPoint> points;
    if (!encoded)
        return points;
    const QString &text = *encoded;
    qsizetype index = 0;
    qint64 latitude = 0;
    qint64 longitude = 0;
    while (index < text.size()) {
        const auto dLatitude = polylinedecode::readValue(text, index);
        const auto dLongitude = dLatitude ? polylinedecode::readValue(text, index) : std::nullopt;
        if (!dLongitude)
            break;
        // Sums are kept as integers, so rounding does not build up along the line.
        latitude += *dLatitude;
        longitude += *dLongitude;
        points.append({ double(latitude) / 100000, double(longitude) / 100000 });
    }
    return points;
}
