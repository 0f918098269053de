/*
 * Resolves tint and optional tone to a set of colours, paints fill and border from it, and passes
 * its foreground on to the child widgets. The set is worked out anew on each use; painting asks
 * for it every time, while palette and style sheet are refreshed on the theme signal.
 */
#include "presentation/common/widgets/status/glass_alert.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

GlassAlert::GlassAlert(QWidget *child, const QColor &tint, std::optional<AlertTone> tone,
    QMargins padding, qreal radius, QWidget *parent)
    : QWidget(parent)
    , _tint(tint)
    , _tone(tone)
    , _radius(radius)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding);
    // A null child is allowed and leaves an empty surface; otherwise the layout makes the alert
    // its parent.
    if (child)
        layout->addWidget(child);
    applyForeground();
    // The brand colours follow the brightness of a new theme.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &GlassAlert::applyForeground);
}

QColor GlassAlert::foreground(const QColor &tint)
{
    return AlertColors::of(tint).foreground;
}

AlertColors GlassAlert::colors() const
{
    return AlertColors::of(_tint, _tone);
}

void GlassAlert::applyForeground()
{
    QPalette palette = this->palette();
    const QColor text = colors().foreground;
    // The palette reaches child widgets that draw with these roles; labels are handled by the
    // style sheet below.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    setPalette(palette);
    // The application's style sheet colours labels; this one wins inside the alert.
    setStyleSheet(u"QLabel { color: %1; }"_s.arg(text.name(QColor::HexArgb)));
}

void GlassAlert::paintEvent(QPaintEvent *)
{
    const AlertColors c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = _radius * RadiusScaleTheme::of(ui::theme());
    // The half-pixel inset centres the one-pixel pen on whole pixels: at a width of 100 the path
    // runs from 0.5 to 99.5, and the border fills the first and last pixel column without being
    // clipped.
    const QPainterPath path
        = ui::roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius);
    painter.fillPath(path, c.fill);
    painter.setPen(QPen(c.border, 1));
    painter.drawPath(path);
}
