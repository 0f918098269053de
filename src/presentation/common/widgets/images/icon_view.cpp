/*
 * Draws a named icon that ignores the mouse, so clicks reach the widget beneath it. The themed
 * variant asks its colour function again on every theme change and repaints through setColor.
 */
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/icons.h"
#include "ui/theme_controller.h"

#include <QPainter>

IconView::IconView(QString iconName, int size, QColor color, QWidget *parent)
    : QWidget(parent)
    , _iconName(std::move(iconName))
    , _color(std::move(color))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

IconView *IconView::themed(
    QString iconName, int size, std::function<QColor()> color, QWidget *parent)
{
    auto *view = new IconView(std::move(iconName), size, color(), parent);
    // The view is the connection's context object, so the connection ends with it and the lambda
    // never runs on a deleted view.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, view,
        [view, color = std::move(color)] { view->setColor(color()); });
    return view;
}

void IconView::setColor(const QColor &color)
{
    _color = color;
    update();
}

void IconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ui::paintIcon(painter, QRectF(rect()), _iconName, _color);
}
