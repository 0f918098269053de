/*
 * Filters the events of the whole application so that a wheel turned over an unfocused choice goes
 * to the page around it. At Polish, eventFilter lowers the focus policy; at Wheel, it has
 * scrollPage send a copy of the event to the surrounding scroll areas. Returning true ends the
 * original event there, while false lets it reach the widget as usual.
 */
#include "ui/wheel_needs_focus.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace ui {

namespace {

bool isChoice(const QWidget *widget)
{
    // Scroll bars are abstract sliders too, but they move the page itself, so they keep their
    // wheel.
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || (qobject_cast<const QAbstractSlider *>(widget)
            && !qobject_cast<const QScrollBar *>(widget));
}

// Hands the wheel to the scroll areas around the choice, the nearest first, until one scrolls;
// outside every scroll area the choice keeps it.
bool scrollPage(QWidget *choice, QWheelEvent *wheel)
{
    bool inScrollArea = false;
    for (QWidget *above = choice->parentWidget(); above; above = above->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(above);
        if (!area)
            continue;
        inScrollArea = true;
        QWidget *viewport = area->viewport();
        // The local position has to be in the viewport's coordinates, not the choice's; the rest
        // is copied unchanged.
        QWheelEvent forwarded(viewport->mapFromGlobal(wheel->globalPosition()),
            wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
            wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
            wheel->pointingDevice());
        // Events are created accepted; cleared here so that acceptance after the send comes from a
        // receiver.
        forwarded.setAccepted(false);
        QCoreApplication::sendEvent(viewport, &forwarded);
        if (forwarded.isAccepted())
            break;
    }
    return inScrollArea;
}

} // namespace

WheelNeedsFocus::WheelNeedsFocus(QCoreApplication *application)
    : QObject(application)
{
    application->installEventFilter(this);
}

bool WheelNeedsFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Polish && event->type() != QEvent::Wheel)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !isChoice(widget))
        return false;
    if (event->type() == QEvent::Polish) {
        // A wheel that gave the focus first would find the choice focused.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    // A focused choice skips scrollPage and keeps its wheel. Inside a scroll area the event is
    // swallowed even when no area could scroll further, so reaching the page's end does not start
    // changing the value.
    return !widget->hasFocus() && scrollPage(widget, static_cast<QWheelEvent *>(event));
}

} // namespace ui
