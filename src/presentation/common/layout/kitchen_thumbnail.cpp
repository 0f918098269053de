/*
 * Paints the small kitchen picture on a button that keeps itself at 4:3. setDrawing() stores the
 * drawing and asks for a repaint; paintEvent() then draws the frame and, on top of it, either the
 * plan or the elevation of the wall that elevationWall() picks. Until a drawing is set, or when an
 * elevation has no wall to show, the empty frame is all that appears.
 */
#include "presentation/common/layout/kitchen_thumbnail.h"

#include "core/theme/tv_colors.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/elevation_painter.h"
#include "features/layout/drawing/plan_painter.h"
#include "presentation/common/layout/kitchen_card_figures.h"

#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kThumbnailWidth = 400;
constexpr double kKitchenPictureRadius = 8;

} // namespace

KitchenThumbnail::KitchenThumbnail(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(u"kitchen-drawing"_s);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void KitchenThumbnail::setDrawing(Drawing drawing)
{
    _drawing = std::move(drawing);
    update();
}

int KitchenThumbnail::heightForWidth(int width) const
{
    // Multiplies before dividing, so whole numbers lose little: 400 gives 300, and 401 gives 1203
    // / 4, cut to 300.
    return width * 3 / 4;
}

QSize KitchenThumbnail::sizeHint() const
{
    return { kThumbnailWidth, heightForWidth(kThumbnailWidth) };
}

void KitchenThumbnail::resizeEvent(QResizeEvent *event)
{
    // Fixing the height below can bring another resize event, but with the same width it asks for
    // the same height, so the chain ends.
    QAbstractButton::resizeEvent(event);
    // Layouts of cards do not ask for the height of a width: the picture keeps its 4:3 itself.
    setFixedHeight(heightForWidth(width()));
}

void KitchenThumbnail::paintEvent(QPaintEvent *)
{
    const layout::DrawingInk ink(TvColors::of(ui::theme()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink.color(u"line"), 1));
    painter.setBrush(ink.color(u"ground"));
    // The one pixel pen is centred on the outline; half a pixel inwards on each side keeps the
    // whole stroke inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kKitchenPictureRadius,
        kKitchenPictureRadius);
    if (!_drawing)
        return;
    const Drawing &drawing = *_drawing;
    if (drawing.plan) {
        layout::PlanPainter(drawing.doc, drawing.specs, ink, drawing.doorColor)
            .paint(painter, size());
        return;
    }
    const std::optional<layout::LayoutWall> wall = kitchencard::elevationWall(drawing.doc);
    if (!wall)
        return;
    layout::ElevationPainter(drawing.doc, *wall, drawing.specs, ink,
        { .showWallColor = true, .doorColor = drawing.doorColor })
        .paint(painter, size());
}
