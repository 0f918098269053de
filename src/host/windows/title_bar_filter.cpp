#include "host/windows/title_bar_filter.h"

#include "host/windows/windows_host.h"

#include <QByteArray>

bool TitleBarFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType == "windows_generic_MSG") {
        const auto *msg = static_cast<const MSG *>(message);
        if (windowshost::isColorizationChange(msg->message))
            windowshost::applySystemTheme(msg->hwnd);
    }
    // Qt and the window go on handling the message.
    return false;
}
