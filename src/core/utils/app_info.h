#pragma once

#include <QString>
#include <QVariantMap>

/// The application's version and a small description of the device, read once at start-up for
/// tracked sessions and support tickets.
class AppInfo {
public:
    AppInfo() = delete;

    static QString version;
    static QString buildNumber;
    static QVariantMap device;

    /// The version with "+" and the build number when there is one.
    [[nodiscard]] static QString fullVersion();
    /// Reads the version and the device description; never fails.
    static void load();
};
