/*
 * Decodes encoded polylines and compares the points with the expected coordinates. A missing or
 * empty text gives no points, and a text that breaks off keeps the points completed before the
 * break.
 */
#include "core/utils/polyline_decode.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace polylinedecodetest {

// The example of the published format description.
const QString kExample = u"_p~iF~ps|U_ulLnnqC_mqNvxq`@"_s;

struct PolylineCase {
    const char *name;
    std::optional<QString> encoded;
    QList<GeoPoint> points;
};

class PolylineDecoding : public testing::TestWithParam<PolylineCase> { };

TEST_P(PolylineDecoding, GivesTheCompletePoints)
{
    const PolylineCase &c = GetParam();
    const QList<GeoPoint> points = decodePolyline(c.encoded);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the size of
    // the first.
    ASSERT_EQ(points.size(), c.points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        // The format stores five decimals, so 1e-9 allows for floating-point error but not for a
        // wrong digit.
        EXPECT_NEAR(points[i].latitude, c.points[i].latitude, 1e-9) << i;
        EXPECT_NEAR(points[i].longitude, c.points[i].longitude, 1e-9) << i;
    }
}

// Later points are stored as differences: the second is 38.5 + 2.2 = 40.7 and -120.2 - 0.75 =
// -120.95. In the cut rows that latitude has no complete longitude, so the point is dropped.
INSTANTIATE_TEST_SUITE_P(Texts, PolylineDecoding,
    testing::Values(PolylineCase { "none", std::nullopt, {} }, PolylineCase { "empty", u""_s, {} },
        PolylineCase { "publishedExample", kExample,
            { { 38.5, -120.2 }, { 40.7, -120.95 }, { 43.252, -126.453 } } },
        // "_ulLnnq" stops inside the second point's longitude.
        PolylineCase { "cutInsideLongitude", u"_p~iF~ps|U_ulLnnq"_s, { { 38.5, -120.2 } } },
        PolylineCase { "cutAfterLatitude", u"_p~iF~ps|U_ulL"_s, { { 38.5, -120.2 } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace polylinedecodetest
