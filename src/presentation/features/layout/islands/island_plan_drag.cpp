/*
 * Lets the mouse drag an island across the floor plan while the editor's drawing follows. A press
 * on an island's counter stores the document as it stood, the run's id and the grab offset; each
 * move replans from that stored document and sends the result out. The stored document doubles as
 * the drag state: while it is set, a drag runs. Release and Escape both finish through end(), and
 * Escape first sends the stored document out again. setDocument() must have supplied a planner
 * before a press has an effect.
 */
#include "presentation/features/layout/islands/island_plan_drag.h"

#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/plan_geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

bool islandsIn(const layout::LayoutDocument &doc)
{
    return std::ranges::any_of(doc.runs(),
        [](const layout::FreestandingRun &run) { return run.type == layout::RunType::island; });
}

// Left and top edges belong to the rectangle, right and bottom ones do not.
bool holds(const QRectF &rect, QPointF point)
{
    return rect.left() <= point.x() && point.x() < rect.right() && rect.top() <= point.y()
        && point.y() < rect.bottom();
}

} // namespace

IslandPlanDrag::IslandPlanDrag(QWidget *plan)
    : QWidget(plan)
    , _doc(layout::LayoutDocument::Fields {})
{
    setObjectName(u"layout-plan-drag"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(plan->rect());
    plan->installEventFilter(this);
}

void IslandPlanDrag::setDocument(
    const layout::LayoutDocument &doc, const layout::LayoutPlanner &planner)
{
    _doc = doc;
    _planner = &planner;
    // Without an island the layer lets the mouse through to the plan; a running drag keeps it
    // opaque so that the release still arrives here.
    setAttribute(Qt::WA_TransparentForMouseEvents, !islandsIn(doc) && !dragging());
    setCursor(islandsIn(doc) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

bool IslandPlanDrag::eventFilter(QObject *watched, QEvent *event)
{
    // The base filter does not consume the event, so the plan still handles its own resize.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QPointF IslandPlanDrag::planPoint(const layout::LayoutDocument &doc, QPointF point) const
{
    return layout::PlanGeometry(doc).view(QSizeF(size())).toPlan(point);
}

bool IslandPlanDrag::event(QEvent *event)
{
    // Escape belongs to the drag while one runs, before the editor's shortcut sees it.
    if (event->type() == QEvent::ShortcutOverride && dragging()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt deliver Escape as an ordinary key press, which
        // keyPressEvent() turns into cancel().
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void IslandPlanDrag::mousePressEvent(QMouseEvent *event)
{
    // An ignored press travels on to the parent widget, so the plan can still react to it.
    if (event->button() != Qt::LeftButton || !_planner || dragging()) {
        event->ignore();
        return;
    }
    const QPointF point = planPoint(_doc, event->position());
    const layout::PlanGeometry geometry(_doc);
    for (const layout::FreestandingRun &run : _doc.runs()) {
        if (run.type != layout::RunType::island || !holds(geometry.runCounter(run.id), point))
            continue;
        _start = _doc;
        _runId = run.id;
        // The offset keeps the island from jumping to the pointer: an island at (40, 30) pressed
        // at (45, 32) gives (5, 2), and a pointer later at (60, 40) asks for (55, 38).
        _grab = point - QPointF(run.xIn.value_or(0), run.yIn.value_or(0));
        setFocus(Qt::MouseFocusReason);
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    event->ignore();
}

void IslandPlanDrag::mouseMoveEvent(QMouseEvent *event)
{
    if (!_start || !_planner) {
        event->ignore();
        return;
    }
    // Both the view and the move start from the stored document, not the latest one, so the scale
    // holds still under the pointer and steps do not add up.
    const QPointF target = planPoint(*_start, event->position()) - _grab;
    try {
        emit moved(layout::moveRun(*_planner, *_start, _runId, target.x(), target.y()));
    } catch (const layout::LayoutGeometryException &) {
        // The editor keeps showing the last place the planning accepted.
    } catch (const layout::LayoutArgumentError &) { }
}

void IslandPlanDrag::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_start) {
        event->ignore();
        return;
    }
    end();
}

void IslandPlanDrag::keyPressEvent(QKeyEvent *event)
{
    if (dragging() && event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void IslandPlanDrag::end()
{
    if (!_start)
        return;
    // The state is emptied before the signal goes out, so a slot that calls setDocument() already
    // finds dragging() false.
    const layout::LayoutDocument start = *std::exchange(_start, std::nullopt);
    _runId.clear();
    setCursor(Qt::OpenHandCursor);
    emit finished(start);
}

void IslandPlanDrag::cancel()
{
    if (!_start)
        return;
    const layout::LayoutDocument start = *_start;
    emit moved(start);
    end();
}
