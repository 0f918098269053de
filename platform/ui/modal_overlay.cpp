#include "ui/modal_overlay.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace ui {
namespace {

// The picture of the window the overlay covers, taken when it opens, when it resizes and once
// the window has taken a new theme.
const char *const kBackdropProperty = "_ui_backdrop";

void takeBackdrop(QWidget &overlay)
{
    QWidget *owner = overlay.parentWidget();
    overlay.setProperty(kBackdropProperty, owner ? owner->grab() : QPixmap());
}

} // namespace

ModalOverlay::ModalOverlay(QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , _surface(new QWidget(this))
{
    // Opaque, with the window behind drawn under the scrim: a translucent window turns black
    // where no compositor blends it (plain X11, remote desktops).
    setModal(true);
    if (QWidget *owner = parentWidget())
        owner->installEventFilter(this);
    connect(
        &ThemeController::instance(), &ThemeController::themeChanged, this,
        [this] {
            if (!isVisible())
                return;
            // The pages built again for the new theme are laid out first: a picture taken
            // before showed their pieces heaped over each other.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            takeBackdrop(*this);
            update();
        },
        Qt::QueuedConnection);
}

void ModalOverlay::placeSurface()
{
    _surface->setGeometry(surfaceGeometry(size()));
}

void ModalOverlay::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget()) {
        setGeometry(owner->window()->geometry());
    } else {
        // A window of its own, no larger than the part of the screen windows may use.
        QSize room(1280, 800);
        if (const QScreen *shown = screen())
            room = room.boundedTo(shown->availableGeometry().size());
        resize(surfaceGeometry(room).size() + QSize(48, 48));
    }
    takeBackdrop(*this);
    placeSurface();
    QDialog::showEvent(event);
}

bool ModalOverlay::eventFilter(QObject *watched, QEvent *event)
{
    const bool ownerChanged = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (ownerChanged && watched == parentWidget() && isVisible())
        setGeometry(parentWidget()->geometry());
    return QDialog::eventFilter(watched, event);
}

void ModalOverlay::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        takeBackdrop(*this);
    placeSurface();
}

void ModalOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme().colors.surface);
    painter.drawPixmap(0, 0, property(kBackdropProperty).value<QPixmap>());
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
