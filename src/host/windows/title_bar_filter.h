#pragma once

#include <QAbstractNativeEventFilter>

/// Draws the title bar of every top-level window of the program again when the user switches
/// between the light and the dark app mode.
class TitleBarFilter final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};
