#pragma once

#include "plugins/plugin.h"

#include <QStringList>

namespace plugins {

/// The machine's time zone as an IANA identifier ("America/Sao_Paulo").
class TimeZone final : public Plugin {
    Q_OBJECT

public:
    using Plugin::Plugin;

    /// The local zone's identifier; "UTC" when the system names none.
    [[nodiscard]] QString localTimeZone() const;
    [[nodiscard]] QStringList availableTimeZones() const;
};

} // namespace plugins
