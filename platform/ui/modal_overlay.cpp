#include "ui/modal_overlay.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

ModalOverlay::ModalOverlay(QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , _surface(new QWidget(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

void ModalOverlay::placeSurface()
{
    _surface->setGeometry(surfaceGeometry(size()));
}

void ModalOverlay::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget())
        setGeometry(owner->window()->geometry());
    else
        resize(surfaceGeometry(QSize(1280, 800)).size() + QSize(48, 48));
    placeSurface();
    QDialog::showEvent(event);
}

void ModalOverlay::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeSurface();
}

void ModalOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), withAlpha(theme().colors.scrim, 0.32));
}

void ModalOverlay::mousePressEvent(QMouseEvent *event)
{
    if (_dismissible && !_surface->geometry().contains(event->position().toPoint())) {
        done(Dismissed);
        return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace ui
