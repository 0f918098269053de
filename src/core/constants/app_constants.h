#pragma once

#include <QMargins>

class QWidget;

/// The window widths at which the responsive layout changes, and the page padding per width.
struct AppBreakpoints {
    static constexpr int mobile = 600;
    static constexpr int desktop = 900;
    static constexpr int desktopLarge = 1200;

    static bool isMobile(int windowWidth) { return windowWidth < mobile; }
    static bool isDesktop(int windowWidth) { return windowWidth >= desktop; }
    static bool isDesktopLarge(int windowWidth) { return windowWidth >= desktopLarge; }
    static QMargins getScreenPadding(int windowWidth);

    // The same for the window that shows the widget.
    static bool isMobile(const QWidget *widget) { return isMobile(resolveWidth(widget)); }
    static bool isDesktop(const QWidget *widget) { return isDesktop(resolveWidth(widget)); }
    static bool isDesktopLarge(const QWidget *widget)
    {
        return isDesktopLarge(resolveWidth(widget));
    }
    static QMargins getScreenPadding(const QWidget *widget)
    {
        return getScreenPadding(resolveWidth(widget));
    }

private:
    static int resolveWidth(const QWidget *widget);
};
