/*
 * Paints a running activity's timer by hand on one widget, with only the close button as a live
 * child. `sizeHint` and `paintEvent` walk the same row of icon, label, crew, pause sign, time and
 * close button, so a change to one has to be made in the other. `setTime` and `setPulse` store
 * values and ask for a repaint; the mouse handlers pass events to `_drag` and turn its answers
 * into signals.
 */
#include "presentation/common/timers/activity_timer_pill.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/readable_color.h"
#include "presentation/common/team/crew_avatars.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kActivityTimerPillHeight = 44;
constexpr int kActivityTimerPillPadding = 12;
constexpr int kActivityTimerPillGap = 6;
constexpr int kActivityTimerPillIcon = 18;
constexpr int kActivityTimerPillLabelMax = 140;
constexpr int kActivityTimerPillClose = 28;
// More than half of the body's 41 px height, so at a radius scale of 1 Qt limits it to that half
// and the ends have no straight edge.
constexpr double kActivityTimerPillRadius = 24;
constexpr double kActivityTimerPillPulseGrowth = 0.05;

} // namespace

// `content` is moved into the member first, so the lines after it must read `_content`. This
// relies on `_content` being declared before `_color` in the class.
ActivityTimerPill::ActivityTimerPill(Content content, QWidget *parent)
    : QWidget(parent)
    , _content(std::move(content))
    , _close(new ui::IconButton(QStringLiteral("close"), ui::IconButton::Variant::Standard, this))
    , _color(_content.color)
{
    setObjectName(QStringLiteral("activityTimerPill"));
    setCursor(Qt::PointingHandCursor);
    if (!_content.crew.isEmpty()) {
        _crew = new CrewAvatars(_content.crew, this);
        _crew->hide(); // painted with the pill, so it breathes with it
    }
    _close->setObjectName(QStringLiteral("activityTimerClose"));
    _close->setFixedSize(kActivityTimerPillClose, kActivityTimerPillClose);
    _close->setAccessibleName(_content.closeLabel);
    _close->setToolTip(_content.closeLabel);
    connect(_close, &QAbstractButton::clicked, this, &ActivityTimerPill::closeRequested);
    // Gives the close button its contrast colour, and the pill a time to show until the first real
    // one arrives.
    setTime(QStringLiteral("00:00"), false, _color);
}

QFont ActivityTimerPill::labelFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont ActivityTimerPill::timeFont() const
{
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

// Used for the size hint, for cutting the text and for the step to the next item, so the three
// agree. A text of 90 px gets 94, one of 200 px gets 140 and is elided.
int ActivityTimerPill::labelWidth() const
{
    // A little slack, so that a label that fits is never cut by rounding.
    return std::min(kActivityTimerPillLabelMax,
        QFontMetrics(labelFont()).horizontalAdvance(_content.label) + 4);
}

QSize ActivityTimerPill::sizeHint() const
{
    // Measured with the font the widget will paint with.
    ensurePolished();
    // With a label width of 94 and neither crew nor pause sign this comes to 12 + 18 + 6 + 94 + 6
    // = 136; the time with its gap and the close button's 28 + 6 follow. A pause adds 24.
    int width = kActivityTimerPillPadding + kActivityTimerPillIcon + kActivityTimerPillGap
        + labelWidth() + kActivityTimerPillGap;
    if (_crew)
        width += _crew->width() + kActivityTimerPillGap;
    if (_paused)
        width += kActivityTimerPillIcon + kActivityTimerPillGap;
    // Room for hours is reserved from the start, so the pill does not grow when 59:59 turns into
    // 01:00:00.
    width += QFontMetrics(timeFont()).horizontalAdvance(QStringLiteral("00:00:00"))
        + kActivityTimerPillGap;
    width += kActivityTimerPillClose + kActivityTimerPillGap;
    return { width, kActivityTimerPillHeight };
}

void ActivityTimerPill::setTime(const QString &text, bool paused, const QColor &color)
{
    // Compared before `_paused` is overwritten. Of the values set here only the pause changes the
    // size hint, so an ordinary tick repaints without a new layout.
    const bool resize = paused != _paused;
    _time = text;
    _paused = paused;
    _color = color;
    _close->setContentColor(ReadableColor::foreground(color));
    if (resize)
        updateGeometry();
    update();
}

// The value is a share of the full growth, 0 for rest and 1 for 105 %, and is not limited here.
void ActivityTimerPill::setPulse(double value)
{
    _pulse = value;
    update();
}

void ActivityTimerPill::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the button at the right edge, centred in height: in a pill 300 wide and 44 high it
    // sits at 266, 8. As a real child it is not scaled by the pulse.
    _close->move(width() - kActivityTimerPillClose - kActivityTimerPillGap,
        (height() - kActivityTimerPillClose) / 2);
}

void ActivityTimerPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double scale = 1 + kActivityTimerPillPulseGrowth * _pulse;
    // Moving the origin to the centre and back makes the pill grow evenly to all sides; scaling
    // alone would push it away from the top left corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    QColor shadow = _color;
    shadow.setAlphaF(0.35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    const double radius = kActivityTimerPillRadius * RadiusScaleTheme::of(ui::theme());
    // Painted before the body and reaching lower than it, so that only a strip at the bottom stays
    // visible.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 3, -1, 1), radius, radius);
    painter.setBrush(_color);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -2), radius, radius);

    const QColor foreground = ReadableColor::foreground(_color);
    // The middle of the body, not of the widget: at a height of 44 the body runs from 1 to 42, so
    // its middle is 21.5.
    const double middle = (height() - 1) / 2.0;
    // Left edge of the next item. Each item moves it on by its own width and one gap, and the
    // optional ones only when they are there.
    double x = kActivityTimerPillPadding;
    ui::paintIcon(painter,
        QRectF(x, middle - kActivityTimerPillIcon / 2.0, kActivityTimerPillIcon,
            kActivityTimerPillIcon),
        _content.icon, foreground);
    x += kActivityTimerPillIcon + kActivityTimerPillGap;
    painter.setPen(foreground);
    painter.setFont(labelFont());
    const QString label
        = QFontMetrics(labelFont()).elidedText(_content.label, Qt::ElideRight, labelWidth());
    painter.drawText(QRectF(x, 0, labelWidth(), height()), Qt::AlignVCenter, label);
    x += labelWidth() + kActivityTimerPillGap;
    if (_crew) {
        // Draws the hidden avatars through this painter, so the pulse scales them too.
        // `DrawChildren` alone leaves out the widget's background, which would cover the pill's
        // colour.
        _crew->render(&painter, QPointF(x, middle - _crew->height() / 2.0).toPoint(), QRegion(),
            QWidget::DrawChildren);
        x += _crew->width() + kActivityTimerPillGap;
    }
    if (_paused) {
        ui::paintIcon(painter,
            QRectF(x, middle - kActivityTimerPillIcon / 2.0, kActivityTimerPillIcon,
                kActivityTimerPillIcon),
            QStringLiteral("pause_circle"), foreground);
        x += kActivityTimerPillIcon + kActivityTimerPillGap;
    }
    painter.setPen(foreground);
    painter.setFont(timeFont());
    // The time gets what is left up to the gap before the close button.
    painter.drawText(
        QRectF(x, 0, width() - x - kActivityTimerPillClose - kActivityTimerPillGap, height()),
        Qt::AlignVCenter, _time);
}

void ActivityTimerPill::mousePressEvent(QMouseEvent *event)
{
    // A press that `_drag` does not take goes to the base class, and the later moves and release
    // follow it there as long as `_drag` is not pressed.
    if (!_drag.press(*event))
        QWidget::mousePressEvent(event);
}

void ActivityTimerPill::mouseMoveEvent(QMouseEvent *event)
{
    if (!_drag.pressed())
        return QWidget::mouseMoveEvent(event);
    // Without a delta the move is swallowed, so nothing is emitted for it.
    if (const auto delta = _drag.move(*event))
        emit dragged(*delta);
}

void ActivityTimerPill::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_drag.pressed())
        return QWidget::mouseReleaseEvent(event);
    // `rect()` lets `_drag` compare the release with the pill's area; `tapped` is emitted only if
    // it answers true.
    if (_drag.release(*event, rect()))
        emit tapped();
}
