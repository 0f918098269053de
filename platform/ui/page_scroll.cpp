#include "ui/page_scroll.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QWidget>
#include <QWindow>

namespace ui {

bool PageScrollArea::focusNextPrevChild(bool next)
{
    // The focus is handed on from a control being hidden, switched off while its work runs or
    // taken down, not moved by a key.
    const QWidget *leaving = focusWidget();
    if (!leaving || !leaving->isVisible() || !leaving->isEnabled())
        return QWidget::focusNextPrevChild(next);
    return QScrollArea::focusNextPrevChild(next);
}

void setScrolledPage(QScrollArea *scroll, QWidget *page)
{
    // Without a shrink flag the area sizes the page to at least its size hint.
    page->setSizePolicy(page->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    scroll->setWidget(page);
}

QScrollArea *surfaceScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

namespace {

// A move to where the pointer already is: the window's widgets then learn which of them lies
// under it, as they do after a real move.
void tellPointerAgain(QWidget &inside)
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return; // a drag in progress keeps its own moves
    QWindow *window = inside.window()->windowHandle();
    if (!window || !window->isVisible())
        return;
    const QPoint global = QCursor::pos(window->screen());
    if (QGuiApplication::topLevelAt(global) != window)
        return;
    const QPointF local = window->mapFromGlobal(global);
    QMouseEvent move(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton, Qt::NoButton,
        QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(window, &move);
}

} // namespace

void followPointerOnScroll(QAbstractScrollArea &area)
{
    const QPointer<QAbstractScrollArea> watched(&area);
    const auto scrolled = [watched] {
        if (watched)
            tellPointerAgain(*watched);
    };
    QObject::connect(area.verticalScrollBar(), &QScrollBar::valueChanged, &area, scrolled);
    QObject::connect(area.horizontalScrollBar(), &QScrollBar::valueChanged, &area, scrolled);
}

} // namespace ui
