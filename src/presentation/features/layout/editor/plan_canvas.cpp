#include "presentation/features/layout/editor/plan_canvas.h"

#include "core/theme/tv_colors.h"
#include "features/layout/drawing/plan_geometry.h"

#include "ui/theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlanMargin = 88;
constexpr int kLowestPlan = 160;
constexpr int kHighestPlan = 280;

} // namespace

int planHeight(const layout::LayoutDocument &doc, int width)
{
    if (doc.walls().isEmpty())
        return kHighestPlan;
    if (std::ranges::any_of(doc.runs(),
            [](const layout::FreestandingRun &run) { return run.type == layout::RunType::island; }))
        return kHighestPlan;
    const QRectF bounds = layout::PlanGeometry(doc).bounds();
    const double across = bounds.width();
    const double divisor = (across >= 1 || std::isnan(across)) ? across : 1;
    const double height = bounds.height() * (width - kPlanMargin) / divisor + kPlanMargin;
    if (!std::isfinite(height))
        return kHighestPlan;
    return std::clamp(int(std::lround(height)), kLowestPlan, kHighestPlan);
}

void paintDrawingFrame(QPainter &painter, const QRectF &rect, const layout::DrawingInk &ink)
{
    painter.setPen(QPen(ink.color(u"line"), 1));
    painter.setBrush(ink.color(u"ground"));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

PlanCanvas::PlanCanvas(QWidget *parent)
    : QWidget(parent)
    , _doc(layout::LayoutDocument::Fields {})
{
    setObjectName(QStringLiteral("layoutPlan"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(planHeight(_doc, width()));
}

PlanCanvas::~PlanCanvas() = default;

void PlanCanvas::setDrawing(const layout::LayoutDocument &doc, layout::PlanPainter painter)
{
    _doc = doc;
    _painter = std::make_unique<layout::PlanPainter>(std::move(painter));
    setFixedHeight(planHeight(_doc, width()));
    update();
}

void PlanCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setFixedHeight(planHeight(_doc, width()));
}

void PlanCanvas::paintEvent(QPaintEvent *)
{
    if (!_painter)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDrawingFrame(painter, rect(), layout::DrawingInk(TvColors::of(ui::theme())));
    _painter->paint(painter, size());
}
