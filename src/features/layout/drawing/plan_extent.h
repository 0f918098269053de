#pragma once

#include <QPointF>
#include <QRectF>

#include <algorithm>

namespace layout {

// A plan rectangle that starts as the origin and grows to take in points and rectangles.
class PlanExtent {
public:
    void take(QPointF point)
    {
        _left = std::min(_left, point.x());
        _top = std::min(_top, point.y());
        _right = std::max(_right, point.x());
        _bottom = std::max(_bottom, point.y());
    }
    void take(const QRectF &rect)
    {
        take(rect.topLeft());
        take(rect.bottomRight());
    }
    [[nodiscard]] QRectF rect() const
    {
        return QRectF(QPointF(_left, _top), QPointF(_right, _bottom));
    }

private:
    double _left = 0;
    double _top = 0;
    double _right = 0;
    double _bottom = 0;
};

} // namespace layout
