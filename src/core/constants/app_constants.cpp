/*
 * Turns a window width into page margins and finds the width of the window around a widget.
 */
#include "core/constants/app_constants.h"

#include <QWidget>

QMargins AppBreakpoints::getScreenPadding(int windowWidth)
{
    constexpr int vertical = 16;
    int horizontal = 16;
    // Widest first, so 1000 gives 32 and exactly 600 gives 24.
    if (windowWidth >= desktopLarge)
        horizontal = 48;
    else if (windowWidth >= desktop)
        horizontal = 32;
    else if (windowWidth >= mobile)
        horizontal = 24;
    return { horizontal, vertical, horizontal, vertical };
}

int AppBreakpoints::resolveWidth(const QWidget *widget)
{
    return widget->window()->width();
}
