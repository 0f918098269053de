/*
 * Keeps a card aligned under its field by watching both the field and its window: their move,
 * resize, show and hide events all lead to `place`, which positions the card or hides it. Size and
 * colour come from the subclass.
 */
#include "presentation/common/widgets/fields/field_popup_layer.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace {

constexpr int kGapBelowField = 4;

} // namespace

FieldPopupLayer::FieldPopupLayer(QWidget *field)
    : QFrame(field->window())
    , _field(field)
{
    setFocusPolicy(Qt::NoFocus);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    shadow->setColor(ui::withAlpha(ui::theme().colors.shadow, 0.3));
    setGraphicsEffect(shadow);
    // `place` is not called here, because it needs the pure virtual `wantedSize`, which a subclass
    // provides only once this constructor is done.
    field->installEventFilter(this);
    field->window()->installEventFilter(this);
}

void FieldPopupLayer::place()
{
    // The pointer turns null when the field is destroyed, and the card then hides.
    if (!_field || !_field->isVisible()) {
        hide();
        return;
    }
    const QPoint topLeft
        = _field->mapTo(_field->window(), QPoint(0, _field->height() + kGapBelowField));
    setGeometry(QRect(topLeft, wantedSize(*_field)));
    show();
    raise();
}

bool FieldPopupLayer::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    // Only observes: the field and the window still get their events.
    return false;
}

void FieldPopupLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(surfaceColor());
    painter.drawPath(ui::roundedPath(QRectF(rect()), 12 * RadiusScaleTheme::of(ui::theme())));
}
