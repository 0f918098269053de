#include "ui/focus_keeping_pane.h"

#include <QApplication>
#include <QEvent>

namespace ui {

namespace {

bool leaving(const QWidget *control)
{
    return !control->isVisible() || !control->isEnabled();
}

} // namespace

FocusKeepingPane::FocusKeepingPane(QWidget *parent)
    : QWidget(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == window())
            _holdsFocus = now == this || isAncestorOf(now);
    });
}

bool FocusKeepingPane::focusNextPrevChild(bool next)
{
    // The window asks for the next control when its focused one is hidden or switched off (while
    // another window has the focus too), as it does for Tab: only a control that still takes
    // input was left by the keyboard.
    const QWidget *focused = window()->focusWidget();
    if (focused && isAncestorOf(focused) && leaving(focused)) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool FocusKeepingPane::event(QEvent *event)
{
    // The window coming back (its popup or dialog closed) gives the focus back to the control
    // that had it, after telling its widgets; one that went away meanwhile would have the focus
    // handed to the window's next control.
    if (event->type() == QEvent::WindowActivate && _holdsFocus) {
        const QWidget *kept = window()->focusWidget();
        if (!kept || (isAncestorOf(kept) && leaving(kept)))
            setFocus(Qt::OtherFocusReason);
    }
    return QWidget::event(event);
}

} // namespace ui
