/*
 * Supplies the surfaces that page content sits on. Each one holds its child in a zero-spacing
 * layout through holdChild() and paints its own background beneath it. Colours, and the panel's
 * radius scale, are read from the theme at each paint, so a repaint is enough to pick up a new
 * theme. GlassMasterDetail paints nothing itself and only arranges two panels.
 */
#include "presentation/common/widgets/glass_panel.h"

#include "core/theme/radius_scale_theme.h"
#include "presentation/common/widgets/app_glass.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The layout makes the host the child's parent and so its owner. A null child leaves an empty
// surface that still paints.
void holdChild(QWidget *host, QWidget *child, const QMargins &padding)
{
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
    if (child)
        layout->addWidget(child);
}

} // namespace

GlassPanel::GlassPanel(QWidget *child, QMargins padding, qreal radius, QWidget *parent)
    : QWidget(parent)
    , _radius(radius)
{
    setObjectName(u"glassPanel"_s);
    holdChild(this, child, padding);
}

void GlassPanel::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel line on pixels, which keeps it sharp under
    // antialiasing and inside the widget.
    const QPainterPath path = ui::roundedPath(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _radius * RadiusScaleTheme::of(t));
    painter.fillPath(path, AppGlass::surfaceFill(t.colors));
    painter.setPen(QPen(AppGlass::border(t.colors.brightness), 1));
    painter.drawPath(path);
}

GlassBar::GlassBar(
    QWidget *child, bool lineOnTop, bool lineAtBottom, QMargins padding, QWidget *parent)
    : QWidget(parent)
    , _lineOnTop(lineOnTop)
    , _lineAtBottom(lineAtBottom)
{
    setObjectName(u"glassBar"_s);
    holdChild(this, child, padding);
}

void GlassBar::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), AppGlass::surfaceFill(t.colors));
    const QColor line = AppGlass::border(t.colors.brightness);
    // Drawn after the fill, which would cover them. At height 48 the bottom line is row 47, the
    // last one inside.
    if (_lineOnTop)
        painter.fillRect(QRect(0, 0, width(), 1), line);
    if (_lineAtBottom)
        painter.fillRect(QRect(0, height() - 1, width(), 1), line);
}

AppGlassBackground::AppGlassBackground(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"appGlassBackground"_s);
    holdChild(this, child, QMargins());
}

void AppGlassBackground::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AppGlass::ground(ui::theme().colors.brightness));
}

GlassMasterDetail::GlassMasterDetail(QWidget *master, QWidget *detail, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"glassMasterDetail"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    row->setSpacing(ui::theme().spacing.lg);
    // No padding, so the list reaches the panel's edges; adding the panel to the row gives it its
    // parent.
    auto *masterPanel = new GlassPanel(master, QMargins(), 16);
    masterPanel->setFixedWidth(kMasterWidth);
    row->addWidget(masterPanel);
    // Only the detail has a stretch, so it takes all width beyond the fixed master.
    row->addWidget(new GlassPanel(detail, QMargins(), 16), 1);
}
