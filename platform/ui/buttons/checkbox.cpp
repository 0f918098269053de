/*
 * Keeps a three-way check state beside the plain checked flag of QAbstractButton and paints the
 * box from the three-way one. A click goes through nextCheckState() to setCheckState(), which
 * updates both; a direct setChecked() comes back through checkStateSet(), which brings the
 * three-way state into line. Partly checked counts as checked for the flag.
 */
#include "ui/buttons/checkbox.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {
namespace {
constexpr int kCheckboxTarget = 40;
}

Checkbox::Checkbox(const QString &label, QWidget *parent)
    : StateButton(parent)
{
    setText(label);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Checkbox::setTristate(bool tristate)
{
    _tristate = tristate;
}

void Checkbox::setCheckState(Qt::CheckState state)
{
    if (state == _state)
        return;
    // Must be stored before setChecked(), which calls checkStateSet(). For a partly checked state
    // that method then finds the flag true and the state already partial, and leaves both alone,
    // so the signal goes out once, from here.
    _state = state;
    setChecked(state != Qt::Unchecked);
    update();
    emit checkStateChanged(_state);
}

void Checkbox::setError(bool error)
{
    _error = error;
    update();
}

void Checkbox::setCheckedColors(const QColor &fill, const QColor &mark)
{
    _checkedFill = fill;
    _checkedMark = mark;
    update();
}

void Checkbox::nextCheckState()
{
    // A tristate box cycles unchecked, partly checked, checked, unchecked. Without tristate the
    // middle step is left out, and a partial state set by code goes to unchecked on the next
    // click.
    if (_tristate && _state == Qt::Unchecked)
        setCheckState(Qt::PartiallyChecked);
    else if (_state == Qt::Unchecked || (_tristate && _state == Qt::PartiallyChecked))
        setCheckState(Qt::Checked);
    else
        setCheckState(Qt::Unchecked);
}

void Checkbox::checkStateSet()
{
    const Qt::CheckState state = isChecked() ? Qt::Checked : Qt::Unchecked;
    // A true flag fits both checked and partly checked, so a partial state is kept rather than
    // turned into a full tick.
    if (state != _state && !(state == Qt::Checked && _state == Qt::PartiallyChecked)) {
        _state = state;
        emit checkStateChanged(_state);
    }
    update();
}

QColor Checkbox::boxColor() const
{
    const Theme &t = theme();
    const CheckboxTheme &c = t.components.checkbox;
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    if (_error)
        return t.colors.error;
    // The fill override covers the partial state too, but disabled and error colours come before
    // it.
    if (_state != Qt::Unchecked)
        return _checkedFill.isValid() ? _checkedFill : c.fill.value_or(t.colors.primary);
    return c.border.value_or(t.colors.onSurfaceVariant);
}

QSize Checkbox::sizeHint() const
{
    const Theme &t = theme();
    const QFontMetrics metrics(t.font(t.text.bodyMedium));
    const int textWidth
        = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + t.spacing.xs + t.spacing.sm;
    return { kCheckboxTarget + textWidth, kCheckboxTarget };
}

void Checkbox::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const CheckboxTheme &c = t.components.checkbox;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The square target sits at the left edge, centred in height: in a widget 48 high it starts at
    // 4.
    const QRectF target(0, (height() - kCheckboxTarget) / 2.0, kCheckboxTarget, kCheckboxTarget);
    const QColor color = boxColor();
    QPainterPath halo;
    halo.addEllipse(target);
    paintStateLayer(
        painter, halo, _state == Qt::Unchecked ? t.colors.onSurface : color, stateOpacity());
    const QRectF box(
        target.center().x() - c.size / 2.0, target.center().y() - c.size / 2.0, c.size, c.size);
    if (_state == Qt::Unchecked) {
        painter.setPen(QPen(color, 2));
        painter.setBrush(Qt::NoBrush);
        // Half of the two pixel pen falls outside its path, so moving in by one makes the outer
        // edge match that of the filled box.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), c.radius, c.radius);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(box, c.radius, c.radius);
        const QColor themed = c.check.value_or(_error ? t.colors.onError : t.colors.onPrimary);
        // A disabled mark takes the surface colour, and an error keeps the themed mark even when
        // an override is set.
        const QColor mark = !isEnabled()        ? t.colors.surface
            : _error || !_checkedMark.isValid() ? themed
                                                : _checkedMark;
        painter.setPen(QPen(mark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (_state == Qt::PartiallyChecked) {
            painter.drawLine(QPointF(box.left() + 4, box.center().y()),
                QPointF(box.right() - 4, box.center().y()));
        } else {
            // The tick is placed in shares of the box, so it scales with the theme's size. In a
            // box of 20 it runs from (4.4, 10.4) down to (8.4, 14.4) and up to (15.6, 6).
            const QPointF points[3]
                = { { box.left() + box.width() * 0.22, box.top() + box.height() * 0.52 },
                      { box.left() + box.width() * 0.42, box.top() + box.height() * 0.72 },
                      { box.left() + box.width() * 0.78, box.top() + box.height() * 0.30 } };
            painter.drawPolyline(points, 3);
        }
    }
    paintFocusAndLabel(painter, target, t);
}

} // namespace ui
