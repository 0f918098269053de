/*
 * Turns horizontal drags into width changes and animates a centred line on hover. Press, move and
 * release share the dragging flag and the last pointer position, and the callbacks report the
 * result, so the handle itself never changes the panel. Enter and leave only retarget the
 * animation, whose values drive the painting.
 */
#include "presentation/common/support/support_panel_resize_handle.h"

#include "core/theme/fixed_colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr QRgb kSupportPanelResizeHandleLineColor = fixedcolors::kBlue500;
constexpr double kSupportPanelResizeHandleHoverLineWidth = 3;
constexpr int kSupportPanelResizeHandleLineMs = 150;

} // namespace

SupportPanelResizeHandle::SupportPanelResizeHandle(Actions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
    , _line(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("supportPanelResizeHandle"));
    setCursor(Qt::SizeHorCursor);
    setAttribute(Qt::WA_Hover);
    _line->setDuration(kSupportPanelResizeHandleLineMs);
    connect(_line, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _lineWidth = value.toDouble();
        update();
    });
}

void SupportPanelResizeHandle::animateLineTo(double width)
{
    _line->stop();
    // Starting from the width shown now avoids a jump: a pointer that leaves when the line is 1.5
    // wide shrinks it from 1.5, not from 3.
    _line->setStartValue(_lineWidth);
    _line->setEndValue(width);
    _line->start();
}

void SupportPanelResizeHandle::enterEvent(QEnterEvent *event)
{
    animateLineTo(kSupportPanelResizeHandleHoverLineWidth);
    QWidget::enterEvent(event);
}

void SupportPanelResizeHandle::leaveEvent(QEvent *event)
{
    animateLineTo(0);
    QWidget::leaveEvent(event);
}

void SupportPanelResizeHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    _dragging = true;
    // Global coordinates are needed because the handle moves along with the panel's edge during
    // the drag, which would shift local ones.
    _lastGlobalX = event->globalPosition().x();
}

void SupportPanelResizeHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!_dragging)
        return QWidget::mouseMoveEvent(event);
    const double x = event->globalPosition().x();
    const double dx = x - _lastGlobalX;
    // Moved on at every event, so each step is reported once. From 500 to 490, dx is -10 and the
    // panel grows by 10.
    _lastGlobalX = x;
    if (dx != 0 && _actions.resizeBy)
        _actions.resizeBy(-dx);
}

void SupportPanelResizeHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_dragging)
        return QWidget::mouseReleaseEvent(event);
    _dragging = false;
    if (_actions.dragEnded)
        _actions.dragEnded();
}

void SupportPanelResizeHandle::paintEvent(QPaintEvent *)
{
    if (_lineWidth <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A full line of 3 in a handle 8 wide starts at 2.5, hence the antialiasing.
    const double left = (width() - _lineWidth) / 2;
    painter.fillRect(QRectF(left, 0, _lineWidth, height()),
        QColor::fromRgba(kSupportPanelResizeHandleLineColor));
}
