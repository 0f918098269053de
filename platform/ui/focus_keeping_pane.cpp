#include "ui/focus_keeping_pane.h"

#include <QApplication>

namespace ui {

bool FocusKeepingPane::focusNextPrevChild(bool next)
{
    // The window asks for the next control when the focused one is hidden or switched off, as
    // it does for Tab: only a control that still takes input was left by the keyboard.
    const QWidget *leaving = QApplication::focusWidget();
    if (leaving && isAncestorOf(leaving) && (!leaving->isVisible() || !leaving->isEnabled())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace ui
