#pragma once

#include <QString>
#include <QVariantMap>

/// The application's version and a small description of the device, read once at start-up for
/// tracked sessions and support tickets.
struct AppInfo {
    QString version;
    QString buildNumber;
    QVariantMap device;

    /// The version with "+" and the build number when there is one.
    [[nodiscard]] QString fullVersion() const;
    /// Reads the version and the device description; never fails.
    void load();
};
