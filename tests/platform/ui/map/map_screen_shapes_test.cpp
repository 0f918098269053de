#include "ui/map/map_screen_shapes.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mapscreenshapestest {

namespace mapmath = ui::mapmath;

QPolygonF ring(int corners, qreal radius, qreal wobble)
{
    QPolygonF outline;
    for (int c = 0; c < corners; ++c) {
        const qreal angle = 2 * std::numbers::pi * c / corners;
        const qreal reach = radius + (c % 2 == 0 ? wobble : 0);
        outline.append({ 100 + reach * std::cos(angle), 100 + reach * std::sin(angle) });
    }
    return outline;
}

struct ThinningCase {
    const char *name;
    QPolygonF outline;
    qsizetype fewest;
    qsizetype most;
};

qreal distanceToRing(QPointF point, const QPolygonF &ring)
{
    qreal nearest = std::numeric_limits<qreal>::max();
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF from = ring[i];
        const QPointF along = ring[(i + 1) % ring.size()] - from;
        const qreal t = std::clamp(
            QPointF::dotProduct(point - from, along) / QPointF::dotProduct(along, along), 0.0, 1.0);
        nearest = std::min(nearest, QLineF(point, from + t * along).length());
    }
    return nearest;
}

class ThinnedOutlineTest : public testing::TestWithParam<ThinningCase> { };

TEST_P(ThinnedOutlineTest, KeepsTheCornersThatShowAtThePixel)
{
    const QPolygonF thinned = mapmath::thinnedOutline(GetParam().outline, 0.5);
    EXPECT_GE(thinned.size(), GetParam().fewest);
    EXPECT_LE(thinned.size(), GetParam().most);
    // No corner left out lies further than the tolerance from the thinned outline.
    for (const QPointF &corner : GetParam().outline)
        EXPECT_LE(distanceToRing(corner, thinned), 0.5) << corner.x() << "," << corner.y();
    // What stays is the outline's own corners, in their order.
    qsizetype from = 0;
    for (const QPointF &corner : thinned) {
        const qsizetype at = GetParam().outline.indexOf(corner, from);
        ASSERT_GE(at, from);
        from = at + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Thinning, ThinnedOutlineTest,
    testing::Values(
        // Corners along a straight edge add nothing.
        ThinningCase { "ASquareWithCornersAlongItsEdges",
            { { 0, 0 }, { 50, 0 }, { 100, 0 }, { 100, 50 }, { 100, 100 }, { 50, 100.2 }, { 0, 100 },
                { 0, 50 } },
            4, 4 },
        // A star whose points stand out by pixels keeps every corner.
        ThinningCase { "AStarOfDeepPoints", ring(50, 80, 20), 50, 50 },
        // Fifty corners a third of a pixel off a circle of 10 px: the circle drawn at its pixels.
        ThinningCase { "ASmallWobblyCircle", ring(50, 10, 0.3), 8, 25 },
        // A triangle is left as it is, and so is an outline smaller than a pixel.
        ThinningCase { "ATriangle", { { 0, 0 }, { 0.1, 0 }, { 0, 0.1 } }, 3, 3 },
        ThinningCase { "ADot", ring(12, 0.2, 0), 12, 12 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace mapscreenshapestest
