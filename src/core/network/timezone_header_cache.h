#pragma once

#include <QString>

#include <optional>

/// The time-zone identifier sent as "X-Timezone".
class TimezoneHeaderCache {
public:
    /// An empty identifier counts as none.
    static void setTimezone(const QString &identifier);
    [[nodiscard]] static std::optional<QString> timezone();

    static void reset();
};
