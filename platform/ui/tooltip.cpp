#include "ui/tooltip.h"

#include "ui/menu_corners.h"
#include "ui/painting.h"
#include "ui/popup_placement.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QTimer>

namespace ui {
namespace {
constexpr int kDelayMs = 500;
constexpr int kGap = 4;
} // namespace

Tooltip *Tooltip::attach(QWidget *target, const QString &text)
{
    return new Tooltip(target, text);
}

Tooltip::Tooltip(QWidget *target, const QString &text)
    : QWidget(target, Qt::ToolTip | Qt::FramelessWindowHint)
    , _target(target)
    , _text(text)
    , _delay(new QTimer(this))
{
    clearPopupCorners(*this, theme().components.tooltip.radius);
    setAttribute(Qt::WA_ShowWithoutActivating);
    _delay->setSingleShot(true);
    _delay->setInterval(kDelayMs);
    connect(_delay, &QTimer::timeout, this, &Tooltip::showNow);
    target->installEventFilter(this);
}

void Tooltip::setText(const QString &text)
{
    _text = text;
    adjustSize();
    update();
}

QSize Tooltip::sizeHint() const
{
    const Theme &t = theme();
    const QFontMetrics metrics(t.font(t.text.bodySmall));
    const QMargins &pad = t.components.tooltip.padding;
    return { metrics.horizontalAdvance(_text) + pad.left() + pad.right(),
        qMax(24, metrics.height() + pad.top() + pad.bottom()) };
}

void Tooltip::showNow()
{
    if (_text.isEmpty() || !_target->isVisible())
        return;
    // Under the target, but never past the screen's edge: a target at the edge of the screen
    // (the collapsed sidebar's) would leave part of a centred tip off it.
    setGeometry(placedUnder(*_target, sizeHint(), kGap));
    show();
    raise();
    followTarget(true);
}

void Tooltip::hideEvent(QHideEvent *event)
{
    followTarget(false);
    QWidget::hideEvent(event);
}

// A scroll moves the scrolled page, a layout the rows in it: a move of the target or of any
// parent below its window carries the target away from where the tooltip points.
void Tooltip::followTarget(bool follow)
{
    for (const QPointer<QWidget> &parent : std::as_const(_followed)) {
        if (parent)
            parent->removeEventFilter(this);
    }
    _followed.clear();
    if (!follow)
        return;
    for (QWidget *parent = _target->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        parent->installEventFilter(this);
        _followed.append(parent);
    }
}

bool Tooltip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move && isVisible()) {
        _delay->stop();
        hide();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == _target) {
        switch (event->type()) {
        case QEvent::Enter:
            _delay->start();
            break;
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
                _delay->start();
            break;
        case QEvent::Leave:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            _delay->stop();
            hide();
            break;
        case QEvent::ToolTip:
            return true; // ours replaces Qt's own
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tooltip::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const TooltipTheme &tip = t.components.tooltip;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(
        roundedPath(QRectF(rect()), tip.radius), tip.background.value_or(t.colors.inverseSurface));
    painter.setFont(t.font(t.text.bodySmall));
    painter.setPen(tip.foreground.value_or(t.colors.onInverseSurface));
    painter.drawText(rect().marginsRemoved(tip.padding), Qt::AlignCenter, _text);
}

} // namespace ui
