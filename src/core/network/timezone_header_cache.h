#pragma once

#include <QString>

#include <optional>

/// The time-zone identifier sent as "X-Timezone".
class TimezoneHeaderCache {
public:
    /// An empty identifier counts as none.
    void setTimezone(const QString &identifier);
    [[nodiscard]] std::optional<QString> timezone() const { return _identifier; }

private:
    std::optional<QString> _identifier;
};
