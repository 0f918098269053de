/*
 * Paints a short vertical gradient that lets mouse events through to what lies beneath it.
 */
#include "presentation/features/dashboard/parts/section_shadow_line.h"

#include "ui/theme.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kShadeOpacity = 0.12;

} // namespace

SectionShadowLine::SectionShadowLine(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"dashboardSectionShadow"_s);
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SectionShadowLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    // Reading the theme at each paint lets a repaint pick up changed colours. Both stops share one
    // colour, so only the opacity falls, from 0.12 to 0.
    const QColor shadow = ui::theme().colors.shadow;
    shade.setColorAt(0, ui::withAlpha(shadow, kShadeOpacity));
    shade.setColorAt(1, ui::withAlpha(shadow, 0));
    painter.fillRect(rect(), shade);
}
