#include "ui/painting.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct StrokeCase {
    const char *name;
    QSize size;
    QRectF box;
    qreal penWidth;
    QRect notch; // kept out of the clip, as a field's floating label is; empty: none
    qreal scale = 1; // the painter's scale: a desktop at 125 %, a zoomed-out view
};

void PrintTo(const StrokeCase &shape, std::ostream *out)
{
    *out << shape.name;
}

// A widget painting a translucent rounded outline, the way a field does: in one stroke, or
// with strokeOnThisThread().
class Outline : public QWidget {
public:
    Outline(const StrokeCase &shape, bool onThisThread)
        : _shape(shape)
        , _onThisThread(onThisThread)
    {
        resize(shape.size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(_shape.scale, _shape.scale);
        if (!_shape.notch.isEmpty())
            painter.setClipRegion(QRegion(rect()).subtracted(QRegion(_shape.notch)));
        painter.setPen(QPen(QColor(121, 116, 126, 97), _shape.penWidth));
        const QPainterPath path = ui::roundedPath(_shape.box, 12);
        if (_onThisThread)
            ui::strokeOnThisThread(painter, path,
                painter.transform().inverted().mapRect(QRectF(rect())).toAlignedRect());
        else
            painter.drawPath(path);
    }

private:
    StrokeCase _shape;
    bool _onThisThread;
};

QImage painted(const StrokeCase &shape, bool onThisThread)
{
    Outline outline(shape, onThisThread);
    return outline.grab().toImage();
}

class StrokeOnThisThread : public testing::TestWithParam<StrokeCase> { };

// Tiles that overlapped would blend a translucent line twice, and a gap or a tile short of the
// area would leave pixels out.
TEST_P(StrokeOnThisThread, PaintsThePixelsOfOneStroke)
{
    const QImage whole = painted(GetParam(), false);
    const QImage tiled = painted(GetParam(), true);
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(tiled, whole);
}

INSTANTIATE_TEST_SUITE_P(Outlines, StrokeOnThisThread,
    testing::Values(
        // The bottom side lies on the widget's last row: one long run of single pixels.
        StrokeCase { "fieldOnTheWidgetsEdge", { 480, 64 }, { 0.5, 8.5, 479, 55 }, 1, {} },
        StrokeCase { "wideField", { 1203, 64 }, { 0.5, 8.5, 1202, 55 }, 1, {} },
        StrokeCase { "narrowerThanATile", { 61, 40 }, { 0.5, 0.5, 60, 39 }, 1, {} },
        StrokeCase { "tallArea", { 300, 197 }, { 0.5, 8.5, 299, 188 }, 1, {} },
        StrokeCase {
            "notchedForTheLabel", { 480, 80 }, { 0.5, 8.5, 479, 55 }, 1, { 8, 0, 57, 16 } },
        StrokeCase { "twoPixelPen", { 480, 64 }, { 1, 9, 478, 54 }, 2, { 8, 0, 57, 16 } },
        StrokeCase {
            "scaledScreen", { 600, 80 }, { 0.5, 8.5, 479, 55 }, 1, { 8, 0, 57, 16 }, 1.25 },
        // Tiles would meet between device pixels.
        StrokeCase { "scaledDown", { 400, 64 }, { 0.5, 8.5, 479, 55 }, 1, {}, 0.8 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
