/*
 * Fills a rounded shape behind a QLabel's own text. The background colour is asked for at each
 * paint, while the text colour goes into the label at construction and again at each theme change.
 * Both functions must therefore be callable from the start.
 */
#include "presentation/common/widgets/labels/pill_label.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QPainter>
#include <QPainterPath>

PillLabel::PillLabel(Colour background, Colour foreground, QWidget *parent)
    : QLabel(parent)
    , _background(std::move(background))
    , _foreground(std::move(foreground))
{
    setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xxs);
    applyForeground();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &PillLabel::applyForeground);
}

void PillLabel::applyForeground()
{
    setTextColor(this, _foreground());
}

void PillLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(shape, _background());
    }
    QLabel::paintEvent(event);
}
