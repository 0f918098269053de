#pragma once

#include <QPointer>
#include <QWidget>

/// Takes `widget` off the screen now and deletes it once control returns to the event loop, so
/// that a widget may be replaced from within its own signal; leaves the pointer null.
template <typename W> void discardWidget(QPointer<W> &widget)
{
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
    widget = nullptr;
}
